#!/usr/bin/python3
"""The real program on screens of several sizes and scales (its own Xvfb, no window manager, so
a window's place is its frame's place). A window larger than the screen keeps its top-left
corner on the screen, so its title bar and left edge can be reached; along a side where it fits,
and on a screen where it fits whole, it stands centred as designed.

Usage: smallscreen_test.py PATH_TO_QUILLMARK"""

import os
import subprocess
import sys
import unittest

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xsession import Desktop, start_xvfb, wait_for
import designfacts
import programtest

PROGRAM = None
SPLASH_SIZE = designfacts.window("frmSplash").size
MAIN_SIZE = designfacts.window("frmMain").size

# (screen, Qt's scale factor, where each window's top-left corner must stand, by size)
CASES = [
    ("fits: centred", (1280, 1024), "1", {MAIN_SIZE: (327, 231), SPLASH_SIZE: (377, 381)}),
    ("too short: top edge on the screen", (1024, 500), "1",
     {MAIN_SIZE: (199, 0), SPLASH_SIZE: (249, 119)}),
    ("1366x768 at 150 %", (1366, 768), "1.5", {(938, 842): (215, 0), (789, 392): (290, 188)}),
    ("1280x1024 at 200 %", (1280, 1024), "2", {(1250, 1122): (14, 0), (1052, 522): (114, 250)}),
]


class SmallScreen(unittest.TestCase):
    def test_windows_are_placed_on_the_screen(self):
        for case, screen, scale, places in CASES:
            with self.subTest(case):
                server, name = start_xvfb("%dx%dx24" % screen)
                desktop = Desktop(name)
                program = subprocess.Popen(
                    [PROGRAM], env=dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb",
                                        QT_SCALE_FACTOR=scale),
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                try:
                    def shown():
                        found = {size: (geometry.x, geometry.y)
                                 for size, _, geometry in desktop.windows() if size in places}
                        return found if len(found) == len(places) else None
                    self.assertEqual(wait_for(shown, 10), places, desktop.windows())
                finally:
                    program.kill()
                    program.wait()
                    desktop.close_connection()
                    server.terminate()
                    server.wait()


if __name__ == "__main__":
    programtest.main(globals(), "PROGRAM")
