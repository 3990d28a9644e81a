#!/usr/bin/python3
"""The libraries stand in layers, and a lower one never includes a higher one: scoring/ knows
nothing of Qt or of the rest of the program, platform/ knows only Qt, the windows share
ui/common/, and only app/ sees everything. Every include names its file either from the
project's root ("scoring/entryreading.h") or from the including file's own folder
("frmmain.h"), so the one include root is enough to find it.

Usage: layering_test.py PROJECT_ROOT"""

import os
import re
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True

# Each library's folder, and the folders of ours it may include beside its own.
LAYERS = {
    "scoring": [],
    "platform": [],
    "ui/common": ["platform", "scoring"],
    "ui/credits": ["ui/common", "platform", "scoring"],
    "ui/record": ["ui/common", "platform", "scoring"],
    # The main window opens the credits window and carries the record commands; the program's
    # start tells the splash window which window to bring up.
    "ui/main": ["ui/credits", "ui/record", "ui/common", "platform", "scoring"],
    "ui/splash": ["ui/common", "platform", "scoring"],
    "app": ["ui/splash", "ui/main", "ui/record", "ui/credits", "ui/common", "platform", "scoring"],
}
# Folders with no toolkit at all: standard C++ only.
WITHOUT_QT = {"scoring"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r"^(Q[A-Za-z]|Qt[A-Za-z]*/|qt)")


def owner(path):
    """The library folder a project path ("ui/main/frmmain.cpp") belongs to, or None."""
    return next((folder for folder in sorted(LAYERS, key=len, reverse=True)
                 if path.startswith(folder + "/")), None)


def faults(root):
    """Every include in the libraries that breaks the layering, as 'file: reason' lines."""
    found = []
    for folder in LAYERS:
        for directory, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")
                with open(os.path.join(root, path), encoding="utf-8") as source:
                    for number, line in enumerate(source, start=1):
                        match = INCLUDE.match(line)
                        if match:
                            reason = judge(root, path, match.group(1), match.group(2))
                            if reason:
                                found.append("%s:%d: %s" % (path, number, reason))
    return found


def judge(root, path, bracket, header):
    mine = owner(path)
    if bracket == "<":
        if mine in WITHOUT_QT and QT_HEADER.match(header):
            return "%s/ is standard C++ only, but includes <%s>" % (mine, header)
        return None
    if "/" not in header:
        if not os.path.isfile(os.path.join(root, os.path.dirname(path), header)):
            return '"%s" is not in its own folder; name it from the project root' % header
        return None
    if not os.path.isfile(os.path.join(root, header)):
        return '"%s" is not a path from the project root' % header
    theirs = owner(header)
    if theirs is None or theirs == mine or theirs in LAYERS[mine]:
        return None
    return "%s/ may not include %s/ (%s)" % (mine, theirs, header)


class TheTree(unittest.TestCase):
    def test_keeps_its_layers(self):
        self.assertEqual(faults(ROOT), [])


class TheCheck(unittest.TestCase):
    """The check itself, on small trees made for each case: (name, files, faults expected)."""

    CASES = [
        ("same-folder include", {"ui/main/a.cpp": '#include "a.h"', "ui/main/a.h": ""}, 0),
        ("lower layer from the root", {"ui/main/a.cpp": '#include "scoring/s.h"',
                                       "scoring/s.h": ""}, 0),
        ("Qt in the platform layer", {"platform/p.cpp": "#include <QWidget>"}, 0),
        ("standard header in scoring", {"scoring/s.cpp": "#include <string>"}, 0),
        ("Qt in scoring", {"scoring/s.cpp": "#include <QString>"}, 1),
        ("Qt module path in scoring", {"scoring/s.cpp": "#include <QtCore/QString>"}, 1),
        ("scoring includes the platform", {"scoring/s.cpp": '#include "platform/p.h"',
                                           "platform/p.h": ""}, 1),
        ("platform includes a window", {"platform/p.cpp": '  #  include "ui/main/w.h"',
                                        "ui/main/w.h": ""}, 1),
        ("platform includes scoring", {"platform/p.cpp": '#include "scoring/s.h"',
                                       "scoring/s.h": ""}, 1),
        ("shared window code includes a window", {"ui/common/c.cpp": '#include "ui/main/w.h"',
                                                  "ui/main/w.h": ""}, 1),
        ("a window includes the program", {"ui/credits/c.cpp": '#include "app/a.h"',
                                           "app/a.h": ""}, 1),
        ("another folder's file without its path", {"ui/main/a.cpp": '#include "design.h"',
                                                    "ui/common/design.h": ""}, 1),
        ("a path not from the root", {"ui/main/a.cpp": '#include "common/design.h"',
                                      "ui/common/design.h": ""}, 1),
    ]

    def test_cases(self):
        for name, files, expected in self.CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                for path, text in files.items():
                    os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                    with open(os.path.join(root, path), "w", encoding="utf-8") as file:
                        file.write(text + "\n")
                self.assertEqual(len(faults(root)), expected, faults(root))


if __name__ == "__main__":
    ROOT = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
