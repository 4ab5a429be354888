#!/usr/bin/env python3
"""Times every scene of a release build, as a table: the tick and the drawn frame headless, with
how much of the view a frame draws (1 for each layer over all of it), how fast a level plays
without drawing, and, in a real window under Xvfb, the first picture after launch and the memory
held.

    tools/bench/scenes.py [--build build] [--scenes Level_01,MainMenu]

By default it times the shell's scenes, every level and the toys room that the build has.

It needs Xvfb and xwd (x11-apps) for the window's figures, and leaves them out without.
The budgets it prints beside each figure are those the game is held to.
"""

import argparse
import contextlib
import json
import os
import shutil
import subprocess
import tempfile
import time

SHELL = ["Loading", "MainMenu", "LevelSelect"]
BUDGETS = {"tick median": 0.2, "tick p99": 1.0, "draw median": 10.0, "draw calls": 40,
           "speed": 50.0, "first picture": 0.5, "resident MiB": 200}


class Drive:
    """The headless driver, one command at a time."""

    def __init__(self, build, scene, size):
        self.process = subprocess.Popen(
            [os.path.join(build, "orlo-drive"), "--scene", scene, "--size", size],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def __call__(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline())

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def headless(build, scene):
    drive = Drive(build, scene, "1280x720")
    # The loading screen leads on to the menu after about 2.3 s when it is fast.
    drive("wait 0.5" if scene == "Loading" else "wait 3")
    frames = drive("frames 100" if scene == "Loading" else "frames 300")
    row = {"tick median": frames["tick_ms"]["median"], "tick p99": frames["tick_ms"]["p99"],
           "draw median": frames["draw_ms"]["median"], "draw p99": frames["draw_ms"]["p99"],
           "draw calls": frames["draw_calls"], "drawn views": frames["drawn_views"]["median"]}
    if scene.startswith("Level_"):
        start = drive("wait 0")["t"]
        began = time.perf_counter()
        solved = drive("solve 900")
        row["speed"] = (solved["t"] - start) / (time.perf_counter() - began)
    drive.close()
    return row


def is_drawn(display):
    """Whether the screen shows anything but black."""
    shot = subprocess.run(["xwd", "-root", "-silent", "-display", display],
                          capture_output=True, check=True).stdout
    pixels = shot[len(shot) - 1280 * 800 * 4:]
    return pixels.count(0) < len(pixels) * 0.95


def start_server(size="1280x800"):
    """An X server of its own at that size, on a free display, and that display. It never resets:
    a server that resets when its last client leaves (each picture taken of it, before the game
    has connected) refuses a client that connects in that moment, and the game would find no
    display."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", size + "x24",
                               "-br", "-nolisten", "tcp", "-noreset"],
                              pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as chosen:
        return server, ":" + chosen.readline().strip()


@contextlib.contextmanager
def keeping_errors(who):
    """A file to take a program's standard error. A RuntimeError raised inside is raised again
    with what the program wrote there, so that a launch that failed says why."""
    with tempfile.NamedTemporaryFile(prefix="stderr-") as errors:
        try:
            yield errors
        except RuntimeError as error:
            errors.seek(0)
            lines = errors.read().decode(errors="replace").strip().splitlines()[-40:]
            told = "\n".join(lines) or "nothing"
            raise RuntimeError(f"{error}; {who} said:\n{told}") from None


def windowed(build, scene):
    """The first picture and the memory of the game in a 1280x800 window."""
    server, display = start_server()
    try:
        with tempfile.TemporaryDirectory() as data, keeping_errors("the game") as errors:
            env = dict(os.environ, DISPLAY=display)
            launched = time.perf_counter()
            game = subprocess.Popen([os.path.join(build, "orlo"), "--scene", scene, "--size",
                                     "1280x800", "--data-dir", data], env=env, stderr=errors)
            first = None
            while time.perf_counter() - launched < 10 and game.poll() is None:
                if is_drawn(display):
                    first = time.perf_counter() - launched
                    break
            time.sleep(8)
            if game.poll() is not None:
                raise RuntimeError(f"the game left {scene} with exit code {game.returncode}")
            with open(f"/proc/{game.pid}/status") as status:
                fields = dict(line.split(":", 1) for line in status)
            game.terminate()
            game.wait()
        peak = int(fields["VmHWM"].split()[0]) / 1024
        return {"first picture": first, "resident MiB": peak}
    finally:
        server.terminate()
        server.wait()


def built_levels(build):
    """The levels whose scenes the build has, in order."""
    folder = os.path.join(build, "content", "Scenes")
    return sorted(name[:-len(".json")] for name in os.listdir(folder)
                  if name.startswith("Level_") and name.endswith(".json"))


def every_scene(build):
    """The shell's scenes, then the levels, then the toys room if the build has it."""
    toys = os.path.exists(os.path.join(build, "content", "Scenes", "ToysRoom.json"))
    return SHELL + built_levels(build) + (["ToysRoom"] if toys else [])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--scenes", help="a comma-separated list; the default is every scene")
    options = parser.parse_args()
    can_window = shutil.which("Xvfb") and shutil.which("xwd")

    columns = ["tick median", "tick p99", "draw median", "draw p99", "draw calls", "drawn views",
               "speed", "first picture", "resident MiB"]
    print("| scene | " + " | ".join(columns) + " |")
    print("|---" * (len(columns) + 1) + "|")
    print("| budget | " + " | ".join(str(BUDGETS.get(c, "")) for c in columns) + " |")
    scenes = options.scenes.split(",") if options.scenes else every_scene(options.build)
    for scene in scenes:
        row = headless(options.build, scene)
        if can_window:
            row.update(windowed(options.build, scene))

        def cell(column):
            value = row.get(column)
            if value is None:
                return "-"
            text = f"{value:.3g}" if isinstance(value, float) else str(value)
            budget = BUDGETS.get(column)
            missed = budget is not None and (value < budget if column == "speed" else value > budget)
            return f"**{text}** (over)" if missed else text

        print(f"| {scene} | " + " | ".join(cell(c) for c in columns) + " |", flush=True)


if __name__ == "__main__":
    main()
