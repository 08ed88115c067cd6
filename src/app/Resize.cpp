#include "app/Resize.h"

#include "app/Twips.h"

#include <QAbstractScrollArea>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLayout>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace Resize {

namespace {

// The horizontal offset by which a tab control of another toolkit hides the controls of its
// inactive tabs.
constexpr int HiddenTabOffset = 75000;

// Margins added to the farthest control when a child window's designed size is rebuilt: room
// for the window's borders on the right and for its title bar and borders below.
constexpr int DesignRightMargin = 200;
constexpr int DesignBottomMargin = 500;

// A window whose top edge is this far down has been parked out of sight and is not laid out.
constexpr int ParkedTop = 30000;

struct Registry
{
    QList<FormEntry> forms;
    QList<ControlEntry> controls;
    // First entry per key, so that a lookup finds the earliest registration as a scan would.
    QHash<QString, int> formPositions;
    QHash<QString, int> controlPositions;
    bool resizing = false;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

// Clears the Resizing flag on every way out of a layout.
class ResizingScope
{
public:
    ResizingScope() { registry().resizing = true; }
    ~ResizingScope() { registry().resizing = false; }
    ResizingScope(const ResizingScope &) = delete;
    ResizingScope &operator=(const ResizingScope &) = delete;
};

int clampToInt(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

QString controlKey(const QString &windowName, const ControlName &name)
{
    // A plain control and element 0 of an array of the same name are different controls.
    const QString index = name.IsArrayElement ? QString::number(name.Index) : QStringLiteral("-");
    return windowName + QChar(u'\n') + name.Name + QChar(u'\n') + index;
}

QMdiSubWindow *subWindowOf(const QWidget *window)
{
    return qobject_cast<QMdiSubWindow *>(window->parentWidget());
}

bool isHorizontalLine(const QWidget *control)
{
    const auto *frame = qobject_cast<const QFrame *>(control);
    return frame && frame->frameShape() == QFrame::HLine;
}

bool isInLayout(const QLayout *layout, const QWidget *widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget) {
            return true;
        }
        if (item->layout() && isInLayout(item->layout(), widget)) {
            return true;
        }
    }
    return false;
}

// Whether Qt itself decides the widget's geometry, so that moving it would be undone.
bool isPlacedByQt(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    if (!parent) {
        return true;
    }
    if (parent->layout() && isInLayout(parent->layout(), widget)) {
        return true;
    }
    if (const auto *area = qobject_cast<const QAbstractScrollArea *>(parent);
        area && area->viewport() == widget) {
        return true;
    }
    if (const auto *tabs = qobject_cast<const QTabWidget *>(parent->parentWidget());
        tabs && tabs->indexOf(const_cast<QWidget *>(widget)) >= 0) {
        return true;
    }
    return false;
}

// Whether the widget's children are controls of the window in their own right, as the children
// of a group box or a tab page are. The parts of Qt's composite widgets (a tab bar's scroll
// buttons, a scroll area's content, a spin box's edit) belong to those widgets, which place
// them. A widget of the program's own counts by the Qt class it derives from.
bool isContainer(const QWidget *widget)
{
    static const QMetaObject *const containers[]
        = { &QWidget::staticMetaObject, &QFrame::staticMetaObject, &QGroupBox::staticMetaObject,
            &QTabWidget::staticMetaObject, &QStackedWidget::staticMetaObject };
    for (const QMetaObject *meta = widget->metaObject(); meta; meta = meta->superClass()) {
        if (std::find(std::begin(containers), std::end(containers), meta) != std::end(containers)) {
            return true;
        }
        if (meta->className()[0] == 'Q') {
            return false;
        }
    }
    return false;
}

// Pre-order walk in creation order, so that the list is the same every time.
void collectControls(const QWidget *parent, QList<QWidget *> &controls)
{
    for (QObject *child : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow()) {
            continue;
        }
        const QString name = widget->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && !isPlacedByQt(widget)) {
            controls.append(widget);
        }
        if (isContainer(widget)) {
            collectControls(widget, controls);
        }
    }
}

// The control's current geometry in twips, as a registry entry would hold it.
ControlEntry measure(const QWidget *control)
{
    ControlEntry entry;
    const QRect g = control->geometry();
    const int left = pixelsToTwips(g.x());
    const int top = pixelsToTwips(g.y());
    const int width = pixelsToTwips(g.width());
    const int height = pixelsToTwips(g.height());
    if (isLine(control)) {
        entry.IsLine = true;
        if (isHorizontalLine(control)) {
            entry.X1 = left;
            entry.X2 = left + width;
            entry.Y1 = entry.Y2 = top + height / 2;
        } else {
            entry.Y1 = top;
            entry.Y2 = top + height;
            entry.X1 = entry.X2 = left + width / 2;
        }
    } else {
        entry.Left = left;
        entry.Top = top;
        entry.Width = width;
        entry.Height = height;
    }
    return entry;
}

// A line keeps its thickness; its end points give its length and position.
void placeLine(QWidget *control, const ControlEntry &e, int pX, int pY)
{
    const int x1 = scaleLength(pX, e.X1);
    const int x2 = scaleLength(pX, e.X2);
    const int y1 = scaleLength(pY, e.Y1);
    const int y2 = scaleLength(pY, e.Y2);
    QRect target;
    if (isHorizontalLine(control)) {
        const int thickness = control->height();
        const int left = twipsToPixels(std::min(x1, x2));
        const int right = twipsToPixels(std::max(x1, x2));
        const int top = twipsToPixels(y1 - pixelsToTwips(thickness) / 2);
        target = QRect(left, top, right - left, thickness);
    } else {
        const int thickness = control->width();
        const int top = twipsToPixels(std::min(y1, y2));
        const int bottom = twipsToPixels(std::max(y1, y2));
        const int left = twipsToPixels(x1 - pixelsToTwips(thickness) / 2);
        target = QRect(left, top, thickness, bottom - top);
    }
    control->setGeometry(target);
}

bool acceptsWidth(const QWidget *control)
{
    return control->sizePolicy().horizontalPolicy() != QSizePolicy::Fixed
        && control->minimumWidth() != control->maximumWidth();
}

bool acceptsHeight(const QWidget *control)
{
    return control->sizePolicy().verticalPolicy() != QSizePolicy::Fixed
        && control->minimumHeight() != control->maximumHeight();
}

void placeRectangle(QWidget *control, const ControlEntry &e, int pX, int pY)
{
    const int left = twipsToPixels(scaleLength(pX, e.Left));
    const int top = twipsToPixels(scaleLength(pY, e.Top));
    const int width
        = acceptsWidth(control) ? twipsToPixels(scaleLength(pX, e.Width)) : control->width();
    const int height
        = acceptsHeight(control) ? twipsToPixels(scaleLength(pY, e.Height)) : control->height();
    control->setGeometry(left, top, width, height);
}

// The outer size a child window needs to show all its controls at their current places.
QSize designedOuterSize(QWidget *window)
{
    int right = 0;
    int bottom = 0;
    for (const QWidget *control : controlsOf(window)) {
        const ControlEntry e = measure(control);
        if (e.IsLine) {
            right = std::max({ right, e.X1 + DesignRightMargin, e.X2 + DesignRightMargin });
            bottom = std::max({ bottom, e.Y1 + DesignBottomMargin, e.Y2 + DesignBottomMargin });
        } else {
            right = std::max(right, e.Left + e.Width + DesignRightMargin);
            bottom = std::max(bottom, e.Top + e.Height + DesignBottomMargin);
        }
    }
    return QSize(twipsToPixels(right), twipsToPixels(bottom));
}

// Gives the sub-window its new size and brings the window inside it to the matching client
// size at once. A hidden sub-window only posts its resize event, and its layout would place
// the window later, after the registration had read the old client size.
void setOuterSize(QMdiSubWindow *subWindow, const QSize &size)
{
    subWindow->resize(size);
    if (QLayout *layout = subWindow->layout()) {
        layout->setGeometry(subWindow->contentsRect());
    }
}

} // namespace

const QList<FormEntry> &FormList()
{
    return registry().forms;
}

const QList<ControlEntry> &ControlList()
{
    return registry().controls;
}

bool Resizing()
{
    return registry().resizing;
}

ControlName parseControlName(const QString &objectName)
{
    static const QRegularExpression arrayElement(QStringLiteral("^(.+)\\((\\d{1,9})\\)$"));
    const QRegularExpressionMatch match = arrayElement.match(objectName);
    if (!match.hasMatch()) {
        return { objectName, 0, false };
    }
    return { match.captured(1), match.captured(2).toInt(), true };
}

QList<QWidget *> controlsOf(QWidget *window)
{
    QList<QWidget *> controls;
    if (window) {
        collectControls(window, controls);
    }
    return controls;
}

bool isLine(const QWidget *control)
{
    const auto *frame = qobject_cast<const QFrame *>(control);
    return frame && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine);
}

int scalePercent(int current, int recorded)
{
    if (recorded <= 0) {
        return 100;
    }
    return clampToInt(qint64(current) * 100 / recorded);
}

int scaleLength(int percent, int value)
{
    return clampToInt(qint64(percent) * value / 100);
}

int UnhideLeft(int x)
{
    return x < 0 ? x + HiddenTabOffset : x;
}

int FindForm(QWidget *window)
{
    if (!window) {
        return -1;
    }
    return registry().formPositions.value(window->objectName(), -1);
}

int AddForm(QWidget *window)
{
    Registry &r = registry();
    FormEntry entry;
    entry.Name = window->objectName();
    entry.ScaleWidth = pixelsToTwips(window->width());
    entry.ScaleHeight = pixelsToTwips(window->height());
    const int position = int(r.forms.size());
    r.forms.append(entry);
    if (!r.formPositions.contains(entry.Name)) {
        r.formPositions.insert(entry.Name, position);
    }

    for (QWidget *control : controlsOf(window)) {
        if (FindControl(control, entry.Name) < 0) {
            AddControl(control, entry.Name);
        }
    }
    return position;
}

int FindControl(QWidget *control, const QString &windowName)
{
    if (!control) {
        return -1;
    }
    const QString key = controlKey(windowName, parseControlName(control->objectName()));
    return registry().controlPositions.value(key, -1);
}

int AddControl(QWidget *control, const QString &windowName)
{
    Registry &r = registry();
    const ControlName name = parseControlName(control->objectName());
    ControlEntry entry = measure(control);
    entry.Name = name.Name;
    entry.Index = name.Index;
    entry.IsArrayElement = name.IsArrayElement;
    entry.FormName = windowName;
    const int position = int(r.controls.size());
    r.controls.append(entry);
    const QString key = controlKey(windowName, name);
    if (!r.controlPositions.contains(key)) {
        r.controlPositions.insert(key, position);
    }
    return position;
}

int ScaleFactorX(QWidget *window)
{
    if (!window) {
        return 100;
    }
    int k = FindForm(window);
    if (k < 0) {
        k = AddForm(window);
    }
    return scalePercent(pixelsToTwips(window->width()), registry().forms.at(k).ScaleWidth);
}

int ScaleFactorY(QWidget *window)
{
    if (!window) {
        return 100;
    }
    int k = FindForm(window);
    if (k < 0) {
        k = AddForm(window);
    }
    return scalePercent(pixelsToTwips(window->height()), registry().forms.at(k).ScaleHeight);
}

void ResizeControl(QWidget *control, QWidget *window)
{
    if (!control || !window) {
        return;
    }
    const int pY = ScaleFactorY(window);
    const int pX = ScaleFactorX(window);
    const int k = FindControl(control, window->objectName());
    if (k < 0) {
        return;
    }
    const ControlEntry e = registry().controls.at(k);
    if (e.IsLine) {
        if (isLine(control)) {
            placeLine(control, e, pX, pY);
        }
    } else {
        placeRectangle(control, e, pX, pY);
    }
}

void ResizeForm(QWidget *window)
{
    if (!window || registry().resizing) {
        return;
    }
    const ResizingScope scope;

    const int k = FindForm(window);
    QMdiSubWindow *subWindow = subWindowOf(window);
    const QWidget *outer = subWindow ? static_cast<QWidget *>(subWindow) : window;
    if (pixelsToTwips(outer->y()) >= ParkedTop) {
        return;
    }
    const bool wasVisible = window->isVisible();
    const QList<QWidget *> controls = controlsOf(window);
    if (controls.isEmpty()) {
        return; // nothing to place, and nothing to register
    }

    // The first layout of a child window registers it at the size its design asks for, not at
    // whatever size the main window gave it, so that the proportions are the designed ones.
    const bool firstChildLayout = subWindow && k < 0;
    QSize realOuterSize;
    if (firstChildLayout) {
        realOuterSize = subWindow->size();
        setOuterSize(subWindow, designedOuterSize(window));
    }

    for (QWidget *control : controls) {
        ResizeControl(control, window);
    }

    if (!subWindow) {
        if (window->isVisible() != wasVisible) {
            window->setVisible(wasVisible);
        }
        return;
    }
    if (firstChildLayout) {
        setOuterSize(subWindow, realOuterSize);
        for (QWidget *control : controls) {
            ResizeControl(control, window);
        }
    }
}

void resetForTesting()
{
    Registry &r = registry();
    r.forms.clear();
    r.controls.clear();
    r.formPositions.clear();
    r.controlPositions.clear();
    r.resizing = false;
}

} // namespace Resize
