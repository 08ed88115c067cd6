#pragma once

class WindowRegistry;

// Registers the windows of the customers and their reference tables: the customer register
// and the countries.
void registerCustomerWindows(WindowRegistry &registry);
