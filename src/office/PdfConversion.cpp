/*
 * Runs LibreOffice as a child process that turns a document into a PDF in the same folder, one
 * conversion at a time per object. start() finds the program, makes a temporary settings folder
 * and launches the process, or returns false with m_lastError set. After a launch the outcome
 * comes by signal: onFinished() emits finished() or failed(), and the errorOccurred handler covers
 * a program that does not start. cancel() also reports through onFinished(), while the destructor
 * ends the process silently.
 */
#include "office/PdfConversion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace office {

PdfConversion::PdfConversion(QObject *parent)
    : QObject(parent)
{
}

PdfConversion::~PdfConversion()
{
    // Nobody waits for this conversion any more: stop LibreOffice without reporting.
    if (isRunning()) {
        // Disconnected first, because waitForFinished() can itself emit finished(), and
        // onFinished() would then run during destruction.
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

QString PdfConversion::converterProgram()
{
    // Once the variable is set, the search path is not consulted: a value that is no executable
    // gives an empty result, and start() fails.
    if (qEnvironmentVariableIsSet("CODEWORK_LIBREOFFICE")) {
        const QString given = qEnvironmentVariable("CODEWORK_LIBREOFFICE");
        return QFileInfo(given).isExecutable() ? given : QString();
    }
    for (const char *name : { "soffice", "libreoffice" }) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty()) {
            return found;
        }
    }
    return QString();
}

bool PdfConversion::isRunning() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

bool PdfConversion::start(const QString &documentPath, Kind kind)
{
    if (isRunning()) {
        m_lastError = QStringLiteral("A PDF copy is being made already.");
        return false;
    }
    const QString program = converterProgram();
    if (program.isEmpty()) {
        m_lastError = QStringLiteral("LibreOffice is not installed on this computer.");
        return false;
    }
    const QFileInfo document(documentPath);
    // A fresh profile for each run keeps this process apart from a LibreOffice the user has open,
    // which could otherwise take over the request.
    m_profile = std::make_unique<QTemporaryDir>();
    if (!m_profile->isValid()) {
        m_lastError = QStringLiteral("No folder for LibreOffice's settings can be made: %1")
                          .arg(m_profile->errorString());
        return false;
    }
    m_documentPath = document.absoluteFilePath();
    // Must match the name LibreOffice derives itself, as onFinished() looks for the file here:
    // "report.v2.odt" gives "report.v2.pdf".
    m_pdfPath = document.dir().filePath(document.completeBaseName() + QStringLiteral(".pdf"));
    m_cancelled = false;
    delete m_process;
    m_process = new QProcess(this);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    connect(m_process, &QProcess::finished, this, &PdfConversion::onFinished);
    // QProcess emits no finished() when the start fails, so that case is reported here. A crash or
    // kill does reach onFinished(), and reporting it here as well would give two failures.
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            emit failed(QStringLiteral("LibreOffice could not be started."));
        }
    });
    // The export filter's options in the form LibreOffice 7.4 and later read; what an older
    // one makes of them is not PDF/A, which whoever needs PDF/A checks in the file itself.
    const QString filter = kind == Kind::PdfA3
        ? QStringLiteral(
            R"(pdf:writer_pdf_Export:{"SelectPdfVersion":{"type":"long","value":"3"}})")
        : QStringLiteral("pdf:writer_pdf_Export");
    // The folder is passed as an encoded URL, so a blank in its path becomes %20. No shell is
    // involved, and the quotes in `filter` need no escaping for one.
    const QStringList arguments
        = { QStringLiteral("-env:UserInstallation=")
                + QUrl::fromLocalFile(m_profile->path()).toString(QUrl::FullyEncoded),
            QStringLiteral("--headless"),
            QStringLiteral("--norestore"),
            QStringLiteral("--convert-to"),
            filter,
            QStringLiteral("--outdir"),
            document.absolutePath(),
            document.absoluteFilePath() };
    m_process->start(program, arguments);
    return true;
}

void PdfConversion::cancel()
{
    if (isRunning()) {
        // Set before the kill, since onFinished() can run inside waitForFinished() and reads the
        // flag to tell a cancellation from a crash.
        m_cancelled = true;
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

void PdfConversion::onFinished(int exitCode, QProcess::ExitStatus status)
{
    const QString output = QString::fromLocal8Bit(m_process->readAll()).trimmed();
    // Deletes the temporary settings folder, which the process needed until it ended.
    m_profile.reset();
    if (m_cancelled) {
        emit failed(QStringLiteral("The PDF copy was cancelled."));
        return;
    }
    // LibreOffice reports a failed conversion on its output and may still exit with 0.
    if (status != QProcess::NormalExit || exitCode != 0 || !QFileInfo::exists(m_pdfPath)) {
        emit failed(output.isEmpty()
                        ? QStringLiteral("LibreOffice made no PDF (exit code %1).").arg(exitCode)
                        : QStringLiteral("LibreOffice made no PDF: %1").arg(output));
        return;
    }
    // The copy is as private as its document: LibreOffice writes it with the default mode.
    QFile::setPermissions(m_pdfPath, QFileInfo(m_documentPath).permissions());
    emit finished(m_pdfPath);
}

} // namespace office
