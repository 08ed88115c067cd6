/*
 * Checks that the recording message box answers Yes to a Yes and No question when nothing is
 * queued, gives a queued answer when there is one, and keeps the titles in call order.
 */
#include "RecordingServices.h"

#include <QTest>

// The recording services answer message boxes without showing them.
class TestServices : public QObject
{
    Q_OBJECT
private slots:
    void answersWithQueuedButtonOrFirstOffered()
    {
        RecordingServices services;
        QCOMPARE(services.messageBox(nullptr, "t", "x", QMessageBox::Question,
                                     QMessageBox::Yes | QMessageBox::No),
                 QMessageBox::Yes);
        services.answers = { QMessageBox::No };
        // Yes is offered again, so No can come from the queue alone.
        QCOMPARE(services.messageBox(nullptr, "t2", "x", QMessageBox::Question,
                                     QMessageBox::Yes | QMessageBox::No),
                 QMessageBox::No);
        QCOMPARE(services.messageTitles(), QStringList({ "t", "t2" }));
    }
};

QTEST_MAIN(TestServices)
#include "tst_services.moc"
