# SPDX-License-Identifier: MIT
# Installs the build into a fresh prefix and checks what a desktop and Debian make of it: menu
# entry, icons, metainfo, manual page, changelog and copyright.

import configparser
import gzip
import os
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zlib

from checks import APP_ID, COMMAND_SECONDS, DOC_DIR, GAMES_DIR, ICON_SIZES, MAN_PAGE, check, output_of, run_checks

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# The icon drawn on its own grid; smaller ones are laid on their pixels from the same drawing.
PIXEL_ART_SIZE = 32
COPYRIGHT_FORMAT = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
# What Debian's login sets PATH to for players.
LOGIN_DEFS = "/etc/login.defs"
# What each series of appstream says of the metainfo that the game cannot mend, as (severity, tag,
# hint). 1.0 wants a homepage, which the project has none of, and is the first to know the
# <developer> element; 0.16 takes that element for an unknown tag. Pedantic remarks are left out.
APPSTREAM_UNMENDABLE = {
    "0.16": {("info", "unknown-tag", "developer")},
    "1.0": {("warning", "url-homepage-missing", "")},
}
APPSTREAM_SEVERITIES = {"E": "error", "W": "warning", "I": "info", "P": "pedantic"}


def png_rgba(path):
    """The size and the RGBA pixels, row by row, of an 8-bit RGBA PNG without interlace."""
    with open(path, "rb") as png:
        data = png.read()
    check(data[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is a PNG")
    chunks, at = {}, 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at : at + 8])
        chunks.setdefault(kind, []).append(data[at + 8 : at + 8 + length])
        at += 12 + length
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"][0])
    check((depth, colour, interlace) == (8, 6, 0), f"{path} is 8-bit RGBA without interlace")
    raw = zlib.decompress(b"".join(chunks[b"IDAT"]))
    stride = width * 4
    rows, previous = [], bytes(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up, up_left = previous[i], previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - up_left
                nearest = min((abs(guess - left), left), (abs(guess - up), up), (abs(guess - up_left), up_left), key=lambda p: p[0])
                line[i] = (line[i] + nearest[1]) & 0xFF
        rows.append(bytes(line))
        previous = line
    pixels = [tuple(row[x * 4 : x * 4 + 4]) for row in rows for x in range(width)]
    return (width, height), pixels


def is_cyrillic(text):
    return any("\u0400" <= ch <= "\u04ff" for ch in text)


def players_path():
    with open(LOGIN_DEFS) as defs:
        for line in defs:
            if line.split()[:1] == ["ENV_PATH"]:
                return line.split()[1].removeprefix("PATH=").split(":")
    check(False, f"{LOGIN_DEFS} sets ENV_PATH")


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

    # Exec names the program alone: the desktop finds it on the player's PATH, which holds
    # Debian's folders of games.
    binary = os.path.join(prefix, GAMES_DIR, entry["Exec"])
    check(os.access(binary, os.X_OK), f"Exec names the installed program {binary}")
    path_dirs = players_path()
    check({"/usr/games", "/usr/local/games"} <= set(path_dirs), f"the players' PATH holds the games' folders: {path_dirs}")
    dynamic = output_of("readelf", "--dynamic", binary)
    check("RPATH" not in dynamic and "RUNPATH" not in dynamic, "the installed program carries no run path")


def icon_path(prefix, size):
    return os.path.join(prefix, "share", "icons", "hicolor", f"{size}x{size}", "apps", f"{APP_ID}.png")


def check_icons(prefix):
    for size in ICON_SIZES:
        path = icon_path(prefix, size)
        check(os.path.isfile(path), f"the {size}x{size} icon {path} is installed")
        check(png_rgba(path)[0] == (size, size), f"the icon in {size}x{size} is {size} px square, not {png_rgba(path)[0]}")
    art_colours = set(png_rgba(icon_path(prefix, PIXEL_ART_SIZE))[1])
    for size in (s for s in ICON_SIZES if s < PIXEL_ART_SIZE):
        blurred = set(png_rgba(icon_path(prefix, size))[1]) - art_colours
        check(not blurred, f"the {size} px icon has only the pixel art's colours, opaque or clear, not also {sorted(blurred)}")


def texts_by_language(root, tag):
    return {element.get(XML_LANG): "".join(element.itertext()).strip() for element in root.iter(tag)}


def check_no_web_address(path):
    with open(path, encoding="utf-8") as text:
        addresses = [line.strip() for line in text if "://" in line]
    check(not addresses, f"{os.path.basename(path)} names no web address, which the project has none of: {addresses}")


def appstream_unmendable():
    said = output_of("appstreamcli", "--version")
    series = re.search(r"AppStream version: (\d+\.\d+)", said)
    check(series and series[1] in APPSTREAM_UNMENDABLE, f"the tests know what this appstream says of the metainfo: {said}")
    return APPSTREAM_UNMENDABLE[series[1]]


def appstream_issues(*command):
    """The issues, less the pedantic ones, that an appstreamcli validation reports, with its status."""
    done = subprocess.run(command, capture_output=True, text=True, timeout=COMMAND_SECONDS)
    check("Validation" in done.stdout, f"{' '.join(command)} validates:\n{done.stdout}{done.stderr}")
    issues = set()
    for line in done.stdout.splitlines():
        issue = re.match(r"\s*([EWIP]): [^:]+:[^:]+: (\S+) ?(.*)$", line)
        if issue and issue[1] != "P":
            issues.add((APPSTREAM_SEVERITIES[issue[1]], issue[2], issue[3].strip()))
    return issues, done


def check_metainfo(prefix, version):
    path = os.path.join(prefix, "share", "metainfo", f"{APP_ID}.metainfo.xml")
    check(os.path.isfile(path), f"the metainfo {path} is installed")
    unmendable = appstream_unmendable()
    # The tree check also finds the desktop entry that the launchable names.
    issues, done = appstream_issues("appstreamcli", "validate-tree", "--no-net", "--strict", "--no-color", prefix)
    check(issues == unmendable, f"appstreamcli validate-tree --strict reports just {sorted(unmendable)}, not:\n{done.stdout}")
    issues, done = appstream_issues("appstreamcli", "validate", "--pedantic", "--no-net", "--no-color", path)
    faults = {issue for issue in issues if issue[0] in ("error", "warning")}
    expected = {issue for issue in unmendable if issue[0] in ("error", "warning")}
    check(faults == expected, f"appstreamcli validate --pedantic reports no error and no warning but {sorted(expected)}, not:\n{done.stdout}")
    check_no_web_address(path)
    check_no_web_address(os.path.join(prefix, "share", "applications", f"{APP_ID}.desktop"))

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
    developer = root.find("developer")
    check(developer is not None and developer.findtext("name") == "Velmo developers", "the developer is named, as the copyright names them")
    check(root.find("content_rating").get("type") == "oars-1.1", "an OARS 1.1 content rating")

    for tag in ("summary", "p"):
        texts = texts_by_language(root, tag)
        check(texts.get(None) and not is_cyrillic(texts[None]), f"an English <{tag}>")
        check(is_cyrillic(texts.get("ru", "")), f"a Russian <{tag}>")

    releases = [(r.get("version"), r.get("date")) for r in root.iter("release")]
    check(releases and releases[0][0] == version, f"the newest release is the project's {version}, not {releases}")


def unpacked(path, into):
    """The file that a gzip file holds, written into a folder; Debian's are made without name or time."""
    with open(path, "rb") as packed:
        header = packed.read(10)
    check(header[3] & 0x08 == 0 and header[4:8] == bytes(4), f"{path} keeps no file name and no time")
    target = os.path.join(into, os.path.basename(path).removesuffix(".gz"))
    with gzip.open(path, "rb") as packed, open(target, "wb") as out:
        out.write(packed.read())
    return target


def check_manual_page(prefix, scratch):
    path = os.path.join(prefix, MAN_PAGE)
    check(os.path.isfile(path), f"the manual page {path} is installed")
    page = unpacked(path, scratch)
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LC_ALL": "C.UTF-8", "MANROFFSEQ": "", "MANWIDTH": "80"}
    done = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", page], capture_output=True, text=True, env=env, timeout=COMMAND_SECONDS)
    check(done.returncode == 0 and not done.stderr, f"man renders the page without warnings, not:\n{done.stderr}")
    shown = done.stdout
    for heading in ("NAME", "SYNOPSIS", "DESCRIPTION", "KEYS", "OPTIONS", "FILES", "EXIT STATUS"):
        check(f"\n{heading}\n" in shown, f"the page has a section {heading}:\n{shown}")
    for said in ("velmo - ", "F1", "F2", "F5", "F8", "F10", "Alt", "Left, Right, Up, Down", "Ctrl+arrow", "Shift+arrow",
                 "--help", "--version", "-platform", "-display", "reads no files and writes none"):
        check(said in shown, f"the page tells {said!r}:\n{shown}")
    check(all(len(line) <= 80 for line in shown.splitlines()), "the page fits 80 columns")


def check_changelog(prefix, version, scratch):
    path = os.path.join(prefix, DOC_DIR, "changelog.gz")
    check(os.path.isfile(path), f"the changelog {path} is installed")
    changelog = unpacked(path, scratch)
    newest = output_of("dpkg-parsechangelog", "--file", changelog, "--show-field", "Version").strip()
    check(newest == version, f"the changelog's newest entry is the project's {version}, not {newest}")


def paragraphs(text):
    return [paragraph for paragraph in text.split("\n\n") if paragraph.strip()]


def check_copyright(prefix, licence_file):
    path = os.path.join(prefix, DOC_DIR, "copyright")
    check(os.path.isfile(path), f"the copyright file {path} is installed")
    with open(path, encoding="utf-8") as text:
        found = paragraphs(text.read())
    check(found[0].splitlines()[0] == COPYRIGHT_FORMAT, f"Debian's machine-readable format, not {found[0].splitlines()[0]!r}")
    check("Files: *\nCopyright: 2026 Velmo developers\nLicense: Expat\n" in found[1] + "\n", f"every file under Expat, the MIT licence: {found[1]!r}")
    stated = [p for p in found if p.startswith("License: Expat\n")]
    with open(licence_file, encoding="utf-8") as text:
        licence = text.read()
    words = licence[licence.index("Permission") :].split()
    check(len(stated) == 1 and stated[0].replace("\n .\n", "\n").split()[2:] == words, "the licence's own text, as LICENSE has it")


def main():
    if len(sys.argv) != 5:
        sys.exit(f"usage: {sys.argv[0]} CMAKE BUILD_DIR VERSION LICENSE")
    cmake, build, version, licence_file = sys.argv[1:]
    with tempfile.TemporaryDirectory(prefix="velmo-install-") as scratch:
        prefix = os.path.join(scratch, "prefix")

        def checks():
            output_of(cmake, "--install", build, "--prefix", prefix)
            check_desktop_entry(prefix)
            check_icons(prefix)
            check_metainfo(prefix, version)
            check_manual_page(prefix, scratch)
            check_changelog(prefix, version, scratch)
            check_copyright(prefix, licence_file)

        run_checks(checks)


if __name__ == "__main__":
    main()
