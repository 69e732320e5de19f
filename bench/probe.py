#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Start-up and move probe: the real game and a bare Qt window, each on its own X server, run by turns.

import argparse
import os
import platform
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from harness import Failure, Session, mapped_files  # noqa: E402
from velmo_ui import CLIENT, MAIN_TITLE, MainWindow, arrow_rect, check_layout, origin  # noqa: E402
from Xlib import X, error  # noqa: E402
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
    """A session that notes when the application was started, optionally under another platform theme."""

    def __init__(self, binary, name, theme=None):
        super().__init__(binary, name, before_app=session_bus)
        self.theme = theme
        self.started = None

    def _start_app(self):
        # The harness fixes the application's environment; a theme is added to it here.
        popen = subprocess.Popen

        def themed(args, env, **kwargs):
            return popen(args, env={**env, "QT_QPA_PLATFORMTHEME": self.theme}, **kwargs)

        if self.theme:
            subprocess.Popen = themed
        try:
            self.started = time.monotonic()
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


def run_once(binary, title, reference, args, is_game):
    """One start of the program: its figures, and the reference picture if none was given."""
    with TimedSession(binary, "probe", args.theme) as session:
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
    figures = {"start": [seconds], "rss": [rss], "hwm": [hwm], "dirty": [dirty], "idle": [idle], "click": clicks}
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
        (f"CPU over {args.idle_seconds:g} idle s", "idle", 1000, "ms"),
        ("threads at rest", "threads", 1, ""),
        ("image plugins mapped", "plugins", 1, ""),
    ]
    print(f"{args.runs} runs after {args.warmup} warm-up, {args.clicks} clicks a run; theme {args.theme or 'none'}")
    print(f"machine: {machine()}")
    print()
    print("| min / median / max | velmo | bare window | velmo / bare (median) |")
    print("|---|---|---|---|")
    for label, key, scale, unit in rows:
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
        ("no CPU when idle (under 1 ms, every run)", max(game["idle"]) < 0.001),
        ("as many threads as the bare window (every run)", max(game["threads"]) <= min(bare["threads"])),
        ("no image plugin loaded (every run)", max(game["plugins"]) == 0),
    ]
    for label, met in checks:
        print(f"{'met   ' if met else 'MISSED'} {label}")
    return all(met for _, met in checks)


def main():
    parser = argparse.ArgumentParser(description="Start-up, memory, click and idle figures of the game beside a bare Qt window.")
    parser.add_argument("velmo", help="the game's binary")
    parser.add_argument("bare", help="the bare window's binary (velmo_bare_window)")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--warmup", type=int, default=1)
    parser.add_argument("--clicks", type=int, default=5, help="presses of an arrow in each run")
    parser.add_argument("--idle-seconds", type=float, default=5)
    parser.add_argument("--theme", help="a Qt platform theme to start both under, e.g. gtk3")
    args = parser.parse_args()
    if args.runs < 1 or args.warmup < 1:
        parser.error("at least one run and one warm-up")

    # A binary just linked sits in the page cache unwritten, and its pages would count as dirty.
    os.sync()
    programs = {
        "game": (os.path.abspath(args.velmo), MAIN_TITLE, True),
        "bare": (os.path.abspath(args.bare), BARE_TITLE, False),
    }
    references = {name: None for name in programs}
    figures = {name: {} for name in programs}
    try:
        for run in range(args.warmup + args.runs):
            # By turns, so that both see the same state of the machine.
            for name, (binary, title, is_game) in programs.items():
                references[name], part = run_once(binary, title, references[name], args, is_game)
                if run >= args.warmup:
                    merge(figures[name], part)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 2
    return 0 if report(figures, args) else 1


if __name__ == "__main__":
    sys.exit(main())
