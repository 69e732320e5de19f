# SPDX-License-Identifier: MIT
# End-to-end: the first picture of the main window, its redraws, and closing it.

from harness import SCREEN_HEIGHT, SCREEN_WIDTH, Session, run
from velmo_ui import CLIENT, MainWindow, check_layout


def test(binary):
    with Session(binary, "start") as session:
        main = MainWindow(session)
        x, y, width, height = main.window.geometry()
        session.check(width == CLIENT, f"the window is {CLIENT} wide, not {width}")
        session.check(0 < main.menu_height < 60, f"a menu bar of {main.menu_height} px above the picture")
        session.check(
            abs(x - (SCREEN_WIDTH - width) // 2) <= 1 and abs(y - (SCREEN_HEIGHT - height) // 2) <= 1,
            f"the window at ({x}, {y}) size {width}x{height} is centred on the screen",
        )

        first = session.wait_still(main.shot, what="the first picture")
        check_layout(session, main.client(first), 4, labels_shown=True)
        main.learn(4, main.client(first))

        main.window.unmap()
        session.wait_until(lambda: not main.window.is_viewable(), 5, "the window unmapped")
        main.window.map()
        session.wait_until(lambda: main.shot() == first, 5, "the same picture after unmapping and mapping again")

        cover = session.create_cover(x, y, width, height)
        session.wait_until(lambda: main.shot() != first, 5, "the window covered")
        cover.destroy()
        session.wait_until(lambda: main.shot() == first, 5, "the same picture once the cover is gone")

        main.window.request_close()
        code = session.wait_exit(5)
        session.check(code == 0, f"closing the window ends the program with 0, not {code}")


if __name__ == "__main__":
    run(test)
