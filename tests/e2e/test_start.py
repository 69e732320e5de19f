# SPDX-License-Identifier: MIT
# End-to-end: the first picture of the main window where it stands, its redraws, and closing it.

from harness import Session, run
from velmo_ui import CLIENT, MainWindow, check_centred, check_layout


def test(binary, desktop="xvfb"):
    with Session(binary, "start", desktop) as session:
        main = MainWindow(session)
        width = main.window.size()[0]
        session.check(width == CLIENT, f"the window is {CLIENT} wide, not {width}")
        session.check(0 < main.menu_height < 60, f"a menu bar of {main.menu_height} px above the picture")
        check_centred(session, main.window)

        first = session.wait_still(main.shot, what="the first picture")
        check_layout(session, main.client(first), 4, labels_shown=True)
        main.learn(4, main.client(first))
        if session.desktop.x_windows:
            # A window manager gives a new window the keyboard; with none, the game takes it.
            session.wait_until(main.window.has_focus, 5, "X's input focus on the main window")
            check_redraws(session, main, first)

        main.window.request_close()
        code = session.wait_exit(5)
        session.check(code == 0, f"closing the window ends the program with 0, not {code}")


def check_redraws(session, main, first):
    """The picture comes back whole after the window was unmapped, and after it was covered."""
    main.window.unmap()
    session.wait_until(lambda: not main.window.is_viewable(), 5, "the window unmapped")
    main.window.map()
    session.wait_until(lambda: main.shot() == first, 5, "the same picture after unmapping and mapping again")

    cover = session.create_cover(*main.window.geometry())
    session.wait_until(lambda: main.shot() != first, 5, "the window covered")
    cover.destroy()
    session.wait_until(lambda: main.shot() == first, 5, "the same picture once the cover is gone")


if __name__ == "__main__":
    run(test)
