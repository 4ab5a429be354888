"""The effects: each table of Effects/*/recipes.toml is an effect, mixed from layers.

An effect has:
    layers      a list; synth.py has the sources, and `_layer` below the keys that all share
    volume      at which the game plays it (1 by default); the clip is mastered to suit
    role        how loud it should then be: one of ROLES, "event" by default
    room        how much echo it has, from 0 to about 0.5
    loop        its length in seconds, if it loops; sustained layers with no `time` fill it
    variants    a list of semitones: a clip for each, numbered from 1, with random draws of its own
    like        another effect of the file, from which it takes the keys that it does not give
"""

import tomllib
import zlib

import numpy as np
from scipy import signal

import audio
import synth
from clip import Clip

KILOBITS = 56
LOOP_KILOBITS = 96  # coding noise differs on the two sides of a seam, so loops get less of it

# Loudness in the mix, in LUFS. The voice is at -16.4 there and the music at -31.5.
ROLES = {"star": -18.5, "event": -21.5, "touch": -23.5, "background": -27.5}
CEILING = -2.5
CEILING_IN_MIX = -12

SHAPES = {
    "hold": lambda x: 1,
    "swell": lambda x: np.sin(np.pi * x) ** 1.5,
    "rise": lambda x: x ** 1.5,
    "fall": lambda x: (1 - x) ** 1.5,
    "hit": lambda x: audio.gain(-45 * x),
    "syllable": lambda x: np.minimum(np.minimum(x / 0.12, (1 - x) / 0.35), 1),
}


def clips():
    for path in sorted(audio.SOUNDS.glob("Effects/*/recipes.toml")):
        recipes = tomllib.loads(path.read_text(encoding="utf-8"))
        for name, recipe in recipes.items():
            if "like" in recipe:
                recipe = recipes[recipe.pop("like")] | recipe
            variants = recipe.get("variants")
            common = {key: value for key, value in recipe.items() if key != "variants"}
            for number, pitch in enumerate(variants or [0], 1):
                full_name = f"{name}_{number}" if variants else name
                loop = "loop" in recipe
                yield Clip(f"Effects/{path.parent.name}/{full_name}",
                           common | {"name": full_name, "pitch": pitch}, render,
                           LOOP_KILOBITS if loop else KILOBITS, recipe.get("volume", 1), loop)


def render(recipe):
    return _effect(**recipe)


def _effect(name, pitch, layers, volume=1, role="event", room=0.1, loop=None):
    random = np.random.default_rng(zlib.crc32(name.encode()))
    x = audio.mix([part for layer in layers for part in _layer(random, loop, **layer)])
    if room:
        x = audio.reverberated(x, wet=room, seconds=0.3 + 2.5 * room)
    if loop:
        x = audio.fold(x, audio.samples(loop))
    # Below this band a tablet's speaker is silent; above it lies only harshness. A loop is
    # filtered as a ring, or its start would lack what its end leaves ringing in the filter.
    x = audio.filtered(x, "highpass", 90, loop=bool(loop))
    x = audio.filtered(x, "lowpass", 7000, order=4, loop=bool(loop))
    if loop:
        x = _transposed(x, pitch)
    else:
        x = audio.trimmed(_transposed(x, pitch), floor=-48)
    in_game = audio.decibels(volume)
    return audio.mastered(x, ROLES[role] - in_game, min(CEILING, CEILING_IN_MIX - in_game),
                          audio.top_loudness, bool(loop))


def _layer(random, loop, at=0, gain=0, steps=0, fade=0, scatter=None, shape=None, tremolo=None,
           bend=None, band=None, drive=0, **source):
    """One layer as (start, signal) pairs.

    at        its start in seconds, or a list of starts
    gain      decibels beside the other layers, which all begin equally loud
    steps     semitones: for all starts, or a list with one for each
    fade      decibels by which the last start is softer than the first
    scatter   (count, seconds, semitones): that many copies, at random times and pitches
    shape     its loudness through time: one of SHAPES, or a contour
    tremolo   (rate, depth from 0 to 1); the rate is a contour
    bend      a contour of semitones, as of a tape that runs faster or slower
    band      (low, high): the hertz that are kept
    drive     how hard it is overdriven
    """
    (kind, subject), *options = source.items()
    make, options = synth.SOURCES[kind], dict(options)
    fills_loop = loop and make in synth.SUSTAINED and "time" not in options
    if fills_loop:
        options["time"] = loop
    x = make(subject, random, **options)
    if make in synth.SUSTAINED:
        shape = shape or ("hold" if fills_loop else "syllable")

    if drive:
        x = np.tanh(drive * x / audio.peak(x))
    if band:
        x = audio.filtered(x, "bandpass", band, loop=fills_loop)
    if tremolo:
        rate, depth = tremolo
        x = x * (1 - depth * np.sin(np.pi * synth.cycles(synth.contour(rate, len(x)))) ** 2)
    if shape:
        x = x * (SHAPES[shape](np.linspace(0, 1, len(x))) if isinstance(shape, str)
                 else synth.contour(shape, len(x)))
    if bend:
        x = _bent(x, bend)
    if not fills_loop:
        x = audio.faded(x, 0.001, 0.008)

    starts = np.atleast_1d(at)
    if scatter:
        count, seconds, spread = scatter
        starts = at + (np.arange(count) + random.uniform(0, 1, count)) * seconds / count
        steps = random.uniform(-spread, spread, count)
    levels = np.linspace(0, -fade, len(starts)) - (random.uniform(0, 7, len(starts)) if scatter else 0)
    parts = [(start, _transposed(x, step) * audio.gain(level)) for start, step, level in
             zip(starts, np.broadcast_to(steps, starts.shape), levels)]
    even = audio.gain(gain - audio.top_loudness(audio.mix(parts)))
    return [(start, part * even) for start, part in parts]


def _transposed(x, semitones):
    return signal.resample(x, round(len(x) / audio.ratio(semitones))) if semitones else x


def _bent(x, semitones):
    arrival = np.cumsum(1 / audio.ratio(synth.contour(semitones, len(x))))
    return np.interp(np.arange(int(arrival[-1])), arrival, x)
