#pragma once

#include <QObject>

// Whether a window is adding a new record: from New until the record is saved by Update.
// Every part of the window that enables its buttons by it listens to changed().
class AddingMode : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool isOn() const { return m_on; }
    // Starts adding; does nothing while a new record is already pending.
    void begin() { set(true); }
    // The new record was saved (or there was none).
    void end() { set(false); }

signals:
    void changed(bool adding);

private:
    void set(bool on);

    bool m_on = false;
};
