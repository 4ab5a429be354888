#!/usr/bin/env python3
"""Counts the processor instructions that a drawn frame of every scene costs, as a table: a figure
that, unlike a time, stays the same however busy the machine is.

    tools/bench/instructions.py [--build build] [--before OTHER_BUILD] [--scenes MainMenu,Level_01]
                                [--frames 20] [--jobs 3]

Each scene runs in the headless driver under valgrind's callgrind, with the software renderer on
the driver's own thread, at 1280x800: it settles for 3 s (the loading screen 0.5 s), draws one
frame, which decodes the pictures, then 35 more, in which what stands still is kept as it would be
after a moment of play, and then the counted ones. With --before, an older build is counted beside
it. Each count takes a few minutes.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor

import scenes as scene_table

WARM_UP_FRAMES = 35


def count(build, scene, frames):
    """Millions of instructions a frame, and the most draw calls in one."""
    settle = 0.5 if scene == "Loading" else 3
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "counts")
        result = subprocess.run(
            ["valgrind", "--tool=callgrind", "--dump-after=orlo::Driver::Frames*",
             f"--callgrind-out-file={out}", os.path.join(build, "orlo-drive"), "--scene", scene,
             "--size", "1280x800"],
            input=f"wait {settle}\nframes 1\nframes {WARM_UP_FRAMES}\nframes {frames}\n",
            capture_output=True, text=True, env=dict(os.environ, LP_NUM_THREADS="0"), check=False)
        # Each `frames` ends a dump: the third holds the counted frames alone.
        with open(out + ".3") as counts:
            total = int(re.search(r"^totals: (\d+)", counts.read(), re.M).group(1))
    answer = json.loads(result.stdout.splitlines()[-1])
    return total / frames / 1e6, answer["draw_calls"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--before", help="an older build, counted beside it")
    parser.add_argument("--scenes", help="a comma-separated list; the default is every scene")
    parser.add_argument("--frames", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=3, help="counts run side by side")
    options = parser.parse_args()
    if not shutil.which("valgrind"):
        parser.error("valgrind is not installed")

    builds = ([("before", options.before)] if options.before else []) + [("now", options.build)]
    print("| scene | " + " | ".join(f"{name} M instructions a frame | {name} draw calls"
                                     for name, _ in builds) + (" | now / before |" if options.before else " |"))
    print("|---" * (1 + 2 * len(builds) + (1 if options.before else 0)) + "|")
    scenes = (options.scenes.split(",") if options.scenes
              else scene_table.every_scene(options.build))
    with ThreadPoolExecutor(options.jobs) as pool:
        counts = {(scene, build): pool.submit(count, build, scene, options.frames)
                  for scene in scenes for _, build in builds}
    for scene in scenes:
        cells, counted = [], []
        for _, build in builds:
            millions, calls = counts[scene, build].result()
            counted.append(millions)
            cells += [f"{millions:.0f}", str(calls)]
        if options.before:
            cells.append(f"{counted[1] / counted[0]:.2f}")
        print(f"| {scene} | " + " | ".join(cells) + " |", flush=True)


if __name__ == "__main__":
    main()
