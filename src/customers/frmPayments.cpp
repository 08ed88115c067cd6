#include "customers/frmPayments.h"

namespace {

// The grid's columns, as its header names them in the program's language.
[[maybe_unused]] constexpr const char *paymentCaptions[] = {
    QT_TRANSLATE_NOOP("Columns", "Payment"),
    QT_TRANSLATE_NOOP("Columns", "PaymentDays"),
};

} // namespace

frmPayments::frmPayments(Services &services, QWidget *parent)
    : TableGridWindow(services,
                      cornerGrid(QStringLiteral("frmPayments"), frmPayments::tr("Payments"),
                                 QStringLiteral("Payment"), QStringLiteral("Grid1"),
                                 QSize(480, 320)),
                      parent)
{
}
