# SPDX-License-Identifier: MIT
# Drives a GUI binary on a private X server: windows, screenshots, input and cleanup.

import atexit
import ctypes
import os
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

from Xlib import X, Xatom, display, error
from Xlib.protocol import event

SCREEN_WIDTH = 1024
SCREEN_HEIGHT = 768
POLL_SECONDS = 0.03
START_SECONDS = 10
STOP_SECONDS = 5


class Failure(Exception):
    """A check of an end-to-end test that did not hold."""


class Image:
    """An RGB picture, three bytes per pixel, rows top to bottom."""

    def __init__(self, width, height, rgb):
        self.width = width
        self.height = height
        self.rgb = bytes(rgb)

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i : i + 3])

    def crop(self, x, y, width, height):
        rows = [
            self.rgb[3 * ((y + r) * self.width + x) : 3 * ((y + r) * self.width + x + width)]
            for r in range(height)
        ]
        return Image(width, height, b"".join(rows))

    def mirrored(self):
        """Left to right."""
        return Image(
            self.width,
            self.height,
            b"".join(
                b"".join(self.row(r)[3 * c : 3 * c + 3] for c in reversed(range(self.width)))
                for r in range(self.height)
            ),
        )

    def flipped(self):
        """Top to bottom."""
        return Image(self.width, self.height, b"".join(self.row(r) for r in reversed(range(self.height))))

    def turned_clockwise(self):
        return Image(
            self.height,
            self.width,
            b"".join(
                bytes(self.pixel(c, self.height - 1 - r))
                for c in range(self.width)
                for r in range(self.height)
            ),
        )

    def row(self, r):
        return self.rgb[3 * r * self.width : 3 * (r + 1) * self.width]

    def __eq__(self, other):
        if not isinstance(other, Image):
            return NotImplemented
        return (self.width, self.height, self.rgb) == (other.width, other.height, other.rgb)

    def __hash__(self):
        return hash((self.width, self.height, self.rgb))

    def save_png(self, path):
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        raw = b"".join(b"\0" + self.row(r) for r in range(self.height))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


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
    """A private X server with one application on it; use it as a context manager."""

    def __init__(self, binary, name):
        self.binary = binary
        self.name = name
        self.temp_dir = tempfile.mkdtemp(prefix=f"velmo-e2e-{name}-")
        self.xvfb = None
        self.app = None
        self.display = None
        self._shots = 0
        self._log = None

    # --- life cycle -------------------------------------------------------

    def __enter__(self):
        atexit.register(self.close)
        try:
            self._start_xvfb()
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
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24", "-nolisten", "tcp"],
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

    def _start_app(self):
        home = os.path.join(self.temp_dir, "home")
        runtime = os.path.join(self.temp_dir, "runtime")
        os.mkdir(home)
        os.mkdir(runtime, 0o700)
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "DISPLAY": self.display_name,
            "QT_QPA_PLATFORM": "xcb",
            "XDG_RUNTIME_DIR": runtime,
            "HOME": home,
            "LANG": "C.UTF-8",
        }
        self._log = open(os.path.join(self.temp_dir, "app.log"), "wb")
        self.app = subprocess.Popen(
            [self.binary],
            env=env,
            cwd=home,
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
        if self.display is not None:
            try:
                self.display.close()
            except error.ConnectionClosedError:
                pass
            self.display = None
        _stop_group(self.xvfb)
        if keep:
            print(f"[{self.name}] kept {self.temp_dir} (screenshots, app.log)", file=sys.stderr)
            log = os.path.join(self.temp_dir, "app.log")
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
        try:
            path = self.save_screen("failure")
            print(f"[{self.name}] screenshot of the screen: {path}", file=sys.stderr)
        except (error.XError, error.ConnectionClosedError, AttributeError):
            pass
        raise Failure(what)

    def check(self, condition, what):
        if not condition:
            self.fail(what)

    def wait_until(self, predicate, timeout, what):
        """Polls predicate until it gives a true value, which is returned."""
        deadline = time.monotonic() + timeout
        while True:
            result = predicate()
            if result:
                return result
            if self.app.poll() is not None:
                self.fail(f"{what}: the application ended with {self.app.returncode}")
            if time.monotonic() > deadline:
                self.fail(f"timed out after {timeout} s waiting for: {what}")
            time.sleep(POLL_SECONDS)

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
        try:
            return [Window(self, w) for w in self.root.query_tree().children]
        except error.XError:
            return []

    def windows_titled(self, title, viewable=True):
        found = []
        for window in self.top_levels():
            if window.title() == title and (not viewable or window.is_viewable()):
                found.append(window)
        return found

    def find_window(self, title, timeout=START_SECONDS):
        """The one viewable top-level window with that exact title."""

        def single():
            found = self.windows_titled(title)
            return found[0] if len(found) == 1 else None

        return self.wait_until(single, timeout, f"a viewable window titled {title!r}")

    def wait_gone(self, title, timeout=5):
        self.wait_until(lambda: not self.windows_titled(title), timeout, f"no viewable window titled {title!r}")

    def viewable_ids(self):
        """Ids of the top-levels on the screen: a new one may be a popup, which has no title of its own."""
        return {window.id for window in self.top_levels() if window.is_viewable()}

    def screen_image(self):
        return _grab(self.root, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT)

    def create_cover(self, x, y, width, height):
        """A plain black window mapped over the given screen rectangle."""
        cover = self.root.create_window(
            x, y, width, height, 0, self.display.screen().root_depth,
            background_pixel=self.display.screen().black_pixel,
            override_redirect=True,
        )
        cover.map()
        self.display.sync()
        return Window(self, cover)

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
        """Keys go to the window that has the focus."""
        self.xdotool("key", *keys)


def _grab(drawable, x, y, width, height):
    reply = drawable.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
    data = reply.data
    rgb = bytearray(width * height * 3)
    rgb[0::3] = data[2::4]
    rgb[1::3] = data[1::4]
    rgb[2::3] = data[0::4]
    return Image(width, height, rgb)


class Window:
    """A top-level X window of the session."""

    def __init__(self, session, xwindow):
        self.session = session
        self.xwindow = xwindow
        self.id = xwindow.id

    def title(self):
        """The title, or "" for none or a window that is gone."""
        d = self.session.display
        try:
            net = self.xwindow.get_full_property(d.intern_atom("_NET_WM_NAME"), d.intern_atom("UTF8_STRING"))
            legacy = None if net and net.value else self.xwindow.get_full_property(Xatom.WM_NAME, X.AnyPropertyType)
        except error.XError:
            return ""
        if net is not None and net.value:
            value = net.value
            return value.decode("utf-8") if isinstance(value, bytes) else value
        if legacy is None or not legacy.value:
            return ""
        value = legacy.value
        return value.decode("latin-1") if isinstance(value, bytes) else value

    def is_viewable(self):
        try:
            return self.xwindow.get_attributes().map_state == X.IsViewable
        except error.XError:
            return False

    def geometry(self):
        """(x, y, width, height) with x and y on the screen."""
        g = self.xwindow.get_geometry()
        origin = self.xwindow.translate_coords(self.session.root, 0, 0)
        return -origin.x, -origin.y, g.width, g.height

    def size(self):
        g = self.xwindow.get_geometry()
        return g.width, g.height

    def screenshot(self):
        if not self.is_viewable():
            self.session.fail(f"window {self.title()!r} is not on the screen")
        width, height = self.size()
        return _grab(self.xwindow, 0, 0, width, height)

    def focus(self):
        self.session.xdotool("windowfocus", "--sync", self.id)

    def key(self, *keys):
        self.focus()
        self.session.key(*keys)

    def click(self, x, y, button=1, repeat=1):
        """Presses a mouse button at (x, y) in window coordinates; repeat 2 is a double click."""
        self.session.xdotool(
            "mousemove", "--window", self.id, x, y,
            "click", "--repeat", repeat, "--delay", 80, button,
        )

    def unmap(self):
        self.session.xdotool("windowunmap", "--sync", self.id)

    def map(self):
        self.session.xdotool("windowmap", "--sync", self.id)

    def move(self, x, y):
        self.session.xdotool("windowmove", "--sync", self.id, x, y)

    def destroy(self):
        self.xwindow.destroy()
        self.session.display.sync()

    def request_close(self):
        """What a window manager's close box sends."""
        d = self.session.display
        protocols = d.intern_atom("WM_PROTOCOLS")
        delete = d.intern_atom("WM_DELETE_WINDOW")
        message = event.ClientMessage(
            window=self.xwindow,
            client_type=protocols,
            data=(32, [delete, X.CurrentTime, 0, 0, 0]),
        )
        self.xwindow.send_event(message, event_mask=X.NoEventMask)
        d.flush()


def run(test):
    """Entry point of a test script: test(binary) with the binary from argv[1]."""
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} BINARY")
    binary = os.path.abspath(sys.argv[1])
    started = time.monotonic()
    try:
        test(binary)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    print(f"PASS ({time.monotonic() - started:.1f} s)")
