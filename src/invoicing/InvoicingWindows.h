#pragma once

class WindowRegistry;

// Registers the windows of invoicing: the invoice register.
void registerInvoicingWindows(WindowRegistry &registry);
