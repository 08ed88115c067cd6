#pragma once

#include "office/PdfConversion.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QProgressDialog;
class QWidget;
class Services;

// Makes a PDF copy of a written document beside it, ready to attach to a mail, while the
// window goes on answering: a progress box without a modal hold says that it is being made
// and can cancel it; the status line says where the copy lies. When LibreOffice is missing
// the document stands alone and a box says why there is no copy.
class PdfCopy : public QObject
{
    Q_OBJECT
public:
    // What follows a copy before anyone hears of it: it gets the copy's path, or an empty
    // one when no copy was made, and may change the copy in place; what it returns leads the
    // status line.
    using AfterCopy = std::function<QString(const QString &pdfPath)>;

    struct Request
    {
        QString documentPath;
        QString what; // the document as the user knows it ("invoice")
        office::PdfConversion::Kind kind = office::PdfConversion::Kind::Plain;
        AfterCopy after;
    };

    PdfCopy(Services &services, QWidget *window, const QString &title);
    ~PdfCopy() override;

    // A plain PDF copy with nothing after it.
    void make(const QString &documentPath, const QString &what);
    void make(const Request &request);
    bool isRunning() const;
    QString lastPdf() const { return m_lastPdf; }

signals:
    // The copy is made (pdfPath) or not (empty).
    void done(const QString &pdfPath);

private:
    void finish(const QString &pdfPath, const QString &note);

    Services &m_services;
    QWidget *m_window;
    QString m_title;
    Request m_request;
    QString m_lastPdf;
    office::PdfConversion *m_conversion;
    QPointer<QProgressDialog> m_progress;
    QList<Request> m_waiting; // documents printed meanwhile, in their order
};
