#!/usr/bin/env python3
"""Writes the icon libraries that the settings document's items, rewards and fonts name:

    assets/art/items.json      ItemGeneric, ItemFlower, ItemShell (collection items)
    assets/art/rewards.json    RewardChips, RewardCoins, RewardBoosters, RewardKeys
    assets/art/font_main.json  FontMain: a text symbol whose child "txt" is set in the main face

Icons are 200 x 200 at art scale 2 and carry the scale suffix, as the asset loader asks for them;
the font symbol is looked up by its plain name.
"""
import json
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")
S = 200
SHADOW = {"alpha": 0.3, "blur": 8, "distance": 6}


def circle(x, y, d, **style):
    return dict({"shape": "circle", "x": x, "y": y, "width": d, "height": d}, **style)


def radial(colors):
    return {"type": "radial", "colors": colors}


def chip():
    parts = [circle(10, 10, 180, fill="#E5493E", line="#B52A22", lineWidth=6, shadow=SHADOW)]
    for k in range(6):
        a = math.radians(k * 60)
        cx, cy = 100 + math.cos(a) * 74, 100 + math.sin(a) * 74
        parts.append({"shape": "roundRect", "x": cx - 14, "y": cy - 22, "width": 28, "height": 44, "corner": 10,
                      "fill": "#FFFFFF", "rotation": k * 60 + 90})
    parts.append(circle(45, 45, 110, fill="#FFFFFF", line="#B52A22", lineWidth=4))
    parts.append(circle(60, 60, 80, gradient=radial(["#FF7A70", "#E5493E"])))
    return parts


def coin():
    return [circle(10, 10, 180, gradient=radial(["#FFE27A", "#FFC933"]), line="#E09A00", lineWidth=10, shadow=SHADOW),
            circle(34, 34, 132, line="#E09A00", lineWidth=4),
            {"shape": "star", "points": 5, "inner": 0.45, "x": 48, "y": 46, "width": 104, "fill": "#E09A00"},
            {"shape": "ellipse", "x": 44, "y": 26, "width": 60, "height": 30, "fill": "#FFFFFF", "fillAlpha": 0.45,
             "rotation": -20}]


def bolt():
    return [circle(10, 10, 180, gradient=radial(["#A77BFF", "#6A2FD1"]), line="#4B1A9E", lineWidth=6, shadow=SHADOW),
            {"shape": "polygon", "points": [112, 28, 56, 112, 96, 112, 80, 176, 146, 84, 106, 84, 126, 28],
             "fill": "#FFC933", "line": "#E09A00", "lineWidth": 4, "glow": {"color": "#FFF1A8", "blur": 10}}]


def key():
    gold = {"fill": "#FFC933", "line": "#E09A00", "lineWidth": 5}
    return [{"children": [
        circle(20, 30, 90, **gold),
        circle(45, 55, 40, fill="#6A2FD1"),
        dict({"shape": "roundRect", "x": 100, "y": 64, "width": 84, "height": 22, "corner": 10}, **gold),
        dict({"shape": "rect", "x": 150, "y": 84, "width": 14, "height": 30}, **gold),
        dict({"shape": "rect", "x": 170, "y": 84, "width": 12, "height": 22}, **gold)], "shadow": SHADOW,
        "y": 30}]


def flower():
    parts = []
    for k in range(6):
        a = math.radians(k * 60 - 90)
        parts.append(circle(100 + math.cos(a) * 48 - 38, 100 + math.sin(a) * 48 - 38, 76, fill="#FF6FA8",
                            line="#D6246E", lineWidth=4))
    parts.append(circle(66, 66, 68, gradient=radial(["#FFE27A", "#FFC933"]), line="#E09A00", lineWidth=4))
    return [{"children": parts, "shadow": SHADOW}]


def shell():
    parts = [{"shape": "polygon", "points": [100, 176, 20, 90, 40, 44, 100, 22, 160, 44, 180, 90],
              "gradient": {"type": "linear", "colors": ["#FFE3CF", "#FFB38A"]}, "line": "#E07A4A", "lineWidth": 5}]
    for k in range(5):
        x = 40 + k * 30
        parts.append({"shape": "polygon", "points": [100, 170, x - 4, 44, x + 4, 44], "fill": "#E07A4A",
                      "fillAlpha": 0.8})
    parts.append({"shape": "roundRect", "x": 70, "y": 160, "width": 60, "height": 26, "corner": 12, "fill": "#FFB38A",
                  "line": "#E07A4A", "lineWidth": 4})
    return [{"children": parts, "shadow": SHADOW}]


def gift():
    return [{"children": [
        {"shape": "roundRect", "x": 24, "y": 80, "width": 152, "height": 100, "corner": 16, "fill": "#3FA9F5",
         "line": "#1F78C8", "lineWidth": 5},
        {"shape": "roundRect", "x": 14, "y": 56, "width": 172, "height": 40, "corner": 14, "fill": "#3FA9F5",
         "line": "#1F78C8", "lineWidth": 5},
        {"shape": "rect", "x": 88, "y": 56, "width": 24, "height": 124, "fill": "#FFC933"},
        {"shape": "ellipse", "x": 50, "y": 20, "width": 56, "height": 44, "fill": "#FFC933", "line": "#E09A00",
         "lineWidth": 4, "rotation": 20},
        {"shape": "ellipse", "x": 96, "y": 20, "width": 56, "height": 44, "fill": "#FFC933", "line": "#E09A00",
         "lineWidth": 4, "rotation": -20}], "shadow": SHADOW}]


def icon(parts):
    return {"kind": "Sprite", "width": S, "height": S, "children": parts}


def write(name, symbols):
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump({"library": name, "symbols": symbols}, f, separators=(",", ":"))
        f.write("\n")


def main():
    write("items", {"ItemGeneric_2x": icon(gift()), "ItemFlower_2x": icon(flower()), "ItemShell_2x": icon(shell())})
    write("rewards", {"RewardChips_2x": icon(chip()), "RewardCoins_2x": icon(coin()),
                      "RewardBoosters_2x": icon(bolt()), "RewardKeys_2x": icon(key())})
    write("font_main", {"FontMain": {"kind": "Sprite", "children": [
        {"name": "txt", "text": "Bingo", "width": 300, "height": 60, "font": "DejaVu Sans", "size": 40,
         "color": "#3A2A4D", "align": "left"}]}})


if __name__ == "__main__":
    main()
