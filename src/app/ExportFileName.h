#pragma once

#include <QString>

class QWidget;
class Services;

// Asks where an export goes, with the save dialog's `filters` (e.g. "CSV table (*.csv);;PNG
// picture (*.png)") and `suggested` as the name proposed. A name typed without an ending gets
// the ending of the filter chosen; the dialog asked before replacing the name as typed, so a
// file that exists under the completed name is asked about here, under `questionTitle`. Empty
// when the user gave up or would not replace the file.
QString askExportFileName(Services &services, QWidget *parent, const QString &caption,
                          const QString &suggested, const QString &filters,
                          const QString &questionTitle);
