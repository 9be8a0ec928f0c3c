#!/usr/bin/env python3
"""Generates the background music the settings document names under sounds/ (sox, then lame):

    make_room_sounds.py OUT_DIR      writes OUT_DIR/bg_lobby.mp3, bg_garden.mp3, bg_beach.mp3 and
                                     bg_special.mp3

Each tune is a short loop (the settings play it with loop -1): a melody over a bass line and soft
chords, in an even tempo so that the end meets the start. The back end serves the folder under
/files/sounds/. Nothing here is committed: the build writes into its own tree.
"""
import os
import shutil
import subprocess
import sys
import tempfile

RATE = "22050"

# name -> (beat in seconds, melody, bass, chords); a note is (pitch or None for a rest, beats).
TUNES = {
    # The lobby: bright and bouncy, C major.
    "bg_lobby": (0.25,
                 [("E5", 1), ("G5", 1), ("C6", 2), ("G5", 1), ("E5", 1), ("D5", 2),
                  ("F5", 1), ("A5", 1), ("D6", 2), ("C6", 1), ("A5", 1), ("G5", 2),
                  ("E5", 1), ("G5", 1), ("A5", 1), ("G5", 1), ("E5", 1), ("C5", 1), ("D5", 2),
                  ("E5", 1), ("D5", 1), ("C5", 2), ("G4", 2), ("C5", 2)] * 2,
                 [("C3", 4), ("G2", 4), ("F2", 4), ("G2", 4), ("A2", 4), ("F2", 4), ("G2", 4), ("C3", 4)] * 2,
                 [(("C4", "E4", "G4"), 8), (("F4", "A4", "C5"), 8), (("A3", "C4", "E4"), 4), (("G3", "B3", "D4"), 4),
                  (("C4", "E4", "G4"), 8)] * 2),
    # Classic Garden: a gentle waltz-like walk, G major, a little slower.
    "bg_garden": (0.3,
                  [("D5", 2), ("G5", 1), ("B5", 1), ("A5", 2), ("G5", 2), ("E5", 2), ("F#5", 1), ("G5", 1),
                   ("D5", 4), ("B4", 2), ("C5", 1), ("D5", 1), ("E5", 2), ("C5", 2), ("A4", 2), ("B4", 1),
                   ("C5", 1), ("D5", 4), ("G5", 2), ("F#5", 1), ("E5", 1), ("D5", 2), ("B4", 2), ("C5", 2),
                   ("A4", 2), ("G4", 4)] * 2,
                  [("G2", 4), ("D3", 4), ("C3", 4), ("D3", 4), ("E3", 4), ("C3", 4), ("D3", 4), ("G2", 4),
                   ("C3", 4), ("A2", 4), ("D3", 4), ("G2", 4)] * 2,
                  [(("G3", "B3", "D4"), 8), (("C4", "E4", "G4"), 8), (("E3", "G3", "B3"), 8),
                   (("D4", "F#4", "A4"), 8), (("C4", "E4", "G4"), 8), (("G3", "B3", "D4"), 8)] * 2),
    # Classic Beach: a laid-back island shuffle, F major.
    "bg_beach": (0.28,
                 [("C5", 1), ("F5", 1), ("A5", 2), ("G5", 1), ("F5", 1), ("D5", 2), ("C5", 1), ("D5", 1),
                  ("F5", 2), ("G5", 2), ("A5", 2), ("A#5", 1), ("A5", 1), ("G5", 2), ("E5", 2), ("F5", 2),
                  (None, 2), ("C6", 1), ("A5", 1), ("G5", 2), ("F5", 2)] * 2,
                 [("F2", 4), ("D3", 4), ("A#2", 4), ("C3", 4), ("F2", 4), ("A#2", 4), ("C3", 4), ("F2", 4)] * 2,
                 [(("F3", "A3", "C4"), 8), (("A#3", "D4", "F4"), 8), (("F3", "A3", "C4"), 4),
                  (("A#3", "D4", "F4"), 4), (("C4", "E4", "G4"), 4), (("F3", "A3", "C4"), 4)] * 2),
    # Treasure Walk: an adventurous march, A minor.
    "bg_special": (0.26,
                   [("A4", 1), ("C5", 1), ("E5", 2), ("D5", 1), ("C5", 1), ("B4", 2), ("A4", 1), ("B4", 1),
                    ("C5", 1), ("E5", 1), ("A5", 4), ("G5", 1), ("F5", 1), ("E5", 2), ("D5", 1), ("E5", 1),
                    ("C5", 2), ("B4", 1), ("G#4", 1), ("A4", 2), ("E4", 2), ("A4", 2)] * 2,
                   [("A2", 4), ("F2", 4), ("C3", 4), ("E2", 4), ("A2", 4), ("D3", 4), ("E2", 4), ("A2", 4)] * 2,
                   [(("A3", "C4", "E4"), 8), (("C4", "E4", "G4"), 8), (("D4", "F4", "A4"), 8),
                    (("E3", "G#3", "B3"), 4), (("A3", "C4", "E4"), 4)] * 2),
}


def run(args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def voice(notes, beat, wav, scratch, make):
    """Renders one voice note by note and joins the notes."""
    parts = []
    for i, (pitch, beats) in enumerate(notes):
        part = os.path.join(scratch, f"{os.path.basename(wav)}.{i}.wav")
        length = beats * beat
        if pitch is None:
            run(["sox", "-n", "-r", RATE, "-c", "1", part, "trim", "0", str(length)])
        else:
            run(["sox", "-n", "-r", RATE, "-c", "1", part] + make(pitch, length))
        parts.append(part)
    run(["sox"] + parts + [wav])


def lead(pitch, length):
    return ["synth", str(length), "pluck", pitch, "fade", "0", str(length), str(length * 0.6), "vol", "0.55"]


def bass(pitch, length):
    return ["synth", str(length), "triangle", pitch, "fade", "0.01", str(length), str(length * 0.5), "vol", "0.5"]


def pad(pitches, length):
    synth = ["synth", str(length)]
    for p in pitches:
        synth += ["sine", p]
    return synth + ["remix", "-", "fade", "0.2", str(length), "0.3", "vol", "0.18"]


def generate(out):
    missing = [tool for tool in ("sox", "lame") if shutil.which(tool) is None]
    if missing:
        sys.exit("room sounds: " + ", ".join(missing) + " not installed; run scripts/install")
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        for name, (beat, melody, bassline, chords) in TUNES.items():
            tracks = []
            for label, notes, make in (("lead", melody, lead), ("bass", bassline, bass)):
                wav = os.path.join(scratch, f"{name}_{label}.wav")
                voice(notes, beat, wav, scratch, make)
                tracks.append(wav)
            wav = os.path.join(scratch, f"{name}_pad.wav")
            parts = []
            for i, (pitches, beats) in enumerate(chords):
                part = os.path.join(scratch, f"{name}_pad.{i}.wav")
                run(["sox", "-n", "-r", RATE, "-c", "1", part] + pad(pitches, beats * beat))
                parts.append(part)
            run(["sox"] + parts + [wav])
            tracks.append(wav)
            mixed = os.path.join(scratch, f"{name}.wav")
            run(["sox", "-m"] + tracks + [mixed, "norm", "-3"])
            run(["lame", "--quiet", "-m", "m", "-b", "96", mixed, os.path.join(out, name + ".mp3")])


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    generate(sys.argv[1])


if __name__ == "__main__":
    main()
