#pragma once

#include <QList>
#include <QString>

// One entry of the main window's navigation bar: the group it stands in, its caption and
// icon resource, and the window it opens. The captions are English; the bar shows them
// translated in the context "Navigation".
struct NavigationEntry
{
    int group;
    const char *groupCaption;
    int item;
    const char *caption;
    int iconResource;
    const char *window;
};

// The three groups and seventeen entries, in the order the bar shows them.
const QList<NavigationEntry> &navigationTable();
// The window of (group, item), or an empty string for a pair that is not in the table.
QString navigationWindow(int group, int item);
