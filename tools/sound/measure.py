"""Measures the finished clips, as they decode. A check prints its figures and returns its faults."""

import difflib
import json
import re
import subprocess
import tempfile
from functools import cache
from itertools import chain
from pathlib import Path

import numpy as np
import soundfile
from scipy import signal

import audio
import speech
from audio import RATE

VOICE_SPREAD = 2  # LU between the loudest line and the softest
VOICE_OVER_MUSIC = 10  # dB
VOICE_OVER_EFFECT = 2  # dB, at the loudest moment of each
EFFECT_OVER_MUSIC = 3  # dB, in the effect's best band
SEAM_OVER_REST = 3  # dB
WORDS_RECOGNISED = 0.85
MUSIC_SECONDS = (40, 90)
# The game waits for its voices, so their lengths set its pace. The first match holds.
LINE_SECONDS = {"Number_|RocketLaunch": 1, "True_|WellDone_": 2, "Introdution_": 30, "Planet_": 7, "": 5}

RECOGNISER = Path("/usr/share/pocketsphinx/model/en-us")
RECOGNISER_RATE = 16000
RECOGNISER_BATCH = 6  # lines for each loading of its model


def check(clips):
    voices, music, effects = ([clip for clip in clips if clip.name.startswith(kind)]
                              for kind in ("Voice", "Music", "Effects"))
    megabytes = sum(clip.path.stat().st_size for clip in clips) / 1e6
    print(f"{len(voices)} lines, {len(music)} pieces, {len(effects)} effects: {megabytes:.1f} MB")
    return [*_check_lengths(voices, music), *_check_balance(voices, music, effects),
            *_check_seams([clip for clip in clips if clip.loop])]


def _check_lengths(voices, music):
    for clip in voices:
        most = next(most for names, most in LINE_SECONDS.items() if re.search(names, clip.name))
        if _seconds(clip) >= most:
            yield f"{clip.name} lasts {_seconds(clip):.2f} s, not under {most}"
    for name, seconds in _survey("music, seconds", music, _seconds).items():
        if not MUSIC_SECONDS[0] <= seconds <= MUSIC_SECONDS[1]:
            yield f"{name} lasts {seconds:.0f} s"


def _check_balance(voices, music, effects):
    def loudness(clip):
        return audio.loudness(_played(clip))

    def top_loudness(clip):
        return audio.top_loudness(_played(clip))

    voice = _survey("voices in the mix, LUFS", voices, loudness).values()
    if max(voice) - min(voice) > VOICE_SPREAD:
        yield "the voices differ in loudness"
    if min(voice) - max(_survey("music in the mix, LUFS", music, loudness).values()) < VOICE_OVER_MUSIC:
        yield "the music is too near the voice"

    voice_top = np.median([top_loudness(clip) for clip in voices])
    for name, lead in _survey("voice over an effect, dB", effects,
                              lambda clip: voice_top - top_loudness(clip)).items():
        if lead < VOICE_OVER_EFFECT:
            yield f"{name} is only {lead:.1f} dB under the voice"

    backing = np.median([_bands(clip).mean(axis=1) for clip in music], axis=0)
    for name, lead in _survey("effect over the music in its best band, dB", effects,
                              lambda clip: 10 * np.log10((_bands(clip).T / backing).max())).items():
        if lead < EFFECT_OVER_MUSIC:
            yield f"{name} is lost in the music: {lead:.1f} dB"

    worst = sum(max(audio.peak(_played(clip)) for clip in kind) for kind in (voices, music, effects))
    print(f"highest peaks of a voice, a piece and an effect at once: {audio.decibels(worst):.1f} dBFS")
    if worst >= 1:
        yield "the mix can clip"


def _check_seams(loops):
    for name, click in _survey("seam over the rest of the loop, dB", loops,
                               lambda clip: seam_click(_played(clip))).items():
        if click > SEAM_OVER_REST:
            yield f"{name} clicks at its seam: {click:.1f} dB"


def seam_click(x):
    """How far the treble at a loop's seam stands over its highest elsewhere, in decibels."""
    middle, reach = len(x) // 2, audio.samples(0.002)
    treble = np.abs(audio.filtered(np.roll(audio.mono(x), middle), "highpass", 4000, 4, loop=True))
    seam = np.s_[middle - reach:middle + reach]
    return audio.decibels(treble[seam].max()) - audio.decibels(np.delete(treble, seam).max())


def check_recording(recording, answers):
    """Compares the stretches where only the music sounds with those where a voice joins it."""
    x = audio.read(recording)
    sounding = {kind: np.zeros(len(x), int) for kind in ("Voice", "Music", "Effects")}
    for line in answers.read_text().splitlines():
        for event in json.loads(line).get("events", []):
            if event["type"] in ("audio", "audio_end"):
                kind = event["path"].split("/")[1]
                sounding[kind][audio.samples(event["t"]):] += 1 if event["type"] == "audio" else -1
    voice, music, effect = (count > 0 for count in sounding.values())
    speaking, only_music = voice & music & ~effect, music & ~voice & ~effect
    if min(speaking.sum(), only_music.sum()) < RATE:
        return ["the play needs a second of music alone, and one of a voice over it"]

    both, backing = audio.loudness(x[speaking]), audio.loudness(x[only_music])
    lead = 10 * np.log10(max(10 ** ((both - backing) / 10) - 1, 1e-6))
    print(f"voice and music {both:.1f} LUFS over {speaking.sum() / RATE:.0f} s, "
          f"music alone {backing:.1f} LUFS over {only_music.sum() / RATE:.0f} s")
    print(f"voice over music {lead:.1f} dB, peak {audio.decibels(audio.peak(x)):.1f} dBFS")
    return [fault for fault, found in {"the music is too near the voice": lead < VOICE_OVER_MUSIC,
                                       "the mix clips": audio.peak(x) >= 0.999}.items() if found]


def recognise(clips, pool):
    lines = [clip for clip in clips if clip.name.startswith("Voice/en/")]
    right = total = whole = 0
    batches = [lines[at:at + RECOGNISER_BATCH] for at in range(0, len(lines), RECOGNISER_BATCH)]
    for clip, heard in zip(lines, chain.from_iterable(pool.map(_heard, batches)), strict=True):
        said = re.findall(r"[a-z']+", clip.source["text"].lower().replace("’", "'"))
        matches = difflib.SequenceMatcher(None, said, heard, autojunk=False).get_matching_blocks()
        hits = sum(match.size for match in matches)
        right, total, whole = right + hits, total + len(said), whole + (said == heard)
        if said != heard:
            print(f"{clip.path.stem} {hits}/{len(said)}: {clip.source['text']} -> {' '.join(heard)}")
    print(f"{right} of {total} words ({right / total:.1%}); {whole} of {len(lines)} lines word for word")
    return ["too few words are recognised"] if right < WORDS_RECOGNISED * total else []


def _heard(clips):
    """The words heard in each clip, by a recogniser that knows nothing of the game."""
    with tempfile.TemporaryDirectory() as folder:
        for clip in clips:
            x = np.pad(audio.read(clip.path), audio.samples(0.2))
            x = signal.resample_poly(x, RECOGNISER_RATE, RATE)
            x += np.random.default_rng(1).normal(0, 1e-4, len(x))  # it is thrown by dead silence
            soundfile.write(f"{folder}/{clip.path.stem}.raw", x, RECOGNISER_RATE, "PCM_16")
        names, heard = Path(folder, "names"), Path(folder, "heard")
        names.write_text("".join(f"{clip.path.stem}\n" for clip in clips))
        subprocess.run(["pocketsphinx_batch", "-adcin", "yes", "-cepdir", folder, "-cepext", ".raw",
                        "-hmm", RECOGNISER / "en-us", "-lm", RECOGNISER / "en-us.lm.bin",
                        "-dict", RECOGNISER / "cmudict-en-us.dict", "-ctl", names, "-hyp", heard],
                       check=True, capture_output=True)
        return [line.split("(")[0].split() for line in heard.read_text().splitlines()]


def pronounce(clips):
    for language in speech.VOICES:
        texts = [clip.source["spoken"] for clip in clips if clip.name.startswith(f"Voice/{language}/")]
        for word, sounds in sorted(speech.pronunciations(texts, language)):
            print(f"{word:20} {sounds}")


def draw_spectrograms(clips, path):
    from matplotlib.figure import Figure  # slow to load, and needed only here

    columns = min(int(np.sqrt(len(clips))), 7)
    rows = -(-len(clips) // columns)
    figure = Figure(figsize=(19, min(2.8 * rows, 14)), layout="constrained")
    for number, clip in enumerate(clips, 1):
        x = np.pad(audio.mono(audio.read(clip.path)), 1024)
        size = 4096 if clip.name.startswith("Music") else 1024
        hertz, times, power = signal.spectrogram(
            x, RATE, "hann", size, size - min(max(len(x) // 1200, 32), size))
        shown = (hertz > 40) & (hertz < 12000)
        level = 10 * np.log10(power[shown] / power.max() + 1e-12)
        axes = figure.add_subplot(rows, columns, number)
        axes.pcolormesh(times, hertz[shown], level, vmin=-60, vmax=0, cmap="magma")
        axes.set(yscale="log", ylim=(80, 11000))
        axes.set_title(clip.path.stem, fontsize=9, pad=2)
        axes.tick_params(labelsize=6)
    figure.savefig(path)


def _survey(title, clips, figure_of):
    """Prints the range of a figure over the clips, and returns it by clip name."""
    figures = {clip.name: figure_of(clip) for clip in clips}
    ends = (f"{figures[name]:.1f} ({name.split('/')[-1]})"
            for name in (min(figures, key=figures.get), max(figures, key=figures.get)))
    print(f"{title}: {' to '.join(ends)}")
    return figures


@cache
def _decoded(path):
    return audio.read(path).astype(np.float32)


def _played(clip):
    return _decoded(clip.path) * clip.volume


def _seconds(clip):
    return len(_decoded(clip.path)) / RATE


def _bands(clip):
    """Power by third of an octave (rows, from 250 Hz) and by tenth of a second (columns)."""
    x, size = _played(clip), audio.samples(0.1)
    channels = np.pad(audio.stereo(x).T, ((0, 0), (size, size)))
    hertz, _, power = signal.spectrogram(channels, RATE, "hann", size, size * 3 // 4)
    edges = np.searchsorted(hertz, 250 * 2 ** (np.arange(14) / 3))
    return np.add.reduceat(power.sum(axis=0), edges)[:-1]
