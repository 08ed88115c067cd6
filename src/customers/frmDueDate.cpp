#include "customers/frmDueDate.h"

namespace {

// The grid's columns, as its header names them in the program's language.
[[maybe_unused]] constexpr const char *dueDateCaptions[] = {
    QT_TRANSLATE_NOOP("Columns", "Language"),
    QT_TRANSLATE_NOOP("Columns", "DueDateText"),
};

} // namespace

frmDueDate::frmDueDate(Services &services, QWidget *parent)
    : TableGridWindow(
        services,
        cornerGrid(QStringLiteral("frmDueDate"), frmDueDate::tr("Payment Due Date Text"),
                   QStringLiteral("DueDateText"), QStringLiteral("Grid1"), QSize(640, 320)),
        parent)
{
}
