#pragma once

class WindowRegistry;

// Registers the licence register and the mail log.
void registerLicenceWindows(WindowRegistry &registry);
