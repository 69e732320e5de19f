# SPDX-License-Identifier: MIT
# End-to-end: the game read and played through the desktop's accessibility bus, as a screen
# reader would: with no mouse, and the keyboard only where its cursor is followed.

import os
import signal
import sys
import time

from gi.repository import Gio, GLib

from desktops import POLL_SECONDS
from harness import STOP_SECONDS, Failure, Session, run
from velmo_ui import ABOUT_TITLE, BOX_TITLE, HELP_TITLE, MAIN_TITLE, ordered, shortest_solution, turned

SOLVED_TEXT = "Головоломка разгадана успешно !"
QUESTION_TEXT = "Вы действительно хотите прервать текущую игру?"
START_SECONDS = 15
WAIT_SECONDS = 10
SIDE_WORDS = {"left": "влево", "right": "вправо", "up": "вверх", "down": "вниз"}
LISTENED = ("object:property-change:accessible-name", "object:children-changed", "object:state-changed:focused")


def arrow_name(side, line):
    kind = "Ряд" if side in ("left", "right") else "Столбец"
    return f"{kind} {line + 1} {SIDE_WORDS[side]}"


def arrow_names(n):
    return {arrow_name(side, i) for side in SIDE_WORDS for i in range(n)}


def leftovers(runtime_dir):
    """Processes still running with the session's runtime folder, which all of its programs carry:
    its daemons' children too."""
    mark = f"XDG_RUNTIME_DIR={runtime_dir}".encode()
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


def end_leftovers(runtime_dir):
    """Waits for the session's processes to end, kills any that stay and returns their ids."""
    deadline = time.monotonic() + STOP_SECONDS
    while leftovers(runtime_dir) and time.monotonic() < deadline:
        time.sleep(POLL_SECONDS)
    stragglers = leftovers(runtime_dir)
    for pid in stragglers:
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    if stragglers:
        print(f"processes left behind after the session was stopped: {stragglers}", file=sys.stderr)
    return stragglers


class Game:
    """The game as an assistive technology sees it, through AT-SPI alone."""

    def __init__(self):
        self.session = None
        self.pyatspi = None
        self.bus = None
        self.events = []

    def listen(self, session):
        """Before the game starts: a session bus and the accessibility bus on it, switched on as a
        screen reader does, and this process listening there. The game's environment."""
        bus_address = session.start_session_bus()
        env = {
            "XDG_RUNTIME_DIR": session.runtime_dir,
            "HOME": session.home_dir,
            "LANG": "C.UTF-8",
            "DISPLAY": session.display_name,
            "DBUS_SESSION_BUS_ADDRESS": bus_address,
            "GSETTINGS_BACKEND": "memory",
        }
        bus = session.connect_bus(bus_address)
        session.spawn("at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env)

        def call(name, path, interface, method, args, reply):
            return bus.call_sync(name, path, interface, method, args, GLib.VariantType(reply),
                                 Gio.DBusCallFlags.NO_AUTO_START, 2000, None).unpack()

        def launched():
            return call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                        "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)), "(b)")[0]

        session.wait_for(launched, START_SECONDS, "the accessibility bus launcher on the session bus")
        # What a screen reader does as it starts: the toolkits then serve the accessibility bus.
        call("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
             GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))), "()")
        address = call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, "(s)")[0]
        bus.close_sync(None)
        # This process is the assistive technology: it talks to the private buses only.
        os.environ["AT_SPI_BUS_ADDRESS"] = address
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus_address
        os.environ["DISPLAY"] = session.display_name

        import pyatspi

        self.pyatspi = pyatspi
        # Before the game starts, so that it knows from the start which events are listened to.
        pyatspi.Registry.registerEventListener(self._note, *LISTENED)
        return {"DBUS_SESSION_BUS_ADDRESS": bus_address, "GSETTINGS_BACKEND": "memory"}

    def attach(self, session):
        """The game, once started, found on the accessibility bus."""
        from gi.repository import Atspi

        self.session = session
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
        if self.pyatspi is not None:
            self.pyatspi.Registry.deregisterEventListener(self._note, *LISTENED)
        if self.bus is not None:
            self.bus.close_sync(None)

    def _note(self, event):
        self.events.append((event.type, event.source))

    def pump(self):
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    def wait(self, predicate, timeout, what, seen=None):
        """Polls predicate while the game runs, the events that came in heard first."""

        def checked():
            self.pump()
            try:
                return predicate()
            except GLib.GError:
                return None  # an object went away while it was read, as a closing box does

        return self.session.wait_until(checked, timeout, what, seen)

    def take_events(self):
        self.pump()
        events, self.events = self.events, []
        return events

    def wait_focus(self, name, place, what):
        """Waits for the focus to come to a cell named `name` that reads `place`, then forgets the events."""

        def focused():
            for type_, source in self.events:
                if (type_.startswith("object:state-changed:focused") and source.getRole() == self.pyatspi.ROLE_TABLE_CELL
                        and source.name == name and source.description == place
                        and source.getState().contains(self.pyatspi.STATE_FOCUSED)):
                    return True
            return False

        self.wait(focused, WAIT_SECONDS, f"the focus on the cell {name!r}, {place!r} for {what}")
        self.take_events()

    def wait_event(self, kind, role, what):
        """Waits for an event of that kind from an object in that role, then forgets the events."""

        def told():
            return any(type_.startswith(kind) and source.getRole() == role for type_, source in self.events)

        self.wait(told, WAIT_SECONDS, f"an {kind} event of a {role} for {what}")
        self.take_events()

    def _find_app(self):
        for app in self.pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.session.app.pid:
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
        def seen():
            try:
                return f"the board {self.board()}"
            except GLib.GError as error:
                return f"no board to read: {error.message}"

        return self.wait(lambda: self.board() == expected, WAIT_SECONDS, what, seen)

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
                      GLib.Variant("(i)", (index,)), GLib.VariantType("(b)"),
                      Gio.DBusCallFlags.NONE, 60000, None,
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


def test(binary, desktop="xvfb"):
    game = Game()
    session = Session(binary, "accessibility", desktop, before_app=game.listen)
    try:
        with session:
            try:
                game.attach(session)
                play(game)
            finally:
                game.close()
    finally:
        stragglers = end_leftovers(session.runtime_dir)
    if stragglers:
        raise Failure(f"processes left behind after the session was stopped: {stragglers}")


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

    follow_the_cursor(game)
    read_help_and_about(game)

    # Leaving with the accessibility bus in use tears the game down cleanly.
    game.press(game.menu_item("Выход"))
    status = game.session.wait_exit(WAIT_SECONDS)
    if status != 0:
        raise Failure(f"the game ended with {status}")


def follow_the_cursor(game):
    """The keyboard's cursor on the solved 3 x 3 board, then in a new game: the focus goes where it
    goes, a turn renames the focused cell, and the focus comes back to it after a box."""
    description = game.table().description
    if "Ctrl" not in description or "Shift" not in description:
        raise Failure(f"the board's description names no keys: {description!r}")
    game.take_events()
    game.session.key("Right")
    game.wait_focus("1", "Ряд 1, столбец 1", "the first key")
    game.session.key("Up")
    game.wait_focus("7", "Ряд 3, столбец 1", "Up, wrapping")

    game.press(game.menu_item("Новая игра"))
    _, board = game.wait(lambda: (lambda b: b if b[0] == 3 and b[1] != ordered(3) else None)(game.board()),
                         WAIT_SECONDS, "a 3 x 3 deal")
    game.take_events()
    game.session.key("Right")
    game.wait_focus(str(board[0]), "Ряд 1, столбец 1", "the first key of the game")
    game.session.key("shift+Right")
    board = turned(board, 3, "right", 0)
    game.wait_board((3, board), "Shift+Right turns the first row")

    def renamed():
        return any(type_.startswith("object:property-change:accessible-name") and source.name == str(board[0])
                   and source.getState().contains(game.pyatspi.STATE_FOCUSED) for type_, source in game.events)

    game.wait(renamed, WAIT_SECONDS, f"the focused cell renamed {board[0]} after the turn")
    game.take_events()
    game.session.key("ctrl+Down")
    number = board[0]
    board = turned(board, 3, "down", 0)
    game.wait_focus(str(number), "Ряд 2, столбец 1", "Ctrl+Down carries the focus with its number")
    game.wait_board((3, board), "Ctrl+Down turns the first column")

    # A box over the board takes the focus; once it is answered the focus is the cursor's again.
    answered = game.press_later(game.menu_item("Новая игра"))
    game.answer_box(QUESTION_TEXT, "Нет")
    game.wait(answered, WAIT_SECONDS, "the answer to the new game command's press")
    game.wait_focus(str(number), "Ряд 2, столбец 1", "the main window back under the keyboard")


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

    read_dialog(game, "Помощь", HELP_TITLE, read_help)
    read_dialog(game, "О программе", ABOUT_TITLE, read_about)


if __name__ == "__main__":
    run(test)
