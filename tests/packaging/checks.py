# SPDX-License-Identifier: MIT
# What the packaging checks share: the game's names and sizes, a failed check with its reason,
# commands that must succeed, and the PASS/FAIL ending.

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from harness import Failure, check  # noqa: E402

COMMAND_SECONDS = 120
APP_ID = "io.github.velmo.Velmo"
# Menus and panels ask for the small ones, software centres and task switchers for the large.
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
# Where Debian keeps games, below the prefix, and the program's documentation.
GAMES_DIR = "games"
DOC_DIR = os.path.join("share", "doc", "velmo")
MAN_PAGE = os.path.join("share", "man", "man6", "velmo.6.gz")


def output_of(*command, cwd=None, env=None):
    """What a command that must succeed prints on its standard output."""
    done = subprocess.run(command, capture_output=True, text=True, timeout=COMMAND_SECONDS, cwd=cwd, env=env)
    check(done.returncode == 0, f"{' '.join(command)} exited with {done.returncode}:\n{done.stdout}{done.stderr}")
    return done.stdout


def run_checks(checks):
    """Runs the checks and ends the process as a test: exit 1 with the reason, or PASS."""
    try:
        checks()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    print("PASS")
