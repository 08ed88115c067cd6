#pragma once

#include <QList>
#include <QString>

class QWidget;

// Proportional layout: a window's controls keep their designed proportions when the window
// changes size. The first time a window is laid out, its client size and the geometry of every
// control are recorded; every later layout places each control at its recorded geometry scaled
// by the ratio of the current client size to the recorded one, horizontally and vertically
// apart, in whole percent. A window takes part by calling ResizeForm() from its resizeEvent().
//
// How windows and controls map onto Qt:
// - A window is the frm... QWidget whose objectName is the window's name ("frmCodework"). It is
//   a child of the main window when its parentWidget() is a QMdiSubWindow; its outer size is
//   then the sub-window's size. The client size is always the window widget's own size.
// - The controls of a window are its descendant widgets (in findChildren() order, which is
//   creation order) that have an objectName not starting with "qt_", excluding widgets whose
//   geometry Qt manages: pages of a QTabWidget (their children do take part), scroll-area
//   viewports, widgets inside a QLayout, and widgets that are windows of their own (menus,
//   dialogs).
// - A control named "Name(index)", e.g. "MaskEdBox1(2)", is element 2 of the control array
//   "MaskEdBox1"; other controls have Index 0 and are not array elements.
// - A line is a QFrame shaped HLine or VLine. A horizontal line runs from its left to its right
//   edge at its vertical middle, a vertical one from its top to its bottom edge at its
//   horizontal middle; its thickness is kept when it is placed.
// - A control whose vertical size policy is Fixed, or whose minimum and maximum height are
//   equal (line edits, combo boxes), keeps its height and is only moved and given its width;
//   the same holds for a fixed width.
// - All recorded values are twips (pixels * 15), relative to the control's parent widget.
// - Qt hides the controls of an inactive tab page without moving them, so a control on a hidden
//   page is recorded and scaled like any other and shows at its scaled place when its page is
//   shown. The 75000-twip offset of hidden tabs therefore never applies; UnhideLeft() remains
//   for code that meets such values.
//
// Re-entry: moving and sizing a visible child window raises resize events at once, and their
// handlers call ResizeForm() again; the Resizing() flag makes those calls return immediately.
// Resize events of hidden widgets are posted by Qt and arrive after the layout has finished
// (a QMdiSubWindow also hides its window while it maximises it, so a window's first layout
// usually runs from the resize event Qt sends as the window is shown).
// They are not suppressed: the layout computes every place from the registration and the
// current client size alone, so a late repeat places every control exactly where it already is.
//
// Everything runs on the user-interface thread.
namespace Resize {

// One registered window: its client size, in twips, when it was registered.
struct FormEntry
{
    QString Name;
    int ScaleWidth = 0;
    int ScaleHeight = 0;
};

// One registered control. A line uses the end points, any other control the rectangle.
struct ControlEntry
{
    QString Name;
    int Index = 0;
    // Whether the control is an element of a control array ("Name(0)" is, "Name" is not).
    bool IsArrayElement = false;
    QString FormName;
    bool IsLine = false;
    int Top = 0;
    int Left = 0;
    int Height = 0;
    int Width = 0;
    int Y1 = 0;
    int X1 = 0;
    int Y2 = 0;
    int X2 = 0;
};

// A control's objectName split into its control name and array index.
struct ControlName
{
    QString Name;
    int Index = 0;
    bool IsArrayElement = false;
};

// The registries live for the whole run: entries are added and never removed, so a window that
// is closed and opened again finds its first registration.
const QList<FormEntry> &FormList();
const QList<ControlEntry> &ControlList();

// True while a layout runs.
bool Resizing();

// Lays out all controls of the window; the only entry point for windows. A window without
// controls, or one parked with its top edge at 30000 twips or more, is left alone.
void ResizeForm(QWidget *window);
// Places one control of the window at its scaled recorded geometry. A control without a
// registration is left where it is.
void ResizeControl(QWidget *control, QWidget *window);

// The current client width (height) as a whole percentage of the registered one; registers the
// window first when it is not yet registered. A window registered with a zero length counts as
// 100 %, so its controls stay at their recorded places.
int ScaleFactorX(QWidget *window);
int ScaleFactorY(QWidget *window);

// Position of the window's entry in FormList(), or -1.
int FindForm(QWidget *window);
// Registers the window at its current client size and each of its controls not yet registered;
// returns the position of the new entry.
int AddForm(QWidget *window);

// Position of the control's entry in ControlList() for the named window, or -1.
int FindControl(QWidget *control, const QString &windowName);
// Registers the control at its current geometry; returns the position of the new entry.
int AddControl(QWidget *control, const QString &windowName);

// x + 75000 when x is negative (a control moved aside by a hiding tab), else x.
int UnhideLeft(int x);

// Building blocks, exposed for the window code and for tests.
ControlName parseControlName(const QString &objectName);
QList<QWidget *> controlsOf(QWidget *window);
bool isLine(const QWidget *control);
// current * 100 / recorded, dropping the remainder; 100 when recorded is not positive.
int scalePercent(int current, int recorded);
// percent * value / 100, dropping the remainder.
int scaleLength(int percent, int value);

// FOR TESTS ONLY: forgets every registration and clears the Resizing flag, so that each test
// starts as a fresh run of the program would.
void resetForTesting();

} // namespace Resize
