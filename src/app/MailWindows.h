#pragma once

class WindowRegistry;

// Registers the mail windows: the mail settings under Files, and the mail window.
void registerMailWindows(WindowRegistry &registry);
