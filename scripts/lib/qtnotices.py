#!/usr/bin/python3
"""Writes the notices of the third-party code built into Qt's Core, Gui and Widgets libraries for
Windows, as Qt's own attribution files (qt_attribution.json) list them: each one's name, version,
copyright, licence and the text of its licence file.

    qtnotices.py QTBASE-SOURCE-FOLDER OUTPUT-FILE
"""

import json
import os
import sys

# The attribution files of the code in Core, Gui and Widgets as scripts/windows configures Qt:
# none of the code that is for other systems, the network, OpenGL, Vulkan, JPEG or tests.
ATTRIBUTIONS = [
    "src/3rdparty/blake2", "src/3rdparty/double-conversion", "src/3rdparty/easing",
    "src/3rdparty/freetype", "src/3rdparty/harfbuzz-ng", "src/3rdparty/icc",
    "src/3rdparty/libpng", "src/3rdparty/md4", "src/3rdparty/md4c", "src/3rdparty/md5",
    "src/3rdparty/pcre2", "src/3rdparty/rfc6234", "src/3rdparty/sha1", "src/3rdparty/sha3",
    "src/3rdparty/tinycbor", "src/3rdparty/zlib", "src/corelib/text", "src/corelib/tools",
    "src/gui/painting", "src/gui/text",
]


def entries(folder):
    with open(os.path.join(folder, "qt_attribution.json"), encoding="utf-8") as attribution:
        found = json.loads(attribution.read(), strict=False)
    return found if isinstance(found, list) else [found]


def licence_files(entry):
    files = entry.get("LicenseFiles") or [entry.get("LicenseFile", "")]
    return [f for f in files if f]


def notice(folder, entry):
    lines = ["=" * 78, entry["Name"]]
    for field in ("Version", "Copyright", "License"):
        if entry.get(field):
            lines.append("%s: %s" % (field, entry[field].strip()))
    for name in licence_files(entry):
        with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as text:
            lines += ["", text.read().strip()]
    return "\n".join(lines) + "\n\n"


def main():
    source, output = sys.argv[1:3]
    with open(output, "w", encoding="utf-8", newline="\r\n") as notices:
        notices.write("Third-party code in Qt's Core, Gui and Widgets libraries (Qt6Core.dll,\n"
                      "Qt6Gui.dll, Qt6Widgets.dll) as built for Glosk, with its licences.\n\n")
        for relative in ATTRIBUTIONS:
            folder = os.path.join(source, relative)
            for entry in entries(folder):
                notices.write(notice(folder, entry))


if __name__ == "__main__":
    main()
