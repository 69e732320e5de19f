# SPDX-License-Identifier: MIT
# Checks the Debian package that the source package builds, on the release it was built for: its
# control fields, its files and their times, and its program stripped and hardened. lintian checks it as it is
# built, and the package's autopkgtests install it, start it from its menu entry and remove it.

import glob
import io
import os
import subprocess
import sys
import tarfile
import tempfile
from collections import namedtuple

from checks import APP_ID, COMMAND_SECONDS, DOC_DIR, GAMES_DIR, ICON_SIZES, MAN_PAGE, check, output_of, run_checks

# The package overrides lintian's check of the metainfo, which fails it for want of a homepage,
# wherever lintian has that check (check_install checks that the homepage is all that is wanting).
LINTIAN_OVERRIDES = "./usr/share/lintian/overrides/velmo"
APPSTREAM_TAG = "appstream-metadata-validation-failed"
# Qt loads this at run time, so the package's dependencies must name whichever package ships it.
XCB_PLUGIN = "qt6/plugins/platforms/libqxcb.so"
BINARY = f"./usr/{GAMES_DIR}/velmo"
EXPECTED_FILES = [
    BINARY,
    f"./usr/share/applications/{APP_ID}.desktop",
    f"./usr/share/metainfo/{APP_ID}.metainfo.xml",
    f"./usr/{DOC_DIR}/copyright",
    f"./usr/{DOC_DIR}/changelog.gz",
    f"./usr/{DOC_DIR}/changelog.Debian.gz",
    f"./usr/{MAN_PAGE}",
    *(f"./usr/share/icons/hicolor/{s}x{s}/apps/{APP_ID}.png" for s in ICON_SIZES),
]
# What hardening-check must find in the packaged program.
HARDENED = ("Position Independent Executable", "Stack protected", "Fortify Source functions",
            "Read-only relocations", "Immediate binding")
STACK_CLASH = "Stack clash protection"
# The control-flow protection of each processor that has one, as hardening-check names it (a
# hardening-check that knows it reports it on every processor), the mark it looks for in the
# program's notes, the compiler's option and hardening-check's option to do without it.
ControlFlow = namedtuple("ControlFlow", "name mark option skip")
CONTROL_FLOW = {
    "x86_64": ControlFlow("Control flow integrity", "x86 feature: IBT, SHSTK", "-fcf-protection", "--nocfprotection"),
    "aarch64": ControlFlow("Branch Protection", "AArch64 feature: BTI, PAC", "-mbranch-protection=standard", "--nobranchprotection"),
}
# The C library's start files, linked into every program: the linker marks the program as
# protected only if they are marked too, and Debian 12's and 13's on amd64 are not.
START_FILES = ("Scrt1.o", "crti.o", "crtn.o")


def depended_on(depends):
    """The package names of a Depends field, without versions or alternatives."""
    return {alternative.split("(")[0].strip() for part in depends.split(",") for alternative in part.split("|")}


def package_owning(suffix):
    multiarch = output_of("dpkg-architecture", "-qDEB_HOST_MULTIARCH").strip()
    path = f"/usr/lib/{multiarch}/{suffix}"
    return output_of("dpkg-query", "--search", path).split(":")[0]


def check_control(deb, version):
    def field(name):
        return output_of("dpkg-deb", "--field", deb, name).strip()

    arch = output_of("dpkg", "--print-architecture").strip()
    check(os.path.basename(deb) == f"velmo_{version}_{arch}.deb", f"the package file is velmo_{version}_{arch}.deb, not {deb}")
    expected = {"Package": "velmo", "Version": version, "Architecture": arch, "Section": "games"}
    for name, value in expected.items():
        check(field(name) == value, f"the control field {name} is {value!r}, not {field(name)!r}")
    check("<" in field("Maintainer") and field("Maintainer").endswith(">"), f"a maintainer with an address, not {field('Maintainer')!r}")
    description = field("Description").splitlines()
    check(len(description) > 1 and all(len(line) < 80 for line in description), f"a summary and a wrapped long description: {description}")

    depends = depended_on(field("Depends"))
    needed = {"libqt6widgets6", "libqt6gui6", "libc6", "libstdc++6", package_owning(XCB_PLUGIN), "fonts-dejavu-core", "fonts-dejavu-extra",
              "qt6-translations-l10n"}
    check(needed <= depends, f"Depends names {sorted(needed - depends)} too: {sorted(depends)}")


def lintian_knows(tag):
    return subprocess.run(["lintian-explain-tags", tag], capture_output=True, timeout=COMMAND_SECONDS).returncode == 0


def check_files(deb):
    listing = output_of("dpkg-deb", "--contents", deb).splitlines()
    files = [line.split()[-1] for line in listing if line.startswith("-")]
    expected = EXPECTED_FILES + ([LINTIAN_OVERRIDES] if lintian_knows(APPSTREAM_TAG) else [])
    check(sorted(files) == sorted(expected), f"the package holds just {sorted(expected)}, not {sorted(files)}")
    modes = {line.split()[-1]: line.split()[0] for line in listing if line.startswith("-")}
    check(modes[BINARY] == "-rwxr-xr-x", f"the program is executable: {modes[BINARY]}")
    check(all(mode == "-rw-r--r--" for path, mode in modes.items() if "/share/" in path), f"data files are 644: {modes}")


def hardening_report(packaged, *skips):
    done = subprocess.run(["hardening-check", *skips, packaged], capture_output=True, text=True, timeout=COMMAND_SECONDS)
    return dict(line.strip().split(": ", 1) for line in done.stdout.splitlines()[1:]), done


def start_files_marked(compiler, mark):
    paths = [output_of(compiler, f"-print-file-name={name}").strip() for name in START_FILES]
    return all(mark in output_of("readelf", "--notes", path) for path in paths)


def check_hardening(packaged, built, compiler):
    report, done = hardening_report(packaged)
    for name in HARDENED:
        check(report.get(name, "").startswith("yes"), f"hardening-check finds {name}:\n{done.stdout}")
    # hardening-check sees the stack-clash probes only in a function whose frame passes a page,
    # and the game has none; the compiler's record of its options in the built program tells.
    check(not report.get(STACK_CLASH, "no").startswith("no"), f"hardening-check finds no unprobed stack:\n{done.stdout}")
    units = output_of("readelf", "--debug-dump=info", "--dwarf-depth=1", built)
    ours = [line for line in units.splitlines() if "DW_AT_producer" in line and "GNU C++" in line]
    check(ours, f"{built} records how its units were compiled")
    unprotected = [line for line in ours if "-fstack-clash-protection" not in line]
    check(not unprotected, f"every unit is compiled with -fstack-clash-protection, not:\n{unprotected[:3]}")

    processor = os.uname().machine
    check(processor in CONTROL_FLOW, f"the tests know the control-flow protection of {processor}")
    protection = CONTROL_FLOW[processor]
    unprotected = [line for line in ours if protection.option not in line]
    check(not unprotected, f"every unit is compiled with {protection.option}, not:\n{unprotected[:3]}")
    given = start_files_marked(compiler, protection.mark)
    found = report.get(protection.name, "no").startswith("yes")
    check(found == given, f"hardening-check finds {protection.name} just when the C library's start files {START_FILES} carry"
                          f" {protection.mark!r}, which they {'do' if given else 'do not'}:\n{done.stdout}")
    # What this machine cannot give: the other processors' protections, and its own while the start files lack it.
    skips = [flow.skip for flow in CONTROL_FLOW.values() if flow.name in report and not (flow == protection and given)]
    _, done = hardening_report(packaged, *skips)
    check(done.returncode == 0, f"hardening-check {' '.join(skips)} passes the program:\n{done.stdout}")


def check_times(deb, epoch):
    """The files carry no time later than the changelog's, SOURCE_DATE_EPOCH, so that a later build gives the same bytes."""
    data = subprocess.run(["dpkg-deb", "--fsys-tarfile", deb], capture_output=True, check=True, timeout=COMMAND_SECONDS).stdout
    with tarfile.open(fileobj=io.BytesIO(data)) as members:
        later = [(member.name, member.mtime) for member in members if member.mtime > epoch]
    check(not later, f"no file is later than SOURCE_DATE_EPOCH {epoch}: {later[:5]}")


def check_stripped(packaged):
    sections = output_of("readelf", "--section-headers", packaged)
    check(all(name not in sections for name in (".symtab", ".debug_", ".comment")), "the packaged program is stripped")


def debug_file(unpacked_dbgsym):
    """The packaged program's debug information, which keeps the compiler's record of its options."""
    found = glob.glob(os.path.join(unpacked_dbgsym, "usr", "lib", "debug", ".build-id", "*", "*.debug"))
    check(len(found) == 1, f"the debug symbols' package holds one program's debug information, not {found}")
    return found[0]


def main():
    if len(sys.argv) != 6:
        sys.exit(f"usage: {sys.argv[0]} DEB DBGSYM_DEB VERSION SOURCE_DATE_EPOCH COMPILER")
    deb, dbgsym, version, epoch, compiler = sys.argv[1:]
    with tempfile.TemporaryDirectory(prefix="velmo-deb-") as out:

        def checks():
            check_control(deb, version)
            check_files(deb)
            check_times(deb, int(epoch))
            unpacked = os.path.join(out, "unpacked")
            output_of("dpkg-deb", "--extract", deb, unpacked)
            check_stripped(os.path.join(unpacked, BINARY))
            output_of("dpkg-deb", "--extract", dbgsym, os.path.join(out, "dbgsym"))
            check_hardening(os.path.join(unpacked, BINARY), debug_file(os.path.join(out, "dbgsym")), compiler)

        run_checks(checks)


if __name__ == "__main__":
    main()
