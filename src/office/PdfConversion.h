#pragma once

#include <QObject>
#include <QProcess>
#include <QString>

#include <memory>

class QLockFile;
class QTemporaryDir;

namespace office {

// Converts a written document into a PDF beside it with LibreOffice, headless and in the
// background, so that the window that asked keeps answering. Each conversion runs with a
// profile folder that no other LibreOffice uses meanwhile: a LibreOffice the user has open, or
// another conversion, would otherwise take the job over and the conversion would end before
// the PDF exists. The profiles are kept in the user's cache folder, each held by a lock file
// while a conversion uses it, so that a conversion finds one made already (LibreOffice takes
// a good part of a second to make a new one); only when every kept one is in use, or the
// cache folder cannot be written, a conversion makes a passing profile of its own. A profile
// whose conversion failed is thrown away, so that a damaged one is made afresh.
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
    // A profile folder for this conversion alone, or empty with the reason in m_lastError.
    QString takeProfile();
    void releaseProfile(bool throwAway);

    QProcess *m_process = nullptr;
    std::unique_ptr<QTemporaryDir> m_passingProfile;
    std::unique_ptr<QLockFile> m_profileLock;
    QString m_profile;
    QString m_documentPath;
    QString m_pdfPath;
    QString m_lastError;
    bool m_cancelled = false;
};

} // namespace office
