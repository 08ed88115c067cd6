// The shipped templates as the build packs them: they are packages a word processor
// recognises, and their layout fits the cursor sequences of the prints.

#include "OdfTestSupport.h"

#include "office/WordApplication.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace office;

namespace {

const QString templates = QStringLiteral(CODEWORK_BIN_DIR);

} // namespace

class TestTemplates : public QObject
{
    Q_OBJECT

private slots:
    void templatesAreOdfTextTemplates_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("hours") << "Codework.ott";
        QTest::newRow("wishes") << "WishList.ott";
    }

    void templatesAreOdfTextTemplates()
    {
        QFETCH(QString, name);
        QFile file(templates + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(120);
        // "mimetype" first and stored, so the type stands at byte 38, the next file right after.
        QCOMPARE(head.mid(30, 8), QByteArray("mimetype"));
        QCOMPARE(head.mid(38, 49), QByteArray("application/vnd.oasis.opendocument.text-templateP"));
        const odftest::Produced package = odftest::readOdt(file.fileName());
        QVERIFY(package.ok);
        QVERIFY(odftest::xmlError(package.content).isEmpty());
        QVERIFY(odftest::xmlError(package.styles).isEmpty());
        QVERIFY(odftest::xmlError(package.manifest).isEmpty());
        QVERIFY(package.styles.contains(R"(fo:page-width="21cm" fo:page-height="29.7cm")"));
        QVERIFY(package.styles.contains("<text:page-number"));
    }

    void layoutFitsThePrints_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<int>("headerLines");
        QTest::newRow("hours") << "Codework.ott" << QStringList { "Date", "From", "To", "Done" }
                               << 4;
        QTest::newRow("wishes") << "WishList.ott"
                                << QStringList { "Project", "Date", "Priority", "Wish" } << 2;
    }

    void layoutFitsThePrints()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, headings);
        QFETCH(int, headerLines);
        QString written;
        QTemporaryDir out;
        {
            WordApplication word([&](const QString &path) {
                written = path;
                return true;
            });
            word.setOutputFolder(out.path());
            QVERIFY(word.Documents().Add(templates + QLatin1Char('/') + name));
            // The cursor starts in the first cell under the headings of a four-column table.
            QVERIFY(word.Selection().inTable());
            for (int cell = 1; cell <= 8; ++cell) {
                QVERIFY(word.Selection().TypeText(QString::number(cell)));
                QVERIFY(word.Selection().MoveRight(wdCell));
            }
            // The header has its lines; the last of the hour list's is empty for the title.
            QVERIFY(word.setSeekView(wdSeekCurrentPageHeader));
            QVERIFY(word.Selection().MoveDown(wdLine, headerLines - 1));
            QVERIFY(!word.Selection().MoveDown(wdLine));
            if (headerLines == 4) {
                QCOMPARE(word.Selection().paragraphLength(), 0);
            }
        }
        const odftest::Produced produced = odftest::readOdt(written);
        QVERIFY(produced.ok);
        const QList<QStringList> rows = odftest::tableRows(produced.content);
        QCOMPARE(
            rows,
            (QList<QStringList> {
                headings, { "1", "2", "3", "4" }, { "5", "6", "7", "8" }, { "", "", "", "" } }));
    }
};

QTEST_MAIN(TestTemplates)
#include "tst_templates.moc"
