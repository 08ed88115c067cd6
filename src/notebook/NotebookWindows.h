#pragma once

class WindowRegistry;

// Registers the site log-in notebook.
void registerNotebookWindows(WindowRegistry &registry);
