"""Measures the finished clips, as they decode. A check prints its figures and returns its faults."""

import difflib
import json
import re
import shutil
import subprocess
import tempfile
from functools import cache
from itertools import chain
from pathlib import Path

import numpy as np
import soundfile
from scipy import ndimage, signal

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
    for name, jump in _survey("jump across the seam over the largest step beside it, dB", loops,
                              lambda clip: seam_jump(_decoded(clip.path))).items():
        if jump > SEAM_OVER_REST:
            yield f"{name} jumps at its seam: {jump:.1f} dB"


def seam_click(x):
    """How far the treble at a loop's seam stands over its highest elsewhere, in decibels."""
    middle, reach = len(x) // 2, audio.samples(0.002)
    treble = np.abs(audio.filtered(np.roll(audio.mono(x), middle), "highpass", 4000, 4, loop=True))
    seam = np.s_[middle - reach:middle + reach]
    return audio.decibels(treble[seam].max()) - audio.decibels(np.delete(treble, seam).max())


def seam_jump(x):
    """The step from the last sample to the first, over the largest step within 5 ms of the seam."""
    x, reach = audio.stereo(x), audio.samples(0.005)
    jump = np.abs(x[0] - x[-1]).max()
    beside = np.abs(np.diff(np.concatenate([x[-reach:], x[:reach]]), axis=0))
    beside = np.delete(beside, reach - 1, axis=0)  # the seam's own step
    return audio.decibels(jump) - audio.decibels(beside.max())


def check_play(scene, driver, content, commands):
    """Plays a scene three times: as it is, with its voices silent, and with only its music.

    The game is deterministic and its mixer adds its sources, so the differences between the
    recordings are the voices and the effects alone, as they sounded in the play.
    """
    plays = {}
    with tempfile.TemporaryDirectory() as folder:
        for silent in ((), ("Voice",), ("Voice", "Effects")):
            plays[silent] = _play(scene, driver, content, commands, Path(folder), silent)
    (full, events), (unvoiced, events_unvoiced), (music, events_music) = plays.values()
    if not events == events_unvoiced == events_music:
        return ["the three plays went differently, so they cannot be compared"]
    voice, effects = full - unvoiced, unvoiced - music
    speaking = _sounding(events, "Voice", len(full))
    print(f"{scene}: {len(full) / RATE:.0f} s played, a voice for {speaking.sum() / RATE:.0f} s, "
          f"{sum(1 for e in events if e[1] == 'audio' and '/Voice/' in e[2])} lines")
    near = ndimage.maximum_filter1d(speaking, audio.samples(0.1))  # events come once a frame
    print(f"voice outside its lines: {audio.decibels(audio.peak(voice[~near])):.1f} dBFS "
          "(the recordings agree there)")

    lead = audio.loudness(voice[speaking]) - audio.loudness(music[speaking])
    print(f"while a voice speaks: voice {audio.loudness(voice[speaking]):.1f} LUFS, "
          f"music {audio.loudness(music[speaking]):.1f} LUFS, "
          f"effects {audio.loudness(effects[speaking]):.1f} LUFS; voice over music {lead:.1f} dB")
    # A line that the child cuts short by playing on is only its first syllable or two.
    leads, cut = {}, 0
    for start, end, path in _spans(events, "Voice", len(full)):
        frames = soundfile.info(audio.SOUNDS.parent / f"{path}.opus").frames
        if end - start < frames - audio.samples(0.05):
            cut += 1
            continue
        leads[f"{path.split('/')[-1]} at {start / RATE:.1f} s"] = (
            audio.loudness(voice[start:end]) - audio.loudness(music[start:end]))
    if not leads:
        return ["no line was heard to its end"]
    quietest = min(leads, key=leads.get)
    print(f"voice over music in each whole line: {leads[quietest]:.1f} dB ({quietest}) "
          f"to {max(leads.values()):.1f} dB, median {np.median(list(leads.values())):.1f} dB; "
          f"{len(leads)} lines whole, {cut} cut short by the play")

    clipped = int((np.abs(full) >= 32767 / 32768).sum())
    print(f"peak {audio.decibels(audio.peak(full)):.1f} dBFS, {clipped} samples at full scale")
    return [fault for fault, found in {
        "the music is too near the voice": lead < VOICE_OVER_MUSIC,
        f"the music is too near the voice in {quietest}": leads[quietest] < VOICE_OVER_MUSIC,
        "the mix clips": clipped > 0}.items() if found]


def _play(scene, driver, content, commands, folder, silent):
    """The recording of a play and the sounds that it reports, with some kinds of clip silenced."""
    name = "-".join(silent) or "full"
    played = folder / name
    shutil.copytree(content, played)
    for clip in audio.SOUNDS.rglob("*.opus"):
        into = played / clip.relative_to(audio.SOUNDS.parent)
        if clip.relative_to(audio.SOUNDS).parts[0] in silent:
            info = soundfile.info(clip)
            audio.write_opus(into, np.zeros((info.frames, info.channels)).squeeze(), 16)
        else:
            shutil.copyfile(clip, into)
    recording = folder / f"{name}.wav"
    answers = subprocess.run(
        [driver, "--scene", scene, "--content-dir", played, "--record", recording],
        input=commands, capture_output=True, encoding="utf-8", check=True).stdout
    events = [(event["t"], event["type"], event.get("path", ""))
              for line in answers.splitlines() for event in json.loads(line).get("events", [])
              if event["type"] in ("audio", "audio_end")]
    x, rate = soundfile.read(recording)
    assert rate == RATE
    return x, events


def _spans(events, kind, length):
    """(start, end, path) of each clip of that kind, in samples."""
    started = {}
    for t, event, path in events:
        if f"/{kind}/" not in path:
            continue
        if event == "audio":
            started[path] = audio.samples(t)
        elif path in started:
            yield started.pop(path), audio.samples(t), path
    for path, start in started.items():
        yield start, length, path


def _sounding(events, kind, length):
    sounding = np.zeros(length, bool)
    for start, end, _ in _spans(events, kind, length):
        sounding[start:end] = True
    return sounding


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


def draw_with_sox(clips, folder):
    """A spectrogram of each clip by sox, up to 8 kHz; with ImageMagick, a sheet for each folder."""
    folder.mkdir(parents=True, exist_ok=True)
    sheets = {}
    with tempfile.TemporaryDirectory() as scratch:
        for clip in clips:
            wav, png = Path(scratch, "clip.wav"), folder / f"{clip.path.stem}.png"
            soundfile.write(wav, audio.read(clip.path), RATE, "PCM_24")
            subprocess.run(["sox", wav, "-n", "rate", "16k", "spectrogram", "-x", "300", "-y", "129",
                            "-z", "70", "-r", "-o", png], check=True)
            label = f"{clip.path.stem}  {_seconds(clip):.2f} s"
            sheets.setdefault(clip.path.parent.name, []).extend(["-label", label, png])
    for name, labelled in sheets.items() if shutil.which("montage") else ():
        subprocess.run(["montage", "-font", "DejaVu-Sans", "-pointsize", "11", *labelled,
                        "-tile", "5x", "-geometry", "+3+3", folder / f"sheet-{name}.png"])
    print(f"{len(clips)} spectrograms from 0 to 8 kHz in {folder}")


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
