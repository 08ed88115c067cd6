#pragma once

class QWidget;

// For measuring how long the program takes to start: when the environment variable
// CODEWORK_QUIT_WHEN_SHOWN is set, the program ends as soon as its main window has been
// painted on the screen for the first time. Does nothing otherwise.
void quitOnceShownIfAsked(QWidget *window);
