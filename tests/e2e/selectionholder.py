#!/usr/bin/python3
"""A GTK window, "Reader", that holds a text selected, as a user who has just selected it in a
program: its entry shows the text, all of it selected, which makes the window the owner of the
primary selection once it has the focus. With --clipboard, the text is copied to the clipboard
instead, and nothing is selected. Writes "ready" to standard output once the window has the
focus and owns what it holds; runs until it is ended.

    selectionholder.py TEXT [--clipboard]
"""

import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, GLib, Gtk  # noqa: E402


def main():
    text = sys.argv[1]
    to_clipboard = "--clipboard" in sys.argv[2:]
    window = Gtk.Window(title="Reader")
    entry = Gtk.Entry(text=text)
    window.add(entry)
    window.set_default_size(400, 100)

    def hold(*_):
        if not window.is_active():
            return
        if to_clipboard:
            Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD).set_text(text, -1)
            entry.select_region(0, 0)
        else:
            entry.select_region(0, -1)
        GLib.timeout_add(200, lambda: print("ready", flush=True))

    window.connect("notify::is-active", hold)
    window.connect("destroy", Gtk.main_quit)
    window.show_all()
    Gtk.main()


if __name__ == "__main__":
    main()
