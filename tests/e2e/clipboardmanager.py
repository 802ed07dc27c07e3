#!/usr/bin/python3
"""A clipboard manager, as a desktop's settings daemon is one on X11: it owns CLIPBOARD_MANAGER,
and when a program that owns the clipboard ends and asks it to SAVE_TARGETS, it takes the
clipboard's text from that program and from then on owns the clipboard itself, serving the text.
It writes "ready" to the file given once it owns CLIPBOARD_MANAGER, and "saved" once it has taken
a program's text over; it runs until it is ended.

    clipboardmanager.py STATUS_FILE
"""

import sys

from Xlib import X, Xatom, display
from Xlib.protocol import event


def status(path, text):
    with open(path, "a", encoding="utf-8") as file:
        file.write(text + "\n")


def notify(request, prop):
    request.requestor.send_event(event.SelectionNotify(
        time=request.time, requestor=request.requestor, selection=request.selection,
        target=request.target, property=prop))


def main():
    status_file = sys.argv[1]
    screen = display.Display()
    window = screen.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    atom = screen.intern_atom
    manager, clipboard = atom("CLIPBOARD_MANAGER"), atom("CLIPBOARD")
    save_targets, targets, utf8 = atom("SAVE_TARGETS"), atom("TARGETS"), atom("UTF8_STRING")
    taken = atom("GLOSK_TEST_TAKEN")
    window.set_selection_owner(manager, X.CurrentTime)
    screen.sync()
    status(status_file, "ready")
    text = None
    saving = None
    while True:
        ev = screen.next_event()
        if ev.type == X.SelectionRequest and ev.selection == manager:
            if ev.target == save_targets:
                # Take the text from the program that asks, which still owns the clipboard.
                saving = ev
                window.convert_selection(clipboard, utf8, taken, ev.time)
            else:
                notify(ev, X.NONE)
        elif ev.type == X.SelectionNotify and saving is not None:
            if ev.property != X.NONE:
                text = window.get_full_property(taken, X.AnyPropertyType).value
                window.set_selection_owner(clipboard, X.CurrentTime)
                status(status_file, "saved")
            notify(saving, saving.property)
            saving = None
        elif ev.type == X.SelectionRequest and ev.selection == clipboard and text is not None:
            if ev.target == targets:
                ev.requestor.change_property(ev.property, Xatom.ATOM, 32, [targets, utf8])
            elif ev.target in (utf8, Xatom.STRING):
                ev.requestor.change_property(ev.property, ev.target, 8, text)
            else:
                notify(ev, X.NONE)
                continue
            notify(ev, ev.property)
        screen.flush()


if __name__ == "__main__":
    main()
