#!/usr/bin/python3
"""How long Quillmark takes to show its windows, and how much memory it holds, beside the floor:
the least a Qt Widgets program with one window of the main window's size costs on this machine.

Usage: startup.py QUILLMARK FLOOR [--runs N] [--settle SECONDS]
with QUILLMARK_DESIGN_FACTS naming the build's designfacts.json (the windows' sizes)

Both run on an X server of this script's own, with no window manager (xscreen.py), in turns, so
that a slow spell of the machine falls on both alike, after one run of each that is not counted
(it warms the disk cache and fontconfig's). A run is timed from just before the program is
started until the X server reports each window mapped: for Quillmark the splash window and the
main window, for the floor its only window. Windows are known by their size. When the program
has been up for the settle time and its splash window has gone again, its peak resident memory
(VmHWM) is read from /proc and it is killed.

Medians are set beside the goals, each marked PASS or MISS. The exit status is 0 whatever the
figures; only a run that could not be measured ends it with 1."""

import argparse
import os
import statistics
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
from xscreen import WindowWatch, designfacts, start_xvfb, stop_xvfb

SPLASH_SIZE = designfacts.window("frmSplash").size
MAIN_SIZE = designfacts.window("frmMain").size
FLOOR_SIZE = MAIN_SIZE
# Far beyond any start-up worth measuring; past it the run is broken, not slow.
GIVE_UP_SECONDS = 15

# (what, Quillmark's figure, the floor's figure it is set beside, the most the ratio may be)
GOALS = [
    ("splash window shown", "splash", "window", 1.3),
    ("main window shown", "main", "window", 1.5),
    ("peak memory (VmHWM)", "memory", "memory", 1.3),
]


class Unmeasured(Exception):
    pass


def resident_mib(pid, field):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024
    raise Unmeasured("no %s in /proc/%d/status" % (field, pid))


def run_once(watch, screen, command, windows, settle):
    """Starts the program once; returns when each window was mapped, in seconds from the start,
    and its peak resident memory in MiB. `windows` maps a figure's name to a window size."""
    program = command[0]
    environment = dict(os.environ, DISPLAY=screen, QT_QPA_PLATFORM="xcb")
    waits_for_splash_to_go = "splash" in windows
    watch.drain()
    started = time.monotonic()
    try:
        process = subprocess.Popen(command, env=environment,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    except OSError as error:
        raise Unmeasured("cannot start %s: %s" % (program, error.strerror)) from error
    try:
        shown = {}
        splash_gone = False
        for change, size, when in watch.changes(started + GIVE_UP_SECONDS):
            if change == WindowWatch.MAPPED:
                for name, wanted in windows.items():
                    if size == wanted and name not in shown:
                        shown[name] = when - started
                        break
            elif change == WindowWatch.UNMAPPED and size == SPLASH_SIZE and "splash" in shown:
                splash_gone = True
            if len(shown) == len(windows) and (splash_gone or not waits_for_splash_to_go):
                break
        else:
            raise Unmeasured("%s showed %s of its windows %s%s within %d s"
                             % (program, sorted(shown), sorted(windows),
                                " and kept its splash window"
                                if "splash" in shown and not splash_gone else "",
                                GIVE_UP_SECONDS))
        time.sleep(max(0.0, started + settle - time.monotonic()))
        if process.poll() is not None:
            raise Unmeasured("%s ended by itself, with status %d" % (program, process.returncode))
        shown["memory"] = resident_mib(process.pid, "VmHWM")
        return shown
    finally:
        process.kill()
        process.wait()


def spread(values, unit, scale=1):
    return "%.1f %s (%.1f-%.1f)" % (statistics.median(values) * scale, unit,
                                     min(values) * scale, max(values) * scale)


def report(runs, program_runs, floor_runs):
    def figures(results, name):
        return [result[name] for result in results]

    print()
    print("Start-up on Xvfb: median of %d runs (min-max)" % runs)
    header = "%-21s %-26s %-26s %6s  %-8s %s" % ("", "Quillmark", "floor", "ratio", "goal", "")
    print(header)
    print("-" * (len(header.rstrip()) + 5))
    for label, ours, theirs, most in GOALS:
        mine = figures(program_runs, ours)
        floor = figures(floor_runs, theirs)
        unit, scale = ("MiB", 1) if ours == "memory" else ("ms", 1000)
        ratio = statistics.median(mine) / statistics.median(floor)
        print("%-21s %-26s %-26s %5.2fx  <= %.1fx  %s"
              % (label, spread(mine, unit, scale), spread(floor, unit, scale), ratio, most,
                 "PASS" if ratio <= most else "MISS"))
    print("(the floor's window time stands beside both of Quillmark's windows)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program", help="path to quillmark")
    parser.add_argument("floor", help="path to quillmark_floor")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--settle", type=float, default=2.5,
                        help="seconds from the start to the memory reading")
    arguments = parser.parse_args()
    program = [os.path.abspath(arguments.program)]
    floor = [os.path.abspath(arguments.floor)] + [str(length) for length in FLOOR_SIZE]

    server, screen = start_xvfb()
    watch = WindowWatch(screen)
    ours = {"splash": SPLASH_SIZE, "main": MAIN_SIZE}
    theirs = {"window": FLOOR_SIZE}
    program_runs, floor_runs = [], []
    try:
        run_once(watch, screen, program, ours, arguments.settle)
        run_once(watch, screen, floor, theirs, arguments.settle)
        for run in range(arguments.runs):
            program_runs.append(run_once(watch, screen, program, ours, arguments.settle))
            floor_runs.append(run_once(watch, screen, floor, theirs, arguments.settle))
            print("run %2d: Quillmark splash %6.1f ms, main %6.1f ms, %5.1f MiB;"
                  "  floor %6.1f ms, %5.1f MiB"
                  % (run + 1, program_runs[-1]["splash"] * 1000, program_runs[-1]["main"] * 1000,
                     program_runs[-1]["memory"], floor_runs[-1]["window"] * 1000,
                     floor_runs[-1]["memory"]), flush=True)
    except Unmeasured as error:
        print("startup.py: could not measure: %s" % error, file=sys.stderr)
        return 1
    finally:
        watch.close()
        stop_xvfb(server)
    report(arguments.runs, program_runs, floor_runs)
    return 0


if __name__ == "__main__":
    sys.exit(main())
