# SPDX-License-Identifier: MIT
# End-to-end: the Help and About windows are modal and close with Enter but not with Escape.

from harness import Session, run
from velmo_ui import ABOUT_TITLE, BOX_TITLE, HELP_TITLE, MainWindow

HELP_MENU = 2


def check_size(session, window, size):
    session.check(window.size() == size, f"{window.title()!r} has a {size} client area, not {window.size()}")


def check_escape_keeps(session, window):
    title = window.title()
    window.key("Escape")
    session.wait_still(session.screen_image, what=f"the screen at rest after Escape in {title!r}")
    session.check(window.is_viewable(), f"Escape leaves {title!r} open")


def check_nothing_cut_off(session, window):
    """Dark text in the last two columns of a window has run past its right edge."""
    title = window.title()
    shot = session.wait_still(window.screenshot, what=f"{title!r} drawn")
    ink = [(x, y) for x in range(shot.width - 2, shot.width) for y in range(shot.height) if max(shot.pixel(x, y)) < 100]
    session.check(not ink, f"no text cut off at the right edge of {title!r}, but dark pixels at {ink[:4]}")


def check_memo_keys(session, help_window):
    """In the Help text Ctrl+End shows the end, as End does, and Ctrl+Home the start again; the focus goes back to OK."""
    help_window.key("Tab")
    top = session.wait_still(help_window.screenshot, what="the start of the Help text, the text focused")
    help_window.key("End")
    end = session.wait_still(help_window.screenshot, what="the end of the Help text after End")
    session.check(end != top, "End scrolls the Help text")
    for keys, picture, what in (("ctrl+Home", top, "start"), ("ctrl+End", end, "end"), ("ctrl+Home", top, "start")):
        help_window.key(keys)
        session.wait_until(lambda: help_window.screenshot() == picture, 5, f"{keys} shows the {what} of the Help text")
    help_window.key("Tab")


def test(binary, desktop="xvfb"):
    with Session(binary, "dialogs", desktop) as session:
        main = MainWindow(session)
        templates = main.learn(4, main.still_client("the first picture"))
        session.key("F2")
        dealt = main.wait_deal(4, templates, "a game")

        session.key("F1")
        help_window = session.find_window(HELP_TITLE)
        check_size(session, help_window, (427, 277))
        check_nothing_cut_off(session, help_window)
        check_escape_keeps(session, help_window)
        check_memo_keys(session, help_window)
        if session.desktop.window_icons:
            session.check(help_window.title_icon_is_blank(), "the Help window shows no icon")

        # Out of the way, so that the arrows above the board can be clicked.
        width, height = help_window.size()
        help_window.move(session.width - width, session.height - height)
        main.click_arrow(4, "up", 0)
        main.click_arrow(4, "left", 0, button=3)
        session.key("F2")
        session.key("F5")
        session.wait_still(main.shot, what="the main window at rest behind the Help window")
        session.check(not session.windows_titled(BOX_TITLE), "keys do nothing while the Help window is open")
        help_window.key("Return")
        session.wait_gone(HELP_TITLE)
        session.check(main.read(4, templates, main.still_client()) == dealt, "the game is unchanged after Help")
        # The keys reach the main window again without a click.
        session.key("F1")
        session.find_window(HELP_TITLE).key("space")
        session.wait_gone(HELP_TITLE)

        main.open_menu(HELP_MENU)
        session.key("Down", "Down", "Return")
        about = session.find_window(ABOUT_TITLE)
        check_size(session, about, (487, 233))
        check_nothing_cut_off(session, about)
        check_escape_keeps(session, about)
        if session.desktop.window_icons:
            session.check(about.title_icon_is_blank(), "the About window shows no icon")
        about.key("Return")
        session.wait_gone(ABOUT_TITLE)
        session.check(main.read(4, templates, main.still_client()) == dealt, "the game is unchanged after About")
        session.key("F2")
        main.box().key("Return")
        session.wait_gone(BOX_TITLE)
        main.wait_board(4, templates, lambda v: sorted(v) == sorted(dealt), "F2 after About asks and deals")


if __name__ == "__main__":
    run(test)
