#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Start-up and move probe: the real game and a bare Qt window, each on its own X server, run by turns.

import argparse
import os
import platform
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from harness import Failure, Session, mapped_files  # noqa: E402
import wayland_log  # noqa: E402
from velmo_ui import CLIENT, MAIN_TITLE, MainWindow, arrow_rect, check_layout, origin  # noqa: E402
from Xlib import XK, X, error  # noqa: E402
from Xlib.ext import xtest  # noqa: E402

BARE_TITLE = "Velmo bare window"
FRAME_SECONDS = 1 / 60
PICTURE_SECONDS = 10
MOVE_SECONDS = 2
CLICK_GAP_SECONDS = 0.45  # past the double-click interval, so each press is a plain one
POLL_SECONDS = 0.001
CELL = 40
STRIP = (origin(4), origin(4), 4 * CELL, CELL)  # row 0 of the 4 x 4 board, in client coordinates
TARGETS = {"start": 1.05, "rss": 1.03, "dirty": 1.05}
# Every picture of the game is one that Qt decodes itself; an image plugin is loaded for nothing.
# (libjpeg is not counted: the GTK theme's own libraries bring it along.)
IMAGE_PLUGINS = ("/imageformats/",)


def session_bus(session):
    """A session bus of its own for each run, as every desktop has one. Without one, libdbus in the
    bare window would start a bus through the X server, which costs it time and memory that no
    player's desktop sees (and which the game never does)."""
    return {"DBUS_SESSION_BUS_ADDRESS": session.start_session_bus()}


class TimedSession(Session):
    """A session that notes when the application was started, optionally under another platform
    theme, with arguments, more environment and, on Wayland, the client's own protocol trace."""

    def __init__(self, binary, name, theme=None, desktop="xvfb", args=(), environment=None, before_app=session_bus):
        super().__init__(binary, name, desktop, before_app=before_app)
        self.theme = theme
        self.args = list(args)
        self.environment = {**({"QT_QPA_PLATFORMTHEME": theme} if theme else {}), **(environment or {})}
        if self.desktop.wayland:
            # Every request with its time, on the program's own output (libwayland's clock).
            self.environment["WAYLAND_DEBUG"] = "client"
        self.started = None
        self.started_wall = None

    def _start_app(self):
        # The harness fixes the application's command and environment; the rest is added here.
        popen = subprocess.Popen

        def launched(argv, env, **kwargs):
            return popen([*argv, *self.args], env={**env, **self.environment}, **kwargs)

        subprocess.Popen = launched
        try:
            self.started = time.monotonic()
            self.started_wall = time.time()
            super()._start_app()
        finally:
            subprocess.Popen = popen


def raw_image(window, x, y, width, height):
    """The window's pixels as the X server holds them, or None while it cannot give them."""
    try:
        return window.xwindow.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF).data
    except (error.XError, error.ConnectionClosedError):
        return None


def poll(predicate, timeout, what):
    deadline = time.monotonic() + timeout
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout} s waiting for {what}")
        time.sleep(POLL_SECONDS)


def first_picture(session, title, reference):
    """Seconds from exec to the first time the window shows the reference picture."""
    found = {}

    def shown():
        if "window" not in found:
            windows = session.windows_titled(title)
            if not windows:
                return None
            found["window"] = windows[0]
            found["size"] = windows[0].size()
        return raw_image(found["window"], 0, 0, *found["size"]) == reference

    poll(shown, PICTURE_SECONDS, f"the first picture of {title!r}")
    return time.monotonic() - session.started, found["window"]


def memory_kib(pid):
    """VmRSS, VmHWM and the memory no other process can share (Private_Dirty), in KiB."""
    fields = {}
    for path, keys in ((f"/proc/{pid}/status", ("VmRSS", "VmHWM")), (f"/proc/{pid}/smaps_rollup", ("Private_Dirty",))):
        with open(path) as table:
            for line in table:
                key, _, value = line.partition(":")
                if key in keys:
                    fields[key] = int(value.split()[0])
    return fields["VmRSS"], fields["VmHWM"], fields["Private_Dirty"]


def threads_and_plugins(pid):
    """The number of the process's threads, and how many image plugins it has mapped."""
    return len(os.listdir(f"/proc/{pid}/task")), len(mapped_files(pid, IMAGE_PLUGINS))


def cpu_seconds(pid):
    """Run time of all the process's threads, from the scheduler's nanosecond counters."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as stat:
                total += int(stat.read().split()[0])
        except FileNotFoundError:
            pass
    return total / 1e9


def rotated_left(strip, width, cell):
    """The strip's pixel rows, four bytes a pixel, each turned one cell to the left."""
    stride, shift = 4 * width, 4 * cell
    rows = (strip[r : r + stride] for r in range(0, len(strip), stride))
    return b"".join(row[shift:] + row[:shift] for row in rows)


def click_latencies(session, window, menu_height, clicks):
    """Seconds from each press on the left arrow of row 0 to row 0 shown turned."""
    d = session.display
    x, y, _, _ = window.geometry()
    ax, ay, aw, ah = arrow_rect(4, "left", 0)
    sx, sy, sw, sh = STRIP
    sy += menu_height
    xtest.fake_input(d, X.MotionNotify, root=session.root, x=x + ax + aw // 2, y=y + menu_height + ay + ah // 2)
    d.sync()
    latencies = []
    for _ in range(clicks):
        time.sleep(CLICK_GAP_SECONDS)
        expected = rotated_left(raw_image(window, sx, sy, sw, sh), sw, CELL)
        started = time.monotonic()
        xtest.fake_input(d, X.ButtonPress, 1)
        d.flush()
        poll(lambda: raw_image(window, sx, sy, sw, sh) == expected, MOVE_SECONDS, "row 0 turned on screen")
        latencies.append(time.monotonic() - started)
        xtest.fake_input(d, X.ButtonRelease, 1)
        d.sync()
    return latencies


def key_latencies(session, window, menu_height, presses):
    """Seconds from each Ctrl+Left, with the keyboard's cursor on the first cell of row 0, to row 0 shown
    turned: the cursor goes along with its number, so the row's pixels turn as a click turns them."""
    d = session.display
    sx, sy, sw, sh = STRIP
    sy += menu_height
    ctrl, left = (d.keysym_to_keycode(XK.string_to_keysym(name)) for name in ("Control_L", "Left"))

    def tap(*keycodes):
        for code in keycodes:
            xtest.fake_input(d, X.KeyPress, code)
        for code in reversed(keycodes):
            xtest.fake_input(d, X.KeyRelease, code)
        d.flush()

    # The clicks left the cursor hidden on the top-left cell: the first key only shows it.
    before = raw_image(window, sx, sy, sw, sh)
    tap(left)
    poll(lambda: raw_image(window, sx, sy, sw, sh) != before, MOVE_SECONDS, "the cursor shown")
    latencies = []
    for _ in range(presses):
        time.sleep(CLICK_GAP_SECONDS)
        expected = rotated_left(raw_image(window, sx, sy, sw, sh), sw, CELL)
        started = time.monotonic()
        tap(ctrl, left)
        poll(lambda: raw_image(window, sx, sy, sw, sh) == expected, MOVE_SECONDS, "row 0 turned on screen by Ctrl+Left")
        latencies.append(time.monotonic() - started)
    d.sync()
    return latencies


def run_once(binary, title, reference, args, is_game, environment):
    """One start of the program: its figures, and the reference picture if none was given."""
    with TimedSession(binary, "probe", args.theme, environment=environment) as session:
        if reference is None:
            window = session.find_window(title)
            reference = session.wait_still(lambda: raw_image(window, 0, 0, *window.size()), what="the first picture")
            if is_game:
                main = MainWindow(session)
                check_layout(session, main.client(), 4, labels_shown=True)
        seconds, window = first_picture(session, title, reference)
        rss, hwm, dirty = memory_kib(session.app.pid)
        menu_height = window.size()[1] - CLIENT
        session.wait_still(lambda: raw_image(window, 0, 0, *window.size()), what="the window at rest")
        before = cpu_seconds(session.app.pid)
        time.sleep(args.idle_seconds)
        idle = cpu_seconds(session.app.pid) - before
        threads, plugins = threads_and_plugins(session.app.pid)
        if is_game:
            main = MainWindow(session)
            templates = main.learn(4, main.client())
            main.key("F2")
            main.wait_deal(4, templates, "a new game dealt")
        clicks = click_latencies(session, window, menu_height, args.clicks)
        keys = key_latencies(session, window, menu_height, args.clicks) if is_game else []
    figures = {"start": [seconds], "rss": [rss], "hwm": [hwm], "dirty": [dirty], "idle": [idle], "click": clicks,
               "key": keys}
    return reference, {**figures, "threads": [threads], "plugins": [plugins]}


def merge(total, part):
    for key, values in part.items():
        total.setdefault(key, []).extend(values)


def spread(values, scale, unit):
    digits = 1 if unit in ("ms", "MiB") else 0
    figures = (f"{value * scale:.{digits}f}" for value in (min(values), statistics.median(values), max(values)))
    return f"{' / '.join(figures)} {unit}".rstrip()


def machine():
    model = next((line.split(":", 1)[1].strip() for line in open("/proc/cpuinfo") if line.startswith("model name")), "?")
    load = os.getloadavg()[0]
    return f"{model}, {os.cpu_count()} CPUs, Linux {platform.release()}, load {load:.1f} at the end"


def report(figures, args):
    game, bare = figures["game"], figures["bare"]
    rows = [
        ("exec to first correct picture", "start", 1000, "ms"),
        ("VmRSS once painted", "rss", 1 / 1024, "MiB"),
        ("VmHWM once painted", "hwm", 1 / 1024, "MiB"),
        ("Private_Dirty once painted", "dirty", 1, "kB"),
        ("click to line repainted", "click", 1000, "ms"),
        ("Ctrl+Left to line repainted", "key", 1000, "ms"),
        (f"CPU over {args.idle_seconds:g} idle s", "idle", 1000, "ms"),
        ("threads at rest", "threads", 1, ""),
        ("image plugins mapped", "plugins", 1, ""),
    ]
    fonts = "DejaVu alone" if args.dejavu_alone else "as installed"
    print(f"{args.runs} runs after {args.warmup} warm-up, {args.clicks} clicks a run; theme {args.theme or 'none'}; "
          f"fonts {fonts}")
    print(f"machine: {machine()}")
    print()
    print("| min / median / max | velmo | bare window | velmo / bare (median) |")
    print("|---|---|---|---|")
    for label, key, scale, unit in rows:
        if not bare[key]:
            # The bare window has no keyboard play: the game's key is set against its own click.
            ratio = f"{statistics.median(game[key]) / statistics.median(game['click']):.2f} × the click"
            print(f"| {label} | {spread(game[key], scale, unit)} | - | {ratio} |")
            continue
        g, b = statistics.median(game[key]), statistics.median(bare[key])
        ratio = f"{g / b:.2f}" if b else "-"
        print(f"| {label} | {spread(game[key], scale, unit)} | {spread(bare[key], scale, unit)} | {ratio} |")
    print()
    # What the game spends on its own start: its forms, pictures, fonts and windows beyond Qt's.
    own = (statistics.median(game["start"]) - statistics.median(bare["start"])) * 1000
    print(f"the game's own start: {own:+.1f} ms beyond the bare window (medians)")
    print()

    def within(key):
        return statistics.median(game[key]) <= TARGETS[key] * statistics.median(bare[key])

    checks = [
        (f"start ≤ {TARGETS['start']} × bare", within("start")),
        (f"memory (VmRSS) ≤ {TARGETS['rss']} × bare", within("rss")),
        (f"unshared memory (Private_Dirty) ≤ {TARGETS['dirty']} × bare", within("dirty")),
        ("click to repainted line ≤ one 60 Hz frame (median)", statistics.median(game["click"]) <= FRAME_SECONDS),
        ("Ctrl+Left to repainted line ≤ one 60 Hz frame (median)", statistics.median(game["key"]) <= FRAME_SECONDS),
        ("no CPU when idle (under 1 ms, every run)", max(game["idle"]) < 0.001),
        ("as many threads as the bare window (every run)", max(game["threads"]) <= min(bare["threads"])),
        ("no image plugin loaded (every run)", max(game["plugins"]) == 0),
    ]
    for label, met in checks:
        print(f"{'met   ' if met else 'MISSED'} {label}")
    return all(met for _, met in checks)


# --- where players are: a desktop's fonts, its buses, Wayland; against the peer -----------------

PEER = "/usr/games/sgt-sixteen"
PEER_TITLE = "Sixteen"
# A fixed deal, so that every start shows the same picture.
PEER_GAME = "4x4#1"
# On X11 GTK asks GLX for its visuals, which in bare Xvfb maps Mesa's software rasteriser and LLVM
# (most of Sixteen's memory there). With GL off, Sixteen starts as where that costs it nothing: the
# leaner peer, set against the game on X11 too.
PEER_WITHOUT_GL = {"GDK_GL": "disable"}
PEER_NAMES = {"peer": "Sixteen", "peer_without_gl": "Sixteen without GL"}
# Mesa's drivers, LLVM and Qt's GL integrations, which a program drawing with the CPU has no use for.
GL_LIBRARIES = ("_dri.so", "/libEGL_mesa.so", "/libGLX_mesa.so", "/libLLVM", "/wayland-graphics-integration-client/",
                "/xcbglintegrations/")
FACE_FILES = (".ttf", ".otf", ".ttc", ".pfb", ".pcf")
# (desktop, fonts) of each setting; a session bus with the accessibility bus in every one.
SETTINGS = (("xvfb", "dejavu"), ("xvfb", "system"), ("weston", "system"))
# The game's figures over Sixteen's, with the desktop's fonts, a session bus and its accessibility bus.
PEER_TARGETS = {"xvfb": {"start": 0.6, "dirty": 0.7}, "weston": {"start": 0.6, "rss": 1.1, "dirty": 0.8}}
# From DejaVu alone to every face installed, at most this much more for the game.
FONT_GROWTH = {"start": 0.005, "dirty": 300}
# Rows at the top of a Wayland surface left out of its picture: the title bars the game and Qt draw
# (about 20 and 30 rows) and the top of Sixteen's shadow and header bar.
TITLE_BAND = 40


def bus_call(address, destination, path, method, *arguments):
    """The reply of a D-Bus method call as dbus-send prints it, or "" if it failed."""
    asked = subprocess.run(["dbus-send", f"--bus={address}", "--print-reply", f"--dest={destination}", path, method,
                            *arguments], capture_output=True, text=True)
    return asked.stdout if asked.returncode == 0 else ""


def desktop_buses(session):
    """A session bus and the accessibility bus launched on it, as a desktop starts them, before any
    screen reader asks for it. The accessibility registry runs on it already, as on a desktop whose
    shell and panels, accessible programs themselves, registered with it when the session began:
    the first program to register in a fresh session would otherwise wait for the registry's own
    start (Qt 6.8's bridge registers at start on X11, and waits for the answer)."""
    address = session.start_session_bus()
    env = {"DBUS_SESSION_BUS_ADDRESS": address, "XDG_RUNTIME_DIR": session.runtime_dir, "HOME": session.home_dir,
           "DISPLAY": session.display_name}
    session.spawn("at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env)

    def launched():
        owned = bus_call(address, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                         "string:org.a11y.Bus")
        return "boolean true" in owned

    session.wait_for(launched, PICTURE_SECONDS, "the accessibility bus launcher")
    reply = bus_call(address, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")
    a11y_address = re.search(r'string "([^"]+)"', reply)
    if not a11y_address or not bus_call(a11y_address.group(1), "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                        "org.freedesktop.DBus.StartServiceByName", "string:org.a11y.atspi.Registry",
                                        "uint32:0"):
        raise Failure("the accessibility registry did not start")
    return {"DBUS_SESSION_BUS_ADDRESS": address}


def dejavu_only_configuration(folder):
    """The system's fontconfig with DejaVu's folder as its only one: a machine with DejaVu alone, as
    the programs without a set of faces of their own see it. The game is given none: with its own
    set it starts on such a machine exactly as on this one (FONTCONFIG_FILE would hand it the
    system's configuration instead)."""
    with open("/etc/fonts/fonts.conf") as system:
        text = re.sub(r"\s*<dir[^>]*>[^<]*</dir>", "", system.read())
    text = text.replace(">conf.d</include>", ">/etc/fonts/conf.d</include>")
    text = text.replace("<fontconfig>", "<fontconfig>\n\t<dir>/usr/share/fonts/truetype/dejavu</dir>", 1)
    path = os.path.join(folder, "fonts.conf")
    with open(path, "w") as out:
        out.write(text)
    return path


def faces_known(environment):
    """How many faces fontconfig lists under that environment."""
    listed = subprocess.run(["fc-list", "--format", "%{file}\n"], env={**os.environ, **environment},
                            capture_output=True, text=True, check=True)
    return len(listed.stdout.splitlines())


def missing_tools(args):
    """What the settings need that this machine lacks, named by its Debian package."""
    needed = {"weston": "weston", "fc-list": "fontconfig", "dbus-send": "dbus-bin"}
    missing = [package for tool, package in needed.items() if not shutil.which(tool)]
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        missing.append("at-spi2-core")
    if not os.access(args.peer, os.X_OK):
        missing.append("sgt-puzzles")
    return missing


def wall_microseconds(seconds):
    return int(seconds * 1e6) % 2**32


def last_commit_before(session, seen):
    """Seconds from exec to the last buffer the program committed before its picture was seen, from
    its own protocol trace."""
    attached, commits = set(), []
    for message in wayland_log.messages(session.app_log_path):
        if not message.sent or message.interface != "wl_surface":
            continue
        if message.name == "attach":
            attached.add(message.id)
        elif message.name == "commit" and message.id in attached:
            attached.discard(message.id)
            commits.append((message.when - wall_microseconds(session.started_wall)) % 2**32)
    limit = (wall_microseconds(seen) - wall_microseconds(session.started_wall)) % 2**32
    before = [when for when in commits if when <= limit]
    if not before:
        raise Failure("no buffer committed before the picture was seen")
    return before[-1] / 1e6


def surface_image(session):
    """The pixels of the program's first top-level surface as weston shows it, below the band where
    each program draws its title bar, or None. A title bar is drawn anew as the window becomes
    active, which may come before or after the content is right: the content is what is timed."""
    views = session.top_levels()
    if not views:
        return None
    x, y, x2, y2 = views[0].outer
    if y2 - y <= TITLE_BAND:
        return None
    try:
        return session.desktop.output.get_image(x, y + TITLE_BAND, x2 - x, y2 - y - TITLE_BAND, X.ZPixmap,
                                                0xFFFFFFFF).data
    except (error.XError, error.ConnectionClosedError):
        return None


def picture_of(session, title):
    """What the program shows once still: the window's pixels, or on Wayland its surface's."""
    if session.desktop.wayland:
        return session.wait_still(lambda: surface_image(session), what=f"the first picture of {title!r}")
    window = session.find_window(title)
    return session.wait_still(lambda: raw_image(window, 0, 0, *window.size()), what=f"the first picture of {title!r}")


def started_at(session, title, reference):
    """Seconds from exec to the right picture: on X11 as the X server holds it, on Wayland the
    buffer committed that weston then shows."""
    if not session.desktop.wayland:
        return first_picture(session, title, reference)[0]
    poll(lambda: surface_image(session) == reference, PICTURE_SECONDS, f"the first picture of {title!r}")
    return last_commit_before(session, time.time())


def run_where_players_are(program, setting, reference, environment, buses):
    binary, title, args = program
    desktop, _fonts = setting
    with TimedSession(binary, "players", desktop=desktop, args=args, environment=environment,
                      before_app=buses) as session:
        if reference is None:
            reference = picture_of(session, title)
        seconds = started_at(session, title, reference)
        rss, hwm, dirty = memory_kib(session.app.pid)
        threads = len(os.listdir(f"/proc/{session.app.pid}/task"))
        gl = len(mapped_files(session.app.pid, GL_LIBRARIES))
        faces = len(mapped_files(session.app.pid, FACE_FILES))
    return reference, {"start": [seconds], "rss": [rss], "dirty": [dirty], "threads": [threads], "gl": [gl],
                       "faces": [faces]}


def peers_of(desktop):
    """Sixteen as it starts, and on X11 Sixteen without GL too."""
    return ("peer", "peer_without_gl") if desktop == "xvfb" else ("peer",)


def report_where_players_are(figures, faces, args):
    rows = [
        ("first correct picture (X11) / committed (Wayland)", "start", 1000, "ms"),
        ("VmRSS once painted", "rss", 1 / 1024, "MiB"),
        ("Private_Dirty once painted", "dirty", 1, "kB"),
        ("threads", "threads", 1, ""),
        ("GL libraries mapped", "gl", 1, ""),
        ("face files mapped", "faces", 1, ""),
    ]
    buses = "a session bus alone" if args.no_accessibility_bus else "a session bus and the accessibility bus"
    print(f"{args.runs} runs after {args.warmup} warm-up, interleaved; {buses} in each")
    print(f"machine: {machine()}")
    checks = []
    median = statistics.median
    for setting in SETTINGS:
        desktop, fonts = setting
        peers = peers_of(desktop)
        names = ("game", "bare", *peers)
        by = {name: figures[(setting, name)] for name in names}
        print()
        print(f"### {'X11 (bare Xvfb)' if desktop == 'xvfb' else 'Wayland (weston nested in Xvfb)'}, "
              f"{'DejaVu alone' if fonts == 'dejavu' else 'every face installed'} ({faces[fonts]:,} faces)")
        print()
        print(f"| min / median / max | velmo | bare window | {' | '.join(PEER_NAMES[peer] for peer in peers)} | "
              f"{' | '.join(f'velmo / {PEER_NAMES[peer]}' for peer in peers)} | velmo / bare |")
        print("|---|---|---|" + "---|" * (2 * len(peers)))
        for label, key, scale, unit in rows:
            g = median(by["game"][key])
            others = (median(by[name][key]) for name in (*peers, "bare"))
            ratios = [f"{g / other:.2f}" if other else "-" for other in others]
            cells = " | ".join(spread(by[name][key], scale, unit) for name in names)
            print(f"| {label} | {cells} | {' | '.join(ratios)} |")
        if fonts == "system":
            for peer in peers:
                for key, limit in PEER_TARGETS[desktop].items():
                    ratio = median(by["game"][key]) / median(by[peer][key])
                    checks.append((f"{desktop}: {key} ≤ {limit} × {PEER_NAMES[peer]} ({ratio:.2f})", ratio <= limit))
            checks.append((f"{desktop}: no GL library mapped (every run)", max(by["game"]["gl"]) == 0))
    print()
    lean, full = figures[(("xvfb", "dejavu"), "game")], figures[(("xvfb", "system"), "game")]
    for key, limit in FONT_GROWTH.items():
        growth = median(full[key]) - median(lean[key])
        shown = f"{growth * 1000:+.1f} ms" if key == "start" else f"{growth:+.0f} kB"
        checks.append((f"X11: {key} grows by at most {limit * 1000 if key == 'start' else limit:g} "
                       f"{'ms' if key == 'start' else 'kB'} from DejaVu alone to every face ({shown})", growth <= limit))
    for label, met in checks:
        print(f"{'met   ' if met else 'MISSED'} {label}")
    return all(met for _, met in checks)


def where_players_are(args):
    """Every setting, each program by turns within each run, so that all see the same machine."""
    programs = {
        "game": (os.path.abspath(args.velmo), MAIN_TITLE, ()),
        "bare": (os.path.abspath(args.bare), BARE_TITLE, ()),
        "peer": (args.peer, PEER_TITLE, (PEER_GAME,)),
        "peer_without_gl": (args.peer, PEER_TITLE, (PEER_GAME,)),
    }
    missing = missing_tools(args)
    if missing:
        print(f"FAIL: the settings need Debian's {', '.join(missing)}", file=sys.stderr)
        return 2
    folder = tempfile.mkdtemp(prefix="velmo-probe-")
    dejavu = {"FONTCONFIG_FILE": dejavu_only_configuration(folder)}
    faces = {"dejavu": faces_known(dejavu), "system": faces_known({})}
    references, figures = {}, {}
    buses = session_bus if args.no_accessibility_bus else desktop_buses
    try:
        for run in range(args.warmup + args.runs):
            for setting in SETTINGS:
                for name, program in programs.items():
                    if name.startswith("peer") and name not in peers_of(setting[0]):
                        continue
                    key = (setting, name)
                    environment = dejavu if setting[1] == "dejavu" and name != "game" else {}
                    if name == "peer_without_gl":
                        environment = {**environment, **PEER_WITHOUT_GL}
                    references[key], part = run_where_players_are(program, setting, references.get(key), environment,
                                                                       buses)
                    if run >= args.warmup:
                        merge(figures.setdefault(key, {}), part)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 2
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return 0 if report_where_players_are(figures, faces, args) else 1


def main():
    parser = argparse.ArgumentParser(description="Start-up, memory, click and idle figures of the game beside a bare Qt window.")
    parser.add_argument("velmo", help="the game's binary")
    parser.add_argument("bare", help="the bare window's binary (velmo_bare_window)")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--warmup", type=int, default=1)
    parser.add_argument("--clicks", type=int, default=5, help="presses of an arrow, and of Ctrl+Left, in each run")
    parser.add_argument("--idle-seconds", type=float, default=5)
    parser.add_argument("--theme", help="a Qt platform theme to start both under, e.g. gtk3")
    parser.add_argument("--dejavu-alone", action="store_true",
                        help="the bare window under the system's fontconfig with DejaVu's folder only, as on a "
                             "lean machine (the game has its own set of faces anyway)")
    parser.add_argument("--where-players-are", action="store_true",
                        help="start only, beside Sixteen as well, on X11 with DejaVu alone and with every face "
                             "installed and on Wayland, each with a session bus and the accessibility bus")
    parser.add_argument("--no-accessibility-bus", action="store_true",
                        help="with --where-players-are: a session bus alone, as a desktop with no accessibility "
                             "service gives")
    parser.add_argument("--peer", default=PEER, help="Sixteen's binary (Debian's sgt-puzzles)")
    args = parser.parse_args()
    if args.runs < 1 or args.warmup < 1:
        parser.error("at least one run and one warm-up")
    if args.where_players_are:
        os.sync()
        return where_players_are(args)

    # A binary just linked sits in the page cache unwritten, and its pages would count as dirty.
    os.sync()
    programs = {
        "game": (os.path.abspath(args.velmo), MAIN_TITLE, True),
        "bare": (os.path.abspath(args.bare), BARE_TITLE, False),
    }
    references = {name: None for name in programs}
    figures = {name: {} for name in programs}
    folder = tempfile.mkdtemp(prefix="velmo-probe-")
    environment = {"FONTCONFIG_FILE": dejavu_only_configuration(folder)} if args.dejavu_alone else {}
    try:
        for run in range(args.warmup + args.runs):
            # By turns, so that both see the same state of the machine.
            for name, (binary, title, is_game) in programs.items():
                references[name], part = run_once(binary, title, references[name], args, is_game,
                                                  {} if is_game else environment)
                if run >= args.warmup:
                    merge(figures[name], part)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 2
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return 0 if report(figures, args) else 1


if __name__ == "__main__":
    sys.exit(main())
