# SPDX-License-Identifier: MIT
# End-to-end under openbox on a busy machine: the window manager is held still as the game starts
# and asks how wide the frame will be, so that it answers only after the game has stopped waiting
# and placed its window. The game centres the frame again once the answer comes.

import os
import signal
import sys
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from harness import Session, run  # noqa: E402
from velmo_ui import MainWindow, check_centred, frame_centred  # noqa: E402

HELD_SECONDS = 1.5
SETTLE_SECONDS = 5


def test(binary):
    def hold_window_manager(session):
        manager = session.desktop_programs()[-1]
        os.kill(manager.pid, signal.SIGSTOP)
        threading.Timer(HELD_SECONDS, os.kill, (manager.pid, signal.SIGCONT)).start()
        return {}

    with Session(binary, "late-frame", "openbox", before_app=hold_window_manager) as session:
        main = MainWindow(session)
        session.wait_for(lambda: frame_centred(session, main.window), SETTLE_SECONDS,
                         "the frame centred once openbox has answered", fail=False)
        check_centred(session, main.window)


if __name__ == "__main__":
    run(test)
