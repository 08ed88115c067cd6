#pragma once

class WindowRegistry;

// Registers the settings and small tools: the company settings as a child window; the key code
// viewer, the computer user name and the About box as separate, modal windows.
void registerSettingsWindows(WindowRegistry &registry);
