#!/usr/bin/env python3
"""Writes assets/art/lobby_background.json: the lobby's sky (violet to blue in fine bands, soft
lights, confetti) as the art library of settings asset "11", whose child "bg" the first screen shows."""
import json
import os
import random

W, H = 2048, 1536
TOP, BOTTOM = (0x2B, 0x10, 0x55), (0x4A, 0x6F, 0xD1)
BANDS = 96


def colour(rgb):
    return "#%02X%02X%02X" % rgb


def mix(t):
    return tuple(round(a + (b - a) * t) for a, b in zip(TOP, BOTTOM))


def main():
    parts = []
    band = H / BANDS
    for i in range(BANDS):
        parts.append({"shape": "rect", "x": 0, "y": round(i * band, 2), "width": W, "height": round(band + 1, 2),
                      "fill": colour(mix(i / (BANDS - 1)))})
    # Soft lights: a few rings of fading discs each.
    lights = [(260, 220, 220), (1780, 300, 260), (520, 1180, 300), (1560, 1260, 240), (1024, 140, 150),
              (880, 640, 110), (1300, 760, 90), (120, 860, 160), (1940, 940, 140)]
    for x, y, r in lights:
        steps = 14
        for k in range(steps):
            rr = r * (1 - k / steps)
            parts.append({"shape": "circle", "x": x - rr, "y": y - rr, "width": 2 * rr, "height": 2 * rr,
                          "fill": "#DDE6FF", "fillAlpha": 0.009})
    # A glow along the floor.
    for k in range(10):
        h = 360 - k * 30
        parts.append({"shape": "ellipse", "x": W / 2 - (1400 - k * 90) / 2, "y": H - h / 2 - 40, "width": 1400 - k * 90,
                      "height": h, "fill": "#9FB8FF", "fillAlpha": 0.025})
    confetti = ["#2D8CFF", "#FF4D4D", "#FFC933", "#3CC13B", "#FFA31A", "#E6007E"]
    rng = random.Random(75)  # fixed, so the document only changes when this script does
    for i in range(70):
        x = rng.uniform(20, W - 40)
        y = rng.uniform(20, H * 0.92)
        c = rng.choice(confetti)
        if i % 3 == 0:
            parts.append({"shape": "circle", "x": x, "y": y, "width": 14 + i % 4 * 3, "height": 14 + i % 4 * 3,
                          "fill": c, "fillAlpha": 0.45})
        else:
            parts.append({"shape": "roundRect", "x": x, "y": y, "width": 30, "height": 12, "corner": 8,
                          "fill": c, "fillAlpha": 0.45, "rotation": rng.uniform(0, 180)})
    doc = {"library": "lobby_background",
           "symbols": {"LobbyBackground_2x": {"kind": "Sprite", "children": [{"name": "bg", "children": parts}]}}}
    out = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", "lobby_background.json")
    with open(out, "w") as f:
        json.dump(doc, f, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main()
