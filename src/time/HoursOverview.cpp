/*
 * Sums worked minutes into a table of projects by months and writes it out as CSV. A period turns
 * a stored date text into a month index; add uses that index to find the cell and fills it, and
 * the sums and the CSV read the same cells. The project list, the name index and the flat minutes
 * vector must agree on row order, so adding a project or sorting changes all three together. Call
 * sortProjects after the last add, since projects added later go to the end.
 */
#include "time/HoursOverview.h"

#include "app/ReaderOrder.h"
#include "data/WorkMinutes.h"

#include <algorithm>
#include <numeric>

namespace {

// The number a run of ASCII digits spells, or -1 when any character is not one.
int digitsValue(QStringView text)
{
    // An empty text gives 0 and overflow is not checked; indexOf passes runs of four and two
    // characters.
    int value = 0;
    for (const QChar character : text) {
        if (character.unicode() < '0' || character.unicode() > '9') {
            return -1;
        }
        value = value * 10 + (character.unicode() - '0');
    }
    return value;
}

} // namespace

QByteArray csvTextField(const QString &text)
{
    QByteArray field = text.toUtf8();
    // A spreadsheet takes a cell that starts with one of these for a formula, and a formula in
    // a project name typed by anyone could run when the file is opened: such a text starts with
    // an apostrophe, which shows it as text.
    static const QByteArray formulaStarts("=+-@\t\r");
    const bool formulaLike = !field.isEmpty() && formulaStarts.contains(field.at(0));
    if (formulaLike) {
        // The apostrophe goes in before the quoting and so ends up inside the quotes: =A1 is
        // written as "'=A1".
        field.prepend('\'');
    }
    if (formulaLike || field.contains(',') || field.contains('"') || field.contains('\n')
        || field.contains('\r')) {
        // Inner quotes are doubled before the outer pair is added, otherwise the outer pair would
        // be doubled too.
        field.replace("\"", "\"\"");
        field.prepend('"');
        field.append('"');
    }
    return field;
}

HoursPeriod::HoursPeriod(const QDate &first, int months)
    : m_first(first)
    , m_months(months)
    , m_firstMonth(first.year() * 12 + first.month())
{
}

HoursPeriod HoursPeriod::lastTwelveMonths(const QDate &today)
{
    // Counting from the first of the month keeps addMonths clear of short months. A day in
    // February 2026 gives March 2025 to February 2026.
    const QDate thisMonth(today.year(), today.month(), 1);
    return HoursPeriod(thisMonth.addMonths(-11), 12);
}

HoursPeriod HoursPeriod::year(int year)
{
    return HoursPeriod(QDate(year, 1, 1), 12);
}

int HoursPeriod::indexOf(QStringView dateText) const
{
    if (dateText.size() < 7 || dateText[4] != QLatin1Char('-')) {
        return -1;
    }
    const int year = digitsValue(dateText.first(4));
    const int month = digitsValue(dateText.sliced(5, 2));
    if (year < 0 || month < 1 || month > 12) {
        return -1;
    }
    // With a period starting in March 2025, m_firstMonth is 24303. February 2026 is 24314 and
    // gives index 11; March 2026 gives 12, which is outside.
    const int index = (year * 12 + month) - m_firstMonth;
    return index >= 0 && index < m_months ? index : -1;
}

HoursOverview::HoursOverview(const HoursPeriod &period)
    : m_period(period)
{
}

int HoursOverview::projectIndex(const QString &project)
{
    const auto found = m_projectIndex.constFind(project);
    if (found != m_projectIndex.constEnd()) {
        return found.value();
    }
    const int index = int(m_projects.size());
    m_projects.append(project);
    m_projectIndex.insert(project, index);
    // Rows lie one after another, so a new project's zeros go at the end and no existing cell
    // moves.
    m_minutes.resize(m_minutes.size() + m_period.monthCount(), 0);
    return index;
}

void HoursOverview::add(const QString &project, QStringView dateText, const QString &timeFrom,
                        const QString &timeTo, int rows)
{
    const int month = m_period.indexOf(dateText);
    if (month < 0) {
        return;
    }
    // The project is entered before its times are read, so one with only unreadable rows is still
    // listed, with zeros.
    const int row = projectIndex(project);
    const std::optional<int> worked = workMinutes(timeFrom, timeTo);
    if (!worked) {
        m_unreadable += rows;
        return;
    }
    m_minutes[cell(row, month)] += *worked * rows;
}

void HoursOverview::sortProjects()
{
    const ReaderOrder order;
    std::vector<QCollatorSortKey> keys;
    keys.reserve(m_projects.size());
    for (const QString &project : std::as_const(m_projects)) {
        keys.push_back(order.key(project));
    }
    // Row numbers are sorted instead of the rows, with each name's sort key made once. Names that
    // compare equal keep the order they had.
    std::vector<int> sorted(m_projects.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](int left, int right) { return keys[left].compare(keys[right]) < 0; });

    QStringList projects;
    std::vector<int> minutes;
    minutes.reserve(m_minutes.size());
    m_projectIndex.clear();
    for (const int from : sorted) {
        m_projectIndex.insert(m_projects[from], int(projects.size()));
        projects.append(m_projects[from]);
        // cell still refers to the old layout here, so m_minutes may be replaced only after the
        // last row is copied.
        const auto first = m_minutes.begin() + cell(from, 0);
        minutes.insert(minutes.end(), first, first + m_period.monthCount());
    }
    m_projects = projects;
    m_minutes = std::move(minutes);
}

int HoursOverview::monthMinutes(int month) const
{
    int sum = 0;
    for (int project = 0; project < m_projects.size(); ++project) {
        sum += minutes(project, month);
    }
    return sum;
}

int HoursOverview::projectMinutes(int project) const
{
    int sum = 0;
    for (int month = 0; month < monthCount(); ++month) {
        sum += minutes(project, month);
    }
    return sum;
}

int HoursOverview::totalMinutes() const
{
    return std::accumulate(m_minutes.begin(), m_minutes.end(), 0);
}

QByteArray HoursOverview::csv() const
{
    QByteArray text("Project,Month,Hours\r\n");
    for (int project = 0; project < m_projects.size(); ++project) {
        const QByteArray name = csvTextField(m_projects[project]);
        for (int month = 0; month < monthCount(); ++month) {
            // Months without hours get a line too, reading 0.00.
            text += name + ',' + m_period.month(month).toString(QStringLiteral("yyyy-MM")).toUtf8()
                + ',' + hoursFigure(minutes(project, month)).toUtf8() + "\r\n";
        }
    }
    return text;
}

// Dividing by 60.0 keeps the fraction: 90 gives "1.50" and -30 gives "-0.50".
QString hoursFigure(int minutes)
{
    // QString::number never uses the locale: the decimal point stays a point.
    return QString::number(minutes / 60.0, 'f', 2);
}
