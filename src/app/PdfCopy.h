#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <utility>

class QProgressDialog;
class QWidget;
class Services;

namespace office {
class PdfConversion;
}

// Makes a PDF copy of a written document beside it, ready to attach to a mail, while the
// window goes on answering: a progress box without a modal hold says that it is being made
// and can cancel it; the status line says where the copy lies. When LibreOffice is missing
// the document stands alone and a box says why there is no copy.
class PdfCopy : public QObject
{
    Q_OBJECT
public:
    PdfCopy(Services &services, QWidget *window, const QString &title);
    ~PdfCopy() override;

    // `what` is the document as the user knows it ("invoice").
    void make(const QString &documentPath, const QString &what);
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
    QString m_what;
    QString m_documentPath;
    QString m_lastPdf;
    office::PdfConversion *m_conversion;
    QPointer<QProgressDialog> m_progress;
    std::pair<QString, QString> m_waiting; // document and what it is, printed meanwhile
};
