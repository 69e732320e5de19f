// SPDX-License-Identifier: MIT
// Qt's own strings in the game's language.
#pragma once

namespace velmo_platform {

// Loads Qt's Russian translations from the folder Qt reports for them, whatever the locale, so
// that the menus and buttons Qt makes itself (a text box's context menu) speak Russian as the
// game does. Without them those strings stay in English.
void LoadQtTranslations();

} // namespace velmo_platform
