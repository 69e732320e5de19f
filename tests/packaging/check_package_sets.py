# SPDX-License-Identifier: MIT
# The set-ups' package sets: each names a package once, and playing needs only part of what testing does.

import sys

from checks import check, output_of, run_checks

SETS = ("play", "package", "test")


def checks():
    setup = sys.argv[1]
    sets = {name: output_of(setup, "--list", name).split() for name in SETS}
    for name, packages in sets.items():
        check(packages and len(set(packages)) == len(packages), f"the {name} set names its packages once: {packages}")
    play, package, test = (set(sets[name]) for name in SETS)
    check(play < package < test, f"play {sorted(play)} < package {sorted(package)} < test {sorted(test)}")


if __name__ == "__main__":
    run_checks(checks)
