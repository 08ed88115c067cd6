#pragma once

class WindowRegistry;

// Registers the windows of the customers and their reference tables: the customer register,
// the countries, the payment terms, the due-date texts and the invoice texts.
void registerCustomerWindows(WindowRegistry &registry);
