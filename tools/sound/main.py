"""Remakes and measures the game's sound."""

import argparse
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import audio
import effects
import measure
import music
import voices
from clip import Clip

# The fingerprint of each clip's sources when it was last made.
FINGERPRINTS = audio.SOUNDS / "fingerprints.txt"


def make(chosen, everything, pool, force):
    """Makes the chosen clips that are out of date, and deletes those that have lost their source."""
    lines = FINGERPRINTS.read_text().splitlines() if FINGERPRINTS.exists() else []
    made = dict(line.split() for line in lines)
    stale = [clip for clip in chosen
             if force or not clip.path.exists() or made.get(clip.name) != clip.fingerprint()]
    try:
        for clip, _ in zip(stale, pool.map(Clip.make, stale)):
            made[clip.name] = clip.fingerprint()
            print(clip.name, flush=True)
    finally:
        FINGERPRINTS.write_text("".join(f"{clip.name} {made[clip.name]}\n"
                                        for clip in everything if clip.name in made))
    for path in set(audio.SOUNDS.rglob("*.opus")) - {clip.path for clip in everything}:
        path.unlink()
        print("deleted", path.relative_to(audio.SOUNDS))
    print(f"{len(stale)} made, {len(chosen) - len(stale)} up to date")


def main():
    parser = argparse.ArgumentParser(prog="sound.sh", description=__doc__)
    parser.add_argument("only", nargs="*", help="only the clips whose path has one of these in it")
    parser.add_argument("--jobs", type=int, default=3, help="clips to work on at once")
    action = parser.add_mutually_exclusive_group().add_argument
    action("--force", action="store_true", help="remake clips that are up to date too")
    action("--check", action="store_true", help="measure lengths, loudness, seams and the mix")
    action("--recognise", action="store_true", help="have a recogniser listen to the English lines")
    action("--pronounce", action="store_true", help="list the sounds that each word is given")
    action("--spectrograms", metavar="PNG", type=Path, help="draw the clips")
    action("--recording", nargs=2, metavar=("WAV", "ANSWERS"), type=Path,
           help="measure a play, from the driver's recording and its output")
    action("--sox", metavar="FOLDER", type=Path, help="draw the clips with sox, one picture each")
    action("--play", metavar="SCENE",
           help="play a level three times with the built game, and measure its voice and music")
    parser.add_argument("--build", type=Path, default=audio.ROOT / "build",
                        help="where the game is built, for --play")
    args = parser.parse_args()

    everything = [*voices.clips(), *music.clips(), *effects.clips()]
    chosen = [clip for clip in everything if any(part in clip.name for part in args.only or [""])]
    if not chosen:
        parser.error("no clip has such a name")
    faults = []
    with ProcessPoolExecutor(args.jobs) as pool:
        if args.check:
            faults = measure.check(everything)
        elif args.recognise:
            faults = measure.recognise(chosen, pool)
        elif args.pronounce:
            measure.pronounce(chosen)
        elif args.spectrograms:
            measure.draw_spectrograms(chosen, args.spectrograms)
        elif args.recording:
            faults = measure.check_recording(*args.recording)
        elif args.sox:
            measure.draw_with_sox(chosen, args.sox)
        elif args.play:
            faults = measure.check_play(args.play, args.build / "orlo-drive", args.build / "content",
                                        "solve 300\n")
        else:
            make(chosen, everything, pool, args.force)
    for fault in faults:
        print("FAULT:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
