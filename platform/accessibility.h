// SPDX-License-Identifier: MIT
// How the program's own widgets show themselves to assistive technologies.
#pragma once

namespace velmo_platform {

// Forms' windows as frames or dialogs and message boxes as dialogs, named by their captions,
// pictures as images or, once described, as tables. Qt asks only while an assistive technology
// listens.
void InstallAccessibility();

// Sends what Qt still owes the screen reader on the accessibility bus, such as the answer to its
// press on the command that ends the program; for an end that skips Qt's own teardown.
void SendPendingAccessibilityAnswers();

} // namespace velmo_platform
