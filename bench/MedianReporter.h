#pragma once

// Prints as usual and keeps each repetition's mean time per benchmark, so that a program can
// quote ratios of the medians. Repetitions are best interleaved (withInterleaving), so that
// other load on the machine falls on all benchmarks alike.

#include <benchmark/benchmark.h>

#include <QList>
#include <QMap>
#include <QString>

#include <algorithm>
#include <vector>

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
            const QString name = QString::fromStdString(run.run_name.function_name);
            const double mean = run.real_accumulated_time / double(run.iterations);
            m_means[name].append(mean);
            // A benchmark run with arguments is found by its name alone and by "name/args".
            if (!run.run_name.args.empty()) {
                m_means[name + QLatin1Char('/') + QString::fromStdString(run.run_name.args)]
                    .append(mean);
            }
        }
    }
    // The median of the repetitions' mean times in seconds; 0 when the benchmark did not run.
    double median(const QString &name) const
    {
        QList<double> means = m_means.value(name);
        if (means.isEmpty()) {
            return 0;
        }
        std::sort(means.begin(), means.end());
        const qsizetype middle = means.size() / 2;
        return means.size() % 2 ? means[middle] : (means[middle - 1] + means[middle]) / 2;
    }

    double median(const char *name) const { return median(QString::fromLatin1(name)); }

private:
    QMap<QString, QList<double>> m_means;
};

// The program's arguments with random interleaving of repetitions switched on; the returned
// vector must live as long as the arguments are used.
inline std::vector<char *> withInterleaving(int argc, char **argv)
{
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char *> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, interleave);
    return arguments;
}

// Runs the benchmarks the arguments choose, repetitions interleaved, through the reporter.
inline void runInterleaved(int argc, char **argv, MedianReporter &reporter)
{
    std::vector<char *> arguments = withInterleaving(argc, argv);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
