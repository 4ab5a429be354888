"""The narrator: each line of Voice/<language>/script.txt becomes a clip."""

import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np
import soundfile

import audio
import speech
from clip import Clip

VOLUME = 0.85
LOUDNESS = -15
CEILING = -4.5  # leaves room in the mix for the music and an effect
KILOBITS = 40
PRESENCE = 0.6  # treble added, for the consonants' sake

# By language: the hertz between which the voice lies, the semitones by which it is raised, and
# how many times wider its tune swings.
MANNERS = {"en": (110, 400, 1.5, 1.6), "ru": (60, 260, 1.0, 1.1)}
EXCLAMATION_LIFT = 1
# A short call comes out flat, so it is given a rise and a fall of this many semitones.
CALL_ARCH = 1.8
CALL_SECONDS = 1
INTONATION = """
random_initializeWithSeedUnsafelyButPredictably: 1
sound = Read from file: "{file}"
To Pitch: 0.01, {lowest}, {highest}
middle = Get quantile: 0, 0, 0.5, "Hertz"
selectObject: sound
edit = To Manipulation: 0.01, {lowest}, {highest}
tune = Extract pitch tier
Formula: "middle * max(0.7, min(self / middle, 1.45)) ^ {swing}"
Formula: "self * 2 ^ (({lift} + {arch} * cos(2 * pi * (x / xmax - 0.4))) / 12)"
plusObject: edit
Replace pitch tier
selectObject: edit
Get resynthesis (overlap-add)
Save as WAV file: "{file}"
"""


def clips():
    for script in sorted(audio.SOUNDS.glob("Voice/*/script.txt")):
        language = script.parent.name
        respellings = _table(script.with_name("pronunciation.txt"))
        for name, text in _table(script).items():
            if text.startswith("@"):
                text = _story(language)[text[1:]]
            spoken = re.sub(r"[\w+]+", lambda word: respellings.get(word[0].lower(), word[0]), text)
            yield Clip(f"Voice/{language}/{name}-{language}",
                       {"language": language, "text": text, "spoken": spoken},
                       render, KILOBITS, VOLUME)


def render(line):
    x = speech.speak(line["spoken"], line["language"])
    x = _enlivened(x, *MANNERS[line["language"]], exclaims=line["text"].endswith("!"))
    x = audio.filtered(x, "bandpass", (85, 10000))
    x += PRESENCE * audio.filtered(x, "highpass", 2500, order=1)
    return audio.mastered(x, LOUDNESS, CEILING)


def _enlivened(x, lowest, highest, lift, swing, exclaims):
    """The speech with the tune of someone talking to a child, not reading the news."""
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder, "line.wav")
        soundfile.write(file, np.pad(x, audio.samples(0.1)), audio.RATE)
        script = Path(folder, "intonation.praat")
        script.write_text(INTONATION.format(
            file=file, lowest=lowest, highest=highest, swing=swing,
            lift=lift + EXCLAMATION_LIFT * exclaims,
            arch=CALL_ARCH * (len(x) < audio.samples(CALL_SECONDS))))
        subprocess.run(["praat", "--no-pref-files", "--run", script], check=True)
        return audio.trimmed(audio.read(file), floor=-54)


def _table(path):
    """Lines of a key, spaces and a text; # starts a comment line."""
    lines = (line.strip() for line in path.read_text(encoding="utf-8").splitlines())
    return dict(line.split(maxsplit=1) for line in lines if line and not line.startswith("#"))


def _story(language):
    """The loading screen's texts by key."""
    path = audio.SOUNDS.parent / f"Localization/{language}/storyLocalizable-{language}.txt"
    entries = re.findall(r'^"(\w+)"\s*=\s*"(.*)"', path.read_text(encoding="utf-8"), re.MULTILINE)
    return {key: text.replace("\\n", " ") for key, text in entries}
