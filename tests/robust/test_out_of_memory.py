# SPDX-License-Identifier: MIT
# End-to-end on a private X server, bare or with weston: the real binary under an address-space
# limit (ulimit -v), stepped from the smallest limit at which the loader still runs the program up
# to the first at which the game shows its window. At every step the game either shows its window or ends with
# status 1 within 2 s and one line on stderr; it never hangs and never dies of a signal.

import os
import resource
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from harness import POLL_SECONDS, START_SECONDS, Failure, Session, run  # noqa: E402
from velmo_ui import MAIN_TITLE  # noqa: E402

MB = 1 << 20
STEP_MB = 4
LARGEST_MB = 2048
END_SECONDS = 2
LOADER_FAILED = "error while loading shared libraries"


def limited(megabytes):
    def apply():
        resource.setrlimit(resource.RLIMIT_AS, (megabytes * MB, megabytes * MB))

    return apply


def attempt(session, binary, megabytes, folder):
    """The game under the limit: ("window", None), or ("exit", (status, seconds, stdout, stderr))."""
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": session.home_dir,
           "XDG_RUNTIME_DIR": session.runtime_dir, "LANG": "C.UTF-8",
           **session.desktop.app_environment(session)}
    started = time.monotonic()
    game = subprocess.Popen([binary], env=env, cwd=folder, stdin=subprocess.DEVNULL,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            preexec_fn=limited(megabytes))
    # A compositor's windows are told apart by the process that made them.
    placeholder, session.app = session.app, game
    try:
        deadline = started + START_SECONDS
        while time.monotonic() < deadline:
            if game.poll() is not None:
                out, err = game.communicate()
                return "exit", (game.returncode, time.monotonic() - started, out, err)
            if session.windows_titled(MAIN_TITLE):
                return "window", None
            time.sleep(POLL_SECONDS)
        session.fail(f"at {megabytes} MB the game neither shows its window nor ends within {START_SECONDS} s")
    finally:
        session.app = placeholder
        if game.poll() is None:
            game.kill()
        game.communicate()


def test(binary, desktop="xvfb"):
    with Session("/bin/true", "out-of-memory", desktop) as session, tempfile.TemporaryDirectory(
            prefix="velmo-out-of-memory-") as folder:
        megabytes = STEP_MB
        # Below this the loader itself cannot map the libraries and says so; that is not the game.
        while True:
            outcome, ended = attempt(session, binary, megabytes, folder)
            if outcome == "window" or ended[0] != 127 or LOADER_FAILED not in ended[3].decode(errors="replace"):
                break
            megabytes += STEP_MB
        loader = megabytes
        while outcome != "window":
            status, seconds, out, err = ended
            lines = err.decode(errors="replace").splitlines()
            what = f"at {megabytes} MB (stderr {lines[:3]})"
            session.check(status == 1, f"{what}: status {status}, not 1")
            session.check(seconds <= END_SECONDS, f"{what}: ended after {seconds:.1f} s, not within {END_SECONDS} s")
            session.check(len(lines) == 1 and lines[0].startswith(os.path.basename(binary) + ": "),
                          f"{what}: not one line that begins with the program's name")
            session.check(not out, f"{what}: something on stdout")
            megabytes += STEP_MB
            session.check(megabytes <= LARGEST_MB, f"no window even at {LARGEST_MB} MB, but status {status} {what}")
            outcome, ended = attempt(session, binary, megabytes, folder)
        session.check(not os.listdir(folder), f"files left where the game ran: {os.listdir(folder)}")
        print(f"the loader runs the game from {loader} MB; its window shows from {megabytes} MB")


if __name__ == "__main__":
    run(test)
