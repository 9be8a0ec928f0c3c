#!/usr/bin/env python3
"""Writes the socks-and-dice room Stocking Stuffers: its art library (assets/art/xmas_2014.json:
the room's art as asset "art_xmas_2014", the gift shop as asset "126", the how-to-play popup as
asset "127"), its room background (assets/art/bg_room_25.json), its lobby pictures
(assets/art/rooms/room_25.png and room_25_lck.png) and its room configuration
(assets/rooms/xmas_2014.json).

The theme is Christmas Eve at the fireplace: a card of red plaid and gold with a garland, five
knitted stockings hanging from the mantel under the card, a glass chute of candy-cane stripes at
its right where money balls roll down, a die that pops up over the daubed cell, a gold star win,
and a toy-shop window with twelve wrapped gifts. Symbols are drawn at art scale 1 and again with
"_2x".

    python3 scripts/art/xmas_2014_room.py
"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lobby_art  # noqa: E402
import room_backgrounds as bgs  # noqa: E402
from rm_07_room import PLUM, circle, poly, rrect, scaled, star, text  # noqa: E402
from room_library import grad  # noqa: E402
from walker_rooms import button, close_button, ellipse, how_to_play, share_check, sparkle  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PACKAGE = "com.torvik.bingo.roomextensions.special.xmas_2014"

CARD_W, CARD_H = 290, 326
# The card view puts cell (c, r) at (15.2 + 51.7 c, 41 + 52.3 r) and the chute at x 224 to 276.
CELL_X, CELL_Y, PITCH_X, PITCH_Y = 15.2, 41, 51.7, 52.3
CX, CY = PITCH_X / 2, PITCH_Y / 2
RED, RED_DARK, GREEN, GREEN_DARK = "#D8262E", "#8A1016", "#2E9A48", "#14602A"
GOLD, GOLD_DARK, CREAM, SNOW = "#FFC933", "#E09A00", "#FFF6E0", "#FFFFFF"
SOCK_COLOURS = [("#E5372F", "#9A1414", "#FFFFFF"), ("#2E9A48", "#14602A", "#FFE27A"),
                ("#2D8CFF", "#123C8C", "#FFFFFF"), ("#FFA31A", "#A04800", "#FFFFFF"),
                ("#8E5BD6", "#48207A", "#FFE27A")]
BALLS = [("#E8ECF2", "#9AA3B2", PLUM), ("#5FD16A", "#1C7A2C", "#FFFFFF"), ("#FFE27A", "#E09A00", "#6A3A00")]


def snowflake(cx, cy, r, alpha=0.8):
    w = max(1.0, r / 4)
    parts = [{"x": cx, "y": cy, "rotation": k * 60, "children": [
        rrect(-r, -w / 2, 2 * r, w, w / 2, fill=SNOW, fillAlpha=alpha)]} for k in range(3)]
    parts.append(circle(cx, cy, r / 4, fill=SNOW, fillAlpha=alpha))
    return parts


def holly(cx, cy, s=1.0):
    return [poly([cx, cy, cx - 16 * s, cy - 8 * s, cx - 22 * s, cy + 2 * s, cx - 12 * s, cy + 4 * s],
                 gradient=grad(GREEN, GREEN_DARK), line=GREEN_DARK, lineWidth=0.8),
            poly([cx, cy, cx + 16 * s, cy - 8 * s, cx + 22 * s, cy + 2 * s, cx + 12 * s, cy + 4 * s],
                 gradient=grad(GREEN, GREEN_DARK), line=GREEN_DARK, lineWidth=0.8),
            circle(cx - 3 * s, cy + 3 * s, 4 * s, fill=RED), circle(cx + 4 * s, cy + 2 * s, 4 * s, fill=RED),
            circle(cx, cy - 3 * s, 4 * s, fill="#FF4D4D")]


# ---- card, cells, dauber ----

def card():
    panel = [rrect(-4, -4, CARD_W + 8, CARD_H + 8, 30, gradient=grad("#FFE27A", GOLD_DARK), line="#8A5A00",
                   lineWidth=2, shadow={"distance": 8, "alpha": 0.3, "blur": 10}),
             rrect(3, 3, CARD_W - 6, CARD_H - 6, 25, gradient=grad("#B81E26", "#6A0C12"))]
    # A soft plaid over the red.
    plaid = []
    for k in range(1, 7):
        plaid.append(rrect(3, 3 + k * 46, CARD_W - 6, 6, 0, fill="#000000", fillAlpha=0.12))
        plaid.append(rrect(3 + k * 41, 3, 6, CARD_H - 6, 0, fill="#000000", fillAlpha=0.12))
    # The header: B I N G in the column colours.
    header = []
    for c, (top, dark) in enumerate([("#2D8CFF", "#123C8C"), ("#FF4D4D", "#9A1414"), ("#C9CED6", "#7A8290"),
                                     ("#3CC13B", "#1C6A20")]):
        x = CELL_X + c * PITCH_X
        header.append(rrect(x + 4, 8, PITCH_X - 8, 28, 12, gradient=grad(top, dark), line=SNOW, lineWidth=1.5))
        header.append(text("BING"[c], 19, SNOW, x, 10, PITCH_X, outline=dark))
    grid = [rrect(CELL_X - 5, CELL_Y - 4, 4 * PITCH_X + 10, 4 * PITCH_Y + 6, 16, fill=CREAM, fillAlpha=0.95,
                  line=GOLD, lineWidth=2.5)]
    # The chute: a glass tube with candy-cane rims, from the top of the card down to the mantel.
    chute = [rrect(228, 8, 44, 244, 20, fill="#FFFFFF", fillAlpha=0.22, line=SNOW, lineWidth=2),
             rrect(234, 14, 8, 230, 4, fill="#FFFFFF", fillAlpha=0.35)]
    for y in (8, 240):
        chute.append(rrect(224, y, 52, 12, 6, fill=SNOW, line="#B0B8C4", lineWidth=1))
        for k in range(5):
            chute.append(poly([226 + k * 10, y + 12, 232 + k * 10, y, 236 + k * 10, y, 230 + k * 10, y + 12],
                              fill=RED))
    # The mantel the stockings hang from, with a garland of bulbs.
    mantel = [rrect(6, 244, CARD_W - 12, 14, 6, gradient=grad("#8A5A2B", "#4A2A10"), line="#2A1606", lineWidth=1.5),
              rrect(3, 256, CARD_W - 6, CARD_H - 259, 22, gradient=grad("#3A1A10", "#1E0C06"), fillAlpha=0.9)]
    # The fire's glow behind the stockings.
    mantel.append(ellipse(40, 286, 210, 46, gradient=grad("#FFB347", "#FF6A1A", radial=True, alphas=[0.55, 0])))
    bulbs = []
    for k in range(12):
        x = 14 + k * 23.5
        y = 248 + 3 * math.sin(k * 1.3)
        colour = ["#FF4D4D", GOLD, "#3CC13B", "#2D8CFF"][k % 4]
        bulbs.append(circle(x, y, 3.2, fill=colour, shadow={"distance": 0, "alpha": 0.8, "blur": 4, "color": colour}))
    deco = holly(22, 250, 0.8) + holly(272, 250, 0.8)
    return {"children": panel + plaid + header + grid + chute + mantel + bulbs + deco}


def number_cell():
    tile = [rrect(3, 3, PITCH_X - 6, PITCH_Y - 6, 12, gradient=grad("#FFFFFF", "#F3ECDD"), line="#E2C98A",
                  lineWidth=1.2),
            rrect(7, 5, PITCH_X - 14, 8, 5, fill="#FFFFFF", fillAlpha=0.7)]
    lit = [rrect(3, 3, PITCH_X - 6, PITCH_Y - 6, 12, gradient=grad(CREAM, "#FFE9B0"), fillAlpha=0.5, line=GOLD,
                 lineWidth=1.5)]
    return {"kind": "MovieClip", "frames": 2, "children": [
        {"frames": [1, 1], "children": tile}, {"frames": [2, 2], "children": lit},
        text("", 20, PLUM, 0, CY - 15, PITCH_X, name="txt", frames=[1, 1]),
        text("", 20, SNOW, 0, CY - 15, PITCH_X, name="txt", frames=[2, 2], outline="#7A1040")]}


def dauber():
    return {"children": [circle(CX, CY, 20, gradient=grad("#FF4FA3", "#E6007E", radial=True), fillAlpha=0.8),
                         circle(CX - 6, CY - 7, 5, fill=SNOW, fillAlpha=0.45),
                         {"children": snowflake(CX + 8, CY + 8, 5, 0.7)}]}


# ---- a stocking per frame; a ball sits in "ballcontainer" at its cuff ----

def stocking(colours, part="all"):
    """A stocking about the middle of its cuff's opening: "lower" is what lies behind a ball in it,
    "upper" the cuff in front of the ball."""
    body, dark, trim = colours
    leg = poly([-14, -2, 12, -2, 12, 26, 8, 38, -4, 46, -22, 46, -28, 38, -24, 30, -14, 26],
               gradient=grad(body, dark), line=dark, lineWidth=1.2)
    stripes = [rrect(-14, 8, 26, 4, 2, fill=trim, fillAlpha=0.85), rrect(-14, 18, 26, 4, 2, fill=trim,
                                                                         fillAlpha=0.85)]
    heel = [ellipse(-28, 34, 16, 13, fill=trim, fillAlpha=0.9), ellipse(4, 34, 10, 9, fill=trim, fillAlpha=0.9)]
    cuff = [rrect(-18, -12, 34, 13, 6, gradient=grad("#FFFFFF", "#DDE3EA"), line="#B0B8C4", lineWidth=1)]
    fluff = [circle(-14 + k * 7, -11, 3, fill=SNOW) for k in range(5)]
    hook = [rrect(-2, -20, 3, 9, 1.5, fill=GOLD, line=GOLD_DARK, lineWidth=0.6)]
    lower = [ellipse(-26, 44, 40, 7, fill="#000000", fillAlpha=0.25), leg] + stripes + heel + hook
    upper = cuff + fluff
    return {"lower": lower, "upper": upper}.get(part, lower + upper)


def socks():
    # The ball a sock holds sits between the stocking and its cuff, the same on every frame.
    lower = [{"frames": [k + 1, k + 1], "children": stocking(c, "lower")} for k, c in enumerate(SOCK_COLOURS)]
    upper = [{"frames": [k + 1, k + 1], "children": stocking(c, "upper")} for k, c in enumerate(SOCK_COLOURS)]
    holder = {"name": "ballcontainer", "y": -8, "scaleX": 0.68, "scaleY": 0.68, "children": []}
    return {"kind": "MovieClip", "frames": 5, "children": lower + [holder] + upper}


def money_ball():
    children = []
    for k, (top, dark, ink) in enumerate(BALLS, start=1):
        children.append({"frames": [k, k], "children": [
            circle(0, 0, 20, gradient=grad(top, dark, radial=True), line=dark, lineWidth=1.5,
                   shadow={"distance": 2, "alpha": 0.35, "blur": 3}),
            circle(-6, -8, 6, fill=SNOW, fillAlpha=0.55),
            rrect(-17, -6, 34, 12, 6, fill="#FFFFFF", fillAlpha=0.25)]})
        children.append(text("", 11, ink, -20, -8, 40, name="txt", frames=[k, k],
                             outline=dark if ink == SNOW else None))
    if len(BALLS) == 3:
        children.append({"frames": [3, 3], "children": [sparkle(14, -14, 5, SNOW)]})
    return {"kind": "MovieClip", "frames": 3, "children": children}


PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
        5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}


def die(pips):
    """A die about its centre: ivory with red pips and a sprig of holly."""
    parts = [rrect(-20, -20, 40, 40, 10, gradient=grad("#FFFFFF", "#E6DCC6"), line=RED_DARK, lineWidth=2,
                   shadow={"distance": 3, "alpha": 0.35, "blur": 4})]
    for px, py in PIPS[pips]:
        parts.append(circle(px * 10, py * 10, 4, fill=RED if pips != 1 else GREEN))
    parts += [{"x": 14, "y": -16, "scaleX": 0.35, "scaleY": 0.35, "children": holly(0, 0)}]
    return parts


def dice():
    return {"kind": "MovieClip", "frames": 6, "children": [{"frames": [n, n], "children": die(n)}
                                                           for n in range(1, 7)]}


# ---- the win: a gold star badge with the socks' money ----

def bingo_anim():
    veil = [rrect(0, 0, CARD_W, CARD_H, 28, fill="#2A0608", fillAlpha=0.6)]
    rays = [star(CARD_W / 2, 140, 130, points=18, inner=0.6,
                 gradient=grad("#FFF6A0", GOLD, radial=True, alphas=[0.85, 0]))]
    badge = [star(0, 0, 78, points=5, inner=0.55, gradient=grad("#FFE27A", GOLD_DARK), line="#8A5A00", lineWidth=3,
                  shadow={"distance": 4, "alpha": 0.4, "blur": 6}),
             circle(0, 4, 34, gradient=grad(RED, RED_DARK), line=SNOW, lineWidth=2.5),
             text("", 17, SNOW, -40, -6, 80, name="rankTxt", outline=RED_DARK),
             poly([-110, 58, 110, 58, 124, 82, 110, 106, -110, 106, -124, 82], gradient=grad(GREEN, GREEN_DARK),
                  line=GOLD, lineWidth=3),
             text("BINGO!", 28, SNOW, -110, 62, 220, outline="#0A3A14"),
             sparkle(-70, -60, 8), sparkle(74, -40, 6), sparkle(60, 40, 5, "#FFE27A")]
    flakes = []
    rng = random.Random(25)
    for _ in range(14):
        flakes += snowflake(rng.uniform(10, CARD_W - 10), rng.uniform(10, CARD_H - 10), rng.uniform(3, 7), 0.7)
    return {"children": veil + rays + flakes + [
        {"name": "mc", "x": CARD_W / 2, "y": 130, "children": badge}]}


# ---- the gift shop: twelve gifts in a toy-shop window ----

def gift(k):
    """Gift k about its centre."""
    wraps = [(RED, RED_DARK, GOLD), (GREEN, GREEN_DARK, RED), ("#2D8CFF", "#123C8C", SNOW), (GOLD, GOLD_DARK, RED)]
    if k == 1:  # a teddy bear
        fur, dark = "#C98A3A", "#7A4A1A"
        return [circle(-18, -26, 9, fill=fur, line=dark, lineWidth=1), circle(18, -26, 9, fill=fur, line=dark,
                                                                               lineWidth=1),
                ellipse(-20, -4, 40, 44, gradient=grad(fur, dark), line=dark, lineWidth=1.2),
                circle(0, -18, 18, gradient=grad("#E0A458", fur), line=dark, lineWidth=1.2),
                ellipse(-7, -16, 14, 10, fill="#F2D3A0"), circle(-6, -22, 2.2, fill=PLUM), circle(6, -22, 2.2, fill=PLUM),
                circle(0, -15, 2.5, fill=PLUM), poly([-10, -2, 0, 4, 10, -2, 10, 4, 0, 8, -10, 4], fill=RED)]
    if k == 2:  # a toy train
        return [rrect(-28, -8, 34, 22, 4, gradient=grad(RED, RED_DARK), line=PLUM, lineWidth=1),
                rrect(4, -22, 22, 36, 4, gradient=grad("#2D8CFF", "#123C8C"), line=PLUM, lineWidth=1),
                rrect(8, -18, 14, 10, 2, fill="#CFEFFF"), rrect(-22, -20, 8, 12, 2, fill=PLUM),
                rrect(-26, -24, 16, 5, 2, fill=GOLD)] + [
            circle(x, 18, 7, fill=PLUM, line=GOLD, lineWidth=2) for x in (-18, 0, 16)]
    if k == 3:  # a snow globe
        return [rrect(-22, 16, 44, 14, 5, gradient=grad("#8A5A2B", "#4A2A10")),
                circle(0, -6, 24, gradient=grad("#CFEFFF", "#6FB8E8"), line=SNOW, lineWidth=2),
                poly([-12, 8, 0, -18, 12, 8], fill=GREEN), ellipse(-18, 4, 36, 12, fill=SNOW),
                circle(-8, -20, 2, fill=SNOW), circle(9, -12, 1.6, fill=SNOW), circle(-14, -4, 1.6, fill=SNOW),
                ellipse(-14, -24, 10, 6, fill=SNOW, fillAlpha=0.6)]
    if k == 4:  # a drum
        return [ellipse(-24, 10, 48, 16, fill=RED_DARK), rrect(-24, -14, 48, 30, 4, gradient=grad(RED, RED_DARK)),
                poly([-24, -12, -12, 14, 0, -12, 12, 14, 24, -12], line=GOLD, lineWidth=2, fillAlpha=0),
                ellipse(-24, -22, 48, 16, gradient=grad(CREAM, "#E6DCC6"), line=GOLD_DARK, lineWidth=1.5),
                {"x": 6, "y": -30, "rotation": -32, "children": [rrect(0, -1.5, 26, 3, 1.5, fill="#8A5A2B")]},
                {"x": -6, "y": -30, "rotation": 212, "children": [rrect(0, -1.5, 26, 3, 1.5, fill="#8A5A2B")]}]
    if k == 5:  # a rocking horse
        return [poly([-30, 22, 0, 28, 30, 22, 28, 26, 0, 32, -28, 26], fill="#8A5A2B"),
                ellipse(-18, -8, 36, 20, gradient=grad(SNOW, "#D9DEE6"), line=PLUM, lineWidth=1),
                poly([12, -4, 18, -26, 30, -22, 24, -4], fill=SNOW, line=PLUM, lineWidth=1),
                poly([14, -26, 10, -10, 16, -10], fill=RED), rrect(-14, 8, 4, 16, 2, fill=PLUM),
                rrect(10, 8, 4, 16, 2, fill=PLUM), rrect(-4, -12, 10, 6, 2, fill=RED), circle(24, -20, 1.8, fill=PLUM)]
    if k == 6:  # a candy cane
        cane = [rrect(3, -16, 10, 46, 5, fill=SNOW, line="#D9DEE6", lineWidth=1)]
        for k in range(9):
            a = math.pi * k / 8
            cane.append(circle(-4 + 12 * math.cos(a), -16 - 12 * math.sin(a), 5.5, fill=RED if k % 2 else SNOW))
        return cane + [rrect(3, y, 10, 4, 1, fill=RED) for y in (-8, 2, 12, 22)]
    if k == 7:  # a gingerbread man
        dough, dark = "#C07A3A", "#7A4218"
        return [circle(0, -20, 12, fill=dough, line=dark, lineWidth=1),
                poly([-8, -10, 8, -10, 24, -4, 22, 4, 10, 0, 14, 28, 4, 28, 0, 14, -4, 28, -14, 28, -10, 0, -22, 4,
                      -24, -4], fill=dough, line=dark, lineWidth=1),
                circle(-4, -22, 1.8, fill=PLUM), circle(4, -22, 1.8, fill=PLUM),
                poly([-5, -16, 0, -13, 5, -16], line=SNOW, lineWidth=1.5, fillAlpha=0),
                circle(0, -2, 2.5, fill=RED), circle(0, 6, 2.5, fill=GREEN)]
    if k == 8:  # a toy soldier
        return [rrect(-9, -34, 18, 16, 4, fill=PLUM), rrect(-9, -20, 18, 4, 1, fill=GOLD),
                circle(0, -12, 8, fill="#F2D3A0"), rrect(-12, -4, 24, 20, 4, gradient=grad(RED, RED_DARK)),
                rrect(-2, -4, 4, 20, 1, fill=GOLD), rrect(-10, 16, 8, 16, 2, fill="#123C8C"),
                rrect(2, 16, 8, 16, 2, fill="#123C8C")]
    if k == 9:  # a star ornament
        return [circle(0, -30, 4, line=GOLD_DARK, lineWidth=2, fillAlpha=0),
                star(0, 0, 28, points=5, inner=0.45, gradient=grad("#FFE27A", GOLD_DARK), line="#8A5A00",
                     lineWidth=1.5),
                sparkle(-16, -16, 6), sparkle(18, 14, 4)]
    if k == 10:  # a sled
        return [poly([-30, 14, 26, 14, 32, 6, 34, 10, 28, 20, -30, 20], fill=GOLD, line=GOLD_DARK, lineWidth=1),
                rrect(-26, -6, 48, 14, 4, gradient=grad(RED, RED_DARK), line=PLUM, lineWidth=1),
                rrect(-20, 8, 4, 8, 1, fill=GOLD_DARK), rrect(12, 8, 4, 8, 1, fill=GOLD_DARK),
                rrect(-18, -18, 16, 14, 3, gradient=grad(GREEN, GREEN_DARK)), rrect(-11, -18, 3, 14, 1, fill=GOLD)]
    # 11 and 12: wrapped boxes with bows
    top, dark, ribbon = wraps[k % 4]
    w = 44 if k == 11 else 36
    return [rrect(-w / 2, -12, w, 36, 4, gradient=grad(top, dark), line=PLUM, lineWidth=1),
            rrect(-w / 2 - 3, -18, w + 6, 10, 3, gradient=grad(top, dark), line=PLUM, lineWidth=1),
            rrect(-4, -18, 8, 42, 2, fill=ribbon), ellipse(-16, -30, 16, 12, fill=ribbon, line=PLUM, lineWidth=0.8),
            ellipse(0, -30, 16, 12, fill=ribbon, line=PLUM, lineWidth=0.8), circle(0, -24, 4, fill=ribbon)]


def gift_clip():
    return {"kind": "MovieClip", "frames": 12, "children": [
        {"frames": [k, k], "children": [{"scaleX": 1.35, "scaleY": 1.35, "children": gift(k)}]} for k in range(1, 13)]}


def tick():
    return [circle(0, 0, 17, gradient=grad("#5FD16A", "#1C7A2C"), line=SNOW, lineWidth=2.5,
                   shadow={"distance": 2, "alpha": 0.3, "blur": 3}),
            poly([-8, 0, -3, 6, 9, -7, 6, -10, -3, 1, -6, -3], fill=SNOW)]


def col_item():
    """One shop slot, about 190 x 180 from (-20, -10)."""
    frame = [rrect(-20, -10, 190, 178, 22, gradient=grad(CREAM, "#F2E2BC"), line=GOLD, lineWidth=3,
                   shadow={"distance": 4, "alpha": 0.25, "blur": 6}),
             rrect(-10, 0, 170, 104, 16, gradient=grad("#FFFFFF", "#E9F4FF"), line="#E2C98A", lineWidth=1.5)]
    frame += snowflake(0, 12, 5, 0.9) + snowflake(146, 90, 4, 0.9)
    return {"kind": "MovieClip", "frames": 1, "children": frame + [
        {"name": "imgMc", "symbol": "Spl2014Xmas_Gifts", "x": 75, "y": 54},
        {"name": "buyBtn", "symbol": "Spl2014Xmas_BuyBtn", "x": 10, "y": 114},
        {"name": "checkMc", "x": 150, "y": 4, "children": tick()}]}


def collection_popup():
    panel = [rrect(40, 8, 970, 756, 40, fill=CREAM, line="#E8B949", lineWidth=6,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 12}),
             rrect(62, 140, 926, 560, 28, gradient=grad("#B81E26", "#6A0C12"))]
    for k in range(1, 10):
        panel.append(rrect(62, 140 + k * 56, 926, 6, 0, fill="#000000", fillAlpha=0.1))
    for k in range(1, 17):
        panel.append(rrect(62 + k * 56, 140, 6, 560, 0, fill="#000000", fillAlpha=0.1))
    garland = []
    for k in range(20):
        x = 70 + k * 47
        y = 140 + 8 * math.sin(k * 0.9)
        garland += holly(x, y, 0.9)
    ribbon = [poly([262, 14, 782, 14, 804, 46, 782, 78, 262, 78, 240, 46], gradient=grad(GREEN, GREEN_DARK),
                   line=GOLD, lineWidth=3)]
    pill = lambda x, w, top, dark: rrect(x, 92, w, 38, 19, gradient=grad(top, dark), line=SNOW, lineWidth=2)
    parts = [{"children": panel}, {"children": garland}, {"children": ribbon},
             text("", 28, SNOW, 262, 28, 520, name="titleTxt", outline="#0A3A14"),
             text("", 14, PLUM, 240, 708, 560, name="infoTxt"),
             pill(70, 320, "#FFE27A", GOLD_DARK), pill(690, 310, "#5FD16A", "#1C7A2C"),
             text("", 16, PLUM, 80, 101, 170, name="remainingTxt", align="left"),
             text("", 20, RED_DARK, 232, 98, 150, name="moneyTxt", align="left"),
             text("", 16, SNOW, 700, 101, 110, name="rewardTxt", align="left", outline="#0A3A14"),
             circle(846, 111, 13, gradient=grad("#FF4D4D", RED_DARK), line=SNOW, lineWidth=3),
             text("", 20, SNOW, 864, 98, 120, name="chipsTxt", align="left", outline="#0A3A14"),
             text("", 14, PLUM, 330, 98, 360, name="infoTxt1"),
             {"name": "shareCheck", "symbol": "Spl2014Xmas_ShareBox", "x": 70, "y": 716},
             {"name": "resetMc", "x": 312, "y": 330, "children": [
                 rrect(0, 0, 420, 150, 30, fill=CREAM, line=GOLD, lineWidth=5,
                       shadow={"distance": 6, "alpha": 0.35, "blur": 10}),
                 star(60, 50, 26, points=5, inner=0.45, gradient=grad("#FFE27A", GOLD_DARK)),
                 star(360, 50, 26, points=5, inner=0.45, gradient=grad("#FFE27A", GOLD_DARK)),
                 text("ALL WRAPPED UP!", 22, GREEN_DARK, 90, 28, 240),
                 {"name": "resetBtn", "symbol": "Spl2014Xmas_ResetBtn", "x": 110, "y": 80}]},
             {"name": "closeBtn", "symbol": "Spl2014Xmas_CloseBtn", "x": 970, "y": 0}]
    return {"children": parts}


def how_to_play_popup():
    die_pic = [{"x": -12, "children": die(5)}]
    socks_pic = [{"x": -20, "y": 6, "scaleX": 0.8, "scaleY": 0.8, "children": stocking(SOCK_COLOURS[0])},
                 {"x": 16, "y": 6, "scaleX": 0.8, "scaleY": 0.8, "children": stocking(SOCK_COLOURS[1])},
                 {"x": 0, "y": -26, "scaleX": 0.5, "scaleY": 0.5, "children": money_ball()["children"][0]["children"]}]
    shop_pic = [{"x": -14, "children": gift(12)}, {"x": 18, "y": 8, "scaleX": 0.7, "scaleY": 0.7,
                                                   "children": gift(1)}]
    return how_to_play("HOW TO PLAY", [
        ("Every daub rolls the die and turns the stockings.", die_pic),
        ("Fill all five stockings with money for BINGO!", socks_pic),
        ("Spend the money on gifts in the shop.", shop_pic)],
        ("#E5372F", "#8A1016", "Spl2014Xmas_OkBtn"))


# ---- the room: a cosy fireside on Christmas Eve ----

def fireside():
    rng = random.Random(25)
    W, H = bgs.W, bgs.H
    parts = [bgs.rect(0, 0, W, H, ["#2B1055", "#6A1A3A"])]
    # The wall: dark green wallpaper with gold diamonds.
    for y in range(0, 1100, 120):
        for x in range(0, W + 120, 160):
            dx = 80 if (y // 120) % 2 else 0
            parts.append(bgs.polygon([x + dx, y, x + dx + 30, y + 40, x + dx, y + 80, x + dx - 30, y + 40], "#FFC933",
                                     0.08))
    parts.append(bgs.radial(1024, 1300, 900, ["#FFB347", "#FFB347"], [0.35, 0]))
    # A window with falling snow at the left, a tree at the right.
    parts.append(bgs.rect(120, 160, 380, 520, ["#15265A", "#3A5CB0"]))
    for _ in range(40):
        r = rng.uniform(4, 10)
        parts.append(bgs.ellipse(rng.uniform(130, 490), rng.uniform(170, 670), r, r, "#FFFFFF", rng.uniform(0.5, 0.9)))
    parts.append(bgs.polygon([120, 620, 300, 560, 500, 630, 500, 680, 120, 680], "#FFFFFF", 0.9))
    for x0, y0, w, h in [(100, 140, 420, 24), (100, 676, 420, 28), (100, 140, 24, 560), (496, 140, 24, 560),
                         (298, 140, 24, 560)]:
        parts.append(bgs.rect(x0, y0, w, h, ["#8A5A2B", "#4A2A10"]))
    for k in range(4):
        x, s = 1800, 1 - k * 0.2
        y = 1180 - k * 170
        parts.append(bgs.polygon([x - 260 * s, y, x, y - 300 * s, x + 260 * s, y], ["#2E9A48", "#1E6A20", "#14602A",
                                                                                    "#2E9A48"][k]))
    parts.append(bgs.polygon([1800, 400, 1825, 460, 1890, 462, 1838, 500, 1858, 562, 1800, 524, 1742, 562, 1762, 500,
                              1710, 462, 1775, 460], "#FFC933",
                             shadow={"alpha": 0.8, "blur": 30, "distance": 0, "color": "#FFC933"}))
    for _ in range(26):
        x = 1800 + rng.uniform(-220, 220)
        y = rng.uniform(560, 1150)
        if abs(x - 1800) > (y - 460) * 0.8:
            continue
        colour = ["#FF4D4D", "#FFC933", "#2D8CFF", "#FFFFFF"][rng.randrange(4)]
        parts.append(bgs.ellipse(x, y, 26, 26, colour, 0.95,
                                 shadow={"alpha": 0.7, "blur": 18, "distance": 0, "color": colour}))
    parts.append(bgs.rect(1770, 1180, 60, 90, ["#8A5A2B", "#4A2A10"]))
    # The floor and gifts under the tree.
    parts.append(bgs.rect(0, 1260, W, 276, ["#6A3A1A", "#3A1A0A"]))
    for x, w, colour in [(1580, 140, "#D8262E"), (1740, 110, "#2D8CFF"), (1870, 150, "#2E9A48"), (60, 120, "#FFC933")]:
        parts.append(bgs.rect(x, 1290 - w * 0.6, w, w * 0.8, [colour]))
        parts.append(bgs.rect(x + w / 2 - 10, 1290 - w * 0.6, 20, w * 0.8, ["#FFF6E0"]))
    # A string of lights across the top.
    for k in range(24):
        x = 20 + k * 88
        y = 60 + 50 * math.sin(k / 23 * math.pi)
        colour = ["#FF4D4D", "#FFC933", "#3CC13B", "#2D8CFF"][k % 4]
        parts.append(bgs.ellipse(x, y, 28, 38, colour, 1.0,
                                 shadow={"alpha": 0.8, "blur": 24, "distance": 0, "color": colour}))
    parts += bgs.bokeh(rng, 22, "#FFE27A", top=0, bottom=1200, alpha=0.1)
    return parts


def lobby_stockings():
    """The lobby picture's drawing: a mantel with four stockings, a ball dropping into one, snow."""
    d = []
    rng = random.Random(7)
    for _ in range(40):
        x, y, r = rng.uniform(0, 924), rng.uniform(0, 480), rng.uniform(3, 9)
        d.append(f"stroke none fill #FFFFFF fill-opacity 0.55 circle {x:.0f},{y:.0f} {x + r:.0f},{y:.0f}")
    d.append("fill-opacity 1 fill #FFC933 stroke #E09A00 stroke-width 4 roundrectangle 60,150 864,186 14,14")
    for k in range(9):
        colour = ["#FF4D4D", "#FFC933", "#3CC13B", "#2D8CFF"][k % 4]
        d.append(f"stroke none fill {colour} circle {100 + k * 90},150 {114 + k * 90},150")
    for i, (body, dark, trim) in enumerate(SOCK_COLOURS[:4]):
        x = 130 + i * 190
        d.append(f"stroke {dark} stroke-width 4 fill {body} polygon {x},200 {x + 90},200 {x + 90},330 "
                 f"{x + 70},380 {x - 10},390 {x - 40},360 {x - 20},320 {x},310")
        d.append(f"stroke none fill {trim} roundrectangle {x},250 {x + 90},266 6,6")
        d.append(f"stroke none fill {trim} roundrectangle {x},284 {x + 90},300 6,6")
        d.append(f"stroke #B0B8C4 stroke-width 3 fill #FFFFFF roundrectangle {x - 12},186 {x + 102},222 14,14")
    d.append("stroke #9A7A00 stroke-width 4 fill #FFE27A circle 555,120 555,86")
    d.append("stroke none fill #FFFFFF fill-opacity 0.6 circle 543,106 543,96")
    d.append("fill-opacity 1 stroke none")
    return d


SYMBOLS = {
    "Spl2014Xmas_Card": card(),
    "Spl2014Xmas_NumberCell": number_cell(),
    "Spl2014Xmas_Dauber": dauber(),
    "Spl2014Xmas_Socks": socks(),
    "Spl2014Xmas_Ball": money_ball(),
    "Spl2014Xmas_Dice": dice(),
    "Spl2014Xmas_AnimBingo": bingo_anim(),
    "Spl2014Xmas_Gifts": gift_clip(),
    "Spl2014Xmas_BuyBtn": button("#1C6B20", "#46C04A", "#2E9234", 130, 40, size=18),
    "Spl2014Xmas_ResetBtn": button("#1C6B20", "#46C04A", "#2E9234", 200, 50, size=22),
    "Spl2014Xmas_OkBtn": button("#1C6B20", "#46C04A", "#2E9234", 200, 56, size=24, label="OK"),
    "Spl2014Xmas_CloseBtn": close_button(),
    "Spl2014Xmas_ShareBox": share_check(),
    "Spl2014Xmas_ColItem": col_item(),
    "Spl2014Xmas_Collection": collection_popup(),
    "Spl2014Xmas_HowToPlay": how_to_play_popup(),
}

LINKAGES = ["Spl2014Xmas_Card", "Spl2014Xmas_NumberCell", "Spl2014Xmas_Dauber", "Spl2014Xmas_Socks",
            "Spl2014Xmas_Ball", "Spl2014Xmas_Dice", "Spl2014Xmas_AnimBingo"]


def configuration():
    return {
        "package": PACKAGE,
        "contactClass": "SplRoom2014XmasClasses",
        "classes": {"classRoomModel": "SplRoom2014XmasRoomModel", "classCardModel": "SplRoom2014XmasCardModel",
                    "classCardView": "SplRoom2014XmasCardView", "classCellView": "SplRoom2014XmasCellView",
                    "classBingoAnimGood": "SplRoom2014XmasBingoAnim",
                    "classPopupCollection": "SplRoom2014XmasCollection"},
        "models": [["::SplRoom2014XmasCardModel"]],
        "viewMediators": [["::SplRoom2014XmasCardView", "::SplRoom2014XmasCardMediator"],
                          ["::SplRoom2014XmasCellView", "::SplRoom2014XmasCellMediator"],
                          ["::SplRoom2014XmasCollection", "::SplRoom2014XmasCollectionMediator"]],
        # The four-column number chart is shared with the other 1-60 rooms under asset "101".
        "assets": [{"id": "art_xmas_2014", "linkages": LINKAGES},
                   {"id": "101", "linkages": ["Spl2014Xmas_NumberChart"]}],
        "newAssets": {"card": "Spl2014Xmas_Card", "numberCell": "Spl2014Xmas_NumberCell",
                      "dauber": "Spl2014Xmas_Dauber", "gameNumberChart": "Spl2014Xmas_NumberChart",
                      "goodBingoAnim": "Spl2014Xmas_AnimBingo"},
        "howToPlayPopupAsset": "127",
    }


# Keys the room does not use stay in the stored copy, switched off inside a block comment.
SWITCHED_OFF = ('/* "collection": {"asset": "126"},\n   "daubsPerCharacter": 4,\n'
                '   "numberChartColor": "0xD8262E" */\n')


def main():
    symbols = {}
    for name, definition in SYMBOLS.items():
        symbols[name] = scaled(definition, 1)
        symbols[name + "_2x"] = scaled(definition, 2)
    with open(os.path.join(ROOT, "assets", "art", "xmas_2014.json"), "w") as f:
        json.dump({"library": "xmas_2014", "symbols": symbols}, f, separators=(",", ":"))
        f.write("\n")
    with open(os.path.join(ROOT, "assets", "art", "bg_room_25.json"), "w") as f:
        json.dump({"library": "bg_room_25", "symbols": {"RoomBg25_2x": {"kind": "Sprite", "children": [
            {"name": "bg", "children": fireside()}]}}}, f, separators=(",", ":"))
        f.write("\n")
    config = json.dumps(configuration(), separators=(",", ":"))
    with open(os.path.join(ROOT, "assets", "rooms", "xmas_2014.json"), "w") as f:
        f.write("// Stocking Stuffers, the socks-and-dice room: written by scripts/art/xmas_2014_room.py.\n")
        f.write(config[:-1] + "\n" + SWITCHED_OFF + "}\n")
    rooms = os.path.join(ROOT, "assets", "art", "rooms")
    plain_motifs = lobby_art.motif_draw
    lobby_art.motif_draw = lambda motif, top: lobby_stockings() if motif == "stockings" else plain_motifs(motif, top)
    look = ("#8A1016", "#2B1055", "stockings")
    lobby_art.room_picture(os.path.join(rooms, "room_25.png"), "Stocking Stuffers", *look)
    lobby_art.room_picture(os.path.join(rooms, "room_25_lck.png"), "Stocking Stuffers", *look, 5)


if __name__ == "__main__":
    main()
