#pragma once

class WindowRegistry;

// Registers the windows of the snippet library: the library itself and the code types.
void registerSnippetWindows(WindowRegistry &registry);
