#pragma once

#include <QString>

class QWidget;
class Services;

namespace office {
class WordApplication;
}

// Hands a written document to the desktop's program for it and says what happened: the status
// line names the document, and when no program opens it a box says where it lies, so that a
// print is never silently lost. `what` is the document as the user knows it ("hour list").
void presentDocument(Services &services, QWidget *parent, const QString &title, const QString &what,
                     const QString &path);

// Ends a print typed through the word processor: writes the document and hands it over (the
// word processor's handler says where it lies). When no document came of it, the status line
// and the event log say so once, with the word processor's first reason (a template that could
// not be opened, say, rather than the steps that failed after it). True when it was written.
bool finishPrint(Services &services, office::WordApplication &word, const QString &what);
