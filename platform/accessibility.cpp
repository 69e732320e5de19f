// SPDX-License-Identifier: MIT
// The accessible factory: Qt's own accessibles for everything but forms' windows and pictures.
#include "platform/accessibility.h"

#include "platform/accessible_picture.h"
#include "platform/form_window.h"

#include <QAccessibleWidget>

namespace velmo_platform {

namespace {

QAccessibleInterface* AccessibleFor(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<FormWindow*>(object)) {
        return new QAccessibleWidget(
            window, window->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window);
    }
    return PictureAccessibleFor(object);
}

} // namespace

void InstallAccessibility() {
    QAccessible::installFactory(AccessibleFor);
}

} // namespace velmo_platform
