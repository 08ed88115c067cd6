/*
 * Runs the callback on a word processor set to write to odtPath, then releases it and returns the
 * path it reported or its last error.
 */
#include "invoicing/WrittenDocument.h"

#include "office/WordApplication.h"

WrittenDocument writeDocument(const QString &odtPath,
                              const std::function<void(office::WordApplication &)> &type)
{
    WrittenDocument written;
    office::WordApplication word([&written](const QString &path) {
        written.path = path;
        return true;
    });
    word.setOutputFile(odtPath);
    type(word);
    if (!word.release()) {
        written.failure = word.lastError();
    }
    return written;
}
