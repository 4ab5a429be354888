"""The sources that an effect's layers are made of.

A layer names its source by its first key, whose value is the function's first argument; the
function's other arguments are further keys. A *contour* is a number, or a list of numbers spread
evenly over the layer's time and joined smoothly. Pitches are in hertz. Sustained sources end on a
whole cycle, so that they can fill a loop.
"""

import numpy as np
from scipy import interpolate, signal

import audio
import instruments
import notation
from audio import RATE

HIGHEST_PARTIAL = 8000

# The strength of harmonic k.
WAVES = {
    "sine": lambda k: k == 1,
    "round": lambda k: k ** -2.5,
    "hollow": lambda k: k % 2 * k ** -1.6,
    "buzz": lambda k: 1 / k,
}
# The first three formants of a grown man; m is a closed mouth.
VOWELS = {
    "a": (760, 1200, 2550), "ä": (680, 1700, 2450), "e": (500, 1850, 2550), "i": (300, 2250, 3000),
    "o": (480, 820, 2500), "u": (320, 720, 2350), "ə": (520, 1350, 2450), "m": (230, 900, 2100),
}
UPPER_FORMANTS = (3500, 4500)  # the same for every vowel
FORMANT_WIDTHS = (110, 140, 220, 400, 600)
CLOSED_MOUTH_CUTOFF = 350
# The ways in which a struck thing rings: (pitch ratio, strength, share of the decay time).
MATERIALS = {
    "wood": [(1, 1, 1), (1.58, 0.5, 0.6), (2.57, 0.5, 0.45), (4.1, 0.25, 0.25)],
    "metal": [(1, 1, 1), (1.47, 0.7, 0.8), (2.09, 0.6, 0.7), (2.76, 0.5, 0.5), (3.93, 0.3, 0.35),
              (5.4, 0.2, 0.2)],
    "glass": [(1, 1, 1), (1.004, 0.4, 0.9), (2.32, 0.3, 0.45), (4.25, 0.1, 0.2)],
    "stone": [(1, 1, 1), (1.31, 0.9, 0.7), (1.83, 0.8, 0.6), (2.41, 0.6, 0.4), (3.3, 0.5, 0.3)],
    "drum": [(1, 1, 1), (1.59, 0.6, 0.6), (2.14, 0.4, 0.45), (2.92, 0.25, 0.3)],
}


def contour(points, count):
    points = np.atleast_1d(points).astype(float)
    if len(points) == 1:
        return np.full(count, points[0])
    curve = interpolate.PchipInterpolator(np.linspace(0, 1, len(points)), points)
    return curve(np.linspace(0, 1, count))


def cycles(hertz):
    """The cycles done by each sample, stretched a hair so that the last one is whole."""
    done = np.cumsum(hertz) / RATE
    return done * max(round(done[-1]), 1) / done[-1]


def tone(pitch, random, time, wave="round", vibrato=(0, 0), wander=0):
    """A whistle, hum or motor. `vibrato` is (rate, semitones); it also strays `wander` semitones."""
    hertz = _pitch(pitch, time, vibrato, wander, random)
    return _harmonics(hertz, lambda k: WAVES[wave](k))


def call(pitch, random, time, vowels, size=1.0, vibrato=(0, 0), wander=0.15, rough=0, breath=0.05):
    """A throat and a mouth that moves through `vowels`. A man's `size` is 1, a child's 0.75.

    `rough` adds the growl of a voice that breaks to the octave below, `breath` adds air.
    """
    hertz = _pitch(pitch, time, vibrato, wander, random)
    count = len(hertz)
    formants = [contour([VOWELS[v][i] / size for v in vowels], count) for i in range(3)]
    formants += [hertz / size for hertz in UPPER_FORMANTS]
    closed = contour([v == "m" for v in vowels], count)

    def mouth(frequency):
        response = 1 / (1 + closed * (frequency * size / CLOSED_MOUTH_CUTOFF) ** 2)
        for centre, width in zip(formants, FORMANT_WIDTHS):
            response *= centre ** 2 / np.hypot(centre ** 2 - frequency ** 2, width / size * frequency)
        return response

    voiced = _harmonics(hertz, lambda k: mouth(k * hertz) * k ** -0.9)
    voiced *= 1 + rough * np.sin(np.pi * cycles(hertz) + 2 * _drift(count, 40, random))
    air = _shaped_noise(count, mouth, random) * (1.3 + np.cos(2 * np.pi * cycles(hertz)))
    x = voiced / voiced.std() + breath * air / air.std()
    # A harmonic that crosses a formant would leap out; a real throat gives way instead.
    level = np.sqrt(signal.fftconvolve(x ** 2, np.hanning(audio.samples(0.04)), "same").clip(1e-9))
    return x / level ** 0.7 * (1 - 0.5 * closed)


def noise(centre, random, time, width=1.0):
    """Air, water or fire: a band of noise `width` octaves wide around a contour."""
    centres = np.log2(contour(centre, audio.samples(time)))
    return _shaped_noise(
        len(centres), lambda hertz: np.exp(-2 * ((np.log2(hertz) - centres) / width) ** 2), random)


def strike(pitch, random, time, material="wood"):
    """One blow on something that rings for `time` seconds."""
    t = np.arange(audio.samples(time)) / RATE
    ring = sum(strength * np.sin(2 * np.pi * pitch * step * t) * audio.gain(-55 * t / (time * share))
               for step, strength, share in MATERIALS[material] if pitch * step < HIGHEST_PARTIAL)
    contact = audio.filtered(random.standard_normal(len(t)), "lowpass", min(6 * pitch, 6000))
    return audio.faded(ring + 1.5 * contact * np.exp(-t / 0.004), 0.0004, 0.005)


def rattle(rate, random, time, ring, decay=0.02, uneven=0.1):
    """A creak, croak or ratchet: `rate` ticks a second, each ringing at the pitches in `ring`."""
    count = audio.samples(time)
    done = cycles(contour(rate, count) * (1 + uneven * _drift(count, 30, random)))
    ticks = np.diff(np.floor(done + 0.5), prepend=0) * (1 + 2 * uneven * random.uniform(-1, 1, count))
    t = np.arange(audio.samples(decay)) / RATE
    body = sum(np.sin(2 * np.pi * pitch * t) * 0.65 ** i for i, pitch in enumerate(ring))
    return audio.fold(signal.fftconvolve(ticks, body * audio.gain(-55 * t / decay)), count)


def bubble(pitch, random, time=0.07, rise=2.0):
    """A drop or a plop, whose pitch grows `rise` times as it dies."""
    share = np.linspace(0, 1, audio.samples(time))
    x = _harmonics(pitch * rise ** share, WAVES["round"]) * audio.gain(-35 * share)
    return audio.faded(x, 0.002, 0.005)


def notes(text, random, instrument, unit=0.1, force=0.7, time=None):
    """ABC notes of `unit` seconds on an instrument; what still rings at `time` is damped."""
    played = [notation.Note(note.start, note.length, note.pitch, force)
              for note in notation.parse(text).notes]
    x = audio.trimmed(audio.mono(instruments.play(instrument, played, unit)), floor=-50)
    return audio.faded(x[:audio.samples(time)], 0.001, time / 2) if time else x


SOURCES = {each.__name__: each for each in (tone, call, noise, strike, rattle, bubble, notes)}
SUSTAINED = (tone, call, noise, rattle)


def _pitch(pitch, time, vibrato, wander, random):
    count = audio.samples(time)
    rate, depth = (contour(each, count) for each in vibrato)
    wobble = depth * np.sin(2 * np.pi * cycles(rate)) if rate.any() else 0
    return contour(pitch, count) * audio.ratio(wobble + wander * _drift(count, 25, random))


def _drift(count, rate, random):
    """A smooth random ring of about unit size that turns `rate` times a second."""
    return signal.resample(random.standard_normal(max(round(rate * count / RATE), 2)), count)


def _harmonics(hertz, strength):
    phase = 2 * np.pi * cycles(hertz)
    x = np.zeros(len(hertz))
    for k in range(1, int(HIGHEST_PARTIAL / hertz.min()) + 1):
        x += strength(k) * np.clip((HIGHEST_PARTIAL - k * hertz) / 1000, 0, 1) * np.sin(k * phase)
    return x


def _shaped_noise(count, strength, random):
    """Pink noise cut into narrow bands, each following `strength(hertz)` through time."""
    spectrum = np.fft.rfft(random.standard_normal(count))
    octaves = np.log2(np.fft.rfftfreq(count, 1 / RATE).clip(1))
    x, step = np.zeros(count), 0.2
    for centre in np.arange(np.log2(50), np.log2(HIGHEST_PARTIAL), step):
        band = np.fft.irfft(spectrum * np.maximum(1 - np.abs(octaves - centre) / step, 0), count)
        x += band * strength(2 ** centre) * 2 ** (-centre / 2)
    return x
