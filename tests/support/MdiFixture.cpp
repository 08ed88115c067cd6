#include "MdiFixture.h"

#include "customers/CustomerWindows.h"
#include "dbtools/DbToolsWindows.h"
#include "invoicing/InvoicingWindows.h"
#include "snippets/SnippetWindows.h"
#include "time/TimeWindows.h"

#include <QApplication>

MdiFixture::MdiFixture(bool demo)
    : database(demo)
{
    services.folder = database.folder();
    registerTimeWindows(windows);
    registerCustomerWindows(windows);
    registerInvoicingWindows(windows);
    registerSnippetWindows(windows);
    registerDbToolsWindows(windows);
}

MdiFixture::~MdiFixture()
{
    if (main) {
        main->close();
        main.reset();
    }
}

bool MdiFixture::load()
{
    main = std::make_unique<frmMDI>(services, windows);
    if (!main->load()) {
        return false;
    }
    main->resize(1200, 800);
    main->show();
    main->activate();
    return true;
}

ChildWindow *MdiFixture::choose(int group, int item)
{
    main->onMenuItemClick(group, item);
    QApplication::processEvents();
    // Closed windows are deleted once control returns to the event loop.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return child();
}
