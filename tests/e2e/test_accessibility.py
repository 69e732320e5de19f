# SPDX-License-Identifier: MIT
# End-to-end: the game read and played through the desktop's accessibility bus alone, as a
# screen reader would, with no mouse and no keyboard.

import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from collections import deque

from harness import Failure, run

MAIN_TITLE = "Пятнашки на торе"
BOX_TITLE = "Velmo"
SOLVED_TEXT = "Головоломка разгадана успешно !"
QUESTION_TEXT = "Вы действительно хотите прервать текущую игру?"
START_SECONDS = 15
WAIT_SECONDS = 10
STOP_SECONDS = 5
POLL_SECONDS = 0.02
SIDES = {"left": "влево", "right": "вправо", "up": "вверх", "down": "вниз"}


def _die_with_parent():
    # Nothing started here may outlive a test runner that was killed without cleaning up.
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def arrow_name(side, line):
    kind = "Ряд" if side in ("left", "right") else "Столбец"
    return f"{kind} {line + 1} {SIDES[side]}"


def arrow_names(n):
    return {arrow_name(side, i) for side in SIDES for i in range(n)}


def ordered(n):
    return tuple(range(1, n * n + 1))


def turned(cells, n, side, line):
    """The board in reading order after one turn of a row or column."""
    after = list(cells)
    for i in range(n):
        if side in ("left", "right"):
            source = (i + 1) % n if side == "left" else (i - 1) % n
            after[line * n + i] = cells[line * n + source]
        else:
            source = (i + 1) % n if side == "up" else (i - 1) % n
            after[i * n + line] = cells[source * n + line]
    return tuple(after)


def shortest_solution(start, n):
    """The fewest turns that order the board, found breadth first."""
    moves = [(side, i) for side in SIDES for i in range(n)]
    came_from = {start: None}
    queue = deque([start])
    while queue:
        state = queue.popleft()
        if state == ordered(n):
            path = []
            while came_from[state] is not None:
                state, move = came_from[state]
                path.append(move)
            return path[::-1]
        for move in moves:
            after = turned(state, n, *move)
            if after not in came_from:
                came_from[after] = (state, move)
                queue.append(after)
    return None


class Desktop:
    """A private X server, session bus and accessibility bus, with the game on them."""

    def __init__(self, binary):
        self.binary = binary
        self.temp_dir = tempfile.mkdtemp(prefix="velmo-e2e-accessibility-")
        self.runtime = os.path.join(self.temp_dir, "runtime")
        self.home = os.path.join(self.temp_dir, "home")
        os.mkdir(self.runtime, 0o700)
        os.mkdir(self.home)
        self.started = []  # processes, each the leader of its own group, in start order
        self.game = None
        # Every process of the desktop carries its runtime folder, which is how leftovers are found.
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "XDG_RUNTIME_DIR": self.runtime,
            "HOME": self.home,
            "LANG": "C.UTF-8",
            "GSETTINGS_BACKEND": "memory",
        }

    def __enter__(self):
        try:
            display = self._start_reporting(
                ["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                "Xvfb")
            self.env["DISPLAY"] = ":" + display
            self.env["DBUS_SESSION_BUS_ADDRESS"] = self._start_reporting(
                ["dbus-daemon", "--session", "--nofork", "--print-address={fd}"], "dbus-daemon")
            self._start_accessibility_bus()
        except BaseException:
            self.close(keep=True)
            raise
        return self

    def start_game(self):
        self.game = self._start([self.binary], "game", {"QT_QPA_PLATFORM": "xcb"})

    def __exit__(self, kind, _value, _traceback):
        self.close(keep=kind is not None)
        return False

    def _start(self, args, name, extra_env=None, pass_fds=()):
        log = open(os.path.join(self.temp_dir, f"{name}.log"), "wb")
        proc = subprocess.Popen(
            args, env={**self.env, **(extra_env or {})},
            cwd=self.home, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
            pass_fds=pass_fds, start_new_session=True, preexec_fn=_die_with_parent)
        log.close()
        self.started.append(proc)
        return proc

    def _start_reporting(self, args, name):
        """Starts a program that writes one line to the descriptor given as {fd}; the line."""
        read_fd, write_fd = os.pipe()
        self._start([a.replace("{fd}", str(write_fd)) for a in args], name, pass_fds=(write_fd,))
        os.close(write_fd)
        line = b""
        deadline = time.monotonic() + START_SECONDS
        try:
            while not line.endswith(b"\n"):
                ready, _, _ = select.select([read_fd], [], [], max(0.0, deadline - time.monotonic()))
                chunk = os.read(read_fd, 256) if ready else b""
                if not chunk:
                    raise Failure(f"{name} did not report where it listens")
                line += chunk
        finally:
            os.close(read_fd)
        return line.decode().strip()

    def _start_accessibility_bus(self):
        from gi.repository import Gio, GLib

        self._start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "at-spi-bus-launcher")
        session = Gio.DBusConnection.new_for_address_sync(
            self.env["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)

        def call(name, path, interface, method, args, reply):
            return session.call_sync(name, path, interface, method, args, GLib.VariantType(reply),
                                     Gio.DBusCallFlags.NO_AUTO_START, 2000, None).unpack()

        def launched():
            return call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                        "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)), "(b)")[0]

        wait_for(launched, START_SECONDS, "the accessibility bus launcher on the session bus")
        # What a screen reader does as it starts: the toolkits then serve the accessibility bus.
        call("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
             GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))), "()")
        address = call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, "(s)")[0]
        session.close_sync(None)
        # This process is the assistive technology: it talks to the private bus only.
        os.environ["AT_SPI_BUS_ADDRESS"] = address
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["DISPLAY"] = self.env["DISPLAY"]

    def leftovers(self):
        """Processes still running with this desktop's runtime folder: its daemons' children too."""
        mark = f"XDG_RUNTIME_DIR={self.runtime}".encode()
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as environ:
                    if mark in environ.read().split(b"\0"):
                        found.append(int(entry))
            except OSError:
                pass
        return found

    def close(self, keep=False):
        for proc in reversed(self.started):
            stop_group(proc)
        self.started = []
        deadline = time.monotonic() + STOP_SECONDS
        while self.leftovers() and time.monotonic() < deadline:
            time.sleep(POLL_SECONDS)
        stragglers = self.leftovers()
        for pid in stragglers:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        if keep:
            print(f"kept {self.temp_dir} (logs)", file=sys.stderr)
            log = os.path.join(self.temp_dir, "game.log")
            if os.path.exists(log):
                print(open(log, "rb").read()[-2000:].decode(errors="replace"), file=sys.stderr)
        else:
            shutil.rmtree(self.temp_dir, ignore_errors=True)
        if stragglers:
            what = f"processes left behind after the desktop was stopped: {stragglers}"
            if keep:
                print(what, file=sys.stderr)
            else:
                raise Failure(what)


def stop_group(proc):
    if proc.poll() is not None:
        return
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(proc.pid, sig)
        except ProcessLookupError:
            return
        try:
            proc.wait(STOP_SECONDS)
            return
        except subprocess.TimeoutExpired:
            continue


def wait_for(predicate, timeout, what, pump=lambda: None):
    deadline = time.monotonic() + timeout
    while True:
        pump()
        result = predicate()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout} s waiting for {what}")
        time.sleep(POLL_SECONDS)


class Game:
    """The game as an assistive technology sees it, through AT-SPI alone."""

    def __init__(self, desktop):
        import pyatspi
        from gi.repository import Atspi, Gio, GLib

        self.pyatspi, self.Atspi, self.Gio, self.GLib = pyatspi, Atspi, Gio, GLib
        self.desktop = desktop
        self.events = []
        # Before the game starts, so that it knows from the start which events are listened to.
        pyatspi.Registry.registerEventListener(
            self._note, "object:property-change:accessible-name", "object:children-changed")
        desktop.start_game()
        self.app = self.wait(self._find_app, START_SECONDS, "the game on the accessibility bus")
        # Every read asks the game itself; what changed is also followed through the events.
        self.app.set_cache_mask(Atspi.Cache.NONE)
        # On a loaded machine an answer may take longer than the library's default 0.8 s.
        Atspi.set_timeout(WAIT_SECONDS * 1000, START_SECONDS * 1000)
        self.bus = Gio.DBusConnection.new_for_address_sync(
            os.environ["AT_SPI_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)

    def close(self):
        self.pyatspi.Registry.deregisterEventListener(
            self._note, "object:property-change:accessible-name", "object:children-changed")
        self.bus.close_sync(None)

    def _note(self, event):
        self.events.append((event.type, event.source))

    def pump(self):
        context = self.GLib.MainContext.default()
        while context.iteration(False):
            pass

    def wait(self, predicate, timeout, what):
        def checked():
            if self.desktop.game.poll() is not None:
                raise Failure(f"{what}: the game ended with {self.desktop.game.returncode}")
            try:
                return predicate()
            except self.GLib.GError:
                return None  # an object went away while it was read, as a closing box does

        return wait_for(checked, timeout, what, self.pump)

    def take_events(self):
        self.pump()
        events, self.events = self.events, []
        return events

    def wait_event(self, kind, role, what):
        """Waits for an event of that kind from an object in that role, then forgets the events."""

        def told():
            return any(type_.startswith(kind) and source.getRole() == role for type_, source in self.events)

        self.wait(told, WAIT_SECONDS, f"an {kind} event of a {role} for {what}")
        self.take_events()

    def _find_app(self):
        for app in self.pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.desktop.game.pid:
                return app
        return None

    def find(self, root, role, name=None):
        return self.pyatspi.findDescendant(
            root, lambda a: a is not None and a.getRole() == role and (name is None or a.name == name))

    def main_window(self):
        return self.wait(lambda: self.find(self.app, self.pyatspi.ROLE_FRAME, MAIN_TITLE),
                         WAIT_SECONDS, f"a frame named {MAIN_TITLE!r}")

    def table(self):
        return self.find(self.main_window(), self.pyatspi.ROLE_TABLE)

    def board(self):
        """(n, the cells' names in reading order) through the table interface."""
        table = self.table().queryTable()
        if table.nRows != table.nColumns:
            raise Failure(f"a board of {table.nRows} x {table.nColumns}")
        n = table.nRows
        return n, tuple(int(table.getAccessibleAt(r, c).name) for r in range(n) for c in range(n))

    def arrows(self):
        buttons = [child for child in self.table() if child.getRole() == self.pyatspi.ROLE_PUSH_BUTTON]
        return {button.name: button for button in buttons}

    def wait_board(self, expected, what):
        return self.wait(lambda: self.board() == expected, WAIT_SECONDS, what)

    def press(self, accessible):
        action = accessible.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "Press" not in names:
            raise Failure(f"{accessible.name!r} has no press action, only {names}")
        action.doAction(names.index("Press"))

    def press_later(self, accessible):
        """A press whose answer may wait for a modal box it opens; returns a test of whether it came."""
        action = accessible.queryAction()
        index = [action.getName(i) for i in range(action.nActions)].index("Press")
        answered = []
        self.bus.call(accessible.app.bus_name, accessible.path, "org.a11y.atspi.Action", "DoAction",
                      self.GLib.Variant("(i)", (index,)), self.GLib.VariantType("(b)"),
                      self.Gio.DBusCallFlags.NONE, 60000, None,
                      lambda bus, result: answered.append(bus.call_finish(result)))
        return lambda: bool(answered)

    def menu_item(self, name):
        """The command of that name, not a menu of the same name."""

        def command(a):
            if a is None or a.getRole() != self.pyatspi.ROLE_MENU_ITEM or a.name != name:
                return False
            action = a.queryAction()
            return "Press" in [action.getName(i) for i in range(action.nActions)]

        return self.pyatspi.findDescendant(self.main_window(), command)

    def box(self):
        """The one message box on the screen, or None."""
        boxes = [child for child in self.app
                 if child is not None and child.getRole() == self.pyatspi.ROLE_DIALOG and child.name == BOX_TITLE
                 and child.getState().contains(self.pyatspi.STATE_SHOWING)]
        return boxes[0] if len(boxes) == 1 else None

    def box_texts(self, box):
        labels = self.pyatspi.findAllDescendants(box, lambda a: a.getRole() == self.pyatspi.ROLE_LABEL)
        return box.description, [label.name for label in labels]

    def answer_box(self, text, caption):
        """Reads the box that came up, checks its text and presses its button `caption`."""
        box = self.wait(self.box, WAIT_SECONDS, f"a box saying {text!r}")
        description, labels = self.box_texts(box)
        if description != text or text not in labels:
            raise Failure(f"the box reads {description!r} with labels {labels}, not {text!r}")
        self.press(self.wait(lambda: self.find(box, self.pyatspi.ROLE_PUSH_BUTTON, caption),
                             WAIT_SECONDS, f"a button {caption!r} in the box"))
        self.wait(lambda: self.box() is None, WAIT_SECONDS, "the box gone")


def expect_arrows(game, n):
    names = set(game.arrows())
    if names != arrow_names(n):
        raise Failure(f"the arrows of a {n} x {n} board are {sorted(names)}")


def press_changes_nothing(game, what):
    before = game.board()
    game.take_events()
    game.press(game.arrows()["Ряд 1 влево"])
    game.press(game.arrows()["Столбец 2 вниз"])
    # The game answers requests in the order they come, so this read follows both presses.
    if game.board() != before:
        raise Failure(f"a press {what} turned a line")
    renamed = [source.name for type_, source in game.take_events()
               if type_.startswith("object:property-change") and source.getRole() == game.pyatspi.ROLE_TABLE_CELL]
    if renamed or game.box() is not None:
        raise Failure(f"a press {what} was told as a change: {renamed}")


def test(binary):
    with Desktop(binary) as desktop:
        game = Game(desktop)
        try:
            play(game)
        finally:
            game.close()


def play(game):
    pyatspi = game.pyatspi
    frame = game.main_window()
    print(f"{frame.getRoleName()} {frame.name!r}: table {game.table().name!r}")
    game.wait_board((4, ordered(4)), "the ordered 4 x 4 start board")
    expect_arrows(game, 4)
    press_changes_nothing(game, "before any game")

    game.take_events()
    game.press(game.menu_item("Новая игра"))
    n, deal = game.wait(lambda: (lambda b: b if b[1] != ordered(4) else None)(game.board()),
                        WAIT_SECONDS, "a 4 x 4 deal")
    if n != 4 or sorted(deal) != list(ordered(4)):
        raise Failure(f"the deal {deal} is no arrangement of 1..16")
    game.wait_event("object:property-change:accessible-name", pyatspi.ROLE_TABLE_CELL, "a deal")
    print(f"4 x 4 deal: {deal}")

    # A new size during a game asks first; the press waits for the answer as a click does.
    answered = game.press_later(game.menu_item("3*3"))
    game.answer_box(QUESTION_TEXT, "Да")
    game.wait(answered, WAIT_SECONDS, "the answer to the size command's press")
    game.wait_board((3, ordered(3)), "the ordered 3 x 3 board")
    expect_arrows(game, 3)
    game.wait_event("object:children-changed", pyatspi.ROLE_TABLE, "a size change")

    game.press(game.menu_item("Новая игра"))
    n, board = game.wait(lambda: (lambda b: b if b[0] == 3 and b[1] != ordered(3) else None)(game.board()),
                         WAIT_SECONDS, "a 3 x 3 deal")
    path = shortest_solution(board, 3)
    if path is None:
        raise Failure(f"the deal {board} cannot be solved by turns")
    print(f"solving {board} in {len(path)} presses: {path}")
    game.take_events()
    for step, move in enumerate(path):
        game.press(game.arrows()[arrow_name(*move)])
        board = turned(board, 3, *move)
        if step < len(path) - 1:
            game.wait_board((3, board), f"press {step} {arrow_name(*move)} shows {board}")
    game.wait_event("object:property-change:accessible-name", pyatspi.ROLE_TABLE_CELL, "a turn")

    game.answer_box(SOLVED_TEXT, "OK")
    game.wait_board((3, ordered(3)), "the solved board")
    press_changes_nothing(game, "after the game")

    read_help_and_about(game)

    # Leaving with the accessibility bus in use tears the game down cleanly.
    game.press(game.menu_item("Выход"))
    wait_for(lambda: game.desktop.game.poll() is not None, WAIT_SECONDS, "the game to end")
    if game.desktop.game.returncode != 0:
        raise Failure(f"the game ended with {game.desktop.game.returncode}")


def read_dialog(game, item, title, read):
    """Opens a window from the menu, reads it with read(window) and closes it with its OK."""
    answered = game.press_later(game.menu_item(item))
    window = game.wait(lambda: game.find(game.app, game.pyatspi.ROLE_DIALOG, title), WAIT_SECONDS,
                       f"a dialog named {title!r}")
    read(window)
    game.press(game.find(window, game.pyatspi.ROLE_PUSH_BUTTON, "OK"))
    game.wait(answered, WAIT_SECONDS, f"the {title!r} window closed")


def read_help_and_about(game):
    pyatspi = game.pyatspi

    def read_help(window):
        memo = game.wait(lambda: game.find(window, pyatspi.ROLE_TEXT), WAIT_SECONDS, "the Help text")
        text = memo.queryText()
        whole = text.getText(0, text.characterCount)
        if not whole.startswith("      ПОМОЩЬ ПО ПРОГРАММЕ VELMO\n") or "ПРАВИЛА ИГРЫ" not in whole:
            raise Failure(f"the Help text reads {whole[:120]!r}")
        if memo.getState().contains(pyatspi.STATE_EDITABLE):
            raise Failure("the Help text is editable")

    def read_about(window):
        labels = {a.name for a in pyatspi.findAllDescendants(window, lambda a: a.getRole() == pyatspi.ROLE_LABEL)}
        if not {"Velmo", "(пятнашки на торе)", "Velmo 1.0", "Свободная (MIT)"} <= labels:
            raise Failure(f"the About window reads {sorted(labels)}")

    read_dialog(game, "Помощь", "Помощь", read_help)
    read_dialog(game, "О программе", "О программе", read_about)


if __name__ == "__main__":
    run(test)
