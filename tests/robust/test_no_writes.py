# SPDX-License-Identifier: MIT
# End-to-end under strace, on a bare X server or a desktop on it: a start, a short game, Help, About
# and a close write no file, make no directory, start no program and open no network socket; Unix
# sockets go only to the display server (the X server, or the compositor's socket in the runtime
# folder) and the desktop bus. Once with the session's bus, once in a session without one, where
# libdbus would otherwise start a bus daemon of its own that writes into the home folder, and on X11
# once without XDG_RUNTIME_DIR, where Qt would make a runtime folder of its own in the temporary
# folder. A Wayland client finds its compositor's socket only in the runtime folder, so there a game
# without one has no display to start on.

import os
import re
import shlex
import shutil
import stat
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import desktops  # noqa: E402
from harness import Failure, Session, run  # noqa: E402
from velmo_ui import ABOUT_TITLE, BOX_TITLE, HELP_TITLE, MainWindow  # noqa: E402

HELP_MENU = 2
TRACED = (
    "open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,link,linkat,symlink,"
    "symlinkat,unlink,unlinkat,mknod,mknodat,truncate,socket,connect,bind,execve"
)
WRITE_FLAGS = ("O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC")
ALWAYS_CHANGES = ("creat", "mkdir", "mkdirat", "rename", "renameat", "renameat2", "link", "linkat",
                  "symlink", "symlinkat", "unlink", "unlinkat", "mknod", "mknodat", "truncate")
CALL = re.compile(r"^(?:\d+\s+)?(\w+)\((.*)$")


def wrapper(session, binary):
    """A start script in the session's folder that becomes the game under strace. The tracer runs
    beside it (-D), so that the game keeps the process the session started: a compositor tells the
    game's windows apart by that process."""
    log = os.path.join(session.temp_dir, "strace.log")
    script = os.path.join(session.temp_dir, "start-under-strace")
    with open(script, "w") as out:
        out.write(
            "#!/bin/sh\n"
            f"exec strace -D -f -qq -yy -s 256 -o {shlex.quote(log)} -e trace={TRACED} {shlex.quote(binary)}\n"
        )
    os.chmod(script, os.stat(script).st_mode | stat.S_IXUSR)
    return script, log


def tracer_gone(session):
    """Whether the tracer, left in the game's session, has ended and so written all of its log. An
    ended tracer may stay a zombie in the session: in a process namespace whose first process
    does not reap the orphans it inherits (autopkgtest's testbed), nothing ever collects it."""
    for entry in os.listdir("/proc"):
        try:
            with open(f"/proc/{entry}/stat") as found:
                fields = found.read().rsplit(")", 1)[1].split()
        except (OSError, IndexError):
            continue
        if int(fields[3]) == session.app.pid and fields[0] != "Z":
            return False
    return True


def display_server(session, runtime):
    """The address the game reaches its display server at: the X server's socket, or on Wayland the
    compositor's in the runtime folder."""
    if session.desktop.wayland:
        return re.compile(re.escape(os.path.join(runtime, session.desktop.socket)))
    return re.compile(r"/tmp/\.X11-unix/X\d+")


def allowed_unix_peer(address, runtime, display):
    """The display server's socket, or a bus socket of the session's runtime folder."""
    address = address.lstrip("@")
    return display.fullmatch(address) is not None or address.startswith(runtime + "/")


def violations(log, runtime, display, binary):
    found = []
    for line in open(log, encoding="utf-8", errors="replace"):
        match = CALL.match(line.strip())
        if not match:
            continue
        name, rest = match.groups()
        if name in ("open", "openat", "openat2") and any(flag in rest for flag in WRITE_FLAGS):
            found.append(line.strip())
        elif name in ALWAYS_CHANGES and " = -1 " not in line:
            # A refused call changes nothing: Qt asks for the runtime folder it was given.
            found.append(line.strip())
        elif name == "execve" and not rest.startswith(f'"{binary}"'):
            found.append(line.strip())
        elif name == "socket" and ("AF_INET" in rest or "AF_PACKET" in rest):
            found.append(line.strip())
        elif name in ("connect", "bind") and "AF_UNIX" not in rest and "AF_NETLINK" not in rest:
            found.append(line.strip())
        elif name == "connect" and "AF_UNIX" in rest and " = -1 ENOENT " in line:
            # No socket there, nothing reached: the name service's cache, a bus that is not there.
            continue
        elif name in ("connect", "bind") and "AF_UNIX" in rest:
            peer = re.search(r'sun_path=@?"([^"]*)"', rest)
            if name == "bind" or not peer or not allowed_unix_peer(peer.group(1), runtime, display):
                found.append(line.strip())
    return found


def test(binary, desktop="xvfb"):
    # Without dbus-x11's dbus-launch, libdbus has nothing to start and the second run proves nothing.
    if not shutil.which("dbus-launch"):
        raise Failure("dbus-launch (Debian's dbus-x11) is not installed")
    # (what the session is called, with a bus, with a runtime folder)
    runs = [("no-writes", True, True), ("no-writes-no-bus", False, True)]
    if not desktops.DESKTOPS[desktop].wayland:
        runs.append(("no-writes-no-runtime", False, False))
    for name, bus, runtime in runs:
        play(binary, desktop, name, bus, runtime)


def start_bus(session):
    """The desktop's message bus, in the runtime folder where the game looks for it."""
    session.start_session_bus()
    return {}


def play(binary, desktop, name, bus, has_runtime):
    session = Session(binary, name, desktop, before_app=start_bus if bus else None)
    script, log = wrapper(session, binary)
    session.binary = script
    temp = os.path.join(session.temp_dir, "temp")
    os.mkdir(temp)
    if not has_runtime:
        session.app_environment = {"XDG_RUNTIME_DIR": None, "TMPDIR": temp}
    with session:
        runtime = os.path.join(session.temp_dir, "runtime")
        main = MainWindow(session)
        main.still_client("the first picture")
        main.key("F2")
        main.still_client("the dealt board")
        for side, line in (("left", 0), ("up", 2), ("right", 3), ("down", 1)):
            main.click_arrow(4, side, line)
        main.still_client("the board after four moves")

        main.key("F1")
        session.find_window(HELP_TITLE).key("Return")
        session.wait_gone(HELP_TITLE)

        main.open_menu(HELP_MENU)
        session.key("Down", "Down", "Return")
        session.find_window(ABOUT_TITLE).key("Return")
        session.wait_gone(ABOUT_TITLE)

        main.window.request_close()
        session.check(session.wait_exit(10) == 0, "the game ends with 0 after its close box")
        session.check(not session.windows_titled(BOX_TITLE), "no box on the way out")
        session.wait_for(lambda: tracer_gone(session), 10, "strace ended after the game")

        display = display_server(session, runtime)
        found = violations(log, runtime, display, binary)
        session.check(not found, "files written, directories made or sockets opened:\n  " + "\n  ".join(found[:20]))
        calls = open(log, encoding="utf-8", errors="replace").read()
        session.check(any(display.search(line) for line in calls.splitlines()),
                      f"the trace in {log} shows the connection to the display server")
        bus_address = f'sun_path="{runtime}/bus"'
        joined = any("connect(" in line and bus_address in line and line.rstrip().endswith(" = 0")
                     for line in calls.splitlines())
        session.check(joined == bus, "the game joins the session's bus exactly when there is one")
        left = {folder: os.listdir(folder) for folder in (temp, session.home_dir) if os.listdir(folder)}
        session.check(not left, f"nothing left in the temporary and home folders, but {left}")


if __name__ == "__main__":
    run(test)
