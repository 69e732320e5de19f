# SPDX-License-Identifier: MIT
# Drives a GUI binary on a private X server and its desktop: windows, screenshots, input and cleanup.

import atexit
import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

from gi.repository import Gio
from Xlib import XK, X, display, error
from Xlib.ext import xtest

import desktops
from desktops import POLL_SECONDS, START_SECONDS
from picture import Image, grab  # noqa: F401 (the scripts take Image from here)

SCREEN_WIDTH = 1024
SCREEN_HEIGHT = 768
STOP_SECONDS = 5
# xdotool's names of the modifiers in a chord, and its default delay between key events.
MODIFIER_KEYS = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L", "super": "Super_L"}
KEY_DELAY_MS = 12


class Failure(Exception):
    """A check of an end-to-end test that did not hold."""


def check(condition, what):
    """A check outside a session: it fails with what was to hold."""
    if not condition:
        raise Failure(what)


# The step the test is at, for a failure that is no check of its own: an error of the harness, a
# desktop gone or a game that no longer answers.
_progress = {"step": "the start"}


def _die_with_parent():
    # Children must not outlive a test runner that was killed without a chance to clean up.
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def _stop_group(proc):
    if proc is None or proc.poll() is not None:
        return
    for sig, grace in ((signal.SIGTERM, STOP_SECONDS), (signal.SIGKILL, STOP_SECONDS)):
        try:
            os.killpg(proc.pid, sig)
        except ProcessLookupError:
            pass
        try:
            proc.wait(grace)
            return
        except subprocess.TimeoutExpired:
            continue


def _terminate_on_sigterm(signum, _frame):
    raise SystemExit(128 + signum)


signal.signal(signal.SIGTERM, _terminate_on_sigterm)


class Session:
    """A private X server, the desktop that runs on it, and one application; use it as a context manager.
    before_app(session), if given, runs once the desktop is up and may spawn programs the application
    needs from the start; the environment it returns joins the application's. A variable given as
    None is left unset. arguments(session), if given, gives the application's command line after its
    name, once the X server is up."""

    def __init__(self, binary, name, desktop="xvfb", app_environment=None, before_app=None, arguments=None):
        self.binary = binary
        self.arguments = arguments or (lambda _session: [])
        self.app_environment = app_environment or {}
        self.before_app = before_app
        self.name = f"{name}-{desktop}" if desktop != "xvfb" else name
        self.desktop = desktops.DESKTOPS[desktop]()
        self.temp_dir = tempfile.mkdtemp(prefix=f"velmo-e2e-{self.name}-")
        self.home_dir = os.path.join(self.temp_dir, "home")
        self.runtime_dir = os.path.join(self.temp_dir, "runtime")
        self.app_log_path = os.path.join(self.temp_dir, "app.log")
        self.width, self.height = SCREEN_WIDTH, SCREEN_HEIGHT
        self.xvfb = None
        self.app = None
        self.display = None
        self._helpers = []
        self._shots = 0
        self._log = None

    # --- life cycle -------------------------------------------------------

    def __enter__(self):
        atexit.register(self.close)
        try:
            os.mkdir(self.home_dir)
            os.mkdir(self.runtime_dir, 0o700)
            self._start_xvfb()
            self.desktop.start(self)
            if self.before_app is not None:
                self.app_environment = {**self.app_environment, **self.before_app(self)}
            self._start_app()
        except BaseException:
            self.close(keep=True)
            raise
        return self

    def __exit__(self, kind, value, _traceback):
        self.close(keep=kind is not None)
        return False

    def _start_xvfb(self):
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{self.width + self.desktop.margin}x{self.height}x24",
             "-nolisten", "tcp"],
            pass_fds=(write_fd,),
            stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.temp_dir, "xvfb.log"), "wb"),
            start_new_session=True,
            preexec_fn=_die_with_parent,
        )
        os.close(write_fd)
        number = b""
        deadline = time.monotonic() + START_SECONDS
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_fd], [], [], max(0.0, deadline - time.monotonic()))
            chunk = os.read(read_fd, 16) if ready else b""
            if not chunk:
                os.close(read_fd)
                raise Failure("Xvfb did not report its display number")
            number += chunk
        os.close(read_fd)
        self.display_name = ":" + number.decode().strip()
        self.display = display.Display(self.display_name)
        self.root = self.display.screen().root
        self._check_pixel_format()

    def _check_pixel_format(self):
        formats = {f.depth: f.bits_per_pixel for f in self.display.display.info.pixmap_formats}
        if formats.get(24) != 32 or self.display.display.info.image_byte_order != X.LSBFirst:
            raise Failure(f"unexpected X pixel format {formats}, byte order {self.display.display.info.image_byte_order}")

    def spawn(self, name, argv, env):
        """A program of the desktop, ended with the session; its output goes to NAME.log."""
        log = open(os.path.join(self.temp_dir, f"{name}.log"), "wb")
        self._helpers.append(
            subprocess.Popen(
                argv,
                env={"PATH": os.environ.get("PATH", "/usr/bin:/bin"), **env},
                stdin=subprocess.DEVNULL,
                stdout=log,
                stderr=subprocess.STDOUT,
                start_new_session=True,
                preexec_fn=_die_with_parent,
            )
        )
        log.close()

    def desktop_programs(self):
        """The programs of the desktop spawned so far, first spawned first."""
        return list(self._helpers)

    def start_session_bus(self, path=None):
        """A private session bus, as a desktop has one: by default in the session's runtime folder,
        where libdbus finds it unasked. Returns its address once it has its socket: programs that
        need the bus give up when it has none yet."""
        path = path or os.path.join(self.runtime_dir, "bus")
        address = f"unix:path={path}"
        env = {"XDG_RUNTIME_DIR": self.runtime_dir, "HOME": self.home_dir}
        self.spawn(os.path.basename(path), ["dbus-daemon", "--session", "--nofork", f"--address={address}"], env)
        self.wait_for(lambda: os.path.exists(path), START_SECONDS, f"the session bus {path}")
        return address

    @staticmethod
    def connect_bus(address):
        """This process on a bus that start_session_bus started."""
        return Gio.DBusConnection.new_for_address_sync(
            address,
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)

    def _start_app(self):
        # The game's whole environment: nothing comes from the runner's, so that an input method
        # (QT_IM_MODULE, XMODIFIERS), a platform theme (QT_QPA_PLATFORMTHEME, XDG_CURRENT_DESKTOP),
        # a session bus or a font configuration set there changes nothing. What the machine holds
        # besides, its fonts and cursor themes, leaves the results alone: the game names its own
        # faces, and the pointer waits where no window of the game is.
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "XDG_RUNTIME_DIR": self.runtime_dir,
            "HOME": self.home_dir,
            "LANG": "C.UTF-8",
            **self.desktop.app_environment(self),
            **self.app_environment,
        }
        env = {name: value for name, value in env.items() if value is not None}
        self._log = open(self.app_log_path, "wb")
        self.app = subprocess.Popen(
            [self.binary, *self.arguments(self)],
            env=env,
            cwd=self.home_dir,
            stdin=subprocess.DEVNULL,
            stdout=self._log,
            stderr=subprocess.STDOUT,
            start_new_session=True,
            preexec_fn=_die_with_parent,
        )

    def close(self, keep=False):
        atexit.unregister(self.close)
        _stop_group(self.app)
        if self._log is not None:
            self._log.close()
            self._log = None
        for helper in reversed(self._helpers):
            _stop_group(helper)
        self._helpers = []
        if self.display is not None:
            try:
                self.display.close()
            except error.ConnectionClosedError:
                pass
            self.display = None
        _stop_group(self.xvfb)
        if keep:
            print(f"[{self.name}] kept {self.temp_dir} (failure.txt, screenshots, app.log)", file=sys.stderr)
            log = self.app_log_path
            if os.path.exists(log) and os.path.getsize(log):
                print(open(log, "rb").read()[-2000:].decode(errors="replace"), file=sys.stderr)
        else:
            shutil.rmtree(self.temp_dir, ignore_errors=True)

    def wait_exit(self, timeout):
        """The application's exit status once it has ended."""
        try:
            return self.app.wait(timeout)
        except subprocess.TimeoutExpired:
            self.fail(f"the application still runs after {timeout} s")

    # --- waiting and failing ---------------------------------------------

    def save_screen(self, label):
        self._shots += 1
        path = os.path.join(self.temp_dir, f"{self._shots:02d}-{label}.png")
        self.screen_image().save_png(path)
        return path

    def fail(self, what):
        message = f"[{self.name}] {what}"
        # Kept beside the screenshot, so that a failure seen later in a kept folder still says why.
        with open(os.path.join(self.temp_dir, "failure.txt"), "w") as note:
            note.write(message + "\n")
        try:
            path = self.save_screen("failure")
            print(f"[{self.name}] screenshot of the screen: {path}", file=sys.stderr)
        except (error.XError, error.ConnectionClosedError, AttributeError):
            pass
        raise Failure(message)

    def check(self, condition, what):
        if not condition:
            self.fail(what)

    def wait_for(self, predicate, timeout, what, fail=True, seen=None):
        """Polls predicate until it gives a true value, which is returned; the application may be gone.
        Past the timeout it fails, telling what seen() describes last, or with fail=False gives the
        last value."""
        _progress["step"] = f"waiting for: {what}"
        deadline = time.monotonic() + timeout
        while True:
            result = predicate()
            if result:
                _progress["step"] = f"after: {what}"
                return result
            if time.monotonic() > deadline:
                if not fail:
                    return result
                self.fail(f"timed out after {timeout} s waiting for: {what}" + (f"; saw {seen()}" if seen else ""))
            time.sleep(POLL_SECONDS)

    def wait_until(self, predicate, timeout, what, seen=None):
        """Polls predicate until it gives a true value, which is returned; the application must run."""

        def running():
            result = predicate()
            if not result and self.app.poll() is not None:
                self.fail(f"{what}: the application ended with {self.app.returncode}")
            return result

        return self.wait_for(running, timeout, what, seen=seen)

    def wait_still(self, picture, timeout=5, quiet=0.2, what="a still picture"):
        """The picture given by picture() once it has stayed unchanged for quiet seconds."""
        state = {"last": None, "since": 0.0}

        def settled():
            now = time.monotonic()
            shot = picture()
            if shot != state["last"]:
                state["last"], state["since"] = shot, now
                return None
            return shot if now - state["since"] >= quiet else None

        return self.wait_until(settled, timeout, what)

    # --- windows ----------------------------------------------------------

    def top_levels(self):
        return self.desktop.top_levels(self)

    def windows_titled(self, title, viewable=True):
        return [w for w in self.top_levels() if w.title() == title and (not viewable or w.is_viewable())]

    def find_window(self, title, timeout=START_SECONDS):
        """The one viewable top-level window with that exact title."""

        def single():
            found = self.windows_titled(title)
            return found[0] if len(found) == 1 else None

        def seen():
            return f"the viewable windows {sorted(w.title() for w in self.top_levels() if w.is_viewable())}"

        return self.wait_until(single, timeout, f"a viewable window titled {title!r}", seen)

    def wait_gone(self, title, timeout=5):
        self.wait_until(lambda: not self.windows_titled(title), timeout, f"no viewable window titled {title!r}")

    def viewable_ids(self):
        """Ids of what is on the screen: a new one may be a popup, which has no title of its own."""
        return self.desktop.popup_ids(self)

    def screen_image(self):
        return grab(self.root, 0, 0, self.width, self.height)

    def create_cover(self, x, y, width, height):
        """A plain black window mapped over the given screen rectangle."""
        cover = self.root.create_window(
            x, y, width, height, 0, self.display.screen().root_depth,
            background_pixel=self.display.screen().black_pixel,
            override_redirect=True,
        )
        cover.map()
        self.display.sync()
        return desktops.XWindow(self, cover)

    # --- input ------------------------------------------------------------

    def xdotool(self, *args):
        try:
            subprocess.run(
                ["xdotool", *map(str, args)],
                env={**os.environ, "DISPLAY": self.display_name},
                check=True,
                timeout=START_SECONDS,
                stdout=subprocess.DEVNULL,
            )
        except (subprocess.CalledProcessError, subprocess.TimeoutExpired) as failed:
            self.fail(f"xdotool {' '.join(map(str, args))}: {failed}")

    def key(self, *keys):
        """Keys go to the window that has the focus. Each is a chord in xdotool's names, such as
        "ctrl+Right": its keys go down in order and up in reverse, with nothing added. xdotool
        itself would add the modifiers of the first entry it finds for the key's level, and where
        xkeyboard-config gives level 1 of the function keys an entry for Alt (2.48 does), its F5
        is Alt+F5."""
        for chord in keys:
            codes = [self._keycode(name) for name in chord.split("+")]
            events = [(X.KeyPress, code) for code in codes] + [(X.KeyRelease, code) for code in reversed(codes)]
            for kind, code in events:
                # The delay is the server's: it holds each event back that long after the last.
                xtest.fake_input(self.display, kind, code, time=KEY_DELAY_MS)
        self.display.sync()

    def _keycode(self, name):
        keysym = XK.string_to_keysym(MODIFIER_KEYS.get(name, name))
        code = self.display.keysym_to_keycode(keysym) if keysym else 0
        if not code:
            self.fail(f"no key {name!r} on the X server's keyboard")
        return code


def mapped_files(pid, fragments):
    """The files mapped into process pid whose paths hold any of fragments, each once."""
    with open(f"/proc/{pid}/maps") as maps:
        return sorted({line.split()[-1] for line in maps if any(fragment in line for fragment in fragments)})


def run(test):
    """Entry point of a test script: test(binary) with the binary from argv[1], or
    test(binary, desktop) for a scenario run as `script DESKTOP BINARY`."""
    if len(sys.argv) not in (2, 3) or (len(sys.argv) == 3 and sys.argv[1] not in desktops.DESKTOPS):
        sys.exit(f"usage: {sys.argv[0]} [{'|'.join(desktops.DESKTOPS)}] BINARY")
    binary = os.path.abspath(sys.argv[-1])
    started = time.monotonic()
    try:
        test(binary, *sys.argv[1:-1])
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    except Exception as error:
        traceback.print_exc()
        print(f"FAIL: {type(error).__name__}: {error}, {_progress['step']}", file=sys.stderr)
        sys.exit(1)
    print(f"PASS ({time.monotonic() - started:.1f} s)")
