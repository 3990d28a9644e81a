#!/usr/bin/python3
"""How the real program starts. It reads no command line: whatever arguments it is given, Qt's
own included (-reverse, -stylesheet), it shows the same windows, pixel for pixel, and ends with
status 0 when its main window is closed. With no display at all it says so plainly and ends with
status 1 instead of aborting.

Usage: startup_test.py PATH_TO_QUILLMARK"""

import os
import signal
import subprocess
import sys
import time
import unittest

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xsession import Desktop, start_xvfb, wait_for
import designfacts
import programtest
from Xlib import X

PROGRAM = None
SPLASH_SIZE = designfacts.window("frmSplash").size
MAIN_SIZE = designfacts.window("frmMain").size
# The status bar shows the clock, and the caret may blink in item 1's box: both left out.
STATUS_BAR_TOP = 539
CARET_BOX = (77, 35, 57, 21)

ARGUMENT_SETS = [
    ["-reverse"],
    ["-stylesheet", "/nonexistent"],
    ["--help"],
    ["-garbage=\u00fc", "12", "--"],
]


def picture(window, size):
    width, height = size
    return window.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF).data


def main_picture(window):
    """The main window's pixels above the status bar, with the caret's box blanked."""
    width = MAIN_SIZE[0]
    rows = bytearray(picture(window, (width, STATUS_BAR_TOP)))
    stride = len(rows) // STATUS_BAR_TOP
    left, top, box_width, box_height = CARET_BOX
    pixel = stride // width
    for y in range(top, top + box_height):
        start = y * stride + left * pixel
        rows[start:start + box_width * pixel] = bytes(box_width * pixel)
    return bytes(rows)


class Startup(unittest.TestCase):
    def setUp(self):
        self.server, self.name = start_xvfb()
        self.desktop = Desktop(self.name)

    def tearDown(self):
        self.desktop.close_connection()
        self.server.terminate()
        self.server.wait()

    def windows_of_one_run(self, arguments):
        """Starts the program with these arguments; returns the pictures of its splash window
        and of its main window once the splash has gone, and its exit status after the main
        window is closed."""
        environment = dict(os.environ, DISPLAY=self.name, QT_QPA_PLATFORM="xcb")
        program = subprocess.Popen([PROGRAM] + arguments, env=environment,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            stacking = lambda: [size for size, _, _ in self.desktop.windows()
                                if size in (SPLASH_SIZE, MAIN_SIZE)]
            self.assertTrue(wait_for(lambda: stacking() == [MAIN_SIZE, SPLASH_SIZE], 10),
                            "%s: the splash window did not come up above the main window" % arguments)
            time.sleep(0.5)  # both painted
            splash, _ = self.desktop.find(SPLASH_SIZE)
            splash_seen = picture(splash, SPLASH_SIZE)
            self.assertTrue(wait_for(lambda: stacking() == [MAIN_SIZE], 5),
                            "%s: the splash window did not go" % arguments)
            time.sleep(0.3)
            main, _ = self.desktop.find(MAIN_SIZE)
            main_seen = main_picture(main)
            self.desktop.close(main)
            status = program.wait(timeout=5)
        finally:
            if program.poll() is None:
                program.kill()
                program.wait()
        return splash_seen, main_seen, status

    def test_arguments_change_nothing(self):
        splash_plain, main_plain, status = self.windows_of_one_run([])
        self.assertEqual(status, 0)
        for arguments in ARGUMENT_SETS:
            with self.subTest(arguments=arguments):
                splash_seen, main_seen, status = self.windows_of_one_run(arguments)
                self.assertTrue(splash_seen == splash_plain, "the splash window looks different")
                self.assertTrue(main_seen == main_plain, "the main window looks different")
                self.assertEqual(status, 0)


class NoDisplay(unittest.TestCase):
    def test_says_it_needs_a_desktop_and_ends_with_status_1(self):
        for platform in [None, "xcb", "wayland", "xcb;wayland"]:
            with self.subTest(QT_QPA_PLATFORM=platform):
                environment = {"PATH": os.environ.get("PATH", "/usr/bin:/bin")}
                if platform:
                    environment["QT_QPA_PLATFORM"] = platform
                run = subprocess.run([PROGRAM], env=environment, capture_output=True, text=True,
                                     timeout=30)
                self.assertEqual(run.returncode, 1,
                                 "ended with %s" % (signal.Signals(-run.returncode).name
                                                    if run.returncode < 0 else run.returncode))
                self.assertIn("Quillmark needs a graphical desktop", run.stderr)
                self.assertNotIn("Reinstalling", run.stderr)

    def test_a_platform_chosen_through_qt_still_starts(self):
        # Qt's own environment belongs to the desktop: with its offscreen platform the program
        # needs no display and comes up.
        environment = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "QT_QPA_PLATFORM": "offscreen"}
        program = subprocess.Popen([PROGRAM], env=environment, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE, text=True)
        try:
            with self.assertRaises(subprocess.TimeoutExpired):
                program.wait(timeout=3)
        finally:
            program.kill()
            _, errors = program.communicate()
        self.assertNotIn("graphical desktop", errors)


if __name__ == "__main__":
    programtest.main(globals(), "PROGRAM")
