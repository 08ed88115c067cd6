// The fonts the shipped templates name are on the machine (the set-up and the package bring
// them), so the word processor prints in them instead of a stand-in that may lack the
// document's letters.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

// Makes one test row for each styles.xml or content.xml found in a template folder, gathers the
// font families that part declares and asks fontconfig for them one by one. A failure therefore
// names both the template part and the missing family.
class TestTemplateFonts : public QObject
{
    Q_OBJECT

private slots:
    void namedFontsAreInstalled_data()
    {
        QTest::addColumn<QString>("file");
        const QDir templates(QStringLiteral(CODEWORK_SOURCE_DIR "/templates"));
        for (const QString &name : templates.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            // A part that does not exist gets no row, so a folder with just one of the two files
            // is still tested.
            for (const char *part : { "styles.xml", "content.xml" }) {
                const QString file = templates.filePath(name + u'/' + QLatin1String(part));
                if (QFile::exists(file)) {
                    QTest::newRow(qPrintable(name + u'/' + QLatin1String(part))) << file;
                }
            }
        }
    }

    void namedFontsAreInstalled()
    {
        QFETCH(QString, file);
        if (QStandardPaths::findExecutable(QStringLiteral("fc-list")).isEmpty()) {
            QFAIL("fontconfig's fc-list is not installed (scripts/setup installs it)");
        }
        QFile read(file);
        QVERIFY(read.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(read.readAll());
        // Takes the inner single quotes off, since fc-list needs the bare name:
        // svg:font-family="'Some Font'" captures Some Font, and an unquoted value matches as well.
        static const QRegularExpression family(QStringLiteral("svg:font-family=\"'?([^'\"]+)'?\""));
        QSet<QString> named;
        for (const QRegularExpressionMatch &match : family.globalMatch(xml)) {
            named.insert(match.captured(1));
        }
        QVERIFY2(!named.isEmpty(), "the template names no font");
        for (const QString &name : std::as_const(named)) {
            QProcess list;
            list.start(QStringLiteral("fc-list"),
                       { QStringLiteral(":family=") + name, QStringLiteral("family") });
            QVERIFY(list.waitForFinished(60000));
            // fc-list prints nothing for a family it does not know, so the test judges the output,
            // not the exit code.
            QVERIFY2(!list.readAllStandardOutput().trimmed().isEmpty(),
                     qPrintable(name + QStringLiteral(" is not installed")));
        }
    }
};

QTEST_GUILESS_MAIN(TestTemplateFonts)
#include "tst_templatefonts.moc"
