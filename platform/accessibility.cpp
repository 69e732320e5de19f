// SPDX-License-Identifier: MIT
// The accessible factory: Qt's own accessibles for everything but the windows and pictures.
#include "platform/accessibility.h"

#include "platform/accessible_picture.h"
#include "platform/form.h"

#include <QAccessibleWidget>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QMessageBox>

namespace velmo_platform {

namespace {

// Long enough for any bus that answers at all; a bus that does not answer delays the end only so
// much.
constexpr int PingTimeoutMs = 500;

// A window is a dialog or a frame by its flags when asked, not when first made: Qt may make the
// interface while the form is still being built, before its frame is set (Qt 6.8 does). A message
// box is a dialog too, as the screen reader expects of a window that waits for an answer, where
// Qt 6.8 would make it an alert.
class AccessibleWindow : public QAccessibleWidget {
public:
    explicit AccessibleWindow(QWidget* window) : QAccessibleWidget(window) {}

    QAccessible::Role role() const override {
        return widget()->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window;
    }
};

QAccessibleInterface* AccessibleFor(const QString&, QObject* object) {
    if (dynamic_cast<TForm*>(object) || qobject_cast<QMessageBox*>(object)) {
        return new AccessibleWindow(static_cast<QWidget*>(object));
    }
    return PictureAccessibleFor(object);
}

} // namespace

void InstallAccessibility() {
    QAccessible::installFactory(AccessibleFor);
}

void SendPendingAccessibilityAnswers() {
    // Qt's bridge names its connection to the accessibility bus "a11y". A connection sends its
    // messages in order, so once the bus has answered a ping, every answer queued before it is out.
    QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected()) {
        return;
    }
    bus.call(QDBusMessage::createMethodCall(
                 QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                 QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")),
             QDBus::Block, PingTimeoutMs);
}

} // namespace velmo_platform
