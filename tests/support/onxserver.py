"""Runs a command with an X server of its own (Xvfb, no window manager) as its display, and ends
with the command's status. The test's environment says which Qt platform it uses: xcb to draw
on that server, or offscreen beside it for what needs a display anyway (GTK, which Qt's GTK
theme loads, opens the display to read the desktop's theme).

Usage: onxserver.py PROGRAM [ARGUMENTS...]"""

import os
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
from xsession import start_xvfb

server, name = start_xvfb()
try:
    status = subprocess.run(sys.argv[1:], env=dict(os.environ, DISPLAY=name)).returncode
finally:
    server.terminate()
    server.wait()
sys.exit(status)
