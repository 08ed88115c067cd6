#pragma once

// A child window on a benchmark's program folder with one entry of its list chosen, ready to
// print, and the timed loop of clicking its Print button.

#include "QuietServices.h"
#include "ShownWindow.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QListView>
#include <QListWidget>

template<typename Window> class PrintingWindow
{
public:
    PrintingWindow(const QString &folder, const QString &entry, const QString &printButton)
        : services(folder)
        , window(services)
    {
        ready = window.isLoaded();
        // A list of entries (clicked as such) or a view over a model of the window's own.
        auto *list = window->template findChild<QAbstractItemView *>(QStringLiteral("List1"));
        const QModelIndexList chosen = list
            ? list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, entry, 1,
                                   Qt::MatchExactly)
            : QModelIndexList();
        ready = ready && !chosen.isEmpty();
        if (ready) {
            if (auto *entries = qobject_cast<QListWidget *>(list)) {
                emit entries->itemClicked(entries->item(chosen.first().row()));
            } else {
                list->setCurrentIndex(chosen.first());
                emit list->clicked(chosen.first());
            }
            QApplication::processEvents();
        }
        print = window->template findChild<QAbstractButton *>(printButton);
        ready = ready && print;
    }
    // Clicks Print and returns the file handed over.
    QString printOnce()
    {
        services.handedOver.clear();
        print->click();
        return services.handedOver;
    }

    QuietServices services;
    ShownWindow<Window> window;
    QAbstractButton *print = nullptr;
    bool ready = false;
};

// Times the clicks on Print; each written file is removed outside the timing.
template<typename Window> void timePrints(benchmark::State &state, PrintingWindow<Window> &printing)
{
    if (!printing.ready) {
        state.SkipWithError("the window could not show the entry to print");
        return;
    }
    for (auto _ : state) {
        const QString written = printing.printOnce();
        state.PauseTiming();
        if (written.isEmpty()) {
            state.SkipWithError("nothing was printed");
            break;
        }
        QFile::remove(written);
        state.ResumeTiming();
    }
}
