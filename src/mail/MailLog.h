#pragma once

#include "mail/SendMail.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace data {
class Database;
}

namespace mail {

// The mail log (the MassMail table) and the company record (User) the mail windows send from,
// on a connection of the store's own. Every query of the mail windows is here, bound by
// parameters. Failures throw data::EngineError with a sentence a person can act on.
class MailLog
{
public:
    enum class Access { ReadWrite, ReadOnly };

    // Opens the database file; a read-only log can tell the sender but not log a mail.
    explicit MailLog(const QString &databaseFile, Access access = Access::ReadWrite);
    ~MailLog();
    MailLog(const MailLog &) = delete;
    MailLog &operator=(const MailLog &) = delete;

    // The table the log window binds its list and boxes to.
    static QString logTable();

    // Appends the row of one mail that left: the date as "dd.mm.yyyy", the time as "hh:mm",
    // the recipients and the subject without blanks around them, the message as rich text and
    // the names of the files it carried (joined by "; ", empty for none). Returns the new
    // row's identity (its bookmark in a source over the log). A refused row is not written and
    // the failure thrown.
    qint64 append(const QDateTime &sentAt, const QString &to, const QString &subject,
                  const QString &contents, const QStringList &attachments = {});

    // The company's mail address and name from the first row of the company record; empty
    // when there is no row.
    Sender companySender() const;
    // The company's mail signature from the same row, as stored; empty when there is none.
    QString signature() const;

    // Closes the connection; throws when that fails.
    void close();

private:
    // The first company row's values of the columns as text, empty when there is no row.
    QStringList companyValues(const QStringList &columns) const;

    std::unique_ptr<data::Database> m_database;
};

} // namespace mail
