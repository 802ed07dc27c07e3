#!/usr/bin/python3
"""Prints what a screen reader finds of the lists in the running Glosk's window, as AT-SPI gives
it: the acronyms of the grid's rows in order, then the list panel of the status bar, its text and
its description (the tip), each on a line of its own:

    rows=OWN TEAM ORG
    panel=Datafile: 1/3/27
    tip=/home/u/.local/share/glosk/glosk.dat (rows: 1, Datafile: 1/3/27) | ...

    listsshown.py PID

Prints "none" when that Glosk shows no grid."""

import sys

import pyatspi


def find(accessible, matches):
    if accessible is None:
        return None
    if matches(accessible):
        return accessible
    for i in range(accessible.childCount):
        found = find(accessible.getChildAtIndex(i), matches)
        if found is not None:
            return found
    return None


def panel_of(app):
    """The status bar's list panel: the label whose text begins as the panel's reports do."""
    return find(app, lambda a: a.getRole() == pyatspi.ROLE_LABEL
                and (a.name.startswith("Datafile: ") or a.name == "GLOSK.DAT is missing"))


def main():
    pid = int(sys.argv[1])
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.get_process_id() != pid:
            continue
        grid = find(app, lambda a: a.getRole() == pyatspi.ROLE_TABLE and a.name == "Acronyms")
        if grid is None:
            continue
        table = grid.queryTable()
        rows = [table.getAccessibleAt(row, 0).name for row in range(table.nRows)]
        panel = panel_of(app)
        print("rows=" + " ".join(rows))
        print("panel=" + (panel.name if panel else "none"))
        print("tip=" + (panel.description.replace("\n", " | ") if panel else "none"))
        return 0
    print("none")
    return 0


if __name__ == "__main__":
    sys.exit(main())
