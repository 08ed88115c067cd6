#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// A run of whole calendar months: the last twelve up to a given day, or one calendar year.
class HoursPeriod
{
public:
    static HoursPeriod lastTwelveMonths(const QDate &today);
    static HoursPeriod year(int year);

    int monthCount() const { return m_months; }
    // The first day of the month at `index`, 0 being the earliest.
    QDate month(int index) const { return m_first.addMonths(index); }
    // The month's index for a stored date text beginning "YYYY-MM", or -1 when the text holds
    // no such month or the month lies outside the period.
    int indexOf(QStringView dateText) const;
    // The first day after the period, for a half-open range of stored dates.
    QDate end() const { return m_first.addMonths(m_months); }

private:
    HoursPeriod(const QDate &first, int months);
    QDate m_first;
    int m_months;
    // The first month counted from the year 0 (year * 12 + month), as indexOf compares, worked
    // out once rather than for every row.
    int m_firstMonth;
};

// The minutes worked per project and month over a period, counted in one pass over the hour
// rows (TimeStore::overview reads them).
// Each row counts with the minutes the hours window counts for it: a row that ends before it
// starts (work past midnight) counts negative, and a row whose times cannot be read adds
// nothing and is counted apart. Projects are named as the hours window compares them, with
// leading and trailing blanks removed, and listed by name.
class HoursOverview
{
public:
    explicit HoursOverview(const HoursPeriod &period);

    // Counts `rows` rows of the named project that share the date's month and the times; rows
    // of a month outside the period are not counted at all. New projects are listed in the
    // order they are first met until sortProjects.
    void add(const QString &project, QStringView dateText, const QString &timeFrom,
             const QString &timeTo, int rows = 1);
    // Puts the projects in name order (a reader's, ignoring case), as the chart and table list
    // them.
    void sortProjects();

    const HoursPeriod &period() const { return m_period; }
    int monthCount() const { return m_period.monthCount(); }
    const QStringList &projects() const { return m_projects; }
    int minutes(int project, int month) const { return m_minutes[cell(project, month)]; }
    int monthMinutes(int month) const;
    int projectMinutes(int project) const;
    int totalMinutes() const;
    // Rows in the period whose start or end time could not be read.
    int unreadableRows() const { return m_unreadable; }

    // The figures as CSV (RFC 4180): a header line, then one line per project and month
    // (projects in order, each with every month of the period), hours as plain numbers with two
    // decimals and a decimal point, CRLF line ends; names as csvTextField writes them.
    QByteArray csv() const;

private:
    int projectIndex(const QString &project);
    qsizetype cell(int project, int month) const
    {
        return qsizetype(project) * m_period.monthCount() + month;
    }

    HoursPeriod m_period;
    QStringList m_projects;
    QHash<QString, int> m_projectIndex;
    std::vector<int> m_minutes; // project-major, one cell per project and month
    int m_unreadable = 0;
};

// A text cell of a CSV file: quoted where it holds a comma, quote or line break, its quotes
// doubled. A text a spreadsheet would take for a formula (starting with "=", "+", "-", "@", a tab
// or a carriage return) starts with an apostrophe and is quoted, so that it shows as the text it
// is and never runs. Numbers are not text cells: a negative figure is written as it is.
QByteArray csvTextField(const QString &text);

// Hours from minutes as the hours window shows them: two decimals, a decimal point.
QString hoursFigure(int minutes);
