#pragma once

class WindowRegistry;

// Registers the windows of every subsystem, by the names the navigation table and the menus
// use: the one list of what the program is made of, for the program and its tests alike.
void registerEveryWindow(WindowRegistry &windows);
