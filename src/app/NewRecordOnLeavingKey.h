#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

// The program's way of extending a table: the New button starts a record and sets
// NewRecordPending; leaving the window's key control saves it (writes the key columns, saves,
// refills the record list, makes the saved record current) and clears the flag. Leaving the
// key control without New changes nothing.
class NewRecordOnLeavingKey : public QObject
{
    Q_OBJECT
public:
    explicit NewRecordOnLeavingKey(QWidget *keyControl, QObject *parent = nullptr);

    bool NewRecordPending() const { return m_pending; }
    void setNewRecordPending(bool pending) { m_pending = pending; }

    // The New button: runs `addNew` (typically AddNew on the window's recordset), sets the
    // flag and puts the focus on the key control. A failing addNew leaves the flag clear.
    bool start(const std::function<void()> &addNew);

    // Writes the key column(s) from the key control and saves the record.
    std::function<void()> saveNew;
    // After a save: refill the record list, make the last modified record current.
    std::function<void()> afterSave;
    // A save that failed: report or skip. Return true to run afterSave all the same.
    std::function<bool(const QString &description)> onFailure;

    // What leaving the key control does; called by the focus-out filter and by tests.
    void keyControlLeft();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The widget is the key control or lies in it (its drop-down list included).
    bool withinKeyControl(const QWidget *widget) const;

    QPointer<QWidget> m_keyControl;
    bool m_pending = false;
    bool m_saving = false;
};
