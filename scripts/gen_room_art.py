#!/usr/bin/env python3
"""Writes the buy-card art library (assets/art/room_buycard.json, asset 23).

The class-pool keys of the buy-card cache and the linkages behind them: "roomBuyCard"
RsPC_BuyCard_1 (the screen), "roomBuyCardState1" RsPC_BuyCardMC1 (the card slots' state),
"roomBuyCardState2" RsPC_BuyCardMC2 (the waiting state), "roomBuyCardSlot" RsPC_BuyCardSlot1 and
"roomBuyCardSlotLockRibbon" RsPC_BuyCardSlot1_LockRibbon.

Each symbol is built once for the 1024 x 768 art set and once, every length doubled, with the "_2x"
suffix for the 2048 x 1536 one.

    python3 scripts/gen_room_art.py
"""
import copy
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "art")
FONT = "DejaVu Sans"
TITLE = "Changa One"
PLUM = "#3A2A4D"
CREAM = "#FFF6E0"
GOLD = "#E8B949"
COLUMNS = ["#2D8CFF", "#FF4D4D", "#C9CED6", "#3CC13B", "#FFA31A"]
LENGTHS = ("x", "y", "width", "height", "corner", "size", "lineWidth")
# The screen's panel, placed by the layout at (65, 105); the slot row's band starts at x 38.
PANEL_W, PANEL_H = 894, 560


def grad(top, bottom, angle=90):
    return {"type": "linear", "colors": [top, bottom], "angle": angle}


def text(value, size, color, x, y, w, align="center", name=None, outline=None, font=FONT, bold=True):
    node = {"text": value, "x": x, "y": y, "width": w, "height": round(size * 1.5, 2), "size": size,
            "color": color, "bold": bold, "align": align, "font": font}
    if name:
        node["name"] = name
    if outline:
        node["glow"] = {"color": outline, "blur": 2, "strength": 6}
    return node


def mini_card(x, y, w=64):
    """A small card: the five column colours over a grid of white cells, one daub."""
    s = w / 64
    parts = [{"shape": "roundRect", "x": x, "y": y, "width": w, "height": 72 * s, "corner": 10 * s, "fill": "#FFFFFF",
              "line": GOLD, "lineWidth": 2 * s, "shadow": {"distance": 2, "alpha": 0.25, "blur": 3}}]
    for c, colour in enumerate(COLUMNS):
        parts.append({"shape": "roundRect", "x": x + (4 + c * 11.4) * s, "y": y + 4 * s, "width": 10.4 * s,
                      "height": 10 * s, "corner": 3 * s, "fill": colour})
        for r in range(4):
            cell = {"shape": "roundRect", "x": x + (4 + c * 11.4) * s, "y": y + (17 + r * 13) * s, "width": 10.4 * s,
                    "height": 11 * s, "corner": 3 * s, "fill": "#F1ECFA"}
            if (c, r) in ((1, 1), (3, 2)):
                cell["fill"] = "#E6007E"
            if (c, r) == (2, 2):
                cell["fill"] = "#FFC933"
            parts.append(cell)
    return parts


def cards_clip():
    """A clip whose frame n shows n small cards side by side, centred on its origin."""
    cx, y = 0, 0
    frames = []
    for n in range(1, 5):
        w = 64 if n < 3 else 52
        # Side by side where they fit in the slot, fanned over each other where they do not.
        gap = w + 6 if n < 3 else (164 - w) / (n - 1)
        left = cx - (gap * (n - 1) + w) / 2
        parts = []
        for i in range(n):
            parts += mini_card(left + i * gap, y + (4 if i % 2 else 0), w)
        frames.append({"frames": [n, n], "children": parts})
    return {"kind": "MovieClip", "frames": 4, "children": frames}


def button(w, h, top, bottom, label, size=16):
    return [{"shape": "roundRect", "y": 3, "width": w, "height": h, "corner": h, "fill": "#000000", "fillAlpha": 0.25},
            {"shape": "roundRect", "width": w, "height": h, "corner": h, "gradient": grad(top, bottom),
             "line": "#FFFFFF", "lineWidth": 2},
            {"shape": "roundRect", "x": 10, "y": 3, "width": w - 20, "height": h * 0.3, "corner": h * 0.3,
             "fill": "#FFFFFF", "fillAlpha": 0.3},
            text(label, size, "#FFFFFF", 0, (h - size * 1.5) / 2, w, outline=PLUM)]


def chip(x, y, d=22):
    return [{"shape": "circle", "x": x, "y": y, "width": d, "fill": "#E5493E", "line": "#FFFFFF", "lineWidth": 2},
            {"shape": "circle", "x": x + d * 0.25, "y": y + d * 0.25, "width": d * 0.5, "fill": "#FFFFFF"},
            {"shape": "circle", "x": x + d * 0.35, "y": y + d * 0.35, "width": d * 0.3, "fill": "#E5493E"}]


def info_clip():
    """Frame 1: a figure and its text; frame 2: the count-down."""
    def on(frame, node):
        node["frames"] = [frame, frame]
        return node
    return {"kind": "MovieClip", "frames": 2, "children": [
        {"shape": "roundRect", "width": 556, "height": 110, "corner": 30, "gradient": grad("#3B2370", "#241450"),
         "line": GOLD, "lineWidth": 3},
        # The figure ends where its text starts, so "1 more cards needed" reads as one line.
        on(1, text("", 40, "#FFC933", 16, 24, 144, name="info1Txt", align="right", outline="#7A3A00", font=TITLE)),
        on(1, text("", 20, "#FFFFFF", 168, 40, 372, name="info2Txt", align="left")),
        on(2, text("NEXT ROUND IN", 16, "#FFFFFF", 0, 12, 556)),
        on(2, text("", 40, "#FFC933", 0, 38, 556, name="info2Txt", outline="#7A3A00", font=TITLE)),
        on(2, text("", 12, "#FFFFFF", 0, 0, 10, name="info1Txt"))]}


def buy_card_screen():
    w, h = PANEL_W, PANEL_H
    round_button = lambda name, x, top, bottom, children: {"name": name, "x": x, "children": [
        {"shape": "roundRect", "width": 76, "height": 76, "corner": 24, "gradient": grad(top, bottom),
         "line": "#FFFFFF", "lineWidth": 2.5, "shadow": {"distance": 3, "alpha": 0.3, "blur": 4}}] + children}
    info = {"name": "infoMc", "symbol": "RsPC_BuyCardInfo_1", "x": 300, "y": 84}
    big_number = lambda name, value, colour: {"name": name, "children": [
        text(value, 150, colour, -200, -113, 400, name="txt", outline="#3A0A2A", font=TITLE)]}
    return {"children": [
        {"shape": "roundRect", "y": 10, "width": w, "height": h, "corner": 44, "fill": "#000000", "fillAlpha": 0.3},
        {"shape": "roundRect", "width": w, "height": h, "corner": 44, "fill": GOLD},
        {"shape": "roundRect", "x": 7, "y": 7, "width": w - 14, "height": h - 14, "corner": 38,
         "gradient": grad("#FFF9EA", "#F6E6C2")},
        {"shape": "polygon", "points": [190, -18, w - 190, -18, w - 160, 22, w - 190, 62, 190, 62, 160, 22],
         "gradient": grad("#E8337F", "#A8124F"), "line": "#FFFFFF", "lineWidth": 3,
         "shadow": {"distance": 4, "alpha": 0.3, "blur": 6}},
        text("", 34, "#FFFFFF", 190, -5, w - 380, name="titleTxt", outline="#5A0A2A", font=TITLE),
        # The room's logo box (39, 80, 230 x 123) holds no frame of its own: the logo brings one, and an
        # empty frame would show until the logo has loaded.
        info,
        {"name": "infoBtn", "x": 864, "y": 80, "children": [{"shape": "circle", "width": 30, "fill": "#3FA9F5"},
                                                              text("i", 18, "#FFFFFF", 0, 2, 30)]},
        big_number("timerEndAnimNumMc", "3", "#FFC933"),
        big_number("timerEndAnimNumGoMc", "GO!", "#46C04A"),
        {"name": "buttons", "x": 0, "y": h - 104, "children": [
            round_button("patternMc", 196, "#FFFFFF", "#F1E2C0", []),
            text("", 15, PLUM, 150, 80, 168, name="patternTxt"),
            round_button("collectionMc", 408, "#3FA9F5", "#1F78C8", [
                {"shape": "star", "x": 16, "y": 14, "width": 44, "points": 5, "inner": 0.45,
                 "gradient": grad("#FFE680", "#E09A00"), "line": "#FFFFFF", "lineWidth": 1.5}]),
            text("", 15, PLUM, 362, 80, 168, name="collectionsTxt"),
            round_button("howToPlayMc", 620, "#46C04A", "#2E9234", [text("?", 44, "#FFFFFF", 0, 6, 76, outline=PLUM)]),
            text("", 15, PLUM, 574, 80, 168, name="howToPlayTxt")]}]}


def state_buy():
    return {"children": [text("", 20, "#A8124F", 38, 206, 818, name="infoTxt")]}


def state_wait():
    # The pattern lesson's box beside the cards bought, under the title: five rows of the pattern fit.
    arrow = {"name": "patternTutorial", "x": 600, "y": 262, "children": [
        {"shape": "roundRect", "width": 130, "height": 130, "corner": 24, "fill": "#FFFFFF", "line": GOLD,
         "lineWidth": 3}]}
    return {"children": [
        {"shape": "roundRect", "x": 38, "y": 214, "width": 818, "height": 236, "corner": 30, "fill": "#FFFFFF",
         "fillAlpha": 0.75, "line": "#E3D3A8", "lineWidth": 2},
        text("YOUR CARDS ARE READY!", 24, "#2E9234", 38, 222, 818, font=TITLE),
        {"name": "cardMc", "symbol": "RsPC_BuyCardCards_1", "x": 447, "y": 262},
        text("", 18, PLUM, 88, 362, 718, name="tipsTxt"),
        arrow,
        text("", 18, PLUM, 88, 404, 718, name="patternTutorialTxt")]}


def slot():
    w, h = 190, 200
    badge = {"name": "discountMc", "x": w - 50, "y": -14, "children": [
        {"shape": "star", "width": 60, "points": 12, "inner": 0.8, "fill": "#E5493E", "line": "#FFFFFF",
         "lineWidth": 2}, text("", 14, "#FFFFFF", 0, 20, 60, name="txt")]}
    arrow = {"name": "arrowBtn", "symbol": "RsPC_BuyCardArrow_1", "x": w / 2, "y": -40}
    return {"children": [
        {"shape": "roundRect", "y": 8, "width": w, "height": h, "corner": 34, "fill": "#000000", "fillAlpha": 0.25},
        {"shape": "roundRect", "width": w, "height": h, "corner": 34, "fill": GOLD},
        {"shape": "roundRect", "x": 6, "y": 6, "width": w - 12, "height": h - 12, "corner": 28,
         "gradient": grad("#FFFFFF", "#F3ECFF")},
        {"name": "cardMc", "symbol": "RsPC_BuyCardCards_1", "x": w / 2, "y": 22},
        {"name": "buyBtn", "x": 18, "y": h - 64, "children": button(w - 36, 46, "#5ED062", "#2E9234", "") + chip(16, 12)},
        text("", 22, "#FFFFFF", 44, h - 58, w - 70, name="txt", outline="#1E6B22", font=TITLE),
        badge,
        arrow]}


def arrow_clip():
    """Frame 1 shows nothing; played from frame 2 it bobs over the slot."""
    return {"kind": "MovieClip", "frames": 7, "children": [
        {"frames": [f, f], "y": [0, -4, -8, -10, -8, -4][f - 2], "children": [
            {"shape": "polygon", "points": [-18, -12, 18, -12, 18, 4, 30, 4, 0, 30, -30, 4, -18, 4],
             "fill": "#FFC933", "line": "#E09A00", "lineWidth": 2}]} for f in range(2, 8)]}


def lock_ribbon():
    return {"children": [
        {"shape": "roundRect", "x": 20, "y": 66, "width": 150, "height": 64, "corner": 22,
         "gradient": grad("#3B2370", "#241450"), "line": GOLD, "lineWidth": 3,
         "shadow": {"distance": 3, "alpha": 0.35, "blur": 5}},
        {"shape": "roundRect", "x": 34, "y": 84, "width": 26, "height": 22, "corner": 6, "fill": "#FFC933"},
        {"shape": "ellipse", "x": 38, "y": 72, "width": 18, "height": 22, "line": "#FFC933", "lineWidth": 4},
        text("LEVEL", 13, "#FFFFFF", 66, 74, 90, align="left"),
        text("", 24, "#FFC933", 66, 88, 90, name="levelTxt", align="left", outline="#7A3A00", font=TITLE)]}


SYMBOLS = {
    "RsPC_BuyCard_1": buy_card_screen(),
    "RsPC_BuyCardMC1": state_buy(),
    "RsPC_BuyCardMC2": state_wait(),
    "RsPC_BuyCardSlot1": slot(),
    "RsPC_BuyCardSlot1_LockRibbon": lock_ribbon(),
    "RsPC_BuyCardInfo_1": info_clip(),
    "RsPC_BuyCardCards_1": cards_clip(),
    "RsPC_BuyCardArrow_1": arrow_clip(),
}


def scaled(node, s):
    node = copy.deepcopy(node)

    def walk(n):
        for key in LENGTHS:
            if key in n and isinstance(n[key], (int, float)):
                n[key] = round(n[key] * s, 3)
        if n.get("shape") == "polygon":
            n["points"] = [round(p * s, 3) for p in n["points"]]
        for f in ("glow", "shadow"):
            if f in n:
                for key in ("blur", "distance"):
                    if key in n[f]:
                        n[f][key] = n[f][key] * s
        if "symbol" in n and s != 1:
            n["symbol"] += "_2x"
        for child in n.get("children", []):
            walk(child)

    walk(node)
    return node


def main():
    symbols = {}
    for name, definition in SYMBOLS.items():
        symbols[name] = scaled(definition, 1)
        symbols[name + "_2x"] = scaled(definition, 2)
    with open(os.path.join(ROOT, "room_buycard.json"), "w", encoding="utf-8") as f:
        json.dump({"library": "buycard", "symbols": symbols}, f, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main()
