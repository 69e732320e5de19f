# SPDX-License-Identifier: MIT
# Builds the Debian package, checks its control fields and files, and plays its unpacked binary's first picture.

import glob
import os
import sys
import tempfile

from checks import check, output_of, run_checks
from harness import Session
from velmo_ui import MainWindow, check_layout

APP_ID = "io.github.velmo.Velmo"
# Qt loads this at run time, so the package's dependencies must name whichever package ships it.
XCB_PLUGIN = "qt6/plugins/platforms/libqxcb.so"
EXPECTED_FILES = [
    "./usr/bin/velmo",
    f"./usr/share/applications/{APP_ID}.desktop",
    f"./usr/share/metainfo/{APP_ID}.metainfo.xml",
    "./usr/share/doc/velmo/copyright",
    *(f"./usr/share/icons/hicolor/{s}x{s}/apps/{APP_ID}.png" for s in (32, 48, 64, 128, 256)),
]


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
    needed = {"libqt6widgets6", "libqt6gui6", "libc6", "libstdc++6", package_owning(XCB_PLUGIN), "fonts-dejavu-core", "fonts-dejavu-extra"}
    check(needed <= depends, f"Depends names {sorted(needed - depends)} too: {sorted(depends)}")


def check_files(deb):
    listing = output_of("dpkg-deb", "--contents", deb).splitlines()
    files = [line.split()[-1] for line in listing if line.startswith("-")]
    check(sorted(files) == sorted(EXPECTED_FILES), f"the package holds just {sorted(EXPECTED_FILES)}, not {sorted(files)}")
    modes = {line.split()[-1]: line.split()[0] for line in listing if line.startswith("-")}
    check(modes["./usr/bin/velmo"] == "-rwxr-xr-x", f"the program is executable: {modes['./usr/bin/velmo']}")
    check(all(mode == "-rw-r--r--" for path, mode in modes.items() if "/share/" in path), f"data files are 644: {modes}")


def check_first_picture(root):
    binary = os.path.join(root, "usr", "bin", "velmo")
    sections = output_of("readelf", "--section-headers", binary)
    check(".symtab" not in sections and ".debug_" not in sections, "the packaged program is stripped")
    with Session(binary, "deb") as session:
        main = MainWindow(session)
        check_layout(session, main.still_client("the first picture of the packaged game"), 4, labels_shown=True)


def main():
    if len(sys.argv) != 4:
        sys.exit(f"usage: {sys.argv[0]} CPACK BUILD_DIR VERSION")
    cpack, build, version = sys.argv[1:]
    with tempfile.TemporaryDirectory(prefix="velmo-deb-") as out:

        def checks():
            output_of(cpack, "-G", "DEB", "-B", out, "--config", os.path.join(build, "CPackConfig.cmake"), cwd=build)
            debs = glob.glob(os.path.join(out, "*.deb"))
            check(len(debs) == 1, f"cpack made one .deb, not {debs}")
            check_control(debs[0], version)
            check_files(debs[0])
            root = os.path.join(out, "root")
            output_of("dpkg-deb", "--extract", debs[0], root)
            check_first_picture(root)

        run_checks(checks)

if __name__ == "__main__":
    main()
