#!/usr/bin/python3
"""Drives Helixar through the accessibility bus, as a screen reader would.

Usage: a11y_driver.py COMMAND...
  wait              wait for the window HELIXAR to appear
  show              print the readouts and frames as a screen reader hears them
  expect ROLE-NAME=TEXT
                    fail unless the control holds that text (see `show`)
  slider N          set the field slider to position N through its value
                    interface, which holds the field in tesla
  press CAPTION     press a button by its action
  run               press RUN, wait until the slider is sensitive again,
                    print the time it took
  geometry          print the window's and Frame1's extents on the screen
  lab               print the lab's extents, and its title's, when it is open
  translate TEXT    print TEXT as the window says it
  caret TEXT        put the help's caret at the start of the line holding TEXT,
                    as the help is read
Commands run in order; a failing one ends the driver with status 1.
With A11Y_TRANSLATION naming one of the window's Qt Linguist files, the
controls are looked for by their names and descriptions in its language.
"""

import os
import sys
import time
import xml.etree.ElementTree as ElementTree

import pyatspi

TIMEOUT = 60


def translations():
    path = os.environ.get("A11Y_TRANSLATION")
    if not path:
        return {}
    return {m.findtext("source"): m.findtext("translation") for m in ElementTree.parse(path).iter("message")}


TRANSLATIONS = translations()


def t(text):
    return TRANSLATIONS.get(text) or text


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "helixar":
            return app
    return None


def window():
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        app = application()
        if app is not None:
            for child in app:
                if child is not None and child.name == t("HELIXAR"):
                    return child
        time.sleep(0.2)
    fail("the window HELIXAR did not appear on the accessibility bus")


def everything(root):
    found = []

    def walk(node):
        found.append(node)
        for child in node:
            if child is not None:
                walk(child)

    walk(root)
    return found


def find(win, role, name=None):
    for node in everything(win):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    fail(f"no control of role {role} named {name!r}")


def labels(win):
    return [n for n in everything(win) if n.getRole() == pyatspi.ROLE_LABEL]


def label_described(win, description):
    for node in labels(win):
        if node.description == description:
            return node
    fail(f"no label described as {description!r}")


def readouts(win):
    field = label_described(win, t("Magnetic field B in tesla"))
    speed = label_described(win, t("Proton speed"))
    frames = [n.name for n in everything(win) if n.getRole() == pyatspi.ROLE_PANEL]
    return {"field": field.name, "speed": speed.name, "frames": frames}


def sensitive(node):
    return node.getState().contains(pyatspi.STATE_SENSITIVE)


def slider(win):
    return find(win, pyatspi.ROLE_SPIN_BUTTON, t("Magnetic field B in tesla"))


# The buttons' captions and the words a screen reader hears them by.
BUTTON_NAMES = {"RUN": "Run", "STOP": "Stop", "RESET": "Reset", "SAVE": "Save", "QUIT": "Quit"}


def press(win, caption):
    button = find(win, pyatspi.ROLE_PUSH_BUTTON, t(BUTTON_NAMES.get(caption, caption)))
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            return
    fail(f"{caption} has no press action")


def run(win):
    bar = slider(win)
    start = time.monotonic()
    press(win, "RUN")
    # The run has begun once the slider is disabled; it has ended once it is
    # enabled again.
    while sensitive(bar):
        if time.monotonic() - start > TIMEOUT:
            fail("the run did not start")
        time.sleep(0.005)
    while not sensitive(bar):
        if time.monotonic() - start > 600:
            fail("the run did not end")
        time.sleep(0.02)
    print(f"run: {time.monotonic() - start:.2f} s")


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def main(args):
    win = None
    i = 0
    while i < len(args):
        command = args[i]
        i += 1
        if command == "translate":
            print(t(args[i]))
            i += 1
            continue
        if win is None:
            win = window()
        if command == "wait":
            pass
        elif command == "show":
            shown = readouts(win)
            print(f"B readout: {shown['field']!r}; speed readout: {shown['speed']!r}; frames: {shown['frames']}")
        elif command == "expect":
            what, _, text = args[i].partition("=")
            i += 1
            shown = readouts(win)
            actual = shown[what] if what != "frames" else ",".join(shown["frames"])
            if actual != text:
                fail(f"{what} is {actual!r}, not {text!r}")
        elif command == "slider":
            position = int(args[i])
            i += 1
            field = slider(win).queryValue()
            value = field.minimumValue + position * field.minimumIncrement
            field.currentValue = value
            deadline = time.monotonic() + 10
            while abs(slider(win).queryValue().currentValue - value) > field.minimumIncrement / 2:
                if time.monotonic() > deadline:
                    fail(f"the slider did not move to {value}")
                time.sleep(0.05)
        elif command == "press":
            press(win, args[i])
            i += 1
        elif command == "run":
            run(win)
        elif command == "lab":
            for node in everything(win):
                # Shown, and of a size: the window's announcements say the name too.
                if node.name != t("Helixar lab") or not node.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                if extents(node)[2] == 0 or extents(node)[3] == 0:
                    continue
                if node.getRole() != pyatspi.ROLE_LABEL:
                    print("lab %d %d %d %d" % extents(node))
                else:
                    print("labTitle %d %d %d %d" % extents(node))
        elif command == "caret":
            wanted = args[i]
            i += 1
            for node in everything(application()):
                if node.getRole() == pyatspi.ROLE_TEXT and node.name == t("Helixar Help"):
                    text = node.queryText()
                    spoken = text.getText(0, -1)
                    at = spoken.find(wanted)
                    if at < 0:
                        fail(f"the help does not read {wanted!r}")
                    text.setCaretOffset(spoken.rfind("\n", 0, at) + 1)
                    break
            else:
                fail("the help is not open")
        elif command == "geometry":
            frame = find(win, pyatspi.ROLE_PANEL, t("ACCELERATION OF A PROTON"))
            print("window %d %d %d %d" % extents(win))
            print("frame %d %d %d %d" % extents(frame))
        else:
            fail(f"unknown command {command}")


if __name__ == "__main__":
    main(sys.argv[1:])
