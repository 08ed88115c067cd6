#pragma once

class WindowRegistry;

// Registers the windows of the customers and their reference tables.
void registerCustomerWindows(WindowRegistry &registry);
