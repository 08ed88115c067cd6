#pragma once

#include <QString>
#include <QStringList>

class Services;

namespace office {
class WordApplication;
}

// Where the documents the program writes are kept and under which names, decided here for
// every window: a person finds them in one folder of their own, under names that say what they
// are ("Invoice 1005.odt", "Hour list 2027-01-02.odt"), and a later document never takes the
// place of an earlier one.
namespace documents {

// What a document is, for the folder it goes to: invoices (with their PDF copies and
// e-invoices) in a folder of their own inside the documents folder, every other document in
// the documents folder itself.
enum class Kind { Invoice, Other };

// The documents folder a user has not chosen otherwise: "Codework" in the user's documents
// folder (in the home folder where the desktop names none).
QString defaultFolder();

// The folder the user chose, kept in the user's settings (~/.config/Codework/Codework.conf),
// since it is a place on this computer rather than part of the business's data; empty when
// none was chosen.
QString chosenFolder();
// Keeps the folder as the user's choice; an empty text goes back to the default.
void keepChosenFolder(const QString &folder);

// The folder for documents of that kind inside the documents folder.
QString folderFor(const QString &documentsFolder, Kind kind);

// The name as it can stand in a file name: a slash, a backslash, a control character or a
// colon becomes a blank, runs of blanks become one, and leading dots and blanks go, so that
// no name reaches outside its folder or hides itself. Empty when nothing is left.
QString fileNameOf(const QString &name);

// The path, without extension, that a new document of that name takes in the folder:
// "<folder>/<name>", or "<folder>/<name> (2)", "(3)", … when a file of the name with any of
// the extensions (".odt", ".pdf", …) is there already, so that a document and the files made
// beside it (its PDF copy, its e-invoice) share one name and none of them replaces an earlier
// one. The name is made fit for a file name first (fileNameOf; "Document" when nothing is
// left of it).
QString freeBasePath(const QString &folder, const QString &name, const QStringList &extensions);

// The same in the folder for documents of that kind within the services' documents folder.
QString newDocumentBase(const Services &services, Kind kind, const QString &name,
                        const QStringList &extensions);

// Has the word processor write its document as "<name>.odt" in the folder for documents of
// that kind, under the next free name (newDocumentBase).
void nameDocument(const Services &services, office::WordApplication &word, Kind kind,
                  const QString &name);

} // namespace documents
