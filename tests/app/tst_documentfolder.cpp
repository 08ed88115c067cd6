#include "app/DocumentFolder.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The names and folders every written document takes: names a person finds, fit for a file
// name whatever was typed, and never the name of an earlier document.
class TestDocumentFolder : public QObject
{
    Q_OBJECT
private slots:
    void fileNames_data();
    void fileNames();
    void freeNames_data();
    void freeNames();
    void foldersByKind();
    void chosenFolderIsKept();
};

void TestDocumentFolder::fileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("as typed") << "Invoice 1005"
                              << "Invoice 1005";
    QTest::newRow("a slash") << "Hour list Web/Shop"
                             << "Hour list Web Shop";
    QTest::newRow("climbing out") << "../../etc/passwd"
                                  << "etc passwd";
    QTest::newRow("a backslash and a colon") << "C:\\Users\\x"
                                             << "C Users x";
    QTest::newRow("hidden") << ".profile"
                            << "profile";
    QTest::newRow("control characters") << QStringLiteral("A\nB\tC\x01") << "A B C";
    QTest::newRow("runs of blanks") << "  Wish   list  "
                                    << "Wish list";
    QTest::newRow("nothing left") << "/./"
                                  << "";
    QTest::newRow("letters of any script") << "Faktura Ærø 1005"
                                           << "Faktura Ærø 1005";
}

void TestDocumentFolder::fileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    QCOMPARE(documents::fileNameOf(name), fileName);
}

void TestDocumentFolder::freeNames_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    const QStringList none;
    QTest::newRow("first print") << none << "Invoice 1005"
                                 << "Invoice 1005";
    QTest::newRow("printed before")
        << QStringList { "Invoice 1005.odt", "Invoice 1005.pdf", "Invoice 1005.xml" }
        << "Invoice 1005"
        << "Invoice 1005 (2)";
    QTest::newRow("only its PDF copy left") << QStringList { "Invoice 1005.pdf" } << "Invoice 1005"
                                            << "Invoice 1005 (2)";
    QTest::newRow("only its e-invoice left") << QStringList { "Invoice 1005.xml" } << "Invoice 1005"
                                             << "Invoice 1005 (2)";
    QTest::newRow("printed twice before")
        << QStringList { "Invoice 1005.odt", "Invoice 1005 (2).odt" } << "Invoice 1005"
        << "Invoice 1005 (3)";
    QTest::newRow("another kind of file does not count")
        << QStringList { "Invoice 1005.txt" } << "Invoice 1005"
        << "Invoice 1005";
    QTest::newRow("another invoice does not count")
        << QStringList { "Invoice 10050.odt", "Invoice 1006.odt" } << "Invoice 1005"
        << "Invoice 1005";
    QTest::newRow("an unfit name") << none << "Hour list a/b"
                                   << "Hour list a b";
    QTest::newRow("no name") << QStringList { "Document.odt" } << ""
                             << "Document (2)";
}

void TestDocumentFolder::freeNames()
{
    QFETCH(QStringList, present);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    for (const QString &file : present) {
        QFile made(folder.filePath(file));
        QVERIFY(made.open(QIODevice::WriteOnly));
    }
    const QStringList extensions = { ".odt", ".pdf", ".xml" };
    QCOMPARE(documents::freeBasePath(folder.path(), name, extensions), folder.filePath(expected));
    // Nothing is made until a document is written.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), present.size());
}

void TestDocumentFolder::foldersByKind()
{
    QCOMPARE(documents::folderFor("/srv/office/Codework", documents::Kind::Invoice),
             QStringLiteral("/srv/office/Codework/Invoices"));
    QCOMPARE(documents::folderFor("/srv/office/Codework", documents::Kind::Other),
             QStringLiteral("/srv/office/Codework"));
    QVERIFY(documents::defaultFolder().endsWith(QStringLiteral("/Codework")));
}

void TestDocumentFolder::chosenFolderIsKept()
{
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QCOMPARE(documents::chosenFolder(), QString());
    documents::keepChosenFolder(QStringLiteral(" /srv/office/papers/ "));
    QCOMPARE(documents::chosenFolder(), QStringLiteral("/srv/office/papers"));
    documents::keepChosenFolder(QString());
    QCOMPARE(documents::chosenFolder(), QString());
}

QTEST_GUILESS_MAIN(TestDocumentFolder)
#include "tst_documentfolder.moc"
