#pragma once

class WindowRegistry;

// Registers the windows of the time registration: the hours register and the projects grid.
void registerTimeWindows(WindowRegistry &registry);
