#include "windows/EveryWindow.h"

#include "app/MailWindows.h"
#include "app/WindowRegistry.h"
#include "customers/CustomerWindows.h"
#include "dbtools/DbToolsWindows.h"
#include "invoicing/InvoicingWindows.h"
#include "licences/LicenceWindows.h"
#include "notebook/NotebookWindows.h"
#include "reports/ReportWindows.h"
#include "settings/SettingsWindows.h"
#include "snippets/SnippetWindows.h"
#include "time/TimeWindows.h"

void registerEveryWindow(WindowRegistry &windows)
{
    registerTimeWindows(windows);
    registerCustomerWindows(windows);
    registerInvoicingWindows(windows);
    registerLicenceWindows(windows);
    registerMailWindows(windows);
    registerNotebookWindows(windows);
    registerSnippetWindows(windows);
    registerSettingsWindows(windows);
    registerDbToolsWindows(windows);
    registerReportWindows(windows);
}
