// SPDX-License-Identifier: MIT
// Memory over a long game of questions: Yes/No boxes answered one after another must leave
// the program's resident set where the first few put it.
#include "platform/application.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <fstream>
#include <string>

namespace {

constexpr int Boxes = 2000;
constexpr int WarmUp = 50;

double ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6));
    return 0;
}

// Clicks "Да" once the box is on screen and painted, as a player would.
void AnswerYes() {
    QTimer::singleShot(1, [] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->windowHandle() || !box->windowHandle()->isExposed()) {
            AnswerYes();
            return;
        }
        box->repaint();
        for (QPushButton* button : box->findChildren<QPushButton*>())
            if (button->text() == QString::fromUtf8("Да"))
                button->click();
    });
}

int AskOnce() {
    AnswerYes();
    return Application->MessageBox("Вы действительно хотите прервать текущую игру?", "Velmo",
                                   MB_YESNO);
}

// Bounded: one pass of 2,000 boxes, however short the minimum time asked for.
void BM_YesNoBoxes(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < WarmUp; ++i)
            AskOnce();
        const double before = ResidentKiB();
        for (int i = WarmUp; i < Boxes; ++i)
            if (AskOnce() != IDYES)
                state.SkipWithError("a box was not answered with Yes");
        state.counters["rss_growth_kib"] = ResidentKiB() - before;
        state.counters["target_kib"] = 1024;
    }
}
BENCHMARK(BM_YesNoBoxes)->Name("YesNoBoxes/2000")->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
