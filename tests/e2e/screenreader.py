#!/usr/bin/python3
"""Listens over AT-SPI, as a screen reader does, while it drives Glosk with keys, and checks what
it hears. Prints what it heard at each step.

    screenreader.py READY-FILE OPENED-FILE URL

It listens before the program starts, and says so by making READY-FILE: a program that starts
later learns at once what is listened for, while one that is running already learns it only in
time. The program runs in the test's private session; OPENED-FILE is where the stand-in for
xdg-open writes the address it was asked to open.
"""

import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

HANG_GUARD_SECONDS = 300
EVENTS = [
    "focus:",
    "object:state-changed:focused",
    "object:text-changed:insert",
    "object:text-changed:delete",
    "object:property-change:accessible-description",
    "object:selection-changed",
]

ready_file, opened_file, url = sys.argv[1:4]
heard = []
focused = []


def describe(accessible):
    try:
        return accessible.get_role_name(), accessible.get_name() or ""
    except GLib.Error:
        return "gone", ""


def hear(event):
    if event.type == "object:state-changed:focused" and not event.detail1:
        return
    role, name = describe(event.source)
    if event.type.startswith("object:text-changed"):
        said = event.any_data
    elif event.type.startswith("object:property-change"):
        said = event.source.get_description()
    else:
        said = ""
    heard.append((event.type, role, name, said))
    if event.type == "focus:":
        focused.append(event.source)


problems = []


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def expect(ok, message):
    """Notes what is wrong and goes on, so that one run tells every fault."""
    if not ok:
        print("FAIL: " + message, file=sys.stderr)
        problems.append(message)


def listen_until(wanted, what):
    """Takes events until one that `wanted` accepts has come; returns the events since the step."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + HANG_GUARD_SECONDS
    while True:
        for index, event in enumerate(heard):
            if wanted(event):
                step = heard[: index + 1]
                del heard[: index + 1]
                return step
        if time.monotonic() > deadline:
            fail("heard no " + what + "; heard: " + repr(heard))
        if not context.iteration(False):
            time.sleep(0.01)


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def step(title, action, wanted, what):
    action()
    events = listen_until(wanted, what)
    print(title + ":")
    for event in events:
        print("    %s  %s %r  %r" % event)
    return events


def is_focus(event):
    return event[0] == "focus:"


def is_focus_on(role, name):
    return lambda event: is_focus(event) and event[1:3] == (role, name)


def is_description(event):
    return event[0].startswith("object:property-change")


def moves_selection(event):
    """What a screen reader is told when the selection moves: the row, or, falsely, a focus."""
    return is_description(event) or is_focus(event)


def hears_row(events, step_name, row):
    cells = [e for e in events if is_focus(e) and e[1] == "table cell"]
    expect(not cells, step_name + ": a focus event claims a cell has the focus: " + repr(cells))
    expect([e[3] for e in events if is_description(e)] == [row],
           step_name + ": the search box does not describe the row " + row)


Atspi.init()
listener = Atspi.EventListener.new(hear)
for kind in EVENTS:
    listener.register(kind)
open(ready_file, "w").close()
window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Glosk$"],
                        capture_output=True, text=True, check=True).stdout.split()[0]

subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
step("Start", lambda: keys("shift"), is_focus_on("text", "Find acronym"),
     "focus on the search box")

typed = step("Typing na",
             lambda: subprocess.run(["xdotool", "windowfocus", "--sync", window, "type", "na"],
                                    check=True),
             lambda e: e[0] == "object:text-changed:insert" and e[3].endswith("A"),
             "the A typed")
texts = [e[0:1] + e[3:] for e in typed if e[0].startswith("object:text-changed")]
expect(texts == [("object:text-changed:insert", "N"), ("object:text-changed:insert", "A")],
       "each typed letter is not one insertion of its capital: " + repr(texts))

hears_row(step("Enter", lambda: keys("Return"), moves_selection, "the row NATO told"), "Enter",
          "NATO: North Atlantic Treaty Organization")
hears_row(step("Down", lambda: keys("Down"), moves_selection, "the row UN told"), "Down",
          "UN: United Nations")
step("Tab into the list", lambda: keys("Tab"), is_focus_on("table", "Acronyms"),
     "focus on the list")
step("Down in the list", lambda: keys("Down"), is_focus_on("table cell", "EU"),
     "focus on the cell EU")
step("F1", lambda: keys("F1"), is_focus_on("push button", "OK"), "focus on OK in the dialog")
to_link = step("Tab to the link", lambda: keys("Tab"), is_focus, "a focus after OK")
expect(is_focus_on("link", url)(to_link[-1]), "Tab from OK does not reach the link")
if problems:
    sys.exit(1)
link = focused[-1]
# Qt answers the action's name by the older call only.
with warnings.catch_warnings():
    warnings.simplefilter("ignore", DeprecationWarning)
    actions = [Atspi.Action.get_action_name(link, i)
               for i in range(Atspi.Action.get_n_actions(link))]
print("The link's actions: " + ", ".join(actions))
expect(actions, "the link has no action")

keys("Return")
deadline = time.monotonic() + HANG_GUARD_SECONDS
while not os.path.exists(opened_file):
    if time.monotonic() > deadline:
        fail("Enter on the link handed no address to the desktop")
    time.sleep(0.05)
with open(opened_file) as opened:
    expect(opened.read().split() == [url],
           "the link asked the desktop to open something other than " + url)
if problems:
    sys.exit(1)
print("PASS: a screen reader hears the selected row, each letter once, and reaches the link")
