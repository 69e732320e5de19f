// SPDX-License-Identifier: MIT
// The look of every window of the program.
#pragma once

class QStyle;

// Qt's Fusion style, the same on every desktop, with the pictures of its icons read by Qt's
// built-in decoders rather than through the image plugins, and the menu bar's bottom line whole
// at fractional scales.
QStyle* CreateStyle();
