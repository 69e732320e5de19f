# SPDX-License-Identifier: MIT
# ./scripts/play in a fresh build folder: the first run configures and builds without warnings and
# starts the game; the second neither configures nor builds, and starts the game straight away.

import os
import shutil
import stat
import sys
import tempfile

from checks import check, run_checks
from harness import Failure, Session
from velmo_ui import MainWindow

BUILD_SECONDS = 600
CONFIGURED = ("build.ninja", "CMakeCache.txt")


def runs(pid, program):
    """Whether process pid runs that program file."""
    try:
        return os.readlink(f"/proc/{pid}/exe") == program
    except OSError:
        return False


def printed(log):
    with open(log, encoding="utf-8", errors="replace") as text:
        return text.read()


def run_play(script, build, name, build_seconds):
    """Runs the script until the game's window is up, then ends it; returns what the run printed.
    The build is waited for until the script hands over to the game, then the window as for any
    start of the game."""
    log = os.path.join(build, f"{name}.log")
    wrapper = os.path.join(build, f"{name}.sh")
    with open(wrapper, "w") as out:
        out.write(f'#!/bin/sh\nexec "{script}" "{build}/tree" >"{log}" 2>&1\n')
    os.chmod(wrapper, stat.S_IRWXU)
    game = os.path.realpath(os.path.join(build, "tree", "app", "velmo"))
    with Session(wrapper, f"play-{name}") as session:
        try:
            session.wait_until(lambda: runs(session.app.pid, game), build_seconds,
                               f"the {name} run handing over to {game}")
            MainWindow(session)
        except Failure as failure:
            raise Failure(f"{failure}\nthe script printed:\n{printed(log)[-2000:]}") from None
    return printed(log)


def checks():
    script = os.path.abspath(sys.argv[1])
    build = tempfile.mkdtemp(prefix="velmo-play-")
    try:
        first = run_play(script, build, "first", BUILD_SECONDS)
        check("-- Configuring done" in first, f"the first run configures:\n{first}")
        for alarming in ("Could NOT", "Warning", "warning:", "error"):
            check(alarming not in first, f"the first run prints no {alarming!r}:\n{first}")
        tree = os.path.join(build, "tree")
        stamps = {name: os.stat(os.path.join(tree, name)).st_mtime_ns for name in CONFIGURED}

        second = run_play(script, build, "second", 10)
        check(second.strip() == "ninja: no work to do.", f"the second run only starts the game, but printed:\n{second}")
        now = {name: os.stat(os.path.join(tree, name)).st_mtime_ns for name in CONFIGURED}
        check(now == stamps, f"the second run leaves {', '.join(CONFIGURED)} as they were")
    finally:
        shutil.rmtree(build, ignore_errors=True)


if __name__ == "__main__":
    run_checks(checks)
