"""Signals and what is done to all of them: filters, rooms, loudness, mastering and files.

A signal is an array of floats at RATE: (samples,) for mono, (samples, 2) for stereo.
`loop=True` treats it as a ring, so that whatever is done leaves its seam whole.
"""

import subprocess
from pathlib import Path

import numpy as np
import soundfile
from scipy import ndimage, signal

RATE = 48000
ROOT = Path(__file__).resolve().parents[2]
SOUNDS = ROOT / "content/media/Sounds"

# ITU-R BS.1770: the ear's weighting at 48 kHz, and the window over which loudness is taken.
K_WEIGHTING = np.array([
    [1.53512485958697, -2.69169618940638, 1.19839281085285, 1, -1.69065929318241, 0.73248077421585],
    [1, -2, 1, 1, -1.99004745483398, 0.99007225036621],
])
LOUDNESS_WINDOW = 0.4


def samples(seconds):
    return round(seconds * RATE)


def gain(level):
    return 10 ** (level / 20)


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-9))


def ratio(semitones):
    return 2 ** (np.asarray(semitones) / 12)


def peak(x):
    return np.abs(x).max()


def mono(x):
    return x if x.ndim == 1 else x.mean(axis=1)


def stereo(x):
    """As the game plays it: mono goes to both speakers in full."""
    return x if x.ndim == 2 else np.column_stack([x, x])


def scaled(x, curve):
    """`x` times one factor a sample, whatever its number of channels."""
    return (x.T * curve).T


def mix(parts):
    """The sum of (start in seconds, signal) pairs."""
    placed = [(samples(start), x) for start, x in parts]
    total = np.zeros((max(at + len(x) for at, x in placed), *placed[0][1].shape[1:]))
    for at, x in placed:
        total[at:at + len(x)] += x
    return total


def fold(x, length):
    """A ring of `length` samples: what sounds on past the end comes round to the start."""
    ring = np.zeros((length, *x.shape[1:]))
    for at in range(0, len(x), length):
        turn = x[at:at + length]
        ring[:len(turn)] += turn
    return ring


def faded(x, rise, fall):
    """`x` eased in and out over the given seconds."""
    time = np.arange(len(x)) / RATE
    edges = np.minimum(np.minimum(time / rise, time[::-1] / fall), 1)
    return scaled(x, np.sin(edges * np.pi / 2) ** 2)


def trimmed(x, floor):
    """`x` without the ends that stay `floor` decibels under its peak."""
    heard = np.flatnonzero(np.abs(x) > peak(x) * gain(floor))
    return faded(x[max(heard[0] - samples(0.004), 0):heard[-1] + samples(0.02)], 0.001, 0.02)


def filtered(x, kind, hertz, order=2, loop=False):
    """A Butterworth "lowpass", "highpass" or "bandpass"."""
    sections = signal.butter(order, hertz, kind, fs=RATE, output="sos")
    if loop:
        return signal.sosfilt(sections, np.concatenate([x, x]), axis=0)[len(x):]
    return signal.sosfilt(sections, x, axis=0)


def reverberated(x, wet, seconds):
    """`x` in a soft room whose echo has died after `seconds`; the result is that much longer."""
    time = np.arange(samples(seconds)) / RATE
    noise = np.random.default_rng(1).standard_normal((len(time), *x.shape[1:]))
    dull = scaled(filtered(noise, "bandpass", (200, 1800)), gain(-60 * time / seconds))
    airy = scaled(filtered(noise, "bandpass", (1800, 6000)), gain(-110 * time / seconds))
    room = scaled(dull + 0.6 * airy, np.minimum(time / 0.03, 1) ** 2)
    room /= np.sqrt((room ** 2).sum(axis=0))
    return mix([(0, x), (0, wet * signal.fftconvolve(x, room, axes=0))])


def window_powers(x, window=LOUDNESS_WINDOW):
    """The ear-weighted power of each window; one starts every quarter of its length."""
    size = samples(window)
    power = (stereo(signal.sosfilt(K_WEIGHTING, x, axis=0)) ** 2).sum(axis=1)
    energy = np.cumsum(np.pad(power, (1, max(size - len(x), 0))))
    return (energy[size:] - energy[:-size])[::size // 4] / size


def lufs(power):
    return -0.691 + 10 * np.log10(np.maximum(power, 1e-12))


def loudness(x):
    """Integrated loudness in LUFS; pauses do not count."""
    powers = window_powers(x)
    powers = powers[lufs(powers) > -70]
    return lufs(powers[powers > powers.mean() / 10].mean())


def top_loudness(x):
    """The loudest fifth of a second in LUFS, which is how a short sound strikes the ear."""
    return lufs(window_powers(x, 0.2).max())


def limited(x, ceiling, loop=False):
    """`x` turned down smoothly around each peak that passes `ceiling` decibels."""
    size, mode = samples(0.006) | 1, "wrap" if loop else "nearest"
    height = np.abs(x).reshape(len(x), -1).max(axis=1)
    allowed = gain(ceiling) / np.maximum(height, gain(ceiling))
    curve = ndimage.minimum_filter1d(allowed, 2 * size + 1, mode=mode)
    for _ in range(2):
        curve = ndimage.uniform_filter1d(curve, size, mode=mode)
    return scaled(x, curve)


def mastered(x, target, ceiling, meter=loudness, loop=False, squeeze=9):
    """`x` as near `target` LUFS as it gets with its peaks limited by at most `squeeze` decibels."""
    most = ceiling + squeeze - decibels(peak(x))
    level, result = 0, x
    for _ in range(5):
        level = min(level + target - meter(result), most)
        result = limited(x * gain(level), ceiling, loop)
    return result


def read(path):
    x, rate = soundfile.read(path)
    return x if rate == RATE else signal.resample_poly(x, RATE, rate, axis=0)


def write_opus(path, x, kilobits):
    """The same signal always gives the same bytes."""
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(
        ["opusenc", "--quiet", "--serial", "1", "--padding", "0", "--bitrate", str(kilobits),
         "--raw", "--raw-rate", str(RATE), "--raw-chan", str(x.ndim), "-", path],
        input=np.round(x * 32767).astype("<i2").tobytes(), check=True)
