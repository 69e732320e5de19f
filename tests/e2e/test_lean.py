# SPDX-License-Identifier: MIT
# End-to-end: through a whole game the program loads no image plugin, no GL and no input method,
# reads no face but its own four whatever fonts the system has, and starts no thread pool to draw.

import os

from harness import Session, mapped_files, run
from velmo_ui import ABOUT_TITLE, BOX_TITLE, HELP_TITLE, MainWindow

HELP_MENU = 2
# Every picture of the game is one that Qt decodes itself; a plugin would be loaded for nothing.
# The game draws with the raster engine: Mesa's drivers, LLVM and Qt's GL integrations would be
# loaded for nothing too (libEGL and libGLX themselves are linked by Qt's Gui library).
UNNEEDED_LIBRARIES = (
    "/imageformats/",
    "/libjpeg.so",
    "_dri.so",
    "/libEGL_mesa.so",
    "/libGLX_mesa.so",
    "/libLLVM",
    "/wayland-graphics-integration-client/",
    "/xcbglintegrations/",
    # The game takes no text, so no input method either.
    "/platforminputcontexts/",
)
FACE_FOLDER = "/usr/share/fonts/truetype/dejavu/"
FACES = {FACE_FOLDER + name for name in ("DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansCondensed.ttf",
                                         "DejaVuSansCondensed-Bold.ttf")}
# What Qt calls the threads of its pools, which the painting of the picture has no use for.
POOL_THREAD = "Thread (pooled)"
# Menus, boxes and title bars too are drawn in the faces the forms are mapped to, not in the
# desktop's default, which changes with the fonts installed; and fontconfig knows only those four,
# so it maps no cache of a folder of faces either.
FONT_FILES = ("/fonts/", "/fontconfig/")


def check_lean(session, after, threads=True):
    pid = session.app.pid
    loaded = mapped_files(pid, UNNEEDED_LIBRARIES)
    session.check(not loaded, f"no image plugin, GL or input method loaded after {after}, but {loaded}")
    fonts = set(mapped_files(pid, FONT_FILES))
    session.check(fonts <= FACES, f"only the game's own faces mapped after {after}, but also {sorted(fonts - FACES)}")
    if not threads:
        return
    names = []
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/comm") as comm:
                names.append(comm.read().strip())
        except FileNotFoundError:
            pass
    session.check(POOL_THREAD not in names, f"no thread pool started after {after}, but threads {names}")


def test(binary, desktop="xvfb"):
    with Session(binary, "lean", desktop) as session:
        main = MainWindow(session)
        templates = main.learn(4, main.still_client("the first picture"))
        check_lean(session, "the first picture")

        for index in range(3):
            main.open_menu(index)
            session.wait_still(session.screen_image, what=f"menu {index} drawn")
            # The first Escape closes the menu and leaves its caption chosen; the second leaves the bar.
            session.key("Escape", "Escape")
            session.wait_still(session.screen_image, what=f"menu {index} closed")
        check_lean(session, "opening the menus")

        session.key("F2")
        main.wait_deal(4, templates, "a game")
        main.click_arrow(4, "left", 0)
        main.key("F2")
        box = main.box()
        session.wait_still(box.screenshot, what="the question drawn")
        box.key("Return")
        session.wait_gone(BOX_TITLE)
        check_lean(session, "a question box")

        main.open_menu(HELP_MENU)
        session.key("Down", "Down", "Return")
        about = session.find_window(ABOUT_TITLE)
        session.wait_still(about.screenshot, what="the About window drawn")
        about.key("Return")
        session.wait_gone(ABOUT_TITLE)
        check_lean(session, "the About window")

        # Last: Fusion fills the groove of the Help text's scroll bar with a gradient, row by
        # row, and Qt splits so many rows among its pool; that pool is Qt's, not the game's.
        main.key("F1")
        help_window = session.find_window(HELP_TITLE)
        session.wait_still(help_window.screenshot, what="the Help window drawn")
        help_window.key("Return")
        session.wait_gone(HELP_TITLE)
        check_lean(session, "the Help window", threads=False)


if __name__ == "__main__":
    run(test)
