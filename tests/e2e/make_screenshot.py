# SPDX-License-Identifier: MIT
# Photographs the game's window at start, the ordered 4x4 board under its menu bar, for the README.

import os
import sys

from harness import Failure, Session
from velmo_ui import MainWindow, check_layout


def main():
    if len(sys.argv) != 3:
        sys.exit(f"usage: {sys.argv[0]} BINARY OUTPUT.png")
    binary, output = os.path.abspath(sys.argv[1]), sys.argv[2]
    try:
        with Session(binary, "screenshot") as session:
            main = MainWindow(session)
            shot = session.wait_still(main.shot, what="the first picture")
            check_layout(session, main.client(shot), 4, labels_shown=True)
    except Failure as failure:
        sys.exit(f"FAIL: {failure}")
    shot.save_png(output)
    print(f"wrote {output} ({shot.width}x{shot.height})")


if __name__ == "__main__":
    main()
