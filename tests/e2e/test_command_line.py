# SPDX-License-Identifier: MIT
# End-to-end: the real binary answers --help, --version and unknown words without a display and
# without opening a window, and starts the game with Qt's own options for its display, or says
# what they asked for when there is none.

import os
import subprocess

from harness import Failure, Session, run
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


def check(condition, what):
    if not condition:
        raise Failure(what)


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


def check_starts_with(binary, name, arguments, environment):
    with Session(binary, name, app_environment=environment, arguments=arguments) as session:
        main = MainWindow(session)
        check_layout(session, main.still_client(f"the first picture with {name}"), 4, labels_shown=True)
        main.window.request_close()
        code = session.wait_exit(5)
        session.check(code == 0, f"with {name}, closing the window ends the program with 0, not {code}")


def test(binary):
    version = os.environ["VELMO_VERSION"]
    check_answers(binary, version)
    check_failed_start_names_the_options(binary)
    check_starts_with(binary, "platform-option", lambda _session: ["-platform", "xcb"], {})
    # The environment names a display that no server answers on; only Qt's option names the real one.
    check_starts_with(binary, "display-option", lambda session: ["-display", session.display_name], {"DISPLAY": ":9999"})


if __name__ == "__main__":
    run(test)
