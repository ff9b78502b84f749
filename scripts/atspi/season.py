#!/usr/bin/python3
"""A results keeper's season in the desktop program, by keys alone and read back through AT-SPI:
a new database, the registration update, every SDIF file of a folder imported through the import
dialog (club dialog, unmatched swimmers, confirmation), a ranking with its print preview, a meet
deleted, a swimmer edited. Each step is said, with what the windows read, and shot to a PNG when a
folder is given; run by scripts/check-atspi.sh --season. Exits 1 on a step that cannot be done."""

import argparse
import glob
import os
import re
import sys
import time

import pyatspi

import screen
from screen import CheckFailed, fail, key, wait_for
from walk import CLUB_TITLE, CONFIRM_TITLE, IMPORT_TITLE, UNMATCHED_TITLE, Walk

DUPLICATE_TITLE = "Duplicate meet"


class Season(Walk):
    def file_dialog(self, title, path):
        """Qt's own file dialog: the file name typed into its name box, Enter."""
        dialog = self.program.window(title, timeout=20)
        self.check_window(dialog)
        name_box = self.focused(lambda a: screen.role(a) in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY))
        key("ctrl+a")
        screen.type_text(path)
        wait_for("the name typed", lambda: screen.text_of(name_box) == path)
        key("Return")
        self.program.window_gone(title)

    def other_windows(self, known):
        return [w for w in self.program.windows() if w.name not in known]

    def answer_message(self, main_title):
        """A message box over the main window: read it, Enter."""
        for _ in range(3):
            boxes = [w for w in self.program.windows()
                     if not w.name.startswith(main_title) and screen.has_state(w, pyatspi.STATE_ACTIVE)]
            if not boxes:
                return None
            box = boxes[0]
            said = screen.box_text(box)
            self.saw(f'message "{box.name}": {said!r}')
            key("Return")
            self.program.window_gone(box.name, timeout=10)
            return said
        return None

    def status(self, main):
        label = screen.find(main, "the status line",
                            lambda a: screen.role(a) == pyatspi.ROLE_LABEL and a.description == "Status")
        return label.name

    def new_database(self, main, path):
        # A first start offers Create, Open or the demo in a question of its own; otherwise File > Create.
        def alerts():
            return [w for w in self.program.windows()
                    if screen.role(w) == pyatspi.ROLE_ALERT and screen.has_state(w, pyatspi.STATE_ACTIVE)]
        try:
            offer = wait_for("a first-start question", alerts, timeout=5)
        except CheckFailed:
            offer = []
        if offer:
            box = offer[0]
            self.step(f'first start: "{box.name}" read, "Create a new district" by its key; {path}')
            self.saw(repr(screen.box_text(box)))
            self.check_window(box)
            self.shot("first-start")
            create = screen.find(box, "the Create button",
                                 lambda a: screen.role(a) == pyatspi.ROLE_PUSH_BUTTON and a.name.startswith("Create"))
            binding = screen.key_binding(create)
            if not binding:
                fail(f'"{create.name}" has no key')
            key(screen.xdotool_key(binding))
        else:
            self.step(f"File > Create: a new database {path}")
            self.menu(main, "File", "Create")
        self.file_dialog("Create a results database", path)
        wait_for("the main window to name the new database",
                 lambda: os.path.basename(path).split(".")[0] in self.main_title())
        self.saw(f'title "{self.main_title()}", status "{self.status(self.main())}"')
        self.shot("new-database")

    def main(self):
        return self.program.window("Wavelog", exact=False, active=False)

    def main_title(self):
        return self.main().name

    def registration(self, main, folder):
        for item, table, done in (("Update Clubs", "Club3.dbf", "Clubs updated"),
                                  ("Update Swimmers", "athlete3.dbf", "Swimmers updated")):
            self.step(f"File > Update from USS Files > {item} from {folder}")
            self.menu(main, "File", "Update from USS Files", item)
            self.file_dialog("Select USS DB-III File Directory", os.path.join(folder, table))
            for _ in range(40):
                if self.status(self.main()) == done:
                    break
                if self.answer_message("Wavelog") is None:
                    time.sleep(0.5)
            self.saw(f'status line reads "{self.status(self.main())}"')
            self.shot(item.lower().replace(" ", "-"))
        clubs = screen.find(self.main(), "the club list", screen.named(pyatspi.ROLE_LIST, "Clubs"))
        self.saw(f"clubs listed: {screen.item_names(clubs)}")

    def import_season_file(self, main, path, duplicate_answer=False):
        dialog = self.import_file(main, path, need_name=False)
        summary = {"file": os.path.basename(path)}
        while True:
            try:
                active = wait_for("a window with the keys", self.program.active_window, timeout=30)
            except CheckFailed:
                if any(w.name == IMPORT_TITLE for w in self.program.windows()):
                    raise
                self._problem(f"after importing {os.path.basename(path)} no window has the keyboard")
                screen.activate_window(self.program.pid)
                break
            title = active.name
            if screen.role(active) == pyatspi.ROLE_ALERT and title not in (CONFIRM_TITLE, DUPLICATE_TITLE):
                self.step(f'a message "{title}"')
                said = screen.box_text(active)
                self.saw(f"{said!r}")
                summary.setdefault("messages", []).append(f"{title}: {said}")
                self.shot("message")
                key("Return")
                wait_for("the message to close", lambda: self.program.active_window() is None
                         or self.program.active_window().name != title
                         or screen.role(self.program.active_window()) != pyatspi.ROLE_ALERT, timeout=10)
            elif title == CLUB_TITLE:
                summary["clubs"] = self.settle_clubs(active)
            elif title == UNMATCHED_TITLE:
                summary["unmatched"] = self.settle_unmatched(active)
            elif title == CONFIRM_TITLE:
                self.step("the confirmation, read and answered Yes")
                summary["confirm"] = self.answer(CONFIRM_TITLE, yes=True)
            elif title == DUPLICATE_TITLE:
                self.step("the duplicate-meet question")
                summary["duplicate"] = self.answer(DUPLICATE_TITLE, yes=duplicate_answer)
            elif title == IMPORT_TITLE:
                if not any(w.name == IMPORT_TITLE for w in self.program.windows()):
                    break
                time.sleep(0.5)
                # After a message the dialog stays open only when nothing was started.
                if summary.get("waited", 0) > (6 if "messages" in summary else 240):
                    status = screen.find(active, "the import status", lambda a: a.description == "Status")
                    self.saw(f'the import dialog stays open; its status reads "{status.name}"')
                    self.shot("import-stays")
                    key("Escape")
                    break
                summary["waited"] = summary.get("waited", 0) + 1
            elif title.startswith("Wavelog"):
                if not any(w.name == IMPORT_TITLE for w in self.program.windows()):
                    break
                time.sleep(0.3)
            else:
                self.step(f'a message "{title}"')
                said = screen.box_text(active)
                self.saw(f"{said!r}")
                summary.setdefault("messages", []).append(f"{title}: {said}")
                self.shot("message")
                key("Return")
                self.program.window_gone(title, timeout=10)
        summary["status"] = self.status(self.main())
        self.saw(f'status line reads "{summary["status"]}"')
        self.shot("after-" + os.path.splitext(os.path.basename(path))[0])
        return summary

    def settle_clubs(self, dialog):
        self.step(f'"{CLUB_TITLE}": each code the file names added as a new club')
        self.check_window(dialog)
        unknown = screen.find(dialog, "the unknown codes", screen.named(pyatspi.ROLE_LIST, "Unknown club symbols"))
        codes = screen.item_names(unknown)
        self.saw(f"unknown codes: {codes}")
        self.shot("club-dialog")
        for _ in range(len(codes) + 2):
            if not any(w.name == CLUB_TITLE for w in self.program.windows()):
                break
            key("alt+a", pause=0.6)
        self.program.window_gone(CLUB_TITLE)
        return codes

    def settle_unmatched(self, dialog):
        self.step(f'"{UNMATCHED_TITLE}": entries with a candidate of the same first name assigned')
        self.check_window(dialog)
        count = screen.find(dialog, "the count", lambda a: a.description == "Unmatched swimmers left")
        entries = screen.find(dialog, "the entries", screen.named(pyatspi.ROLE_LIST, "Unmatched swimmers"))
        candidates = screen.find(dialog, "the candidates", screen.named(pyatspi.ROLE_LIST, "Swimmers in the database"))
        first_count = count.name
        self.saw(f"count line reads {first_count!r}")
        self.shot("unmatched")
        assigned = []
        key("Home")
        total = int(re.match(r"(\d+)", count.name).group(1))
        row = 0
        while row < min(total, 60):
            entry = wait_for("a current entry", lambda: screen.current_item(entries))
            same = self._same_first_name(entry.name, screen.item_names(candidates))
            if same is None:
                key("Down", pause=0.1)
                row += 1
                continue
            name = entry.name
            key("Return")
            items = screen.item_names(candidates)
            for _ in range(items.index(same)):
                key("Down", pause=0.1)
            key("Return")
            self.answer("Change Name", yes=True)
            assigned.append(f"{name} -> {same}")
            total -= 1
            wait_for("the count to drop", lambda: count.name == f"{total} unmatched")
            key("Home")
            row = 0 if len(assigned) < 1 else row  # the list starts again after an assignment
            if len(assigned) >= 5:
                break
        for line in assigned:
            self.saw(f"assigned {line}")
        key("Escape")
        said = self.answer(UNMATCHED_TITLE, yes=True)
        return {"count": first_count, "assigned": assigned, "question": said}

    @staticmethod
    def _same_first_name(entry, candidates):
        match = re.match(r"\s*([^,]+),\s*(\S+)", entry)
        if not match:
            return None
        last, first = match.group(1).strip().upper(), match.group(2).strip().upper()
        for candidate in candidates:
            c = re.match(r"\s*([^,]+),\s*(\S+)", candidate)
            if c and c.group(1).strip().upper() == last and c.group(2).strip().upper() == first:
                return candidate
        return None

    def delete_meet(self, main, meet_words):
        self.step(f'View > Meets imported: the meet "{meet_words}" deleted by keys')
        clubs_before = screen.item_names(screen.find(self.main(), "the club list",
                                                     screen.named(pyatspi.ROLE_LIST, "Clubs")))
        self.menu(main, "View", "Meets imported")
        window = wait_for("the meets window", self.program.active_window)
        self.check_window(window)
        grid = screen.find(window, "the meets grid", lambda a: screen.role(a) == pyatspi.ROLE_TABLE)
        self.tab_to(window, grid.name, {pyatspi.ROLE_TABLE, pyatspi.ROLE_TABLE_CELL})
        table = grid.queryTable()
        rows = [screen.table_row(grid, r) for r in range(table.nRows)]
        for row in rows:
            self.saw(f"meet row {row}")
        self.shot("meets-before")
        wanted = next((r for r, cells in enumerate(rows) if any(meet_words in c for c in cells)), None)
        if wanted is None:
            fail(f'no meet row names "{meet_words}"')
        key("ctrl+Home")
        for _ in range(wanted):
            key("Down", pause=0.15)
        key("alt+d")
        said = self.answer("Delete meet?", yes=True)
        self.shot("meets-after")
        after = screen.find(window, "the meets grid", lambda a: screen.role(a) == pyatspi.ROLE_TABLE)
        remaining = [screen.table_row(after, r) for r in range(after.queryTable().nRows)]
        self.saw(f"{len(remaining)} meet rows left")
        key("Escape")
        clubs_after = screen.item_names(screen.find(self.main(), "the club list",
                                                    screen.named(pyatspi.ROLE_LIST, "Clubs")))
        self.saw(f"clubs before {clubs_before}, after {clubs_after}; status \"{self.status(self.main())}\"")
        return said

    def edit_swimmer(self, main, club):
        """The steps that once wrote a stale value back: the birthday changed, next, back; the zip
        changed, next, back. What the dialog shows after each move is what is stored."""
        self.step(f"View > Swimmer details: a swimmer of {club} edited by keys (birthday, >, <, zip, >, <)")
        clubs = screen.find(self.main(), "the club list", screen.named(pyatspi.ROLE_LIST, "Clubs"))
        key("alt+c")
        self.arrow_to(clubs, club)
        key("alt+w")
        key("Down")
        key("Up")
        self.menu(main, "View", "Swimmer details")
        window = self.program.window("Swimmer Data")
        self.check_window(window)

        def fields():
            return {a.name: screen.text_of(a) for a in
                    screen.find_all(window, lambda a: screen.role(a) == pyatspi.ROLE_TEXT)}

        def position():
            found = screen.find_all(window, lambda a: screen.role(a) == pyatspi.ROLE_LABEL
                                    and a.name.startswith("Swimmer ") and " of " in a.name)
            return found[0].name if found else ""

        def move_and_back():
            start = position()
            for button in ("Next swimmer", "Previous swimmer"):
                self.tab_to(window, button, {pyatspi.ROLE_PUSH_BUTTON})
                key("space")
            wait_for(f'the dialog back at "{start}"', lambda: position() == start)

        before = fields()
        self.saw(f"{position()}: {before}")
        month, day, year = (int(x) for x in before["Birthday"].split("-"))
        day = day + 1 if day < 28 else day - 1
        birthday = f"{month:02}-{day:02}-{year}"
        code = str(int(f"{month}{day:02}{year % 100:02}"))
        self.tab_to(window, "Birthday", {pyatspi.ROLE_TEXT})
        key("ctrl+a")
        screen.type_text(birthday)
        move_and_back()
        after_birthday = fields()
        key("shift+Tab")  # out of the navigator, towards the fields
        self.tab_to(window, "Zip", {pyatspi.ROLE_TEXT}, back=True)
        key("ctrl+a")
        screen.type_text("19446")
        move_and_back()
        after_zip = fields()
        self.saw(f"after the birthday {birthday}: birthday {after_birthday['Birthday']!r}, "
                 f"birth code {after_birthday['Birth code']!r}")
        self.saw(f"after the zip: birthday {after_zip['Birthday']!r}, birth code {after_zip['Birth code']!r}, "
                 f"zip {after_zip['Zip']!r}")
        self.shot("swimmer-edited")
        for name, wanted in (("Birthday", birthday), ("Birth code", code), ("Zip", "19446")):
            if after_zip[name] != wanted:
                self._problem(f"Swimmer details shows {name} {after_zip[name]!r} after the walk, not {wanted!r}")
        key("Escape")
        self.program.window_gone("Swimmer Data")
        return after_zip

def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--database", required=True, help="the new database to create")
    parser.add_argument("--registration", required=True)
    parser.add_argument("--files", required=True, help="folder of SDIF files")
    parser.add_argument("--shots")
    args = parser.parse_args()
    season = Season(screen.Program("Wavelog", args.pid), args.shots)
    summaries = []
    try:
        main_window = season.main_window()
        season.new_database(main_window, args.database)
        season.registration(main_window, args.registration)
        order = ["dual-meet-full.cl2", "dual-meet-one-team.cl2", "dual-meet-2-one-team.cl2",
                 "club-meet-lf-endings.cl2", "walk-on-meet.cl2", "entries-latin1.cl2", "entries-small.cl2",
                 "roster-no-b1.cl2"]
        files = [os.path.join(args.files, f) for f in order if os.path.exists(os.path.join(args.files, f))]
        files += sorted(set(glob.glob(os.path.join(args.files, "*.cl2"))) - set(files))
        for path in files:
            summaries.append(season.import_season_file(main_window, path))
        season.rank_age_group(main_window, "13-14")
        season.delete_meet(main_window, "06.23.26")
        season.edit_swimmer(main_window, "SOUD")
    except CheckFailed as failure:
        season.shot("failed")
        print(f"FAILED at step {season.step_number}: {failure}", file=sys.stderr)
        return 1
    finally:
        for s in summaries:
            print({k: v for k, v in s.items() if k != "confirm"})
    for problem in season.problems:
        print(f"  - {problem}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
