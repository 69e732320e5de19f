# SPDX-License-Identifier: MIT
# End-to-end: solving a 3x3 game by clicking the arrows, and what the arrows do outside a game.

from harness import Session, run
from velmo_ui import BOX_SECONDS, BOX_TITLE, SIDES, MainWindow, arrow_rect, ordered, shortest_solution, solvable_deal, turned

N = 3
MOVES = [(side, i) for side in SIDES for i in range(N)]
BUTTONS = (1, 3, 2)  # left, right, middle: every button turns alike
SPOTS = ("centre", "first", "beyond")  # the hit box includes the pixel just past the sprite


def test(binary, desktop="xvfb"):
    with Session(binary, "play", desktop) as session:
        main = MainWindow(session)
        main.still_client("the first picture")
        session.key("F5")
        templates = main.learn(N, main.still_client("the 3x3 board"))

        board = solvable_deal(session, main, N, templates)

        # Just left of and above the up arrow of column 0 is no arrow.
        x, y, _, _ = arrow_rect(N, "up", 0)
        resting = main.still_client("the dealt board at rest")
        main.click(x - 1, y - 1)
        session.check(main.still_client("after a click beside an arrow") == resting, "a click beside an arrow turns nothing")

        double = next(m for m in MOVES if turned(turned(board, N, *m), N, *m) != ordered(N))
        main.click_arrow(N, *double, repeat=2)
        board = turned(turned(board, N, *double), N, *double)
        main.wait_board(N, templates, lambda v: v == board, f"a double click on {double} turns its line twice")

        path = shortest_solution(board, N)
        session.check(path is not None, f"the deal {board} can be solved by turns")
        print(f"solving {board} in {len(path)} moves: {path}")
        for step, move in enumerate(path):
            main.click_arrow(N, *move, button=BUTTONS[step % 3], at=SPOTS[step % 3])
            board = turned(board, N, *move)
            if step < len(path) - 1:
                main.wait_board(N, templates, lambda v: v == board, f"move {step} {move} shows {board}")

        box = main.box()
        box.key("Return")
        session.wait_gone(BOX_TITLE)
        main.wait_board(N, templates, lambda v: v == ordered(N), "the solved board stays in order")
        # The keys reach the main window again without a click.
        session.key("F6")
        session.wait_until(lambda: main.read(N, templates) is None, BOX_SECONDS, "F6 after the success box shows 4x4")
        session.key("F5")
        main.wait_board(N, templates, lambda v: v == ordered(N), "F5 shows the ordered 3x3 board again")

        solved = main.still_client("the solved board at rest")
        main.click_arrow(N, "left", 0)
        main.click_arrow(N, "down", 2, button=3)
        session.check(main.still_client("after clicks on arrows") == solved, "after the game the arrows turn nothing")
        session.check(not session.windows_titled(BOX_TITLE), "no box after the game")


if __name__ == "__main__":
    run(test)
