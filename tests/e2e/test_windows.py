# SPDX-License-Identifier: MIT
# End-to-end: the windows as the desktop sees them. None can be maximised or resized, every box and
# dialog belongs to the main window, and the main window is active again after each one.

import wayland_log
from harness import Session, run
from velmo_ui import ABOUT_TITLE, BOX_TITLE, HELP_TITLE, MAIN_TITLE, MainWindow, check_centred

HELP_MENU = 2
REFUSED_ACTIONS = {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"}
# The buttons the game draws in its own title bar on Wayland: minimise and close, close only, none.
TITLE_BUTTONS = {MAIN_TITLE: 2, HELP_TITLE: 1, ABOUT_TITLE: 1, BOX_TITLE: 0}
SERVER_SIDE = 2


def toplevel_titles(log):
    """The title the game gave each toplevel last, by the toplevel's id."""
    return {m.id: wayland_log.text(m) for m in log if m.sent and m.interface == "xdg_toplevel" and m.name == "set_title"}


def parents_on_wayland(session):
    """The title of each toplevel's parent, as the game asked the compositor (its protocol log)."""
    log = wayland_log.messages(session.app_log_path)
    titles = toplevel_titles(log)
    parents = {}
    for m in log:
        parent = wayland_log.objects(m)
        if m.sent and m.interface == "xdg_toplevel" and m.name == "set_parent" and parent:
            parents[m.id] = parent[0][1]
    return {titles.get(child): titles.get(parent) for child, parent in parents.items()}


def decoration_modes(session):
    """The decoration mode the compositor configured last for each toplevel, by title, as the game's
    protocol log tells; None where the game gave up the compositor's frame, as a window the game
    draws a title bar for does."""
    log = wayland_log.messages(session.app_log_path)
    decorations, modes = {}, {}
    for m in log:
        if m.sent and m.name == "get_toplevel_decoration":
            (_, decoration), (_, toplevel) = wayland_log.objects(m)
            decorations[toplevel] = decoration
            modes[decoration] = None
        elif m.interface == "zxdg_toplevel_decoration_v1" and not m.sent and m.name == "configure":
            modes[m.id] = int(m.arguments)
        elif m.interface == "zxdg_toplevel_decoration_v1" and m.sent and m.name == "destroy":
            modes[m.id] = None
    return {title: modes.get(decorations.get(toplevel)) for toplevel, title in toplevel_titles(log).items()}


def check_frame(session, window):
    """What the desktop offers on the window's frame: never maximise nor resize."""
    title = window.title()
    if session.desktop.name == "openbox":
        offered = window.allowed_actions() & REFUSED_ACTIONS
        session.check(not offered, f"{title!r} offers no maximise or resize, but {sorted(offered)}")
    if session.desktop.server_frames:
        offered = window.offers() & {"maximizable", "resizeable"}
        session.check(not offered, f"{title!r} offers no maximise or resize, but {sorted(offered)}")
        _, frame_top, _, frame_height = window.frame_geometry()
        _, top, _, height = window.geometry()
        session.check(frame_top < top and frame_height > height, f"{title!r} wears the compositor's frame")
        mode = decoration_modes(session).get(title)
        session.check(mode == SERVER_SIDE, f"the compositor draws the frame of {title!r} and the game no title bar, not mode {mode}")
    elif session.desktop.wayland:
        buttons = len(window.title_buttons())
        session.check(buttons == TITLE_BUTTONS[title], f"{title!r} has {TITLE_BUTTONS[title]} title-bar buttons, not {buttons}")


def check_owned(session, main, window):
    """A box or dialog: transient for the main window, with no button it should not have; the
    dialogs centred on the screen."""
    title = window.title()
    check_frame(session, window)
    if session.desktop.x_windows:
        owner = window.transient_for()
        session.check(owner == main.window.id, f"{title!r} is transient for the main window, not for {owner}")
    else:
        parent = session.wait_until(lambda: parents_on_wayland(session).get(title), 5, f"the parent of {title!r}")
        session.check(parent == MAIN_TITLE, f"{title!r} has the main window as its parent, not {parent!r}")
    if title != BOX_TITLE:
        check_centred(session, window)


def check_caption(session, main, active, holder=None):
    """Where the game draws its own title bars, the main window's caption is in the active colour
    while the main window has the keys, and in a lighter one while its box or dialog holder has
    them: one window of the game looks active at a time."""
    if active is None:
        return
    if holder is None:
        what, holds = "the main window's caption in the active colour again", lambda ink: ink == active
    else:
        what, holds = f"the main window's caption lighter than {active} while {holder!r} has the keys", lambda ink: sum(ink) > sum(active)
    session.wait_until(lambda: holds(main.window.caption_ink()), 5, what, seen=main.window.caption_ink)


def check_maximize_routes(session, main, templates):
    """Every way the desktop has to maximise or resize the main window leaves it as it was, and the
    game runs on."""
    size = main.window.size()
    resting = main.still_client("the main window before the maximise routes")
    routes = []
    if session.desktop.window_manager:
        routes.append(("a double click on the title bar", lambda: session.desktop.click_title(main.window, repeat=2)))
    if session.desktop.x_windows and session.desktop.window_manager:
        routes.append(("a request to the window manager", main.window.request_maximize))
    for keys in session.desktop.window_keys:
        routes.append((f"the desktop's keys {keys}", lambda keys=keys: session.key(keys)))
    if session.desktop.resize_modifier:
        routes.append(("a resizing drag", lambda: resize_drag(session, main)))
    answered = len(geometry_answers(session)) if session.desktop.wayland else 0
    for name, route in routes:
        route()
        session.wait_still(session.screen_image, what=f"the screen at rest after {name}")
        session.check(main.window.size() == size, f"after {name} the window keeps its size {size}, not {main.window.size()}")
        session.check(main.client() == resting, f"after {name} the picture is unchanged")
        if session.desktop.wayland:
            answers = session.wait_until(
                lambda: replied(geometry_answers(session), answered), 5, f"the game's reply to each configure after {name}"
            )
            check_answers(session, name, answers[answered:], answers[0]["set"][-1])
            answered = len(answers)
    # A full redraw after the routes, where a maximised window would have met its end on Wayland.
    session.key("F2")
    main.wait_deal(4, templates, "F2 deals after the maximise routes")


def geometry_answers(session, title=MAIN_TITLE):
    """The game's answer to each configure of its titled window, from its protocol log: the size the
    compositor asked, the window geometries the game set before the next configure, whether it
    asked meanwhile to leave a maximised or full-screen state, and whether it acknowledged a later
    configure without this one: a client that finds several configures waiting answers the last
    alone, as the protocol lets it."""
    log = wayland_log.messages(session.app_log_path)
    toplevel = next(id for id, titled in toplevel_titles(log).items() if titled == title)
    surface = next(
        m.id for m in log
        if m.sent and m.name == "get_toplevel" and wayland_log.objects(m) == [("xdg_toplevel", toplevel)]
    )
    answers = []
    for m in log:
        numbers = [int(n) for n in m.arguments.split(",") if n.strip().lstrip("-").isdigit()]
        if not m.sent and m.interface == "xdg_toplevel" and m.id == toplevel and m.name == "configure":
            answers.append({"asked": tuple(numbers[:2]), "set": [], "released": False, "serial": None, "acked": False})
        elif answers and not m.sent and m.interface == "xdg_surface" and m.id == surface and m.name == "configure":
            answers[-1]["serial"] = numbers[0]
        elif m.sent and m.interface == "xdg_surface" and m.id == surface and m.name == "ack_configure":
            for answer in answers:
                answer["acked"] = answer["acked"] or answer["serial"] == numbers[0]
        elif answers and m.sent and m.interface == "xdg_surface" and m.id == surface and m.name == "set_window_geometry":
            answers[-1]["set"].append(tuple(numbers[2:]))
        elif answers and m.sent and m.interface == "xdg_toplevel" and m.id == toplevel and m.name.startswith("unset_"):
            answers[-1]["released"] = True
    last_acked = max((i for i, answer in enumerate(answers) if answer["acked"]), default=-1)
    for i, answer in enumerate(answers):
        answer["skipped"] = i < last_acked and not answer["acked"]
    return answers


def replied(answers, answered):
    """The answers, once the game has replied to every configure after the first `answered` that
    asks a size other than its own: a busy game may still be on the last when the screen is at
    rest."""
    own = answers[0]["set"][-1] if answers and answers[0]["set"] else None
    waiting = [
        a for a in answers[answered:]
        if a["asked"] not in ((0, 0), own) and not (a["set"] or a["released"] or a["skipped"])
    ]
    return None if waiting else answers


def check_answers(session, name, answers, own):
    """Each size the compositor asked is answered with the window's own, at once: within the reply
    to that very configure, unless a later one came before the game could answer and was answered
    in its stead. A compositor that has made the window maximised holds it to its size
    until the window asks to leave that state, which the window does in the same reply; the
    compositor's next configure then gives the window its own size back."""
    for answer in answers:
        if answer["asked"] in ((0, 0), own) or answer["skipped"]:
            continue
        kept = answer["set"] and answer["set"][-1] == own
        session.check(kept or answer["released"], f"after {name} the game answers {answer['asked']} with its own size {own} at once, not {answer['set']}")
    last = next((answer["set"][-1] for answer in reversed(answers) if answer["set"]), own)
    session.check(last == own, f"after {name} the game's window geometry is its own {own}, not {last}")


def resize_drag(session, main):
    """The desktop's modifier held while the right button drags the window's corner outwards."""
    x, y, width, height = main.window.geometry()
    start = x + width - 10, y + height - 10
    session.desktop.drag(session, start, (start[0] + 60, start[1] + 60), 3, session.desktop.resize_modifier)


def check_minimized_together(session, main, box, restore, how):
    """Minimising a box takes the main window along, and bringing the game back brings both."""
    box.minimize()
    session.wait_until(lambda: not main.window.is_viewable(), 5, "the main window minimised with its box")
    session.check(not box.is_viewable(), "the box is minimised")
    restore()
    session.wait_until(lambda: main.window.is_viewable() and box.is_viewable(), 5, f"{how} brings the main window and its box back")


def check_minimised_alone(session, main, box):
    """The box is minimised alone: the main window stays on screen, blocked, as a Wayland client has
    no way to bring a window back from minimised. The task switcher (Alt+Tab) brings it back, as the
    panel's task list does on a desktop."""
    box.minimize()
    session.wait_until(lambda: not box.is_viewable(), 5, "the box minimised from its frame")
    session.check(main.window.is_viewable(), "the main window stays on screen as its box is minimised")
    session.key("alt+Tab")
    session.wait_until(box.is_viewable, 5, "Alt+Tab brings the box back")


def check_minimised(session, main, box):
    """What the desktop does when a box is minimised from its frame, where the frame offers it."""
    if session.desktop.name == "openbox":
        check_minimized_together(session, main, box, main.window.activate, "activating the main window")
    elif session.desktop.server_frames and "minimizable" in box.offers():
        if session.desktop.minimises_main_with_box:
            check_minimized_together(session, main, box, lambda: session.key("alt+Tab"), "Alt+Tab")
        else:
            check_minimised_alone(session, main, box)


def test(binary, desktop="xvfb"):
    # On Wayland the game's own protocol log tells which window it made the parent of which.
    with Session(binary, "windows", desktop, app_environment={"WAYLAND_DEBUG": "client"}) as session:
        main = MainWindow(session)
        templates = main.learn(4, main.still_client("the first picture"))
        check_frame(session, main.window)
        check_maximize_routes(session, main, templates)
        draws_title_bars = session.desktop.wayland and not session.desktop.server_frames
        active = session.wait_still(main.window.caption_ink, what="the main window's caption") if draws_title_bars else None

        session.key("F2")
        box = main.box()
        check_owned(session, main, box)
        check_caption(session, main, active, BOX_TITLE)
        check_minimised(session, main, box)
        if session.desktop.x_windows or session.desktop.server_frames:
            # A question is answered with its buttons only, whatever the frame offers.
            box.request_close()
            session.wait_still(session.screen_image, what="the screen at rest after the box's close request")
            session.check(box.is_viewable(), "a close request from the frame leaves the question open")
        box.key("Return")
        session.wait_gone(BOX_TITLE)
        check_caption(session, main, active)

        # Keys reach the main window again without a click after each window closes.
        session.key("F1")
        help_window = session.find_window(HELP_TITLE)
        check_owned(session, main, help_window)
        check_caption(session, main, active, HELP_TITLE)
        help_window.request_close()
        session.wait_gone(HELP_TITLE)
        check_caption(session, main, active)

        main.open_menu(HELP_MENU)
        session.key("Down", "Down", "Return")
        about = session.find_window(ABOUT_TITLE)
        check_owned(session, main, about)
        check_caption(session, main, active, ABOUT_TITLE)
        about.key("Return")
        session.wait_gone(ABOUT_TITLE)
        check_caption(session, main, active)

        session.key("F1")
        session.find_window(HELP_TITLE).key("Return")
        session.wait_gone(HELP_TITLE)


if __name__ == "__main__":
    run(test)
