/*
 * Holds the navigation bar's groups and entries in one fixed table and finds the window name for a
 * group and item by searching it from the top.
 */
#include "app/Navigation.h"

const QList<NavigationEntry> &navigationTable()
{
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const QList<NavigationEntry> table = {
        { 1, "Code", 1, "Code Snippets", 101, "frmCodeSnippets" },
        { 1, "Code", 2, "Code Types", 102, "frmCodeType" },
        { 2, "Codework", 1, "Program Hours", 103, "frmCodework" },
        { 2, "Codework", 2, "Projects", 104, "frmProjects" },
        { 2, "Codework", 3, "License", 105, "frmLicence" },
        { 2, "Codework", 4, "Mail", 106, "frmMassMail" },
        { 2, "Codework", 5, "Customers", 107, "frmCustomer" },
        { 2, "Codework", 6, "Invoice", 108, "frmInvoice" },
        { 2, "Codework", 7, "Invoice Text", 109, "frmScreenLanguage" },
        { 2, "Codework", 8, "Payments", 110, "frmPayments" },
        { 2, "Codework", 9, "Due Date", 111, "frmDueDate" },
        { 2, "Codework", 10, "Country", 112, "frmCountry" },
        { 3, "Database", 1, "Passwords", 113, "frmPasswords" },
        { 3, "Database", 2, "Database Fields", 114, "frmPrintDB" },
        { 3, "Database", 3, "Repair Database", 115, "frmMaint" },
    };
    return table;
}

QString navigationWindow(int group, int item)
{
    // Both numbers must match, since item numbers start again at 1 in each group: (2, 6) gives
    // "frmInvoice", while (3, 4) matches nothing and ends in the empty string.
    for (const NavigationEntry &entry : navigationTable()) {
        if (entry.group == group && entry.item == item) {
            return QString::fromUtf8(entry.window);
        }
    }
    return QString();
}
