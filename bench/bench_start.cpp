// Start of the program until its main window is painted, against a bare QMainWindow program
// built the same way, run in turn in the same run on a real X server (DISPLAY; Xvfb will do).
// Reported: the medians of both, their ratio and the spread of the ratios of each pair.
#include "MedianReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <vector>

namespace {

const QString programFolder = QStringLiteral(CODEWORK_BIN_DIR);

// Milliseconds from starting the program until it ended after its first paint.
double timedStart(const QString &program)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CODEWORK_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return -1;
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

void startUntilShown(benchmark::State &state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X server (DISPLAY), e.g. xvfb-run");
        return;
    }
    const QString codework = programFolder + QStringLiteral("/codework");
    const QString bare = QStringLiteral(CODEWORK_BENCH_DIR "/start_bare_window");
    // The program needs its database file beside it; a new one is written when none is there.
    if (!QFile::exists(programFolder + QStringLiteral("/Codework.mdb"))) {
        QProcess::execute(programFolder + QStringLiteral("/codework-newdb"),
                          { programFolder + QStringLiteral("/Codework.mdb") });
    }
    std::vector<double> program;
    std::vector<double> peer;
    for (auto _ : state) {
        const double a = timedStart(codework);
        const double b = timedStart(bare);
        if (a < 0 || b < 0) {
            state.SkipWithError("a program did not start and end by itself");
            return;
        }
        program.push_back(a);
        peer.push_back(b);
    }
    const Ratio ratio = ratioOf(program, peer);
    state.counters["codework_ms"] = medianOf(program);
    state.counters["bare_window_ms"] = medianOf(peer);
    state.counters["ratio"] = ratio.median;
    std::printf("start until the main window is painted: %.0f ms; a bare window program %.0f "
                "ms; ratio %s (%d pairs)\n",
                medianOf(program), medianOf(peer), ratio.text().c_str(), ratio.pairs);
}

} // namespace

BENCHMARK(startUntilShown)->Iterations(21)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // One start of each first, so both find their libraries in the page cache.
    timedStart(programFolder + QStringLiteral("/codework"));
    timedStart(QStringLiteral(CODEWORK_BENCH_DIR "/start_bare_window"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
