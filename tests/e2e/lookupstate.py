#!/usr/bin/python3
"""Prints what a screen reader finds in the running Glosk's window, as AT-SPI gives it: the
selected row's acronym, the search box's text, and whether the search box has the focus, thus:

    selected=NATO box=NATO focused=yes

    lookupstate.py [PID]

With a process id, of that Glosk's window. Prints "none" when there is no Glosk or no row is
selected."""

import sys

import pyatspi


def find(accessible, role, name):
    if accessible is None:
        return None
    if accessible.getRole() == role and accessible.name == name:
        return accessible
    for i in range(accessible.childCount):
        found = find(accessible.getChildAtIndex(i), role, name)
        if found is not None:
            return found
    return None


def main():
    pid = int(sys.argv[1]) if len(sys.argv) > 1 else None
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or (pid is not None and app.get_process_id() != pid):
            continue
        grid = find(app, pyatspi.ROLE_TABLE, "Acronyms")
        box = find(app, pyatspi.ROLE_TEXT, "Find acronym")
        if grid is None or box is None:
            continue
        rows = grid.queryTable().getSelectedRows()
        selected = grid.queryTable().getAccessibleAt(rows[0], 0).name if rows else "none"
        text = box.queryText().getText(0, -1)
        focused = "yes" if box.getState().contains(pyatspi.STATE_FOCUSED) else "no"
        print(f"selected={selected} box={text} focused={focused}")
        return 0
    print("none")
    return 0


if __name__ == "__main__":
    sys.exit(main())
