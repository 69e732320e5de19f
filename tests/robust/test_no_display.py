# SPDX-License-Identifier: MIT
# The real binary where no display can be reached: one plain line on stderr and status 1, no
# abort and no advice to reinstall.

import os
import subprocess
import sys
import tempfile


def unused_display():
    """A display number that no X server of this machine listens on."""
    taken = set(os.listdir("/tmp/.X11-unix")) if os.path.isdir("/tmp/.X11-unix") else set()
    return next(f":{n}" for n in range(4711, 5711) if f"X{n}" not in taken)


def cases():
    nowhere = unused_display()
    return [
        # (what, environment, platforms named in the line)
        ("no display at all", {}, ("X11 (DISPLAY unset)", "Wayland (WAYLAND_DISPLAY unset)")),
        ("an X display that is not there", {"DISPLAY": nowhere},
         (f"X11 (DISPLAY={nowhere})", "Wayland (WAYLAND_DISPLAY unset)")),
        ("a Wayland socket that is not there", {"WAYLAND_DISPLAY": "velmo-nowhere"},
         ("X11 (DISPLAY unset)", "Wayland (WAYLAND_DISPLAY=velmo-nowhere)")),
        ("X11 asked for, no X display", {"QT_QPA_PLATFORM": "xcb", "DISPLAY": nowhere},
         (f"X11 (DISPLAY={nowhere})",)),
        ("no runtime folder for Wayland", {"XDG_RUNTIME_DIR": None},
         ("X11 (DISPLAY unset)", "Wayland needs XDG_RUNTIME_DIR")),
        ("Wayland asked for on a Wayland session", {"QT_QPA_PLATFORM": "wayland", "XDG_SESSION_TYPE": "wayland"},
         ("Wayland (WAYLAND_DISPLAY unset)",)),
    ]


def main(binary):
    binary = os.path.abspath(binary)
    failures = []
    with tempfile.TemporaryDirectory(prefix="velmo-no-display-") as temp:
        runtime = os.path.join(temp, "runtime")
        home = os.path.join(temp, "home")
        os.mkdir(runtime, 0o700)
        os.mkdir(home)
        for what, extra, named in cases():
            env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": home,
                   "XDG_RUNTIME_DIR": runtime, "LANG": "C.UTF-8", **extra}
            env = {name: value for name, value in env.items() if value is not None}
            result = subprocess.run([binary], env=env, cwd=home, stdin=subprocess.DEVNULL,
                                    capture_output=True, timeout=30)
            lines = result.stderr.decode(errors="replace").splitlines()
            line = lines[0] if lines else ""
            problems = []
            if result.returncode != 1:
                problems.append(f"status {result.returncode}, not 1")
            if len(lines) != 1:
                problems.append(f"{len(lines)} lines on stderr, not one")
            if not line.startswith(os.path.basename(binary) + ": "):
                problems.append("the line does not begin with the program's name")
            problems += [f"the line does not name {name}" for name in named if name not in line]
            if "einstall" in line:
                problems.append("the line advises reinstalling")
            if result.stdout:
                problems.append("something on stdout")
            if os.listdir(home) or os.listdir(runtime):
                problems.append("files left in the home or runtime folder")
            if problems:
                failures.append(f"{what}: " + "; ".join(problems) + f"\n    stderr: {lines[:5]}")
            else:
                print(f"ok: {what}: {line}")
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
