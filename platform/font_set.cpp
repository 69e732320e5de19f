// SPDX-License-Identifier: MIT
// A fontconfig of the program's own, built in memory, that knows only the faces it draws with.
#include "platform/font_set.h"

#include <QtGlobal>

#include <fontconfig/fontconfig.h>

#include <array>
#include <string>
#include <unistd.h>

namespace velmo_platform {

namespace {

// The forms' faces and DejaVu Sans for the menus and message boxes (see font.cpp), and the
// condensed bold of the title bar the program draws where the compositor draws none. Each is read
// once here, without a cache, so nothing is written; the four take under 1 ms (benchmark
// `FontSet`).
const std::string FaceFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr std::array<const char*, 4> FaceFiles = {
    "DejaVuSans.ttf",
    "DejaVuSans-Bold.ttf",
    "DejaVuSansCondensed.ttf",
    "DejaVuSansCondensed-Bold.ttf",
};

// Rendering is what the desktop chose: Debian keeps its choices of hinting, antialiasing,
// subpixel order and LCD filter as these links in conf.d, the administrator's own rules go in
// local.conf and the player's in the XDG configuration folder; each is read where present, in
// the order the system's configuration reads them. Any family but the four, the toolkit's
// "Sans Serif" and a desktop theme's face among them, falls to DejaVu Sans, as it does on a
// system with DejaVu alone.
constexpr const char* Configuration = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/conf.d/10-autohint.conf</include>
  <include ignore_missing="yes">/etc/fonts/conf.d/10-hinting-full.conf</include>
  <include ignore_missing="yes">/etc/fonts/conf.d/10-hinting-medium.conf</include>
  <include ignore_missing="yes">/etc/fonts/conf.d/10-hinting-none.conf</include>
  <include ignore_missing="yes">/etc/fonts/conf.d/10-hinting-slight.conf</include>
  <include ignore_missing="yes">/etc/fonts/conf.d/10-no-antialias.conf</include>
  <include ignore_missing="yes">/etc/fonts/conf.d/10-no-sub-pixel.conf</include>
  <include ignore_missing="yes">/etc/fonts/conf.d/10-sub-pixel-bgr.conf</include>
  <include ignore_missing="yes">/etc/fonts/conf.d/10-sub-pixel-rgb.conf</include>
  <include ignore_missing="yes">/etc/fonts/conf.d/10-sub-pixel-vbgr.conf</include>
  <include ignore_missing="yes">/etc/fonts/conf.d/10-sub-pixel-vrgb.conf</include>
  <include ignore_missing="yes">/etc/fonts/conf.d/10-unhinted.conf</include>
  <include ignore_missing="yes">/etc/fonts/conf.d/10-yes-antialias.conf</include>
  <include ignore_missing="yes">/etc/fonts/conf.d/11-lcdfilter-default.conf</include>
  <include ignore_missing="yes">/etc/fonts/conf.d/11-lcdfilter-legacy.conf</include>
  <include ignore_missing="yes">/etc/fonts/conf.d/11-lcdfilter-light.conf</include>
  <include ignore_missing="yes" prefix="xdg">fontconfig/conf.d</include>
  <include ignore_missing="yes" prefix="xdg">fontconfig/fonts.conf</include>
  <include ignore_missing="yes">/etc/fonts/local.conf</include>
  <match target="pattern">
    <edit name="family" mode="append_last"><string>DejaVu Sans</string></edit>
  </match>
</fontconfig>
)";

bool AllFacesPresent() {
    for (const char* file : FaceFiles) {
        if (access((FaceFolder + file).c_str(), R_OK) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

FcConfig* CreateTheGamesFaceSet() {
    if (!AllFacesPresent()) {
        return nullptr;
    }
    FcConfig* config = FcConfigCreate();
    bool built = config && FcConfigParseAndLoadFromMemory(
                               config, reinterpret_cast<const FcChar8*>(Configuration), FcFalse);
    for (const char* file : FaceFiles) {
        built = built && FcConfigAppFontAddFile(
                             config, reinterpret_cast<const FcChar8*>((FaceFolder + file).c_str()));
    }
    if (!built && config) {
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
