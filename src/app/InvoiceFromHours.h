#pragma once

#include <QDate>
#include <QList>
#include <QString>

class Services;

// A new invoice of hours not billed yet, asked for by one window (the unbilled hours report)
// and made by another (the invoice window), which know nothing of each other: the asking window
// hands the request to askForInvoiceFromHours, the main window opens the window registered as
// answering it (WindowRegistry::registerAnswer), and that window, a TakesInvoiceFromHours,
// makes the invoice.

// The hours of one project to bill, from the first to the last day.
struct ProjectHoursToBill
{
    QString project;
    QDate first;
    QDate last;
};

struct InvoiceFromHoursRequest
{
    int customerNo = 0;
    QString customerName;
    QList<ProjectHoursToBill> hours;
};

// What a window that answers the request does with it.
class TakesInvoiceFromHours
{
public:
    virtual ~TakesInvoiceFromHours() = default;
    // Starts a new invoice for the customer with the hours as lines, and shows it.
    virtual void startInvoiceFromHours(const InvoiceFromHoursRequest &request) = 0;
};

// The name the answering window is registered under.
inline constexpr char invoiceFromHoursRequest[] = "InvoiceFromHours";

// Opens the window that makes invoices of hours and hands it the request, once the asking
// window's handler has returned (opening the other window closes the asking one). False when
// the program has no window that answers, or the other window could not be opened.
bool askForInvoiceFromHours(Services &services, const InvoiceFromHoursRequest &request);
