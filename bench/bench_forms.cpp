// SPDX-License-Identifier: MIT
// What start-up spends on the windows: reading their form resources and decoding the
// pictures and sprites they hold.
#include "app/dialogs/about_form.h"
#include "app/dialogs/help_form.h"
#include "app/main_form.h"
#include "platform/application.h"
#include "platform/form_text.h"
#include "platform/graphics.h"
#include "platform/resources.h"
#include "view/sprites.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

namespace {

// The text only: the resource looked up and parsed, no component built.
void BM_ParseForm(benchmark::State& state, std::string_view className) {
    for (auto _ : state) {
        const QByteArray bytes = LoadResource("forms", className);
        benchmark::DoNotOptimize(
            ParseFormText(className, std::string_view(bytes.data(), bytes.size())));
    }
}
BENCHMARK_CAPTURE(BM_ParseForm, TMainForm, "TMainForm")->Name("ParseFormText/TMainForm");
BENCHMARK_CAPTURE(BM_ParseForm, TAboutForm, "TAboutForm")->Name("ParseFormText/TAboutForm");
BENCHMARK_CAPTURE(BM_ParseForm, THelpForm, "THelpForm")->Name("ParseFormText/THelpForm");

// What CreateForm does before OnCreate: the window and its widgets built from the resource,
// destroyed again within the measure.
template <class Form> void BM_ReadForm(benchmark::State& state) {
    for (auto _ : state) {
        Form form;
        form.ReadFormResource();
        benchmark::ClobberMemory();
    }
}

template <class Form> bool RegisterReadForm(const std::string& className) {
    benchmark::RegisterBenchmark(("ReadFormResource/" + className).c_str(), BM_ReadForm<Form>)
        ->Unit(benchmark::kMicrosecond);
    return true;
}
const bool ReadFormsRegistered = RegisterReadForm<TMainForm>("TMainForm") &&
                                 RegisterReadForm<TAboutForm>("TAboutForm") &&
                                 RegisterReadForm<THelpForm>("THelpForm");

void BM_LoadBitmap(benchmark::State& state, std::string_view name) {
    for (auto _ : state) {
        TBitmap bitmap;
        bitmap.LoadFromResourceName(name);
        benchmark::DoNotOptimize(bitmap.Pixels().constBits());
    }
}
BENCHMARK_CAPTURE(BM_LoadBitmap, Background, "Background")->Name("LoadFromResourceName/Background");
BENCHMARK_CAPTURE(BM_LoadBitmap, About, "About")->Name("LoadFromResourceName/About");
BENCHMARK_CAPTURE(BM_LoadBitmap, Button, "Button")->Name("LoadFromResourceName/Button");

// The fifteen sprites of the main window's creation; the set is left loaded, as the game has it.
void BM_LoadSprites(benchmark::State& state) {
    for (auto _ : state) {
        LoadSprites();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LoadSprites)->Name("LoadSprites")->Unit(benchmark::kMicrosecond);

} // namespace
