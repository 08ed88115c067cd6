#pragma once

#include "app/Services.h"

// Services that stay inside the benchmark's process: no boxes, no beeps, and the program folder
// that holds the benchmark's database.
class QuietServices : public Services
{
public:
    explicit QuietServices(const QString &folder)
        : m_folder(folder)
    {
    }
    QMessageBox::StandardButton messageBox(QWidget *, const QString &, const QString &,
                                           QMessageBox::Icon, QMessageBox::StandardButtons) override
    {
        return QMessageBox::Ok;
    }
    void beep() override { }
    QString programFolder() const override { return m_folder; }

private:
    QString m_folder;
};
