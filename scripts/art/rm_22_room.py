#!/usr/bin/env python3
"""Writes the coloured-lights room Twinkle Lights: its art library (assets/art/rm_22.json, asset
1027, with the how-to-play popup as asset 1127) and its room configuration (assets/rooms/rm_22.json)
with the keyframe script of the win.

The theme is a snowy Christmas evening: a midnight-blue card under a garland of four strings of
bulbs (blue, green, yellow, pink) that light up one string at a time, cells tinted by the colour
hidden under them, a wrapped gift on the centre cell that glows and pops open when daubed, a win
of swinging garlands with the opened gift, and a collection of three shelves of gifts under a
tree. Symbols are drawn at art scale 1 and again with "_2x".

    python3 scripts/art/rm_22_room.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rm_07_room import circle, frames, lerp, poly, rrect, star  # noqa: E402
from room_library import PLUM, grad, scaled, text  # noqa: E402
from walker_rooms import button, close_button, ellipse, gift_box, how_to_play, share_check, sparkle  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PACKAGE = "com.torvik.bingo.roomextensions.special.rm_22"

# The card view puts cell (c, r) at (2.25 + 53.1 c, 43.6 + 51.95 r).
CELL_X, CELL_Y, PITCH_X, PITCH_Y = 2.25, 43.6, 53.1, 51.95
CARD_W, CARD_H = 270, 346
CX, CY = PITCH_X / 2, PITCH_Y / 2
GRID_BOTTOM = CELL_Y + 5 * PITCH_Y

# Light colour value -> (name, bright, deep, dim).
LIGHTS = {1: ("blue", "#4FB6FF", "#1F6FD8", "#3A4E78"), 2: ("green", "#5CE36B", "#23A23A", "#3A5A46"),
          3: ("pink", "#FF7AC8", "#D6246E", "#6A3A5A"), 4: ("yellow", "#FFE45C", "#E0A000", "#6A5E3A")}
# The strings along the garland, left to right.
ORDER = [1, 2, 4, 3]


# ---- the bulbs and the garland ----

def bulb(value):
    """A bulb hanging from its cap: frame 1 dark glass, frame 2 lit with a halo."""
    _, bright, deep, dim = LIGHTS[value]
    cap = [rrect(-3.5, -2, 7, 5, 1.5, gradient=grad("#D9DEE6", "#7A808A"), line="#4A4F58", lineWidth=0.6)]
    dark = [ellipse(-5, 2, 10, 14, gradient=grad(dim, "#22263A"), line="#1A1D2A", lineWidth=0.8),
            ellipse(-2.8, 4, 3, 5, fill="#FFFFFF", fillAlpha=0.25)]
    lit = [circle(0, 9, 13, gradient=grad(bright, bright, radial=True, alphas=[0.55, 0])),
           ellipse(-5, 2, 10, 14, gradient=grad("#FFFFFF", bright, radial=True), line=deep, lineWidth=0.8,
                   glow={"color": bright, "blur": 8, "strength": 2}),
           ellipse(-2.8, 4, 3, 5, fill="#FFFFFF", fillAlpha=0.8)]
    return {"kind": "MovieClip", "frames": 2, "children": [
        {"frames": [1, 1], "children": dark}, {"frames": [2, 2], "children": lit}] + cap}


def wire_points(x0, x1, y, sag, n=12):
    pts = []
    for k in range(n + 1):
        t = k / n
        pts.append((x0 + (x1 - x0) * t, y + sag * 4 * t * (1 - t)))
    return pts


def wire(points, width=2.2):
    parts = []
    for (xa, ya), (xb, yb) in zip(points, points[1:]):
        parts.append(poly([xa, ya - width / 2, xb, yb - width / 2, xb, yb + width / 2, xa, ya + width / 2],
                          fill="#1E4A2A"))
    return parts


def lights():
    """Four strings of four bulbs across the top of the card, named "<colour>_<n>"."""
    parts = []
    span = (CARD_W - 16) / 4
    for s, value in enumerate(ORDER):
        x0 = 8 + s * span
        pts = wire_points(x0, x0 + span, 8, 12)
        parts += wire(pts)
        parts.append(circle(x0, 8, 3, fill="#2E6B3A", line="#FFFFFF", lineWidth=0.8))
        for n in range(1, 5):
            t = (n - 0.5) / 4
            x = x0 + span * t
            y = 8 + 12 * 4 * t * (1 - t)
            parts.append({"name": "%s_%d" % (LIGHTS[value][0], n), "symbol": "SplRm22_Bulb%d" % value,
                          "x": round(x, 2), "y": round(y + 1, 2), "rotation": round((t - 0.5) * -30, 1)})
    parts.append(circle(CARD_W - 8, 8, 3, fill="#2E6B3A", line="#FFFFFF", lineWidth=0.8))
    return {"children": parts}


# ---- card, cells and the gift ----

def snow(seed, count, x0, y0, w, h, r=1.6, alpha=0.7):
    out = []
    for k in range(count):
        x = x0 + ((k * 73 + seed * 31) % 1000) / 1000 * w
        y = y0 + ((k * 37 + seed * 17) % 1000) / 1000 * h
        out.append(circle(x, y, r * (0.6 + (k % 3) * 0.3), fill="#FFFFFF", fillAlpha=alpha))
    return out


def card():
    frame = [rrect(-4, -4, CARD_W + 8, CARD_H + 8, 30, gradient=grad("#E5493E", "#A8201A"), line="#5C0A0A",
                   lineWidth=3, shadow={"distance": 8, "alpha": 0.3, "blur": 10}),
             rrect(2, 2, CARD_W - 4, CARD_H - 4, 26, gradient=grad("#1B2A6B", "#0E1840"))]
    frame += snow(1, 26, 10, 4, CARD_W - 20, 36)
    grid = [rrect(CELL_X - 1, CELL_Y - 1, 5 * PITCH_X + 2, 5 * PITCH_Y + 2, 14, fill="#BFD4FF", fillAlpha=0.5)]
    for c in range(5):
        for r in range(5):
            grid.append(rrect(round(CELL_X + c * PITCH_X + 1.5, 2), round(CELL_Y + r * PITCH_Y + 1.5, 2),
                              PITCH_X - 3, PITCH_Y - 3, 12, gradient=grad("#FFFFFF", "#E6EEFF")))
    # The footer: a snowy ledge with a bulb and the lit strings over the target.
    foot_y = GRID_BOTTOM + 6
    footer = [rrect(60, foot_y, 150, 32, 16, gradient=grad("#FFF6E0", "#F4E3B8"), line="#E8B949", lineWidth=2.5,
                    shadow={"distance": 2, "alpha": 0.3, "blur": 3}),
              {"x": 80, "y": foot_y + 7, "scaleX": 1.1, "scaleY": 1.1, "children": bulb(4)["children"][1]["children"]
               + bulb(4)["children"][2:]},
              text("LIGHTS", 12, "#A8201A", 94, foot_y + 8, 56),
              text("", 18, PLUM, 146, foot_y + 4, 60, name="counterTxt")]
    holly = []
    for x, flip in ((22, 1), (CARD_W - 22, -1)):
        holly += [ellipse(x - 12, foot_y + 8, 18, 10, fill="#2FBF6A", line="#1E7D2A", lineWidth=1, rotation=20 * flip),
                  ellipse(x - 2, foot_y + 10, 18, 10, fill="#2FBF6A", line="#1E7D2A", lineWidth=1,
                          rotation=-20 * flip),
                  circle(x, foot_y + 12, 3.5, fill="#E5493E"), circle(x + 4, foot_y + 16, 3.5, fill="#E5493E")]
    return {"children": frame + grid + footer + holly}


def color_cell():
    """The tint of the colour under a cell: frames 1-4 a soft glow of the colour, 5 nothing."""
    children = []
    for value in (1, 2, 3, 4):
        _, bright, deep, _ = LIGHTS[value]
        children.append({"frames": [value, value], "children": [
            rrect(1.5, 1.5, PITCH_X - 3, PITCH_Y - 3, 12, gradient=grad(bright, bright, radial=True, alphas=[0.15, 0.6]),
                  line=deep, lineWidth=2),
            {"x": PITCH_X - 10, "y": 5, "scaleX": 0.6, "scaleY": 0.6,
             "children": bulb(value)["children"][1]["children"] + bulb(value)["children"][2:]}]})
    children.append({"frames": [5, 5], "children": []})
    return {"kind": "MovieClip", "frames": 5, "children": children}


def number_cell():
    return {"kind": "MovieClip", "frames": 2, "children": [
        text("", 22, PLUM, 0, CY - 16, PITCH_X, name="txt", outline="#FFFFFF", frames=[1, 1]),
        text("", 22, "#FFFFFF", 0, CY - 16, PITCH_X, name="txt", outline="#8C004C", frames=[2, 2])]}


def dauber():
    return {"children": [circle(CX, CY + 1, 20, fill="#E6007E", fillAlpha=0.8,
                                shadow={"distance": 2, "alpha": 0.25, "blur": 3}),
                         ellipse(CX - 12, CY - 15, 14, 8, fill="#FFFFFF", fillAlpha=0.45, rotation=-20),
                         sparkle(CX + 10, CY - 9, 5)]}


def present(scale=1.0):
    return {"scaleX": scale, "scaleY": scale, "children": gift_box("#E5493E", "#A8201A", "#FFC933", 30, 26)}


def gift():
    """The centre cell's gift: "mc" centred on the cell, so it pulses about its middle."""
    return {"children": [{"name": "mc", "x": CX, "y": CY, "children": [
        circle(0, 2, 22, gradient=grad("#FFF6A0", "#FFF6A0", radial=True, alphas=[0.7, 0])), present(1.15)]}]}


# ---- the win: garlands swing in, the title pops and the opened gift glows in the middle ----

WIN_FRAMES = 40


def opened_gift():
    return [ellipse(-30, 26, 60, 12, fill="#000000", fillAlpha=0.25),
            rrect(-26, -6, 52, 36, 6, gradient=grad("#E5493E", "#A8201A"), line="#FFFFFF", lineWidth=2),
            rrect(-4, -6, 8, 36, 2, fill="#FFC933"),
            {"x": -30, "y": -30, "rotation": -24, "children": [
                rrect(0, 0, 58, 12, 3, gradient=grad("#E5493E", "#A8201A"), line="#FFFFFF", lineWidth=2),
                rrect(25, 0, 8, 12, 2, fill="#FFC933")]},
            star(0, -22, 14, points=5, inner=0.45, gradient=grad("#FFE27A", "#E09A00"), line="#FFFFFF", lineWidth=1.5),
            sparkle(-18, -34, 6), sparkle(20, -30, 5, "#FFF6A0")]


def garland(y, flip):
    pts = wire_points(0, CARD_W, 0, 26, 16)
    parts = wire(pts, 3)
    for k in range(1, 12):
        t = k / 12
        value = ORDER[k % 4]
        parts.append({"x": round(CARD_W * t, 2), "y": round(26 * 4 * t * (1 - t) + 1, 2), "scaleX": 1.3,
                      "scaleY": 1.3, "children": bulb(value)["children"][1]["children"] + bulb(value)["children"][2:]})
    return {"children": parts}


def bingo_anim():
    veil = {"children": [rrect(0, 0, CARD_W, CARD_H, 28, fill="#0E1840", fillAlpha=0.6)] +
            snow(4, 40, 10, 10, CARD_W - 20, CARD_H - 20, 2, 0.8)}
    title = {"children": [poly([-110, -26, 110, -26, 126, 0, 110, 26, -110, 26, -126, 0],
                               gradient=grad("#D6246E", "#A8124F"), line="#FFE27A", lineWidth=3),
                          text("BINGO!", 32, "#FFFFFF", -110, -22, 220, outline="#5C0A2A")]}
    glow = {"name": "glow", "children": [circle(0, 0, 70, gradient=grad("#FFF6A0", "#FFC933", radial=True, alphas=[0.9, 0])),
                         star(0, 0, 66, points=12, inner=0.55, fill="#FFF6A0", fillAlpha=0.5)]}
    present_open = {"name": "gift", "children": opened_gift()}
    return {"children": [veil, garland(0, 1), garland(0, -1), title, glow, present_open]}


def win_script():
    def pose(f):
        out = [{"x": 0, "y": 0, "sX": 1, "sY": 1, "a": lerp(0, 1, (f - 1) / 6)}]
        swing = math.sin(f / 4) * 6
        out.append({"x": 0, "y": lerp(-60, 40, (f - 1) / 10) + swing, "sX": 1, "sY": 1, "a": 1 if f > 1 else 0})
        out.append({"x": 0, "y": lerp(CARD_H + 40, 250, (f - 1) / 10) - swing, "sX": 1, "sY": 1,
                    "a": 1 if f > 1 else 0})
        pop = lerp(0, 1.15, (f - 6) / 6) if f <= 12 else lerp(1.15, 1, (f - 12) / 4)
        out.append({"x": CARD_W / 2, "y": 110, "sX": pop, "sY": pop, "a": 1 if f >= 6 else 0})
        g = lerp(0.2, 1.1, (f - 14) / 8) + 0.08 * math.sin(f / 2)
        out.append({"x": CARD_W / 2, "y": 200, "sX": g, "sY": g, "r": f * 3, "a": lerp(0, 1, (f - 14) / 6)})
        p = lerp(0, 1.3, (f - 16) / 6) if f <= 22 else lerp(1.3, 1.1, (f - 22) / 4)
        out.append({"x": CARD_W / 2, "y": 205, "sX": p, "sY": p, "a": 1 if f >= 16 else 0})
        return out
    return frames(WIN_FRAMES, pose)


# ---- the collection: three shelves of gifts under the tree ----

# Gifts per level as the settings give them (itm_cnt): the shelves hold that many pictures.
LEVEL_GIFTS = [3, 5, 8]
SHELF_W, SHELF_H = 280, 250
SHELF_Y = 220
GIFT_COLOURS = [("#E5493E", "#A8201A", "#FFC933"), ("#46C04A", "#2E9234", "#E5493E"),
                ("#3FA9F5", "#1F78C8", "#FFFFFF"), ("#C77DFF", "#7A3FB8", "#FFE27A"), ("#FFA31A", "#C97700", "#2D8CFF")]


def shelf_gifts(count):
    children = []
    for j in range(1, count + 1):
        row, col = (j - 1) // 4, (j - 1) % 4
        in_row = min(4, count - row * 4)
        x = SHELF_W / 2 + (col - (in_row - 1) / 2) * 62
        y = 78 + row * 84
        body, dark, ribbon = GIFT_COLOURS[(j - 1) % len(GIFT_COLOURS)]
        children.append({"name": "gift_%d" % j, "x": round(x, 2), "y": y, "scaleX": 1.7, "scaleY": 1.7,
                         "children": gift_box(body, dark, ribbon, 30, 26)})
    return children


def shelf(k, count):
    x = 60 + k * 310
    parts = [rrect(x, SHELF_Y, SHELF_W, SHELF_H, 24, gradient=grad("#1B2A6B", "#0E1840"), line="#E8B949",
                   lineWidth=4, shadow={"distance": 4, "alpha": 0.3, "blur": 6})]
    parts += snow(k + 7, 16, x + 12, SHELF_Y + 8, SHELF_W - 24, 60, 1.8, 0.55)
    for row in range((count + 3) // 4):
        y = SHELF_Y + 100 + row * 84
        parts.append(rrect(x + 16, y, SHELF_W - 32, 10, 5, gradient=grad("#C98A3A", "#8A5A2B")))
    # Empty places show where the gifts will stand.
    for j in range(1, count + 1):
        row, col = (j - 1) // 4, (j - 1) % 4
        in_row = min(4, count - row * 4)
        gx = x + SHELF_W / 2 + (col - (in_row - 1) / 2) * 62
        gy = SHELF_Y + 78 + row * 84
        parts.append(rrect(gx - 24, gy - 22, 48, 44, 8, fill="#FFFFFF", fillAlpha=0.12, line="#BFD4FF",
                           lineWidth=1.5))
    parts.append(rrect(x + 30, SHELF_Y - 26, SHELF_W - 60, 40, 20, gradient=grad("#D6246E", "#A8124F"),
                       line="#FFE27A", lineWidth=3))
    parts.append(text("LEVEL %d" % (k + 1), 20, "#FFFFFF", x + 30, SHELF_Y - 21, SHELF_W - 60, outline="#5C0A2A"))
    return parts


def tree(x, y, s):
    parts = [rrect(x - 10 * s, y + 60 * s, 20 * s, 24 * s, 3, fill="#8A5A2B")]
    for k, (w, top) in enumerate([(110, 0), (90, -40), (64, -76)]):
        parts.append(poly([x - w * s / 2, y + (60 + top) * s, x + w * s / 2, y + (60 + top) * s, x,
                           y + (top - 20) * s], gradient=grad("#2FBF6A", "#1E7D2A"), line="#145A1E", lineWidth=2))
    for k in range(9):
        value = ORDER[k % 4]
        a = k * 1.3
        parts.append(circle(x + math.sin(a) * 34 * s * (k % 3 + 1) / 3, y + (50 - k * 12) * s, 4 * s,
                            fill=LIGHTS[value][1], glow={"color": LIGHTS[value][1], "blur": 6, "strength": 2}))
    parts.append(star(x, y - 100 * s, 16 * s, points=5, inner=0.45, gradient=grad("#FFE27A", "#E09A00"),
                      line="#FFFFFF", lineWidth=1.5))
    return parts


def collection_popup():
    panel = [rrect(30, 40, 970, 690, 40, fill="#FFF6E0", line="#E8B949", lineWidth=6,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 12}),
             rrect(50, 130, 930, 500, 28, gradient=grad("#2B3A8B", "#121E50"), line="#FFFFFF", lineWidth=3)]
    panel += snow(9, 60, 60, 140, 910, 470, 2.2, 0.5)
    # A garland of lit bulbs along the top of the window.
    pts = wire_points(60, 970, 140, 30, 24)
    panel += wire(pts, 3)
    for k in range(1, 24):
        t = k / 24
        value = ORDER[k % 4]
        panel.append({"x": round(60 + 910 * t, 2), "y": round(140 + 30 * 4 * t * (1 - t) + 1, 2), "scaleX": 1.5,
                      "scaleY": 1.5, "children": bulb(value)["children"][1]["children"] + bulb(value)["children"][2:]})
    ribbon = [poly([282, 18, 742, 18, 762, 56, 742, 94, 282, 94, 262, 56], gradient=grad("#D6246E", "#A8124F"),
                   line="#FFE27A", lineWidth=3)]
    parts = [{"children": panel}, {"children": ribbon}, {"children": tree(160, 58, 0.45)},
             text("", 30, "#FFFFFF", 282, 33, 460, name="titleTxt", outline="#5C0A2A"),
             text("", 17, PLUM, 80, 98, 860, name="descTxt")]
    for k, count in enumerate(LEVEL_GIFTS):
        x = 60 + k * 310
        level = k + 1
        parts.append({"children": shelf(k, count)})
        parts.append({"name": "giftContainer_%d" % level, "x": x, "y": SHELF_Y, "children": shelf_gifts(count)})
        parts.append(rrect(x + 80, SHELF_Y + SHELF_H + 14, 120, 40, 20, fill="#FFFFFF", line="#D6246E", lineWidth=3))
        parts.append(text("", 22, "#D6246E", x + 80, SHELF_Y + SHELF_H + 20, 120, name="counter_%d" % level))
        parts.append({"name": "claimBtn_%d" % level, "symbol": "SplRm22_ClaimBtn", "x": x + 65,
                      "y": SHELF_Y + SHELF_H + 68})
    parts += [{"name": "shareCheck", "symbol": "SplRm22_ShareCheck", "x": 80, "y": 676},
              {"name": "closeBtn", "symbol": "SplRm22_CloseBtn", "x": 960, "y": 26}]
    return {"children": parts}


def how_to_play_popup():
    string = {"children": wire(wire_points(-36, 36, -8, 8, 8), 2) + [
        {"x": -27 + 18 * n, "y": -8 + 8 * 4 * ((n + 0.5) / 4) * (1 - (n + 0.5) / 4) + 1,
         "children": bulb(ORDER[n])["children"][1]["children"] + bulb(ORDER[n])["children"][2:]} for n in range(4)]}
    tinted = {"x": -CX, "y": -CY, "children": color_cell()["children"][2]["children"] + [
        text("42", 22, PLUM, 0, CY - 16, PITCH_X, outline="#FFFFFF")]}
    return how_to_play("HOW TO PLAY", [
        ("Daub a coloured cell to light its string.", [tinted]),
        ("Light enough strings for an automatic BINGO!", [string]),
        ("Daub the centre to open its gift and collect it.", [present(1.2)])],
        ("#3FA9F5", "#1F78C8", "SplRm22_OkBtn"))


SYMBOLS = {
    "SplRm22_Card": card(),
    "SplRm22_NumberCell": number_cell(),
    "SplRm22_Dauber": dauber(),
    "SplRm22_Bulb1": bulb(1),
    "SplRm22_Bulb2": bulb(2),
    "SplRm22_Bulb3": bulb(3),
    "SplRm22_Bulb4": bulb(4),
    "SplRm22_Lights": lights(),
    "SplRm22_Gift": gift(),
    "SplRm22_ColorCell": color_cell(),
    "SplRm22_BingoAnim": bingo_anim(),
    "SplRm22_Collection": collection_popup(),
    "SplRm22_ClaimBtn": button("#1C6B20", "#46C04A", "#2E9234", 150, 44, size=18),
    "SplRm22_CloseBtn": close_button(),
    "SplRm22_ShareCheck": share_check(),
    "SplRm22_OkBtn": button("#1C6B20", "#46C04A", "#2E9234", 200, 56, size=24, label="OK"),
    "SplRm22_HowToPlay": how_to_play_popup(),
}

LINKAGES = ["SplRm22_Card", "SplRm22_NumberCell", "SplRm22_Dauber", "SplRm22_Lights", "SplRm22_Gift",
            "SplRm22_ColorCell", "SplRm22_BingoAnim", "SplRm22_Collection"]


def configuration():
    return {
        "package": PACKAGE,
        "contactClass": "SplRoom22LightChristmasClasses",
        "classes": {"classRoomModel": "SplRoom22RoomModel", "classCardModel": "SplRoom22CardModel",
                    "classCellModel": "SplRoom22CellModel", "classCardView": "SplRoom22CardView",
                    "classCellView": "SplRoom22CellView", "classBingoAnimGood": "SplRoom22BingoAnim",
                    "classPopupCollection": "SplRoom22Collection"},
        "models": [["::SplRoom22CardModel"], ["::SplRoom22CellModel"]],
        "viewMediators": [["::SplRoom22CardView", "::SplRoom22CardMediator"],
                          ["::SplRoom22CellView", "::SplRoom22CellMediator"],
                          ["::SplRoom22Collection", "::SplRoom22CollectionMediator"]],
        "assets": [{"id": "1027", "linkages": LINKAGES}],
        "newAssets": {"card": "SplRm22_Card", "numberCell": "SplRm22_NumberCell", "dauber": "SplRm22_Dauber",
                      "lights": "SplRm22_Lights", "gift": "SplRm22_Gift", "colorCell": "SplRm22_ColorCell",
                      "goodBingoAnim": "SplRm22_BingoAnim", "collection": "SplRm22_Collection"},
        "howToPlayPopupAsset": "1127",
        "numberChartColor": "0x1F6FD8",
        "bingoScript": win_script(),
    }


def main():
    symbols = {}
    for name, definition in SYMBOLS.items():
        symbols[name] = scaled(definition, 1)
        symbols[name + "_2x"] = scaled(definition, 2)
    with open(os.path.join(ROOT, "assets", "art", "rm_22.json"), "w") as f:
        json.dump({"library": "rm_22", "symbols": symbols}, f, separators=(",", ":"))
        f.write("\n")
    with open(os.path.join(ROOT, "assets", "rooms", "rm_22.json"), "w") as f:
        f.write("// Twinkle Lights, the coloured-lights room: written by scripts/art/rm_22_room.py.\n")
        json.dump(configuration(), f, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main()
