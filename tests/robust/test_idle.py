# SPDX-License-Identifier: MIT
# End-to-end on a bare X server or a desktop on it: the game left alone uses no CPU, after its start
# and after a won game.

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from harness import Session, run  # noqa: E402
from test_play import N  # noqa: E402
from velmo_ui import BOX_TITLE, MainWindow, shortest_solution, solvable_deal, turned  # noqa: E402

IDLE_SECONDS = 5
# One clock tick of slack for the sampling itself, nothing like a paint loop or a timer.
MAX_TICKS = 1


def cpu_ticks(pid):
    """User and system time of the whole process, in clock ticks."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def check_idle(session, when):
    before = cpu_ticks(session.app.pid)
    time.sleep(IDLE_SECONDS)  # the measurement itself, not a wait for the game
    used = cpu_ticks(session.app.pid) - before
    hz = os.sysconf("SC_CLK_TCK")
    print(f"{when}: {used} clock ticks of CPU in {IDLE_SECONDS} s")
    session.check(used <= MAX_TICKS, f"{when}: {used * 1000 // hz} ms of CPU in {IDLE_SECONDS} idle seconds")


def test(binary, desktop="xvfb"):
    with Session(binary, "idle", desktop) as session:
        main = MainWindow(session)
        main.still_client("the first picture")
        check_idle(session, "after the start")

        main.key("F5")
        templates = main.learn(N, main.still_client("the 3x3 board"))
        board = solvable_deal(session, main, N, templates)
        for move in shortest_solution(board, N):
            main.click_arrow(N, *move)
            board = turned(board, N, *move)
        main.box().key("Return")
        session.wait_gone(BOX_TITLE)
        main.still_client("the won board")
        check_idle(session, "after a won game")


if __name__ == "__main__":
    run(test)
