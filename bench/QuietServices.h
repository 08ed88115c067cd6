#pragma once

#include "app/Services.h"

#include <QMessageBox>
#include <QString>

// Services for benchmarks that stay inside the process: no boxes, no beeps, and a document
// handed over is only noted.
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
    DataLocation dataLocation() const override { return DataLocation::inFolder(m_folder); }
    bool openDocument(const QString &path) override
    {
        handedOver = path;
        return true;
    }

    QString handedOver;

private:
    QString m_folder;
};
