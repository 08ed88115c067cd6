#pragma once

#include <QString>

#include <functional>

namespace office {
class WordApplication;
}

// What typing a document from a template came to: the written file, or why there is none.
struct WrittenDocument
{
    QString path; // empty when nothing was written
    QString failure; // the word processor's reason; empty when it gave none
};

// Types a document through the word processor and writes it to odtPath, without handing it
// over to the desktop.
WrittenDocument writeDocument(const QString &odtPath,
                              const std::function<void(office::WordApplication &)> &type);
