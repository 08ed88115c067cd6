#pragma once

#include "data/Database.h"
#include "data/RecordSource.h"
#include "data/Recordset.h"
#include "time/HoursOverview.h"
#include "time/ListPrints.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <optional>
#include <vector>

// The data of the hours window, on a connection of the store's own: the projects and the
// customers it chooses from, what its bound sources read (the hour rows, of one project or of
// all, and the wishes), the hours per project and month of a period, and the values its lists
// and prints make of the rows those sources hold. Every query the hours window makes is here,
// bound by parameters, with the engine's own words taken from the connection's dialect.
// Failures throw data::EngineError with a sentence a person can act on.
class TimeStore
{
public:
    // Opens the database file and reads the projects and the customers.
    explicit TimeStore(const QString &databaseFile);
    ~TimeStore();
    TimeStore(const TimeStore &) = delete;
    TimeStore &operator=(const TimeStore &) = delete;

    // What the hours tab reads before a project is chosen: every hour row.
    static data::RecordSource allHours();
    // The hour rows of the project, by date: those whose ProjectID is the name, the blanks
    // around either aside, compared as text whatever characters it holds.
    data::RecordSource hoursOf(const QString &project) const;
    // The hour rows of the project (of every project for an empty name) that an invoice line
    // bills, by bookmark, each with the line's name ("invoice 1004, line 2").
    QHash<data::Bookmark, QString> billedHoursOf(const QString &project) const;
    // What the wish tab reads: every wish.
    static data::RecordSource allWishes();

    // The projects in the order of their key, and the customers, as their lists walk them.
    data::Recordset &projects() { return *m_projects; }
    data::Recordset &customers() { return *m_customers; }

    // The minutes per project and month of the period's hour rows, read in one query.
    HoursOverview overview(const HoursPeriod &period) const;
    // The earliest year an hour row is dated in; nothing when no row has a date that begins
    // with a year ("YYYY-").
    std::optional<int> earliestYear() const;

    // Closes the lists and the connection; each is closed even when one before it fails, and
    // the first failure is thrown.
    void close();

    // The minutes of the hour rows a source holds, summed over every row whose times can be
    // read (a row that cannot be read is left out), as the hours tab totals them. The rows are
    // walked by position; afterwards no row is current.
    static int projectMinutes(data::Recordset &rows);
    // The rows (by position, ascending) of the source's wishes not marked done, as the wish
    // tab lists them; afterwards no wish is current.
    static std::vector<int> openWishRows(data::Recordset &wishes);
    // The rows as the hour list and the wish list print them, in the source's order.
    static void readHourListRows(data::Recordset &rows, QList<HourListRow> &listed);
    static void readWishListRows(data::Recordset &wishes, QList<WishListRow> &listed);

private:
    QString quoted(const QString &identifier) const;

    std::unique_ptr<data::Database> m_database;
    std::unique_ptr<data::Recordset> m_projects;
    std::unique_ptr<data::Recordset> m_customers;
};
