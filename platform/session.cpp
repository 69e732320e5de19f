// SPDX-License-Identifier: MIT
// Starting Qt in the desktop session the program finds.
#include "platform/session.h"

#include "platform/font_set.h"
#include "platform/reachable_platform.h"
#include "platform/scarcity.h"
#include "platform/toolkit_options.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <malloc.h>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace velmo_platform {

namespace {

// Without an address libdbus looks for the session's bus in the runtime folder and, failing
// that, starts a bus daemon of its own through the X server, which outlives the game and
// writes into the home folder. The address it would look at first is given, so that where
// there is no bus, Qt's accessibility and menus simply find none.
void KeepToTheSessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return;
    }
    QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) {
        runtime = "/run/user/" + QByteArray::number(getuid());
    }
    const QByteArray path = (runtime + "/bus").toPercentEncoding("/.-_");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + path);
}

// The game draws with Qt's raster engine alone, yet Qt's Wayland client loads its EGL buffer
// integration as it starts, and with it Mesa: LLVM and the software rasteriser, some 40 MB
// resident. Where the player names an integration, through Qt's own variables, that one is used.
void DrawWithoutGl() {
    for (const char* integration :
         {"QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "QT_XCB_GL_INTEGRATION"}) {
        if (!qEnvironmentVariableIsSet(integration)) {
            qputenv(integration, "none");
        }
    }
}

// Qt holds text as UTF-8 and, where the environment leaves characters to the plain C locale (no
// locale named, or C or POSIX), switches them to C.UTF-8 itself, saying so in four lines (Qt 6.8)
// that a player who never chose a locale can do nothing about. The game takes that locale for
// characters before Qt looks, through LC_CTYPE alone: messages, numbers and the rest stay as the
// environment has them. Where LC_ALL names a locale, which wins over LC_CTYPE, or the characters'
// locale is another one, Qt is left to say what it finds.
void TakeUtf8Characters() {
    if (!qEnvironmentVariableIsEmpty("LC_ALL")) {
        return;
    }
    QByteArray characters = qgetenv("LC_CTYPE");
    if (characters.isEmpty()) {
        characters = qgetenv("LANG");
    }
    if (characters.isEmpty() || characters == "C" || characters == "POSIX") {
        qputenv("LC_CTYPE", "C.UTF-8");
    }
}

// Qt's -platform and -display on the command line win over the session's variables. They are
// put into those variables and taken off the command line, so that the choice of platforms
// below, the line about a failed start and Qt itself all follow what the player asked for.
void FollowTheCommandLine(int& argc, char** argv) {
    for (const auto& [option, variable] :
         {std::pair{"-platform", "QT_QPA_PLATFORM"}, std::pair{"-display", "DISPLAY"}}) {
        if (const std::optional<std::string_view> value = TakeToolkitOption(argc, argv, option)) {
            qputenv(variable, QByteArray(value->data(), qsizetype(value->size())));
        }
    }
}

// The platforms Qt is to try, in order, and what the line about a failed start adds: a
// platform not tried, and why.
struct Offer {
    QList<QByteArray> platforms;
    std::string notTried;
};

// Qt tries one platform unless told more; the session's own comes first, the other after it,
// and Wayland only where libwayland can find a compositor's socket.
Offer OfferedPlatforms() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        QList<QByteArray> named = qgetenv("QT_QPA_PLATFORM").split(';');
        named.removeAll(QByteArray());
        return {named, {}};
    }
    if (!WaylandSocketFindable()) {
        return {{"xcb"}, "; Wayland needs XDG_RUNTIME_DIR, which is unset"};
    }
    if (qgetenv("XDG_SESSION_TYPE") == "wayland") {
        return {{"wayland", "xcb"}, {}};
    }
    return {{"xcb", "wayland"}, {}};
}

QByteArray Described(const char* variable) {
    const QByteArray value = qgetenv(variable);
    return QByteArray(variable).append(value.isEmpty() ? QByteArray(" unset") : "=" + value);
}

// What Qt was to try, in the words of the session. Only a platform with a server can fail to
// answer.
std::string Tried(const Offer& offer) {
    QByteArrayList tried;
    for (const QByteArray& name : offer.platforms) {
        tried << (ServerOf(name) == DisplayServer::X11
                      ? "X11 (" + Described("DISPLAY") + ")"
                      : "Wayland (" + Described("WAYLAND_DISPLAY") + ")");
    }
    return tried.join(" and ").toStdString() + offer.notTried;
}

// Qt is told to try only the first platform whose server answers, so that it has no complaint
// to make about the others; none where no server answers.
std::unique_ptr<DisplayConnection> FirstAnswering(const Offer& offer) {
    for (const QByteArray& platform : offer.platforms) {
        auto connection = std::make_unique<DisplayConnection>(platform);
        if (connection->Answered()) {
            return connection;
        }
    }
    return nullptr;
}

// Qt's message handlers are plain functions with no room for state: the handler installed before
// the program's, which is given whatever the program's does not drop, can only be kept here.
QtMessageHandler Previous = nullptr;

// The game takes no text: its keys are the menus' shortcuts and a dialog's buttons. On X11 an
// input method, Qt's compose plugin or the desktop's (IBus, over the session bus), would be loaded
// and asked for nothing, so none is; Qt's Wayland client loads the compose plugin when told none,
// and without being told only speaks the compositor's text-input protocol, so there it is left
// alone. The menu bar stays in its window, so the platform theme is not asked, over the session
// bus, whether the desktop would show the menus elsewhere.
void AskForNothingUnused(const QByteArray& platform) {
    if (ServerOf(platform) == DisplayServer::X11) {
        qputenv("QT_IM_MODULE", "none");
    }
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

// What Qt says that is no news to the player: where XDG_RUNTIME_DIR is unset, its lines about the
// runtime folder it could not make; and, as its first window is made, that the integration named
// "none" is not there and which are, which is the point.
bool NoNews(const QMessageLogContext& context, const QString& text) {
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") &&
        text.startsWith(QLatin1String("QStandardPaths: "))) {
        return true;
    }
    const bool wayland = context.category && qstrcmp(context.category, "qt.qpa.wayland") == 0;
    return wayland &&
           (text.startsWith(QLatin1String("Failed to load client buffer integration")) ||
            text.startsWith(QLatin1String("Available client buffer integrations"))) &&
           qgetenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION") == "none";
}

// Qt tells of a thread it could not start only in a message, and then waits for that thread for
// good, so the program can only end here, in the handler.
void Sift(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (QtCouldNotStartAThread(text)) {
        EndForWantOf("a thread");
    }
    if (Previous && !NoNews(context, text)) {
        Previous(type, context, text);
    }
}

} // namespace

std::unique_ptr<QApplication> StartToolkit(int& argc, char** argv) {
    EndPlainlyWhenShort();
    TakeUtf8Characters();
    KeepToTheSessionBus();
    FollowTheCommandLine(argc, argv);
    const Offer offer = OfferedPlatforms();
    // Held until Qt has connected, below.
    const std::unique_ptr<DisplayConnection> display = FirstAnswering(offer);
    if (!display) {
        std::fprintf(stderr, "%s: no display to open a window on: tried %s\n",
                     program_invocation_short_name, Tried(offer).c_str());
        std::fflush(stderr);
        return nullptr;
    }
    qputenv("QT_QPA_PLATFORM", display->Platform());
    DrawWithoutGl();
    AskForNothingUnused(display->Platform());
    UseTheGamesFaces();
    // Qt's threads (its D-Bus connection, the Wayland client's event threads) allocate little and
    // seldom; an arena of their own each would keep its partly used pages for the whole game. Set
    // before the toolkit starts them.
    mallopt(M_ARENA_MAX, 1);
    Previous = qInstallMessageHandler(Sift);
    // Qt looks into the runtime folder as it starts and, where XDG_RUNTIME_DIR is unset, makes a
    // folder of its own in the temporary folder, which would stay behind. While Qt starts without
    // one, the temporary folder is a place where no folder can be made. Nothing is thrown on the
    // way: a failed allocation ends the program.
    const bool noRuntimeFolder = qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR");
    const std::optional<QByteArray> temp =
        qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
    if (noRuntimeFolder) {
        qputenv("TMPDIR", "/dev/null");
    }
    auto application = std::make_unique<QApplication>(argc, argv);
    if (noRuntimeFolder && temp) {
        qputenv("TMPDIR", *temp);
    } else if (noRuntimeFolder) {
        qunsetenv("TMPDIR");
    }
    return application;
}

} // namespace velmo_platform
