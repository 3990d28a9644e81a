"""Runs a command with an X server of its own as its display, for programs that need one
beside Qt's offscreen platform (GTK, which Qt's GTK theme loads, opens the display to read
the desktop's theme). Ends with the command's status."""

import os
import subprocess
import sys

from xsession import start_xvfb

server, name = start_xvfb()
try:
    status = subprocess.run(sys.argv[1:], env=dict(os.environ, DISPLAY=name)).returncode
finally:
    server.terminate()
    server.wait()
sys.exit(status)
