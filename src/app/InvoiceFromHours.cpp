/*
 * Hands the request to the answering window through a queued call on the application object, so
 * that window opens from the event loop.
 */
#include "app/InvoiceFromHours.h"

#include "app/Services.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

bool askForInvoiceFromHours(Services &services, const InvoiceFromHoursRequest &request)
{
    if (!services.opensWindows()) {
        return false;
    }
    // The services outlive every window; the request is copied into the call.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&services, request] {
            // The cast gives null for a null result as well as for a window of another type.
            auto *taker = dynamic_cast<TakesInvoiceFromHours *>(
                services.openAnswering(QString::fromLatin1(invoiceFromHoursRequest)));
            if (taker) {
                taker->startInvoiceFromHours(request);
            }
        },
        Qt::QueuedConnection);
    return true;
}
