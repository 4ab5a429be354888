#!/usr/bin/env python3
"""Measures a first launch of the game beside the children's suite's clickgame, in one run, on one X
server, as a table with the ratios: the first picture, the time until the menu takes a touch, the
peak memory and the processor time in a level.

    tools/bench/first_launch.py [--build build] [--settle 8] [--window 10] [--shots DIR]

Each program starts once to warm the page and font caches, and is then measured in one launch, each
time with a new empty home folder, so that all a first launch shows is shown. Everything is watched
from outside, in the X server, by polling the screen:

- first picture: from the start until the screen is not blank (more than 16 colours in a sample of
  every 211th pixel, polled about every 10 ms), as the measuring program of the battery counts it.
- usable: the moment of the click that first gets through to play. Whenever the thing to touch is on
  the screen it is clicked, at most every 0.4 s, and a click counts once its answer shows before the
  next one. The game's is the menu's play button, seen by its green, and it answers with the fade
  that leads away (the screen's brightness falls by a tenth, and then by a quarter, of what it was
  at the click). The peer's, on a first launch, are the close buttons of its welcome and of the
  question that follows, seen by their red; it is usable once a click leaves no close button for a
  second. The figure is as fine as the clicks are apart.
- CPU in a level: user and system time of all its threads, 100 = one core, over the window, after
  settling: the game is then in the first level, where the play button leads on a first launch, and
  the peer in its activity.
- peak memory: VmHWM at the end.

It needs Xvfb, xdotool, Debian's gcompris-qt (with gcompris-qt-data, qt5-image-formats-plugins and
libqt5svg5) and, for --shots, ImageMagick's import.
"""

import argparse
import array
import ctypes as C
import os
import signal
import subprocess
import tempfile
import time
from dataclasses import dataclass
from typing import Callable

from battery import SIZE, find_peer, start_server
from scenes import keeping_errors

WIDTH, HEIGHT = (int(side) for side in SIZE.split("x"))
SAMPLE_STEP = 211
CLICK_GAP_S = 0.4
GIVE_UP_S = 60


class XImage(C.Structure):
    _fields_ = [("width", C.c_int), ("height", C.c_int), ("xoffset", C.c_int),
                ("format", C.c_int), ("data", C.c_void_p)]


class Screen:
    """The X server's root window, read a whole picture at a time."""

    def __init__(self, display):
        self.x11 = C.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = C.c_void_p
        self.x11.XDefaultRootWindow.restype = C.c_ulong
        self.x11.XGetImage.restype = C.POINTER(XImage)
        self.display = C.c_void_p(self.x11.XOpenDisplay(display.encode()))
        if not self.display:
            raise RuntimeError(f"cannot open the display {display}")
        self.root = C.c_ulong(self.x11.XDefaultRootWindow(self.display))

    def close(self):
        self.x11.XCloseDisplay(self.display)

    def grab(self):
        """The picture as 0xRRGGBB pixels, row by row."""
        all_planes, z_pixmap = C.c_ulong(-1), 2
        image = self.x11.XGetImage(self.display, self.root, 0, 0, WIDTH, HEIGHT, all_planes,
                                   z_pixmap)
        pixels = array.array("I", C.string_at(image.contents.data, WIDTH * HEIGHT * 4))
        self.x11.XDestroyImage(image)
        return pixels


def channels(pixel):
    return (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF


def is_drawn(pixels):
    return len(set(pixels[::SAMPLE_STEP])) > 16


def brightness(pixels):
    sample = pixels[::SAMPLE_STEP]
    return sum(sum(channels(pixel)) for pixel in sample) / (3 * len(sample))


def all_of(points, colour):
    """Whether every one of the points shows that colour."""
    return lambda pixels: all(colour(*channels(pixels[y * WIDTH + x])) for x, y in points)


def is_green(r, g, b):
    return g > r + 60 and g > b + 60


def is_red(r, g, b):
    return r > 170 and g < 110 and b < 110


def view_to_pixel(x, y):
    """A point in the game's view units (the origin in the middle, y up, 768 high)."""
    scale = HEIGHT / 768
    return round(WIDTH / 2 + x * scale), round(HEIGHT / 2 - y * scale)


@dataclass
class Program:
    name: str
    command: list
    target: tuple  # where to click
    shown: Callable  # whether the thing to click is on the screen
    # Whether a click has got through, from the picture at the click and one after it; `settled`
    # is false until the answer has been watched for a while after the next click was due.
    answered: Callable
    watch_s: float  # how long an answer must last


def game(build):
    play = view_to_pixel(0, -70)
    # Left of the play sign and above it, inside the green of the button.
    shown = all_of([(play[0] - 66, play[1]), (play[0], play[1] - 62)], is_green)

    def answered(at_click, now, settled):
        return brightness(now) < (0.75 if settled else 0.9) * brightness(at_click)

    # The fade takes 0.9 s, and then the loading screen comes up.
    return Program("Orlo", [os.path.join(build, "orlo"), "--size", SIZE], play, shown, answered,
                   0.4)


def peer(path):
    close = (WIDTH - 58, 55)
    # The red ring of the dialog's close button, beside its white cross.
    shown = all_of([(close[0] - 17, close[1]), (close[0] + 17, close[1])], is_red)
    return Program("GCompris", [path, "--launch", "clickgame"], close, shown,
                   lambda at_click, now, settled: not shown(now), 1.0)


def cpu_seconds(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def peak_mebibytes(pid):
    with open(f"/proc/{pid}/status") as status:
        line = next(line for line in status if line.startswith("VmHWM"))
    return int(line.split()[1]) / 1024


def wait_until_usable(program, screen, started, click):
    """The seconds from the start to the first sight of the thing to click and to the click that
    got through, and the clicks made."""
    shown, clicks = None, 0
    while time.monotonic() - started < GIVE_UP_S:
        before = screen.grab()
        if not program.shown(before):
            time.sleep(0.01)
            continue
        clicked = time.monotonic()
        shown = shown or clicked - started
        click(*program.target)
        clicks += 1
        while time.monotonic() - clicked < CLICK_GAP_S:
            if program.answered(before, screen.grab(), False):
                break
        else:
            continue
        # Watched for a while longer, so that a passing change is not taken for the answer.
        while time.monotonic() - clicked < CLICK_GAP_S + program.watch_s:
            if not program.answered(before, screen.grab(), False):
                break
        else:
            if program.answered(before, screen.grab(), True):
                return shown, clicked - started, clicks
    raise RuntimeError(f"{program.name} took no touch in {GIVE_UP_S} s")


def measure(program, display, settle, window, shots=None):
    screen = Screen(display)
    if is_drawn(screen.grab()):
        raise RuntimeError("the screen is not blank before the launch")
    env = dict(os.environ, DISPLAY=display)

    def click(x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=env, check=True)

    def shoot(name):
        if shots:
            subprocess.run(["import", "-window", "root",
                            os.path.join(shots, f"{program.name}-{name}.png")], env=env, check=True)

    with tempfile.TemporaryDirectory(prefix="first-launch-") as home, \
            keeping_errors(program.name) as errors:
        for variable in ("XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"):
            env.pop(variable, None)
        env.update(HOME=home, XDG_CACHE_HOME=os.path.join(home, ".cache"))
        started = time.monotonic()
        child = subprocess.Popen(program.command, env=env, start_new_session=True,
                                 stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                 stderr=errors)
        try:
            while not is_drawn(screen.grab()):
                if child.poll() is not None or time.monotonic() - started > GIVE_UP_S:
                    raise RuntimeError(f"{program.name} showed nothing")
                time.sleep(0.01)
            first = time.monotonic() - started
            shoot("first")
            shown, usable, clicks = wait_until_usable(program, screen, started, click)
            time.sleep(settle)
            before = cpu_seconds(child.pid)
            time.sleep(window)
            if child.poll() is not None:
                raise RuntimeError(f"{program.name} ended while being measured")
            cpu = 100 * (cpu_seconds(child.pid) - before) / window
            shoot("level")
            return {"first": first, "shown": shown, "usable": usable, "clicks": clicks,
                    "peak": peak_mebibytes(child.pid), "cpu": cpu}
        finally:
            if child.poll() is None:
                os.killpg(child.pid, signal.SIGKILL)
            child.wait()
            gone = time.monotonic()
            while is_drawn(screen.grab()) and time.monotonic() - gone < GIVE_UP_S:
                time.sleep(0.05)
            screen.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--settle", type=float, default=8, help="seconds from usable to the window")
    parser.add_argument("--window", type=float, default=10, help="seconds of the CPU window")
    parser.add_argument("--shots", help="a folder for the first picture and the level, each")
    options = parser.parse_args()
    peer_path = find_peer()
    if not peer_path:
        parser.error("gcompris-qt is not installed")
    programs = [game(options.build), peer(peer_path)]

    server, display = start_server(SIZE)
    try:
        for program in programs:  # the page and font caches filled, as a second launch has them
            measure(program, display, 0, 1)
        rows = [measure(program, display, options.settle, options.window, options.shots)
                for program in programs]
    finally:
        server.terminate()
        server.wait()

    figures = [("first picture, s", "first", "%.2f"), ("thing to click first seen, s", "shown", "%.2f"),
               ("menu usable, s", "usable", "%.2f"), ("clicks until usable", "clicks", "%d"),
               ("peak memory, MiB", "peak", "%.0f"), ("CPU in a level, % of a core", "cpu", "%.1f")]
    print(f"| first launch at {SIZE} | {programs[0].name} | {programs[1].name} `--launch clickgame` "
          "| ratio |")
    print("|---|---|---|---|")
    for label, key, style in figures:
        ours, theirs = rows[0][key], rows[1][key]
        print(f"| {label} | {style % ours} | {style % theirs} | {ours / theirs:.2f} |")


if __name__ == "__main__":
    main()
