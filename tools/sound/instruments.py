"""Plays notes on the instruments of a General MIDI sound font."""

import struct
import subprocess
import tempfile
from pathlib import Path

import audio

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RING_OUT = 3  # seconds left for the last note to die away

PROGRAMS = {
    "piano": 0, "electric_piano": 4, "celesta": 8, "glockenspiel": 9, "music_box": 10,
    "vibraphone": 11, "marimba": 12, "xylophone": 13, "accordion": 21, "guitar": 24,
    "jazz_guitar": 26, "muted_guitar": 28, "double_bass": 32, "electric_bass": 33,
    "fretless_bass": 35, "synth_bass": 38, "cello": 42, "pizzicato": 45, "harp": 46, "timpani": 47,
    "strings": 49, "oohs": 53, "trumpet": 56, "tuba": 58, "horn": 60, "oboe": 68, "bassoon": 70,
    "clarinet": 71, "flute": 73, "recorder": 74, "pan_flute": 75, "ocarina": 79, "square_lead": 80,
    "warm_pad": 89, "banjo": 105, "kalimba": 108, "steel_drum": 114,
}
# Each of these is one key of the drum kit, so its notes' pitches do not matter.
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "cymbal": 49, "tambourine": 54, "bongo": 60, "conga": 63,
    "wood_block": 76, "low_block": 77, "triangle": 81, "shaker": 82,
}
DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, PROGRAM_CHANGE = 0x80, 0x90, 0xC0


def play(instrument, notes, unit):
    """A dry stereo signal of the notes, whose times count in `unit` seconds."""
    with tempfile.TemporaryDirectory() as folder:
        score, sound = Path(folder, "score.mid"), Path(folder, "sound.wav")
        score.write_bytes(_midi_file(instrument, notes, unit))
        subprocess.run(
            ["fluidsynth", "-niq", "--reverb=0", "--chorus=0", "--gain=1", "-O", "float",
             "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0",
             "-r", str(audio.RATE), "-F", sound, SOUND_FONT, score],
            check=True, capture_output=True)
        return audio.read(sound)


def _midi_file(instrument, notes, unit):
    channel = DRUM_CHANNEL if instrument in DRUMS else 0
    events = [] if channel else [(0, [PROGRAM_CHANGE, PROGRAMS[instrument]])]
    for note in notes:
        key = DRUMS.get(instrument, note.pitch)
        events.append((note.start * unit, [NOTE_ON | channel, key, round(127 * note.force)]))
        events.append(((note.start + note.length) * unit, [NOTE_OFF | channel, key, 0]))
    # A millisecond a tick. At one tick, notes end before others begin.
    events = sorted(((round(1000 * time), message) for time, message in events),
                    key=lambda event: (event[0], event[1][0] & 0xF0 == NOTE_ON))
    end = events[-1][0] + 1000 * RING_OUT
    events += [(end, [NOTE_OFF | channel, 0, 0]), (end, [0xFF, 0x2F, 0])]

    track, now = b"", 0
    for tick, message in events:
        track += _variable_length(tick - now) + bytes(message)
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)
