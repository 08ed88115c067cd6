#include "app/Resize.h"
#include "app/Twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <algorithm>

namespace {

// The designed geometry of the test window's controls, in twips, as a window's code would
// write it. Every value is a whole number of pixels so that the expected places are exact.
struct DesignedControl
{
    const char *name;
    int left;
    int top;
    int width;
    int height;
    bool keepsHeight; // a line edit refuses a new height
};

const DesignedControl Design[] = {
    { "txtName", 1500, 300, 3000, 450, true },     { "txtNotes", 1500, 1050, 3000, 1500, false },
    { "Tab1", 4800, 300, 2100, 2250, false },      { "Label1(0)", 1500, 3150, 1350, 300, false },
    { "Label1(1)", 3000, 3150, 1350, 300, false }, { "lstItems", 1500, 3600, 3000, 900, false },
};
// A horizontal line from x 1500 to 6000 twips and a vertical one from y 1050 to 2550, both
// 3 pixels thick.
const QRect LineDesign(100, 190, 300, 3);
const QRect VerticalLineDesign(310, 70, 3, 100);
// The control on the second tab page, relative to its page.
const DesignedControl HiddenDesign = { "txtHidden", 150, 150, 1500, 900, false };

// The outer size that the first layout of a child window rebuilds from its controls: the
// farthest right edge plus 200 twips and the lowest bottom edge plus 500.
QSize designedOuterSize()
{
    // A line counts with its end points.
    int right = std::max(pixelsToTwips(LineDesign.x() + LineDesign.width()),
                         pixelsToTwips(VerticalLineDesign.x())
                             + pixelsToTwips(VerticalLineDesign.width()) / 2)
        + 200;
    int bottom = std::max(pixelsToTwips(LineDesign.y()) + pixelsToTwips(LineDesign.height()) / 2,
                          pixelsToTwips(VerticalLineDesign.y() + VerticalLineDesign.height()))
        + 500;
    for (const DesignedControl &c : Design) {
        right = std::max(right, c.left + c.width + 200);
        bottom = std::max(bottom, c.top + c.height + 500);
    }
    return QSize(twipsToPixels(right), twipsToPixels(bottom));
}

int percent(int currentPixels, int registeredTwips)
{
    return pixelsToTwips(currentPixels) * 100 / registeredTwips;
}

int scaled(int twips, int percent)
{
    return twipsToPixels(twips * percent / 100);
}

// A window built the way the program's windows are: controls placed at designed twips, with a
// resize handler that hands the window to the proportional layout.
class TestForm : public QWidget
{
public:
    explicit TestForm(const QString &name = QStringLiteral("frmTest"))
    {
        setObjectName(name);
        resize(480, 340);
        for (const DesignedControl &c : Design) {
            QWidget *control = nullptr;
            const QString controlName = QString::fromLatin1(c.name);
            if (controlName == QLatin1String("txtName")) {
                control = new QLineEdit(this);
            } else if (controlName == QLatin1String("Tab1")) {
                control = tabs = new QTabWidget(this);
            } else if (controlName == QLatin1String("lstItems")) {
                control = new QListWidget(this);
            } else if (controlName.startsWith(QLatin1String("Label1"))) {
                control = new QLabel(controlName, this);
            } else {
                control = new QTextEdit(this);
            }
            place(control, c);
        }
        auto *line = new QFrame(this);
        line->setObjectName(QStringLiteral("Line1"));
        line->setFrameShape(QFrame::HLine);
        line->setGeometry(LineDesign);
        auto *verticalLine = new QFrame(this);
        verticalLine->setObjectName(QStringLiteral("Line2"));
        verticalLine->setFrameShape(QFrame::VLine);
        verticalLine->setGeometry(VerticalLineDesign);

        auto *general = new QWidget;
        general->setObjectName(QStringLiteral("tabGeneral"));
        tabs->addTab(general, QStringLiteral("General"));
        auto *notes = new QWidget;
        notes->setObjectName(QStringLiteral("tabNotes"));
        tabs->addTab(notes, QStringLiteral("Notes"));
        place(new QTextEdit(notes), HiddenDesign);
    }

    QWidget *control(const char *name) const
    {
        return findChild<QWidget *>(QString::fromLatin1(name));
    }

    QList<QRect> geometries() const
    {
        QList<QRect> result;
        for (const QWidget *widget : findChildren<QWidget *>()) {
            result.append(widget->geometry());
        }
        return result;
    }

    bool layoutOnResize = true;
    int nestedCalls = 0;
    int nestedCallsThatActed = 0;
    QSize frameAtRegistration;
    QTabWidget *tabs = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        if (!layoutOnResize) {
            return;
        }
        if (!Resize::Resizing()) {
            const bool registered = !Resize::FormList().isEmpty();
            Resize::ResizeForm(this);
            // The sub-window's frame may change later (a maximised sub-window under a menu bar
            // loses it), so keep the one the window was registered inside.
            if (!registered && !Resize::FormList().isEmpty() && parentWidget()) {
                frameAtRegistration = parentWidget()->size() - size();
            }
            return;
        }
        // A resize raised by the layout itself: it must neither register nor move anything.
        ++nestedCalls;
        const QList<QRect> before = geometries();
        const qsizetype forms = Resize::FormList().size();
        const qsizetype controls = Resize::ControlList().size();
        Resize::ResizeForm(this);
        if (geometries() != before || Resize::FormList().size() != forms
            || Resize::ControlList().size() != controls) {
            ++nestedCallsThatActed;
        }
    }

private:
    static void place(QWidget *control, const DesignedControl &c)
    {
        control->setObjectName(QString::fromLatin1(c.name));
        control->setGeometry(twipsRect(c.left, c.top, c.width, c.height));
    }
};

// The main window's frame: a QMainWindow around a QMdiArea.
struct MainWindow
{
    explicit MainWindow(bool withMenuBar = false)
    {
        // Under a menu bar a maximised sub-window hands its title bar buttons to the menu bar.
        if (withMenuBar) {
            window.menuBar()->addMenu(QStringLiteral("&File"));
        }
        window.setCentralWidget(area);
        window.resize(780, 580);
        window.show();
    }

    QMdiSubWindow *open(TestForm *form, bool maximised, QObject *filter = nullptr)
    {
        QMdiSubWindow *sub = area->addSubWindow(form);
        if (filter) {
            sub->installEventFilter(filter);
        }
        if (maximised) {
            sub->showMaximized();
        } else {
            sub->resize(700, 500);
            sub->show();
        }
        return sub;
    }

    QMainWindow window;
    QMdiArea *area = new QMdiArea;
};

// Records every size a widget is resized to.
class SizeRecorder : public QObject
{
public:
    QList<QSize> sizes;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            sizes.append(static_cast<QResizeEvent *>(event)->size());
        }
        return QObject::eventFilter(watched, event);
    }
};

const Resize::FormEntry *formEntry(const QString &name)
{
    for (const Resize::FormEntry &entry : Resize::FormList()) {
        if (entry.Name == name) {
            return &entry;
        }
    }
    return nullptr;
}

// Every rectangle control of the form sits at its designed place scaled by the form's current
// size over its registered one.
void verifyScaledPlaces(const TestForm &form)
{
    const Resize::FormEntry *entry = formEntry(form.objectName());
    QVERIFY(entry);
    const int pX = percent(form.width(), entry->ScaleWidth);
    const int pY = percent(form.height(), entry->ScaleHeight);
    for (const DesignedControl &c : Design) {
        const QWidget *control = form.control(c.name);
        QVERIFY(control);
        const int height = c.keepsHeight ? twipsToPixels(c.height) : scaled(c.height, pY);
        QCOMPARE(control->geometry(),
                 QRect(scaled(c.left, pX), scaled(c.top, pY), scaled(c.width, pX), height));
    }
}

} // namespace

class TestResize : public QObject
{
    Q_OBJECT
private slots:
    void init() { Resize::resetForTesting(); }

    void twipsConversions_data();
    void twipsConversions();
    void scaleArithmetic_data();
    void scaleArithmetic();
    void parseControlName_data();
    void parseControlName();
    void controlsLeaveOutWhatQtPlaces();
    void windowScaling_data();
    void windowScaling();
    void firstLayoutOfChild_data();
    void firstLayoutOfChild();
    void layoutIgnoresItsOwnResizes();
    void childLaidOutBeforeShown();
    void controlOnHiddenTab();
    void sameNamesKeepSeparateEntries();
    void reopenedWindowReusesRegistration();
    void parkedWindow_data();
    void parkedWindow();
};

void TestResize::twipsConversions_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("just under half a pixel") << 7 << 0;
    QTest::newRow("just over half a pixel") << 8 << 1;
    QTest::newRow("not a whole pixel") << 1000 << 67;
    QTest::newRow("negative rounds away from zero") << -8 << -1;
    QTest::newRow("negative just under half") << -7 << 0;
    QTest::newRow("whole pixels") << 4500 << 300;
}

void TestResize::twipsConversions()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(twipsToPixels(twips), pixels);
    QCOMPARE(twipsToPixels(pixelsToTwips(pixels)), pixels);
    QCOMPARE(twipsRect(twips, 0, 1500, twips), QRect(pixels, 0, 100, pixels));
}

void TestResize::scaleArithmetic_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("registered");
    QTest::addColumn<int>("expectedPercent");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expectedValue");
    QTest::newRow("150 %, left") << 15000 << 10000 << 150 << 1000 << 1500;
    QTest::newRow("150 %, width") << 15000 << 10000 << 150 << 2000 << 3000;
    QTest::newRow("10099 of 10000 is 100 %") << 10099 << 10000 << 100 << 1000 << 1000;
    QTest::newRow("shrinking drops the remainder") << 9999 << 10000 << 99 << 1005 << 994;
    QTest::newRow("negative value truncates toward zero") << 15000 << 10000 << 150 << -7 << -10;
    // A window registered while it had no size must not divide by zero; its controls stay put.
    QTest::newRow("registered at zero width") << 5000 << 0 << 100 << 1000 << 1000;
    QTest::newRow("huge window does not overflow")
        << 250000000 << 15 << 1666666666 << 1 << 16666666;
}

void TestResize::scaleArithmetic()
{
    QFETCH(int, current);
    QFETCH(int, registered);
    QFETCH(int, expectedPercent);
    QFETCH(int, value);
    QFETCH(int, expectedValue);
    const int p = Resize::scalePercent(current, registered);
    QCOMPARE(p, expectedPercent);
    QCOMPARE(Resize::scaleLength(p, value), expectedValue);
}

void TestResize::parseControlName_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("isArrayElement");
    QTest::newRow("plain") << "btnNew"
                           << "btnNew" << 0 << false;
    QTest::newRow("element") << "MaskEdBox1(2)"
                             << "MaskEdBox1" << 2 << true;
    QTest::newRow("element 0") << "Text1(0)"
                               << "Text1" << 0 << true;
    QTest::newRow("not a number") << "Text1(a)"
                                  << "Text1(a)" << 0 << false;
    QTest::newRow("empty brackets") << "Text1()"
                                    << "Text1()" << 0 << false;
    QTest::newRow("last brackets count") << "odd(1)(2)"
                                         << "odd(1)" << 2 << true;
}

void TestResize::parseControlName()
{
    QFETCH(QString, objectName);
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(bool, isArrayElement);
    const Resize::ControlName parsed = Resize::parseControlName(objectName);
    QCOMPARE(parsed.Name, name);
    QCOMPARE(parsed.Index, index);
    QCOMPARE(parsed.IsArrayElement, isArrayElement);
}

void TestResize::controlsLeaveOutWhatQtPlaces()
{
    // The test window brings a tab widget (whose tab bar has named scroll buttons), its pages,
    // a list (a scroll area with a viewport) and a text box.
    TestForm form;
    // A group laid out by a layout: the group takes part, the edit inside it does not.
    auto *group = new QWidget(&form);
    group->setObjectName(QStringLiteral("fraButtons"));
    auto *row = new QHBoxLayout(group);
    auto *inLayout = new QLineEdit;
    inLayout->setObjectName(QStringLiteral("txtInLayout"));
    row->addWidget(inLayout);
    // A group box with a control placed inside it: both take part.
    auto *options = new QGroupBox(&form);
    options->setObjectName(QStringLiteral("fraOptions"));
    new QCheckBox(options);
    options->findChild<QCheckBox *>()->setObjectName(QStringLiteral("chkOption"));
    // A scroll area: its viewport and the content it scrolls are its own.
    auto *scroll = new QScrollArea(&form);
    scroll->setObjectName(QStringLiteral("scrPicture"));
    scroll->viewport()->setObjectName(QStringLiteral("picViewport"));
    auto *content = new QLabel;
    content->setObjectName(QStringLiteral("picContent"));
    scroll->setWidget(content);
    new QLabel(QStringLiteral("unnamed"), &form);

    QStringList names;
    for (const QWidget *control : Resize::controlsOf(&form)) {
        names.append(control->objectName());
    }
    QCOMPARE(names,
             QStringList({ "txtName", "txtNotes", "Tab1", "txtHidden", "Label1(0)", "Label1(1)",
                           "lstItems", "Line1", "Line2", "fraButtons", "fraOptions", "chkOption",
                           "scrPicture" }));
}

void TestResize::windowScaling_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("notes");
    QTest::addColumn<QRect>("name");
    QTest::addColumn<QRect>("line");
    QTest::addColumn<QRect>("verticalLine");
    // Registered at 600 x 400 pixels = 9000 x 6000 twips. A line keeps its 3 pixels of
    // thickness; its middle (2850 + 22, or 4650 + 22 twips) is scaled.
    QTest::newRow("exactly 150 % wide: Left 1500 -> 2250, Width 3000 -> 4500, vertical kept")
        << QSize(900, 400) << QRect(150, 70, 300, 100) << QRect(150, 20, 300, 30)
        << QRect(150, 190, 450, 3) << QRect(466, 70, 3, 100);
    QTest::newRow("just under 101 %: nothing moves")
        << QSize(605, 400) << QRect(100, 70, 200, 100) << QRect(100, 20, 200, 30) << LineDesign
        << VerticalLineDesign;
    QTest::newRow("101 %") << QSize(606, 400) << QRect(101, 70, 202, 100) << QRect(101, 20, 202, 30)
                           << QRect(101, 190, 303, 3) << QRect(313, 70, 3, 100);
    QTest::newRow("150 % tall: the line edit keeps its height")
        << QSize(600, 600) << QRect(100, 105, 200, 150) << QRect(100, 30, 200, 30)
        << QRect(100, 286, 300, 3) << QRect(310, 105, 3, 150);
    QTest::newRow("half size") << QSize(300, 200) << QRect(50, 35, 100, 50)
                               << QRect(50, 10, 100, 30) << QRect(50, 94, 150, 3)
                               << QRect(154, 35, 3, 50);
}

void TestResize::windowScaling()
{
    QFETCH(QSize, size);
    QFETCH(QRect, notes);
    QFETCH(QRect, name);
    QFETCH(QRect, line);
    QFETCH(QRect, verticalLine);

    // A window of its own (not inside the main window) is registered at its current size.
    TestForm form;
    form.resize(600, 400);
    Resize::ResizeForm(&form);
    QCOMPARE(Resize::FormList().size(), 1);
    QCOMPARE(Resize::FormList().first().ScaleWidth, 9000);
    QCOMPARE(Resize::FormList().first().ScaleHeight, 6000);
    QCOMPARE(form.control("txtNotes")->geometry(), QRect(100, 70, 200, 100));

    form.resize(size);
    Resize::ResizeForm(&form);
    QCOMPARE(form.control("txtNotes")->geometry(), notes);
    QCOMPARE(form.control("txtName")->geometry(), name);
    QCOMPARE(form.control("Line1")->geometry(), line);
    QCOMPARE(form.control("Line2")->geometry(), verticalLine);
    QVERIFY(!Resize::Resizing());

    // Back at the registered size every control is at its designed place again.
    form.resize(600, 400);
    Resize::ResizeForm(&form);
    QCOMPARE(form.control("txtNotes")->geometry(), QRect(100, 70, 200, 100));
    QCOMPARE(form.control("Line1")->geometry(), LineDesign);
    QCOMPARE(form.control("Line2")->geometry(), VerticalLineDesign);
}

void TestResize::firstLayoutOfChild_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<bool>("withMenuBar");
    QTest::newRow("maximised inside the main window") << true << false;
    QTest::newRow("maximised under a menu bar") << true << true;
    QTest::newRow("normal sub-window") << false << false;
}

void TestResize::firstLayoutOfChild()
{
    QFETCH(bool, maximised);
    QFETCH(bool, withMenuBar);
    MainWindow main(withMenuBar);
    auto *form = new TestForm;
    QMdiSubWindow *sub = main.open(form, maximised);
    QVERIFY(QTest::qWaitForWindowExposed(&main.window));
    QCoreApplication::processEvents();

    if (!maximised) {
        QCOMPARE(sub->size(), QSize(700, 500));
    } else {
        QCOMPARE(sub->size(), main.area->viewport()->size());
    }

    // Registered at the client size the rebuilt outer size leaves inside the frame.
    const QSize frame = form->frameAtRegistration;
    QVERIFY(frame.isValid());
    const Resize::FormEntry *entry = formEntry(QStringLiteral("frmTest"));
    QVERIFY(entry);
    QCOMPARE(Resize::FormList().size(), 1);
    QCOMPARE(entry->ScaleWidth, pixelsToTwips(designedOuterSize().width() - frame.width()));
    QCOMPARE(entry->ScaleHeight, pixelsToTwips(designedOuterSize().height() - frame.height()));

    // The controls are spread over the real client size, not left at their designed places.
    QVERIFY(percent(form->width(), entry->ScaleWidth) > 120);
    QVERIFY(percent(form->height(), entry->ScaleHeight) > 120);
    verifyScaledPlaces(*form);
    QVERIFY(!Resize::Resizing());
}

void TestResize::layoutIgnoresItsOwnResizes()
{
    MainWindow main;
    auto *form = new TestForm;
    form->layoutOnResize = false;
    QMdiSubWindow *sub = main.open(form, false);
    QVERIFY(QTest::qWaitForWindowExposed(&main.window));

    // Resized while visible, the window starts its first layout from its resize handler; the
    // layout's own size changes of the visible window come back as resize events at once.
    form->layoutOnResize = true;
    sub->resize(760, 540);
    QCoreApplication::processEvents();

    QVERIFY(form->nestedCalls > 0);
    QCOMPARE(form->nestedCallsThatActed, 0);
    QVERIFY(!Resize::Resizing());
    QCOMPARE(Resize::FormList().size(), 1);
    verifyScaledPlaces(*form);
}

void TestResize::childLaidOutBeforeShown()
{
    // A child window may be laid out by its own code before its sub-window is shown; a hidden
    // widget only posts its resize events, yet the registration must see the designed size.
    MainWindow main;
    auto *form = new TestForm;
    form->layoutOnResize = false;
    QMdiSubWindow *sub = main.area->addSubWindow(form);
    sub->resize(700, 500);
    QVERIFY(!sub->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&main.window));

    Resize::ResizeForm(form);

    QCOMPARE(sub->size(), QSize(700, 500));
    const QSize frame = sub->size() - form->size();
    const Resize::FormEntry *entry = formEntry(QStringLiteral("frmTest"));
    QVERIFY(entry);
    QCOMPARE(entry->ScaleWidth, pixelsToTwips(designedOuterSize().width() - frame.width()));
    QCOMPARE(entry->ScaleHeight, pixelsToTwips(designedOuterSize().height() - frame.height()));
    verifyScaledPlaces(*form);
}

void TestResize::controlOnHiddenTab()
{
    MainWindow main;
    auto *form = new TestForm;
    QMdiSubWindow *sub = main.open(form, false);
    QVERIFY(QTest::qWaitForWindowExposed(&main.window));
    QWidget *hidden = form->control("txtHidden");
    QVERIFY(!hidden->isVisible());

    sub->resize(760, 540);
    const Resize::FormEntry *entry = formEntry(QStringLiteral("frmTest"));
    QVERIFY(entry);
    const int pX = percent(form->width(), entry->ScaleWidth);
    const int pY = percent(form->height(), entry->ScaleHeight);
    const QRect expected(scaled(HiddenDesign.left, pX), scaled(HiddenDesign.top, pY),
                         scaled(HiddenDesign.width, pX), scaled(HiddenDesign.height, pY));
    QVERIFY(expected.topLeft() != twipsRect(HiddenDesign.left, HiddenDesign.top, 0, 0).topLeft());
    QCOMPARE(hidden->geometry(), expected);

    form->tabs->setCurrentIndex(1);
    QVERIFY(hidden->isVisible());
    QCOMPARE(hidden->geometry(), expected);
}

void TestResize::sameNamesKeepSeparateEntries()
{
    TestForm first;
    first.resize(600, 400);
    // A second window with controls of the same names at other places, and a plain control
    // beside an array of the same name.
    QWidget second;
    second.setObjectName(QStringLiteral("frmOther"));
    second.resize(600, 400);
    auto *label0 = new QLabel(&second);
    label0->setObjectName(QStringLiteral("Label1(0)"));
    label0->setGeometry(10, 10, 50, 20);
    auto *label1 = new QLabel(&second);
    label1->setObjectName(QStringLiteral("Label1(1)"));
    label1->setGeometry(10, 40, 50, 20);
    auto *plain = new QLabel(&second);
    plain->setObjectName(QStringLiteral("Label1"));
    plain->setGeometry(10, 70, 50, 20);

    Resize::ResizeForm(&first);
    Resize::ResizeForm(&second);

    const QList<QWidget *> controls
        = { first.control("Label1(0)"), first.control("Label1(1)"), label0, label1, plain };
    QList<int> positions;
    for (QWidget *control : controls) {
        const int position = Resize::FindControl(control, control->window()->objectName());
        QVERIFY(position >= 0);
        QVERIFY(!positions.contains(position));
        positions.append(position);
        const Resize::ControlEntry &e = Resize::ControlList().at(position);
        QCOMPARE(e.FormName, control->window()->objectName());
        const Resize::ControlName name = Resize::parseControlName(control->objectName());
        QCOMPARE(e.Name, name.Name);
        QCOMPARE(e.Index, name.Index);
        QCOMPARE(QRect(e.Left, e.Top, e.Width, e.Height),
                 QRect(pixelsToTwips(control->x()), pixelsToTwips(control->y()),
                       pixelsToTwips(control->width()), pixelsToTwips(control->height())));
    }

    // Each window is laid out from its own entries.
    second.resize(900, 800);
    Resize::ResizeForm(&second);
    QCOMPARE(label1->geometry(), QRect(15, 80, 75, 40));
    QCOMPARE(plain->geometry(), QRect(15, 140, 75, 40));
    QCOMPARE(first.control("Label1(1)")->geometry(), twipsRect(3000, 3150, 1350, 300));
}

void TestResize::reopenedWindowReusesRegistration()
{
    MainWindow main;
    QPointer<TestForm> form = new TestForm;
    QMdiSubWindow *sub = main.open(form, true);
    QVERIFY(QTest::qWaitForWindowExposed(&main.window));
    QCOMPARE(Resize::FormList().size(), 1);
    const Resize::FormEntry registered = Resize::FormList().first();
    const qsizetype controlEntries = Resize::ControlList().size();

    sub->close();
    delete sub;
    QVERIFY(form.isNull());

    SizeRecorder recorder;
    auto *reopened = new TestForm;
    QMdiSubWindow *reopenedSub = main.open(reopened, false, &recorder);
    QCoreApplication::processEvents();

    QCOMPARE(Resize::FormList().size(), 1);
    QCOMPARE(Resize::FormList().first().ScaleWidth, registered.ScaleWidth);
    QCOMPARE(Resize::FormList().first().ScaleHeight, registered.ScaleHeight);
    QCOMPARE(Resize::ControlList().size(), controlEntries);
    // No rebuild: the sub-window never took its designed size.
    QVERIFY(!recorder.sizes.isEmpty());
    QVERIFY(!recorder.sizes.contains(designedOuterSize()));
    QCOMPARE(reopenedSub->size(), QSize(700, 500));
    verifyScaledPlaces(*reopened);
}

void TestResize::parkedWindow_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<bool>("laidOut");
    QTest::newRow("29985 twips") << 1999 << true;
    QTest::newRow("30000 twips") << 2000 << false;
    QTest::newRow("far below") << 5000 << false;
}

void TestResize::parkedWindow()
{
    QFETCH(int, top);
    QFETCH(bool, laidOut);
    TestForm form;
    form.move(0, top);
    Resize::ResizeForm(&form);
    QCOMPARE(Resize::FormList().size(), laidOut ? 1 : 0);
    QVERIFY(!Resize::Resizing());

    // Brought back into view, the window is laid out as usual.
    form.move(0, 0);
    form.resize(720, 340);
    Resize::ResizeForm(&form);
    QCOMPARE(Resize::FormList().size(), 1);
    // Registered before at 480 pixels wide, the controls now move; registered only now, they
    // stay at their designed places.
    QCOMPARE(form.control("txtNotes")->geometry(),
             laidOut ? QRect(150, 70, 300, 100) : QRect(100, 70, 200, 100));
}

QTEST_MAIN(TestResize)
#include "tst_resize.moc"
