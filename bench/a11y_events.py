#!/usr/bin/python3
"""Counts the accessibility events Helixar sends during runs, as a screen
reader's listener receives them.

Usage: a11y_events.py [SPEED_KEY...]
For each speed key (1 full speed .. 4 slowest; default 1 3) presses it,
then RUN, and counts every event until the run has ended: the total, the
mean and the busiest second, and the events by type.
"""

import collections
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, sys.path[0] + "/../tests/e2e")
import a11y_driver as driver  # noqa: E402

events = []


def heard(event):
    events.append((time.monotonic(), event.type))


def run_once(win, key):
    subprocess.run(["xdotool", "key", key], check=True)
    time.sleep(0.5)
    bar = driver.slider(win)
    loop = GLib.MainLoop()
    state = {"start": None, "end": None, "began": False}

    def press():
        events.clear()
        state["start"] = time.monotonic()
        driver.press(win, "RUN")
        return False

    def watch():
        running = not driver.sensitive(bar)
        if running:
            state["began"] = True
        elif state["began"] or time.monotonic() - state["start"] > 30:
            state["end"] = time.monotonic()
            # Whatever the end itself sends.
            GLib.timeout_add(500, loop.quit)
            return False
        return True

    GLib.idle_add(press)
    GLib.timeout_add(20, watch)
    loop.run()
    took = state["end"] - state["start"]
    during = [t for t, _ in events if t <= state["end"]]
    seconds = collections.Counter(int(t - state["start"]) for t in during)
    kinds = collections.Counter(k for _, k in events)
    print(f"speed key {key}: run {took:.2f} s, {len(events)} events, "
          f"{len(during) / took:.1f} a second, at most {max(seconds.values(), default=0)} in one second")
    for kind, n in kinds.most_common():
        print(f"    {n:6d} {kind}")


def main(keys):
    win = driver.window()
    pyatspi.Registry.registerEventListener(heard, "object", "window", "focus")
    for key in keys or ["1", "3"]:
        run_once(win, key)
        driver.press(win, "RESET")
        time.sleep(0.5)


if __name__ == "__main__":
    main(sys.argv[1:])
