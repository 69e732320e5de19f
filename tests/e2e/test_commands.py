# SPDX-License-Identifier: MIT
# End-to-end: the size keys, new games with their confirmation, and Exit from the menu.

from harness import Session, run
from velmo_ui import BOX_SECONDS, BOX_TITLE, CLIENT, MainWindow, check_layout, has_cursor, ordered, region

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


def highlighted_captions(main, captions):
    """The menu bar's captions (as spans of pixel columns) that stand on a coloured ground, as a chosen one does."""
    bar = main.shot().crop(0, 0, CLIENT, main.menu_height)
    return [
        i
        for i, (left, right) in enumerate(captions)
        if any(max(p) - min(p) > 60 for p in region(bar, (left, 0, right - left + 1, bar.height)))
    ]


def check_menu_bar_keys(session, main, three):
    """F10 and Alt alone select the first caption visibly, opening nothing; Right moves on and Escape leaves,
    and the board's keyboard cursor does not show.
    Enter opens the chosen menu at its first item and chooses it: Поле, 3*3 shows the ordered 3x3 board."""
    captions = main.menu_items()
    shown = session.viewable_ids()
    session.check(len(captions) == 3 and not highlighted_captions(main, captions), f"three plain captions, not {captions}")

    def wait_chosen(chosen, what):
        session.wait_until(lambda: highlighted_captions(main, captions) == chosen, BOX_SECONDS, what)

    for key in ("F10", "alt"):
        main.key(key)
        wait_chosen([0], f"{key} chooses the first caption")
        session.key("Right")
        wait_chosen([1], f"Right after {key} chooses the second caption")
        session.check(session.viewable_ids() == shown, f"{key} and Right open no menu")
        session.key("Escape")
        wait_chosen([], f"Escape after {key} leaves the menu bar")
    # The arrow keys were the menu bar's: the 4x4 board shows no keyboard cursor.
    cells = main.cells(4, main.still_client("the 4x4 board after the menu bar's keys"))
    session.check(not any(has_cursor(cell) for cell in cells), "the menu bar's arrow keys show no cursor on the board")
    main.key("F10")
    wait_chosen([0], "F10 chooses the first caption")
    session.key("Right")
    wait_chosen([1], "Right chooses Поле")
    session.key("Return")
    session.wait_until(lambda: session.viewable_ids() - shown, BOX_SECONDS, "Enter opens the menu Поле")
    session.key("Return")
    main.wait_board(3, three, lambda v: v == ordered(3), "Enter chooses 3*3 and shows the ordered 3x3 board")
    wait_chosen([], "the menu bar left after the choice")


def check_no_title_icon(session, main, box):
    if not session.desktop.window_icons:
        return
    session.check(not main.window.title_icon_is_blank(), "the main window shows the program's icon")
    session.check(box.title_icon_is_blank(), "the message box shows no icon in its title bar")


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
        check_menu_bar_keys(session, main, templates[3])
        show_size(session, main, 4)

        session.key("F2")
        dealt = main.wait_deal(4, four, "F2 deals 1..16 on the 4x4 board")
        session.check(not session.windows_titled(BOX_TITLE), "the first New game asks nothing")
        before = main.still_client("the dealt board at rest")

        session.key("F2")
        box = main.box()
        check_no_title_icon(session, main, box)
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
