#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

class Services;

// The base of every window other than the main window. It carries the conventions they all
// follow: the database file in the program's folder, placement in the top-left corner of the
// main window's client area, the load-failure box titled per window, the gradient background
// of the small fixed-size windows, activation steps, and unload releasing what the window
// opened. A subclass opens its data in loadData(), refreshes in activate(), and closes its
// recordsets and connection in unloadData().
//
// Nothing typed is lost in silence. A value the window refuses is told where the user looks
// (a box naming the field, the focus in the box at fault); the record stays current with what
// was typed until it is corrected or given up with Escape. Moving to another record in the
// window writes the shown one first and, when it cannot be written, stays on it (a list goes
// back to its entry: returnToEntry in RecordList.h). Every way of leaving the window (another
// window chosen in the navigation bar, Ctrl+W, Ctrl+Q, the close box) runs writeBeforeLeaving():
// what it refuses is shown with the question whether to stay and mend it; No gives the edits up
// through giveUpEdits() and the window goes.
class ChildWindow : public QWidget
{
    Q_OBJECT
public:
    struct Settings
    {
        QString name; // objectName, e.g. "frmProjects"
        QString caption;
        QString loadFailureTitle; // empty: load failures are skipped without a message
        bool corner = false;
        bool gradient = false;
        bool maximised = false;
        QSize designedSize; // in pixels
        QColor background; // when valid (and no gradient), filled behind the controls
        // What the window's edits are, for the question asked when they cannot be written as
        // it closes ("The licence"); its title.
        QString editsName = QStringLiteral("The changes");
        QString editsTitle = QStringLiteral("Record Update");

        // The settings most windows start from: the window's name and caption, its designed
        // size, and "Load Form" over a load failure; the steps below add what differs.
        static Settings form(const QString &name, const QString &caption, QSize designedSize)
        {
            Settings settings;
            settings.name = name;
            settings.caption = caption;
            settings.loadFailureTitle = QStringLiteral("Load Form");
            settings.designedSize = designedSize;
            return settings;
        }
        Settings &inCorner()
        {
            corner = true;
            return *this;
        }
        Settings &withGradient()
        {
            gradient = true;
            return *this;
        }
        Settings &maximisedWhenShown()
        {
            maximised = true;
            return *this;
        }
        // The blue the windows of the register kind stand on.
        Settings &onBlue()
        {
            background = QColor(0, 0, 255);
            return *this;
        }
        Settings &failingLoadTitled(const QString &title)
        {
            loadFailureTitle = title;
            return *this;
        }
        Settings &editing(const QString &whatIsEdited, const QString &title)
        {
            editsName = whatIsEdited;
            editsTitle = title;
            return *this;
        }
    };

    // Why what the window holds could not be written, and the box to mend; an empty reason:
    // written (or nothing to write).
    struct Refusal
    {
        QString why;
        QWidget *box = nullptr;
    };

    ChildWindow(Services &services, const Settings &settings, QWidget *parent = nullptr);
    ~ChildWindow() override;

    // Makes a window of the given type. When it is destroyed, its controls, their handlers and
    // its other child objects are deleted first, while every member of the window (the data
    // the controls show and edit) still exists.
    template<typename Window, typename... Arguments>
    static Window *create(Arguments &&...arguments);

    // Runs the load steps; false when the window could not open its data (it has reported and
    // closed itself, unless its title is none).
    bool load();
    // Runs the activation steps; the main window calls it whenever the window becomes active.
    void activateWindow();
    const Settings &settings() const { return m_settings; }
    bool isMaximisedOnActivation() const { return m_settings.maximised; }
    // The program's folder followed by the database file's name.
    QString databaseFile() const;
    Services &services() const { return m_services; }
    int activationCount() const { return m_activations; }
    // Runs a handler's steps through ::reportFailures under the window's failure title (its
    // load-failure title, else its caption).
    bool reportFailures(const std::function<void()> &steps);
    QString failureTitle() const;

    // The designed size: what the window's frame is made to hold.
    QSize sizeHint() const override;

signals:
    // The window wants to be closed (a load failure, its own Close); the main window closes its
    // frame, which closes the window through its check before leaving.
    void closeRequested();

protected:
    // Open the window's own connection, then its side recordsets; throw on failure.
    virtual void loadData() = 0;
    // The activation steps of the window; each failing step is skipped by the subclass.
    virtual void activate() { }
    // Close every recordset and the connection; failures are skipped.
    virtual void unloadData() { }
    // Writes what was typed before the window goes; says why it cannot. The default holds
    // nothing of its own to write.
    virtual Refusal writeBeforeLeaving() { return {}; }
    // The user gave up what writeBeforeLeaving refused: show what is stored, so that closing
    // writes nothing more.
    virtual void giveUpEdits() { }
    // Asks whether to stay and mend what was refused (beep, Yes as default); with Yes the box at
    // fault is shown and gets the focus. True: stay.
    bool askToStay(const Refusal &refusal);

    // Deletes the window's child objects: its controls, their handlers and its timers. Runs
    // once; later calls do nothing.
    void destroyControls();

    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void unload();

    Services &m_services;
    Settings m_settings;
    int m_activations = 0;
    bool m_unloaded = false;
    bool m_mayClose = false;
    bool m_controlsDestroyed = false;
};

namespace detail {

// The most derived part of a window made by ChildWindow::create: its destructor runs before
// the window's own members are destroyed.
template<typename Window> class MadeWindow final : public Window
{
public:
    using Window::Window;
    ~MadeWindow() override { this->destroyControls(); }
};

} // namespace detail

template<typename Window, typename... Arguments>
Window *ChildWindow::create(Arguments &&...arguments)
{
    return new detail::MadeWindow<Window>(std::forward<Arguments>(arguments)...);
}

// Runs the steps of a handler of a control inside a window (a tab, a list's click handler)
// through the reportFailures of the window that holds it; outside any window, a failure is
// skipped.
bool reportFailuresOf(QWidget *control, const std::function<void()> &steps);

// Paints the background gradient: every pixel row y gets the colour (0, 0, 255 * y / last
// row), black at the top and full blue at the bottom.
void paintBlueGradient(QWidget *widget);
