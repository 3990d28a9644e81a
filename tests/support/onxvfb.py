#!/usr/bin/python3
"""Runs a test program on an X server of its own (Xvfb, no window manager) through Qt's X11
platform, and ends with the program's exit status.

Usage: onxvfb.py PROGRAM [ARGUMENTS...]"""

import os
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
from xsession import start_xvfb


def main():
    server, name = start_xvfb()
    try:
        environment = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb")
        return subprocess.call(sys.argv[1:], env=environment)
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    sys.exit(main())
