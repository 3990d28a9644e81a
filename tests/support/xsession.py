"""An X server of a test's own, and what a user sees and does on it: the program's top-level
windows, bottom to top, clicks, and closing a window the way a window manager's close box does
it (a WM_DELETE_WINDOW message). There is no window manager, so stacking follows only the
program's own showing and raising."""

import os
import subprocess
import time

from Xlib import X, display, protocol
from Xlib.ext import xtest


def start_xvfb(screen="1024x768x24"):
    """Starts Xvfb on the first free display; returns the server and the display's name."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.wait()
        raise RuntimeError("Xvfb did not start")
    return server, ":" + number


def wait_for(condition, seconds):
    """Polls until condition() gives something true, or the time is up; returns what it gave."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.02)
    return None


class Desktop:
    def __init__(self, name):
        self.display = display.Display(name)
        self.root = self.display.screen().root
        self.delete_window = self.display.intern_atom("WM_DELETE_WINDOW")
        self.protocols = self.display.intern_atom("WM_PROTOCOLS")

    def close_connection(self):
        self.display.close()

    def windows(self):
        """Viewable top-level windows, bottom to top, as (size, window, geometry)."""
        found = []
        for window in self.root.query_tree().children:
            try:
                if window.get_attributes().map_state != X.IsViewable:
                    continue
                geometry = window.get_geometry()
            except Exception:  # gone while we looked
                continue
            found.append(((geometry.width, geometry.height), window, geometry))
        return found

    def find(self, size):
        for found_size, window, geometry in self.windows():
            if found_size == size:
                return window, geometry
        return None, None

    def find_titled(self, title):
        for _, window, _ in self.windows():
            try:
                if window.get_wm_name() == title:
                    return window
            except Exception:  # gone while we looked
                continue
        return None

    def close(self, window):
        window.send_event(protocol.event.ClientMessage(
            window=window, client_type=self.protocols,
            data=(32, [self.delete_window, X.CurrentTime, 0, 0, 0])))
        self.display.flush()

    def click(self, x, y):
        xtest.fake_input(self.display, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self.display, X.ButtonPress, 1)
        xtest.fake_input(self.display, X.ButtonRelease, 1)
        self.display.sync()
