#!/usr/bin/python3
"""Stops a program's window the way a user does, and prints when, then when the window went, in
nanoseconds since the epoch:
   stopwindow.py key WINDOW     presses Ctrl+Q in the window (through XTEST, as a keyboard does)
   stopwindow.py close WINDOW   asks the window to close, as a window manager's close button does
The first time is taken once the connection is made and the window watched, just before the
request goes to the X server, so that the helper's own start is not counted; the second when the X
server tells that the window was unmapped or destroyed (at most 10 s later)."""

import select
import sys
import time

from Xlib import X, XK, display, protocol
from Xlib.ext import xtest


def press_ctrl_q(screen, window):
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    screen.sync()
    control = screen.keysym_to_keycode(XK.string_to_keysym("Control_L"))
    q = screen.keysym_to_keycode(XK.string_to_keysym("q"))
    print(time.time_ns(), flush=True)
    for keycode, kind in ((control, X.KeyPress), (q, X.KeyPress), (q, X.KeyRelease),
                          (control, X.KeyRelease)):
        xtest.fake_input(screen, kind, keycode)
    screen.sync()


def ask_to_close(screen, window):
    protocols = screen.intern_atom("WM_PROTOCOLS")
    delete = screen.intern_atom("WM_DELETE_WINDOW")
    message = protocol.event.ClientMessage(window=window, client_type=protocols,
                                           data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    print(time.time_ns(), flush=True)
    window.send_event(message)
    screen.sync()


def wait_until_gone(screen, window):
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        while screen.pending_events():
            event = screen.next_event()
            if event.type in (X.UnmapNotify, X.DestroyNotify) and event.window == window:
                print(time.time_ns(), flush=True)
                return
        select.select([screen], [], [], max(deadline - time.monotonic(), 0))
    sys.exit("the window did not go")


def main():
    way, window_id = sys.argv[1], int(sys.argv[2], 0)
    screen = display.Display()
    window = screen.create_resource_object("window", window_id)
    window.change_attributes(event_mask=X.StructureNotifyMask)
    screen.sync()
    {"key": press_ctrl_q, "close": ask_to_close}[way](screen, window)
    wait_until_gone(screen, window)


main()
