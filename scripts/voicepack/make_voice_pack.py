#!/usr/bin/env python3
"""Generates the caller's voice pack: the 75 ball calls, the count-down, the phrases (espeak-ng,
a female voice a little slower than its default) and the sound effects (sox), all as MP3 (lame).

    make_voice_pack.py OUT_DIR            writes OUT_DIR/female_new_1/*.mp3 and OUT_DIR/<hex>.mp3
    make_voice_pack.py --settings         prints the settings document's sound-effect assets

The sound effects are named by the MD5 of "bingo-sfx:" and their name, the way the settings
document names its sound files. Nothing here is committed: the build writes into its own tree.
"""
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile

VOICE = "en-us+f3"
SPEED = "150"  # words a minute; espeak-ng's default is 175
VOICE_FOLDER = "female_new_1"
LETTERS = "bingo"

PHRASES = {
    "badbingo": "Bad bingo.",
    "bingo": "Bingo!",
    "bingo_we_have_a_winner": "Bingo! We have a winner!",
    "blank": None,  # a short silence
    "boominer2": "Boom!",
    "booster_ready": "Booster ready!",
    "congratulationsleveledup": "Congratulations! You levelled up!",
    "find_nugget": "Find the nugget!",
    "find_shovel": "Find the shovel!",
    "gifts": "You have gifts!",
    "go": "Go!",
    "goodluck": "Good luck!",
    "ice3": "Ice blast!",
    "itswilddaub": "It's a wild daub!",
    "miner2daub": "Dig!",
    "notagoodbingo": "That's not a good bingo.",
    "pickaxe": "Pickaxe!",
    "powerupready": "Power up ready!",
    "ready": "Ready?",
    "roundover": "Round over.",
    "snowblast": "Snow blast!",
    "soil1": "Dig.",
    "soil2": "Dig deeper.",
    "soil3": "Almost there!",
}
COUNTDOWN = {"1": "One", "2": "Two", "3": "Three"}


def chime(*notes, length=0.35):
    return [["synth", str(length), "pluck", n, "fade", "0", str(length), str(length * 0.8)] for n in notes]


def tone(kind, freq, length, fade=None):
    fade = fade if fade is not None else length * 0.7
    return [["synth", str(length), kind, freq, "fade", "0", str(length), str(fade)]]


def noise(length, low, high):
    return [["synth", str(length), "pinknoise", "sinc", f"{low}-{high}", "fade", "q", str(length * 0.4),
             str(length), str(length * 0.5), "vol", "0.6"]]


# name -> list of segments, each a list of sox effect arguments on a silent input; the segments
# play one after the other.
EFFECTS = {
    "daub": tone("sine", "900-400", 0.08),
    "daub_wild": chime("E6", "B6", length=0.15),
    "bingo_win": chime("C5", "E5", "G5", length=0.14) + chime("C6", length=0.5),
    "bad_bingo": [tone("square", "300-120", 0.45)[0] + ["vol", "0.4"]],
    "coins": chime("B6", "E7", "B6", "E7", length=0.09),
    "chest_open": noise(0.25, 200, 1200) + chime("G5", "D6", length=0.25),
    "chest_land": tone("sine", "160-60", 0.2),
    "count_tick": tone("sine", "1500", 0.04, 0.03),
    "popup_open": noise(0.3, 800, 4000),
    "popup_close": tone("sine", "500-250", 0.12),
    "button_click": tone("sine", "1200-800", 0.05, 0.04),
    "card_boosters": chime("A5", "C#6", "E6", length=0.12),
    "booster_ready": chime("E5", "A5", "E6", length=0.16),
    "booster_collect": tone("sine", "400-1600", 0.2),
    "level_up": chime("C5", "E5", "G5", "C6", length=0.16) + chime("E6", "G6", length=0.35),
    "lobby_enter": noise(0.4, 300, 2500) + chime("G5", length=0.4),
    "room_enter": noise(0.35, 400, 3000),
    "round_start": chime("G4", "C5", length=0.2) + chime("G5", length=0.45),
    "round_end": chime("G5", "E5", "C5", length=0.2),
    "ball_drop": tone("sine", "700-200", 0.15) + tone("sine", "200-120", 0.1),
    "xp_fly": tone("triangle", "600-1800", 0.25),
    "carousel_whoosh": noise(0.45, 500, 5000),
    "reward_fanfare": chime("C5", "C5", "G5", length=0.12) + chime("C6", "G5", "C6", length=0.22),
    "freeze": noise(0.5, 3000, 9000) + chime("B6", length=0.3),
}


def effect_file(name):
    return hashlib.md5(("bingo-sfx:" + name).encode()).hexdigest() + ".mp3"


def run(args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def encode(wav, mp3):
    run(["lame", "--quiet", "-m", "m", "-b", "64", wav, mp3])


def speak(text, wav):
    run(["espeak-ng", "-v", VOICE, "-s", SPEED, "-w", wav, text])


def synthesize(segments, wav, scratch):
    parts = []
    for i, effects in enumerate(segments):
        part = os.path.join(scratch, f"part{i}.wav")
        run(["sox", "-n", "-r", "22050", "-c", "1", part] + effects)
        parts.append(part)
    run(["sox"] + parts + [wav] if len(parts) > 1 else ["sox", parts[0], wav])


def generate(out):
    missing = [tool for tool in ("espeak-ng", "sox", "lame") if shutil.which(tool) is None]
    if missing:
        sys.exit("voice pack: " + ", ".join(missing) + " not installed; run scripts/install")
    voice_dir = os.path.join(out, VOICE_FOLDER)
    os.makedirs(voice_dir, exist_ok=True)
    lines = dict(COUNTDOWN)
    for column, letter in enumerate(LETTERS):
        for number in range(column * 15 + 1, column * 15 + 16):
            lines[f"{letter}{number}"] = f"{letter.upper()}. {number}"
    lines.update(PHRASES)
    with tempfile.TemporaryDirectory() as scratch:
        wav = os.path.join(scratch, "line.wav")
        for name, text in lines.items():
            if text is None:
                run(["sox", "-n", "-r", "22050", "-c", "1", wav, "trim", "0", "0.3"])
            else:
                speak(text, wav)
            encode(wav, os.path.join(voice_dir, name + ".mp3"))
        for name, segments in EFFECTS.items():
            synthesize(segments, wav, scratch)
            encode(wav, os.path.join(out, effect_file(name)))


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "--settings":
        for name in EFFECTS:
            print(f'    <asset id="sfx_{name}" res_url="fnal/{effect_file(name)}" type="sound"/>')
        return
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    generate(sys.argv[1])


if __name__ == "__main__":
    main()
