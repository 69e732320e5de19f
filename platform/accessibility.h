// SPDX-License-Identifier: MIT
// How the program's own widgets show themselves to assistive technologies.
#pragma once

class QAccessibleInterface;
class QObject;

namespace velmo_platform {

// Forms' windows as frames and dialogs named by their captions, pictures as images or, once
// described, as tables. Qt asks only while an assistive technology listens.
void InstallAccessibility();

// The accessible of a picture's widget, or null for any other object.
QAccessibleInterface* PictureAccessibleFor(QObject* object);

} // namespace velmo_platform
