#!/usr/bin/python3
"""What an assistive tool finds in the running game over the desktop's accessibility bus (AT-SPI),
and what it can do there: the names and roles of the main window, the game menu opened from the
keyboard, the wizard filled in by the names of its fields, a round started through the start
hole's action with the clock read as it runs, and the game-over dialog closed through its button.

assistive_tools.py BITMAP1 BITMAP2 OUTPUT: the wizard builds OUTPUT from the two bitmaps.
Keys go to the game through xdotool, as a player's keyboard would."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

MENU_FIRST_ENTRY = "Load NEW Custom Image SET..."
WIZARD = "Splatto - Create New Image Set Wizard"
FIELD_TEXTS = {
    "Image Set Name (Appears in Title Bar):": "Read Aloud",
    "End-of-game message, first part": "By ear you threw",
    "End-of-game message, second part": "pies, and scored",
    "Comment for scores 0 to 5": "band one",
    "Comment for scores 6 to 20": "band two",
    "Comment for scores 21 to 40": "band three",
    "Comment for scores 41 to 80": "band four",
    "Comment for scores 81 to 130": "band five",
    "Comment for scores 131 to 190": "band six",
    "Comment for scores 191 to 230": "band seven",
    "Comment for scores 231 and above": "band eight",
}
CURSOR_PANELS = ["Normal Pie Image", "Finger Cursor", "Cross Hair Target", "Double Barreled Shotgun",
                 "Dart Board Target 1", "Dart Board Target 2", "Weird Triangle"]


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def wait_for(what, find, seconds=10.0):
    """What `find` returns once it returns something; fails after `seconds`."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    fail(f"{what} within {seconds} s")


def fresh(node):
    """The node with what the bus says now, not what was read before."""
    node.clearCache()
    return node


def game():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "splatto":
            return fresh(application)
    return None


def window(role, name):
    application = game()
    if application is None:
        return None
    for top in application:
        if top is not None and top.getRoleName() == role and top.name == name and showing(top):
            return top
    return None


def showing(node):
    return fresh(node).getState().contains(pyatspi.STATE_SHOWING)


def everything(root):
    return pyatspi.findAllDescendants(root, lambda node: node is not None)


def one(root, role, name):
    """The one node below `root` with this role and name; fails on none or several."""
    found = [node for node in everything(root) if node.getRoleName() == role and node.name == name]
    if len(found) != 1:
        fail(f"{len(found)} {role} named {name!r} in {root.name!r}, not one")
    return found[0]


def press(node):
    """What a tool does to click: the node's press action."""
    action = node.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    if "press" not in names:
        fail(f"{node.getRoleName()} {node.name!r} has no press action, only {names}")
    action.doAction(names.index("press"))


class FocusWatch:
    """The controls that take the focus, as the bus announces them. Popup menus are no window of
    the application's tree; a screen reader, too, learns of them by their entries' focus."""

    def __init__(self):
        self.focused = []
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed:focused")

    def heard(self, event):
        if event.detail1:
            self.focused.append(event.source)

    def wait(self, what, wanted, seconds=10.0):
        def arrived():
            while GLib.MainContext.default().iteration(False):
                pass
            return next((node for node in self.focused if wanted(node)), None)
        return wait_for(what, arrived, seconds)


def keys(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


def check_main_window():
    frame = wait_for("the main window as a frame named Splatto", lambda: window("frame", "Splatto"))
    holes = [one(frame, "push button", f"Hole {n}") for n in range(1, 14)]
    focusable = [n for n, hole in enumerate(holes, 1) if hole.getState().contains(pyatspi.STATE_FOCUSABLE)]
    if focusable != [7]:
        fail(f"the holes that take the focus are {focusable}, not the start hole alone")
    for hole in holes:
        press_names = [hole.queryAction().getName(i) for i in range(hole.queryAction().nActions)]
        if "Press" not in press_names:
            fail(f"{hole.name} has no press action: {press_names}")
    one(frame, "filler", "Splatto")
    one(frame, "filler", "Score: 0")
    return frame, holes


def build_set_through_the_wizard(bitmap1, bitmap2, output):
    watch = FocusWatch()
    keys("shift+F10")
    entry = watch.wait("a menu entry with the focus", lambda node: node.getRoleName() == "menu item")
    if entry.name != MENU_FIRST_ENTRY:
        fail(f"the menu opens on {entry.name!r}, not on its first entry {MENU_FIRST_ENTRY!r}")
    menu = entry.parent
    if (menu.getRoleName(), menu.name) != ("popup menu", "Game menu"):
        fail(f"the entry's menu is the {menu.getRoleName()} {menu.name!r}, not the popup menu \"Game menu\"")
    keys("Down", "Return")
    wizard = wait_for("the wizard", lambda: window("dialog", WIZARD))

    for name, text in [("BMP File 1 (PICT1.BMP) :", bitmap1), ("BMP File 2 (PICT2.BMP) :", bitmap2),
                       ("Output File (.SET File) :", output)]:
        one(wizard, "text", name).queryEditableText().setTextContents(text)
    for what in ["BMP File 1 (PICT1.BMP)", "BMP File 2 (PICT2.BMP)", "the Output File (.SET File)"]:
        one(wizard, "push button", f"Browse for {what}")
    press(one(wizard, "push button", "Next >>"))

    wait_for("the data page", lambda: showing(one(wizard, "text", "Comment for scores 0 to 5")))
    for name, text in FIELD_TEXTS.items():
        field = one(wizard, "text", name)
        field.queryEditableText().setTextContents(text)
        if field.queryText().getText(0, -1) != text:
            fail(f"the field {name!r} did not take {text!r}")
    press(one(wizard, "push button", "Next >>"))

    wait_for("the cursor page", lambda: showing(one(wizard, "radio button", CURSOR_PANELS[0])))
    panels = [one(wizard, "radio button", caption) for caption in CURSOR_PANELS]
    press(panels[1])
    wait_for("the finger cursor chosen", lambda: fresh(panels[1]).getState().contains(pyatspi.STATE_CHECKED))
    if fresh(panels[0]).getState().contains(pyatspi.STATE_CHECKED):
        fail("two cursor panels are checked")
    press(one(wizard, "push button", "Next >>"))

    def done_box():
        application = game()
        for top in application or []:
            if top is not None and showing(top) and any(node.name == "Image Set Completed..."
                                                         for node in everything(top)):
                return top
        return None
    box = wait_for("the box that says the set is done", done_box)
    press(one(box, "push button", "OK"))
    wait_for("the wizard closed", lambda: window("dialog", WIZARD) is None)

    written = open(output, "rb").read()
    for text in FIELD_TEXTS.values():
        if text.encode("cp1252") not in written:
            fail(f"the set does not hold {text!r}")


def time_left(frame):
    for node in everything(frame):
        name = fresh(node).name or ""
        if name.startswith("Time left: "):
            return int(name[len("Time left: "):])
    fail("no time counter")


def play_a_round(frame, holes):
    press(holes[6])
    start = time_left(frame)
    wait_for("the clock under 30 after the countdown", lambda: time_left(frame) < 30, seconds=8)
    seen = [time_left(frame)]
    wait_for("the clock falling on", lambda: seen.append(time_left(frame)) or seen[-1] <= seen[0] - 2, seconds=6)
    if start != 30 or sorted(seen, reverse=True) != seen:
        fail(f"the time left read {start}, then {seen}: not falling from 30")

    dialog = wait_for("the game-over dialog at the end of the round",
                      lambda: window("dialog", "Splatto - Game Over"), seconds=40)
    titles = [node for node in everything(dialog) if node.name == "Game Over"]
    if len(titles) != 1:
        fail(f"\"Game Over\" is read {len(titles)} times")
    one(dialog, "text", "Score code")
    links = [node for node in everything(dialog) if node.getRoleName() == "link"]
    if len(links) != 2:
        fail(f"{len(links)} links in the game-over dialog, not 2")
    press(one(dialog, "push button", "OK"))
    wait_for("the game-over dialog closed", lambda: window("dialog", "Splatto - Game Over") is None)


def main():
    bitmap1, bitmap2, output = sys.argv[1:4]
    wait_for("the game on the accessibility bus", game, seconds=20)
    frame, holes = check_main_window()
    build_set_through_the_wizard(bitmap1, bitmap2, output)
    play_a_round(frame, holes)
    print("the tree, the wizard and a round all answer over the bus")


if __name__ == "__main__":
    main()
