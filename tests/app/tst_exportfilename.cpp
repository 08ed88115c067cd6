#include "RecordingServices.h"
#include "app/ExportFileName.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Where an export goes: a name typed without an ending takes the ending of the kind chosen in
// the dialog, and a file already under that completed name is only replaced when the user says
// so (the dialog itself asked only about the name as typed).
class TestExportFileName : public QObject
{
    Q_OBJECT
private slots:
    void completesTheNameAndAsksBeforeReplacing_data();
    void completesTheNameAndAsksBeforeReplacing();
};

void TestExportFileName::completesTheNameAndAsksBeforeReplacing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("completedExists");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("expected"); // relative to the folder; empty: nothing is written
    QTest::addColumn<int>("questions");

    const int none = QMessageBox::NoButton;
    QTest::newRow("typed with its ending")
        << "Hours.csv"
        << "PNG picture (*.png)" << false << none << "Hours.csv" << 0;
    QTest::newRow("ending of the chosen kind added")
        << "Hours"
        << "PNG picture (*.png)" << false << none << "Hours.png" << 0;
    QTest::newRow("completed name exists, replaced")
        << "Hours"
        << "SVG drawing (*.svg)" << true << int(QMessageBox::Yes) << "Hours.svg" << 1;
    QTest::newRow("completed name exists, kept")
        << "Hours"
        << "SVG drawing (*.svg)" << true << int(QMessageBox::No) << "" << 1;
    QTest::newRow("a kind without an ending") << "Hours"
                                              << "All files (*)" << false << none << "Hours" << 0;
}

void TestExportFileName::completesTheNameAndAsksBeforeReplacing()
{
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(bool, completedExists);
    QFETCH(int, answer);
    QFETCH(QString, expected);
    QFETCH(int, questions);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString ending = filter.section(QStringLiteral("(*"), 1).chopped(1);
    if (completedExists) {
        QFile existing(folder.filePath(typed + ending));
        QVERIFY(existing.open(QIODevice::WriteOnly));
    }
    RecordingServices services;
    services.fileAnswers << folder.filePath(typed);
    services.filterAnswers << filter;
    if (answer != QMessageBox::NoButton) {
        services.answers << QMessageBox::StandardButton(answer);
    }

    const QString file = askExportFileName(
        services, nullptr, QStringLiteral("Export"), folder.filePath(QStringLiteral("Hours.csv")),
        QStringLiteral("CSV table (*.csv);;") + filter, QStringLiteral("Export"));

    QCOMPARE(file, expected.isEmpty() ? QString() : folder.filePath(expected));
    QCOMPARE(services.messages.size(), questions);
}

QTEST_MAIN(TestExportFileName)
#include "tst_exportfilename.moc"
