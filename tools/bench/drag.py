#!/usr/bin/env python3
"""Measures, in a real window, how steadily every scene shows its frames while a finger drags, as a
table: frames a second, the median, 99th percentile and longest gap between frames, the gaps longer
than a frame by a margin (over 20 ms) and by half a frame or more (over 25 ms: a tick left
unshown), and the processor time of the game's threads over the drag.

    tools/bench/drag.py [--build build] [--scenes LevelSelect,Level_02] [--settle 8] [--drag 6]
                        [--shots DIR]

Each scene is launched alone, as `orlo --scene S --size 1280x800 --seed 1` with an empty data
folder, in an X server of its own (Xvfb at that size). Once its first picture shows, it settles,
and then a finger (the mouse button, held down through the XTEST extension) moves steadily for the
length of the drag along a path that moves something where the scene has something to move: it
carries one of the level's pieces round a circle, draws level 6's rubber line, drags the level
select's scroll bar or the toys room's cabinet to and fro, or, where nothing follows a finger,
passes over the play area. Then it lifts.

Everything is watched from outside the game: a frame has reached the window when the X server
reports damage to the screen (the DAMAGE extension; the pointer's moves damage nothing, and the
game's window is all there is); damage within a few milliseconds of the damage before belongs to
the same frame. The game shows no new frame when nothing in it changed, so a gap is a slow frame
only where something moved: the `changed` column is the share of the screen's pixels that differ
between two pictures taken a second apart as the finger goes on after the measured drag, and
--shots keeps those pictures to look at. CPU is the user and system time of all the game's threads
over the drag (100 = one core), and of those the main thread's; the rest is the software
renderer's.

It needs Xvfb, libX11, libXdamage and libXtst, and for --shots ImageMagick's convert.
"""

import argparse
import ctypes as C
import math
import os
import select
import statistics
import subprocess
import tempfile
import threading
import time

from battery import SIZE, every_scene, start_server
from first_launch import HEIGHT, WIDTH, Screen, is_drawn, view_to_pixel
from scenes import keeping_errors

FRAME_MS = 1000 / 60
SLOW_MS = 20  # a gap longer than this is late by more than a few milliseconds
MISSED_MS = 25  # and one longer than this has left out a tick that it should have shown
SAME_FRAME_MS = 4  # damage closer than this to the last is part of the same frame
MOVES_PER_SECOND = 120
TURN_S = 2  # one round of a circle, or one way along a line

# Where the finger goes in each scene, in view units (the origin in the middle, y up, 768 high):
# ("circle", x, y) presses at x, y and goes round a circle above it, taking along what lies there,
# and ("line", x0, y0, x1, y1) goes to and fro between the two points. Each scene starts with the
# same seed, so that its pieces lie where they are looked for.
PATHS = {
    "MainMenu": ("circle", -420, 160),  # the sky, clear of the buttons: nothing follows
    "LevelSelect": ("line", -288, -290, 288, -290),  # the scroll bar's slider
    "Level_01": ("circle", 0, 150),  # among the stars, which are tapped: nothing follows
    "Level_02": ("circle", 327, -228),  # the rocket's hull
    "Level_03": ("circle", -232, -100),  # the ship, steered
    "Level_04": ("circle", 365, 187),  # the planet on its rope
    "Level_05": ("circle", 186, -227),  # the robot's body
    "Level_06": ("circle", 0, 80),  # the rubber line from a star
    "Level_07": ("circle", 80, -210),  # a drone
    "Level_08": ("line", -190, -80, 380, -80),  # along the frogs, which croak when touched
    "Level_09": ("circle", -17, -265),  # a box
    "Level_10": ("circle", 0, -250),  # a seed from the hand
    "ToysRoom": ("line", 300, 200, 300, -150),  # the cabinet's shelves
}
SEED = 1
RADIUS = 150


def finger_at(path, t):
    """Where the finger is at t seconds into the drag, in view units."""
    kind, *points = path
    if kind == "line":
        x0, y0, x1, y1 = points
        phase = (t / TURN_S) % 2
        share = phase if phase < 1 else 2 - phase
        return x0 + (x1 - x0) * share, y0 + (y1 - y0) * share
    x, y = points
    centre = (x, y + RADIUS)  # the circle passes through the start point at its bottom
    angle = -math.pi / 2 + 2 * math.pi * t / TURN_S
    return centre[0] + RADIUS * math.cos(angle), centre[1] + RADIUS * math.sin(angle)


class DamageNotify(C.Structure):
    _fields_ = [("type", C.c_int), ("serial", C.c_ulong), ("send_event", C.c_int),
                ("display", C.c_void_p), ("drawable", C.c_ulong), ("damage", C.c_ulong),
                ("level", C.c_int), ("more", C.c_int), ("timestamp", C.c_ulong),
                ("area", C.c_short * 4), ("geometry", C.c_short * 4)]


class Event(C.Union):
    _fields_ = [("type", C.c_int), ("damage", DamageNotify), ("pad", C.c_long * 24)]


class Watcher(threading.Thread):
    """Notes when each frame reaches the screen, on a connection of its own."""

    def __init__(self, display):
        super().__init__(daemon=True)
        self.x11 = C.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = C.c_void_p
        self.x11.XDefaultRootWindow.restype = C.c_ulong
        damage = C.CDLL("libXdamage.so.1")
        damage.XDamageCreate.restype = C.c_ulong
        self.display = C.c_void_p(self.x11.XOpenDisplay(display.encode()))
        if not self.display:
            raise RuntimeError(f"cannot open the display {display}")
        base, error = C.c_int(), C.c_int()
        if not damage.XDamageQueryExtension(self.display, C.byref(base), C.byref(error)):
            raise RuntimeError("the X server has no DAMAGE extension")
        self.notify = base.value  # XDamageNotify is the extension's first event
        raw_rectangles = 0
        damage.XDamageCreate(self.display, C.c_ulong(self.x11.XDefaultRootWindow(self.display)),
                             raw_rectangles)
        self.x11.XFlush(self.display)
        self.frames = []  # when each began, in seconds on the monotonic clock
        self.last = 0.0  # when the last damage came
        self.stopping = threading.Event()

    def run(self):
        socket = self.x11.XConnectionNumber(self.display)
        event = Event()
        while not self.stopping.is_set():
            if not self.x11.XPending(self.display):
                select.select([socket], [], [], 0.05)
                continue
            self.x11.XNextEvent(self.display, C.byref(event))
            now = time.monotonic()
            if event.type != self.notify:
                continue
            if not self.frames or (now - self.last) * 1000 >= SAME_FRAME_MS:
                self.frames.append(now)
            self.last = now

    def between(self, start, end):
        return [when for when in self.frames if start <= when <= end]

    def stop(self):
        self.stopping.set()
        self.join()
        self.x11.XCloseDisplay(self.display)


class Finger:
    """The mouse, moved and pressed through XTEST as a device would."""

    def __init__(self, display):
        self.x11 = C.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = C.c_void_p
        self.xtest = C.CDLL("libXtst.so.6")
        self.display = C.c_void_p(self.x11.XOpenDisplay(display.encode()))

    def move(self, x, y):
        self.xtest.XTestFakeMotionEvent(self.display, 0, *view_to_pixel(x, y), 0)
        self.x11.XFlush(self.display)

    def press(self, down):
        self.xtest.XTestFakeButtonEvent(self.display, 1, down, 0)
        self.x11.XFlush(self.display)

    def close(self):
        self.x11.XCloseDisplay(self.display)


def thread_seconds(pid):
    """The processor seconds of each of the process's threads, by thread id."""
    seconds = {}
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except FileNotFoundError:
            continue  # the thread ended
        seconds[int(task)] = (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
    return seconds


def changed_share(before, after):
    return sum(a != b for a, b in zip(before, after)) / len(before)


def save_shot(pixels, path):
    with tempfile.NamedTemporaryFile(suffix=".bgra") as raw:
        raw.write(pixels.tobytes())
        raw.flush()
        subprocess.run(["convert", "-size", f"{WIDTH}x{HEIGHT}", "-depth", "8", f"bgra:{raw.name}",
                        "-alpha", "off", path], check=True)


def measure(build, scene, settle, drag, shots):
    server, display = start_server(SIZE)
    try:
        screen, finger = Screen(display), Finger(display)
        with tempfile.TemporaryDirectory() as data, \
                keeping_errors(f"the game in {scene}") as errors:
            game = subprocess.Popen([os.path.join(build, "orlo"), "--scene", scene, "--size", SIZE,
                                     "--seed", str(SEED), "--data-dir", data],
                                    env=dict(os.environ, DISPLAY=display), stdin=subprocess.DEVNULL,
                                    stdout=subprocess.DEVNULL, stderr=errors)
            try:
                launched = time.monotonic()
                while not is_drawn(screen.grab()):
                    if game.poll() is not None or time.monotonic() - launched > 60:
                        raise RuntimeError("the game showed nothing")
                    time.sleep(0.01)
                path = PATHS.get(scene, ("circle", 0, 0))
                finger.move(*finger_at(path, 0))
                time.sleep(settle)
                watcher = Watcher(display)
                watcher.start()
                finger.press(True)
                cpu_before, began = thread_seconds(game.pid), time.monotonic()
                # The pictures hold up the X server for a frame or two, so they are taken after
                # the measured part of the drag, as the finger goes on.
                ended, pictures, marks = None, {}, (drag + 0.25, drag + 1.25)
                while (t := time.monotonic() - began) < marks[-1] + 0.1:
                    finger.move(*finger_at(path, t))
                    if t >= drag and ended is None:
                        ended, cpu_after = time.monotonic(), thread_seconds(game.pid)
                    for mark in marks:
                        if t >= mark and mark not in pictures:
                            pictures[mark] = screen.grab()
                    time.sleep(1 / MOVES_PER_SECOND)
                finger.move(*finger_at(path, t))
                finger.press(False)
                time.sleep(0.2)
                watcher.stop()
                if game.poll() is not None:
                    raise RuntimeError(f"the game ended with exit code {game.returncode}")
            finally:
                if game.poll() is None:
                    game.terminate()
                game.wait()
                finger.close()
                screen.close()
    finally:
        server.terminate()
        server.wait()

    frames = watcher.between(began, ended)
    gaps = sorted((b - a) * 1000 for a, b in zip(frames, frames[1:]))
    total = sum(cpu_after.get(tid, 0) - seconds for tid, seconds in cpu_before.items())
    main = cpu_after.get(game.pid, 0) - cpu_before.get(game.pid, 0)
    shown = [pictures[mark] for mark in sorted(pictures)]
    if shots:
        for index, pixels in enumerate(shown):
            save_shot(pixels, os.path.join(shots, f"{scene}-drag-{index + 1}.png"))
    return {"fps": len(frames) / (ended - began),
            "median": statistics.median(gaps) if gaps else None,
            "p99": gaps[min(len(gaps) - 1, int(len(gaps) * 0.99))] if gaps else None,
            "longest": gaps[-1] if gaps else None,
            "slow": sum(gap > SLOW_MS for gap in gaps),
            "missed": sum(gap > MISSED_MS for gap in gaps),
            "cpu": 100 * total / (ended - began), "main": 100 * main / (ended - began),
            "changed": changed_share(*shown) if len(shown) == 2 else None}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--scenes", help="a comma-separated list; the default is every scene")
    parser.add_argument("--settle", type=float, default=8, help="seconds from the first picture")
    parser.add_argument("--drag", type=float, default=6, help="seconds of the drag")
    parser.add_argument("--shots", help="a folder for two pictures of each scene in the drag")
    options = parser.parse_args()
    if options.shots:
        os.makedirs(options.shots, exist_ok=True)

    print(f"| scene | frames/s | median ms | p99 ms | longest ms | gaps > {SLOW_MS} ms "
          f"| gaps > {MISSED_MS} ms | CPU | main thread | changed |")
    print("|---" * 10 + "|")
    scenes = options.scenes.split(",") if options.scenes else every_scene(options.build)
    for scene in scenes:
        row = measure(options.build, scene, options.settle, options.drag, options.shots)

        def ms(key):
            return "-" if row[key] is None else f"{row[key]:.1f}"

        changed = "-" if row["changed"] is None else f"{100 * row['changed']:.0f} %"
        print(f"| {scene} | {row['fps']:.1f} | {ms('median')} | {ms('p99')} | {ms('longest')} "
              f"| {row['slow']} | {row['missed']} | {row['cpu']:.0f} | {row['main']:.0f} "
              f"| {changed} |", flush=True)


if __name__ == "__main__":
    main()
