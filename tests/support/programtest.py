"""Running a test script that drives the real program. The script is given the program's path,
and any other paths it needs, as its first arguments; they are taken off the command line into
the script's own globals before unittest reads the rest, so a single test can still be named
after them."""

import os
import sys
import unittest


def main(script_globals, *names, **unittest_options):
    """Sets each of `names`, in order, to the next argument as an absolute path, then runs the
    script's tests."""
    for name in names:
        script_globals[name] = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2, **unittest_options)
