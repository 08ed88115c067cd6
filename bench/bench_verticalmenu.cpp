// Drawing cost of the navigation bar's animations: one slide step (the surface copied onto
// itself by one row, a blank row, and the changed band shown on the widget) against one
// QPainter::drawPixmap of the whole surface, measured in the same run.
#include "widgets/CtlVerticalMenu.h"
#include "widgets/IconResources.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int BarHeight = 800;

// Three groups, the second with the maximum of twelve items, like the main window's bar.
std::unique_ptr<CtlVerticalMenu> makeBar(bool shown)
{
    auto menu = std::make_unique<CtlVerticalMenu>();
    menu->resize(100, BarHeight);
    menu->show();
    QApplication::processEvents();
    // A bar that does not update the screen still draws every step on its surface.
    menu->setUpdatesEnabled(shown);
    menu->setBackColor(menu->palette().color(QPalette::Button));
    menu->setMenuItemForeColor(Qt::black);
    const int counts[3] = { 2, 12, 3 };
    int icon = 101;
    menu->setMenusMax(3);
    for (int g = 1; g <= 3; ++g) {
        menu->setMenuCur(g);
        menu->setMenuItemsMax(counts[g - 1]);
        menu->setMenuCaption(QStringLiteral("Group %1").arg(g));
        for (int k = 1; k <= counts[g - 1]; ++k) {
            menu->setMenuItemCur(k);
            menu->setMenuItemIcon(loadIconResource(101 + (icon++ - 101) % 15));
            menu->setMenuItemCaption(QStringLiteral("Entry %1").arg(k));
        }
    }
    menu->setMenuCur(1);
    QApplication::processEvents();
    return menu;
}

using Clock = std::chrono::steady_clock;

double nanoseconds(Clock::duration duration)
{
    return double(std::chrono::duration_cast<std::chrono::nanoseconds>(duration).count());
}

// Slides between groups 1 and to and back; counts the steps and reports time per step.
void slide(benchmark::State &state, bool shown, int to)
{
    auto menu = makeBar(shown);
    long steps = 0;
    menu->setAnimationStepObserver([&] { ++steps; });
    for (auto _ : state) {
        menu->setMenuCur(to);
        menu->setMenuCur(1);
    }
    state.counters["steps_per_slide"] = double(steps) / double(2 * state.iterations());
    state.counters["time_per_step"] = benchmark::Counter(
        double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["time_per_slide"] = benchmark::Counter(
        double(2 * state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SlideShown_Group2(benchmark::State &state)
{
    slide(state, true, 2);
}
BENCHMARK(BM_SlideShown_Group2)->Unit(benchmark::kMillisecond);

// A whole slide across all three groups: 1 to 3 and back.
void BM_SlideShown_AcrossThreeGroups(benchmark::State &state)
{
    slide(state, true, 3);
}
BENCHMARK(BM_SlideShown_AcrossThreeGroups)->Unit(benchmark::kMillisecond);

// The same slide with screen updates off: only the copies within the surface.
void BM_SlideSurfaceOnly_Group2(benchmark::State &state)
{
    slide(state, false, 2);
}
BENCHMARK(BM_SlideSurfaceOnly_Group2)->Unit(benchmark::kMillisecond);

// The raw baseline: one drawPixmap of a surface-sized pixmap onto a window-like image.
void BM_DrawPixmapWholeSurface(benchmark::State &state)
{
    QPixmap surface(100, BarHeight);
    surface.fill(Qt::lightGray);
    QImage target(100, BarHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    for (auto _ : state) {
        painter.drawPixmap(0, 0, surface);
    }
    benchmark::DoNotOptimize(target.constBits());
}
BENCHMARK(BM_DrawPixmapWholeSurface)->Unit(benchmark::kMicrosecond);

// Both measured alternately in one benchmark, so that the ratio compares like with like.
void BM_StepVersusDrawPixmap(benchmark::State &state)
{
    auto menu = makeBar(true);
    long steps = 0;
    menu->setAnimationStepObserver([&] { ++steps; });
    QPixmap surface = QPixmap::fromImage(menu->surfaceImage());
    QImage target(100, BarHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    double slideTime = 0;
    double drawTime = 0;
    long draws = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        menu->setMenuCur(2);
        menu->setMenuCur(1);
        slideTime += nanoseconds(Clock::now() - start);
        start = Clock::now();
        for (int i = 0; i < 200; ++i) {
            painter.drawPixmap(0, 0, surface);
        }
        drawTime += nanoseconds(Clock::now() - start);
        draws += 200;
    }
    const double perStep = slideTime / double(steps);
    const double perDraw = drawTime / double(draws);
    state.counters["step_ns"] = perStep;
    state.counters["drawPixmap_ns"] = perDraw;
    state.counters["step_over_drawPixmap"] = perStep / perDraw;
}
BENCHMARK(BM_StepVersusDrawPixmap)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
