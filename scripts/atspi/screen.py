"""What a screen reader hears of the running program, read through AT-SPI, and the keys a
keyboard user presses (xdotool sends them to the window that has the focus)."""

import subprocess
import time

import pyatspi

# Roles a user acts on: each must have a name a screen reader can say.
ACTING_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
    pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_PROGRESS_BAR,
    pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU, pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_RADIO_MENU_ITEM,
}
# Containers whose many items are looked at through their current item, not one by one.
ITEM_CONTAINERS = {
    pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
    pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_MENU, pyatspi.ROLE_COMBO_BOX,
}


def pump_events():
    """Lets announcements that arrived be heard (they come through the main loop)."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


class CheckFailed(Exception):
    """A step a keyboard or screen-reader user cannot do, said in words."""


def fail(message):
    raise CheckFailed(message)


def wait_for(what, probe, timeout=20.0, every=0.2):
    """Calls probe until it gives something true; fails naming WHAT after TIMEOUT seconds."""
    end = time.monotonic() + timeout
    last_error = None
    while True:
        pump_events()
        try:
            found = probe()
            if found:
                return found
        except Exception as error:  # the tree changes under us while windows open and close
            last_error = error
        if time.monotonic() > end:
            extra = f" (last error: {last_error})" if last_error else ""
            fail(f"waited {timeout:.0f} s for {what}{extra}")
        time.sleep(every)


def role(acc):
    return acc.getRole()


def role_name(acc):
    return acc.getRoleName()


def states(acc):
    return acc.getState()


def has_state(acc, state):
    try:
        return acc.getState().contains(state)
    except Exception:
        return False


def children(acc):
    try:
        return [c for c in acc if c is not None]
    except Exception:
        return []


def text_of(acc):
    """What a reader reads of an editable or text control: its text."""
    try:
        text = acc.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, text.characterCount)


def value_of(acc):
    try:
        return acc.queryValue().currentValue
    except NotImplementedError:
        return None


def key_binding(acc):
    try:
        action = acc.queryAction()
    except NotImplementedError:
        return ""
    for i in range(action.nActions):
        binding = action.getKeyBinding(i)
        if binding:
            return binding
    return ""


def walk(acc, into_items=False):
    """Every object under acc; lists, tables, trees and menus are not entered unless asked."""
    yield acc
    if not into_items and role(acc) in ITEM_CONTAINERS:
        return
    for child in children(acc):
        yield from walk(child, into_items)


def find_all(root, pred, into_items=False):
    found = []
    for acc in walk(root, into_items):
        try:
            if pred(acc):
                found.append(acc)
        except Exception:
            pass
    return found


def find(root, what, pred, timeout=10.0, into_items=False):
    return wait_for(what, lambda: (find_all(root, pred, into_items) or [None])[0], timeout)


def named(role_wanted, name):
    return lambda acc: role(acc) == role_wanted and acc.name == name


class Program:
    """The program under test as AT-SPI shows it."""

    def __init__(self, app_name, pid):
        self.app_name = app_name
        self.pid = pid

    def app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            try:
                if app.name == self.app_name and app.get_process_id() == self.pid:
                    return app
            except Exception:
                continue
        return None

    def windows(self):
        app = self.app()
        return children(app) if app else []

    def window(self, title, timeout=20.0, exact=True, active=True):
        """The window or dialog with this title, once it is shown (and active: it has the keys)."""
        def probe():
            for w in self.windows():
                match = w.name == title if exact else w.name.startswith(title)
                if match and (not active or has_state(w, pyatspi.STATE_ACTIVE)):
                    return w
            return None
        return wait_for(f'the window "{title}" to be shown' + (" and active" if active else ""), probe, timeout)

    def window_gone(self, title, timeout=30.0):
        wait_for(f'the window "{title}" to close',
                 lambda: all(w.name != title for w in self.windows()), timeout)

    def active_window(self):
        for w in self.windows():
            if has_state(w, pyatspi.STATE_ACTIVE):
                return w
        return None

    def focused(self, timeout=5.0):
        """The object that has the keyboard focus, as a screen reader announces it."""
        def probe():
            window = self.active_window()
            return focused_in(window) if window else None
        return wait_for("an object with the keyboard focus", probe, timeout)


def focused_in(root):
    for acc in walk(root):
        if has_state(acc, pyatspi.STATE_FOCUSED):
            if role(acc) in (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE,
                             pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE):
                return acc
            return acc
    return None


def current_item(container):
    """The current (selected) item of a list, tree or table: what the arrow keys moved to."""
    try:
        selection = container.querySelection()
        if selection.nSelectedChildren > 0:
            return selection.getSelectedChild(0)
    except NotImplementedError:
        pass
    for item in children(container):
        if has_state(item, pyatspi.STATE_FOCUSED) or has_state(item, pyatspi.STATE_SELECTED):
            return item
    return None


def item_names(container, limit=None):
    names = []
    for i, item in enumerate(children(container)):
        if limit is not None and i >= limit:
            break
        if role(item) in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TREE_ITEM):
            names.append(item.name)
    return names


def key(*names, pause=0.25):
    """Presses keys as xdotool names them ("alt+i", "Tab", "Down"), one after another."""
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        time.sleep(pause)


def type_text(text, pause=0.3):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)
    time.sleep(pause)


def xdotool_key(binding):
    """A key binding as AT-SPI gives it ("Alt+F", "Enter") in xdotool's words ("alt+f", "Return")."""
    names = {"enter": "Return", "return": "Return", "esc": "Escape", "escape": "Escape",
             "ctrl": "ctrl", "alt": "alt", "shift": "shift"}
    parts = binding.split("+")
    return "+".join(names.get(p.lower(), p.lower()) for p in parts)


def labelled_by(acc):
    try:
        for relation in acc.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets() > 0:
                return relation.getTarget(0)
    except Exception:
        pass
    return None


def menu_items(container):
    """The items of the menu bar, or of the menu that the menu item CONTAINER opens."""
    items = []
    for child in children(container):
        if role(child) == pyatspi.ROLE_POPUP_MENU:
            items.extend(c for c in children(child) if role(c) in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU))
        elif role(child) in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU):
            items.append(child)
    return items


def box_text(box):
    """What a reader says of a message box: its labels' texts, in order."""
    parts = [acc.name for acc in walk(box) if role(acc) == pyatspi.ROLE_LABEL and acc.name.strip()]
    return " / ".join(parts)


def column_headers(table):
    try:
        t = table.queryTable()
    except NotImplementedError:
        return []
    headers = []
    for column in range(t.nColumns):
        header = t.getColumnHeader(column)
        headers.append(header.name if header is not None else t.getColumnDescription(column))
    return headers


def table_row(table, row):
    try:
        t = table.queryTable()
    except NotImplementedError:
        return []
    if row >= t.nRows:
        return []
    return [t.getAccessibleAt(row, c).name for c in range(t.nColumns)]


def activate_window(pid):
    """Asks the window manager to give the keyboard to the program's main window."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True).stdout.split()
    if found:
        subprocess.run(["xdotool", "windowactivate", "--sync", found[-1]], check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def screenshot(path):
    """The whole screen as a PNG (ImageMagick's import), for a person to look at."""
    subprocess.run(["import", "-window", "root", path], check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class Announcements:
    """The changes a screen reader is told of: a changed name (a label's new text), value or text."""

    KINDS = ("object:property-change:accessible-name", "object:property-change:accessible-value",
             "object:text-changed")

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self._hear, *self.KINDS)
        pump_events()

    def _hear(self, event):
        try:
            self.heard.append((event.type, event.source.name, event.source.description))
        except Exception:
            pass

    def clear(self):
        pump_events()
        self.heard.clear()

    def names_heard(self, description):
        """The new names announced for labels described as DESCRIPTION ("Status")."""
        pump_events()
        return [name for kind, name, desc in self.heard
                if kind.endswith("accessible-name") and desc == description]
