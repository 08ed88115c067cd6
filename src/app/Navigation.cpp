/*
 * Keeps the navigation bar's entries in one constant table and looks up the window name for a
 * group and item number in it. Both functions work on the same list, so an entry added there is
 * found by the lookup without further code.
 */
#include "app/Navigation.h"

#include <QCoreApplication>

// The list is built on the first call and kept until the program ends, so the reference handed out
// stays valid. The macro only marks the captions for translation and leaves the English text in
// the table. Item numbers start again at 1 in each group, and the icon number can't be worked out
// from the position: item 10 of group 2 has 112, item 11 has 116.
const QList<NavigationEntry> &navigationTable()
{
    static const QList<NavigationEntry> table = {
        { 1, QT_TRANSLATE_NOOP("Navigation", "Code"), 1,
          QT_TRANSLATE_NOOP("Navigation", "Code Snippets"), 101, "frmCodeSnippets" },
        { 1, QT_TRANSLATE_NOOP("Navigation", "Code"), 2,
          QT_TRANSLATE_NOOP("Navigation", "Code Types"), 102, "frmCodeType" },
        { 2, QT_TRANSLATE_NOOP("Navigation", "Codework"), 1,
          QT_TRANSLATE_NOOP("Navigation", "Program Hours"), 103, "frmCodework" },
        { 2, QT_TRANSLATE_NOOP("Navigation", "Codework"), 2,
          QT_TRANSLATE_NOOP("Navigation", "Projects"), 104, "frmProjects" },
        { 2, QT_TRANSLATE_NOOP("Navigation", "Codework"), 3,
          QT_TRANSLATE_NOOP("Navigation", "License"), 105, "frmLicence" },
        { 2, QT_TRANSLATE_NOOP("Navigation", "Codework"), 4,
          QT_TRANSLATE_NOOP("Navigation", "Mail"), 106, "frmMassMail" },
        { 2, QT_TRANSLATE_NOOP("Navigation", "Codework"), 5,
          QT_TRANSLATE_NOOP("Navigation", "Customers"), 107, "frmCustomer" },
        { 2, QT_TRANSLATE_NOOP("Navigation", "Codework"), 6,
          QT_TRANSLATE_NOOP("Navigation", "Invoice"), 108, "frmInvoice" },
        { 2, QT_TRANSLATE_NOOP("Navigation", "Codework"), 7,
          QT_TRANSLATE_NOOP("Navigation", "Invoice Text"), 109, "frmScreenLanguage" },
        { 2, QT_TRANSLATE_NOOP("Navigation", "Codework"), 8,
          QT_TRANSLATE_NOOP("Navigation", "Payments"), 110, "frmPayments" },
        { 2, QT_TRANSLATE_NOOP("Navigation", "Codework"), 9,
          QT_TRANSLATE_NOOP("Navigation", "Due Date"), 111, "frmDueDate" },
        { 2, QT_TRANSLATE_NOOP("Navigation", "Codework"), 10,
          QT_TRANSLATE_NOOP("Navigation", "Country"), 112, "frmCountry" },
        { 2, QT_TRANSLATE_NOOP("Navigation", "Codework"), 11,
          QT_TRANSLATE_NOOP("Navigation", "Reports"), 116, "frmReports" },
        { 2, QT_TRANSLATE_NOOP("Navigation", "Codework"), 12,
          QT_TRANSLATE_NOOP("Navigation", "Quotes"), 117, "frmQuote" },
        { 3, QT_TRANSLATE_NOOP("Navigation", "Database"), 1,
          QT_TRANSLATE_NOOP("Navigation", "Passwords"), 113, "frmPasswords" },
        { 3, QT_TRANSLATE_NOOP("Navigation", "Database"), 2,
          QT_TRANSLATE_NOOP("Navigation", "Database Fields"), 114, "frmPrintDB" },
        { 3, QT_TRANSLATE_NOOP("Navigation", "Database"), 3,
          QT_TRANSLATE_NOOP("Navigation", "Repair Database"), 115, "frmMaint" },
    };
    return table;
}

// Takes the first row matching both numbers, so a pair must stay unique: (2, 11) gives
// "frmReports", while (3, 4) matches no row and gives the empty string.
QString navigationWindow(int group, int item)
{
    for (const NavigationEntry &entry : navigationTable()) {
        if (entry.group == group && entry.item == item) {
            return QString::fromUtf8(entry.window);
        }
    }
    return QString();
}
