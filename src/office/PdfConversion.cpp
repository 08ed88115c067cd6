/*
 * Runs LibreOffice as a child process to turn one document into a PDF beside it, one conversion at
 * a time for each object. Starting a conversion finds the program, claims a profile folder and
 * launches the process; the outcome arrives later through the finished or failed signal. The
 * claimed profile is the state these steps share: it is held while the process runs, and given
 * back by the exit handler, the destructor or the next start. Cancelling ends in the same exit
 * handler, which recognises it by a flag.
 */
#include "office/PdfConversion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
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
    // Nobody waits for this conversion any more: stop LibreOffice without reporting. A profile
    // left by a LibreOffice stopped midway may be half written: it goes.
    if (isRunning()) {
        // Disconnected first, because waitForFinished() would otherwise run onFinished() and emit
        // failed from an object that is being destroyed.
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(5000);
        releaseProfile(true);
    }
}

namespace {

// Kept profiles: enough for the conversions one user starts at once.
constexpr int keptProfiles = 4;

} // namespace

// Takes the first kept slot whose lock is free, or else a temporary folder. The lock file lies
// beside the profile folder, not in it, so that deleting the profile leaves the lock in place.
// Expects releaseProfile() to have run, so that only one of m_profileLock and m_passingProfile is
// set afterwards.
QString PdfConversion::takeProfile()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString folder = QDir(cache).filePath(QStringLiteral("libreoffice"));
    if (!cache.isEmpty() && QDir().mkpath(folder)) {
        QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        for (int slot = 1; slot <= keptProfiles; ++slot) {
            const QString profile = QDir(folder).filePath(QStringLiteral("profile-%1").arg(slot));
            // With a stale time of 0 a lock does not expire by age, so a conversion that outlasts
            // Qt's default of 30 seconds keeps its profile.
            auto lock = std::make_unique<QLockFile>(profile + QStringLiteral(".lock"));
            // A lock left by a program that ended without releasing it is taken over.
            lock->setStaleLockTime(0);
            if (lock->tryLock(0)) {
                m_profileLock = std::move(lock);
                return profile;
            }
        }
    }
    m_passingProfile = std::make_unique<QTemporaryDir>();
    if (!m_passingProfile->isValid()) {
        m_lastError = QCoreApplication::translate(
                          "PdfConversion", "No folder for LibreOffice's settings can be made: %1")
                          .arg(m_passingProfile->errorString());
        m_passingProfile.reset();
        return QString();
    }
    return m_passingProfile->path();
}

void PdfConversion::releaseProfile(bool throwAway)
{
    // The folder goes while its lock is still held; otherwise another conversion could take the
    // slot and lose its profile to the removal. A passing profile needs no such step, since
    // QTemporaryDir deletes its folder when it is reset.
    if (m_profileLock && throwAway && !m_profile.isEmpty()) {
        QDir(m_profile).removeRecursively();
    }
    m_profileLock.reset();
    m_passingProfile.reset();
    m_profile.clear();
}

QString PdfConversion::converterProgram()
{
    // A variable that is set decides alone: if it names nothing executable, the answer is empty
    // and the PATH is not searched.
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
    // A process that is still starting counts as running too.
    return m_process && m_process->state() != QProcess::NotRunning;
}

bool PdfConversion::start(const QString &documentPath, Kind kind)
{
    if (isRunning()) {
        m_lastError
            = QCoreApplication::translate("PdfConversion", "A PDF copy is being made already.");
        return false;
    }
    const QString program = converterProgram();
    if (program.isEmpty()) {
        m_lastError = QCoreApplication::translate("PdfConversion",
                                                  "LibreOffice is not installed on this computer.");
        return false;
    }
    const QFileInfo document(documentPath);
    // A LibreOffice that could not be started emits no finished signal, so its profile is still
    // held here.
    releaseProfile(false);
    m_profile = takeProfile();
    if (m_profile.isEmpty()) {
        return false;
    }
    m_documentPath = document.absoluteFilePath();
    // Only the last suffix is replaced: letter.2.odt gives letter.2.pdf.
    m_pdfPath = document.dir().filePath(document.completeBaseName() + QStringLiteral(".pdf"));
    m_cancelled = false;
    delete m_process;
    m_process = new QProcess(this);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    connect(m_process, &QProcess::finished, this, &PdfConversion::onFinished);
    // Only a failed launch is reported here. A crash is followed by finished, so reporting it here
    // as well would emit failed twice.
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            emit failed(
                QCoreApplication::translate("PdfConversion", "LibreOffice could not be started."));
        }
    });
    // The export filter's options in the form LibreOffice 7.4 and later read; what an older
    // one makes of them is not PDF/A, which whoever needs PDF/A checks in the file itself.
    const QString filter = kind == Kind::PdfA3
        ? QStringLiteral(
            R"(pdf:writer_pdf_Export:{"SelectPdfVersion":{"type":"long","value":"3"}})")
        : QStringLiteral("pdf:writer_pdf_Export");
    // LibreOffice expects the profile as a URL, so blanks and other special characters in the path
    // are percent-encoded.
    const QStringList arguments
        = { QStringLiteral("-env:UserInstallation=")
                + QUrl::fromLocalFile(m_profile).toString(QUrl::FullyEncoded),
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
    // The flag is set before the kill because waitForFinished() emits finished while it waits:
    // onFinished() then runs inside this call and must already see it.
    if (isRunning()) {
        m_cancelled = true;
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

void PdfConversion::onFinished(int exitCode, QProcess::ExitStatus status)
{
    const QString output = QString::fromLocal8Bit(m_process->readAll()).trimmed();
    // LibreOffice reports a failed conversion on its output and may still exit with 0.
    const bool made = !m_cancelled && status == QProcess::NormalExit && exitCode == 0
        && QFileInfo::exists(m_pdfPath);
    // Released before any signal goes out, so that the slot is free again when a listener reacts.
    releaseProfile(!made);
    if (m_cancelled) {
        emit failed(QCoreApplication::translate("PdfConversion", "The PDF copy was cancelled."));
        return;
    }
    if (!made) {
        emit failed(
            output.isEmpty()
                ? QCoreApplication::translate("PdfConversion",
                                              "LibreOffice made no PDF (exit code %1).")
                      .arg(exitCode)
                : QCoreApplication::translate("PdfConversion", "LibreOffice made no PDF: %1")
                      .arg(output));
        return;
    }
    // The copy is as private as its document: LibreOffice writes it with the default mode.
    QFile::setPermissions(m_pdfPath, QFileInfo(m_documentPath).permissions());
    emit finished(m_pdfPath);
}

} // namespace office
