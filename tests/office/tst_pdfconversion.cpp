#include "OdfTestSupport.h"

#include "office/PdfConversion.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace office;

// The LibreOffice profiles that PDF copies are made with: kept in the cache folder for the
// next conversion, never shared by two conversions at once.
class TestPdfConversion : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void conversionsAtOnceEachGetTheirPdfAndKeepTheirProfiles();
    void cancelledConversionThrowsItsProfileAway();

private:
    QString document(const QString &name) const;
    QStringList keptProfiles() const;

    QTemporaryDir m_cache;
    QTemporaryDir m_documents;
};

void TestPdfConversion::initTestCase()
{
    if (PdfConversion::converterProgram().isEmpty()) {
        QSKIP("LibreOffice makes the PDF copy.");
    }
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
}

QString TestPdfConversion::document(const QString &name) const
{
    const QString path = m_documents.filePath(name + QStringLiteral(".fodt"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document %1 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text"><office:body><office:text><text:p>%2</text:p></office:text></office:body></office:document>)")
                       .arg(QString::fromLatin1(odftest::namespaces()), name)
                       .toUtf8());
    }
    return path;
}

QStringList TestPdfConversion::keptProfiles() const
{
    const QDir folder(QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                          .filePath(QStringLiteral("libreoffice")));
    return folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

void TestPdfConversion::conversionsAtOnceEachGetTheirPdfAndKeepTheirProfiles()
{
    // Two at once: had they shared a profile, the second LibreOffice would hand its job to the
    // first and end before its PDF exists.
    std::vector<std::unique_ptr<PdfConversion>> conversions;
    std::vector<std::unique_ptr<QSignalSpy>> finished;
    std::vector<std::unique_ptr<QSignalSpy>> failed;
    for (const QString &name : { QStringLiteral("first"), QStringLiteral("second") }) {
        conversions.push_back(std::make_unique<PdfConversion>());
        finished.push_back(
            std::make_unique<QSignalSpy>(conversions.back().get(), &PdfConversion::finished));
        failed.push_back(
            std::make_unique<QSignalSpy>(conversions.back().get(), &PdfConversion::failed));
        QVERIFY(conversions.back()->start(document(name)));
    }
    for (size_t i = 0; i < conversions.size(); ++i) {
        QVERIFY(QTest::qWaitFor([&] { return !finished[i]->isEmpty() || !failed[i]->isEmpty(); },
                                180000));
        QVERIFY2(failed[i]->isEmpty(), qPrintable(failed[i]->value(0).value(0).toString()));
        QVERIFY(QFile::exists(finished[i]->first().first().toString()));
    }
    const QStringList kept = keptProfiles();
    QCOMPARE(kept, QStringList({ QStringLiteral("profile-1"), QStringLiteral("profile-2") }));

    // The next conversion finds a kept profile instead of making one more.
    PdfConversion next;
    QSignalSpy nextFinished(&next, &PdfConversion::finished);
    QVERIFY(next.start(document(QStringLiteral("third"))));
    QVERIFY(QTest::qWaitFor([&] { return !nextFinished.isEmpty(); }, 180000));
    QCOMPARE(keptProfiles(), kept);
}

void TestPdfConversion::cancelledConversionThrowsItsProfileAway()
{
    // A LibreOffice stopped midway may leave its profile half written.
    QVERIFY(keptProfiles().contains(QStringLiteral("profile-1"))); // kept by the test before
    PdfConversion conversion;
    QSignalSpy failed(&conversion, &PdfConversion::failed);
    QVERIFY(conversion.start(document(QStringLiteral("cancelled"))));
    QTest::qWait(300);
    conversion.cancel();
    QVERIFY(QTest::qWaitFor([&] { return !failed.isEmpty(); }, 10000));
    QVERIFY(!keptProfiles().contains(QStringLiteral("profile-1")));
}

QTEST_MAIN(TestPdfConversion)
#include "tst_pdfconversion.moc"
