#!/usr/bin/python3
"""What a window manager does with a program's request to activate a window (EWMH's
_NET_ACTIVE_WINDOW): it says on the root window that it takes such requests, gives the focus to
the window each request names, and writes a line to the file given for each: the request's
source (1 for a program), and the time of the user's action that the program gives. It writes
"ready" once it takes requests, and runs until it is ended. It manages no windows: on Xvfb, the
windows map by themselves.

    focusgiver.py LOG_FILE
"""

import sys

from Xlib import X, Xatom, display


def log(path, text):
    with open(path, "a", encoding="utf-8") as file:
        file.write(text + "\n")


def main():
    log_file = sys.argv[1]
    screen = display.Display()
    root = screen.screen().root
    active_window = screen.intern_atom("_NET_ACTIVE_WINDOW")
    root.change_property(screen.intern_atom("_NET_SUPPORTED"), Xatom.ATOM, 32, [active_window])
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    screen.sync()
    log(log_file, "ready")
    while True:
        request = screen.next_event()
        if request.type != X.ClientMessage or request.client_type != active_window:
            continue
        source, user_time = request.data[1][0], request.data[1][1]
        log(log_file, f"source={source} time={user_time}")
        request.window.set_input_focus(X.RevertToParent, user_time or X.CurrentTime)
        screen.sync()


if __name__ == "__main__":
    main()
