#include "mail/MailLog.h"

#include "data/Database.h"
#include "data/Dialect.h"
#include "data/Statement.h"

namespace mail {

namespace {

const QString companyTable = QStringLiteral("User");

} // namespace

MailLog::MailLog(const QString &databaseFile, Access access)
    : m_database(data::Database::OpenDatabase(databaseFile,
                                              access == Access::ReadOnly
                                                  ? data::Database::Mode::ReadOnly
                                                  : data::Database::Mode::ReadWrite))
{
}

MailLog::~MailLog()
{
    try {
        close();
    } catch (const std::exception &) {
        // Closing what failed already has nothing left to lose.
    }
}

QString MailLog::logTable()
{
    return QStringLiteral("MassMail");
}

qint64 MailLog::append(const QDateTime &sentAt, const QString &to, const QString &subject,
                       const QString &contents, const QStringList &attachments)
{
    const data::Dialect &dialect = m_database->dialect();
    QStringList columns;
    for (const QString &name :
         { QStringLiteral("MailDate"), QStringLiteral("MailTime"), QStringLiteral("MailTo"),
           QStringLiteral("Mailregarding"), QStringLiteral("MailContents"),
           QStringLiteral("MailAttachments") }) {
        columns.append(dialect.quoteIdentifier(name));
    }
    return data::insertOn(
        *m_database->connection(),
        QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?, ?, ?)")
            .arg(dialect.quoteIdentifier(logTable()), columns.join(QStringLiteral(", "))),
        { sentAt.date().toString(QStringLiteral("dd.MM.yyyy")),
          sentAt.time().toString(QStringLiteral("HH:mm")), to.trimmed(), subject.trimmed(),
          contents,
          attachments.isEmpty() ? QVariant() : QVariant(attachments.join(QStringLiteral("; "))) });
}

QStringList MailLog::companyValues(const QStringList &columns) const
{
    const data::Dialect &dialect = m_database->dialect();
    QStringList quoted;
    for (const QString &name : columns) {
        quoted.append(dialect.quoteIdentifier(name));
    }
    // The first row as the company window shows it: the one stored first.
    data::Statement read(*m_database->connection(),
                         QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                             .arg(quoted.join(QStringLiteral(", ")),
                                  dialect.quoteIdentifier(companyTable), dialect.rowIdentity()));
    QStringList values;
    if (read.step()) {
        for (int column = 0; column < columns.size(); ++column) {
            values.append(read.isNull(column) ? QString() : read.columnText(column));
        }
    }
    return values;
}

Sender MailLog::companySender() const
{
    const QStringList values
        = companyValues({ QStringLiteral("CompanyEMail"), QStringLiteral("CompanyName") });
    Sender sender;
    if (!values.isEmpty()) {
        sender.address = values[0].trimmed();
        sender.name = values[1].trimmed();
    }
    return sender;
}

QString MailLog::signature() const
{
    const QStringList values = companyValues({ QStringLiteral("ElectronicSign") });
    return values.isEmpty() ? QString() : values[0];
}

void MailLog::close()
{
    if (m_database) {
        const std::unique_ptr<data::Database> closing = std::move(m_database);
        closing->Close();
    }
}

} // namespace mail
