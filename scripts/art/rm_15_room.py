#!/usr/bin/env python3
"""Writes the plane room Destination Bingo: its art library (assets/art/rm_15.json, asset
"art_rm_15", with the how-to-play popup as asset "htp_rm_15") and its room configuration
(assets/rooms/rm_15.json) with the keyframe script of the win.

The theme is a trip round the world: a sky-blue card with a dotted flight route along its bottom
and up its right side, a little red and white plane, a tumbling die, city badges with a landmark
in the colour of their continent, a passport stamp for each city visited, souvenir magnets of the
six continents, a postcard win and three suitcases that fill with souvenirs. Symbols are drawn at
art scale 1 and again with "_2x".

    python3 scripts/art/rm_15_room.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rm_07_room import PLUM, circle, frames, grad, lerp, poly, rrect, scaled, star, text  # noqa: E402
from walker_rooms import button, close_button, ellipse, how_to_play, share_check, sparkle  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PACKAGE = "com.torvik.bingo.roomextensions.special.rm_15"

CARD_W, CARD_H = 298, 336
# The card view puts cell (c, r) at (11.5 + 51.6 c, 61.2 + 52.3 r).
CELL_X, CELL_Y, PITCH_X, PITCH_Y = 11.5, 61.2, 51.6, 52.3
CX, CY = PITCH_X / 2, PITCH_Y / 2
ROUTE = [(33.2, 292.65), (83.2, 292.65), (133.2, 292.65), (187.2, 292.65), (243.75, 292.65), (242.45, 236.15),
         (242.45, 183.15), (242.45, 128.15)]
SKY = ["#9FE0FF", "#3FA9F5"]
CONTINENTS = [("North", "#2D8CFF", "#123C8C"), ("Asia", "#E5493E", "#8A1A14"), ("Africa", "#FFA31A", "#A04800"),
              ("Europe", "#8E5BD6", "#48207A"), ("South", "#3CC13B", "#1C6A20"), ("Australia", "#FF7A3D", "#A83A10")]


# ---- landmarks: seven little silhouettes about their centre, for the badges and the souvenirs ----

def landmark(k, color="#FFFFFF"):
    if k == 1:  # a lattice tower
        return [poly([-9, 12, -2, -14, 2, -14, 9, 12, 5, 12, 0, -2, -5, 12], fill=color),
                rrect(-6, 2, 12, 2.5, 1, fill=color), rrect(-1, -17, 2, 4, 1, fill=color)]
    if k == 2:  # a domed hall
        return [rrect(-11, 2, 22, 9, 1, fill=color), circle(0, 0, 7, fill=color), rrect(-1, -12, 2, 6, 1, fill=color),
                rrect(-12, 10, 24, 3, 1, fill=color)]
    if k == 3:  # a pyramid
        return [poly([-13, 11, 0, -11, 13, 11], fill=color), poly([0, -11, 13, 11, 4, 11], fill="#000000", fillAlpha=0.18)]
    if k == 4:  # skyscrapers
        return [rrect(-11, -4, 7, 16, 1, fill=color), rrect(-3, -14, 7, 26, 1, fill=color),
                rrect(5, -8, 7, 20, 1, fill=color), rrect(0, -18, 1.5, 5, 0.5, fill=color)]
    if k == 5:  # an arched bridge
        return [rrect(-13, 0, 26, 3, 1, fill=color), rrect(-11, -10, 3, 20, 1, fill=color),
                rrect(8, -10, 3, 20, 1, fill=color),
                poly([-9, -9, 0, 0, 9, -9, 9, -6, 0, 3, -9, -6], fill=color, fillAlpha=0.8)]
    if k == 6:  # a pagoda
        return [poly([-12, -2, 12, -2, 7, -7, -7, -7], fill=color), poly([-9, 5, 9, 5, 5, 0, -5, 0], fill=color),
                rrect(-5, 5, 10, 7, 1, fill=color), rrect(-4, -2, 8, 2, 0, fill=color),
                poly([-3, -7, 3, -7, 0, -14], fill=color)]
    # a palm on an island
    return [ellipse(-12, 8, 24, 6, fill=color), poly([-1, 9, 1, 9, 3, -8, 1, -8], fill=color),
            poly([2, -9, 13, -6, 3, -7], fill=color), poly([2, -9, -10, -7, 1, -6], fill=color),
            poly([2, -9, 9, -15, 3, -8], fill=color), poly([2, -9, -6, -14, 1, -8], fill=color)]


def badge(k, colors):
    """A city badge, drawn from its top-left corner; the plane stops over its centre."""
    top, dark = colors
    return [ellipse(6, 36, 32, 8, fill="#000000", fillAlpha=0.2),
            circle(22, 21, 17, gradient=grad(top, dark), line="#FFFFFF", lineWidth=2.5,
                   shadow={"distance": 2, "alpha": 0.3, "blur": 3}),
            circle(22, 15, 10, fill="#FFFFFF", fillAlpha=0.18),
            {"x": 22, "y": 21, "scaleX": 0.85, "scaleY": 0.85, "children": landmark(k)}]


def continent_clip(colors):
    return {"kind": "MovieClip", "frames": 7,
            "children": [{"frames": [k, k], "children": badge(k, colors)} for k in range(1, 8)]}


def souvenir(k, colors):
    """A souvenir magnet of city k, about its centre."""
    top, dark = colors
    return [rrect(-27, -25, 54, 54, 14, fill="#000000", fillAlpha=0.2),
            rrect(-28, -29, 56, 56, 14, gradient=grad("#FFE27A", "#E09A00"), line="#8A5A00", lineWidth=1.5),
            rrect(-23, -24, 46, 46, 11, gradient=grad(top, dark)),
            rrect(-20, -22, 40, 12, 8, fill="#FFFFFF", fillAlpha=0.22),
            {"scaleX": 1.45, "scaleY": 1.45, "y": -1, "children": landmark(k)}]


def souvenir_clip():
    children = []
    for c, (_, top, dark) in enumerate(CONTINENTS):
        for k in range(1, 8):
            f = c * 7 + k
            children.append({"frames": [f, f], "children": souvenir(k, (top, dark))})
    return {"kind": "MovieClip", "frames": 42, "children": children}


# ---- card, cells, dauber ----

def plane_body():
    """The plane, nose to the right, about its middle."""
    return [poly([-4, -2, 6, -2, -6, -16, -11, -16], gradient=grad("#E5493E", "#B52A22"), line="#7A1410", lineWidth=0.8),
            poly([-4, 2, 6, 2, -6, 16, -11, 16], gradient=grad("#E5493E", "#B52A22"), line="#7A1410", lineWidth=0.8),
            poly([-13, -1, -9, -1, -14, -8, -17, -8], fill="#E5493E"),
            poly([-13, 1, -9, 1, -14, 8, -17, 8], fill="#E5493E"),
            ellipse(-16, -4.5, 32, 9, gradient=grad("#FFFFFF", "#C9CED6"), line="#3A2A4D", lineWidth=1),
            ellipse(8, -3, 7, 4, fill="#3FA9F5"),
            rrect(-10, -1, 16, 2, 1, fill="#E5493E")]


def plane():
    return {"kind": "MovieClip", "frames": 1, "children": [
        {"x": 3, "y": 5, "alpha": 0.2, "children": [ellipse(-14, -4, 28, 8, fill="#000000")]},
        {"children": plane_body()}]}


def card():
    panel = [rrect(-4, -4, CARD_W + 8, CARD_H + 8, 32, gradient=grad("#FFE27A", "#E09A00"), line="#8A5A00",
                   lineWidth=2, shadow={"distance": 8, "alpha": 0.3, "blur": 10}),
             rrect(3, 3, CARD_W - 6, CARD_H - 6, 27, gradient=grad(SKY[0], SKY[1]))]
    # Soft clouds and faint land masses behind everything.
    deco = [ellipse(150, 90, 120, 40, fill="#FFFFFF", fillAlpha=0.25), ellipse(30, 200, 90, 30, fill="#FFFFFF",
                                                                              fillAlpha=0.2),
            poly([20, 120, 60, 100, 90, 130, 70, 170, 30, 160], fill="#3CC13B", fillAlpha=0.12),
            poly([150, 160, 200, 150, 215, 200, 170, 230, 140, 200], fill="#3CC13B", fillAlpha=0.12)]
    grid = [rrect(CELL_X - 5, CELL_Y - 5, 4 * PITCH_X + 10, 4 * PITCH_Y + 8, 16, fill="#FFFFFF", fillAlpha=0.35,
                  line="#FFFFFF", lineWidth=1.5)]
    # The dotted route between the stops, the runway at the start.
    route = []
    for (x0, y0), (x1, y1) in zip(ROUTE, ROUTE[1:]):
        n = max(2, int(math.hypot(x1 - x0, y1 - y0) / 9))
        for i in range(1, n):
            t = i / n
            route.append(circle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 1.8, fill="#FFFFFF", fillAlpha=0.9))
    runway = [rrect(10, 284, 44, 18, 8, fill="#3A2A4D", line="#FFFFFF", lineWidth=1.5)] + [
        rrect(14 + 9 * i, 292, 5, 2, 1, fill="#FFE27A") for i in range(4)]
    ribbon = [poly([8, 8, 196, 8, 206, 29, 196, 50, 8, 50], gradient=grad("#D6246E", "#A8124F"), line="#FFFFFF",
                   lineWidth=2, shadow={"distance": 2, "alpha": 0.35, "blur": 3})]
    counter = [rrect(212, 10, 78, 38, 19, gradient=grad("#FFF6E0", "#FFE9B0"), line="#E8B949", lineWidth=2),
               {"x": 228, "y": 29, "scaleX": 0.55, "scaleY": 0.55, "children": stamp_mark()},
               text("/", 17, PLUM, 255, 17, 10)]
    texts = [text("", 16, "#FFFFFF", 14, 17, 182, name="continentTxt", outline="#5C0A2A"),
             text("", 17, PLUM, 236, 17, 20, name="collectedTxt", align="right"),
             text("", 17, PLUM, 265, 17, 24, name="totalTxt", align="left")]
    return {"children": panel + deco + grid + route + runway + ribbon + counter + texts}


def number_cell():
    tile = [rrect(4, 4, PITCH_X - 8, PITCH_Y - 8, 13, gradient=grad("#FFFFFF", "#EAF6FF"), line="#9FC8EE",
                  lineWidth=1.5),
            rrect(8, 6, PITCH_X - 16, 8, 5, fill="#FFFFFF", fillAlpha=0.6)]
    # The daubed tile lets the dauber show through.
    lit = [rrect(4, 4, PITCH_X - 8, PITCH_Y - 8, 13, gradient=grad("#FFF6E0", "#FFE9B0"), fillAlpha=0.45,
                 line="#E8B949", lineWidth=1.5)]
    return {"kind": "MovieClip", "frames": 2, "children": [
        {"frames": [1, 1], "children": tile}, {"frames": [2, 2], "children": lit},
        text("", 20, PLUM, 0, CY - 15, PITCH_X, name="txt", frames=[1, 1]),
        text("", 20, "#FFFFFF", 0, CY - 15, PITCH_X, name="txt", frames=[2, 2], outline="#7A1040")]}


def dauber():
    return {"children": [circle(CX, CY, 20, gradient=grad("#FF4FA3", "#E6007E", radial=True), fillAlpha=0.8),
                         circle(CX - 6, CY - 7, 5, fill="#FFFFFF", fillAlpha=0.45),
                         {"x": CX, "y": CY + 10, "scaleX": 0.35, "scaleY": 0.35, "alpha": 0.7,
                          "children": plane_body()}]}


# ---- the die: "mc" shows the face; frames 1-6 tumble over it, 7-8 let it rest ----

PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
        5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}


def die_cube(pips, color="#FFFFFF"):
    parts = [rrect(-16, -16, 32, 32, 8, gradient=grad(color, "#D9DEE6"), line="#3A2A4D", lineWidth=1.5,
                   shadow={"distance": 2, "alpha": 0.3, "blur": 3})]
    for px, py in PIPS[pips]:
        parts.append(circle(px * 8, py * 8, 3.2, fill="#D6246E" if pips == 1 else PLUM))
    return parts


def die_face():
    return {"kind": "MovieClip", "frames": 6, "children": [{"frames": [n, n], "children": die_cube(n)}
                                                           for n in range(1, 7)]}


def dice():
    children = [{"name": "mc", "symbol": "SplRm15_DieFace"}]
    spins = [(35, 1.25, 3), (80, 1.3, 5), (130, 1.2, 2), (190, 1.15, 6), (250, 1.1, 4), (320, 1.05, 1)]
    for f, (rot, s, pips) in enumerate(spins, start=1):
        children.append({"frames": [f, f], "rotation": rot, "scaleX": s, "scaleY": s,
                         "children": die_cube(pips) + [sparkle(18, -18, 5, "#FFE27A")]})
    children.append({"frames": [7, 7], "children": [sparkle(20, -18, 6, "#FFE27A"), sparkle(-20, 16, 4)]})
    return {"kind": "MovieClip", "frames": 8, "children": children}


def stamp_mark():
    """A passport stamp with a tick, about its centre."""
    return [circle(0, 0, 19, fill="#FFFFFF", fillAlpha=0.35, line="#D6246E", lineWidth=3),
            circle(0, 0, 14, fillAlpha=0, line="#D6246E", lineWidth=1.2),
            poly([-8, 0, -3, 6, 9, -7, 6, -9, -3, 1, -6, -3], fill="#D6246E")]


def approved():
    return {"children": [{"x": 22, "y": 21, "rotation": -14, "children": stamp_mark()}]}


# ---- the win: a postcard with the souvenir the card carried ----

WIN_FRAMES = 44


def bingo_anim():
    panel = {"children": [rrect(0, 0, CARD_W, CARD_H, 30, fill="#0B2A5A", fillAlpha=0.72)]}
    glow = {"children": [star(0, 0, 120, points=16, inner=0.55,
                               gradient=grad("#FFF6A0", "#FFC933", radial=True, alphas=[0.85, 0]))]}
    postcard = {"children": [
        rrect(-110, -78, 220, 156, 12, fill="#FFF6E0", line="#E8B949", lineWidth=4,
              shadow={"distance": 6, "alpha": 0.35, "blur": 8}),
        rrect(-100, -68, 200, 136, 8, gradient=grad(SKY[0], SKY[1])),
        ellipse(-90, 30, 180, 40, fill="#3CC13B", fillAlpha=0.5),
        rrect(60, -64, 36, 42, 4, fill="#FFFFFF", line="#D6246E", lineWidth=1.5),
        {"x": 78, "y": -43, "scaleX": 0.6, "scaleY": 0.6, "children": landmark(1, "#D6246E")},
        text("GREETINGS!", 13, "#FFFFFF", -96, -64, 140, align="left", outline="#123C8C")]}
    item = {"name": "item", "symbol": "SplRm15_Souvenir", "scaleX": 1.5, "scaleY": 1.5}
    flyer = {"children": plane_body()}
    title = {"children": [poly([-110, -26, 110, -26, 126, 0, 110, 26, -110, 26, -126, 0],
                               gradient=grad("#D6246E", "#8A0F48"), line="#FFE27A", lineWidth=3),
                          text("BINGO!", 32, "#FFFFFF", -110, -22, 220, outline="#5C0A2A")]}
    return {"children": [panel, glow, postcard, item, flyer, title]}


def win_script():
    cx, cy = CARD_W / 2, 150

    def pose(f):
        panel = {"x": 0, "y": 0, "sX": 1, "sY": 1, "a": lerp(0, 1, (f - 1) / 6)}
        g = lerp(0.3, 1.1, (f - 4) / 10)
        glow = {"x": cx, "y": cy, "sX": g, "sY": g, "a": lerp(0, 0.9, (f - 4) / 6), "r": round(f * 2.5, 2)}
        drop = lerp(-260, 0, (f - 2) / 10)
        tilt = lerp(-20, -4, (f - 2) / 10)
        postcard = {"x": cx, "y": round(cy + drop, 2), "sX": 1, "sY": 1, "a": 1 if f >= 2 else 0, "r": tilt}
        pop = lerp(0, 1.3, (f - 12) / 6) if f <= 18 else lerp(1.3, 1, (f - 18) / 5)
        item = {"x": cx, "y": cy + 6, "sX": round(pop * 1.5, 3), "sY": round(pop * 1.5, 3), "a": 1 if f >= 12 else 0}
        t = (f - 8) / 30
        flyer = {"x": round(lerp(-40, CARD_W + 40, t), 2), "y": round(250 - 120 * math.sin(math.pi * min(1, max(0, t))),
                                                                      2),
                 "sX": 1.4, "sY": 1.4, "a": 1 if 8 <= f <= 38 else 0, "r": round(-35 * math.cos(math.pi * min(1, max(0, t))), 2)}
        t_pop = lerp(0, 1.15, (f - 20) / 6) if f <= 26 else lerp(1.15, 1, (f - 26) / 4)
        title = {"x": cx, "y": 290, "sX": t_pop, "sY": t_pop, "a": 1 if f >= 20 else 0}
        return [panel, glow, postcard, item, flyer, title]
    return frames(WIN_FRAMES, pose)


# ---- the collection: one suitcase per level, a row of seven souvenirs per continent ----

SLOT_X, SLOT_PITCH = 306, 79


def suitcase(n):
    rows = n
    top = 330 - rows * 62
    h = rows * 124 + 40
    body = [ellipse(150, top + h - 10, 724, 40, fill="#000000", fillAlpha=0.0),
            rrect(420, top - 34, 184, 44, 20, fillAlpha=0, line="#5A2E10", lineWidth=10),
            rrect(140, top, 744, h, 36, gradient=grad("#C9783A", "#8A4A1E"), line="#4A2A10", lineWidth=4),
            rrect(156, top + 14, 712, h - 28, 26, gradient=grad("#FFF6E0", "#F2E2BC"), line="#D9A54E", lineWidth=2),
            rrect(240, top - 4, 22, h + 8, 6, fill="#5A2E10"), rrect(762, top - 4, 22, h + 8, 6, fill="#5A2E10"),
            rrect(236, top + h / 2 - 10, 30, 20, 4, gradient=grad("#FFE27A", "#E09A00")),
            rrect(758, top + h / 2 - 10, 30, 20, 4, gradient=grad("#FFE27A", "#E09A00"))]
    # Travel stickers on the leather.
    for i, (x, y, color) in enumerate([(176, top + h - 6, "#3FA9F5"), (846, top + 6, "#FF4FA3"),
                                       (868, top + h - 26, "#3CC13B")]):
        body.append(circle(x, y, 18, fill=color, line="#FFFFFF", lineWidth=3))
        body.append(star(x, y, 8, points=5, inner=0.45, fill="#FFFFFF"))
    parts = [{"children": body}]
    first = sum(range(n))  # continents before this level's (level n holds continents first .. first + n - 1)
    for r in range(rows):
        y = top + 34 + r * 124
        colors = CONTINENTS[first + r][1:]
        parts.append(rrect(170, y, 684, 100, 20, fill="#FFFFFF", fillAlpha=0.5, line=colors[0], lineWidth=2))
        # Wide enough for the longest name, "NORTH AMERICA", short of the first souvenir.
        parts.append(rrect(174, y + 30, 124, 40, 20, gradient=grad(colors[0], colors[1])))
        parts.append(text("", 12, "#FFFFFF", 174, y + 41, 124, name="txt_%d" % (r + 1), outline=colors[1]))
        for k in range(1, 8):
            x = SLOT_X + (k - 1) * SLOT_PITCH + 30
            parts.append(circle(x, y + 50, 30, fill=colors[0], fillAlpha=0.12, line=colors[0], lineWidth=1.5))
            parts.append({"name": "item_%d" % (r * 7 + k), "x": x, "y": y + 50, "scaleX": 0.95, "scaleY": 0.95,
                          "children": souvenir(k, colors)})
    return {"name": "suitCase_%d" % n, "children": parts}


def collection_popup():
    panel = [rrect(30, 40, 964, 690, 40, fill="#FFF6E0", line="#E8B949", lineWidth=6,
                 shadow={"distance": 8, "alpha": 0.3, "blur": 12}),
             rrect(52, 118, 920, 500, 30, gradient=grad("#CFEFFF", "#8ED0F5"))]
    for x, y, w in [(90, 150, 160), (700, 140, 200), (420, 560, 220)]:
        panel.append(ellipse(x, y, w, w / 3, fill="#FFFFFF", fillAlpha=0.45))
    ribbon = [poly([282, 18, 742, 18, 762, 56, 742, 94, 282, 94, 262, 56], gradient=grad("#D6246E", "#A8124F"),
                   line="#FFFFFF", lineWidth=3)]
    parts = [{"children": panel}, {"children": ribbon},
             text("", 30, "#FFFFFF", 282, 33, 460, name="titleTxt", outline="#5C0A2A"),
             rrect(700, 128, 260, 36, 18, gradient=grad("#3FA9F5", "#1F78C8"), line="#FFFFFF", lineWidth=2),
             text("", 16, "#FFFFFF", 700, 135, 260, name="levelTxt", outline="#0E4F8F")]
    for n in range(1, 4):
        parts.append({"name": "shadow_%d" % n, "children": [
            ellipse(170, 330 + n * 62 + 30, 690, 46, fill="#000000", fillAlpha=0.22)]})
        parts.append(suitcase(n))
    parts += [{"name": "claimBtn", "symbol": "SplRm15_ClaimBtn", "x": 402, "y": 642},
              {"name": "shareCheck", "symbol": "SplRm15_ShareCheck", "x": 96, "y": 650},
              {"name": "closeBtn", "symbol": "SplRm15_CloseBtn", "x": 956, "y": 26}]
    return {"children": parts}


def how_to_play_popup():
    die_pic = [{"x": -14, "children": die_cube(4)}, {"x": 20, "y": 10, "scaleX": 0.8, "scaleY": 0.8,
                                                     "children": die_cube(2)}]
    fly = [{"x": -30, "y": 10, "children": badge(1, CONTINENTS[0][1:])}, {"x": 18, "y": -10,
                                                                            "children": plane_body()}]
    win = [{"x": -16, "y": 4, "children": stamp_mark()}, {"x": 18, "y": -6, "scaleX": 0.6, "scaleY": 0.6,
                                                          "children": souvenir(6, CONTINENTS[1][1:])}]
    return how_to_play("HOW TO PLAY", [
        ("Every daub rolls the die hidden in its cell.", die_pic),
        ("The plane flies that many stops and lands in a city.", fly),
        ("Stamp the cities the card shows for BINGO!", win)],
        ("#9FE0FF", "#3FA9F5", "SplRm15_OkBtn"))


SYMBOLS = {
    "SplRm15_Card": card(),
    "SplRm15_NumberCell": number_cell(),
    "SplRm15_Dauber": dauber(),
    "SplRm15_Plane": plane(),
    "SplRm15_DieFace": die_face(),
    "SplRm15_Dice": dice(),
    "SplRm15_Approved": approved(),
    "SplRm15_Souvenir": souvenir_clip(),
    "SplRm15_BingoAnim": bingo_anim(),
    "SplRm15_Collection": collection_popup(),
    "SplRm15_ClaimBtn": button("#1C6B20", "#46C04A", "#2E9234", 220, 56, size=22),
    "SplRm15_CloseBtn": close_button(),
    "SplRm15_ShareCheck": share_check(),
    "SplRm15_OkBtn": button("#1C6B20", "#46C04A", "#2E9234", 200, 56, size=24, label="OK"),
    "SplRm15_HowToPlay": how_to_play_popup(),
}
for _word, _top, _dark in CONTINENTS:
    SYMBOLS["SplRm15_Cont" + _word] = continent_clip((_top, _dark))

LINKAGES = ["SplRm15_Card", "SplRm15_NumberCell", "SplRm15_Dauber", "SplRm15_Plane", "SplRm15_Dice",
            "SplRm15_Approved", "SplRm15_BingoAnim", "SplRm15_Collection"] + [
    "SplRm15_Cont" + word for word, _, _ in CONTINENTS]


def configuration():
    new_assets = {"card": "SplRm15_Card", "numberCell": "SplRm15_NumberCell", "dauber": "SplRm15_Dauber",
                  "plane": "SplRm15_Plane", "dice": "SplRm15_Dice", "approved": "SplRm15_Approved",
                  "goodBingoAnim": "SplRm15_BingoAnim", "collection": "SplRm15_Collection"}
    for word, _, _ in CONTINENTS:
        new_assets["cont" + word] = "SplRm15_Cont" + word
    return {
        "package": PACKAGE,
        "contactClass": "SplRoom15DestinationBingoClasses",
        "classes": {"classRoomModel": "SplRoom15RoomModel", "classCardModel": "SplRoom15CardModel",
                    "classCardView": "SplRoom15CardView", "classBingoAnimGood": "SplRoom15BingoAnim",
                    "classPopupCollection": "SplRoom15Collection"},
        "models": [["::SplRoom15CardModel"]],
        "viewMediators": [["::SplRoom15CardView", "::SplRoom15CardMediator"],
                          ["::SplRoom15Collection", "::SplRoom15CollectionMediator"]],
        "assets": [{"id": "art_rm_15", "linkages": LINKAGES}, {"id": "101", "linkages": ["Spl2014Xmas_NumberChart"]}],
        "newAssets": dict(new_assets, gameNumberChart="Spl2014Xmas_NumberChart"),
        "howToPlayPopupAsset": "htp_rm_15",
        "numberChartColor": "0x1F78C8",
        "bingoScript": win_script(),
    }


def main():
    symbols = {}
    for name, definition in SYMBOLS.items():
        symbols[name] = scaled(definition, 1)
        symbols[name + "_2x"] = scaled(definition, 2)
    with open(os.path.join(ROOT, "assets", "art", "rm_15.json"), "w") as f:
        json.dump({"library": "rm_15", "symbols": symbols}, f, separators=(",", ":"))
        f.write("\n")
    with open(os.path.join(ROOT, "assets", "rooms", "rm_15.json"), "w") as f:
        f.write("// Destination Bingo, the plane room: written by scripts/art/rm_15_room.py.\n")
        json.dump(configuration(), f, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main()
