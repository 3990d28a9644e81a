"""An X server of the benchmark's own, and a watch on the top-level windows that come and go on it.

start_xvfb() (the tests' own) starts Xvfb on the first free display, which Xvfb names through
-displayfd.
WindowWatch listens on the root window for SubstructureNotify events. It follows each top-level
window's size from its CreateNotify and ConfigureNotify events, so a MapNotify is known by its
size the moment it is read, without a round trip that would delay the reading; each event is
stamped with time.monotonic() as it is read. Qt's hidden helper windows are never mapped, so only
the windows a user would see show up as maps."""

import os
import select
import sys
import time

from Xlib import X, display

# The server is started as the tests start theirs, and the windows are known by their facts.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
import designfacts  # noqa: E402,F401  (re-exported for startup.py)
from xsession import start_xvfb  # noqa: E402  (re-exported for startup.py)


def stop_xvfb(server):
    server.terminate()
    server.wait()


class WindowWatch:
    MAPPED = "mapped"
    UNMAPPED = "unmapped"

    def __init__(self, name):
        self.display = display.Display(name)
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.display.sync()
        self.sizes = {}

    def close(self):
        self.display.close()

    def drain(self):
        """Reads what is pending, so a run starts with nothing left over from the one before."""
        for _ in self._read(0):
            pass

    def changes(self, deadline):
        """Yields (MAPPED or UNMAPPED, (width, height), monotonic time read) for top-level
        windows, until the deadline passes."""
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                return
            yield from self._read(left)

    def _read(self, timeout):
        # Events read along with a reply sit in the queue already, where select() can't see them.
        if not self.display.pending_events():
            select.select([self.display], [], [], timeout)
        while self.display.pending_events():
            event = self.display.next_event()
            read = time.monotonic()
            if event.type in (X.CreateNotify, X.ConfigureNotify):
                self.sizes[event.window.id] = (event.width, event.height)
            elif event.type == X.DestroyNotify:
                self.sizes.pop(event.window.id, None)
            elif event.type == X.MapNotify:
                yield self.MAPPED, self._size(event.window), read
            elif event.type == X.UnmapNotify:
                yield self.UNMAPPED, self._size(event.window), read

    def _size(self, window):
        size = self.sizes.get(window.id)
        if size is None:
            try:
                geometry = window.get_geometry()
                size = (geometry.width, geometry.height)
            except Exception:  # gone already
                size = (0, 0)
            self.sizes[window.id] = size
        return size
