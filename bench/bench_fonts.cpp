// SPDX-License-Identifier: MIT
// What fontconfig spends before Qt's font database can list a face: the game's own set of four
// against the system's set of every face installed, each built and listed as Qt lists it.
#include "platform/font_set.h"

#include <benchmark/benchmark.h>
#include <fontconfig/fontconfig.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace {

// Listed with the fields Qt's font database asks for, and the number of faces reported.
void ListEveryFace(benchmark::State& state, FcConfig* config) {
    FcPattern* any = FcPatternCreate();
    FcObjectSet* fields =
        FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_WEIGHT, FC_SLANT, FC_SPACING, FC_FILE, FC_INDEX,
                         FC_LANG, FC_CHARSET, FC_FOUNDRY, FC_SCALABLE, FC_PIXEL_SIZE, FC_WIDTH,
                         FC_CAPABILITY, FC_FONTFORMAT, nullptr);
    FcFontSet* fonts = FcFontList(config, any, fields);
    state.counters["faces"] = fonts ? fonts->nfont : 0;
    FcFontSetDestroy(fonts);
    FcObjectSetDestroy(fields);
    FcPatternDestroy(any);
}

void BM_FontSet_Games(benchmark::State& state) {
    for (auto _ : state) {
        FcConfig* config = velmo_platform::CreateTheGamesFaceSet();
        if (!config) {
            state.SkipWithError("a face of the game's set is missing");
            return;
        }
        FcConfigBuildFonts(config);
        ListEveryFace(state, config);
        FcConfigDestroy(config);
    }
}
BENCHMARK(BM_FontSet_Games)->Name("FontSet/game's four faces")->Unit(benchmark::kMillisecond);

// The system's whole configuration and the caches of every font folder, as Qt's start reads
// them without a set of the game's own.
void BM_FontSet_System(benchmark::State& state) {
    for (auto _ : state) {
        FcConfig* config = FcInitLoadConfigAndFonts();
        ListEveryFace(state, config);
        FcConfigDestroy(config);
    }
}
BENCHMARK(BM_FontSet_System)->Name("FontSet/system's every face")->Unit(benchmark::kMillisecond);

// The system's configuration with DejaVu's folder as its only one: a machine with DejaVu alone,
// as the probe's first setting has it.
std::string DejaVuAloneConfiguration() {
    std::ifstream system("/etc/fonts/fonts.conf");
    std::string text((std::istreambuf_iterator<char>(system)), std::istreambuf_iterator<char>());
    text = std::regex_replace(text, std::regex("<dir[^>]*>[^<]*</dir>"), "");
    text =
        std::regex_replace(text, std::regex(">conf\\.d</include>"), ">/etc/fonts/conf.d</include>");
    const auto top = text.find("<fontconfig>");
    if (top != std::string::npos) {
        text.insert(top + 12, "<dir>/usr/share/fonts/truetype/dejavu</dir>");
    }
    return text;
}

void BM_FontSet_DejaVuAlone(benchmark::State& state) {
    const std::string text = DejaVuAloneConfiguration();
    for (auto _ : state) {
        FcConfig* config = FcConfigCreate();
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.c_str()),
                                       FcTrue);
        FcConfigBuildFonts(config);
        ListEveryFace(state, config);
        FcConfigDestroy(config);
    }
}
BENCHMARK(BM_FontSet_DejaVuAlone)
    ->Name("FontSet/system's, DejaVu alone")
    ->Unit(benchmark::kMillisecond);

} // namespace
