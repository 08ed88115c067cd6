#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The hours registered on a project that no invoice line bills yet, with the customer the
// project's hours go to, what they come to at the company's hourly rate and the oldest day.
struct UnbilledHours
{
    QString project;
    int customerNo = 0; // 0: the customer is not known
    QString customer;
    int rows = 0;
    int minutes = 0;
    qint64 valueCents = 0;
    QDate oldest;
    QDate newest;
};

// Unbilled hours per customer and project. Their value is what lines made of them at the
// hourly rate would come to: a line per day, the day's hours times the rate to the cent (as the
// invoice's lines from hours are made), each line rounded at the currency's minor unit.
class UnbilledHoursReport
{
    Q_DECLARE_TR_FUNCTIONS(UnbilledHoursReport)
public:
    UnbilledHoursReport() = default;
    UnbilledHoursReport(double hourlyRate, int minorDigits)
        : m_hourlyRate(hourlyRate)
        , m_minorDigits(minorDigits)
    {
    }

    // An hour row not billed yet; `minutes` is empty for a row whose times cannot be read,
    // which counts as a row of no hours, as the hours window counts it.
    void add(const QString &project, int customerNo, const QString &customer, const QDate &date,
             std::optional<int> minutes);
    // Works out the values and orders the rows by customer and project; call once all are
    // added.
    void finish();

    double hourlyRate() const { return m_hourlyRate; }
    const QList<UnbilledHours> &rows() const { return m_rows; }
    int totalMinutes() const;
    qint64 totalValueCents() const;
    // The rows of the customer of that row (all its projects), or only that row where its
    // customer is not known.
    QList<UnbilledHours> rowsForInvoice(int row) const;

    // The table as CSV: customer, project, hours, value, oldest and newest day, rows; a total
    // row.
    QByteArray csv() const;

private:
    double m_hourlyRate = 0;
    int m_minorDigits = 2;
    QList<UnbilledHours> m_rows;
    QHash<QString, qsizetype> m_rowOfProject;
    // The minutes of each project per day, for the value of a line per day.
    QList<QHash<QDate, int>> m_minutesPerDay;
};
