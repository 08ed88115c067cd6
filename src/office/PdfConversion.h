#pragma once

#include <QObject>
#include <QProcess>
#include <QString>

#include <memory>

class QTemporaryDir;

namespace office {

// Converts a written document into a PDF beside it with LibreOffice, headless and in the
// background, so that the window that asked keeps answering. Each conversion runs with a
// profile folder of its own: a LibreOffice the user has open, or another conversion, would
// otherwise take the job over and the conversion would end before the PDF exists.
class PdfConversion : public QObject
{
    Q_OBJECT
public:
    // A plain PDF, or PDF/A-3b: archivable, every font embedded, and able to carry files
    // such as an invoice's XML.
    enum class Kind { Plain, PdfA3 };

    explicit PdfConversion(QObject *parent = nullptr);
    ~PdfConversion() override;

    // LibreOffice's program: $CODEWORK_LIBREOFFICE when set (empty: none), else soffice or
    // libreoffice on the PATH; empty when there is none.
    static QString converterProgram();

    // Starts converting `documentPath` (an .odt) into the .pdf of the same name. False when
    // LibreOffice is missing or a conversion is running; the reason is in lastError().
    bool start(const QString &documentPath, Kind kind = Kind::Plain);
    bool isRunning() const;
    void cancel();
    QString lastError() const { return m_lastError; }

signals:
    // The PDF lies at pdfPath.
    void finished(const QString &pdfPath);
    void failed(const QString &reason);

private:
    void onFinished(int exitCode, QProcess::ExitStatus status);

    QProcess *m_process = nullptr;
    std::unique_ptr<QTemporaryDir> m_profile;
    QString m_documentPath;
    QString m_pdfPath;
    QString m_lastError;
    bool m_cancelled = false;
};

} // namespace office
