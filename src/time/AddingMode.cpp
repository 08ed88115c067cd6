/*
 * Stores the adding state, then signals it, on real changes only.
 */
#include "time/AddingMode.h"

void AddingMode::set(bool on)
{
    if (m_on == on) {
        return;
    }
    m_on = on;
    emit changed(on);
}
