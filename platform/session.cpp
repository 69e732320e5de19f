// SPDX-License-Identifier: MIT
// Starting Qt in the desktop session the program finds.
#include "platform/session.h"

#include "platform/font_set.h"
#include "platform/scarcity.h"
#include "platform/toolkit_options.h"

#include <QApplication>
#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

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
bool OwnBufferIntegration = false;

void DrawWithoutGl() {
    if (!qEnvironmentVariableIsSet("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION")) {
        qputenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "none");
        OwnBufferIntegration = true;
    }
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) {
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    }
}

// Wayland's socket lies in the runtime folder unless its name is a path; without either,
// libwayland would print a complaint of its own.
bool WaylandReachable() {
    return qgetenv("WAYLAND_DISPLAY").startsWith('/') ||
           !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR");
}

// Qt's -platform and -display on the command line win over the session's variables. They are
// put into those variables, where the choice of platforms below and the line about a failed
// start look, so that both follow what the player asked for.
void FollowTheCommandLine(int argc, const char* const* argv) {
    for (const auto& [option, variable] :
         {std::pair{"-platform", "QT_QPA_PLATFORM"}, std::pair{"-display", "DISPLAY"}}) {
        if (const std::optional<std::string_view> value = ToolkitOptionValue(argc, argv, option)) {
            qputenv(variable, QByteArray(value->data(), qsizetype(value->size())));
        }
    }
}

// Said in the line about a failed start: a platform not tried, and why.
std::string NotTried;

// Qt tries one platform unless told more; the session's own comes first, the other after it.
void OfferBothPlatforms() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        return;
    }
    QByteArray platforms = qgetenv("XDG_SESSION_TYPE") == "wayland" ? "wayland;xcb" : "xcb;wayland";
    if (!WaylandReachable()) {
        platforms = "xcb";
        NotTried = "; Wayland needs XDG_RUNTIME_DIR, which is unset";
    }
    qputenv("QT_QPA_PLATFORM", platforms);
}

std::string Described(const char* variable) {
    const QByteArray value = qgetenv(variable);
    return QByteArray(variable)
        .append(value.isEmpty() ? QByteArray(" unset") : "=" + value)
        .toStdString();
}

// What Qt was to try, in the words of the session.
std::string Tried() {
    std::string tried;
    for (const QByteArray& name : qgetenv("QT_QPA_PLATFORM").split(';')) {
        if (!tried.empty()) {
            tried += " and ";
        }
        if (name.startsWith("xcb")) {
            tried += "X11 (" + Described("DISPLAY") + ")";
        } else if (name.startsWith("wayland")) {
            tried += "Wayland (" + Described("WAYLAND_DISPLAY") + ")";
        } else {
            tried += name.toStdString();
        }
    }
    return tried;
}

// Qt looks into the runtime folder as it starts and, where XDG_RUNTIME_DIR is unset, makes a
// folder of its own in the temporary folder, which would stay behind. While Qt starts without
// one, the temporary folder is a place where no folder can be made, and Qt's lines about it are
// no news to the player.
class NoRuntimeFolderMade {
public:
    NoRuntimeFolderMade() : active_(qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        if (active_) {
            hadTemp_ = qEnvironmentVariableIsSet("TMPDIR");
            temp_ = qgetenv("TMPDIR");
            qputenv("TMPDIR", "/dev/null");
        }
    }
    ~NoRuntimeFolderMade() {
        if (!active_) {
            return;
        }
        if (hadTemp_) {
            qputenv("TMPDIR", temp_);
        } else {
            qunsetenv("TMPDIR");
        }
    }
    NoRuntimeFolderMade(const NoRuntimeFolderMade&) = delete;
    NoRuntimeFolderMade& operator=(const NoRuntimeFolderMade&) = delete;

    bool Dropped(const QString& text) const {
        return active_ && text.startsWith(QLatin1String("QStandardPaths: "));
    }

private:
    bool active_;
    bool hadTemp_ = false;
    QByteArray temp_;
};

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

std::vector<HeldMessage> Held;
QtMessageHandler Previous = nullptr;
std::string ProgramName;

// While Qt connects, its complaints about each platform are held back: if none can be reached,
// its last word is a fatal advice to reinstall, and one plain line is said instead.
void HoldWhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (const std::string missing = WhatCouldNotBeHad(text); !missing.empty()) {
        EndForWantOf(missing);
    }
    if (type != QtFatalMsg) {
        Held.push_back({type, context.category ? context.category : "", text});
        return;
    }
    std::fprintf(stderr, "%s: no display to open a window on: tried %s%s\n", ProgramName.c_str(),
                 Tried().c_str(), NotTried.c_str());
    std::fflush(stderr);
    _exit(1);
}

// The game takes no text: its keys are the menus' shortcuts and a dialog's buttons. On X11 an
// input method, Qt's compose plugin or the desktop's (IBus, over the session bus), would be loaded
// and asked for nothing, so none is; Qt's Wayland client loads the compose plugin when told none,
// and without being told only speaks the compositor's text-input protocol, so there it is left
// alone. The menu bar stays in its window, so the platform theme is not asked, over the session
// bus, whether the desktop would show the menus elsewhere.
void AskForNothingUnused() {
    if (qgetenv("QT_QPA_PLATFORM").startsWith("xcb")) {
        qputenv("QT_IM_MODULE", "none");
    }
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

// Qt says, as its first window is made, that the integration named "none" is not there and which
// are: that is the point, and no news to the player. A thread that cannot be started ends the
// program, as it does while Qt connects.
void OnceConnected(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (const std::string missing = WhatCouldNotBeHad(text); !missing.empty()) {
        EndForWantOf(missing);
    }
    const bool wayland = context.category && qstrcmp(context.category, "qt.qpa.wayland") == 0;
    if (OwnBufferIntegration && wayland &&
        (text.startsWith(QLatin1String("Failed to load client buffer integration")) ||
         text.startsWith(QLatin1String("Available client buffer integrations")))) {
        return;
    }
    if (Previous) {
        Previous(type, context, text);
    }
}

} // namespace

std::unique_ptr<QApplication> StartToolkit(int& argc, char** argv) {
    ProgramName = argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toStdString()
                           : std::string("velmo");
    EndPlainlyWhenShort(ProgramName);
    KeepToTheSessionBus();
    FollowTheCommandLine(argc, argv);
    OfferBothPlatforms();
    DrawWithoutGl();
    AskForNothingUnused();
    UseTheGamesFaces();
    Previous = qInstallMessageHandler(HoldWhileConnecting);
    const NoRuntimeFolderMade runtimeFolder;
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(Previous);
    for (const HeldMessage& message : Held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        if (Previous && !runtimeFolder.Dropped(message.text)) {
            Previous(message.type, context, message.text);
        }
    }
    Held.clear();
    qInstallMessageHandler(OnceConnected);
    return application;
}

} // namespace velmo_platform
