#!/usr/bin/python3
"""Drives Helixar's lab through the accessibility bus, as a screen reader would.

Usage: lab_driver.py COMMAND...
  choose NAME       check the lab's radio button of that name
  voltage V         set the dee voltage through its value interface
  run               press RUN in the main window and wait for the run's end
  number CAPTION    print the lab's number of that caption, as the bus reads it
Commands run in order; a failing one ends the driver with status 1.
"""

import sys
import time

import pyatspi

import a11y_driver as bus


def lab():
    # A panel of the main window.
    deadline = time.monotonic() + bus.TIMEOUT
    while time.monotonic() < deadline:
        for node in bus.everything(bus.window()):
            if node.name == "Helixar lab" and node.getRole() != pyatspi.ROLE_LABEL:
                return node
        time.sleep(0.2)
    bus.fail("the lab did not appear on the accessibility bus")


def act(node, names):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in names:
            action.doAction(i)
            return
    bus.fail(f"{node.name} has none of the actions {names}")


def choose(win, name):
    button = bus.find(win, pyatspi.ROLE_RADIO_BUTTON, name)
    act(button, ("toggle", "press", "click"))
    deadline = time.monotonic() + 10
    while not button.getState().contains(pyatspi.STATE_CHECKED):
        if time.monotonic() > deadline:
            bus.fail(f"{name} did not become checked")
        time.sleep(0.05)


def voltage(win, volts):
    box = bus.find(win, pyatspi.ROLE_SPIN_BUTTON, "Dee voltage U")
    box.queryValue().currentValue = volts
    deadline = time.monotonic() + 10
    while box.queryValue().currentValue != volts:
        if time.monotonic() > deadline:
            bus.fail(f"the voltage did not become {volts}")
        time.sleep(0.05)


def number(win, caption):
    # A number is heard by its value, its caption its description.
    for node in bus.labels(win):
        if node.description == caption:
            return node.name
    bus.fail(f"no number {caption!r} in the lab")


def main(args):
    win = lab()
    i = 0
    while i < len(args):
        command = args[i]
        i += 1
        if command == "choose":
            choose(win, args[i])
            i += 1
        elif command == "voltage":
            voltage(win, float(args[i]))
            i += 1
        elif command == "run":
            bus.run(bus.window())
        elif command == "number":
            print(number(win, args[i]))
            i += 1
        else:
            bus.fail(f"unknown command {command}")


if __name__ == "__main__":
    main(sys.argv[1:])
