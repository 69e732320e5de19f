# SPDX-License-Identifier: MIT
# The desktops a player may run the game in, each on a private X server: a bare X server, the
# openbox window manager, and the weston and KWin compositors nested in X with the game on
# Wayland, where weston leaves the frames to the game and KWin draws them.

import json
import math
import os
import re
import shutil
import string
import subprocess
import time

from gi.repository import Gio, GLib
from Xlib import X, Xatom, error
from Xlib.protocol import event

from picture import grab

POLL_SECONDS = 0.03
START_SECONDS = 10


class XWindow:
    """A top-level X client window of the session."""

    def __init__(self, session, xwindow):
        self.session = session
        self.xwindow = xwindow
        self.id = xwindow.id

    def _property(self, name, kind=X.AnyPropertyType):
        d = self.session.display
        try:
            found = self.xwindow.get_full_property(d.intern_atom(name), kind)
        except error.XError:
            return None
        return found.value if found is not None else None

    def title(self):
        """The title, or "" for none or a window that is gone."""
        net = self._property("_NET_WM_NAME", self.session.display.intern_atom("UTF8_STRING"))
        if net:
            return net.decode("utf-8") if isinstance(net, bytes) else net
        legacy = self._property("WM_NAME")
        if not legacy:
            return ""
        return legacy.decode("latin-1") if isinstance(legacy, bytes) else legacy

    def is_viewable(self):
        try:
            return self.xwindow.get_attributes().map_state == X.IsViewable
        except error.XError:
            return False

    def geometry(self):
        """(x, y, width, height) of the window's own area, x and y on the screen."""
        g = self.xwindow.get_geometry()
        origin = self.xwindow.translate_coords(self.session.root, 0, 0)
        return -origin.x, -origin.y, g.width, g.height

    def frame_geometry(self):
        """The geometry with the frame the window manager reports in _NET_FRAME_EXTENTS."""
        x, y, width, height = self.geometry()
        left, right, top, bottom = self._property("_NET_FRAME_EXTENTS", Xatom.CARDINAL) or (0, 0, 0, 0)
        return x - left, y - top, width + left + right, height + top + bottom

    def size(self):
        g = self.xwindow.get_geometry()
        return g.width, g.height

    def transient_for(self):
        found = self._property("WM_TRANSIENT_FOR", Xatom.WINDOW)
        return found[0] if found else None

    def allowed_actions(self):
        d = self.session.display
        return {d.get_atom_name(atom) for atom in self._property("_NET_WM_ALLOWED_ACTIONS", Xatom.ATOM) or ()}

    def title_icon_is_blank(self):
        """No icon offered to the window manager (_NET_WM_ICON), or only transparent ones."""
        values = list(self._property("_NET_WM_ICON", Xatom.CARDINAL) or ())
        pixels = []
        while len(values) >= 2:
            count = values[0] * values[1]
            pixels += values[2 : 2 + count]
            values = values[2 + count :]
        return all(pixel >> 24 == 0 for pixel in pixels)

    def screenshot(self):
        if not self.is_viewable():
            self.session.fail(f"window {self.title()!r} is not on the screen")
        width, height = self.size()
        return grab(self.xwindow, 0, 0, width, height)

    def has_focus(self):
        """Whether X's input focus is on the window, so that keys go to it wherever the pointer is."""
        focus = self.session.display.get_input_focus().focus
        return getattr(focus, "id", None) == self.id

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

    def minimize(self):
        self.session.xdotool("windowminimize", "--sync", self.id)

    def activate(self):
        """Asks the window manager to activate the window. Not waited for: a window under a modal box
        hands the focus on to the box, and may never be the active window itself."""
        self.session.xdotool("windowactivate", self.id)

    def request_close(self):
        """What a window manager's close box sends."""
        d = self.session.display
        message = event.ClientMessage(
            window=self.xwindow,
            client_type=d.intern_atom("WM_PROTOCOLS"),
            data=(32, [d.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]),
        )
        self.xwindow.send_event(message, event_mask=X.NoEventMask)
        d.flush()

    def request_maximize(self):
        """What a pager or a keyboard binding sends to the window manager."""
        d = self.session.display
        state = d.intern_atom("_NET_WM_STATE")
        vertical, horizontal = d.intern_atom("_NET_WM_STATE_MAXIMIZED_VERT"), d.intern_atom("_NET_WM_STATE_MAXIMIZED_HORZ")
        message = event.ClientMessage(window=self.xwindow, client_type=state, data=(32, [1, vertical, horizontal, 1, 0]))
        self.session.root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        d.flush()

    def destroy(self):
        self.xwindow.destroy()
        self.session.display.sync()


class BareX:
    """An X server with no window manager: the game's windows are the root's children."""

    name = "xvfb"
    window_manager = False
    wayland = False
    # What only an X server lets a test do to the game's windows.
    x_windows = True
    # Whether the desktop draws the frames of the game's Wayland windows, and whether the icon in
    # each title bar is the one the game gives the window.
    server_frames = False
    window_icons = True

    # The desktop's own keys that would maximise or fill the screen with the active window, and
    # the modifier with which a right-button drag resizes a window.
    window_keys = ()
    resize_modifier = None
    # Room on the X screen beside the desktop's own picture.
    margin = 0

    def start(self, session):
        pass

    def app_environment(self, session):
        return {"DISPLAY": session.display_name, "QT_QPA_PLATFORM": "xcb"}

    def top_levels(self, session):
        try:
            return [XWindow(session, w) for w in session.root.query_tree().children]
        except error.XError:
            return []

    def popup_ids(self, session):
        return {w.id for w in self.top_levels(session) if w.is_viewable()}

    def click_title(self, window, repeat=1):
        return False

    def drag(self, session, start, end, button=1, modifier=None):
        """A press at start, a move to end and the release there, in screen coordinates."""
        held = ("keydown", modifier) if modifier else ()
        released = ("keyup", modifier) if modifier else ()
        middle = ((start[0] + end[0]) // 2, (start[1] + end[1]) // 2)
        session.xdotool(*held, "mousemove", *start, "mousedown", button)
        session.xdotool("mousemove", *middle)
        session.xdotool("mousemove", *end, "mouseup", button, *released)


class Openbox(BareX):
    """The openbox window manager: frames, focus, placement and the actions it allows."""

    name = "openbox"
    window_manager = True
    resize_modifier = "alt"

    def start(self, session):
        home = os.path.join(session.temp_dir, "wm-home")
        os.mkdir(home)
        session.spawn(
            "openbox",
            ["openbox", "--sm-disable"],
            {"DISPLAY": session.display_name, "HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config")},
        )
        check = session.display.intern_atom("_NET_SUPPORTING_WM_CHECK")

        def managing():
            try:
                return session.root.get_full_property(check, Xatom.WINDOW) is not None
            except error.XError:
                return False

        session.wait_for(managing, START_SECONDS, "openbox managing the screen")
        self._wait_answering(session)

    def _wait_answering(self, session):
        """Openbox names itself on the root before its start-up is over, and what reaches it in
        between is lost: a window mapped then never shows. A request for a window's frame extents
        is answered only once openbox handles events, so one is asked for on a window of the
        harness's own, again and again, until the answer comes."""
        d = session.display
        probe = session.root.create_window(0, 0, 100, 100, 0, d.screen().root_depth)
        message = event.ClientMessage(
            window=probe, client_type=d.intern_atom("_NET_REQUEST_FRAME_EXTENTS"), data=(32, [0, 0, 0, 0, 0])
        )
        extents = d.intern_atom("_NET_FRAME_EXTENTS")

        def answered():
            try:
                if probe.get_full_property(extents, Xatom.CARDINAL) is not None:
                    return True
                session.root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
                d.flush()
            except error.XError:
                pass
            return False

        session.wait_for(answered, START_SECONDS, "openbox answering a request")
        probe.destroy()
        d.sync()

    def top_levels(self, session):
        d = session.display
        try:
            listed = session.root.get_full_property(d.intern_atom("_NET_CLIENT_LIST"), Xatom.WINDOW)
        except error.XError:
            return []
        return [XWindow(session, d.create_resource_object("window", w)) for w in (listed.value if listed else ())]

    def popup_ids(self, session):
        # Menus are override-redirect windows on the root, beside the frames.
        return {w.id for w in BareX.top_levels(self, session) if w.is_viewable()}

    def click_title(self, window, repeat=1):
        """Clicks the frame's title bar, left of its centre, where no button is."""
        x, y, width, _ = window.geometry()
        fx, fy, fwidth, _ = window.frame_geometry()
        session = window.session
        session.xdotool("mousemove", fx + fwidth // 3, (fy + y) // 2, "click", "--repeat", repeat, "--delay", 80, 1)
        return True


VIEW = re.compile(r"^\s*View \d+ \(role ([\w-]+|\(null\)), PID (\d+), surface ID (\d+), (.*), 0x[0-9a-f]+\):$")
POSITION = re.compile(r"^\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)$")
OPAQUE = re.compile(r"^\s*\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\]$")
TITLED = re.compile(r"^top-level window '(.*)' of ")
# What a title bar of the game's, one line of text with room round it, may measure.
TITLE_BAR_HEIGHTS = (12, 40)
DRAG_STEPS = 10
DRAG_SECONDS = 0.5
# How long a compositor may take on a busy machine to move a window it has taken up a drag of.
DRAG_TAKEN_SECONDS = 2
# How far right of a window's left edge its title bar's icon may stand.
ICON_ROW = 30
# How far left of a window's right edge the buttons of its title bar may stand.
BUTTON_ROW = 80


class NestedCompositor:
    """A Wayland compositor whose output is a window on the X server: the pointer and the keys reach
    the game through that window, and the pictures are taken from the X screen."""

    window_manager = True
    wayland = True
    x_windows = False
    # Room beside the compositor's window, from which the pointer comes in for every click: the
    # compositor learns where it is anew each time it enters. Moved within the window only, its
    # idea of the pointer drifts by a pixel now and then.
    margin = 32

    def app_environment(self, session):
        return {"WAYLAND_DISPLAY": self.socket, "QT_QPA_PLATFORM": "wayland"}

    def _enter(self, session, x, y):
        """The pointer from beside the compositor's window straight to (x, y) on its output."""
        ox, oy = self.origin
        session.xdotool("mousemove", ox + session.width + self.margin // 2, oy + session.height // 2)
        session.xdotool("mousemove", ox + x, oy + y)

    def click_output(self, session, x, y, button=1, repeat=1):
        self._enter(session, x, y)
        session.xdotool("click", "--repeat", repeat, "--delay", 80, button)
        self.park_pointer(session)

    def drag(self, session, start, end, button=1, modifier=None):
        """As a hand drags, in output coordinates: the pointer moves on over half a second, so that
        the compositor has taken over the drag before the pointer reaches its end."""
        ox, oy = self.origin
        self._enter(session, *start)
        steps = []
        for step in range(1, DRAG_STEPS + 1):
            x = ox + start[0] + (end[0] - start[0]) * step // DRAG_STEPS
            y = oy + start[1] + (end[1] - start[1]) * step // DRAG_STEPS
            steps += ["sleep", DRAG_SECONDS / DRAG_STEPS, "mousemove", x, y]
        held = ("keydown", modifier) if modifier else ()
        released = ("keyup", modifier) if modifier else ()
        session.xdotool(*held, "mousedown", button, *steps, "mouseup", button, *released)
        self.park_pointer(session)

    def park_pointer(self, session):
        """In the bottom right corner, which no window of the game covers: the compositor draws the
        pointer into its picture wherever it last saw it."""
        ox, oy = self.origin
        session.xdotool("mousemove", ox + session.width - 2, oy + session.height - 2)

    def take_output(self, session, output):
        """Keys go to the compositor wherever the pointer waits."""
        origin = output.translate_coords(session.root, 0, 0)
        self.origin = (-origin.x, -origin.y)
        session.xdotool("windowfocus", "--sync", output.id)
        self.park_pointer(session)

    def session_shot(self, session):
        self.park_pointer(session)
        return session.screen_image()


class OutputWindow:
    """A window of the game on a nested compositor's output, as the compositor lists it; its
    coordinates are on that output."""

    def move(self, x, y):
        """Drags the title bar until the window's area stands at (x, y) on the output. Now and then
        the compositor takes up no drag: weston one whose button is up before it has seen the
        press, KWin one on a busy machine. Then the hand drags once more."""
        session = self.session
        wx, wy, _, _ = self.geometry()
        deadline = time.monotonic() + START_SECONDS
        while time.monotonic() < deadline:
            grip = self.grip()
            session.desktop.drag(session, grip, (grip[0] + x - wx, grip[1] + y - wy))
            if session.wait_for(lambda: self.geometry()[:2] != (wx, wy), DRAG_TAKEN_SECONDS, "the drag taken up", fail=False):
                return
        session.fail(f"{self.title()!r} moved by dragging its title bar")

    def _fresh(self):
        for window in self.session.desktop.windows(self.session):
            if window.id == self.id:
                return window
        return None

    def now(self):
        """The window as the compositor lists it now, or as last seen once it is gone."""
        return self._fresh() or self

    def size(self):
        return self.geometry()[2:]

    def screenshot(self):
        x, y, width, height = self.geometry()
        self.session.desktop.park_pointer(self.session)
        return self.session.screen_image().crop(x, y, width, height)

    def focus(self):
        """The compositor gives the keyboard to the window whose frame was clicked."""
        self.session.desktop.click_title(self)

    def key(self, *keys):
        self.focus()
        self.session.key(*keys)

    def click(self, x, y, button=1, repeat=1):
        wx, wy, _, _ = self.geometry()
        self.session.desktop.click_output(self.session, wx + x, wy + y, button, repeat)


class WestonView(OutputWindow):
    """A window of the game as weston's scene graph shows it; coordinates are on weston's output."""

    def __init__(self, session, surface, role, title, outer, opaque):
        self.session = session
        self.id = surface
        self.role = role
        self._title = title
        self.outer = outer
        self.opaque = opaque

    @property
    def inner(self):
        """The window's own area: the opaque part where Qt draws a frame round it, else all but the
        title bar the game draws at its top."""
        if self.opaque:
            return self.opaque
        ox, oy, ox2, oy2 = self.outer
        return ox, oy + self.session.desktop.title_bar_height(self), ox2, oy2

    def title(self):
        fresh = self._fresh()
        return fresh._title if fresh else ""

    def is_viewable(self):
        return self._fresh() is not None

    def geometry(self):
        fresh = self._fresh() or self
        x, y, x2, y2 = fresh.inner
        return x, y, x2 - x, y2 - y

    frame_geometry = geometry

    def title_buttons(self):
        """The centres of the buttons drawn at the right of the title bar, rightmost first."""
        ox, oy, ox2, _ = self.now().outer
        self.session.desktop.park_pointer(self.session)
        shot = self.session.screen_image()
        band = range(oy + 2, oy + self.session.desktop.title_bar_height(self) - 1)
        inked = [x for x in range(ox2 - 2, ox2 - BUTTON_ROW, -1) if any(max(shot.pixel(x, y)) < 180 for y in band)]
        buttons = []
        for x in inked:
            if buttons and buttons[-1][-1] - x <= 2:
                buttons[-1].append(x)
            else:
                buttons.append([x])
        return [((b[0] + b[-1]) // 2, oy + self.session.desktop.title_bar_height(self) // 2) for b in buttons]

    def title_icon_is_blank(self):
        """Nothing drawn at the left end of the title bar, where the game puts a window's icon."""
        ox, oy, _, _ = self.now().outer
        shot = self.session.desktop.session_shot(self.session)
        fill = shot.pixel(ox + 2, oy + 2)
        bar = self.session.desktop.title_bar_height(self) - 1
        return all(shot.pixel(x, y) == fill for x in range(ox + 2, ox + ICON_ROW) for y in range(oy + 1, oy + bar))

    def caption_ink(self):
        """The darkest colour of the caption, which the game centres between the title bar's icon
        and its buttons."""
        ox, oy, ox2, _ = self.now().outer
        shot = self.session.desktop.session_shot(self.session)
        bar = self.session.desktop.title_bar_height(self) - 1
        band = (shot.pixel(x, y) for x in range(ox + ICON_ROW, ox2 - BUTTON_ROW) for y in range(oy + 1, oy + bar))
        return min(band, key=sum)

    def request_close(self):
        buttons = self.title_buttons()
        if not buttons:
            self.session.fail(f"no close box in the frame of {self.title()!r}")
        self.session.desktop.click_output(self.session, *buttons[0])

    def grip(self):
        """Where the hand takes the title bar the game draws."""
        ox, oy, ox2, _ = self.now().outer
        return ox + (ox2 - ox) // 3, oy + self.session.desktop.title_bar_height(self) // 2


class Weston(NestedCompositor):
    """Weston nested in the X server through its X11 backend; the game runs on Wayland there and
    draws its own title bars, as weston draws no frame for it."""

    name = "weston"
    server_frames = False
    window_icons = True
    window_keys = ("super+shift+m", "super+shift+f")
    resize_modifier = "super"
    socket = "velmo-e2e"

    def start(self, session):
        self._title_bar = None
        config = os.path.join(session.temp_dir, "weston.ini")
        with open(config, "w") as out:
            # No panel, no animations, no screen lock: a still desktop whose pictures can be compared.
            out.write(
                "[core]\nidle-time=0\n"
                "[shell]\npanel-position=none\nlocking=false\nbackground-color=0xff2e3436\n"
                "animation=none\nclose-animation=none\nstartup-animation=none\nfocus-animation=none\n"
            )
        self.env = {"XDG_RUNTIME_DIR": session.runtime_dir, "HOME": session.home_dir}
        session.spawn(
            "weston",
            [
                "weston", "--backend=x11-backend.so", "--use-pixman", "--debug", f"--config={config}",
                f"--socket={self.socket}", f"--width={session.width}", f"--height={session.height}",
                "--idle-time=0",
            ],
            {**self.env, "DISPLAY": session.display_name},
        )
        self.output = session.wait_for(lambda: self._output_window(session), START_SECONDS, "weston's output window")
        session.wait_for(
            lambda: any("background for output" in line for line in self._scene(session)),
            START_SECONDS,
            "weston's desktop shell",
        )
        self.take_output(session, self.output)

    def _output_window(self, session):
        for w in BareX.top_levels(self, session):
            if w.is_viewable() and w.title().startswith("Weston Compositor"):
                return w.xwindow
        return None

    def _scene(self, session):
        try:
            done = subprocess.run(
                ["weston-debug", "scene-graph"],
                env={"PATH": os.environ.get("PATH", "/usr/bin:/bin"), **self.env, "WAYLAND_DISPLAY": self.socket},
                capture_output=True,
                timeout=START_SECONDS,
            )
        except subprocess.TimeoutExpired:
            return []
        return done.stdout.decode("utf-8", errors="replace").splitlines()

    def windows(self, session):
        """The game's windows and popups, topmost first."""
        found, current = [], None
        for line in self._scene(session):
            view = VIEW.match(line)
            if view:
                role, pid, surface, what = view.groups()
                current = None
                if session.app is not None and int(pid) == session.app.pid and role.startswith("xdg_"):
                    titled = TITLED.match(what)
                    current = {"surface": int(surface), "role": role, "title": titled.group(1) if titled else ""}
                    found.append(current)
                continue
            if current is None:
                continue
            position, opaque = POSITION.match(line), OPAQUE.match(line)
            if position:
                current["outer"] = tuple(map(int, position.groups()))
            elif opaque:
                current["opaque"] = tuple(map(int, opaque.groups()))
        return [
            WestonView(session, v["surface"], v["role"], v["title"], v["outer"], v.get("opaque"))
            for v in found
            if "outer" in v
        ]

    def top_levels(self, session):
        return [v for v in self.windows(session) if v.role == "xdg_toplevel"]

    def popup_ids(self, session):
        return {v.id for v in self.windows(session)}

    def title_bar_height(self, view):
        """Measured once, on the first window drawn: the bar is a plain fill across the window's
        full width, ended by a line of another colour."""
        if self._title_bar is None and view.role == "xdg_toplevel":
            session = view.session

            def measured():
                ox, oy, ox2, oy2 = view.now().outer
                shot = self.session_shot(session)
                fill = shot.pixel(ox + 2, oy + 2)
                edge = next((y for y in range(oy + 3, oy2) if shot.pixel(ox + 2, y) != fill), oy)
                height = edge + 1 - oy
                plain = all(shot.pixel(x, oy + 2) == fill for x in (ox + 2, (ox + ox2) // 2 - 80, ox2 - 60))
                return height if plain and TITLE_BAR_HEIGHTS[0] <= height <= TITLE_BAR_HEIGHTS[1] else None

            self._title_bar = session.wait_until(measured, START_SECONDS, "the game's title bar drawn")
        return self._title_bar or 0

    def click_title(self, window, repeat=1):
        ox, oy, ox2, _ = window.now().outer
        self.click_output(window.session, ox + (ox2 - ox) // 3, oy + self.title_bar_height(window) // 2, repeat=repeat)
        return True


# Asked of KWin through a script, which prints what it finds into KWin's log; $windows is the
# call that lists the windows, which KWin 6 renamed.
KWIN_DUMP = string.Template("""
var found = [];
var windows = workspace.$windows();
for (var i = 0; i < windows.length; i++) {
    var w = windows[i];
    var rect = function (r) { return [r.x, r.y, r.width, r.height]; };
    found.push({id: w.internalId.toString(), pid: w.pid, caption: w.caption, popup: w.popupWindow,
                frame: rect(w.frameGeometry), buffer: rect(w.bufferGeometry), minimized: w.minimized,
                hidden: w.hidden, active: w.active, maximizable: w.maximizable, resizeable: w.resizeable,
                minimizable: w.minimizable, closeable: w.closeable, noBorder: w.noBorder,
                transientFor: w.transientFor ? w.transientFor.internalId.toString() : null});
}
print("velmo-windows " + JSON.stringify(found));
""")
KWIN_VERSION = re.compile(r"^kwin\S* (\d+)\.(\d+)", re.MULTILINE)
KWIN_DUMPED = re.compile(r"^js: velmo-windows (.*)$")
KWIN_SCRIPT_SECONDS = 1
# The private bus KWin is reached on: no service is started on demand, so that nothing outlives
# the session.
def on_pixels(rect):
    """The pixels a rectangle of KWin's covers on its output. KWin 6 may place a window at half a
    pixel, as it centres one of an odd size, and draws it from the pixel that rounding half up gives,
    where Python's round() would take the even one."""
    x, y, width, height = rect
    left, top = math.floor(x + 0.5), math.floor(y + 0.5)
    return left, top, math.floor(x + width + 0.5) - left, math.floor(y + height + 0.5) - top


class KWinWindow(OutputWindow):
    """A window of the game as KWin reports it; coordinates are on KWin's output."""

    def __init__(self, session, found):
        self.session = session
        self.found = found
        self.id = found["id"]

    def title(self):
        fresh = self._fresh()
        return fresh.found["caption"] if fresh else ""

    def is_viewable(self):
        fresh = self._fresh()
        return fresh is not None and not fresh.found["minimized"] and not fresh.found["hidden"]

    def geometry(self):
        """The window's own area: the surface the game draws, inside the frame KWin draws."""
        return on_pixels(self.now().found["buffer"])

    def frame_geometry(self):
        return on_pixels(self.now().found["frame"])

    def offers(self):
        """What KWin offers on the window: the names of its window operations that it allows."""
        found = self.now().found
        return {name for name in ("maximizable", "resizeable", "minimizable", "closeable") if found[name]}

    def title_bar(self):
        """The band of the frame above the window's area: (left, top, right, height)."""
        fx, fy, fwidth, _ = self.frame_geometry()
        _, y, _, _ = self.geometry()
        return fx, fy, fx + fwidth, y - fy

    def request_close(self):
        """A click on the close box at the right end of the frame's title bar."""
        _, top, right, height = self.title_bar()
        self.session.desktop.click_output(self.session, right - height // 2, top + height // 2)

    def minimize(self):
        """A click on the minimise button, left of the close box: the window can be neither
        maximised nor resized, so no other button stands between them."""
        _, top, right, height = self.title_bar()
        self.session.desktop.click_output(self.session, right - height // 2 - height, top + height // 2)

    def grip(self):
        """Where the hand takes the title bar of KWin's frame."""
        left, top, right, height = self.title_bar()
        return left + (right - left) // 3, top + height // 2


class KWin(NestedCompositor):
    """KWin's Wayland session nested in the X server, which draws every window's frame itself."""

    name = "kwin"
    server_frames = True
    # KWin shows in the frame the icon of the desktop entry the window names.
    window_icons = False
    # Maximise, and quick tiling to the top half.
    window_keys = ("super+Prior", "super+Up")
    resize_modifier = "super"
    socket = "velmo-e2e-kwin"

    def start(self, session):
        home = os.path.join(session.temp_dir, "kwin-home")
        config = os.path.join(home, ".config")
        os.makedirs(config)
        # No animations: a still desktop whose pictures can be compared.
        with open(os.path.join(config, "kdeglobals"), "w") as out:
            out.write("[KDE]\nAnimationDurationFactor=0\n")
        # KWin's own bus, outside the runtime folder, so that the game finds no bus unless its
        # session gives it one.
        bus = session.start_session_bus(os.path.join(session.temp_dir, "kwin-bus"))
        # The packaged binary carries a file capability, which some containers refuse to run; a
        # copy runs the same code without it.
        binary = os.path.join(session.temp_dir, "kwin_wayland")
        shutil.copy("/usr/bin/kwin_wayland", binary)
        self.env = {"XDG_RUNTIME_DIR": session.runtime_dir, "HOME": home, "XDG_CONFIG_HOME": config}
        self._learn_release(session, binary)
        self.log = os.path.join(session.temp_dir, "kwin.log")
        session.spawn(
            "kwin",
            [
                binary, "--x11-display", session.display_name, "--width", str(session.width),
                "--height", str(session.height), "--socket", self.socket, "--no-lockscreen",
            ],
            {
                **self.env, "DISPLAY": session.display_name, "DBUS_SESSION_BUS_ADDRESS": bus,
                "KWIN_COMPOSE": "Q", "LIBGL_ALWAYS_SOFTWARE": "1",
            },
        )
        self.bus = session.connect_bus(bus)
        self.script = os.path.join(session.temp_dir, "kwin-windows.js")
        with open(self.script, "w") as out:
            out.write(KWIN_DUMP.substitute(windows=self.window_list))
        self.asked = 0
        output = session.wait_for(lambda: self._output_window(session), START_SECONDS, "KWin's output window")
        session.wait_for(lambda: self._dump(session) is not None, START_SECONDS, "KWin's scripting")
        self.take_output(session, output)

    def _learn_release(self, session, binary):
        """What differs between the KWin releases the game meets, by the version KWin gives: the one
        place that knows them."""
        done = subprocess.run(
            [binary, "--version"], env={"PATH": os.environ.get("PATH", "/usr/bin:/bin"), **self.env},
            capture_output=True, timeout=START_SECONDS,
        )
        found = KWIN_VERSION.search(done.stdout.decode("utf-8", errors="replace"))
        if not found:
            session.fail(f"KWin gives no version: {done.stdout!r}")
        self.version = tuple(map(int, found.groups()))
        self.window_list = "windowList" if self.version >= (6, 0) else "clientList"
        # KWin 5 minimises a box alone and leaves its main window on the screen; KWin 6 takes the
        # main window along, as openbox does.
        self.minimises_main_with_box = self.version >= (6, 0)

    def _output_window(self, session):
        for w in BareX.top_levels(self, session):
            if w.is_viewable() and w.size() == (session.width, session.height):
                return w.xwindow
        return None

    def _call(self, path, interface, method, args, reply):
        return self.bus.call_sync(
            "org.kde.KWin", path, interface, method, args, GLib.VariantType(reply),
            Gio.DBusCallFlags.NO_AUTO_START, START_SECONDS * 1000, None).unpack()

    def _dump(self, session):
        """What KWin's script prints of its windows, or None while KWin does not answer. Now and
        then, as a window comes or goes, a script started runs never; it is loaded anew."""

        def answered():
            self.asked += 1
            name = f"velmo-windows-{self.asked}"
            start = os.path.getsize(self.log)
            try:
                self._call("/Scripting", "org.kde.kwin.Scripting", "loadScript", GLib.Variant("(ss)", (self.script, name)), "(i)")
                self._call("/Scripting", "org.kde.kwin.Scripting", "start", None, "()")
            except GLib.GError:
                return None

            def printed():
                with open(self.log, encoding="utf-8", errors="replace") as log:
                    log.seek(start)
                    for line in log:
                        # A line KWin is still writing holds part of the list: it is read whole
                        # at the next look.
                        if not line.endswith("\n"):
                            break
                        dumped = KWIN_DUMPED.match(line.strip())
                        if dumped:
                            return [json.loads(dumped.group(1))]
                return None

            try:
                return session.wait_for(printed, KWIN_SCRIPT_SECONDS, "KWin's list of windows", fail=False)
            finally:
                self._call("/Scripting", "org.kde.kwin.Scripting", "unloadScript", GLib.Variant("(s)", (name,)), "(b)")

        dumped = session.wait_for(answered, START_SECONDS, "KWin's list of windows", fail=False)
        return dumped[0] if dumped else None

    def windows(self, session):
        """The game's windows and popups."""
        if session.app is None:
            return []
        return [KWinWindow(session, found) for found in self._dump(session) or () if found["pid"] == session.app.pid]

    def top_levels(self, session):
        return [w for w in self.windows(session) if not w.found["popup"]]

    def popup_ids(self, session):
        return {w.id for w in self.windows(session) if w.is_viewable()}

    def click_title(self, window, repeat=1):
        left, top, right, height = window.title_bar()
        self.click_output(window.session, left + (right - left) // 3, top + height // 2, repeat=repeat)
        return True


DESKTOPS = {desktop.name: desktop for desktop in (BareX, Openbox, Weston, KWin)}
