#!/usr/bin/python3
"""Drives the running desktop program by key presses alone and reads it back through AT-SPI, as a
screen reader does: a whole SDIF import (folder and file chosen, the club dialog, the unmatched
swimmers by arrow keys, the confirmation), the status line read after it, and an age group ranked
in the fastest-times window. Every window met is walked for controls a reader cannot name.

Run by scripts/check-atspi.sh, which starts the program on a scratch district under Xvfb with the
accessibility bus; exits 1 with the reason on the first step that cannot be done by keys, and
after the walk when any control has no name or a changing text is not read by its text."""

import argparse
import os
import re
import sys

import pyatspi

import screen
from screen import CheckFailed, fail, key, wait_for

MAIN_TITLE = "Wavelog"
IMPORT_TITLE = "Import Tarn Meet File"
CLUB_TITLE = "Select correct initials for each club"
UNMATCHED_TITLE = "Unmatched Swimmers"
CONFIRM_TITLE = "Confirm update to database"
RANKING_TITLE = "Fastest times by age group"


class Walk:
    def __init__(self, program, shots):
        self.program = program
        self.shots = shots
        self.problems = []  # names and texts a reader gets wrong; the walk goes on past them
        self.heard = screen.Announcements()
        self.step_number = 0

    # --- what is said of each step -------------------------------------------------------------

    def step(self, text):
        self.step_number += 1
        print(f"[{self.step_number:2}] {text}", flush=True)

    def saw(self, text):
        print(f"     {text}", flush=True)

    def shot(self, name):
        if self.shots:
            os.makedirs(self.shots, exist_ok=True)
            screen.screenshot(os.path.join(self.shots, f"{self.step_number:02}-{name}.png"))

    # --- checks of a whole window ----------------------------------------------------------------

    def check_window(self, window):
        """Every control a user acts on has a name; a combo box (named by its value on Linux) is
        labelled by a label; a changing text is read by its text, not by its caption; menu items
        each have a mnemonic of their own in their menu."""
        title = window.name
        for acc in screen.walk(window):
            try:
                self._check_control(title, acc)
            except Exception:
                continue  # a control that closed while we looked
        for menu in screen.find_all(window, lambda a: screen.role(a) in (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_BAR)):
            self._check_mnemonics(title, menu)

    def _problem(self, text):
        self.problems.append(text)
        print(f"     PROBLEM: {text}", flush=True)

    def _check_control(self, title, acc):
        role = screen.role(acc)
        if not screen.has_state(acc, pyatspi.STATE_SHOWING) and role != pyatspi.ROLE_MENU_ITEM:
            return
        where = f'{acc.getRoleName()} in "{title}"'
        if role == pyatspi.ROLE_COMBO_BOX:
            if not screen.labelled_by(acc) and not acc.description:
                self._problem(f'{where} showing "{acc.name}" has no label naming it')
            return
        if role in screen.ACTING_ROLES:
            if not acc.name.strip():
                self._problem(f"{where} has no accessible name")
            return
        if role == pyatspi.ROLE_LABEL and acc.description and acc.name == acc.description:
            self._problem(f'label "{acc.name}" in "{title}" is read by its caption, not by its text')
        if screen.has_state(acc, pyatspi.STATE_FOCUSABLE) and role not in (pyatspi.ROLE_LABEL,) \
                and not acc.name.strip() and not screen.children(acc):
            parent = acc.parent
            inside = f' (inside {parent.getRoleName()} "{parent.name}")' if parent is not None else ""
            self._problem(f"{where}{inside} takes the focus but has no accessible name")

    def _check_mnemonics(self, title, menu):
        seen = {}
        for item in screen.children(menu):
            if screen.role(item) == pyatspi.ROLE_POPUP_MENU:
                self._check_mnemonics(title, item)
                continue
            if screen.role(item) not in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU):
                continue
            binding = screen.key_binding(item).lower()
            if not binding:
                self._problem(f'menu item "{item.name}" in "{title}" has no mnemonic')
            elif binding in seen:
                self._problem(f'menu items "{seen[binding]}" and "{item.name}" in "{title}" share {binding}')
            else:
                seen[binding] = item.name
            for child in screen.children(item):
                if screen.role(child) == pyatspi.ROLE_POPUP_MENU:
                    self._check_mnemonics(title, child)

    # --- moving by keys --------------------------------------------------------------------------

    def menu(self, window, *path):
        """Opens the menu item at PATH ("Import", "Import SDI Files") by its mnemonics."""
        container = screen.find(window, "the menu bar", lambda a: screen.role(a) == pyatspi.ROLE_MENU_BAR)
        first = True
        for name in path:
            item = None
            for candidate in screen.menu_items(container):
                if candidate.name == name:
                    item = candidate
                    break
            if item is None:
                fail(f'no menu item "{name}" under "{container.name or "the menu bar"}"')
            binding = screen.key_binding(item)
            if not binding:
                fail(f'the menu item "{name}" has no mnemonic: it cannot be reached by keys')
            letter = binding.split("+")[-1].lower()
            opens = name != path[-1]
            for _ in range(3):
                key(f"alt+{letter}" if first else letter)
                if not opens or self._menu_open(item):
                    break
            else:
                fail(f'the key {binding} does not open the menu "{name}"')
            first = False
            container = item

    @staticmethod
    def _menu_open(item):
        def probe():
            return any(screen.role(c) == pyatspi.ROLE_POPUP_MENU and screen.has_state(c, pyatspi.STATE_SHOWING)
                       for c in screen.children(item))
        try:
            return wait_for("the menu to open", probe, timeout=3)
        except CheckFailed:
            return False

    def focused(self, what=None):
        acc = self.program.focused()
        if what is not None and not what(acc):
            fail(f'the focus is on {acc.getRoleName()} "{acc.name}", not where a keyboard user expects it')
        return acc

    def tab_to(self, window, name, roles, limit=40, back=False):
        """Presses Tab (or Shift+Tab) until the control NAME has the focus."""
        for _ in range(limit):
            acc = self.program.focused()
            if acc.name == name and screen.role(acc) in roles:
                return acc
            key("shift+Tab" if back else "Tab", pause=0.15)
        fail(f'Tab never reaches "{name}" in "{window.name}"')

    def arrow_to(self, container, wanted, limit=400):
        """Moves the current item of a focused list with Down until its name is WANTED (a
        function of the name, or the name itself)."""
        test = wanted if callable(wanted) else (lambda n: n == wanted)
        key("Home")
        for _ in range(limit):
            item = screen.current_item(container)
            if item is not None and test(item.name):
                return item
            key("Down", pause=0.1)
        fail(f'the arrow keys never reach "{wanted}" in the list "{container.name}"')

    def answer(self, title, yes, expect=None):
        """Reads the question box titled TITLE as a reader does and answers it by its button's key."""
        box = self.program.window(title, timeout=60)
        said = screen.box_text(box)
        self.saw(f'question "{title}": {said!r}')
        if expect and not re.search(expect, said):
            fail(f'the question "{title}" says {said!r}; expected it to say {expect!r}')
        self.check_window(box)
        button = screen.find(box, "the Yes/No buttons",
                             lambda a: screen.role(a) == pyatspi.ROLE_PUSH_BUTTON and a.name == ("Yes" if yes else "No"))
        binding = screen.key_binding(button)
        if not binding:
            fail(f'the button "{button.name}" of "{title}" has no key')
        key(screen.xdotool_key(binding))
        self.program.window_gone(title)
        return said

    # --- the walk --------------------------------------------------------------------------------

    def main_window(self):
        window = self.program.window(MAIN_TITLE, exact=False, timeout=30, active=False)
        first_start = any(screen.role(w) == pyatspi.ROLE_ALERT for w in self.program.windows())
        if not first_start and not screen.has_state(window, pyatspi.STATE_ACTIVE):
            # A window opened before the window manager took over may start without the focus;
            # the window manager gives it, as a click on its task bar entry would.
            screen.activate_window(self.program.pid)
            window = self.program.window(MAIN_TITLE, exact=False, timeout=10)
        self.step(f'main window "{window.name}"' + (" under the first-start question" if first_start else ""))
        self.check_window(window)
        self.shot("main-window")
        return window

    def import_file(self, main, path, need_name=True):
        folder, name = os.path.split(os.path.abspath(path))
        self.step(f"Import > Import SDI Files, by keys; choose {path} by keys")
        self.menu(main, "Import", "Import SDI Files")
        dialog = self.program.window(IMPORT_TITLE)
        self.check_window(dialog)
        self.choose_folder(dialog, folder)
        self.choose_file(dialog, name)
        meet_name = screen.find(dialog, "the Meet name box", screen.named(pyatspi.ROLE_TEXT, "Meet name"))
        try:
            wait_for("the meet name read from the file", lambda: screen.text_of(meet_name).strip(), timeout=5)
        except CheckFailed:
            if need_name:
                raise
        self.saw(f"Meet name reads {screen.text_of(meet_name)!r}")
        self.shot("import-dialog")
        self.heard.clear()
        self.step("Enter presses Begin Import (the default button)")
        key("Return")
        return dialog

    def choose_folder(self, dialog, folder):
        listed = screen.find(dialog, 'the "Folder listed" line', lambda a: a.description == "Folder listed")
        tree = screen.find(dialog, "the folder tree", lambda a: screen.role(a) == pyatspi.ROLE_TREE)
        self.tab_to(dialog, tree.name, {pyatspi.ROLE_TREE})
        if listed.name == folder:
            return
        key("Home")
        wait_for('the "Folder listed" line to read "/"', lambda: listed.name == "/")
        path = "/"
        for part in [p for p in folder.split("/") if p]:
            parent, path = path, os.path.join(path, part)
            # Right opens the folder, a second Right moves to its first subfolder; the subfolders
            # are read in the background, so the second one may need repeating.
            if not self._opened(tree):
                key("Right")
            for _ in range(30):
                key("Right", pause=0.3)
                if listed.name != parent:
                    break
            if os.path.dirname(listed.name) != parent:
                fail(f'Right does not move from "{parent}" to a subfolder (the list reads "{listed.name}")')
            screen.type_text(part)
            wait_for(f'the "Folder listed" line to read "{path}" after typing its name',
                     lambda: listed.name == path, timeout=10)
        self.saw(f'"Folder listed" reads {listed.name!r}')

    def _opened(self, tree):
        item = screen.current_item(tree)
        return item is not None and screen.has_state(item, pyatspi.STATE_EXPANDED)

    def choose_file(self, dialog, name):
        files = screen.find(dialog, "the file list", screen.named(pyatspi.ROLE_LIST, "Files"))
        label = screen.find(dialog, 'the label "Files"', screen.named(pyatspi.ROLE_LABEL, "Files"))
        binding = screen.key_binding(label) or screen.key_binding(files)
        if binding:
            key(screen.xdotool_key(binding))
        else:
            self.tab_to(dialog, "Files", {pyatspi.ROLE_LIST})
        self.focused(lambda a: a.name == "Files")
        wait_for(f"{name} in the file list", lambda: name in screen.item_names(files))
        self.arrow_to(files, name)
        self.saw(f"file list: current item {name!r}")

    def club_dialog(self):
        dialog = self.program.window(CLUB_TITLE, timeout=120)
        self.step(f'"{CLUB_TITLE}" by keys')
        self.check_window(dialog)
        waiting = screen.find(dialog, "the count of codes waiting", lambda a: a.description == "Club codes waiting")
        self.saw(f"count line reads {waiting.name!r}")
        if not re.match(r"\d+ club codes? waiting for a choice", waiting.name):
            self._problem(f'the club dialog\'s count line reads "{waiting.name}"')
        unknown = screen.find(dialog, "the unknown codes", screen.named(pyatspi.ROLE_LIST, "Unknown club symbols"))
        codes = screen.item_names(unknown)
        self.saw(f"unknown codes: {codes}")
        self.focused(lambda a: a.name == "Unknown club symbols")
        current = screen.current_item(unknown)
        if current is None:
            fail("no unknown club code is current: the keys have nothing to act on")
        self.shot("club-dialog")
        # The known clubs: reached by Tab, a club chosen by the arrow keys enables Select.
        known = self.tab_to(dialog, "Current club symbols", {pyatspi.ROLE_LIST})
        key("Down")
        chosen = screen.current_item(known)
        select = screen.find(dialog, "Select", screen.named(pyatspi.ROLE_PUSH_BUTTON, "Select"))
        if chosen is None or not screen.has_state(select, pyatspi.STATE_ENABLED):
            fail("a known club chosen by the arrow keys does not enable Select")
        self.saw(f"known club {chosen.name!r} current by the arrow keys; Select is enabled")
        # Each code the file names is added as a new club, by the button's mnemonic.
        add = screen.find(dialog, "Add as a new club", screen.named(pyatspi.ROLE_PUSH_BUTTON, "Add as a new club"))
        binding = screen.key_binding(add)
        if not binding:
            fail('"Add as a new club" has no key')
        for _ in codes:
            if not any(w.name == CLUB_TITLE for w in self.program.windows()):
                break
            key(screen.xdotool_key(binding), pause=0.6)
        self.program.window_gone(CLUB_TITLE)
        self.saw(f"{len(codes)} code(s) added as new clubs by {binding}")

    def unmatched_dialog(self):
        dialog = self.program.window(UNMATCHED_TITLE, timeout=180)
        self.step(f'"{UNMATCHED_TITLE}": candidates by the arrow keys')
        self.check_window(dialog)
        count = screen.find(dialog, "the unmatched count", lambda a: a.description == "Unmatched swimmers left")
        self.saw(f"count line reads {count.name!r}")
        match = re.match(r"(\d+) unmatched$", count.name)
        if not match:
            fail(f'the unmatched count reads "{count.name}", not "N unmatched"')
        left = int(match.group(1))
        entries = screen.find(dialog, "the entries", screen.named(pyatspi.ROLE_LIST, "Unmatched swimmers"))
        candidates = screen.find(dialog, "the candidates",
                                 screen.named(pyatspi.ROLE_LIST, "Swimmers in the database"))
        self.focused(lambda a: a.name == "Unmatched swimmers")
        key("Home")
        seen = {}
        with_candidates = None
        for row in range(min(left, 30)):
            entry = wait_for("a current entry", lambda: screen.current_item(entries))
            names = wait_for("the candidates of the current entry",
                             lambda: self._candidates_of(entry.name, candidates), timeout=5)
            seen[entry.name] = names[1]
            if names[1] and with_candidates is None:
                with_candidates = (row, entry.name)
            key("Down", pause=0.15)
        for entry, names in list(seen.items())[:8]:
            self.saw(f"{entry[:60]!r}: {len(names)} candidate(s) {names[:2]}")
        if with_candidates is None:
            fail("no entry among the first ones lists a candidate: the arrow keys list nothing")
        lists = {tuple(v) for v in seen.values()}
        if len(lists) < 2:
            fail("every entry reached by the arrow keys lists the same candidates: they do not follow the entry")
        self.shot("unmatched")
        # Assign the first entry with candidates: Enter moves to the candidates, Enter assigns.
        row, name = with_candidates
        self.arrow_to(entries, name)
        key("Return")
        self.focused(lambda a: a.name == "Swimmers in the database")
        key("Return")
        self.answer("Change Name", yes=True)
        wait_for(f'the count to read "{left - 1} unmatched"', lambda: count.name == f"{left - 1} unmatched")
        self.saw(f"assigned {name[:50]!r}; count line reads {count.name!r}")
        # Escape asks before adding the rest.
        key("Escape")
        self.answer(UNMATCHED_TITLE, yes=True, expect=rf"Add the remaining {left - 1} as new swimmers\?")

    def _candidates_of(self, entry_name, candidates):
        names = screen.item_names(candidates)
        return (entry_name, names)

    def confirm(self):
        self.step(f'"{CONFIRM_TITLE}" read and answered Yes by keys')
        said = self.answer(CONFIRM_TITLE, yes=True, expect=r"Do you want to confirm this database entry\?")
        return said

    def status_after_import(self, main):
        self.step("the main window's status line, read after the import")
        status = screen.find(main, "the status line", lambda a: screen.role(a) == pyatspi.ROLE_LABEL
                             and a.description == "Status")
        wait_for("the status line to say what was committed", lambda: status.name.startswith("Committed:"), timeout=30)
        self.saw(f"status line reads {status.name!r}")
        heard = self.heard.names_heard("Status")
        if status.name not in heard:
            self._problem(f'the status line\'s new text "{status.name}" was not announced')
        # The import dialog's status line said the swimmers at hand and the end, aloud too.
        if "Import completed" not in heard:
            self._problem('the import dialog\'s "Import completed" was not announced')
        self.saw(f"{len(set(heard))} different status texts announced during the import")
        self.shot("after-import")

    def rank_age_group(self, main, group="11-12"):
        self.step(f"View > Best times; the age group {group} chosen by the arrow keys and ranked by keys")
        self.menu(main, "View", "Best times")
        window = self.program.window(RANKING_TITLE)
        self.check_window(window)
        groups = screen.find(window, "the age groups", screen.named(pyatspi.ROLE_LIST, "Age group"))
        self.tab_to(window, "Age group", {pyatspi.ROLE_LIST})
        self.arrow_to(groups, group)
        ages = screen.find(window, "the Ages box", screen.named(pyatspi.ROLE_TEXT, "Ages"))
        wait_for(f'the Ages box to read "{group}"', lambda: screen.text_of(ages) == group)
        self.heard.clear()
        key("Return")  # Find is the default button
        caption = wait_for("the caption over the grid to name the ranking",
                           lambda: self._ranking_caption(window, group), timeout=30)
        self.saw(f"caption reads {caption!r}")
        status = screen.find(window, "the status line", lambda a: screen.role(a) == pyatspi.ROLE_LABEL
                             and a.description == "Status")
        self.saw(f"status line reads {status.name!r}")
        if status.name not in self.heard.names_heard("Status"):
            self._problem(f'the fastest-times status "{status.name}" was not announced')
        grid = screen.find(window, "the grid", lambda a: screen.role(a) == pyatspi.ROLE_TABLE)
        headers = screen.column_headers(grid)
        self.saw(f"grid columns {headers}; first row {screen.table_row(grid, 0)}")
        if not headers or not all(headers):
            self._problem(f"the grid's column headers are not all read: {headers}")
        # The grid is one tab stop: Tab into it, Tab out of it.
        self.tab_to(window, grid.name, {pyatspi.ROLE_TABLE, pyatspi.ROLE_TABLE_CELL})
        key("Tab")
        after = self.program.focused()
        if screen.role(after) == pyatspi.ROLE_TABLE_CELL or after.name == grid.name:
            self._problem("Tab does not leave the grid")
        self.shot("fastest-times")
        self.step("Print (Alt+P) opens the print preview of the ranking; Escape closes it")
        key("alt+p")
        preview = self.program.window("Print Preview", exact=False, timeout=30)
        self.check_window(preview)
        self.shot("print-preview")
        key("Escape")
        self.program.window_gone(preview.name)
        self.program.window(RANKING_TITLE)
        key("Escape")
        self.program.window_gone(RANKING_TITLE)

    def swimmer_times_by_enter(self, main, club):
        self.step(f"main window: the club {club} chosen by keys, Enter on a swimmer shows its times")
        clubs = screen.find(main, "the club list", screen.named(pyatspi.ROLE_LIST, "Clubs"))
        key("alt+c")
        self.focused(lambda a: a.name == "Clubs")
        self.arrow_to(clubs, club)
        swimmers = screen.find(main, "the swimmer list", screen.named(pyatspi.ROLE_LIST, "Swimmers"))
        wait_for(f"the swimmers of {club}", lambda: screen.item_names(swimmers, limit=1))
        key("alt+w")
        self.focused(lambda a: a.name == "Swimmers")
        key("Home")
        swimmer = wait_for("a current swimmer", lambda: screen.current_item(swimmers)).name
        key("Return")
        window = self.program.window("Swimmer Events", exact=False)
        self.saw(f'Enter on {swimmer!r} opened "{window.name}"')
        last = swimmer.split(",")[0].strip().lower()
        if last not in window.name.lower():
            self._problem(f'Enter on "{swimmer}" opened "{window.name}", not that swimmer\'s times')
        self.check_window(window)
        grid = screen.find_all(window, lambda a: screen.role(a) == pyatspi.ROLE_TABLE)
        if grid:
            self.saw(f"columns {screen.column_headers(grid[0])}; first row {screen.table_row(grid[0], 0)}")
        self.shot("swimmer-events")
        key("Escape")
        self.program.window_gone(window.name)

    def _ranking_caption(self, window, group):
        for label in screen.find_all(window, lambda a: screen.role(a) == pyatspi.ROLE_LABEL):
            if group in label.name and "," in label.name:
                return label.name
        return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pid", type=int, required=True, help="the program's process id")
    parser.add_argument("--file", required=True, help="the SDIF file to import")
    parser.add_argument("--shots", help="folder for a screenshot of each step")
    args = parser.parse_args()

    walk = Walk(screen.Program("Wavelog", args.pid), args.shots)
    try:
        main_window = walk.main_window()
        walk.import_file(main_window, args.file)
        walk.club_dialog()
        walk.unmatched_dialog()
        walk.confirm()
        walk.status_after_import(main_window)
        walk.swimmer_times_by_enter(main_window, "SOUD" if "dual-meet" in args.file else "BLU")
        walk.rank_age_group(main_window)
    except CheckFailed as failure:
        walk.shot("failed")
        print(f"FAILED at step {walk.step_number}: {failure}", file=sys.stderr)
        return 1
    if walk.problems:
        print(f"FAILED: {len(walk.problems)} problem(s) a screen reader or keyboard user meets:", file=sys.stderr)
        for problem in walk.problems:
            print(f"  - {problem}", file=sys.stderr)
        return 1
    print("Every step was done by keys and read back through AT-SPI.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
