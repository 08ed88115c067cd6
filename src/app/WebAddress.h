#pragma once

#include <QString>
#include <QUrl>

// The address a web address box or setting opens: the text as typed when it already names its
// scheme (https://, http://, any "scheme://"), otherwise "http://" followed by the text. Blanks
// around the text are dropped. An empty or blank text gives an empty URL.
QUrl webAddress(const QString &typed);
