#pragma once

class CtlVerticalMenu;
class QWidget;
class Services;

// The navigation bar reports its own failures and refusals by signals; this turns them into
// what the user sees: a failure as a warning box with the bar's title and text, also written
// to the event log; a refused value as a beep and a plain box titled with the program's name.
void reportNavigationProblems(CtlVerticalMenu *menu, Services &services);
