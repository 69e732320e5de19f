// SPDX-License-Identifier: MIT
// How the program's own widgets show themselves to assistive technologies.
#pragma once

namespace velmo_platform {

// Forms' windows as frames and dialogs named by their captions, pictures as images or, once
// described, as tables. Qt asks only while an assistive technology listens.
void InstallAccessibility();

} // namespace velmo_platform
