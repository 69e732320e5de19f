# SPDX-License-Identifier: MIT
# End-to-end: the real binary answers --help, --version and unknown words without a display and
# without opening a window, and starts the game with Qt's own options for its display, or says
# what they asked for when there is none. Where a display asked for does not answer and another
# does, the game starts on that one and says nothing.

import os
import subprocess

from harness import Session, check, run
from velmo_ui import MainWindow, check_layout

ANSWER_SECONDS = 10
# No display at all, and an X display that no server answers on: a program that tried to open a
# window would end with the no-display line and status 1.
NO_DISPLAY = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": "C.UTF-8"}
DEAD_DISPLAY = {**NO_DISPLAY, "DISPLAY": ":9999", "QT_QPA_PLATFORM": "xcb"}


def answer(binary, arguments, env):
    done = subprocess.run([binary, *arguments], env=env, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                          timeout=ANSWER_SECONDS)
    return done.returncode, done.stdout, done.stderr


def check_answers(binary, version):
    for env in (NO_DISPLAY, DEAD_DISPLAY):
        where = "with DISPLAY=" + env.get("DISPLAY", "(unset)")
        status, out, err = answer(binary, ["--help"], env)
        check((status, err) == (0, ""), f"--help {where} exits 0 and says nothing on stderr, not {status}: {err!r}")
        lines = out.splitlines()
        check(lines and lines[0].startswith("Usage: velmo "), f"--help {where} prints the usage: {out!r}")
        check(all(option in out for option in ("--help", "--version", "-platform", "velmo(6)")), f"--help tells the options and the manual page: {out!r}")

        status, out, err = answer(binary, ["--version"], env)
        check((status, out, err) == (0, f"velmo {version}\n", ""), f"--version {where} prints 'velmo {version}' and exits 0, not {status}: {out!r} {err!r}")

        for word in ("--level=3", "board.txt", "-h"):
            status, out, err = answer(binary, [word], env)
            check(status == 2 and out == "", f"{word} {where} exits 2 with nothing on stdout, not {status}: {out!r}")
            check(err.count("\n") == 1 and f"'{word}'" in err and "--help" in err, f"{word} {where} gives one line naming it, with the hint of --help: {err!r}")


def check_failed_start_names_the_options(binary):
    """Without a display, the line about the failed start tells what Qt's options asked for."""
    for arguments, named, unnamed in ((["-display", ":77"], "X11 (DISPLAY=:77)", None), (["-platform", "xcb"], "X11", "Wayland")):
        status, out, err = answer(binary, arguments, NO_DISPLAY)
        check(status == 1 and out == "" and err.count("\n") == 1, f"{arguments} with no display: one line and status 1, not {status}: {out!r} {err!r}")
        check(named in err and (unnamed is None or unnamed not in err), f"{arguments} with no display names {named!r}{f' and not {unnamed!r}' if unnamed else ''}: {err!r}")


# (name, desktop, the command line after the program's name, the game's environment beside the
# desktop's). A display variable or a platform that does not answer leaves no complaint behind
# once another one does, and neither does an environment that names no locale.
STARTS = (
    ("platform-option", "xvfb", lambda _session: ["-platform", "xcb"], {}),
    # The environment names a display that no server answers on; only Qt's option names the real one.
    ("display-option", "xvfb", lambda session: ["-display", session.display_name], {"DISPLAY": ":9999"}),
    # No compositor in the runtime folder: X11, the second platform asked for, is the one.
    ("platform-list-option", "xvfb", lambda _session: ["-platform", "wayland;xcb"], {"QT_QPA_PLATFORM": None}),
    # X11 comes first where the session does not say it is Wayland's, but no X server answers.
    ("dead-display-beside-wayland", "weston", lambda _session: [], {"DISPLAY": ":9999", "QT_QPA_PLATFORM": None}),
    # No locale at all, as a session that sets none starts the game: Qt takes a UTF-8 one for
    # the characters without a word.
    ("no-locale", "xvfb", lambda _session: [], {"LANG": None}),
)


def check_starts_with(binary, name, desktop, arguments, environment):
    with Session(binary, name, desktop, app_environment=environment, arguments=arguments) as session:
        main = MainWindow(session)
        check_layout(session, main.still_client(f"the first picture with {name}"), 4, labels_shown=True)
        main.window.request_close()
        code = session.wait_exit(5)
        session.check(code == 0, f"with {name}, closing the window ends the program with 0, not {code}")
        said = open(session.app_log_path, encoding="utf-8", errors="replace").read()
        session.check(not said, f"with {name}, nothing on stdout or stderr, but {said[:500]!r}")


def test(binary):
    version = os.environ["VELMO_VERSION"]
    check_answers(binary, version)
    check_failed_start_names_the_options(binary)
    for start in STARTS:
        check_starts_with(binary, *start)


if __name__ == "__main__":
    run(test)
