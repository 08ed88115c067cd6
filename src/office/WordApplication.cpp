/*
 * Carries one document from template to finished .odt file: it is created, edited through the
 * cursor and the named frames, variables and tables, then written once and passed to a callback.
 * The document pointer is the shared state: the editing calls at the end fail while it is null,
 * which is the case before a document is added and again after release. Release runs from the
 * destructor if it was not called before, and it first reserves a file name and then saves over
 * that file. Failures go through one function that records the text and returns false.
 */
#include "office/WordApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace office {

bool DocumentList::Add(const QString &templatePath)
{
    WordApplication &application = m_application;
    if (application.m_document) {
        return application.fail(QStringLiteral("A document is open already."));
    }
    if (application.m_released) {
        return application.fail(QStringLiteral("The word processor has been released."));
    }
    // Loaded into a local first and moved into the application only on success, so a refused
    // template leaves the document, its name and the cursor untouched.
    auto document = std::make_unique<OdfDocument>();
    if (templatePath.isEmpty()) {
        document->loadBlank();
        application.m_documentName = QStringLiteral("Document");
    } else {
        QString error;
        if (!document->load(templatePath, &error)) {
            return application.fail(error);
        }
        // Drops only the last suffix: "invoice.en.ott" gives "invoice.en", which becomes the stem
        // of the output name.
        application.m_documentName = QFileInfo(templatePath).completeBaseName();
    }
    application.m_document = std::move(document);
    application.m_selection.reset();
    return true;
}

int DocumentList::Count() const
{
    return m_application.m_document ? 1 : 0;
}

WordApplication::WordApplication(DocumentHandler openDocument)
    : m_openDocument(std::move(openDocument))
    , m_documents(*this)
    , m_selection(*this)
{
}

WordApplication::~WordApplication()
{
    try {
        release();
    } catch (...) {
        // A failure to write must not escape a destructor; the document is lost either way.
    }
}

// Returns false so that callers can report and leave in one statement. The first error is kept
// until the object ends; the last one is replaced each time.
bool WordApplication::fail(const QString &error)
{
    m_lastError = error;
    if (m_firstError.isEmpty()) {
        m_firstError = error;
    }
    return false;
}

bool WordApplication::setVisible(bool visible)
{
    m_visible = visible;
    return true;
}

bool WordApplication::setCaption(const QString &caption)
{
    m_caption = caption;
    return true;
}

bool WordApplication::setWindowState(int state)
{
    // The range test relies on the three states being consecutive, 0 to 2; -1 and 3 are refused.
    if (state < wdWindowStateNormal || state > wdWindowStateMinimize) {
        return fail(QStringLiteral("%1 is not a window state.").arg(state));
    }
    // The document is handed to the desktop's program, which places its own window.
    return true;
}

bool WordApplication::setSeekView(int view)
{
    return m_selection.seek(view);
}

int WordApplication::SeekView() const
{
    switch (m_selection.story()) {
    case OdfDocument::Story::Header:
        return wdSeekCurrentPageHeader;
    case OdfDocument::Story::Footer:
        return wdSeekCurrentPageFooter;
    case OdfDocument::Story::Body:
        break;
    }
    return wdSeekMainDocument;
}

bool WordApplication::release()
{
    if (m_released) {
        return !m_writeFailed;
    }
    // Set before any work, so that the destructor's call after an explicit release, even a failed
    // one, does not write a second time.
    m_released = true;
    if (!m_document) {
        return true;
    }
    // Until the package is on disk the print counts as not written.
    m_writeFailed = true;
    // The local pointer keeps the nodes alive until the save is done and frees them on every
    // return. The cursor holds raw node handles, so it is reset as the document leaves the
    // application.
    const std::unique_ptr<OdfDocument> document = std::move(m_document);
    m_selection.reset();

    const QString path = reserveOutput();
    if (path.isEmpty()) {
        return false;
    }
    QString error;
    if (!document->save(path, &error)) {
        // Removes the reserved file, so a failed save leaves no empty or partial document behind.
        QFile::remove(path);
        return fail(error);
    }
    m_writeFailed = false;
    m_outputPath = path;
    // The file is already written here. If the handler fails, this call returns false, but the
    // path stays set and later calls return true.
    if (m_openDocument && !m_openDocument(path)) {
        return fail(QCoreApplication::translate("WordApplication",
                                                "%1 could not be opened in the word processor.")
                        .arg(path));
    }
    return true;
}

QString WordApplication::reserveOutput()
{
    // A named output file decides the folder and overrides the output folder: "/a/b.odt" gives
    // "/a".
    QString folder = m_outputFile.isEmpty() ? m_outputFolder : QFileInfo(m_outputFile).path();
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    }
    if (!QDir().mkpath(folder)) {
        fail(QCoreApplication::translate("WordApplication", "The folder %1 cannot be made.")
                 .arg(QDir::toNativeSeparators(folder)));
        return QString();
    }
    if (!m_outputFile.isEmpty()) {
        // Made new, so that a file that took the name meanwhile is kept as it is.
        QFile reserved(m_outputFile);
        // NewOnly makes the existence check and the creation one step. The exists() call
        // afterwards only chooses the message.
        if (!reserved.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            fail(QFileInfo::exists(m_outputFile)
                     ? QCoreApplication::translate("WordApplication",
                                                   "%1 is there already and is kept as it is.")
                           .arg(QDir::toNativeSeparators(m_outputFile))
                     : QCoreApplication::translate("WordApplication", "%1 cannot be made: %2")
                           .arg(QDir::toNativeSeparators(m_outputFile), reserved.errorString()));
            return QString();
        }
        // A document is its owner's alone, as one of a name of its own is.
        reserved.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return m_outputFile;
    }
    // The temporary file reserves a name no other print uses; the package is then written
    // over it.
    QTemporaryFile reserved(QDir(folder).filePath(m_documentName + QStringLiteral("-XXXXXX.odt")));
    // Otherwise the file would be deleted when this object goes out of scope, and the name would
    // be free again.
    reserved.setAutoRemove(false);
    if (!reserved.open()) {
        fail(QCoreApplication::translate("WordApplication", "No file can be made in %1: %2")
                 .arg(folder, reserved.errorString()));
        return QString();
    }
    const QString path = reserved.fileName();
    reserved.close();
    return path;
}

bool WordApplication::placePicture(const QString &frameName, const QByteArray &png)
{
    if (!m_document) {
        return fail(QStringLiteral("No document is open."));
    }
    QString error;
    // fail() runs only when the left side is false, and its own false becomes the result.
    return m_document->setFramePicture(frameName, png, &error) || fail(error);
}

bool WordApplication::setVariable(const QString &name, const QString &value)
{
    if (!m_document) {
        return fail(QStringLiteral("No document is open."));
    }
    return m_document->setVariable(name, value)
        || fail(QStringLiteral("The document has no variable named %1.").arg(name));
}

bool WordApplication::removePicture(const QString &frameName)
{
    if (!m_document) {
        return fail(QStringLiteral("No document is open."));
    }
    return m_document->removeFrame(frameName)
        || fail(QStringLiteral("The document has no frame named %1.").arg(frameName));
}

bool WordApplication::removeTable(const QString &tableName)
{
    if (!m_document) {
        return fail(QStringLiteral("No document is open."));
    }
    return m_document->removeTable(tableName)
        || fail(QStringLiteral("The document has no table named %1.").arg(tableName));
}

} // namespace office
