// The document engine's application object: opening templates (and refusing what is not
// one), the package it writes, what it keeps of the template, and the hand-over on release.

#include "OdfTestSupport.h"

#include "office/WordApplication.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace office;
using odftest::Fixture;

// Runs the document engine end to end through its public calls: a template is built on disk,
// opened, perhaps typed into, released, and the resulting .odt is read back and compared. Test
// files live in one temporary folder, and a recording handler notes which paths the engine hands
// over. The release may be an explicit call or the end of the scope holding the application
// object, so many tests wrap that object in braces and inspect the result after them. The refusal
// test is driven by a table of damaged or unsuitable packages, each paired with a fragment of the
// expected message.
class TestWordApplication : public QObject
{
    Q_OBJECT

private:
    // Shared by the whole run and deleted with the test object. File names must therefore differ
    // between tests, or a later fixture replaces an earlier one.
    QTemporaryDir m_folder;
    // Written once in initTestCase and only read afterwards, so several tests can open it in
    // whatever order they run.
    QString m_goodTemplate;
    // Paths passed to recorder()'s handler since the last init(), in the order of the hand-overs.
    QStringList m_handedOver;

    // The handler captures this and returns true, which the engine takes as a successful
    // hand-over. For the failing case releaseReportsAFailedHandOver passes its own handler.
    WordApplication::DocumentHandler recorder()
    {
        return [this](const QString &path) {
            m_handedOver.append(path);
            return true;
        };
    }
    // Nothing here creates this folder: the engine has to make it when it writes the first
    // document.
    QString outputFolder() const { return m_folder.filePath(QStringLiteral("out")); }
    // Replaces a file of the same name, which the "two entries of one name" row relies on when it
    // writes its patched bytes back over twin.ott.
    QString writeFile(const QString &name, const QByteArray &data)
    {
        QFile file(m_folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
            // QVERIFY expands to a plain return and cannot be used in a function that returns a
            // QString, so a failed fixture ends the whole run instead.
            qFatal("cannot write %s", qPrintable(file.fileName()));
        }
        return file.fileName();
    }

    // A one-paragraph template with more files in its package.
    QString templateWith(const QString &name, const QMap<QString, QByteArray> &files)
    {
        // The fixture goes to disk first and is read back as a package, so the extra files join a
        // complete template. Names are case-sensitive: "content.xml" stands in for the fixture's
        // own part, while "contenT.xml" becomes a second entry beside it.
        Fixture fixture;
        fixture.body = QStringLiteral("<text:p>text</text:p>");
        const QString path = odftest::writeTemplate(m_folder.path(), name, fixture);
        OdfPackage package;
        QString error;
        if (!package.read(path, &error)) {
            qFatal("fixture %s: %s", qPrintable(path), qPrintable(error));
        }
        // QMap iterates in key order, so the files are added sorted by name and not in the order
        // the caller listed them.
        for (auto file = files.cbegin(); file != files.cend(); ++file) {
            package.setFile(file.key(), file.value());
        }
        if (!package.write(path, &error)) {
            qFatal("fixture %s: %s", qPrintable(path), qPrintable(error));
        }
        return path;
    }

private slots:
    void initTestCase()
    {
        // When initTestCase fails, Qt Test skips the test functions, so none of them has to check
        // the folder again.
        QVERIFY(m_folder.isValid());
        Fixture fixture;
        // Things the engine does not know must come through untouched.
        fixture.body = QStringLiteral(
            R"(<!-- kept comment --><text:p text:style-name="Standard" loext:marker="kept">Template text</text:p><loext:unknown-element loext:value="1"/>)");
        // A page header is stored in styles.xml, not content.xml, which is why writesAValidPackage
        // looks for it in the produced styles.
        fixture.header = QStringLiteral("<text:p>Header</text:p>");
        m_goodTemplate
            = odftest::writeTemplate(m_folder.path(), QStringLiteral("Good.ott"), fixture);
    }

    // Qt Test calls this before each test function and before each data row, so the sizes compared
    // later count only the hand-overs of the current test.
    void init() { m_handedOver.clear(); }

    // All files are built before the first row runs, so each row needs a file name of its own. The
    // "reason" column is a fragment that the engine's message must contain, not the full text.
    void refusesWhatIsNotATemplate_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << m_folder.filePath(QStringLiteral("Nowhere.ott"))
                                 << "does not exist";
        // The name ends in .ott but the bytes are no archive: the content decides, not the
        // extension.
        QTest::newRow("not a zip")
            << writeFile(QStringLiteral("text.ott"), "just some text\n") << "not an ODF document";
        // The package is otherwise an ordinary fixture; only its mimetype differs, so the refusal
        // must come from the type.
        Fixture spreadsheet;
        spreadsheet.body = QStringLiteral("<text:p/>");
        spreadsheet.mimetype = QStringLiteral("application/vnd.oasis.opendocument.spreadsheet");
        QTest::newRow("another ODF type")
            << odftest::writeTemplate(m_folder.path(), QStringLiteral("sheet.ott"), spreadsheet)
            << "not an ODF text document";
        {
            // Built without the fixture helper to hold just two entries. The mimetype is right, so
            // the refusal has to come from the elements left open in content.xml.
            OdfPackage package;
            package.setFile(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text");
            package.setFile(QStringLiteral("content.xml"),
                            "<office:document-content><office:body>");
            const QString path = m_folder.filePath(QStringLiteral("broken.ott"));
            QString error;
            QVERIFY(package.write(path, &error));
            QTest::newRow("damaged content.xml") << path << "damaged";
        }
        {
            // Only the mimetype entry is present: a correct type is not enough without a content
            // part.
            OdfPackage package;
            package.setFile(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text");
            const QString path = m_folder.filePath(QStringLiteral("empty.ott"));
            QString error;
            QVERIFY(package.write(path, &error));
            QTest::newRow("no content.xml") << path << "no content.xml";
        }
        {
            // The manifest marks content.xml as encrypted and the part holds bytes that are not
            // XML. The expected message speaks of a password, so the encryption has to be noticed
            // before the bytes are reported as damaged XML.
            OdfPackage package;
            package.setFile(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text");
            package.setFile(
                QStringLiteral("META-INF/manifest.xml"),
                R"(<?xml version="1.0" encoding="UTF-8"?><manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"><manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"><manifest:encryption-data manifest:checksum-type="SHA1/1K" manifest:checksum="x"/></manifest:file-entry></manifest:manifest>)");
            package.setFile(QStringLiteral("content.xml"), QByteArray("\x93\x11 encrypted bytes"));
            const QString path = m_folder.filePath(QStringLiteral("locked.ott"));
            QString error;
            QVERIFY(package.write(path, &error));
            QTest::newRow("password-protected") << path << "protected by a password";
        }
        // Hostile templates: each would cost the reader its stack, its memory or its time.
        {
            Fixture deep;
            // The tags are balanced, so depth is the only thing wrong. One pair takes 11 + 12
            // bytes, about 2.3 MB in all, which stays well below the 64 MB unpacking limit tested
            // further down.
            const int depth = 100000;
            deep.body = QStringLiteral("<text:p>") + QStringLiteral("<text:span>").repeated(depth)
                + QStringLiteral("x") + QStringLiteral("</text:span>").repeated(depth)
                + QStringLiteral("</text:p>");
            QTest::newRow("nested too deep")
                << odftest::writeTemplate(m_folder.path(), QStringLiteral("deep.ott"), deep)
                << "nested more than";
        }
        {
            // XML forbids two attributes of one name in an element, and the message has to say
            // which attribute it was.
            Fixture repeated;
            repeated.body = QStringLiteral(
                R"(<text:p text:style-name="Standard" text:style-name="Other">x</text:p>)");
            QTest::newRow("attribute named twice")
                << odftest::writeTemplate(m_folder.path(), QStringLiteral("twice.ott"), repeated)
                << "text:style-name twice";
        }
        {
            // text:c is a repeat count, so this tiny element stands for two billion blanks. The
            // number still fits a signed 32-bit integer (maximum 2147483647), so converting it
            // does not fail and the count itself has to be limited.
            Fixture blanks;
            blanks.body = QStringLiteral(R"(<text:p>a<text:s text:c="2000000000"/>b</text:p>)");
            QTest::newRow("endless blank run")
                << odftest::writeTemplate(m_folder.path(), QStringLiteral("blanks.ott"), blanks)
                << "blanks is longer";
        }
        {
            // libzip will not add one name twice; the second name is patched in afterwards.
            const QString path
                = templateWith(QStringLiteral("twin.ott"),
                               { { QStringLiteral("contenT.xml"), "<office:document-content/>" } });
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QByteArray bytes = file.readAll();
            // Closed before writeFile opens the same path for writing.
            file.close();
            QCOMPARE(bytes.count("contenT.xml"), 2); // local header and central directory
            // Both names are 11 bytes long, so the length fields and offsets in the archive stay
            // valid, and the checksums cover only the contents. Apart from the repeated name the
            // archive remains intact.
            bytes.replace("contenT.xml", "content.xml");
            QTest::newRow("two entries of one name")
                << writeFile(QStringLiteral("twin.ott"), bytes) << "two entries named content.xml";
        }
        {
            // Each file alone is allowed; together they unpack to more than the limit.
            const QByteArray filler(OdfPackage::maxUnpackedSize / 2 + 1, ' ');
            // Each filler is half the limit plus one byte, so two of them exceed it whatever its
            // value: with a limit of 100 they would be 51 each, 102 together. A check on single
            // files would let both through.
            const QString path = templateWith(QStringLiteral("bomb.ott"),
                                              { { QStringLiteral("Pictures/a.xml"), filler },
                                                { QStringLiteral("Pictures/b.xml"), filler } });
            // Blanks compress to almost nothing. The small size on disk proves that the limit is
            // applied to the unpacked size and not to the archive.
            QVERIFY(QFileInfo(path).size() < 1024 * 1024);
            QTest::newRow("unpacks too large") << path << "more than 64 MB";
        }
        // Parts the engine's own parser would take, and write again into a file that no word
        // processor opens.
        {
            // The '@' is a placeholder that the rows below swap for the offending bytes. Each row
            // works on its own copy of the content, because QByteArray::replace changes the array
            // in place.
            Fixture fixture;
            fixture.body = QStringLiteral("<text:p>@</text:p>");
            const QByteArray content = odftest::contentXml(fixture);
            // A QString holds two-byte units, hence the doubled size: 5 characters give 10 bytes.
            // The byte order mark is not included; the row that uses this puts it in front.
            const auto utf16 = [](const QByteArray &utf8) {
                const QString text = QString::fromUtf8(utf8);
                return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
            };
            // The bytes are written as octal escapes because these end after three digits. In
            // "\370d" the d stays a letter, while a hexadecimal escape would swallow it as a
            // further digit. Byte 370 is a letter in Latin-1 but never occurs in UTF-8, and 357
            // 277 276 is the UTF-8 form of U+FFFE.
            const struct
            {
                const char *row;
                // Path inside the package. A name the fixture already uses replaces that part;
                // another, such as the embedded object's, adds one.
                const char *part;
                // A QByteArray and not a C string, since the UTF-16 row contains zero bytes.
                QByteArray data;
                const char *reason;
            } parts[] = {
                { "content.xml in Latin-1 bytes", "content.xml",
                  QByteArray(content).replace('@', "Gr\370d"),
                  "content.xml cannot be read: it is not written in UTF-8" },
                { "content.xml with a control character", "content.xml",
                  QByteArray(content).replace('@', "a\001b"),
                  "content.xml cannot be read: it holds a character XML does not allow (U+0001)" },
                { "content.xml with a reference to a control character", "content.xml",
                  QByteArray(content).replace('@', "a&#27;b"), "Invalid character reference" },
                { "content.xml with U+FFFE", "content.xml",
                  QByteArray(content).replace('@', "a\357\277\276b"),
                  "content.xml cannot be read: it holds a character XML does not allow (U+FFFE)" },
                { "content.xml with an undeclared prefix", "content.xml",
                  QByteArray(content).replace('@', "<x:y/>"), "Namespace prefix 'x' not declared" },
                { "content.xml in UTF-16", "content.xml", "\xFF\xFE" + utf16(content),
                  "content.xml cannot be read: it is not written in UTF-8" },
                { "meta.xml cut short", "meta.xml", "<?xml version=\"1.0\"?><office:document-meta",
                  "meta.xml cannot be read: it is not well-formed XML" },
                { "settings.xml in another encoding", "settings.xml",
                  "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a/>",
                  "settings.xml cannot be read: it is declared as windows-1252" },
                { "manifest cut short", "META-INF/manifest.xml", "<manifest:manifest",
                  "META-INF/manifest.xml cannot be read" },
                { "manifest naming a missing part", "META-INF/manifest.xml",
                  R"(<?xml version="1.0" encoding="UTF-8"?><manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.3"><manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.text-template"/><manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/><manifest:file-entry manifest:full-path="Pictures/logo.png" manifest:media-type="image/png"/></manifest:manifest>)",
                  "its manifest names Pictures/logo.png, which it does not hold" },
                { "an embedded object's content not well-formed", "Object 1/content.xml",
                  "<office:document-content><office:body></office:document-content>",
                  "Object 1/content.xml cannot be read" },
            };
            // Numbers the files part0.ott, part1.ott and so on. With one shared name, every row
            // would open the file written last.
            int index = 0;
            for (const auto &part : parts) {
                QTest::newRow(part.row)
                    << templateWith(QStringLiteral("part%1.ott").arg(index++),
                                    { { QString::fromLatin1(part.part), part.data } })
                    << QString::fromLatin1(part.reason);
            }
        }
        {
            // A zip archive keeps its central directory at the end, so the first half has none and
            // cannot be opened as an archive. The good template itself is left unchanged.
            QFile good(m_goodTemplate);
            QVERIFY(good.open(QIODevice::ReadOnly));
            const QByteArray bytes = good.readAll();
            QTest::newRow("truncated archive")
                << writeFile(QStringLiteral("truncated.ott"), bytes.left(bytes.size() / 2))
                << "not an ODF document";
        }
    }

    // Runs once per row. After a refused Add the object must stay usable: the editing calls return
    // false, while release() succeeds because there is no document to write.
    void refusesWhatIsNotATemplate()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        {
            // The inner scope destroys the object before the last check, so a hand-over made by
            // the destructor would be caught too.
            WordApplication word(recorder());
            word.setOutputFolder(outputFolder());
            QVERIFY(!word.Documents().Add(path));
            QVERIFY2(word.lastError().contains(reason), qPrintable(word.lastError()));
            // The message must also name the file, not just the reason.
            QVERIFY(word.lastError().contains(path));
            QVERIFY(!word.hasDocument());
            QCOMPARE(word.Documents().Count(), 0);
            // Everything that follows fails quietly; nothing is written or handed over.
            QVERIFY(!word.setSeekView(wdSeekCurrentPageHeader));
            QVERIFY(!word.Selection().MoveDown(wdLine, 3));
            QVERIFY(!word.Selection().TypeText(QStringLiteral("title")));
            QVERIFY(!word.Selection().MoveRight(wdCell));
            QVERIFY(!word.Selection().Font().setBold(wdToggle));
            QVERIFY(!word.Selection().ParagraphFormat().TabStops().Add(10));
            QVERIFY(word.release());
            QVERIFY(word.outputPath().isEmpty());
        }
        QVERIFY(m_handedOver.isEmpty());
    }

    void writesAValidPackage()
    {
        {
            // There is no explicit release here: leaving the scope writes the document and hands
            // it over, so its path is known only after the closing brace.
            WordApplication word(recorder());
            word.setOutputFolder(outputFolder());
            QVERIFY(word.Documents().Add(m_goodTemplate));
            QVERIFY(word.Selection().TypeText(QStringLiteral("New ")));
            QVERIFY(m_handedOver.isEmpty()); // nothing leaves before the release
        }
        QCOMPARE(m_handedOver.size(), 1);
        const QString path = m_handedOver.first();
        QVERIFY(path.startsWith(outputFolder() + QLatin1Char('/')));
        // The template was an .ott; what is written is a document, in its extension here as in its
        // mimetype and manifest below.
        QVERIFY(path.endsWith(QLatin1String(".odt")));
        QVERIFY(QFileInfo(path).fileName().startsWith(QLatin1String("Good-")));

        // The first file is "mimetype", stored, its content right after its local header.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Enough for the first local header (30 bytes plus name and extra field), the mimetype and
        // the start of the next header.
        const QByteArray head = file.read(200);
        QVERIFY(head.startsWith("PK\x03\x04"));
        // Zip headers store numbers low byte first: bytes 08 00 give 8. The quint8 casts keep a
        // byte above 127 from turning negative.
        const auto u16 = [&](int at) {
            return quint8(head[at]) | quint8(head[at + 1]) << 8;
        };
        QCOMPARE(u16(8), 0); // compression method: stored
        // In a local header the name length is at offset 26, the extra field's length at 28, and
        // the name starts at 30.
        QCOMPARE(head.mid(30, u16(26)), QByteArray("mimetype"));
        const QByteArray type("application/vnd.oasis.opendocument.text");
        // With an 8-byte name and no extra field the content starts at 38. The type is 39 bytes
        // long, so byte 77 must be the P that opens the next "PK" signature. This holds only if
        // the content is neither compressed nor padded.
        QCOMPARE(head.mid(30 + u16(26) + u16(28), type.size() + 1), type + "P"); // next header

        const odftest::Produced produced = odftest::readOdt(path);
        QVERIFY(produced.ok);
        QCOMPARE(produced.package.entries().first().name, QStringLiteral("mimetype"));
        QCOMPARE(produced.package.file(QStringLiteral("mimetype")), type);
        QVERIFY(odftest::xmlError(produced.manifest).isEmpty());
        // The root entry must repeat the mimetype of the package, without the "-template" ending.
        QVERIFY(produced.manifest.contains(
            R"(manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.text")"));
        QVERIFY(!produced.manifest.contains("text-template"));
        QVERIFY(produced.package.contains(QStringLiteral("meta.xml")));

        // The template's content, known or not, comes through; the typed text is added.
        QVERIFY(odftest::xmlError(produced.content).isEmpty());
        QVERIFY(produced.content.contains("<!-- kept comment -->"));
        QVERIFY(produced.content.contains(R"(loext:marker="kept")"));
        QVERIFY(produced.content.contains(R"(<loext:unknown-element loext:value="1"/>)"));
        // The typed text comes first because the selection of a newly opened document stands at
        // the start of its first paragraph.
        QCOMPARE(odftest::paragraphTexts(produced.content, QStringLiteral("office:text")),
                 QStringList { "New Template text" });
        QCOMPARE(odftest::paragraphTexts(produced.styles, QStringLiteral("style:header")),
                 QStringList { "Header" });
    }

    // A template need not declare a namespace it does not use; what the engine adds of one
    // (a header, a character style, a tab stop) is declared in the written part all the same.
    void whatTheEngineAddsIsDeclared()
    {
        // This content.xml declares only office and text, and this styles.xml only office and
        // style. The bold text and the tab stop below need fo and style in the first, and the
        // header's paragraph needs text in the second.
        const QString path = templateWith(
            QStringLiteral("Sparse.ott"),
            { { QStringLiteral("content.xml"),
                R"(<?xml version="1.0" encoding="UTF-8"?><office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.3"><office:body><office:text><text:p>x</text:p></office:text></office:body></office:document-content>)" },
              { QStringLiteral("styles.xml"),
                R"(<?xml version="1.0" encoding="UTF-8"?><office:document-styles xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" office:version="1.3"><office:master-styles><style:master-page style:name="Standard"/></office:master-styles></office:document-styles>)" } });
        {
            WordApplication word(recorder());
            word.setOutputFolder(outputFolder());
            QVERIFY2(word.Documents().Add(path), qPrintable(word.lastError()));
            // Toggled before typing, so that the text typed next carries the format.
            QVERIFY(word.Selection().Font().setBold(wdToggle));
            QVERIFY(word.Selection().TypeText(QStringLiteral("Bold")));
            QVERIFY(word.Selection().ParagraphFormat().TabStops().Add(40));
            // From here on typing goes to the page header, and so to styles.xml. The master page
            // has no header yet, so the engine has to create one.
            QVERIFY(word.setSeekView(wdSeekCurrentPageHeader));
            QVERIFY(word.Selection().TypeText(QStringLiteral("Header")));
        }
        QCOMPARE(m_handedOver.size(), 1);
        const odftest::Produced produced = odftest::readOdt(m_handedOver.first());
        // Proves that the additions were really made; otherwise the well-formedness checks below
        // could pass on untouched parts.
        QVERIFY(produced.content.contains("fo:font-weight"));
        QVERIFY(produced.styles.contains("<style:header>"));
        // Compared with an empty string instead of tested with isEmpty(), so that a failure prints
        // the parser's message.
        QCOMPARE(odftest::xmlError(produced.content), QString());
        QCOMPARE(odftest::xmlError(produced.styles), QString());
    }

    // Each pass ends the scope and releases its document before the next begins. Same template,
    // same folder, one right after the other: the file names must still differ. Nothing is typed,
    // and an open document is written all the same.
    void eachPrintGetsItsOwnFile()
    {
        for (int i = 0; i < 2; ++i) {
            WordApplication word(recorder());
            word.setOutputFolder(outputFolder());
            QVERIFY(word.Documents().Add(m_goodTemplate));
        }
        QCOMPARE(m_handedOver.size(), 2);
        QVERIFY(m_handedOver.at(0) != m_handedOver.at(1));
        QVERIFY(QFileInfo::exists(m_handedOver.at(0)));
        QVERIFY(QFileInfo::exists(m_handedOver.at(1)));
    }

    void blankDocument()
    {
        {
            WordApplication word(recorder());
            word.setOutputFolder(outputFolder());
            // Window properties are accepted before a document is open.
            QVERIFY(word.setVisible(true));
            QVERIFY(word.setCaption(QStringLiteral("Database Print")));
            QVERIFY(word.setWindowState(wdWindowStateMaximize));
            // An unknown window state is refused.
            QVERIFY(!word.setWindowState(7));
            QVERIFY(word.Documents().Add());
            QVERIFY(!word.Documents().Add()); // one document per application
            // Also shows that the refused second Add left the first document open and editable.
            QVERIFY(word.Selection().TypeText(QStringLiteral("Hello")));
            QCOMPARE(word.Caption(), QStringLiteral("Database Print"));
        }
        QCOMPARE(m_handedOver.size(), 1);
        const odftest::Produced produced = odftest::readOdt(m_handedOver.first());
        QVERIFY(produced.ok);
        QVERIFY(odftest::xmlError(produced.content).isEmpty());
        QVERIFY(odftest::xmlError(produced.styles).isEmpty());
        QVERIFY(odftest::xmlError(produced.manifest).isEmpty());
        QVERIFY(produced.manifest.contains(R"(manifest:full-path="content.xml")"));
        // Without a template the engine supplies the page layout itself, 21 cm being the width of
        // A4.
        QVERIFY(produced.styles.contains(R"(fo:page-width="21cm")"));
        QCOMPARE(odftest::paragraphTexts(produced.content, QStringLiteral("office:text")),
                 QStringList { "Hello" });
    }

    // The file is written before the handler is asked, so a refusal makes release() return false
    // without undoing the write, and the message names the file so that the user can find it.
    void releaseReportsAFailedHandOver()
    {
        WordApplication word([](const QString &) { return false; });
        word.setOutputFolder(outputFolder());
        QVERIFY(word.Documents().Add());
        QVERIFY(!word.release());
        QVERIFY(word.lastError().contains(word.outputPath()));
        QVERIFY(QFileInfo::exists(word.outputPath())); // the file stays for the user
        QVERIFY(word.release()); // once released, later releases do nothing
    }

    void unwritableFolderIsReported()
    {
        // A regular file where a folder is needed makes creating the subfolder fail whatever
        // rights the test runs with, which removing write permission would not ensure.
        const QString blocker = writeFile(QStringLiteral("blocker"), "a file, not a folder");
        WordApplication word(recorder());
        word.setOutputFolder(blocker + QStringLiteral("/sub"));
        // The output folder is not touched before the release, so opening the document still
        // succeeds.
        QVERIFY(word.Documents().Add());
        QVERIFY(!word.release());
        QVERIFY(!word.lastError().isEmpty());
        // Unlike a failed hand-over, where the file exists and a second release() returns true, a
        // failed write keeps being reported.
        QVERIFY(!word.release()); // asked again, the print is still not written
        QVERIFY(m_handedOver.isEmpty());
    }

    void namedOutputFileIsNeverWrittenOver()
    {
        // The folder "sub" does not exist yet, so the engine has to create the folders of a named
        // file as well.
        const QString named = QDir(outputFolder()).filePath(QStringLiteral("sub/Invoice 7.odt"));
        {
            WordApplication word(recorder());
            word.setOutputFile(named);
            QVERIFY(word.Documents().Add());
            // Released explicitly, because outputPath() can be asked only while the object lives.
            QVERIFY(word.release());
            QCOMPARE(word.outputPath(), named);
            // In QFile::Permissions the mask 0x0077 covers the read, write and execute bits of
            // group (0x0070) and others (0x0007). None may be set: the document is private to its
            // owner.
            QCOMPARE(QFileInfo(named).permissions() & 0x0077, QFile::Permissions());
        }
        // A second document for the same name leaves the first one as it is and says why.
        const QByteArray first = [&] {
            QFile file(named);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        WordApplication word(recorder());
        word.setOutputFile(named);
        QVERIFY(word.Documents().Add());
        // Makes the second document differ from the first, so that writing over the file would
        // show in the byte comparison below.
        word.Selection().TypeText(QStringLiteral("Another"));
        QVERIFY(!word.release());
        QVERIFY(word.lastError().contains(QStringLiteral("kept as it is")));
        // Nothing was written for this document, so it has no path, even though a file of the
        // requested name exists.
        QVERIFY(word.outputPath().isEmpty());
        QFile file(named);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), first);
        // The one entry comes from the first document; the refused one never reached the handler.
        QCOMPARE(m_handedOver.size(), 1);
    }
};

// Supplies main() and runs the private slots as tests. The class is declared in a .cpp file, so
// its moc output has to be included after it.
QTEST_MAIN(TestWordApplication)
#include "tst_wordapplication.moc"
