#!/usr/bin/env python3
"""Writes the shared room art library (asset 22) and the buy-card art library (asset 23).

Each symbol is built from a small table, once for the 1024 x 768 art set and once, doubled, with
the "_2x" suffix for the 2048 x 1536 one. Add a row to a table to add a symbol.

    python3 scripts/gen_room_art.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "art")

PLUM = "#3A2A4D"
CREAM = "#FFF6E0"
GOLD = "#E8B949"

# The ball caller's balls, by the colour key the code uses, in the columns' colours.
BALLS = [
    ("RsPC_NumberCallingBallPink", "#2D8CFF", "#1C5FB3"),
    ("RsPC_NumberCallingBallBlue", "#FF4D4D", "#B53030"),
    ("RsPC_NumberCallingBallGreen", "#C9CED6", "#8E949E"),
    ("RsPC_NumberCallingBallYellow", "#3CC13B", "#278A26"),
    ("RsPC_NumberCallingBallRed", "#FFA31A", "#C27510"),
]


def ball(fill, edge, s):
    d = 58 * s
    return {
        "kind": "Sprite",
        "children": [
            {"shape": "circle", "width": d, "height": d, "fill": edge},
            {"shape": "circle", "x": 2 * s, "y": 2 * s, "width": d - 4 * s, "height": d - 4 * s, "fill": fill},
            {"shape": "circle", "x": 9 * s, "y": 7 * s, "width": 16 * s, "height": 10 * s, "fill": "#FFFFFF",
             "fillAlpha": 0.45},
            {"shape": "circle", "name": "disc", "x": 12 * s, "y": 12 * s, "width": d - 24 * s, "height": d - 24 * s,
             "fill": "#FFFFFF"},
        ],
    }


def ball_text(s):
    return {
        "kind": "Sprite",
        "children": [
            {"name": "letter", "text": "B", "x": 0, "y": 10 * s, "width": 58 * s, "height": 12 * s, "size": 10 * s,
             "bold": True, "color": PLUM, "align": "center", "font": "Changa One"},
            {"name": "number", "text": "1", "x": 0, "y": 20 * s, "width": 58 * s, "height": 22 * s, "size": 18 * s,
             "bold": True, "color": PLUM, "align": "center", "font": "Changa One"},
        ],
    }


COLUMNS = ["#2D8CFF", "#FF4D4D", "#C9CED6", "#3CC13B", "#FFA31A"]


def mini_card(s):
    """A small card: the five column colours over a grid of white cells."""
    parts = [{"shape": "roundRect", "width": 80 * s, "height": 70 * s, "corner": 12 * s, "fill": "#FFFFFF",
              "line": "#C8B6E2", "lineWidth": s}]
    for c, colour in enumerate(COLUMNS):
        parts.append({"shape": "roundRect", "x": (5 + c * 14.4) * s, "y": 5 * s, "width": 13 * s, "height": 11 * s,
                      "corner": 4 * s, "fill": colour})
        for r in range(3):
            parts.append({"shape": "roundRect", "x": (5 + c * 14.4) * s, "y": (20 + r * 15) * s, "width": 13 * s,
                          "height": 13 * s, "corner": 4 * s, "fill": "#F3EEFA"})
    parts[2 + 3 * 4 + 2]["fill"] = "#E6007E"
    return parts


def buy_card_slot(s):
    w, h = 150 * s, 190 * s
    return {
        "kind": "Sprite",
        "children": [
            {"shape": "roundRect", "x": 0, "y": 8 * s, "width": w, "height": h, "corner": 30 * s, "fill": "#000000",
             "fillAlpha": 0.3},
            {"shape": "roundRect", "width": w, "height": h, "corner": 30 * s, "fill": GOLD},
            {"shape": "roundRect", "x": 6 * s, "y": 6 * s, "width": w - 12 * s, "height": h - 12 * s,
             "corner": 24 * s, "fill": CREAM},
            {"name": "txt", "text": "1 CARD", "x": 0, "y": 24 * s, "width": w, "height": 30 * s, "size": 22 * s,
             "bold": True, "color": PLUM, "align": "center", "font": "Changa One"},
            {"name": "card", "x": 35 * s, "y": 58 * s, "children": mini_card(s)},
            {"name": "buyBtn", "x": 20 * s, "y": h - 62 * s, "children": [
                {"shape": "roundRect", "width": w - 40 * s, "height": 40 * s, "corner": 26 * s, "fill": "#2E9234"},
                {"shape": "roundRect", "width": w - 40 * s, "height": 36 * s, "corner": 24 * s, "fill": "#46C04A"},
                {"name": "price", "text": "10", "width": w - 40 * s, "height": 36 * s, "size": 20 * s, "bold": True,
                 "color": "#FFFFFF", "align": "center"},
            ]},
        ],
    }


def library(name, symbols):
    out = {"library": name, "symbols": {}}
    for suffix, s in (("", 1), ("_2x", 2)):
        for linkage, make in symbols:
            out["symbols"][linkage + suffix] = make(s)
    return out


def write(file, doc):
    with open(os.path.join(ROOT, file), "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def main():
    os.makedirs(ROOT, exist_ok=True)
    room = [(linkage, (lambda fill, edge: lambda s: ball(fill, edge, s))(fill, edge)) for linkage, fill, edge in BALLS]
    room.append(("RsPC_NumberCallingBallText", ball_text))
    write("room_shared.json", library("room", room))
    write("room_buycard.json", library("buycard", [("RsPC_BuyCardSlot1", buy_card_slot)]))


if __name__ == "__main__":
    main()
