#include "MdiFixture.h"
#include "SmtpPeer.h"
#include "VisibleTexts.h"

#include "app/Translations.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// Marks every text that is asked for its translation, so that a text on a window without the
// mark did not go through the catalogue.
constexpr char16_t OpeningMark = u'\u2039';

class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QChar(OpeningMark) + QString::fromUtf8(sourceText) + QChar(u'\u203A');
    }
    bool isEmpty() const override { return false; }
};

// A text a user reads: one with a letter in it (not a number, a date mask or punctuation).
bool isWords(const QString &text)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    return text.contains(letter);
}

// Controls that show data rather than text of the program's own: the date and time panels,
// the licence frame captioned with the chosen project's text, the program's name, the user's
// name.
bool showsData(const QString &window, const QString &control)
{
    static const QSet<QPair<QString, QString>> dataControls {
        { "frmMDI", "Panel(3)" }, { "frmMDI", "Panel(4)" }, { "frmLicence", "Frame1" },
        { "frmAbout", "lblTitle" }, { "frmPasword", "Label2" }
    };
    return dataControls.contains({ window, control });
}

// The windows whose texts are not yet in the catalogues. Each is taken off this list when its
// texts go through tr() and the catalogues translate them; a window not on it that shows a
// text the catalogue lacks fails the test.
const QStringList notYetTranslated = {};

QString withoutAccessKey(QString text)
{
    static const QRegularExpression accessKey(QStringLiteral("&(?!&)"));
    return text.remove(accessKey).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// The texts of a window that are wider than the control that shows them.
QStringList cutTexts(const QString &windowName, const QWidget *window)
{
    QStringList cut;
    const auto check = [&](const QWidget *control, const QString &text, int room) {
        const int needed = control->fontMetrics().horizontalAdvance(withoutAccessKey(text));
        if (!text.isEmpty() && needed > room) {
            cut.append(QStringLiteral("%1 %2: \"%3\" needs %4 px, has %5")
                           .arg(windowName, control->objectName(), text)
                           .arg(needed)
                           .arg(room));
        }
    };
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(window)) {
            continue;
        }
        if (const auto *label = qobject_cast<const QLabel *>(control)) {
            if (!label->wordWrap() && label->textFormat() != Qt::RichText
                && !Qt::mightBeRichText(label->text()) && label->pixmap().isNull()) {
                check(label, label->text(), label->contentsRect().width());
            }
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
            // A button's frame and an indicator or icon take room beside the caption.
            int taken = 8;
            if (qobject_cast<const QCheckBox *>(button) || qobject_cast<const QRadioButton *>(button)) {
                taken = 22;
            } else if (!button->icon().isNull()
                       && !(qobject_cast<const QToolButton *>(button)
                            && static_cast<const QToolButton *>(button)->toolButtonStyle()
                                == Qt::ToolButtonTextUnderIcon)) {
                taken += button->iconSize().width() + 4;
            }
            check(button, button->text(), button->width() - taken);
        } else if (const auto *frame = qobject_cast<const QGroupBox *>(control)) {
            check(frame, frame->title(), frame->width() - 16);
        } else if (const auto *tabs = qobject_cast<const QTabBar *>(control)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                check(tabs, tabs->tabText(tab), tabs->tabRect(tab).width() - 12);
            }
        }
    }
    return cut;
}

} // namespace

// Every text a user reads goes through the translation catalogue; the catalogues of every
// language hold a finished translation of each.
class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { SmtpPeer::isolateSettings(); }
    void everyVisibleTextIsTranslatable();
    void cataloguesAreComplete_data();
    void cataloguesAreComplete();
    void chosenLanguageIsSpoken();
    void translatedTextsFit_data();
    void translatedTextsFit();
};

void TestTranslations::everyVisibleTextIsTranslatable()
{
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    QStringList bypassing;
    {
        MdiFixture fixture;
        QVERIFY(fixture.load());
        forEveryWindow(fixture, [&](const QString &name, QWidget *window) {
            for (const auto &[control, text] : visibleTexts(window)) {
                if (isWords(text) && !text.contains(QChar(OpeningMark))
                    && !showsData(name, control) && !notYetTranslated.contains(name)) {
                    bypassing.append(QStringLiteral("%1 %2: \"%3\"").arg(name, control, text));
                }
            }
        });
    }
    QCoreApplication::removeTranslator(&marking);
    bypassing.removeDuplicates();
    // The message of a failed check is cut short; each text stands on a line of its own.
    for (const QString &text : std::as_const(bypassing)) {
        qInfo().noquote() << "bypasses the catalogue:" << text;
    }
    QVERIFY2(bypassing.isEmpty(),
             qPrintable(QStringLiteral("%1 texts bypass the catalogue, listed above")
                                    .arg(bypassing.size())));
}

void TestTranslations::cataloguesAreComplete_data()
{
    QTest::addColumn<QString>("catalogue");
    const QDir folder(QStringLiteral(CODEWORK_SOURCE_DIR "/translations"));
    for (const QString &file : folder.entryList({ QStringLiteral("*.ts") })) {
        QTest::newRow(qPrintable(file)) << folder.filePath(file);
    }
}

// lupdate run over the layer's sources finds no text the catalogue lacks, and every text of
// the catalogue has a translation.
void TestTranslations::cataloguesAreComplete()
{
    QFETCH(QString, catalogue);
    const QString layer = QFileInfo(catalogue).completeBaseName().section(u'_', 0, -2);
    QTemporaryDir work;
    const QString updated = work.filePath(QFileInfo(catalogue).fileName());
    QVERIFY(QFile::copy(catalogue, updated));
    QFile::setPermissions(updated, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    lupdate.start(QStringLiteral(CODEWORK_LUPDATE),
                  { QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                    QStringLiteral("-no-obsolete"),
                    QStringLiteral(CODEWORK_SOURCE_DIR "/src/") + layer, QStringLiteral("-ts"),
                    updated });
    QVERIFY2(lupdate.waitForFinished(60000), "lupdate did not finish");
    QCOMPARE(lupdate.exitCode(), 0);
    QFile file(updated);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    QVERIFY(document.setContent(&file));
    QStringList untranslated;
    const QDomNodeList messages = document.elementsByTagName(QStringLiteral("message"));
    for (int i = 0; i < messages.size(); ++i) {
        const QDomElement message = messages.at(i).toElement();
        const QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
        const bool plural = message.attribute(QStringLiteral("numerus")) == QLatin1String("yes");
        const bool empty = plural
            ? translation.firstChildElement(QStringLiteral("numerusform")).text().isEmpty()
            : translation.text().isEmpty();
        if (translation.attribute(QStringLiteral("type")) == QLatin1String("unfinished") || empty) {
            untranslated.append(message.parentNode().firstChildElement(QStringLiteral("name")).text()
                                + QStringLiteral(": ")
                                + message.firstChildElement(QStringLiteral("source")).text());
        }
    }
    QVERIFY2(untranslated.isEmpty(),
             qPrintable(QStringLiteral("%1 lacks %2 translations (run the target "
                                       "update_translations and translate them):\n")
                            .arg(QFileInfo(catalogue).fileName())
                            .arg(untranslated.size())
                        + untranslated.join(u'\n')));
}

void TestTranslations::chosenLanguageIsSpoken()
{
    QVERIFY(programLanguages().contains(QStringLiteral("de")));
    QVERIFY(programLanguages().contains(QStringLiteral("da")));
    QCOMPARE(programLocale(QStringLiteral("de")).language(), QLocale::German);
    QCOMPARE(programLocale(QString()), QLocale::system());
}

void TestTranslations::translatedTextsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    for (const QString &language : programLanguages()) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

// Every window at its designed size shows each caption whole, in every language.
void TestTranslations::translatedTextsFit()
{
    QFETCH(QString, language);
    installTranslations(QLocale(language), false);
    QStringList cut;
    {
        MdiFixture fixture;
        QVERIFY(fixture.load());
        forEveryWindow(fixture, [&](const QString &name, QWidget *window) {
            if (language == QLatin1String("en") || !notYetTranslated.contains(name)) {
                cut.append(cutTexts(name, window));
            }
        });
    }
    removeTranslations();
    for (const QString &text : std::as_const(cut)) {
        qInfo().noquote() << "cut:" << text;
    }
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 texts are cut, listed above").arg(cut.size())));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
