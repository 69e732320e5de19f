# SPDX-License-Identifier: MIT
# End-to-end: playing from the keyboard alone. The arrow keys move a cursor over the board, Ctrl or
# Shift with an arrow turns its row or column; a 3x3 game is won without the mouse.

from harness import Session, run
from velmo_ui import (BOX_TITLE, CLIENT, CURSOR_FRAME, DRAW_SECONDS, LABELS, SIDES, TILE, MainWindow, has_cursor,
                      ordered, shortest_solution, solvable_deal, turned)

N = 3
KEYS = {"left": "Left", "right": "Right", "up": "Up", "down": "Down"}
STEPS = {"left": (-1, 0), "right": (1, 0), "up": (0, -1), "down": (0, 1)}


class KeyboardBoard:
    """The 3x3 board read with the cursor on it: the numbers by the inside of their cells, which the
    frame leaves alone, and the cell that shows the frame."""

    def __init__(self, session, main):
        self.session = session
        self.main = main
        self.templates = None

    def inner(self, cell):
        return cell.crop(CURSOR_FRAME, CURSOR_FRAME, TILE - 2 * CURSOR_FRAME, TILE - 2 * CURSOR_FRAME)

    def learn(self, client):
        """The ordered board now shown, with no cursor."""
        cells = self.main.cells(N, client)
        self.templates = {self.inner(cell): value for value, cell in zip(ordered(N), cells)}
        self.session.check(len(self.templates) == N * N, "the ordered board shows distinct numbers")

    def read(self, client=None):
        """(values in reading order, (column, row) of the cursor or None), or None if unreadable."""
        cells = self.main.cells(N, client or self.main.client())
        values = tuple(self.templates.get(self.inner(cell)) for cell in cells)
        if None in values:
            return None
        framed = [i for i, cell in enumerate(cells) if has_cursor(cell)]
        if len(framed) > 1:
            return None
        return values, ((framed[0] % N, framed[0] // N) if framed else None)

    def wait(self, values, cursor, what):
        return self.session.wait_until(lambda: self.read() == (values, cursor), DRAW_SECONDS,
                                       f"{what}: {values} with the cursor at {cursor}",
                                       lambda: f"{self.read()} (None: a cell unreadable)")

    def still(self, values, cursor, what):
        """The board at rest reads so: what comes late would show in the picture by then."""
        client = self.main.still_client(what)
        self.session.check(self.read(client) == (values, cursor),
                           f"{what}: {values} with the cursor at {cursor}, not {self.read(client)}")


def moved(cursor, side):
    dx, dy = STEPS[side]
    return (cursor[0] + dx) % N, (cursor[1] + dy) % N


def line_of(cursor, side):
    return cursor[1] if side in ("left", "right") else cursor[0]


def walk(cursor, side, line):
    """The plain arrow keys that bring the cursor onto the line the arrow (side, line) turns."""
    row_arrow = side in ("left", "right")
    here = cursor[1] if row_arrow else cursor[0]
    forward = (line - here) % N
    back = (here - line) % N
    if row_arrow:
        return ["Down"] * forward if forward <= back else ["Up"] * back
    return ["Right"] * forward if forward <= back else ["Left"] * back


def test(binary, desktop="xvfb"):
    with Session(binary, "keyboard", desktop) as session:
        main = MainWindow(session)
        start = main.still_client("the first picture")
        board = KeyboardBoard(session, main)

        session.key("F5")
        ordered_client = main.still_client("the 3x3 board")
        board.learn(ordered_client)
        templates = main.learn(N, ordered_client)
        goal = ordered(N)

        # No game: the first key only shows the cursor, on the top-left cell; then it moves, wrapping.
        session.key("Right")
        board.wait(goal, (0, 0), "the first key shows the cursor without moving it")
        session.key("Left")
        board.wait(goal, (2, 0), "Left from the first column wraps to the last")
        session.key("Up")
        board.wait(goal, (2, 2), "Up from the first row wraps to the last")
        session.key("Down", "Right")
        board.wait(goal, (0, 0), "Down and Right wrap back to the top-left cell")
        # Without a game Ctrl and Shift turn nothing, as the arrows do nothing then.
        session.key(*(f"{hold}+{KEYS[side]}" for hold in ("ctrl", "shift") for side in SIDES))
        board.still(goal, (0, 0), "Ctrl or Shift with an arrow outside a game")

        # A press of the mouse hides the cursor on its cell; the next key shows it there again.
        session.key("Right")
        board.wait(goal, (1, 0), "Right")
        main.click(60, 60)  # the white ground beside the arrows
        board.wait(goal, None, "a mouse press hides the cursor")
        session.key("Down")
        board.wait(goal, (1, 0), "the first key after the press shows the cursor where it was")

        # A deal that no single turn solves, so that no turn below can end the game early.
        values = solvable_deal(session, main, N, templates,
                               lambda v: all(turned(v, N, side, i) != goal for side in SIDES for i in range(N)))
        print(f"deal {values}")
        board.wait(values, None, "a deal hides the cursor")
        session.key("ctrl+Right")
        cursor = (0, 0)
        board.wait(values, cursor, "the first key of a game only shows the cursor")

        # Each turn direction with Ctrl, which carries the cursor with its number, and with Shift,
        # which leaves it; each pair puts the board back.
        for first, second, side, back in (("ctrl", "shift", "right", "left"), ("ctrl", "shift", "down", "up"),
                                          ("shift", "ctrl", "right", "left"), ("shift", "ctrl", "down", "up")):
            for hold, way in ((first, side), (second, back)):
                line = line_of(cursor, way)
                values = turned(values, N, way, line)
                if hold == "ctrl":
                    cursor = moved(cursor, way)
                session.key(f"{hold}+{KEYS[way]}")
                board.wait(values, cursor, f"{hold}+{KEYS[way]} turns line {line}")

        # The mouse's turn hides the cursor and turns as always.
        main.click_arrow(N, "left", 1)
        values = turned(values, N, "left", 1)
        board.wait(values, None, "a click on an arrow turns its line and hides the cursor")
        session.key("Left")
        board.wait(values, cursor, "the cursor shows again where it was")

        # The rest of the game from the keyboard alone: walk onto each line and turn it with Shift.
        path = shortest_solution(values, N)
        session.check(path is not None, f"the board {values} can be solved by turns")
        print(f"solving {values} in {len(path)} turns from the keyboard: {path}")
        for step, (side, line) in enumerate(path):
            keys = walk(cursor, side, line)
            for key in keys:
                cursor = moved(cursor, key.lower())
            values = turned(values, N, side, line)
            session.key(*keys, f"shift+{KEYS[side]}")
            if step < len(path) - 1:
                board.wait(values, cursor, f"turn {step} {side} {line}")

        main.box().key("Return")
        session.wait_gone(BOX_TITLE)
        board.wait(goal, cursor, "the solved board with the cursor on it")
        # The game is over: the keys turn nothing, and the cursor may still move.
        session.key("ctrl+Left", "shift+Up")
        board.still(goal, cursor, "Ctrl or Shift with an arrow after the win")
        session.check(not session.windows_titled(BOX_TITLE), "no second box after the win")
        session.key("Left")
        board.wait(goal, moved(cursor, "left"), "the cursor moves after the win")

        # A change of size puts the cursor back, hidden: the 4x4 board is drawn as at the start, down
        # to the top of the hint labels, which the command hid.
        session.key("F6")
        above_labels = (0, 0, CLIENT, LABELS[0][1])
        session.wait_until(lambda: main.client().crop(*above_labels) == start.crop(*above_labels), DRAW_SECONDS,
                           "the ordered 4x4 board drawn as at the start, with no cursor")


if __name__ == "__main__":
    run(test)
