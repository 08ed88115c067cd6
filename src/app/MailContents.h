#pragma once

#include "data/BoundDataSource.h"

#include <QString>

#include <memory>

class QTextDocument;
class QTextEdit;

// The mail log keeps each message as rich text. New mails are written as HTML, the rich text
// Qt's text boxes read and write without loss; the log may also hold RTF, as the older program
// wrote it, or plain text, and all three show with their formatting.
QString storedMailContents(const QTextDocument &document);
void showStoredMailContents(const QString &stored, QTextDocument &document);

// A rich text box bound to MailContents: it shows any of the three kinds and, once edited,
// writes HTML back.
std::unique_ptr<data::BoundValue> boundMailContents(QTextEdit *edit);
