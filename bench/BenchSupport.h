#pragma once

// What the benchmarks share: services that keep everything inside the process, and a
// reporter that keeps every repetition so that ratios are quoted from medians.

#include "app/Services.h"

#include <benchmark/benchmark.h>

#include <QList>
#include <QMap>
#include <QString>

#include <algorithm>

// Services that stay inside the process: no boxes, no beeps.
class QuietServices : public Services
{
public:
    explicit QuietServices(const QString &folder)
        : m_folder(folder)
    {
    }
    QMessageBox::StandardButton messageBox(QWidget *, const QString &, const QString &,
                                           QMessageBox::Icon, QMessageBox::StandardButtons) override
    {
        return QMessageBox::Ok;
    }
    void beep() override { }
    QString programFolder() const override { return m_folder; }

private:
    QString m_folder;
};

// Prints as usual and keeps each benchmark's repetitions, so that the ratios can be quoted
// from their medians.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations <= 0) {
                continue;
            }
            QString name = QString::fromStdString(run.run_name.function_name);
            if (!run.run_name.args.empty()) {
                name += QLatin1Char('/') + QString::fromStdString(run.run_name.args);
            }
            m_seconds[name].append(run.real_accumulated_time / double(run.iterations));
        }
    }
    double median(const char *name) const
    {
        QList<double> seconds = m_seconds.value(QString::fromLatin1(name));
        if (seconds.isEmpty()) {
            return 0;
        }
        std::sort(seconds.begin(), seconds.end());
        const qsizetype middle = seconds.size() / 2;
        return seconds.size() % 2 ? seconds[middle] : (seconds[middle - 1] + seconds[middle]) / 2;
    }

private:
    QMap<QString, QList<double>> m_seconds;
};
