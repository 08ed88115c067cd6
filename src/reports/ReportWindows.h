#pragma once

class WindowRegistry;

// Registers the reports window.
void registerReportWindows(WindowRegistry &registry);
