# SPDX-License-Identifier: MIT
# What the packaging checks share: a failed check with its reason, commands that must succeed,
# and the PASS/FAIL ending.

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from harness import Failure  # noqa: E402

COMMAND_SECONDS = 120


def check(condition, what):
    if not condition:
        raise Failure(what)


def output_of(*command, cwd=None):
    """What a command that must succeed prints on its standard output."""
    done = subprocess.run(command, capture_output=True, text=True, timeout=COMMAND_SECONDS, cwd=cwd)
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
