# SPDX-License-Identifier: MIT
# Installs the build into a fresh prefix and checks what a desktop makes of it: menu entry, icons, metainfo.

import configparser
import os
import struct
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

from checks import check, output_of, run_checks

APP_ID = "io.github.velmo.Velmo"
ICON_SIZES = (32, 48, 64, 128, 256)
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"



def png_size(path):
    with open(path, "rb") as png:
        head = png.read(24)
    check(head[:8] == b"\x89PNG\r\n\x1a\n" and head[12:16] == b"IHDR", f"{path} is a PNG")
    return struct.unpack(">II", head[16:24])


def is_cyrillic(text):
    return any("\u0400" <= ch <= "\u04ff" for ch in text)


def check_desktop_entry(prefix):
    path = os.path.join(prefix, "share", "applications", f"{APP_ID}.desktop")
    check(os.path.isfile(path), f"the desktop entry {path} is installed")
    report = output_of("desktop-file-validate", path).strip()
    check(not report, f"desktop-file-validate has nothing to say about the entry, not:\n{report}")

    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str  # keys are case-sensitive
    parser.read(path, encoding="utf-8")
    entry = parser["Desktop Entry"]
    expected = {
        "Type": "Application",
        "Name": "Velmo",
        "Exec": "velmo",
        "Icon": APP_ID,
        "Categories": "Game;LogicGame;",
    }
    for key, value in expected.items():
        check(entry.get(key) == value, f"the entry's {key} is {value!r}, not {entry.get(key)!r}")
    check(entry.get("Comment") and not is_cyrillic(entry["Comment"]), f"an English Comment, not {entry.get('Comment')!r}")
    check(is_cyrillic(entry.get("Comment[ru]", "")), f"a Russian Comment[ru], not {entry.get('Comment[ru]')!r}")

    binary = os.path.join(prefix, "bin", entry["Exec"])
    check(os.access(binary, os.X_OK), f"Exec names the installed program {binary}")
    dynamic = output_of("readelf", "--dynamic", binary)
    check("RPATH" not in dynamic and "RUNPATH" not in dynamic, "the installed program carries no run path")


def check_icons(prefix):
    for size in ICON_SIZES:
        path = os.path.join(prefix, "share", "icons", "hicolor", f"{size}x{size}", "apps", f"{APP_ID}.png")
        check(os.path.isfile(path), f"the {size}x{size} icon {path} is installed")
        check(png_size(path) == (size, size), f"the icon in {size}x{size} is {size} px square, not {png_size(path)}")


def texts_by_language(root, tag):
    return {element.get(XML_LANG): "".join(element.itertext()).strip() for element in root.iter(tag)}


def check_metainfo(prefix, version):
    path = os.path.join(prefix, "share", "metainfo", f"{APP_ID}.metainfo.xml")
    check(os.path.isfile(path), f"the metainfo {path} is installed")
    # The tree check also finds the desktop entry that the launchable names.
    output_of("appstreamcli", "validate-tree", "--no-net", "--strict", prefix)

    root = ElementTree.parse(path).getroot()
    check(root.tag == "component" and root.get("type") == "desktop-application", "a desktop-application component")
    fields = {
        "id": APP_ID,
        "metadata_license": "CC0-1.0",
        "project_license": "MIT",
        "launchable": f"{APP_ID}.desktop",
    }
    for tag, value in fields.items():
        check(root.findtext(tag) == value, f"<{tag}> is {value!r}, not {root.findtext(tag)!r}")
    check(root.find("launchable").get("type") == "desktop-id", "the launchable is a desktop id")
    check(root.find("content_rating").get("type") == "oars-1.1", "an OARS 1.1 content rating")

    for tag in ("summary", "p", "caption"):
        texts = texts_by_language(root, tag)
        check(texts.get(None) and not is_cyrillic(texts[None]), f"an English <{tag}>")
        check(is_cyrillic(texts.get("ru", "")), f"a Russian <{tag}>")

    releases = [(r.get("version"), r.get("date")) for r in root.iter("release")]
    check(releases and releases[0][0] == version, f"the newest release is the project's {version}, not {releases}")


def main():
    if len(sys.argv) != 4:
        sys.exit(f"usage: {sys.argv[0]} CMAKE BUILD_DIR VERSION")
    cmake, build, version = sys.argv[1:]
    with tempfile.TemporaryDirectory(prefix="velmo-install-") as prefix:

        def checks():
            output_of(cmake, "--install", build, "--prefix", prefix)
            check_desktop_entry(prefix)
            check_icons(prefix)
            check_metainfo(prefix, version)

        run_checks(checks)

if __name__ == "__main__":
    main()
