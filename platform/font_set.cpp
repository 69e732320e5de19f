// SPDX-License-Identifier: MIT
// A fontconfig of the program's own, built in memory, that knows only the faces it draws with.
#include "platform/font_set.h"

#include <QtGlobal>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace velmo_platform {

namespace {

// The forms' faces and DejaVu Sans for the menus and message boxes (see font.cpp), and the
// condensed bold of the title bar the program draws where the compositor draws none. Each is read
// once here, without a cache, so nothing is written; the four with the rendering settings take
// about 1.2 ms (benchmark `FontSet`).
constexpr std::array<const char*, 4> Faces = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
};

// Rendering is what the desktop chose. Debian keeps its choices of hinting, antialiasing,
// subpixel order and LCD filter as links in conf.d, whose names change between fontconfig's
// releases (2.15 has 10-sub-pixel-none.conf where 2.14 had 10-no-sub-pixel.conf); fontconfig's
// numbering does not: 10 to 19 are the system's rendering defaults. Those are read first, in
// fontconfig's order; then the player's rules in the XDG configuration folder and the
// administrator's in local.conf. The faces' own options, 20 to 29, are Debian's unhinting of
// DejaVu below 8 pixels, smaller than any text of the game, and would add a fifth to the set's
// time. Any family but the four, the toolkit's "Sans Serif" and a desktop theme's face among
// them, falls to DejaVu Sans, as it does on a system with DejaVu alone.
constexpr const char* Configuration = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes" prefix="xdg">fontconfig/conf.d</include>
  <include ignore_missing="yes" prefix="xdg">fontconfig/fonts.conf</include>
  <include ignore_missing="yes">/etc/fonts/local.conf</include>
  <match target="pattern">
    <edit name="family" mode="append_last"><string>DejaVu Sans</string></edit>
  </match>
</fontconfig>
)";

// fontconfig reads a conf.d entry named by two digits and ending in ".conf"; the rendering
// defaults' numbers begin with 1.
bool IsRenderingSetting(const std::string& name) {
    return name.ends_with(".conf") && name[0] == '1' &&
           std::isdigit(static_cast<unsigned char>(name[1]));
}

// In fontconfig's order, which is that of the bytes of the names.
std::vector<std::string> RenderingSettings(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (IsRenderingSetting(name)) {
            files.push_back(entry.path().string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

FcConfig* CreateTheGamesFaceSet(const std::string& settingsFolder) {
    FcConfig* config = FcConfigCreate();
    if (!config) {
        return nullptr;
    }
    // A link whose file is gone, or a file fontconfig cannot read, is left out, as fontconfig's
    // own reading of conf.d leaves it.
    for (const std::string& file : RenderingSettings(settingsFolder)) {
        FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(file.c_str()), FcFalse);
    }
    bool built = FcConfigParseAndLoadFromMemory(
        config, reinterpret_cast<const FcChar8*>(Configuration), FcFalse);
    // A missing face cannot be added, and leaves the system's set in use.
    for (const char* face : Faces) {
        built = built && FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(face));
    }
    if (!built) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

bool UseTheGamesFaces() {
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE") ||
        qEnvironmentVariableIsSet("FONTCONFIG_PATH")) {
        return false;
    }
    FcConfig* config = CreateTheGamesFaceSet();
    if (!config) {
        return false;
    }
    const bool current = FcConfigSetCurrent(config);
    // Once current, fontconfig holds a reference of its own.
    FcConfigDestroy(config);
    return current;
}

} // namespace velmo_platform
