"""A Wayland compositor of a test's own: Debian's weston, nested in the test's X server (which
gives it a keyboard and a pointer), with XWayland for X programs. What it shows is read from its
scene graph (weston-debug), top to bottom; what a user does is done on the X server below, where
weston's output starts at the screen's top-left corner. The X screen is to be a strip taller
than the output: weston follows the pointer reliably only once it has seen it come in."""

import os
import re
import subprocess
import tempfile
import time

from Xlib import X
from Xlib.ext import xtest
from xsession import wait_for

PANEL_HEIGHT = 32  # weston's desktop shell keeps its panel along the top


class View:
    def __init__(self, description, pid, left, top, right, bottom):
        self.description = description
        self.pid = pid
        self.left, self.top, self.right, self.bottom = left, top, right, bottom

    @property
    def size(self):
        return (self.right - self.left, self.bottom - self.top)

    def titled(self, title):
        return "top-level window '%s'" % title in self.description

    def __repr__(self):
        return "%s pid %d at (%d, %d) size %s" % (self.description, self.pid, self.left,
                                                  self.top, self.size)


class Weston:
    def __init__(self, x_display, width, height):
        self.height = height
        self.socket = "quillmark-test-%d" % os.getpid()
        self.log = tempfile.NamedTemporaryFile(prefix="weston-", suffix=".log")
        self.environment = dict(os.environ, DISPLAY=x_display)
        self.environment.pop("WAYLAND_DISPLAY", None)
        self.process = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--use-pixman", "--xwayland", "--debug", "--idle-time=0",
             "--socket=" + self.socket, "--width=%d" % width, "--height=%d" % height,
             "--log=" + self.log.name, "--no-config"],
            env=self.environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.x_display = wait_for(self._xwayland_display, 15)
        if not self.x_display or not wait_for(lambda: self.views() is not None, 10):
            self.stop()
            raise RuntimeError("weston did not start")

    def _xwayland_display(self):
        with open(self.log.name) as log:
            found = re.search(r"xserver listening on display (:\d+)", log.read())
        return found and found.group(1)

    def client_environment(self, **changes):
        """The environment of a program in this session; a change to None removes the name."""
        environment = dict(os.environ, WAYLAND_DISPLAY=self.socket, DISPLAY=self.x_display,
                           XDG_SESSION_TYPE="wayland")
        for name, value in changes.items():
            if value is None:
                environment.pop(name, None)
            else:
                environment[name] = value
        return environment

    def views(self):
        """The views of programs' windows, top to bottom (panel, background and cursor left
        out), or None while the compositor does not answer."""
        try:
            graph = subprocess.run(["weston-debug", "scene-graph"], env=self.client_environment(),
                                   capture_output=True, text=True, timeout=5).stdout
        except subprocess.TimeoutExpired:
            return None
        if "Weston scene graph" not in graph:
            return None
        found = []
        pattern = re.compile(r"View \d+ \(role ([^,]*), PID (\d+), surface ID \d+, (.*), 0x[0-9a-f]+\):"
                             r"\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)")
        for match in pattern.finditer(graph):
            role, pid, description = match.group(1), int(match.group(2)), match.group(3)
            if role == "wl_pointer-cursor" or re.match(r"(panel|background) for output", description):
                continue
            found.append(View(description, pid, *(int(match.group(i)) for i in range(4, 8))))
        return found

    def click(self, desktop, x, y):
        """A left click at (x, y) on the output, the pointer coming in from below it."""
        for place in [(x, self.height + 8), (x, y)]:
            xtest.fake_input(desktop.display, X.MotionNotify, x=place[0], y=place[1])
            desktop.display.sync()
            time.sleep(0.3)
        for event in [X.ButtonPress, X.ButtonRelease]:
            xtest.fake_input(desktop.display, event, 1)
            desktop.display.sync()
            time.sleep(0.1)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.log.close()
