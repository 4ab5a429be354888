#!/usr/bin/env python3
"""Compares the processor time of every scene with a children's suite's animated activity, in one
run, on one X server, as a table.

    tools/bench/battery.py --measure MEASURE_WINDOW [--build build] [--before OTHER_BUILD]
                           [--scenes MainMenu,Level_01] [--runs 4]

MEASURE_WINDOW is a program that starts a command under an X server, waits until its first picture,
lets it settle and prints its CPU (user and system time of all its threads, 100 = one core) as
`median first_s=... rss_mib=... hwm_mib=... cpu_pct=...`. The yardstick is Debian's gcompris-qt
in `--launch clickgame` (with gcompris-qt-data, qt5-image-formats-plugins and libqt5svg5 for its
pictures: without the last, its bubbles are not drawn); its first launch shows two dialogs, which
are dismissed once in a prepared home folder. With --before, the same scenes of an older build are
measured in the same run, for a before and after.

The yardstick is measured before the scenes and again after them, since what the machine does
beside moves it; each scene is judged against the mean of the two. The goal it prints beside each
scene: at most half of that, and a quarter for the main menu and the level select.
"""

import argparse
import os
import re
import shutil
import subprocess
import tempfile
import time

import scenes as scene_table
from scenes import keeping_errors, start_server

QUARTER = {"MainMenu", "LevelSelect"}
PEER = ["gcompris-qt", "--launch", "clickgame"]
SIZE = "1280x800"


def prepared_peer_home(display):
    """A home folder in which the yardstick has been launched once and its dialogs closed."""
    home = tempfile.mkdtemp(prefix="peer-home-")
    env = dict(os.environ, DISPLAY=display, HOME=home)
    peer = subprocess.Popen(PEER, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    width = int(SIZE.split("x")[0])
    for _ in range(2):  # the welcome and the first-run notes, each closed by its corner button
        time.sleep(8)
        subprocess.run(["xdotool", "mousemove", str(width - 58), "55", "click", "1"], env=env,
                       check=False)
    time.sleep(2)
    peer.terminate()
    peer.wait()
    return home


def measure(tool, display, runs, command, home=None):
    arguments = [tool, "-n", str(runs)] + (["-H", home] if home else []) + ["--"] + command
    result = subprocess.run(arguments, env=dict(os.environ, DISPLAY=display), capture_output=True,
                            text=True, check=False)
    median = [line for line in result.stdout.splitlines() if line.startswith("median")]
    if not median:
        raise RuntimeError(f"no measurement of {command}: {result.stderr.strip()[-300:]}")
    return {key: float(value) for key, value in re.findall(r"(\w+)=([\d.]+)", median[0])}


def every_scene(build):
    """Those of the scene table but the loading screen, which leads on to the menu before the
    measuring starts."""
    return [scene for scene in scene_table.every_scene(build) if scene != "Loading"]


def find_peer():
    """Where the yardstick is installed, or None. Debian puts its games outside the usual path."""
    return shutil.which(PEER[0]) or shutil.which(PEER[0], path="/usr/games")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--measure", required=True, help="the measuring program")
    parser.add_argument("--build", default="build")
    parser.add_argument("--before", help="an older build, measured in the same run")
    parser.add_argument("--scenes", help="a comma-separated list; the default is every scene")
    parser.add_argument("--runs", type=int, default=4)
    options = parser.parse_args()
    found = find_peer()
    if not found:
        parser.error(f"{PEER[0]} is not installed")
    PEER[0] = found

    server, display = start_server(SIZE)
    home = None
    try:
        home = prepared_peer_home(display)
        first = measure(options.measure, display, options.runs, PEER, home)
        print_peer("before the scenes", first)
        builds = [("before", options.before)] if options.before else []
        builds.append(("now", options.build))
        scenes = options.scenes.split(",") if options.scenes else every_scene(options.build)
        rows = []
        for scene in scenes:
            goal = 0.25 if scene in QUARTER else 0.5
            for name, build in builds:
                with tempfile.TemporaryDirectory() as data, keeping_errors("the game") as errors:
                    # The shell execs the game, as the measuring program asks, with its standard
                    # error kept.
                    row = measure(options.measure, display, options.runs,
                                  ["sh", "-c", 'exec "$@" 2>>"$0"', errors.name,
                                   os.path.join(build, "orlo"), "--scene", scene, "--size", SIZE,
                                   "--data-dir", data])
                print(f"{scene} {name}: CPU {row['cpu_pct']:.1f}", flush=True)
                rows.append((scene, name, goal, row))
        last = measure(options.measure, display, options.runs, PEER, home)
        print_peer("after the scenes", last)
        yardstick = (first["cpu_pct"] + last["cpu_pct"]) / 2
        print(f"\njudged against their mean, CPU {yardstick:.1f}\n")
        print("| scene | build | CPU | of yardstick | goal | first picture s | peak MiB |")
        print("|---|---|---|---|---|---|---|")
        for scene, name, goal, row in rows:
            share = row["cpu_pct"] / yardstick
            verdict = "met" if share <= goal else "**missed**"
            print(f"| {scene} | {name} | {row['cpu_pct']:.1f} | {share:.2f} | {goal} {verdict} "
                  f"| {row['first_s']:.2f} | {row['hwm_mib']:.0f} |")
    finally:
        if home:
            shutil.rmtree(home, ignore_errors=True)
        server.terminate()
        server.wait()


def print_peer(when, peer):
    print(f"yardstick `{os.path.basename(PEER[0])} {' '.join(PEER[1:])}` {when}: CPU "
          f"{peer['cpu_pct']:.1f}, first picture {peer['first_s']:.2f} s, peak "
          f"{peer['hwm_mib']:.0f} MiB", flush=True)


if __name__ == "__main__":
    main()
