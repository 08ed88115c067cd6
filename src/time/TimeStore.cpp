#include "time/TimeStore.h"

#include "app/RecordWalk.h"
#include "data/BilledHours.h"
#include "data/DateText.h"
#include "data/Dialect.h"
#include "data/EngineError.h"
#include "data/Statement.h"
#include "data/WorkMinutes.h"

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

const QString hourTable = QStringLiteral("ProjectTime");
const QString wishTable = QStringLiteral("WishList");

// The year a text "YYYY-…" begins with; nothing for any other text and for the year 0, which
// the calendar has not.
std::optional<int> leadingYear(const QString &text)
{
    if (text.size() < 5 || text[4] != u'-') {
        return std::nullopt;
    }
    int year = 0;
    for (int index = 0; index < 4; ++index) {
        const char16_t digit = text[index].unicode();
        if (digit < u'0' || digit > u'9') {
            return std::nullopt;
        }
        year = year * 10 + (digit - u'0');
    }
    return year > 0 ? std::optional<int>(year) : std::nullopt;
}

} // namespace

TimeStore::TimeStore(const QString &databaseFile)
    : m_database(data::Database::OpenDatabase(databaseFile))
{
    // Read in the order of their key, the projects mostly arrive as the project list sorts
    // them already, and its one sort finds little to move.
    m_projects = m_database->OpenRecordset(data::RecordSource {
        QStringLiteral("Projects"), {}, {}, quoted(QStringLiteral("ProjectID")) });
    m_customers = m_database->OpenRecordset(QStringLiteral("Customer"));
}

TimeStore::~TimeStore()
{
    try {
        close();
    } catch (const std::exception &) {
        // Closing what failed already has nothing left to lose.
    }
}

void TimeStore::close()
{
    data::closeAll({ &m_projects, &m_customers }, m_database);
}

QString TimeStore::quoted(const QString &identifier) const
{
    return m_database->dialect().quoteIdentifier(identifier);
}

data::RecordSource TimeStore::allHours()
{
    return data::RecordSource::wholeTable(hourTable);
}

data::RecordSource TimeStore::hoursOf(const QString &project) const
{
    // The name is a parameter: quotes or any other character in it compare as text.
    // The lists show the dates and start times and sum the minutes: only those columns come
    // with the rows, the others when a row is shown or printed.
    return { hourTable,
             QStringLiteral("trim(%1) = trim(?)").arg(quoted(QStringLiteral("ProjectID"))),
             { project },
             quoted(QStringLiteral("Date")),
             { QStringLiteral("Date"), QStringLiteral("TimeFrom"), QStringLiteral("TimeTo") } };
}

QHash<data::Bookmark, QString> TimeStore::billedHoursOf(const QString &project) const
{
    QString sql = QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5")
                      .arg(m_database->dialect().rowIdentity(),
                           quoted(QString::fromLatin1(data::billed::invoiceColumn)),
                           quoted(QString::fromLatin1(data::billed::lineColumn)), quoted(hourTable),
                           data::billed::rowIsBilled(m_database->dialect()));
    if (!project.isEmpty()) {
        sql += QStringLiteral(" AND trim(%1) = trim(?)").arg(quoted(QStringLiteral("ProjectID")));
    }
    data::Statement rows(*m_database->connection(), sql);
    if (!project.isEmpty()) {
        rows.bindAll({ project });
    }
    QHash<data::Bookmark, QString> billed;
    while (rows.step()) {
        billed.insert(rows.column(0).toLongLong(),
                      QStringLiteral("invoice %1, line %2")
                          .arg(rows.column(1).toLongLong())
                          .arg(rows.column(2).toLongLong()));
    }
    // The project's rows were read for a few marks: their pages need not stay in memory.
    m_database->connection()->releaseCachedPages();
    return billed;
}

data::RecordSource TimeStore::allWishes()
{
    // The list reads these of every wish at once; the others are read when a wish is shown.
    data::RecordSource wishes = data::RecordSource::wholeTable(wishTable);
    wishes.readWithRows = { QStringLiteral("ProjectID"), QStringLiteral("RegisterDate"),
                            QStringLiteral("ChangeDone") };
    return wishes;
}

HoursOverview TimeStore::overview(const HoursPeriod &period) const
{
    HoursOverview overview(period);
    // Stored dates are ISO texts, so the period is a half-open range of texts; a date with a
    // time of day behind it still sorts inside its day.
    const QString date = quoted(QStringLiteral("Date"));
    data::Statement rows(*m_database->connection(),
                         QStringLiteral("SELECT trim(%1), %2, %3, %4 FROM %5 WHERE %2 >= ? AND "
                                        "%2 < ?")
                             .arg(quoted(QStringLiteral("ProjectID")), date,
                                  quoted(QStringLiteral("TimeFrom")),
                                  quoted(QStringLiteral("TimeTo")), quoted(hourTable)));
    rows.bindAll({ period.month(0).toString(Qt::ISODate), period.end().toString(Qt::ISODate) });
    // Rows of one project and month with the same times count alike, and a project's days
    // mostly repeat a few stretches: the rows are grouped by their values as the engine holds
    // them, without a text or a reading of the times per row, and each group is counted once
    // with its number of rows. Of a date only its first seven bytes are compared: the month
    // ("YYYY-MM") is in them when it is anywhere. A group's texts are made from its first row:
    // texts as they are, any other value as its QVariant shows it. Groups are counted in the
    // order their first rows come, so that projects are met in the order of the rows.
    struct Group
    {
        QString texts[4];
        int rows = 0;
    };
    std::vector<Group> groups;
    std::unordered_map<std::string, size_t> groupOfKey;
    constexpr qsizetype monthBytes = 7;
    std::string key;
    data::ColumnValue values[4];
    while (rows.step()) {
        rows.columnValues(0, 4, values);
        key.clear();
        for (int column = 0; column < 4; ++column) {
            // Each value with its kind and its length, so that no two rows' values run together.
            const data::ColumnValue &value = values[column];
            key += char(value.kind);
            if (value.kind == data::ColumnKind::Text || value.kind == data::ColumnKind::Blob) {
                QByteArrayView bytes = value.bytes;
                if (column == 1) {
                    bytes = bytes.first(std::min(bytes.size(), monthBytes));
                }
                const quint32 length = quint32(bytes.size());
                key.append(reinterpret_cast<const char *>(&length), sizeof length);
                key.append(bytes.data(), size_t(bytes.size()));
            } else if (value.kind != data::ColumnKind::Null) {
                key.append(reinterpret_cast<const char *>(&value.integer), sizeof value.integer);
            }
        }
        const auto [found, isNew] = groupOfKey.try_emplace(key, groups.size());
        if (isNew) {
            Group &group = groups.emplace_back();
            for (int column = 0; column < 4; ++column) {
                group.texts[column] = values[column].kind == data::ColumnKind::Text
                    ? rows.columnText(column)
                    : rows.column(column).toString();
            }
        }
        ++groups[found->second].rows;
    }
    for (const Group &group : groups) {
        overview.add(group.texts[0], group.texts[1], group.texts[2], group.texts[3], group.rows);
    }
    overview.sortProjects();
    return overview;
}

std::optional<int> TimeStore::earliestYear() const
{
    // The beginnings of the stored dates are few (one per year, and whatever else was typed),
    // and asking for each once is quicker than testing every row's text against a pattern.
    data::Statement beginnings(*m_database->connection(),
                               QStringLiteral("SELECT DISTINCT substr(%1, 1, 5) FROM %2")
                                   .arg(quoted(QStringLiteral("Date")), quoted(hourTable)));
    std::optional<int> earliest;
    while (beginnings.step()) {
        const std::optional<int> year = leadingYear(beginnings.column(0).toString());
        if (year && (!earliest || *year < *earliest)) {
            earliest = year;
        }
    }
    return earliest;
}

int TimeStore::projectMinutes(data::Recordset &rows)
{
    const int timeFrom = rows.fieldPosition(QStringLiteral("TimeFrom"));
    const int timeTo = rows.fieldPosition(QStringLiteral("TimeTo"));
    // A day's stretches mostly repeat: a row with the times of the row before counts what that
    // row counted, and its times are not read again.
    int minutes = 0;
    int previousRow = -1;
    int previousMinutes = 0;
    forEachRecord(rows, [&](const RecordRow &row) {
        if (previousRow < 0 || !row.sameValueAs(previousRow, timeFrom)
            || !row.sameValueAs(previousRow, timeTo)) {
            previousRow = -1;
            previousMinutes
                = workMinutes(row.value(timeFrom).toString(), row.value(timeTo).toString())
                      .value_or(0);
        }
        previousRow = row.number();
        minutes += previousMinutes;
    });
    return minutes;
}

std::vector<int> TimeStore::openWishRows(data::Recordset &wishes)
{
    const int changeDone = wishes.fieldPosition(QStringLiteral("ChangeDone"));
    std::vector<int> open;
    open.reserve(size_t(std::max(wishes.RecordCount(), 0)));
    forEachRecord(wishes, [&](const RecordRow &row) {
        // A wish marked done is no longer listed.
        if (!row.value(changeDone).toBool()) {
            open.push_back(row.number());
        }
    });
    return open;
}

void TimeStore::readHourListRows(data::Recordset &rows, QList<HourListRow> &listed)
{
    const int project = rows.fieldPosition(QStringLiteral("ProjectID"));
    const int date = rows.fieldPosition(QStringLiteral("Date"));
    const int from = rows.fieldPosition(QStringLiteral("TimeFrom"));
    const int to = rows.fieldPosition(QStringLiteral("TimeTo"));
    const int doneWhat = rows.fieldPosition(QStringLiteral("DoneWhat"));
    // A value the row before held as well (the project always, the day and the times often) is
    // taken over from it rather than read again; descriptions seldom repeat and are read as
    // they are.
    int lastRead = -1;
    const auto read = [&](const RecordRow &row, int position, const QVariant &before) {
        return row.number() == lastRead + 1 && lastRead >= 0 && row.sameValueAs(lastRead, position)
            ? before
            : row.value(position);
    };
    HourListRow last;
    forEachRecord(rows, [&](const RecordRow &row) {
        const QVariant projectId = read(row, project, last.projectId);
        HourListRow current { projectId.toString(), read(row, date, last.date),
                              read(row, from, last.timeFrom), read(row, to, last.timeTo),
                              row.value(doneWhat) };
        listed.append(current);
        last = std::move(current);
        lastRead = row.number();
    });
}

void TimeStore::readWishListRows(data::Recordset &wishes, QList<WishListRow> &listed)
{
    forEachRecord(wishes, [&](const RecordRow &row) {
        listed.append(
            { row.value(QStringLiteral("ProjectID")), row.value(QStringLiteral("RegisterDate")),
              row.value(QStringLiteral("Priority")), row.value(QStringLiteral("ChangeWish")),
              row.value(QStringLiteral("ChangeDone")) });
    });
}
