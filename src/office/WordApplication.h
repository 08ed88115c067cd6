#pragma once

#include "office/OdfDocument.h"
#include "office/TextSelection.h"

#include <QString>

#include <functional>
#include <memory>

namespace office {

class WordApplication;

enum WdSeekView {
    wdSeekMainDocument = 0,
    wdSeekCurrentPageHeader = 9,
    wdSeekCurrentPageFooter = 10
};
enum WdWindowState {
    wdWindowStateNormal = 0,
    wdWindowStateMaximize = 1,
    wdWindowStateMinimize = 2
};

class DocumentList
{
public:
    // Creates the application's document from an ODF text template (.ott; an .odt serves
    // as well) or, with no path, a blank A4 document, and puts the cursor at the start of
    // its body. A template that is missing, not an ODF text file or damaged is refused with
    // the reason in lastError(), and nothing changes. One application holds one document.
    bool Add(const QString &templatePath = QString());
    int Count() const;

private:
    friend class WordApplication;
    explicit DocumentList(WordApplication &application)
        : m_application(application)
    {
    }
    WordApplication &m_application;
};

// A word processor for one print: it creates one document from a template, types into it
// through its cursor, and, when released, writes the document as an .odt file into the
// user's cache folder under a name of its own (or as the file the caller names) and hands
// that file to the caller's
// callback, which opens it in the desktop's default application (the program passes
// Services::openDocument). The program never saves the document elsewhere; the user
// prints or saves it from the word processor.
//
// The document is written and handed over by release(), which the destructor calls: the
// "release WordApp" step of a print is the end of the object's life (or an explicit
// release()). Without a document nothing is written and nothing handed over.
//
// Every operation reports success; a failure leaves a text in lastError() and the
// document as it was (a cursor move that runs out of room stops where it ran out), so that
// a caller may skip a failing step and go on. Nothing throws.
//
// The names follow the word processor's automation model, so that the printing code
// reads like the sequences it carries out: Documents().Add(path), setSeekView(9),
// Selection().MoveDown(wdLine, 3), Selection().TypeText(...), Selection().Font().setBold(
// wdToggle), Selection().ParagraphFormat().TabStops().Add(CentimetersToPoints(3)).
class WordApplication
{
public:
    using DocumentHandler = std::function<bool(const QString &path)>;

    explicit WordApplication(DocumentHandler openDocument = {});
    ~WordApplication();
    WordApplication(const WordApplication &) = delete;
    WordApplication &operator=(const WordApplication &) = delete;

    // Window properties; they are kept and have no effect on the written document.
    bool setVisible(bool visible);
    bool Visible() const { return m_visible; }
    bool setCaption(const QString &caption);
    QString Caption() const { return m_caption; }
    bool setWindowState(int state);

    DocumentList &Documents() { return m_documents; }
    TextSelection &Selection() { return m_selection; }

    // wdSeekCurrentPageHeader (9) and wdSeekCurrentPageFooter (10) put the cursor at the
    // start of the page header or footer (made if the page style has none);
    // wdSeekMainDocument (0) puts it back where it was in the body.
    bool setSeekView(int view);
    int SeekView() const;

    // Shows a PNG picture in the document's frame of that name (a logo, a payment code), or
    // takes the frame out when there is nothing to show in it.
    bool placePicture(const QString &frameName, const QByteArray &png);
    bool removePicture(const QString &frameName);
    // Sets a document variable the template shows (a currency in a column heading).
    bool setVariable(const QString &name, const QString &value);
    // Takes the table of that name out of the document (a form a document of this kind does
    // not carry). Call it when the typing is done: the cursor does not follow it.
    bool removeTable(const QString &tableName);

    static double CentimetersToPoints(double centimetres) { return centimetres * 72.0 / 2.54; }

    // Where the written file goes; the user's cache folder unless set otherwise.
    void setOutputFolder(const QString &folder) { m_outputFolder = folder; }
    // The file to write instead of a name of the word processor's own in the output folder
    // (its folder is made when missing). A file that is there already is never written over:
    // release() then fails and says so.
    void setOutputFile(const QString &path) { m_outputFile = path; }
    // Writes the document and hands it over. Later calls write nothing again and report
    // whether the document was written, so that a print that could not be written is never
    // taken for done.
    bool release();
    // The file written by release(), empty before.
    QString outputPath() const { return m_outputPath; }

    bool hasDocument() const { return m_document != nullptr; }
    const OdfDocument *document() const { return m_document.get(); }
    QString lastError() const { return m_lastError; }
    // The reason of the first operation that failed since the application was made, empty
    // when none did. Later steps of a print that cannot go on (every one of them fails once
    // the template could not be opened) do not overwrite it, so that a print can say why.
    QString firstError() const { return m_firstError; }

private:
    friend class DocumentList;
    friend class TextSelection;
    bool fail(const QString &error);
    // Makes the file the document is written over: the caller's, or one of a name of its own;
    // empty, with the reason told, when none can be made.
    QString reserveOutput();

    DocumentHandler m_openDocument;
    DocumentList m_documents;
    TextSelection m_selection;
    std::unique_ptr<OdfDocument> m_document;
    QString m_documentName;
    QString m_outputFolder;
    QString m_outputFile;
    QString m_outputPath;
    QString m_lastError;
    QString m_firstError;
    QString m_caption;
    bool m_visible = false;
    bool m_released = false;
    bool m_writeFailed = false;
};

} // namespace office
