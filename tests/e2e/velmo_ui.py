# SPDX-License-Identifier: MIT
# What the end-to-end tests know of the game's screen: window titles, board geometry, reading the numbers.

import os
import struct
from collections import deque

MAIN_TITLE = "Пятнашки на торе"
BOX_TITLE = "Velmo"
HELP_TITLE = "Помощь"
ABOUT_TITLE = "О программе"


RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources")


def background_width():
    """The main window's client size, as the game takes it: the background picture's width."""
    with open(os.path.join(RESOURCES, "bitmaps", "BACKGROUND.bmp"), "rb") as picture:
        return struct.unpack_from("<i", picture.read(22), 18)[0]


CLIENT = background_width()
TILE = 40
ROW_ARROW = (41, 24)
COLUMN_ARROW = (24, 41)

def designed_places(form, names):
    """Left, top, width and height of each named component, as the form resource writes them."""
    path = os.path.join(RESOURCES, "forms", form)
    with open(path, encoding="cp1251") as text:
        lines = [line.strip() for line in text]
    places = []
    for name in names:
        start = next(i for i, line in enumerate(lines) if line.startswith(f"object {name}:"))
        values = {}
        for line in lines[start + 1:]:
            if line.startswith("object ") or line == "end":
                break
            key, _, value = line.partition(" = ")
            values[key] = value
        places.append(tuple(int(values[key]) for key in ("Left", "Top", "Width", "Height")))
    return tuple(places)


LABELS = designed_places("tmainform.dfm", ("Label1", "Label2"))
WHITE = (255, 255, 255)
BOX_SECONDS = 5
POPUP_SECONDS = 1
DRAW_SECONDS = 5
REDEAL_SECONDS = 6  # a deal is seeded by the clock's second
SIDES = ("left", "right", "up", "down")
CURSOR_FRAME = 3  # the keyboard's cursor: two black rings along the cell's edge, then a white one


def origin(n):
    return (CLIENT - TILE * n) // 2


def cell_rect(n, c, r):
    return origin(n) + TILE * c, origin(n) + TILE * r, TILE, TILE


def arrow_rect(n, side, i):
    """The sprite rectangle of the arrow on side 'left', 'right', 'up' or 'down' of row or column i."""
    o = origin(n)
    far = o + TILE * n + 10
    if side in ("left", "right"):
        x = o - (ROW_ARROW[0] + 10) if side == "left" else far
        return x, o + TILE * i + (TILE - ROW_ARROW[1]) // 2, *ROW_ARROW
    y = o - (COLUMN_ARROW[1] + 10) if side == "up" else far
    return o + TILE * i + (TILE - COLUMN_ARROW[0]) // 2, y, *COLUMN_ARROW


def arrow_rects(n):
    return {(side, i): arrow_rect(n, side, i) for side in SIDES for i in range(n)}


def ordered(n):
    return tuple(range(1, n * n + 1))


def turned(values, n, side, i):
    """The board (values in reading order) after the arrow (side, i) was pressed once."""
    grid = [list(values[r * n : (r + 1) * n]) for r in range(n)]
    if side == "left":
        grid[i] = grid[i][1:] + grid[i][:1]
    elif side == "right":
        grid[i] = grid[i][-1:] + grid[i][:-1]
    else:
        column = [grid[r][i] for r in range(n)]
        column = column[1:] + column[:1] if side == "up" else column[-1:] + column[:-1]
        for r in range(n):
            grid[r][i] = column[r]
    return tuple(v for row in grid for v in row)


def shortest_solution(start, n):
    """The fewest arrow presses (side, i) that order the board, found breadth first; None if none do."""
    moves = [(side, i) for side in SIDES for i in range(n)]
    goal = ordered(n)
    came_from = {start: None}
    queue = deque([start])
    while queue:
        state = queue.popleft()
        if state == goal:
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


def is_even(values):
    seen, swaps = set(), 0
    for start in range(len(values)):
        length, k = 0, start
        while k not in seen:
            seen.add(k)
            k = values[k] - 1
            length += 1
        swaps += max(length - 1, 0)
    return swaps % 2 == 0


def solvable_deal(session, main, n, templates, accept=lambda values: True):
    """New games until one is out of order, reachable (turns on a 3x3 board are even permutations)
    and accepted by accept(values); a game is running on the ordered board's size n."""

    game_running = False

    def deal():
        nonlocal game_running
        if game_running:
            # Back to the ordered board first, so that the next deal cannot be mistaken for the last.
            session.key(f"F{n + 2}")
            main.box().key("Return")
            session.wait_gone(BOX_TITLE)
            main.wait_board(n, templates, lambda v: v == ordered(n), "the ordered board between deals")
        session.key("F2")
        game_running = True
        values = main.wait_deal(n, templates, f"a {n}x{n} deal")
        return values if is_even(values) and accept(values) else None

    return session.wait_until(deal, REDEAL_SECONDS, f"a solvable {n}x{n} deal")


def has_cursor(cell):
    """The picture of a cell shows the keyboard's cursor on it."""
    for y in range(TILE):
        for x in range(TILE):
            inset = min(x, y, TILE - 1 - x, TILE - 1 - y)
            if inset < CURSOR_FRAME and cell.pixel(x, y) != ((0, 0, 0) if inset < 2 else WHITE):
                return False
    return True


def inside(rect, x, y):
    rx, ry, w, h = rect
    return rx <= x < rx + w and ry <= y < ry + h


def is_dark_green(pixels):
    """The average of the pixels is dark with green leading."""
    count = len(pixels)
    r, g, b = (sum(p[k] for p in pixels) / count for k in range(3))
    return max(r, g, b) < 128 and g >= r and g >= b


def grown(rect, dx, dy):
    x, y, w, h = rect
    return x - dx, y - dy, w + 2 * dx, h + 2 * dy


def region(picture, rect):
    x, y, w, h = rect
    return [picture.pixel(x + i, y + j) for j in range(h) for i in range(w)]


def check_layout(session, client, n, labels_shown):
    """The picture of an N x N board: frame, white ground, tiles, arrows and optionally the hint labels."""
    for band in ((0, 0, CLIENT, 20), (0, CLIENT - 20, CLIENT, 20), (0, 0, 20, CLIENT), (CLIENT - 20, 0, 20, CLIENT)):
        session.check(is_dark_green(region(client, band)), f"the frame band {band} is dark green")

    o = origin(n)
    shapes = [(o, o, TILE * n, TILE * n), *arrow_rects(n).values()]
    if labels_shown:
        # The label font may measure a little differently from the nominal sizes.
        shapes += [grown(label, 10, 3) for label in LABELS]
    stray = [
        (x, y)
        for y in range(27, CLIENT - 20)
        for x in range(27, CLIENT - 20)
        if client.pixel(x, y) != WHITE and not any(inside(s, x, y) for s in shapes)
    ]
    session.check(not stray, f"{n}x{n}: white everywhere off the board and its arrows, not at {stray[:5]} ({len(stray)} px)")

    for r in range(n):
        for c in range(n):
            x, y, _, _ = cell_rect(n, c, r)
            bottom = (x, y + 32, TILE, TILE - 32)  # below the digits
            session.check(is_dark_green(region(client, bottom)), f"{n}x{n}: cell ({c}, {r}) shows a dark tile")

    sprites = {key: client.crop(*rect) for key, rect in arrow_rects(n).items()}
    for (side, i), sprite in sprites.items():
        w, h = sprite.width, sprite.height
        corners = [sprite.pixel(x, y) for x in (0, w - 1) for y in (0, h - 1)]
        drawn = sum(p != WHITE for p in region(sprite, (0, 0, w, h)))
        session.check(corners == [WHITE] * 4 and drawn >= w * h // 10, f"{n}x{n}: an arrow drawn at {side} {i}")
    left = sprites[("left", 0)]
    up = left.turned_clockwise()
    expected = {"left": left, "right": left.mirrored(), "up": up, "down": up.flipped()}
    for (side, i), sprite in sprites.items():
        session.check(sprite == expected[side], f"{n}x{n}: the {side} arrow {i} is the left arrow turned or mirrored")

    # Hidden labels leave white ground, which the stray check above has seen.
    for label in LABELS if labels_shown else ():
        ink = sum(max(p) < 64 for p in region(client, label))
        session.check(ink >= 30, f"black text of the hint label at {label} ({ink} dark px)")


class MainWindow:
    """The game's main window: the menu bar on top of the CLIENT x CLIENT picture."""

    def __init__(self, session, timeout=10):
        self.session = session
        self.window = session.find_window(MAIN_TITLE, timeout)
        width, height = self.window.size()
        self.menu_height = height - CLIENT

    def shot(self):
        return self.window.screenshot()

    def client(self, shot=None):
        shot = shot or self.shot()
        return shot.crop(0, self.menu_height, CLIENT, CLIENT)

    def still_client(self, what="the main window at rest"):
        return self.session.wait_still(self.client, what=what)

    def key(self, *keys):
        self.window.key(*keys)

    def click(self, x, y, button=1, repeat=1):
        """At client coordinates."""
        self.window.click(x, y + self.menu_height, button, repeat)

    def click_arrow(self, n, side, i, button=1, repeat=1, at="centre"):
        """at: 'centre', 'first' (the sprite's top-left pixel) or 'beyond' (one past its bottom right)."""
        x, y, w, h = arrow_rect(n, side, i)
        point = {"centre": (x + w // 2, y + h // 2), "first": (x, y), "beyond": (x + w, y + h)}[at]
        self.click(*point, button=button, repeat=repeat)

    # --- reading the board ------------------------------------------------

    def cells(self, n, client):
        return [client.crop(*cell_rect(n, c, r)) for r in range(n) for c in range(n)]

    def learn(self, n, client=None):
        """Cell pictures of the ordered board now shown, by value."""
        client = client or self.client()
        pictures = self.cells(n, client)
        self.session.check(len(set(pictures)) == n * n, f"the {n}x{n} ordered board shows {n * n} distinct cells")
        return {picture: value for value, picture in zip(ordered(n), pictures)}

    def read_cells(self, n, templates, client=None):
        """The values in reading order, None for a cell that matches no template."""
        return tuple(templates.get(p) for p in self.cells(n, client or self.client()))

    def read(self, n, templates, client=None):
        """The values in reading order, or None if a cell matches no template."""
        values = self.read_cells(n, templates, client)
        return None if None in values else values

    def wait_board(self, n, templates, accept, what):
        """Waits until the board reads as a tuple accepted by accept(values) and returns it."""
        last = {"read": None}

        def readable():
            values = last["read"] = self.read_cells(n, templates)
            return values if None not in values and accept(values) else None

        def seen():
            return f"the {n}x{n} board read as {last['read']} (None: no number known there)"

        return self.session.wait_until(readable, DRAW_SECONDS, what, seen)

    def wait_permutation(self, n, templates, what):
        return self.wait_board(n, templates, lambda v: sorted(v) == list(ordered(n)), what)

    def wait_deal(self, n, templates, what):
        """A permutation other than the ordered board, which a deal yields only once in n*n! times."""
        return self.wait_board(n, templates, lambda v: sorted(v) == list(ordered(n)) and v != ordered(n), what)

    # --- menus and boxes --------------------------------------------------

    def menu_bar(self):
        return self.shot().crop(0, 0, CLIENT, self.menu_height)

    def menu_items(self, bar=None):
        """(left, right) pixel columns of the menu bar's captions, found by their dark text."""
        bar = bar or self.menu_bar()
        dark = [any(max(bar.pixel(x, y)) < 100 for y in range(bar.height)) for x in range(bar.width)]
        items, start, gap = [], None, 0
        for x, is_dark in enumerate(dark + [False] * 8):
            if is_dark:
                start, gap = (x if start is None else start), 0
            elif start is not None:
                gap += 1
                if gap == 8:
                    items.append((start, x - gap))
                    start = None
        return items

    def open_menu(self, index):
        """Clicks the menu bar's caption number index (0 first) and waits for its popup."""
        def captions():
            # A window that has just closed may still cover the bar on screen for a frame or two.
            found = self.menu_items(self.session.wait_still(self.menu_bar, what="the menu bar at rest"))
            return found if len(found) > index else None

        items = self.session.wait_until(captions, DRAW_SECONDS, f"at least {index + 1} captions on the menu bar")
        left, right = items[index]
        before = self.session.viewable_ids()

        def opened():
            # Weston now and then takes back a popup at once that a click right after a dialog
            # closed opened; the player clicks again, and so does the test.
            self.window.click((left + right) // 2, self.menu_height // 2)
            return self.session.wait_for(
                lambda: self.session.viewable_ids() - before, POPUP_SECONDS, f"the popup of menu {index}", fail=False
            )

        self.session.wait_until(opened, BOX_SECONDS, f"the popup of menu {index}")

    def box(self):
        return self.session.find_window(BOX_TITLE, BOX_SECONDS)


def frame_centred(session, window):
    """Whether a window's frame, as the X window manager reports it, is centred on the screen."""
    x, y, width, height = window.frame_geometry()
    return abs(x - (session.width - width) // 2) <= 1 and abs(y - (session.height - height) // 2) <= 1


def check_centred(session, window):
    """A window's frame centred on the screen, where the desktop lets the program place it."""
    if session.desktop.wayland:
        # The compositor places windows itself.
        return
    x, y, width, height = window.frame_geometry()
    session.check(
        frame_centred(session, window),
        f"{window.title()!r}: the frame at ({x}, {y}) size {width}x{height} is centred on the screen",
    )
