# SPDX-License-Identifier: MIT
# End-to-end: the size keys, new games with their confirmation, and Exit from the menu.

from harness import Session, run
from velmo_ui import BOX_SECONDS, BOX_TITLE, MainWindow, check_layout, ordered

SIZE_KEYS = {3: "F5", 4: "F6", 5: "F7", 6: "F8"}
NEW_DEAL_SECONDS = 4  # a deal is seeded by the clock's second


def show_size(session, main, n):
    """Presses the size key for another size than shown, with no game running; returns the cells' pictures."""
    shown = main.client()
    session.key(SIZE_KEYS[n])
    session.wait_until(lambda: main.client() != shown, BOX_SECONDS, f"the {n}x{n} board drawn")
    client = main.still_client(f"the {n}x{n} board at rest")
    session.check(not session.windows_titled(BOX_TITLE), "no question without a game")
    check_layout(session, client, n, labels_shown=False)
    return main.learn(n, client)


def answer_yes(session, main):
    main.box().key("Return")
    session.wait_gone(BOX_TITLE)


def test(binary, desktop="xvfb"):
    with Session(binary, "commands", desktop) as session:
        main = MainWindow(session)
        main.still_client("the first picture")

        templates = {n: show_size(session, main, n) for n in (3, 6, 5, 4)}
        # The number in a cell looks the same whatever the board size, so every size shows the ordered board.
        for n in (3, 4, 5):
            common = {value: picture for picture, value in templates[6].items() if value <= n * n}
            mine = {value: picture for picture, value in templates[n].items()}
            session.check(mine == common, f"the numbers of the {n}x{n} board are drawn like those of the 6x6 one")
        four = templates[4]

        session.key("F2")
        dealt = main.wait_deal(4, four, "F2 deals 1..16 on the 4x4 board")
        session.check(not session.windows_titled(BOX_TITLE), "the first New game asks nothing")
        before = main.still_client("the dealt board at rest")

        session.key("F2")
        box = main.box()
        box.key("Escape")
        session.wait_still(session.screen_image, what="the screen at rest after Escape")
        session.check(box.is_viewable(), "Escape leaves the question open")
        box.key("Tab", "space")
        session.wait_gone(BOX_TITLE)
        session.check(main.still_client("the board after No") == before, "No keeps the game as it was")

        # Within one second a deal repeats itself; a later one must differ at some point. The keys
        # go to the main window without a click: it is active again once each box has closed.
        def redealt():
            session.key("F2")
            answer_yes(session, main)
            values = main.wait_permutation(4, four, "Yes deals afresh")
            return values if values != dealt else None

        session.wait_until(redealt, NEW_DEAL_SECONDS, "a new deal after New game and Yes")

        session.key("F5")
        answer_yes(session, main)
        main.wait_board(3, templates[3], lambda v: v == ordered(3), "Yes to F5 shows the ordered 3x3 board")
        show_size(session, main, 4)

        session.key("F2")
        main.wait_deal(4, four, "a new game")
        main.open_menu(0)
        session.key("Down", "Down", "Return")
        code = session.wait_exit(BOX_SECONDS)
        session.check(code == 0, f"Exit ends the program with 0, not {code}")


if __name__ == "__main__":
    run(test)
