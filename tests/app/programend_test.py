#!/usr/bin/python3
"""The real program on a real X server (its own Xvfb, no window manager): the splash window
stands above the main window until its tick, even when the main window is clicked, and the
program ends when its last window goes, in either order, whether the main window goes by Exit or
by its close box. The close box is played the way a window manager does it, with a
WM_DELETE_WINDOW message.

Usage: programend_test.py PATH_TO_QUILLMARK"""

import os
import subprocess
import sys
import time
import unittest

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import designfacts
import programtest
from xsession import Desktop, start_xvfb, wait_for

PROGRAM = None
MAIN = designfacts.window("frmMain")
SPLASH_SIZE = designfacts.window("frmSplash").size
MAIN_SIZE = MAIN.size


def stacking(desktop):
    """The program's two windows as they stand, bottom to top."""
    return [size for size, _, _ in desktop.windows() if size in (SPLASH_SIZE, MAIN_SIZE)]


class ProgramEnd(unittest.TestCase):
    def setUp(self):
        self.server, name = start_xvfb()
        self.desktop = Desktop(name)
        environment = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb")
        self.program = subprocess.Popen([PROGRAM], env=environment,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.assertTrue(wait_for(lambda: stacking(self.desktop) == [MAIN_SIZE, SPLASH_SIZE], 10),
                        "the splash window did not come up above the main window")
        self.shown = time.monotonic()

    def tearDown(self):
        self.desktop.close_connection()
        if self.program.poll() is None:
            self.program.kill()
            self.program.wait()
        self.server.terminate()
        self.server.wait()

    def ended_within(self, seconds):
        try:
            return self.program.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            self.fail("the program did not end within %s s" % seconds)

    def test_splash_stays_above_a_clicked_main_window_then_closing_main_ends(self):
        main, place = self.desktop.find(MAIN_SIZE)
        x, y = MAIN.point_in("Combo1")  # item 1's entry box, clear of the splash
        self.desktop.click(place.x + x, place.y + y)
        time.sleep(0.3)
        self.assertEqual(stacking(self.desktop), [MAIN_SIZE, SPLASH_SIZE])

        self.assertTrue(wait_for(lambda: stacking(self.desktop) == [MAIN_SIZE], 4),
                        "the splash window did not go")
        self.assertGreater(time.monotonic() - self.shown, 1.5)
        self.assertIsNone(self.program.poll())

        self.desktop.close(main)
        self.assertEqual(self.ended_within(2), 0)

    def test_closing_main_during_the_splash_ends_at_the_tick(self):
        main, _ = self.desktop.find(MAIN_SIZE)
        self.desktop.close(main)
        self.ends_at_the_tick()

    def test_exit_during_the_splash_ends_at_the_tick(self):
        _, place = self.desktop.find(MAIN_SIZE)
        x, y = MAIN.point_in("cmdExit", from_right=6)  # the right end of Exit, clear of the splash
        self.desktop.click(place.x + x, place.y + y)
        self.ends_at_the_tick()

    def ends_at_the_tick(self):
        self.assertTrue(wait_for(lambda: stacking(self.desktop) == [SPLASH_SIZE], 1))
        self.assertIsNone(self.program.poll(), "the program ended with the splash window still up")

        self.assertEqual(self.ended_within(4), 0)
        self.assertGreater(time.monotonic() - self.shown, 1.5)


if __name__ == "__main__":
    programtest.main(globals(), "PROGRAM")
