"""The speech engine. To change it, replace this file: `speak` is all that the clips need."""

import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy import ndimage

import audio

VOICES = {
    # A little slower than it comes; the Russian voice has no pace to set.
    "en": """(voice_cmu_us_slt_arctic_hts)
             (set! hts_engine_params (cons '("-r" 0.92) hts_engine_params))""",
    "ru": "(voice_msu_ru_nsh_clunits)",
}
SENTENCE_PAUSE = 0.22
# Decibels by which a sound is raised; without them "four" is hard to tell from "or".
FAINT_PHONES = {"en": {"f": 11, "th": 10, "v": 6, "p": 4, "k": 4, "s": 3}, "ru": {}}
SAVE = """(set! said {utterance})
          (utt.save.wave said "{file}.wav" 'riff)
          (utt.save.segs said "{file}.phones")"""
PLAIN_PUNCTUATION = str.maketrans({"—": ",", "–": ",", "’": "'", "…": ".", **dict.fromkeys('«»“”"\\')})


def speak(text, language):
    """The text as a signal. In Russian, a + goes before a vowel to stress it."""
    parts, start = [], 0
    with tempfile.TemporaryDirectory() as folder:
        files = {Path(folder, str(i)): each for i, each in enumerate(_sentences(text))}
        _festival(language, [SAVE.format(utterance=_utterance(sentence), file=file)
                             for file, sentence in files.items()])
        for file in files:
            sentence = _articulated(audio.read(f"{file}.wav"), Path(f"{file}.phones"), language)
            parts.append((start, sentence))
            start += len(sentence) / audio.RATE + SENTENCE_PAUSE
    return audio.mix(parts)


def pronunciations(texts, language):
    """Each word of the texts with the sounds that the engine gives it, as a set of pairs."""
    show = """(mapcar (lambda (word)
                (format t "\\n%s" (item.name word))
                (mapcar (lambda (phone) (format t " %s" (item.name phone)))
                        (apply append (mapcar item.daughters
                                              (item.relation.daughters word 'SylStructure)))))
              (utt.relation.items {} 'Word))"""
    output = _festival(language, [show.format(_utterance(sentence))
                                  for text in texts for sentence in _sentences(text)])
    return {tuple(line.lower().split(" ", 1)) for line in output.splitlines() if " " in line}


def _articulated(x, phones, language):
    """A sentence with its faint consonants brought out and the silence at its ends cut off."""
    rows = [line.split() for line in phones.read_text().splitlines()[1:]]
    ends = [audio.samples(float(end)) for end, _, _ in rows]
    lift = np.zeros(len(x))
    for start, end, (_, _, phone) in zip([0, *ends], ends, rows):
        lift[start:end] = FAINT_PHONES[language].get(phone, 0)
    lift = audio.gain(ndimage.uniform_filter1d(lift, audio.samples(0.02))) - 1
    x = x + lift * audio.filtered(x, "highpass", 1500)
    spoken = x[max(ends[0] - audio.samples(0.04), 0):ends[-2] + audio.samples(0.06)]
    return audio.faded(spoken, 0.01, 0.04)


def _sentences(text):
    plain = text.translate(PLAIN_PUNCTUATION).replace(" ,", ",")
    return re.split(r"(?<=[.!?])\s+", plain.strip())


def _utterance(sentence):
    return f'(utt.synth (Utterance Text "{sentence}"))'


def _festival(language, commands):
    with tempfile.NamedTemporaryFile("w", suffix=".scm", encoding="utf-8") as script:
        script.write("\n".join([VOICES[language], *commands]))
        script.flush()
        return subprocess.run(["festival", "--batch", script.name], check=True,
                              stdout=subprocess.PIPE, encoding="utf-8").stdout
