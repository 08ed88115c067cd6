#pragma once

#include <QString>

class QWidget;
class Services;

// Hands a written document to the desktop's program for it and says what happened: the status
// line names the document, and when no program opens it a box says where it lies, so that a
// print is never silently lost. `what` is the document as the user knows it ("hour list").
void presentDocument(Services &services, QWidget *parent, const QString &title, const QString &what,
                     const QString &path);
