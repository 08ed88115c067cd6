#include "app/ChildWindow.h"

#include "app/ErrorBox.h"
#include "app/Resize.h"
#include "app/Services.h"
#include "app/Skip.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>

ChildWindow::ChildWindow(Services &services, const Settings &settings, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_settings(settings)
{
    setObjectName(settings.name);
    setWindowTitle(settings.caption);
    setAttribute(Qt::WA_DeleteOnClose);
    if (settings.designedSize.isValid()) {
        resize(settings.designedSize);
    }
    if (settings.gradient) {
        // What is painted stays as the background; controls are drawn over it.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAutoFillBackground(false);
    }
}

ChildWindow::~ChildWindow()
{
    // A window made without create() still loses its controls before the members here.
    destroyControls();
}

void ChildWindow::destroyControls()
{
    if (m_controlsDestroyed) {
        return;
    }
    m_controlsDestroyed = true;
    // A control that the window watches (an event filter) must not report to it while it is
    // being destroyed: by then it is no longer the control the filter knows.
    for (QObject *descendant : findChildren<QObject *>()) {
        descendant->removeEventFilter(this);
    }
    // Deleting one child may delete others with it: each is deleted only if it still exists.
    QList<QPointer<QObject>> controls;
    for (QObject *child : children()) {
        controls.append(child);
    }
    for (const QPointer<QObject> &control : controls) {
        delete control.data();
    }
}

QSize ChildWindow::sizeHint() const
{
    return m_settings.designedSize.isValid() ? m_settings.designedSize : QWidget::sizeHint();
}

QString ChildWindow::databaseFile() const
{
    return m_services.databaseFile();
}

bool ChildWindow::load()
{
    if (m_settings.corner) {
        if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget())) {
            frame->move(0, 0);
        }
    }
    takeSkippedDamage();
    const QString failure = attempt([this] { loadData(); });
    if (failure.isEmpty()) {
        // The window opens with what it could read; a damaged part of the file is told.
        const QString damage = takeSkippedDamage();
        if (!damage.isEmpty()) {
            showFailure(m_services, this, failureTitle(), damage);
        }
        return true;
    }
    if (m_settings.loadFailureTitle.isEmpty()) {
        return true;
    }
    showLoadFailure(m_services, this, m_settings.loadFailureTitle, failure);
    emit closeRequested();
    return false;
}

void ChildWindow::activateWindow()
{
    ++m_activations;
    reportFailures([this] { activate(); });
    if (m_settings.maximised) {
        if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget())) {
            if (!frame->isMaximized()) {
                frame->showMaximized();
            }
        }
    }
}

bool ChildWindow::reportFailures(const std::function<void()> &steps)
{
    return ::reportFailures(m_services, this, failureTitle(), steps);
}

QString ChildWindow::failureTitle() const
{
    return m_settings.loadFailureTitle.isEmpty() ? m_settings.caption : m_settings.loadFailureTitle;
}

void ChildWindow::unload()
{
    if (m_unloaded) {
        return;
    }
    m_unloaded = true;
    skip([this] { unloadData(); });
}

void ChildWindow::closeEvent(QCloseEvent *event)
{
    // The frame closes the window again after it closed itself: it is asked only once.
    if (!m_mayClose && !m_unloaded) {
        const Refusal refusal = writeBeforeLeaving();
        if (!refusal.why.isEmpty()) {
            if (askToStay(refusal)) {
                event->ignore();
                return;
            }
            skip([this] { giveUpEdits(); });
        }
        m_mayClose = true;
    }
    unload();
    event->accept();
}

bool ChildWindow::askToStay(const Refusal &refusal)
{
    m_services.beep();
    const QMessageBox::StandardButton answer = m_services.question(
        this, m_settings.editsTitle,
        QCoreApplication::translate(
            "ChildWindow",
            "%1 could not be saved:\n\n%2\n\nKeep the window open to correct them? "
            "No closes it, and the changes are lost.")
            .arg(m_settings.editsName, refusal.why),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes) {
        return false;
    }
    if (QWidget *box = refusal.box) {
        showBoxAtFault(box);
    }
    return true;
}

void ChildWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The windows maximised inside the main window keep their controls' proportions.
    if (m_settings.maximised) {
        Resize::ResizeForm(this);
    }
}

void ChildWindow::paintEvent(QPaintEvent *event)
{
    if (m_settings.gradient) {
        paintBlueGradient(this);
        return;
    }
    if (m_settings.background.isValid()) {
        QPainter painter(this);
        painter.fillRect(event->rect(), m_settings.background);
        return;
    }
    QWidget::paintEvent(event);
}

bool reportFailuresOf(QWidget *control, const std::function<void()> &steps)
{
    for (QWidget *widget = control; widget; widget = widget->parentWidget()) {
        if (auto *window = qobject_cast<ChildWindow *>(widget)) {
            return window->reportFailures(steps);
        }
    }
    return skip(steps);
}

void paintBlueGradient(QWidget *widget)
{
    QPainter painter(widget);
    // The last visible row is height - 1: dividing by it makes that row full blue, so the
    // window shows black along its top edge and full blue along its bottom edge.
    const int last = widget->height() - 1;
    const int width = widget->width();
    if (last <= 0) {
        return;
    }
    for (int y = 0; y <= last; ++y) {
        painter.setPen(QColor(0, 0, 255 * y / last));
        painter.drawLine(0, y, width, y);
    }
}
