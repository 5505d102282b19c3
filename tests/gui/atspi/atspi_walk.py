#!/usr/bin/python3
"""Walks the desktop program through the accessibility bus, as a screen reader would.

Starts a virtual display, a private D-Bus session and the AT-SPI bus, runs dravent on a copy of
an example project with a fresh settings folder, and through AT-SPI only: sets the project name,
switches the hours mode to "Hours per year", reads a result value on Step 4, closes the wizard
and asks for a new project, which must ask "Save active project?".

Usage: atspi_walk.py DRAVENT EXAMPLE-PROJECT
Exits 77 (a skipped test for ctest) with the reason when the bus cannot be started here.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77


def skip(reason):
    print("SKIP: " + reason)
    sys.exit(SKIP)


def fail(reason):
    print("FAIL: " + reason)
    sys.exit(1)


def start_display(processes):
    if shutil.which("Xvfb") is None:
        skip("Xvfb is not installed")
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    processes.append(server)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            skip("Xvfb did not start")
        number += chunk
    os.close(read_end)
    os.environ["DISPLAY"] = ":" + number.decode().strip()


def start_session_bus(processes):
    if shutil.which("dbus-launch") is None:
        skip("dbus-launch (dbus-x11) is not installed")
    try:
        out = subprocess.run(["dbus-launch", "--sh-syntax"], capture_output=True, text=True,
                             timeout=20, check=True).stdout
    except (subprocess.SubprocessError, OSError) as error:
        skip("the D-Bus session bus did not start: %s" % error)
    for line in out.splitlines():
        if "=" in line:
            key, _, value = line.partition("=")
            value = value.rstrip(";").strip("'")
            if key in ("DBUS_SESSION_BUS_ADDRESS", "DBUS_SESSION_BUS_PID"):
                os.environ[key] = value
    if "DBUS_SESSION_BUS_PID" not in os.environ:
        skip("dbus-launch gave no session bus")
    processes.append(int(os.environ["DBUS_SESSION_BUS_PID"]))


def start_atspi_bus(processes):
    launcher = "/usr/libexec/at-spi-bus-launcher"
    if not os.path.exists(launcher):
        skip("at-spi-bus-launcher (at-spi2-core) is not installed")
    bus = subprocess.Popen([launcher, "--launch-immediately"], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
    processes.append(bus)
    for _ in range(100):
        probe = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], capture_output=True, text=True)
        if probe.returncode == 0:
            return
        time.sleep(0.1)
    skip("the AT-SPI bus did not start")


def stop(processes):
    for process in reversed(processes):
        try:
            if isinstance(process, int):
                os.kill(process, signal.SIGTERM)
            else:
                process.terminate()
                process.wait(timeout=5)
        except (OSError, subprocess.SubprocessError):
            pass


def walk(root, depth=0):
    yield root
    if depth > 40 or root is None:
        return
    try:
        count = root.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = root.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            yield from walk(child, depth + 1)


def wait_for(what, find, seconds=40, shown_tree=None):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    if shown_tree is not None:
        for node in walk(shown_tree):
            try:
                print("  %s %r" % (node.getRoleName(), node.name))
            except Exception:
                pass
    fail("not found through AT-SPI: " + what)


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return node.name


def press_opening_a_modal(button):
    """Presses a button whose click runs a modal question: its reply comes only once the
    question is answered, so the call ends by its timeout while the question is shown."""
    from gi.repository import GLib
    try:
        button.queryAction().doAction(0)
    except GLib.Error:
        pass


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    program, example = sys.argv[1], sys.argv[2]
    processes = []
    work = tempfile.mkdtemp(prefix="dravent-atspi-")
    try:
        start_display(processes)
        start_session_bus(processes)
        start_atspi_bus(processes)
        try:
            import pyatspi  # connects to the bus given by the environment, so imported here
        except ImportError:
            skip("python3-pyatspi is not installed")

        # A private settings folder where the first-run question was answered already.
        config = os.path.join(work, "config")
        os.makedirs(os.path.join(config, "ORVENTA"))
        with open(os.path.join(config, "ORVENTA", "ODV.conf"), "w") as settings:
            settings.write("[SETUP]\nPROGRAM\\OV2009_01=0\n")
        project = os.path.join(work, "walk.ODVProj")
        shutil.copy(example, project)
        # Private settings, state (recovery files) and cache: nothing of the user's is read.
        env = dict(os.environ, XDG_CONFIG_HOME=config, XDG_STATE_HOME=os.path.join(work, "state"),
                   XDG_DATA_HOME=os.path.join(work, "data"),
                   XDG_CACHE_HOME=os.path.join(work, "cache"), QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        env.pop("QT_SCALE_FACTOR", None)
        app_process = subprocess.Popen([program, project], env=env, cwd=work)
        processes.append(app_process)

        def application():
            if app_process.poll() is not None:
                fail("dravent ended with code %s" % app_process.returncode)
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                try:
                    if app is not None and app.get_process_id() == app_process.pid:
                        return app
                except Exception:
                    continue
            return None

        app = wait_for("the application", application, 30)

        def find(role, predicate=lambda node: True):
            def search():
                for node in walk(app):
                    try:
                        if node.getRole() == role and predicate(node):
                            states = node.getState()
                            if states.contains(pyatspi.STATE_SHOWING):
                                return node
                    except Exception:
                        continue
                return None
            return search

        def named(name):
            return lambda node: node.name == name

        # Step 1: the project name, set as an assistive tool sets it (no key events).
        name = wait_for("the Project field", find(pyatspi.ROLE_TEXT, named("Project")),
                        shown_tree=app)
        name.queryEditableText().setTextContents("Walked by a screen reader")
        if text_of(name) != "Walked by a screen reader":
            fail("the Project field reads %r" % text_of(name))

        # Step 3: the hours mode switched through the radio button's own action.
        step3 = wait_for("the Step 3 tab", find(pyatspi.ROLE_PAGE_TAB, named("Step 3")))
        step3.queryAction().doAction(0)
        hours = wait_for("Hours per year", find(pyatspi.ROLE_RADIO_BUTTON,
                                                  named("Hours per year")))
        hours.queryAction().doAction(0)
        end = time.time() + 20
        while not hours.getState().contains(pyatspi.STATE_CHECKED) and time.time() < end:
            time.sleep(0.2)
        if not hours.getState().contains(pyatspi.STATE_CHECKED):
            fail("Hours per year is not checked after its action")

        # Step 4: a result value is readable as text, with its caption as the description.
        step4 = wait_for("the Step 4 tab", find(pyatspi.ROLE_PAGE_TAB, named("Step 4")))
        step4.queryAction().doAction(0)
        value = wait_for("a Present System value", find(
            pyatspi.ROLE_LABEL,
            lambda node: node.description.startswith("Present System") and
            any(c.isdigit() for c in text_of(node))))
        print("Read: %s = %s" % (value.description, text_of(value)))

        # Close the wizard from Step 5, then New Project asks to save the project changed above.
        step5 = wait_for("the Step 5 tab", find(pyatspi.ROLE_PAGE_TAB, named("Step 5")))
        step5.queryAction().doAction(0)
        close = wait_for("Close", find(pyatspi.ROLE_PUSH_BUTTON, named("Close")))
        close.queryAction().doAction(0)
        new = wait_for("New Project", find(pyatspi.ROLE_PUSH_BUTTON, named("New Project")))
        press_opening_a_modal(new)
        question = wait_for("Save active project?", find(
            pyatspi.ROLE_LABEL, lambda node: text_of(node) == "Save active project?"))
        print("Asked: " + text_of(question))
        cancel = wait_for("Cancel", find(pyatspi.ROLE_PUSH_BUTTON, named("Cancel")))
        cancel.queryAction().doAction(0)
        print("PASS")
        return 0
    finally:
        stop(processes)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
