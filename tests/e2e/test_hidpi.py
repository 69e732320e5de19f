# SPDX-License-Identifier: MIT
# End-to-end: at a device pixel ratio of 2 the game shows its 1x picture with every pixel doubled, and takes clicks there;
# at fractional ratios the menu bar's bottom line runs whole under its captions.

import os
import shlex
import tempfile

import harness
from harness import Image, Session, run
from velmo_ui import CLIENT, LABELS, MAIN_TITLE, MainWindow, arrow_rect, cell_rect, grown, inside, ordered, region, turned

SCALE = 2
N = 4
# Presses on the first and last device pixels of an arrow's sprite turn its line, and presses one
# logical pixel clear of its hit box (which reaches one pixel past the sprite) do not. Qt hands
# widgets positions rounded to whole logical pixels, so a device pixel on the box's very edge may
# go either way and is not pressed.
PRESSES = (
    ("left", 0, "before", False),
    ("left", 0, "first", True),
    ("down", 3, "last", True),
    ("down", 3, "after", False),
    ("up", 1, "centre", True),
)

# Scales at which a logical pixel is no whole number of device pixels, so that the menu bar's captions end inside one.
FRACTIONAL_SCALES = ("1.25", "1.5", "1.75")


def device_point(side, i, where):
    x, y, w, h = arrow_rect(N, side, i)
    return {
        "before": (SCALE * (x - 1), SCALE * (y - 1)),
        "first": (SCALE * x, SCALE * y),
        "centre": (SCALE * x + SCALE * w // 2, SCALE * y + SCALE * h // 2),
        "last": (SCALE * (x + w) - 1, SCALE * (y + h) - 1),
        "after": (SCALE * (x + w + 1), SCALE * (y + h + 1)),
    }[where]


def scaled_launcher(binary, directory):
    """A program that starts the game with Qt scaling its windows by SCALE."""
    path = os.path.join(directory, "velmo-scaled")
    with open(path, "w") as launcher:
        launcher.write(f"#!/bin/sh\nQT_SCALE_FACTOR={SCALE} exec {shlex.quote(binary)}\n")
    os.chmod(path, 0o755)
    return path


def scaled_rect(rect):
    return tuple(SCALE * v for v in rect)


def enlarged(picture):
    """Every pixel as a SCALE x SCALE block."""
    rows = []
    for r in range(picture.height):
        row = picture.row(r)
        wide = b"".join(row[i : i + 3] * SCALE for i in range(0, len(row), 3))
        rows += [wide] * SCALE
    return Image(SCALE * picture.width, SCALE * picture.height, b"".join(rows))


def blanked(picture, rects):
    rgb = bytearray(picture.rgb)
    for x, y, w, h in rects:
        for r in range(y, y + h):
            rgb[3 * (r * picture.width + x) : 3 * (r * picture.width + x + w)] = bytes(3 * w)
    return Image(picture.width, picture.height, rgb)


def mixed_blocks(picture, rect):
    """How many of the SCALE x SCALE blocks in rect hold more than one colour."""
    x0, y0, w, h = rect
    return sum(
        len({picture.pixel(x + i, y + j) for i in range(SCALE) for j in range(SCALE)}) > 1
        for y in range(y0, y0 + h, SCALE)
        for x in range(x0, x0 + w, SCALE)
    )


def check_menu_line(binary, scale):
    """Under the captions, each row of the menu bar's bottom, the line among them, is one colour across the window."""
    with Session(binary, f"hidpi-{scale}x", app_environment={"QT_SCALE_FACTOR": scale}) as session:
        window = session.find_window(MAIN_TITLE)
        width, height = window.size()
        menu_height = height - round(float(scale) * CLIENT)
        # The bottom two logical pixels, below the captions' text (Fusion keeps three clear), hold the line.
        rows = int(2 * float(scale))
        bottom = session.wait_still(lambda: window.screenshot().crop(0, menu_height - rows, width, rows),
                                    what=f"the menu bar at {scale}x")
        colours = [{bottom.pixel(x, r) for x in range(width)} for r in range(rows)]
        session.check(all(len(row) == 1 for row in colours), f"at {scale}x each of the menu bar's bottom rows is one colour, not {colours}")
        session.check(len({min(row) for row in colours}) > 1, f"at {scale}x the menu bar has its bottom line: {colours}")


def picture_at_1x(binary):
    with Session(binary, "hidpi-1x") as session:
        return MainWindow(session).still_client("the first picture at 1x")


def test(binary):
    # X hands out only what is on the screen, and the doubled window is taller than the usual one.
    harness.SCREEN_WIDTH, harness.SCREEN_HEIGHT = 1280, 1024
    small = picture_at_1x(binary)
    labels = [scaled_rect(grown(label, 10, 3)) for label in LABELS]

    with tempfile.TemporaryDirectory(prefix="velmo-hidpi-") as directory, Session(
        scaled_launcher(binary, directory), "hidpi-2x"
    ) as session:
        window = session.find_window(MAIN_TITLE)
        width, height = window.size()
        menu_height = height - SCALE * CLIENT
        session.check(width == SCALE * CLIENT, f"the window is {SCALE * CLIENT} wide, not {width}")
        session.check(0 < menu_height < SCALE * 60, f"a menu bar of {menu_height} px above the picture")

        def client():
            return window.screenshot().crop(0, menu_height, SCALE * CLIENT, SCALE * CLIENT)

        big = session.wait_still(client, what="the first picture at 2x")
        expected = enlarged(small)
        if blanked(big, labels) != blanked(expected, labels):
            wrong = [
                (x, y)
                for y in range(big.height)
                for x in range(big.width)
                if big.pixel(x, y) != expected.pixel(x, y) and not any(inside(r, x, y) for r in labels)
            ]
            session.fail(f"the picture at 2x is the 1x one with doubled pixels, not at {wrong[:5]} ({len(wrong)} px)")

        for label in labels:
            ink = sum(max(p) < 64 for p in region(big, label))
            session.check(ink >= SCALE * SCALE * 30, f"black text of the hint label at {label} ({ink} dark px)")
            # Text drawn at the device's resolution has edges inside the blocks; enlarged text would not.
            session.check(mixed_blocks(big, label) >= 20, f"the hint label at {label} is drawn at 2x, not enlarged")

        def cell_pictures(picture):
            return [picture.crop(*scaled_rect(cell_rect(N, c, r))) for r in range(N) for c in range(N)]

        templates = {picture: value for value, picture in zip(ordered(N), cell_pictures(big))}
        session.check(len(templates) == N * N, f"the {N}x{N} board at 2x shows {N * N} distinct cells")

        def board(accept, what):
            last = {"read": None}

            def readable():
                values = last["read"] = tuple(templates.get(p) for p in cell_pictures(client()))
                return values if None not in values and accept(values) else None

            def seen():
                return f"the board read as {last['read']} (None: no number known there)"

            return session.wait_until(readable, 5, what, seen)

        window.key("F2")
        values = board(lambda v: sorted(v) == list(ordered(N)) and v != ordered(N), "a deal at 2x")
        for side, i, where, turns in PRESSES:
            x, y = device_point(side, i, where)
            resting = session.wait_still(client, what="the board at rest")
            window.click(x, menu_height + y)
            if turns:
                values = turned(values, N, side, i)
                board(lambda v: v == values, f"a press at {where} of the {side} arrow {i} turns its line")
            else:
                still = session.wait_still(client, what=f"after a press at {where} of the {side} arrow {i}")
                session.check(still == resting, f"a press at {where} of the {side} arrow {i} turns nothing")

    for scale in FRACTIONAL_SCALES:
        check_menu_line(binary, scale)


if __name__ == "__main__":
    run(test)
