"""The program's windows as the program builds them: each window's title and size, and the
place of each named control in it, by objectName. The build writes them (designfacts.cpp) into
the file named by QUILLMARK_DESIGN_FACTS, which CTest sets for the tests that drive the real
program; `make bench` sets it too."""

import json
import os


class Window:
    def __init__(self, facts):
        self.title = facts["title"]
        self.size = tuple(facts["size"])
        self._controls = facts["controls"]

    def control(self, name):
        """The control's place in the window: (left, top, width, height)."""
        return tuple(self._controls[name])

    def point_in(self, name, from_right=None):
        """A point in the control, relative to the window: its centre, or `from_right` pixels
        in from its right edge, half-way down."""
        left, top, width, height = self.control(name)
        x = left + width // 2 if from_right is None else left + width - from_right
        return x, top + height // 2


def window(name):
    """The window with that objectName ("frmMain", "frmSplash", "frmCredits")."""
    path = os.environ.get("QUILLMARK_DESIGN_FACTS")
    if not path:
        raise RuntimeError("QUILLMARK_DESIGN_FACTS does not name the build's designfacts.json")
    with open(path, encoding="utf-8") as facts:
        return Window(json.load(facts)[name])
