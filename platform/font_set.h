// SPDX-License-Identifier: MIT
// The faces the program draws with, and only those, whatever else the system has installed.
#pragma once

namespace velmo_platform {

// Before Qt starts: fontconfig is given a set of the four DejaVu faces the windows use, with the
// system's and the player's rendering settings, instead of every face on the system. Left to the
// system's own set when the player names a fontconfig configuration (FONTCONFIG_FILE or
// FONTCONFIG_PATH) or a face is missing. True when the game's own set is in use.
bool UseTheGamesFaces();

} // namespace velmo_platform
