// SPDX-License-Identifier: MIT
// The faces the program draws with, and only those, whatever else the system has installed.
#pragma once

#include <string>

typedef struct _FcConfig FcConfig;

namespace velmo_platform {

// The game's set as a fontconfig configuration, not yet the current one, rendering as the
// settings of `settingsFolder`, laid out as fontconfig's conf.d, say; null when one of the faces
// is missing or the configuration cannot be read. The caller destroys it.
FcConfig* CreateTheGamesFaceSet(const std::string& settingsFolder = "/etc/fonts/conf.d");

// Before Qt starts: fontconfig is given a set of the four DejaVu faces the windows use, with the
// system's and the player's rendering settings, instead of every face on the system. Left to the
// system's own set when the player names a fontconfig configuration (FONTCONFIG_FILE or
// FONTCONFIG_PATH) or a face is missing. True when the game's own set is in use.
bool UseTheGamesFaces();

} // namespace velmo_platform
