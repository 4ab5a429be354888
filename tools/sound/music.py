"""The music: each Music/*.abc is a tune with chord symbols and a band that plays it.

The header's P: gives the order of the sections, and each of its `%%play` lines adds a player:

    %%play INSTRUMENT  WHAT  OCTAVE  DECIBELS  PAN  TURNS

WHAT is `tune`, `second` (the tune, a third to a sixth lower on the chord), or a pattern with one
sign a unit note, repeated through the section:

    R T F   the bass note, third and fifth, low       c     the chord
    1 - 6   the chord's tones, upwards                x o   a drum stroke, loud or soft
    -       holds the note before                     .     a rest

DECIBELS is the player's loudness beside the others', PAN runs from -1 to 1, and TURNS has a sign
for each section in P:, x to play and . to rest.
"""

import re
from dataclasses import replace
from fractions import Fraction

import numpy as np

import audio
import instruments
import notation
from clip import Clip
from notation import Note

VOLUME = 0.15
LOUDNESS = -15
CEILING = -2.5
KILOBITS = 72

LOWEST_BASS = 40  # E2; a tablet's speaker gives little below it
LOWEST_CHORD_TONE = 53  # F3
LEGATO = 0.94
LOOSENESS = 0.008  # seconds by which a player may be late


def clips():
    for path in sorted(audio.SOUNDS.glob("Music/*.abc")):
        yield Clip(f"Music/{path.stem}", path.read_text(), render, KILOBITS, VOLUME, loop=True)


class Score:
    def __init__(self, text):
        self.players = [line.split() for line in re.findall(r"^%%play (.*)", text, re.MULTILINE)]
        swing = re.search(r"^%%swing (.*)", text, re.MULTILINE)
        self.swing = float(swing[1]) if swing else 0  # how late the off-beats are, in units

        header, key, body = re.split(r"^K:(.*)", re.sub(r"%.*", "", text), flags=re.MULTILINE)
        fields = dict(re.findall(r"^(\w):(.*)", header, re.MULTILINE))
        beat, tempo = fields["Q"].split("=")
        self.unit = float(Fraction(fields["L"]) / Fraction(beat)) * 60 / int(tempo)
        self.bar = Fraction(fields["M"]) / Fraction(fields["L"])
        sections = {name: notation.parse(notes, key.strip(), self.bar)
                    for name, notes in re.findall(r"P:(\w)([^P]*)", body)}
        self.sections = [sections[name] for name in fields["P"].strip()]
        self.seconds = self.unit * sum(section.length for section in self.sections)

    def performance(self, what, octave, turns, random):
        """One player's notes through the whole piece, with a human touch."""
        notes, start = [], 0
        for section, turn in zip(self.sections, turns, strict=True):
            for note in _part(section, what) if turn == "x" else []:
                begin, end = self._swung(note.start), self._swung(note.start + note.length)
                accent = 0.07 if note.start % self.bar == 0 else -0.04 * float(note.start % 2)
                swell = 0.06 * np.sin(np.pi * float(note.start / (4 * self.bar) % 1))
                notes.append(Note(start + begin + random.uniform(0, LOOSENESS) / self.unit,
                                  (end - begin) * LEGATO, note.pitch + 12 * octave,
                                  note.force + accent + swell + random.uniform(-0.03, 0.03)))
            start += section.length
        return notes

    def _swung(self, time):
        return float(time) + self.swing * (1 - abs(float(time) % 2 - 1))


def render(text):
    score, random, stems = Score(text), np.random.default_rng(1), []
    for instrument, what, octave, level, pan, turns in score.players:
        notes = score.performance(what, int(octave), turns, random)
        stem = _panned(instruments.play(instrument, notes, score.unit), float(pan))
        stems.append((0, stem * audio.gain(LOUDNESS + float(level) - audio.loudness(stem))))
    x = audio.filtered(audio.mix(stems), "bandpass", (55, 7500))
    x = audio.fold(audio.reverberated(x, wet=0.3, seconds=1.8), audio.samples(score.seconds))
    # The seam goes just before the first beat, where no note is starting.
    x = np.roll(x, audio.samples(0.02), axis=0)
    return audio.mastered(x, LOUDNESS, CEILING, loop=True)


def _part(section, what):
    if what == "tune":
        return section.notes
    if what == "second":
        return [replace(note, pitch=_below(note.pitch, section.chord_at(note.start)))
                for note in section.notes if note.length >= 2]
    notes = []
    changes = [chord.start for chord in section.chords]
    for stroke in re.finditer(r"[^.-]-*", (what * int(section.length))[:int(section.length)]):
        # A held note is played anew where the chord changes under it.
        cuts = [stroke.start(), *(at for at in changes if stroke.start() < at < stroke.end())]
        for start, end in zip(cuts, [*cuts[1:], stroke.end()]):
            chord = section.chord_at(start)
            sign = "R" if stroke[0][0] in "TF" and chord.start == start else stroke[0][0]
            force = 0.45 if sign == "o" else 0.6
            notes += [Note(start, end - start, pitch, force) for pitch in _pitches(sign, chord)]
    return notes


def _pitches(sign, chord):
    if sign in "xo":
        return [0]
    if sign in "RTF":
        return [_from(LOWEST_BASS, {"R": chord.bass, "T": chord.tones[1], "F": chord.tones[2]}[sign])]
    # Every chord is kept within the same octave, so its tones move by the smallest steps.
    close = sorted(_from(LOWEST_CHORD_TONE, tone) for tone in chord.tones[-3:])
    return close if sign == "c" else [(close + [pitch + 12 for pitch in close])[int(sign) - 1]]


def _from(lowest, pitch_class):
    return lowest + (pitch_class - lowest) % 12


def _below(pitch, chord):
    return next(pitch - step for step in (3, 4, 8, 9, 5, 7, 6, 12) if
                (pitch - step) % 12 in chord.tones or step == 12)


def _panned(x, pan):
    """The sound font's own stereo image, narrowed and moved."""
    angle = (pan + 1) * np.pi / 4
    return np.outer(audio.mono(x), [np.cos(angle), np.sin(angle)]) + 0.2 * (x - x[:, ::-1])
