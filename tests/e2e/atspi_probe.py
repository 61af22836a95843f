#!/usr/bin/python3
"""Reads a running program through the AT-SPI bus, as a screen reader does.

  atspi_probe.py PID list               one line per object of the program's showing windows:
                                        "<role>\t<name>" (role as AT-SPI names it, e.g. push button)
  atspi_probe.py PID press NAME         runs the Press action of the showing push button named NAME
  atspi_probe.py PID value NAME         prints the value of the slider named NAME
  atspi_probe.py PID set NAME VALUE     sets the value of the slider named NAME
  atspi_probe.py PID extents ROLE NAME  prints "X Y W H" of the showing object of that role and name,
                                        on the screen
  atspi_probe.py PID text ROLE NAME     prints the text the showing object of that role and name holds
  atspi_probe.py PID events NAME VALUE  sets the slider's value as above and prints, one a line, the
                                        changes the program announces in the next 1.5 s:
                                        "name\t<role>\t<new name>" or "value\t<role>\t<value>"

Exits 1 with a message when the program or the object is not found, 77 when pyatspi is missing.
"""
import sys

try:
    import pyatspi
except ImportError:
    print("pyatspi is not installed (python3-pyatspi)", file=sys.stderr)
    sys.exit(77)


def program(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application that went away while we looked
            continue
    return None


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def walk(acc):
    yield acc
    for index in range(acc.childCount):
        child = acc.getChildAtIndex(index)
        if child is not None and showing(child):
            yield from walk(child)


def objects(app):
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if window is not None and showing(window):
            yield from walk(window)


def named(app, role, name):
    for acc in objects(app):
        if acc.name == name and acc.getRoleName() == role:
            return acc
    print(f"no showing {role} named {name!r}", file=sys.stderr)
    sys.exit(1)


def announced(slider, value):
    from gi.repository import GLib

    def heard(event):
        source = event.source
        if event.type.startswith("object:property-change:accessible-name"):
            print(f"name\t{source.getRoleName()}\t{source.name}", flush=True)
        elif event.type.startswith("object:property-change:accessible-value"):
            print(f"value\t{source.getRoleName()}\t{int(source.queryValue().currentValue)}", flush=True)

    def change():
        slider.queryValue().currentValue = value
        return False

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name",
                                           "object:property-change:accessible-value")
    GLib.timeout_add(200, change)
    GLib.timeout_add(1700, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    return 0


def main(argv):
    pid, command, args = int(argv[1]), argv[2], argv[3:]
    app = program(pid)
    if app is None:
        print(f"no program with pid {pid} on the accessibility bus", file=sys.stderr)
        return 1
    if command == "list":
        for acc in objects(app):
            print(f"{acc.getRoleName()}\t{acc.name}")
        return 0
    if command == "extents":
        box = named(app, args[0], args[1]).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(box.x, box.y, box.width, box.height)
        return 0
    if command == "text":
        held = named(app, args[0], args[1]).queryText()
        print(held.getText(0, held.characterCount))
        return 0
    acc = named(app, "push button" if command == "press" else "slider", args[0])
    if command == "press":
        action = acc.queryAction()
        for index in range(action.nActions):
            if action.getName(index) == "Press":
                return 0 if action.doAction(index) else 1
        print(f"{args[0]!r} has no Press action", file=sys.stderr)
        return 1
    if command == "value":
        print(int(acc.queryValue().currentValue))
        return 0
    if command == "set":
        acc.queryValue().currentValue = float(args[1])
        return 0
    if command == "events":
        return announced(acc, float(args[1]))
    print(f"unknown command {command}", file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
