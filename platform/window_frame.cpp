// SPDX-License-Identifier: MIT
// Window frames: the title bar the program draws on Wayland, maximising refused, the transient
// owner, and centring by the frame the window manager reports.
#include "platform/window_frame.h"

#include "platform/compositor_frames.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace velmo_platform {

namespace {

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// On Wayland Qt asks the compositor to draw each window's frame; where it declines, or offers
// none, the program draws a title bar of its own. The compositor answers once, for every
// window.
bool DrawsOwnTitleBar() {
    static const bool own = OnWayland() && !CompositorDrawsFrames();
    return own;
}

// A caption with the buttons the window's flags name: dragging it moves the window through
// the compositor, and a double click does nothing, as there is nothing to maximise.
class TitleBar : public QWidget {
public:
    TitleBar(QWidget* window, Qt::WindowFlags flags)
        : QWidget(window), minimise_(new QToolButton(this)), close_(new QToolButton(this)) {
        setFixedHeight(fontMetrics().height() + 10);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(Inset, Inset, Inset, Inset);
        row->setSpacing(Gap);
        row->addStretch();
        SetUpButton(row, minimise_, QStyle::SP_TitleBarMinButton);
        SetUpButton(row, close_, QStyle::SP_TitleBarCloseButton);
        minimise_->setVisible(flags & Qt::WindowMinimizeButtonHint);
        close_->setVisible(flags & Qt::WindowCloseButtonHint);
        connect(minimise_, &QToolButton::clicked, window, &QWidget::showMinimized);
        connect(close_, &QToolButton::clicked, window, &QWidget::close);
        window->setContentsMargins(0, height(), 0, 0);
        resize(window->width(), height());
        window->installEventFilter(this);
    }

protected:
    // Watches only its window.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Resize:
            resize(window()->width(), height());
            break;
        case QEvent::WindowTitleChange:
        case QEvent::ActivationChange:
            update();
            break;
        default:
            break;
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPalette& colours = palette();
        painter.fillRect(rect(), colours.color(QPalette::Window).darker(112));
        painter.setPen(colours.color(QPalette::Mid));
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
        // The window's icon at the left, where window managers show it: the main window's is
        // the program's, and boxes and dialogs carry a blank one.
        window()->windowIcon().paint(&painter, QRect(4, Inset, ButtonSide(), ButtonSide()));
        QFont font = painter.font();
        font.setBold(true);
        painter.setFont(font);
        // The caption is the frame's, not the form's: the form's font colour, which its palette
        // holds for every state, would draw the caption of an inactive window as of an active one.
        painter.setPen(QGuiApplication::palette().color(
            HasFocus() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        // Centred on the bar, clear of the buttons on either side.
        const int buttons =
            Inset + (ButtonSide() + Gap) * (!minimise_->isHidden() + !close_->isHidden());
        const QRect caption = rect().adjusted(buttons, 0, -buttons, 0);
        painter.drawText(caption, Qt::AlignCenter,
                         painter.fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight,
                                                          caption.width()));
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && window()->windowHandle()) {
            window()->windowHandle()->startSystemMove();
        }
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }

private:
    // The buttons' distance from the bar's edges, and from each other.
    static constexpr int Inset = 3;
    static constexpr int Gap = 2;

    void SetUpButton(QHBoxLayout* row, QToolButton* button, QStyle::StandardPixmap icon) {
        button->setIcon(style()->standardIcon(icon));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(ButtonSide(), ButtonSide());
        row->addWidget(button);
    }

    // Whether the window holds the keyboard focus, rather than whether it is activated: Qt counts
    // a window active while its compositor says it is, and mutter keeps a window activated while
    // its modal box has the focus, which would show two windows of the game active at once.
    bool HasFocus() const { return QApplication::activeWindow() == window(); }

    int ButtonSide() const { return height() - 2 * Inset; }

    QToolButton* minimise_;
    QToolButton* close_;
};

// --- the frame as an X11 window manager reports it ---

// The X server's connection, when the windows are X windows (offscreen Qt may hold one too).
xcb_connection_t* X11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

using Reply = std::unique_ptr<void, decltype(&std::free)>;

// The atoms the frame code speaks, asked of the server together, in one round trip, the first
// time it is needed; an atom's number holds for as long as the server runs.
struct FrameAtoms {
    xcb_atom_t Supported, RequestFrameExtents, FrameExtents;
};

const FrameAtoms& Atoms(xcb_connection_t* connection) {
    static const FrameAtoms atoms = [connection] {
        constexpr std::array names{"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS",
                                   "_NET_FRAME_EXTENTS"};
        std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
        for (std::size_t i = 0; i < names.size(); ++i) {
            cookies[i] = xcb_intern_atom(connection, 0, uint16_t(std::strlen(names[i])), names[i]);
        }
        std::array<xcb_atom_t, names.size()> found{};
        for (std::size_t i = 0; i < names.size(); ++i) {
            const Reply reply(xcb_intern_atom_reply(connection, cookies[i], nullptr), &std::free);
            found[i] = reply ? static_cast<xcb_intern_atom_reply_t*>(reply.get())->atom
                             : xcb_atom_t(XCB_ATOM_NONE);
        }
        return FrameAtoms{found[0], found[1], found[2]};
    }();
    return atoms;
}

xcb_window_t Root(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The 32-bit values of a property, empty when it is not set.
std::vector<uint32_t> Cardinals(xcb_connection_t* connection, xcb_window_t window,
                                xcb_atom_t property, xcb_atom_t type) {
    const Reply reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr),
        &std::free);
    const auto* value = static_cast<xcb_get_property_reply_t*>(reply.get());
    if (!value || value->format != 32) {
        return {};
    }
    const auto* first = static_cast<const uint32_t*>(xcb_get_property_value(value));
    return std::vector<uint32_t>(first, first + xcb_get_property_value_length(value) / 4);
}

// The sides of _NET_FRAME_EXTENTS once the window manager has set them.
std::optional<QMargins> ReportedExtents(xcb_connection_t* connection, xcb_window_t id) {
    const std::vector<uint32_t> sides =
        Cardinals(connection, id, Atoms(connection).FrameExtents, XCB_ATOM_CARDINAL);
    if (sides.size() != 4) {
        return std::nullopt;
    }
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

// Whether the window manager says how wide a frame will be before it maps the window: a bare
// X server has no frame to tell of, and a manager that does not list the request in
// _NET_SUPPORTED would leave the window waiting for nothing.
bool AnswersFrameRequests(xcb_connection_t* connection) {
    const xcb_atom_t request = Atoms(connection).RequestFrameExtents;
    const std::vector<uint32_t> supported =
        Cardinals(connection, Root(connection), Atoms(connection).Supported, XCB_ATOM_ATOM);
    return request != XCB_ATOM_NONE &&
           std::find(supported.begin(), supported.end(), request) != supported.end();
}

// Moves the window so that its frame of the given extents is centred on the screen.
void PlaceCentred(QWidget* window, const QMargins& frame) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    QRect outer(QPoint(), window->size().grownBy(frame));
    outer.moveCenter(screen->availableGeometry().center());
    // The client area is placed, not the frame: moving a window that exists would count the frame
    // as Qt knows it at the time, which may not yet be the manager's.
    window->setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), window->size()));
}

// The window manager's answer to how wide the window's frame will be, which comes as it sets
// _NET_FRAME_EXTENTS on the window. Qt's own thread reads the connection, so the answer is seen
// as Qt hands on the property's change. It is awaited for a bounded time before the window is
// mapped; an answer that comes later, as on a busy machine, centres the window again, once, as
// the manager draws the frame round the window it has mapped by then.
class FrameExtentsAnswer : public QObject, public QAbstractNativeEventFilter {
public:
    // Asks for the extents of the window's frame.
    FrameExtentsAnswer(QWidget* window, xcb_connection_t* connection)
        : QObject(window), window_(window), connection_(connection),
          id_(static_cast<xcb_window_t>(window->winId())) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id_;
        message.type = Atoms(connection).RequestFrameExtents;
        xcb_send_event(connection, 0, Root(connection),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection);
    }
    ~FrameExtentsAnswer() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    // The extents, if they come within `bound`. Meanwhile the program goes on drawing and
    // handling what the window system sends, but what the player types or clicks waits until the
    // window is placed.
    std::optional<QMargins> Await(std::chrono::milliseconds bound) {
        // The answer is handed on by the event loop, so none can have come before it runs.
        QEventLoop wait;
        wait_ = &wait;
        QTimer::singleShot(bound, Qt::PreciseTimer, &wait, &QEventLoop::quit);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
        wait_ = nullptr;
        return answer_;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
            return false;
        }
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->window != id_ || change->atom != Atoms(connection_).FrameExtents) {
            return false;
        }
        answer_ = ReportedExtents(connection_, id_);
        if (!answer_) {
            return false;
        }
        if (wait_) {
            wait_->quit();
        } else {
            PlaceCentred(window_, *answer_);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
    xcb_connection_t* connection_;
    xcb_window_t id_;
    std::optional<QMargins> answer_;
    QEventLoop* wait_ = nullptr;
};

// Keeps a window to the size it was given: a size the window system imposes is put back, and a
// maximised or full-screen state is given up, whoever asked for it.
class FrameKeeper : public QObject {
public:
    explicit FrameKeeper(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (releaseAfterFrame_ &&
            (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose)) {
            // Posted, so that it follows the frame this event commits.
            releaseAfterFrame_ = false;
            QMetaObject::invokeMethod(this, &FrameKeeper::Release, Qt::QueuedConnection);
        }
        if (watched != window_) {
            return false;
        }
        switch (event->type()) {
        case QEvent::WindowStateChange:
            if (window_->windowState() & Refused) {
                Refuse();
            }
            break;
        case QEvent::Resize:
            offered_ = offered_ || (Fixed() && window_->size() != window_->minimumSize());
            KeepOwnSize();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr Qt::WindowStates Refused = Qt::WindowMaximized | Qt::WindowFullScreen;

    bool Fixed() const { return window_->minimumSize() == window_->maximumSize(); }

    // A Wayland compositor that has configured a maximised window holds it to the size it gave,
    // and may end the program that draws another. A full-screen or tiled window may be smaller
    // than its compositor's offer, and an X window any size.
    void KeepOwnSize() {
        const bool held = OnWayland() && (window_->windowState() & Qt::WindowMaximized);
        if (Fixed() && window_->size() != window_->minimumSize() && !held) {
            window_->resize(window_->minimumSize());
        }
    }

    // A Wayland compositor compares a request to leave a state with the state the window has
    // shown. Qt 6.4 keeps the window's own size, and shows nothing new: the state is given up at
    // once. Qt 6.8 takes the size the compositor offers with the state, and a request made before
    // the window has drawn itself at that size would change nothing, leaving it maximised for
    // good: the state is given up once that frame is out. Which of the two comes is known once
    // Qt has handed on the size of the state, which follows the state's own event.
    void Refuse() {
        KeepOwnSize();
        if (!OnWayland()) {
            Release();
            return;
        }
        offered_ = false;
        QMetaObject::invokeMethod(this, &FrameKeeper::ReleaseWhenShown, Qt::QueuedConnection);
    }

    void ReleaseWhenShown() {
        if (!offered_) {
            Release();
            return;
        }
        releaseAfterFrame_ = true;
        window_->windowHandle()->installEventFilter(this);
        window_->update();
    }

    // Asked of the window's handle: the widget forgets a full-screen state as it is given its own
    // size back, and would not pass on the request.
    void Release() {
        QWindow* handle = window_->windowHandle();
        handle->setWindowStates(handle->windowStates() & ~Refused);
    }

    QWidget* window_;
    bool offered_ = false;
    bool releaseAfterFrame_ = false;
};

} // namespace

void SetWindowFrame(QWidget* window, Qt::WindowFlags flags) {
    // Owned by the window, as the title bar below.
    new FrameKeeper(window);
    if (!DrawsOwnTitleBar()) {
        // Qt's Motif hints let every frame be resized, but an X11 window manager offers neither
        // resizing nor maximising for a window whose size hints fix its size, as a form's do.
        window->setWindowFlags(flags);
        return;
    }
    // Qt drops the frameless hint from flags that also name parts of a frame.
    window->setWindowFlags((flags & Qt::WindowType_Mask) | Qt::FramelessWindowHint);
    new TitleBar(window, flags);
}

void SetTransientOwner(QWidget* window, QWidget* owner) {
    if (!owner || owner == window || !owner->windowHandle()) {
        return;
    }
    window->winId();
    window->windowHandle()->setTransientParent(owner->windowHandle());
}

void CentreOnScreen(QWidget* window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection || !AnswersFrameRequests(connection)) {
        PlaceCentred(window, QMargins());
        return;
    }
    auto* answer = new FrameExtentsAnswer(window, connection);
    // A manager that has not answered by then is busy: the window is not kept from the player
    // any longer, and is centred again when the answer comes.
    const std::optional<QMargins> frame = answer->Await(std::chrono::milliseconds(500));
    PlaceCentred(window, frame.value_or(QMargins()));
    if (frame) {
        delete answer;
    }
}

} // namespace velmo_platform
