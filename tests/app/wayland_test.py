#!/usr/bin/python3
"""The real program in a Wayland session: weston, nested in an X server of the test's own.
Through XWayland, which the program prefers, its windows are X windows the compositor manages:
the splash window stands above the main window until its tick. Natively (chosen by the user, or
when there is no X server), Qt draws title bars with a maximise button: a click on it must
neither end the program nor lose an entry, and the close box ends the program normally.

Usage: wayland_test.py PATH_TO_QUILLMARK PATH_TO_WINDOWS_WAYLAND_TEST"""

import os
import subprocess
import sys
import time
import unittest

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xsession import Desktop, start_xvfb, wait_for
import designfacts
import programtest
from waylandsession import PANEL_HEIGHT, Weston

PROGRAM = None
WINDOW_TEST = None
SCREEN = (1024, 768)
SPLASH_SIZE = designfacts.window("frmSplash").size
# Where Qt's own title bar on Wayland has its buttons, from the view's top-right corner.
CLOSE_BOX = (-17, 15)
MAXIMISE_BUTTON = (-40, 15)


class WaylandSession(unittest.TestCase):
    def setUp(self):
        self.server, name = start_xvfb("%dx%dx24" % (SCREEN[0], SCREEN[1] + 32))
        self.desktop = Desktop(name)
        self.weston = Weston(name, *SCREEN)
        self.program = None

    def tearDown(self):
        self.end_program()
        self.weston.stop()
        self.desktop.close_connection()
        self.server.terminate()
        self.server.wait()

    def end_program(self):
        if self.program and self.program.poll() is None:
            self.program.kill()
            self.program.wait()

    def start(self, **environment):
        self.end_program()  # left by a case that failed
        self.program = subprocess.Popen([PROGRAM], env=self.weston.client_environment(**environment),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)

    def own_views(self):
        return [view for view in self.weston.views() or [] if view.pid == self.program.pid]

    def click(self, view, corner_offset):
        self.weston.click(self.desktop, view.right + corner_offset[0], view.top + corner_offset[1])

    def ended_with(self):
        try:
            self.program.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.fail("the program did not end")
        return self.program.returncode, self.program.stderr.read()

    def test_through_xwayland_the_splash_stands_above_the_main_window_then_goes(self):
        self.start(QT_QPA_PLATFORM=None)
        # XWayland shows X windows as views of its own; the splash window's has no title.
        def stacking():
            return ["main" if view.titled("Quillmark") else "splash" for view in self.weston.views() or []]
        self.assertTrue(wait_for(lambda: stacking() == ["splash", "main"], 10),
                        "the splash window did not come up above the main window: %s"
                        % self.weston.views())
        shown = time.monotonic()
        self.assertEqual(self.own_views(), [], "the program made native Wayland windows")

        self.assertTrue(wait_for(lambda: stacking() == ["main"], 4), "the splash window did not go")
        self.assertGreater(time.monotonic() - shown, 1.5)
        self.assertIsNone(self.program.poll())

    def test_natively_a_maximise_click_keeps_the_program_and_the_close_box_ends_it(self):
        for case, environment in [("chosen by the user", {"QT_QPA_PLATFORM": "wayland"}),
                                  ("without an X server", {"QT_QPA_PLATFORM": None, "DISPLAY": None})]:
            with self.subTest(case):
                self.start(**environment)

                def main_view():
                    return next((v for v in self.own_views() if v.titled("Quillmark")), None)
                self.assertTrue(wait_for(lambda: len(self.own_views()) == 2, 10),
                                "the program did not show its two windows natively")
                self.assertIn(SPLASH_SIZE, [view.size for view in self.own_views()])
                # The compositor places each window where it likes, the splash window perhaps
                # over the main window's buttons.
                self.assertTrue(wait_for(lambda: len(self.own_views()) == 1, 4),
                                "the splash window did not go")

                self.click(main_view(), MAXIMISE_BUTTON)
                maximised = (SCREEN[0], SCREEN[1] - PANEL_HEIGHT)
                grown = wait_for(lambda: main_view() and main_view().size == maximised, 5)
                time.sleep(1)  # a broken protocol would have ended the program by now
                if self.program.poll() is not None:
                    self.fail("the program ended with status %d: %s"
                              % (self.program.returncode, self.program.stderr.read()))
                self.assertTrue(grown, "the main window was not maximised: %s" % self.own_views())
                self.click(main_view(), CLOSE_BOX)
                status, errors = self.ended_with()
                self.assertEqual(status, 0, errors)

    def test_natively_windows_and_entries_survive_a_maximise_while_repainting(self):
        test = subprocess.run([WINDOW_TEST], env=self.weston.client_environment(QT_QPA_PLATFORM="wayland"),
                              capture_output=True, text=True, timeout=120)
        self.assertEqual(test.returncode, 0, test.stdout + test.stderr)


if __name__ == "__main__":
    programtest.main(globals(), "PROGRAM", "WINDOW_TEST")
