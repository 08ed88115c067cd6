#pragma once

#include "data/Database.h"
#include "data/RecordSource.h"
#include "data/Recordset.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// One licence of a project as the register lists it under the project: the row, the name it is
// listed by, and the address a mass mail goes to.
struct Licence
{
    data::Bookmark row = 0;
    // The customer's name; a licence without a customer, or of a customer no longer there, is
    // marked "(no customer)", so that it can be given its customer or deleted.
    QString listedName;
    // The customer's mail address when the customer is on the mailing list and has one.
    std::optional<QString> mailAddress;
};

// The data of the licence register, on a connection of the store's own: the projects it lists,
// the customers it chooses from, what its bound source reads (the licences of one project),
// and the list of a project's licences by customer. Every query of the register is here, bound
// by parameters. Failures throw data::EngineError with a sentence a person can act on.
class LicenceStore
{
public:
    // Opens the database file and reads the projects and the customers.
    explicit LicenceStore(const QString &databaseFile);
    ~LicenceStore();
    LicenceStore(const LicenceStore &) = delete;
    LicenceStore &operator=(const LicenceStore &) = delete;

    // The table the register's bound source reads before a project is chosen.
    static QString licenceTable();
    // The licences of the project.
    data::RecordSource licencesOf(const QString &project) const;

    // The projects and the customers (the customer pick list), as their lists walk them.
    data::Recordset &projects() { return *m_projects; }
    data::Recordset &customers() { return *m_customers; }

    // The licences the source holds, in its order, each with its customer's name and mail
    // address looked up among the customers read at open. The walk does not move the source's
    // current row; a licence that cannot be read is left out.
    QList<Licence> licencesListed(const data::Recordset &licences) const;

    // Closes the lists and the connection; each is closed even when one before it fails.
    void close();

private:
    std::unique_ptr<data::Database> m_database;
    std::unique_ptr<data::Recordset> m_projects;
    std::unique_ptr<data::Recordset> m_customers;
};
