#!/usr/bin/python3
"""The whole job done the way assistive technology does it: the real program on an X server of
its own, seen from outside through AT-SPI. Every control that takes the focus or shows a result
has a name (or, for an entry box, a description) in words; the ratings go in through the entry
boxes' editable text, Compute is pressed through its action, and the results are read back by
their row and column. The results panel's Copy Results action puts them on the clipboard, read
back from the X server. Then the credits window is opened, looked over, closed, and Exit ends the
program.

Run inside a D-Bus session: dbus-run-session -- accessibility_test.py PATH_TO_QUILLMARK"""

import os
import subprocess
import sys
import time
import unittest

from gi.repository import GLib
from Xlib import X, display

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import designfacts
import programtest
from xsession import Desktop, start_xvfb

PROGRAM = None
RATINGS = "31111" "3321111" "32111"  # items 1 to 17


def pump():
    """Lets the accessibility library take in what the program announced."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_pumping(find, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump()
        found = find()
        if found:
            return found
        time.sleep(0.05)
    return None


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def clipboard_text(display_name, seconds=10):
    """The clipboard's text as another program on the display would paste it."""
    connection = display.Display(display_name)
    try:
        window = connection.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        into = connection.intern_atom("QUILLMARK_PASTE")
        window.convert_selection(connection.intern_atom("CLIPBOARD"),
                                 connection.intern_atom("UTF8_STRING"), into, X.CurrentTime)
        connection.flush()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while connection.pending_events():
                event = connection.next_event()
                if event.type == X.SelectionNotify:
                    if event.property == X.NONE:
                        return None
                    return window.get_full_property(into, X.AnyPropertyType).value.decode("utf-8")
            time.sleep(0.05)
        return None
    finally:
        connection.close()


class ScreenReaderSession(unittest.TestCase):
    def setUp(self):
        self.server, self.display = start_xvfb()
        environment = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.program = subprocess.Popen([PROGRAM], env=environment,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        # Imported only now: the library keeps its own list of programs once loaded.
        import pyatspi
        self.pyatspi = pyatspi
        self.application = wait_pumping(self.find_application)
        self.assertIsNotNone(self.application, "the program never showed up to assistive technology")

    def tearDown(self):
        if self.program.poll() is None:
            self.program.kill()
        self.program.communicate()
        self.server.terminate()
        self.server.wait()

    def find_application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            application = desktop.getChildAtIndex(i)
            if application is not None and application.name == os.path.basename(PROGRAM):
                return application
        return None

    def windows(self):
        """The program's top-level windows: the application's own children. Walking every
        control instead takes seconds on a busy machine."""
        for i in range(self.application.childCount):
            window = self.application.getChildAtIndex(i)
            if window is not None:
                yield window

    def window(self, title):
        return wait_pumping(lambda: next((w for w in self.windows() if w.name == title), None))

    def named(self, root, role, name):
        return next((node for node in descendants(root)
                     if node.getRoleName() == role and node.name == name), None)

    def entry_box(self, root, item):
        return next(node for node in descendants(root)
                    if node.getRoleName() == "combo box" and node.description == "Question %d" % item)

    def press(self, button):
        action = button.queryAction()
        self.assertEqual(action.getName(0), "Press")
        action.doAction(0)

    def text(self, node):
        return node.queryText().getText(0, -1)

    def assert_everything_is_named(self, window, roles):
        unnamed = []
        for node in descendants(window):
            role = node.getRoleName()
            inside_entry_box = node.parent is not None and node.parent.getRoleName() == "combo box"
            if role in roles and not inside_entry_box and not (node.name or node.description):
                unnamed.append(role)
        self.assertEqual(unnamed, [])

    def test_scoring_a_checklist_by_screen_reader(self):
        main = self.window(designfacts.window("frmMain").title)
        self.assertIsNotNone(main)
        self.assert_everything_is_named(main, {"combo box", "push button", "text"})

        for item, rating in enumerate(RATINGS, start=1):
            box = self.entry_box(main, item)
            self.assertEqual(box.name, "Question %d:" % item)
            field = next(node for node in descendants(box) if node.getRoleName() == "text")
            field.queryEditableText().setTextContents(rating)
        self.press(self.named(main, "push button", "Compute"))

        expected = {
            "Intrusions, Score": "7", "Avoidance & Numbing, Score": "12",
            "Hyperarousal, Score": "8", "Total Score, Score": "27",
            "Avoidance & Numbing, Number Of Items > 2": "2",
            "Avoidance & Numbing, Weathers et al. (1991) Criteria Met?": "NO",
            "Avoidance & Numbing, Number Of Items > 1": "3",
            "Total Score, Weathers et al. (1991) Criteria Met?": "NO",
            "Total Score, DSM-IV Criteria Met?": "YES",
            "Total score cut-off of 50": "Warning: The suggested total score cut-off of 50 "
                                         "(Weathers et al., 1991) has NOT been reached.",
        }
        total = wait_pumping(lambda: self.named(main, "text", "Total Score, Score"))
        self.assertTrue(wait_pumping(lambda: self.text(total) == "27"), "Compute left no results")
        for name, value in expected.items():
            self.assertEqual(self.text(self.named(main, "text", name)), value, name)

        results = self.named(main, "frame", "Results")  # a panel, as every frame of the window
        self.assertIn("Ctrl+Shift+C", results.description)
        commands = results.queryAction()
        names = [commands.getName(i) for i in range(commands.nActions)]
        self.assertIn("Print Results\u2026", names)
        copy = names.index("Copy Results")
        self.assertEqual(commands.getKeyBinding(copy), "Ctrl+Shift+C")
        self.assertEqual(commands.getDescription(copy), "Copy Results")
        commands.doAction(copy)
        pasted = wait_pumping(lambda: clipboard_text(self.display))
        self.assertIsNotNone(pasted, "Copy Results left nothing on the clipboard")
        self.assertIn("PTSD Checklist, military version (PCL-M)", pasted)
        self.assertRegex(pasted, r"\nTotal +27 +4 +NO +6 +YES\n")

        self.press(self.named(main, "push button", "Start Again"))
        self.assertTrue(wait_pumping(lambda: self.text(total) == ""), "Start Again left the results")
        self.assertEqual(commands.getDescription(copy), "Copy Results: press Compute first")
        instructions = self.named(main, "text", "Instructions")
        self.assertTrue(self.text(instructions).startswith("Enter your data"))

        self.press(self.named(main, "push button", "Credits / More Software"))
        credits_title = designfacts.window("frmCredits").title
        credits = self.window(credits_title)
        self.assertIsNotNone(credits, "the credits window did not open")
        self.assert_everything_is_named(credits, {"push button", "text"})
        terms = self.named(credits, "text", "Terms of use")
        self.assertTrue(self.text(terms).startswith("I. Summary"))
        self.assertIsNotNone(self.named(credits, "push button", "ACPMH"))
        desktop = Desktop(self.display)
        desktop.close(desktop.find_titled(credits_title))
        closed = wait_pumping(lambda: desktop.find_titled(credits_title) is None, 20)
        desktop.close_connection()
        self.assertTrue(closed, "the credits window stayed on the screen")
        self.assertTrue(wait_pumping(lambda: self.window_gone(credits_title), 20),
                        "the credits window stayed for assistive technology")

        self.press(self.named(main, "push button", "Exit"))
        self.assertEqual(self.program.wait(timeout=10), 0, self.program.stderr.read().decode())

    def window_gone(self, title):
        return all(w.name != title for w in self.windows())


if __name__ == "__main__":
    programtest.main(globals(), "PROGRAM", warnings="ignore")
