"""Reads the part of ABC notation that the scores and the effects use.

That is: notes with accidentals, octaves and lengths; rests; ties; [CEG] chords; "Am7" chord
symbols; bar lines. Times are counted in the unit note length.
"""

import re
from dataclasses import dataclass, field
from fractions import Fraction

STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"^": 1, "#": 1, "=": 0, "": 0, "_": -1, "b": -1}
FIFTHS = "FCGDAEB"
MIDDLE_C = 60
CHORD_KINDS = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
    "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "sus4": (0, 5, 7), "dim": (0, 3, 6),
}

PITCH = r"([\^=_]?)([A-Ga-g])([,']*)"
TOKEN = re.compile(
    rf'"(?P<symbol>[^"]+)"|(?P<bar>\|)|(?P<wrong>[^\s\[\^=_A-Ga-gz])'
    rf"|(?P<sound>\[[^\]]+\]|{PITCH}|z)(?P<times>\d*)(?P<over>/\d*)?(?P<tie>-?)")


@dataclass
class Note:
    start: float
    length: float
    pitch: int  # MIDI key
    force: float = 0.7  # 0 to 1


@dataclass
class Chord:
    start: float
    tones: tuple  # pitch classes, the root first
    bass: int


@dataclass
class Phrase:
    notes: list = field(default_factory=list)
    chords: list = field(default_factory=list)
    length: float = 0

    def chord_at(self, time):
        return [chord for chord in self.chords if chord.start <= time][-1]


def parse(text, key="C", bar=None):
    """The text as a Phrase. With `bar`, every bar must be that many units long."""
    phrase, signature = Phrase(), _signature(key)
    accidentals, tied, bar_start = {}, {}, 0
    for token in TOKEN.finditer(text):
        if token["wrong"] or (token["bar"] and bar and phrase.length - bar_start != bar):
            raise ValueError(f"wrong note or bar length at ...{text[:token.end()][-40:]}")
        if token["bar"]:
            accidentals, bar_start = {}, phrase.length
        elif token["symbol"]:
            phrase.chords.append(_chord(token["symbol"], phrase.length))
        else:
            over = int(token["over"][1:] or 2) if token["over"] else 1
            length = Fraction(int(token["times"] or 1), over)
            sounding = {}
            for accidental, letter, octaves in re.findall(PITCH, token["sound"]):
                octave = letter.islower() + octaves.count("'") - octaves.count(",")
                natural = MIDDLE_C + 12 * octave + STEPS[letter.upper()]
                if accidental:
                    accidentals[natural] = ACCIDENTALS[accidental]
                pitch = natural + accidentals.get(natural, signature.get(letter.upper(), 0))
                if pitch not in tied:
                    phrase.notes.append(Note(phrase.length, 0, pitch))
                sounding[pitch] = tied.get(pitch, phrase.notes[-1])
                sounding[pitch].length += length
            tied = sounding if token["tie"] else {}
            phrase.length += length
    return phrase


def _signature(key):
    """The letters that a major or minor key, such as "Bb" or "Em", raises or lowers."""
    letter, accidental, minor = re.fullmatch(r"([A-G])([#b]?)(m?)", key).groups()
    sharps = FIFTHS.index(letter) - 1 + 7 * ACCIDENTALS[accidental] - (3 if minor else 0)
    return dict.fromkeys(FIFTHS[:sharps], 1) if sharps >= 0 else dict.fromkeys(FIFTHS[sharps:], -1)


def _chord(symbol, start):
    def pitch_class(name):
        return (STEPS[name[0]] + ACCIDENTALS[name[1:]]) % 12

    root, kind, bass = re.fullmatch(r"([A-G][#b]?)(\w*)(?:/([A-G][#b]?))?", symbol).groups()
    tones = tuple((pitch_class(root) + step) % 12 for step in CHORD_KINDS[kind])
    return Chord(start, tones, pitch_class(bass or root))
