#pragma once

// Prints as usual and keeps each repetition's mean time per benchmark, so that a program can
// quote ratios of the medians with their spread. Repetitions are interleaved (runInterleaved),
// so that other load on the machine falls on all benchmarks alike.

#include <benchmark/benchmark.h>

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// A path's cost over its baseline's: the ratio of the medians, and the least and greatest
// ratio of one repetition (or pair) of the path to the same repetition of the baseline.
struct Ratio
{
    double median = 0;
    double low = 0;
    double high = 0;
    int pairs = 0;

    bool measured() const { return pairs > 0 && median > 0; }
    // "1.53 (1.12-1.80)", as the closing lines quote it.
    std::string text() const
    {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.2f (%.2f-%.2f)", median, low, high);
        return buffer;
    }
};

inline double medianOf(std::vector<double> values)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The ratio of two series measured in turn, pair by pair (path[i] beside baseline[i]).
inline Ratio ratioOf(const std::vector<double> &path, const std::vector<double> &baseline)
{
    Ratio ratio;
    const size_t pairs = std::min(path.size(), baseline.size());
    if (pairs == 0 || medianOf(baseline) <= 0) {
        return ratio;
    }
    ratio.median = medianOf(path) / medianOf(baseline);
    ratio.low = ratio.high = path[0] / baseline[0];
    for (size_t i = 0; i < pairs; ++i) {
        const double one = baseline[i] > 0 ? path[i] / baseline[i] : 0;
        ratio.low = std::min(ratio.low, one);
        ratio.high = std::max(ratio.high, one);
    }
    ratio.pairs = int(pairs);
    return ratio;
}

class MedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations <= 0 || run.error_occurred) {
                continue;
            }
            const QString name = QString::fromStdString(run.run_name.function_name);
            const double mean = run.real_accumulated_time / double(run.iterations);
            m_means[name].push_back(mean);
            // A benchmark run with arguments is found by its name alone and by "name/args".
            if (!run.run_name.args.empty()) {
                m_means[name + QLatin1Char('/') + QString::fromStdString(run.run_name.args)]
                    .push_back(mean);
            }
        }
    }
    // The repetitions' mean times in seconds, in the order they ran.
    std::vector<double> times(const QString &name) const { return m_means.value(name); }
    // The median of the repetitions' mean times in seconds; 0 when the benchmark did not run.
    double median(const QString &name) const { return medianOf(times(name)); }
    double median(const char *name) const { return median(QString::fromLatin1(name)); }

    // The path over the sum of the baselines (a raw walk plus the same insertions, say), the
    // spread taken repetition by repetition.
    Ratio ratio(const QString &path, const QStringList &baselines) const
    {
        std::vector<double> summed;
        for (const QString &baseline : baselines) {
            const std::vector<double> one = times(baseline);
            if (summed.empty()) {
                summed = one;
                continue;
            }
            summed.resize(std::min(summed.size(), one.size()));
            for (size_t i = 0; i < summed.size(); ++i) {
                summed[i] += one[i];
            }
        }
        Ratio result = ratioOf(times(path), summed);
        // The median ratio is that of the medians, so that it matches the times quoted.
        double baseline = 0;
        for (const QString &name : baselines) {
            baseline += median(name);
        }
        if (result.pairs > 0 && baseline > 0) {
            result.median = median(path) / baseline;
        }
        return result;
    }
    Ratio ratio(const char *path, const char *baseline) const
    {
        return ratio(QString::fromLatin1(path), { QString::fromLatin1(baseline) });
    }

private:
    QMap<QString, std::vector<double>> m_means;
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
