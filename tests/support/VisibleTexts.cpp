/*
 * Collects the strings a window shows, pairing each with the object name of its control, and opens
 * the program's windows one after another so that a caller can collect from them. The two public
 * functions are independent: visibleTexts reads any widget tree it is given, while forEveryWindow
 * hands open windows to a callback, which may well call visibleTexts. The pointer given to the
 * callback must not be kept, since a window can be gone once the next one opens.
 */
#include "VisibleTexts.h"

#include "MdiFixture.h"

#include "app/Navigation.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>

namespace {

// Adds one entry per section that is not hidden, all under the name passed in. A header without a
// model, or one hidden as a whole, adds nothing.
void appendHeaderTexts(QList<QPair<QString, QString>> &texts, const QString &name,
                       const QHeaderView *header)
{
    const QAbstractItemModel *model = header->model();
    if (!model || header->isHidden()) {
        return;
    }
    // A header has one section per column or per row depending on its orientation, so the count
    // must come from the matching side of the model.
    const int count = header->orientation() == Qt::Horizontal ? model->columnCount()
                                                              : model->rowCount();
    for (int section = 0; section < count; ++section) {
        if (!header->isSectionHidden(section)) {
            texts.append({ name,
                           model->headerData(section, header->orientation(), Qt::DisplayRole)
                               .toString() });
        }
    }
}

} // namespace

QList<QPair<QString, QString>> visibleTexts(const QWidget *window)
{
    QList<QPair<QString, QString>> texts { { window->objectName(), window->windowTitle() } };
    for (const QObject *child : window->findChildren<QObject *>()) {
        const QString name = child->objectName();
        // Tool tips are handled apart from the chain below, so a button with a caption and a tool
        // tip gives two entries under the same name.
        if (const auto *widget = qobject_cast<const QWidget *>(child)) {
            if (!widget->toolTip().isEmpty()) {
                texts.append({ name, widget->toolTip() });
            }
        }
        if (const auto *label = qobject_cast<const QLabel *>(child)) {
            texts.append({ name, label->text() });
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(child)) {
            texts.append({ name, button->text() });
        } else if (const auto *frame = qobject_cast<const QGroupBox *>(child)) {
            texts.append({ name, frame->title() });
        } else if (const auto *tabs = qobject_cast<const QTabWidget *>(child)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                texts.append({ name, tabs->tabText(tab) });
            }
        } else if (const auto *action = qobject_cast<const QAction *>(child)) {
            texts.append({ name, action->text() });
        } else if (const auto *header = qobject_cast<const QHeaderView *>(child)) {
            // A vertical header numbers rows; only column captions are texts.
            if (header->orientation() == Qt::Horizontal) {
                // The caption is filed under the view that owns the header, as that is the control
                // a reader can look up; the header's own name is the fallback.
                const QObject *view = header->parent();
                appendHeaderTexts(texts, view ? view->objectName() : name, header);
            }
        }
    }
    return texts;
}

void forEveryWindow(MdiFixture &fixture,
                    const std::function<void(const QString &name, QWidget *window)> &visit)
{
    visit(QStringLiteral("frmMDI"), fixture.main.get());
    for (const NavigationEntry &entry : navigationTable()) {
        if (ChildWindow *window = fixture.choose(entry.group, entry.item)) {
            visit(QString::fromLatin1(entry.window), window);
        }
    }
    for (const QString &name : fixture.windows.separateNames()) {
        // Owned by the loop body, so the window is destroyed before the next name is created.
        std::unique_ptr<QWidget> window(
            fixture.windows.createSeparate(name, fixture.services, fixture.main.get()));
        if (window) {
            // Shown, so that its layout gives the controls their sizes.
            window->show();
            visit(name, window.get());
            window->hide();
        }
    }
}
