#!/usr/bin/python3
"""Runs Orca on the test's private session, drives Glosk with keys and a click, and checks what
Orca says after each: the phrases its debug log gives as SPEECH OUTPUT.

    screenreader.py PROGRAM SCRATCH-FOLDER OPENED-FILE URL

Orca's debug log goes to a pseudo-terminal, which Python writes line by line, so that each phrase
can be read as soon as it is spoken. OPENED-FILE is where the stand-in for xdg-open writes the
address it was asked to open.
"""

import os
import re
import subprocess
import sys
import threading
import time
import tty

HANG_GUARD_SECONDS = 300
SKIPPED = 77


class Step:
    """What the user does, and what Orca then says: each phrase of `says` once, nothing but
    `says` when `only` is set, and none of `never`. The next step waits until Orca's log shows
    `settled`, when Orca has more to take in than it says: the text a letter inserts, say."""

    def __init__(self, title, action, says, never=(), only=False, settled=None):
        self.title, self.action, self.says, self.never, self.only, self.settled = \
            title, action, says, never, only, settled


def key(name):
    return lambda: subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def focus_main_window():
    """As a window manager does once a dialog has closed; Xvfb has none."""
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)


def click_info_button():
    """btnInfo lies at 5, 4 in the tool bar, 28 pixels square. Orca takes the window under a
    pressed button for the active one, so it hears of the press before the click opens the
    dialog, as it would of a person's slower click."""
    start = log.position()
    subprocess.run(["xdotool", "mousemove", "--window", window, "19", "18", "mousedown", "1"],
                   check=True)
    log.wait_until_settled(start, "OBJECT EVENT: mouse:button:1p", "the press on Info")
    subprocess.run(["xdotool", "mouseup", "1"], check=True)


ROWS = ["NASA National Aeronautics and Space Administration",
        "NATO North Atlantic Treaty Organization",
        "NAB National Association of Broadcasters",
        "UN United Nations"]
HELP_TEXT = "Typ (part of) the acronym and press ENTER."
INFO_TEXT = "Find the meaning of acronyms"


def other_rows(row):
    return [r for r in ROWS if r != row]


INSERTED = "PROCESS OBJECT EVENT object:text-changed:insert ^^^^^"
HELP_CLOSED = "OBJECT EVENT: object:state-changed:showing (0, 0, [dialog | Help])"

program, scratch, opened_file, url = sys.argv[1:5]
STEPS = [
    Step("start", None, ["Find acronym"]),
    Step("type n", key("n"), ["n"], only=True, settled=INSERTED),
    Step("type a", key("a"), ["a"], only=True, settled=INSERTED),
    Step("Enter", key("Return"), [ROWS[1]], other_rows(ROWS[1]) + ["Acronyms", "table"]),
    Step("Down", key("Down"), [ROWS[2]], other_rows(ROWS[2]) + ["Acronyms", "table"]),
    Step("Tab into the list", key("Tab"), ["NAB", "National Association of Broadcasters"],
         ["NATO"]),
    Step("F1", key("F1"), ["Help dialog", HELP_TEXT], [INFO_TEXT]),
    Step("Tab to the link", key("Tab"), [url + " link"]),
    Step("Tab to the help text", key("Tab"), ["Usage notes", "Typ (part of) the acronym"]),
    Step("Down in the help text", key("Down"), ["The search function is not case-sensitive."],
         only=True),
    Step("Down to an empty line", key("Down"), ["blank"], only=True),
    Step("Escape", key("Escape"), [], settled=HELP_CLOSED),
    Step("back in the main window", focus_main_window, ["Glosk frame"]),
    Step("Info", click_info_button, ["Info dialog", INFO_TEXT], [HELP_TEXT]),
]


class SpeechLog:
    """Orca's debug log as it is written, read from the pseudo-terminal it is written to."""

    def __init__(self):
        self.master, slave = os.openpty()
        tty.setraw(slave)
        self.path = os.ttyname(slave)
        self.text = ""
        self.lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        while True:
            try:
                data = os.read(self.master, 65536)
            except OSError:
                return
            with self.lock:
                self.text += data.decode("utf-8", "replace")

    def position(self):
        with self.lock:
            return len(self.text)

    def phrases(self, start=0, end=None):
        with self.lock:
            text = self.text[start:end]
        return [p.strip() for p in re.findall(r"SPEECH OUTPUT: '(.*?)' ?\{", text, re.DOTALL)]

    def holds(self, start, line):
        with self.lock:
            return line in self.text[start:]

    def wait_for(self, start, wanted, what):
        deadline = time.monotonic() + HANG_GUARD_SECONDS
        while not all(any(w in p for p in self.phrases(start)) for w in wanted):
            if time.monotonic() > deadline:
                sys.exit("FAIL: Orca did not say %s; it said %r" % (what, self.phrases(start)))
            time.sleep(0.05)

    def wait_until_settled(self, start, line, what):
        deadline = time.monotonic() + HANG_GUARD_SECONDS
        while not self.holds(start, line):
            if time.monotonic() > deadline:
                sys.exit("FAIL: Orca did not take in %s" % what)
            time.sleep(0.05)


def start_orca(log):
    home = os.path.join(scratch, "home")
    os.makedirs(home, exist_ok=True)
    environment = dict(os.environ, HOME=home, XDG_DATA_HOME=home + "/.local/share",
                       XDG_CONFIG_HOME=home + "/.config", XDG_DATA_DIRS="/usr/share",
                       GSETTINGS_BACKEND="memory",
                       SPEECHD_ADDRESS="unix_socket:" + scratch + "/no-speech-server",
                       SPEECHD_CMD="/bin/false")
    return subprocess.Popen(["orca", "--debug-file=" + log.path], env=environment,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def stop(process):
    """Orca may take a while to shut down, or not manage it."""
    process.terminate()
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def start_program():
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    return subprocess.Popen([program], env=environment,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def check(step, phrases):
    """Returns what is wrong with what Orca said after the step."""
    problems = []
    for wanted in step.says:
        count = sum(wanted in phrase for phrase in phrases)
        if count != 1:
            problems.append("said %r %d times" % (wanted, count))
    if step.only and len(phrases) != len(step.says):
        problems.append("said more than %r" % step.says)
    for unwanted in step.never:
        if any(unwanted in phrase for phrase in phrases):
            problems.append("said %r" % unwanted)
    return problems


def run_steps(log):
    starts = []
    for step in STEPS:
        start = log.position()
        starts.append(start)
        if step.action:
            step.action()
        log.wait_for(start, step.says, "%r after %s" % (step.says, step.title))
        if step.settled:
            log.wait_until_settled(start, step.settled, step.title)
    return starts


def expect_link_opened():
    key("Tab")()
    key("Return")()
    deadline = time.monotonic() + HANG_GUARD_SECONDS
    while not os.path.exists(opened_file):
        if time.monotonic() > deadline:
            sys.exit("FAIL: Enter on the link handed no address to the desktop")
        time.sleep(0.05)
    with open(opened_file) as opened:
        return opened.read().split() == [url]


if subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                  stdout=subprocess.DEVNULL).returncode == 0:
    print("SKIP: Orca runs already for this user, and it runs once a user: this test needs its own")
    sys.exit(SKIPPED)

log = SpeechLog()
orca = start_orca(log)
glosk = None
try:
    log.wait_for(0, ["Screen reader on"], "that it is on")
    glosk = start_program()
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Glosk$"],
                            capture_output=True, text=True, check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    starts = run_steps(log) + [None]
    link_opened = expect_link_opened()
finally:
    for process in (glosk, orca):
        if process:
            stop(process)

failed = not link_opened
if failed:
    print("FAIL: Enter on the link did not hand %s to the desktop" % url, file=sys.stderr)
for step, start, end in zip(STEPS, starts, starts[1:]):
    phrases = log.phrases(start, end)
    print("%s: %s" % (step.title, " | ".join(phrases)))
    for problem in check(step, phrases):
        print("FAIL: after %s, Orca %s" % (step.title, problem), file=sys.stderr)
        failed = True
if failed:
    sys.exit(1)
print("PASS: Orca says the rows a search finds, each letter once, the list's row and the dialogs")
