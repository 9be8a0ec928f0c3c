#!/usr/bin/env python3
"""Writes the rocket room Sky Rockets: its art library (assets/art/rm_14.json, asset 241, with the
how-to-play popup as asset 242) and its room configuration (assets/rooms/rm_14.json) with the
keyframe script of the win.

The theme is a fireworks night over a harbour: a midnight-blue card with a gold rim, star-lit
cells in a 4 x 4 grid, a striped rocket with a sparkling fuse that turns and flies along rows,
columns and diagonals, bursts of colour where it blows up or crosses a lit star, and a three-row
collection of festival items (rockets, stars, sparklers, lanterns, crackers) in three colourways.
Symbols are drawn at art scale 1 and again with "_2x".

    python3 scripts/art/rm_14_room.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rm_07_room import PLUM, circle, frames, grad, lerp, poly, rrect, scaled, star, text  # noqa: E402
from walker_rooms import button, close_button, ellipse, how_to_play, share_check, sparkle  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PACKAGE = "com.torvik.bingo.roomextensions.special.rm_14"

CARD_W, CARD_H = 312, 340
# The card view puts cell (c, r) at (57.2 + 49.2 c, 96.7 + 50.1 r); the star and flag layers
# stand at (58.2, 96.8).
CELL_X, CELL_Y, PITCH_X, PITCH_Y = 57.2, 96.7, 49.2, 50.1
LAYER_X, LAYER_Y = 58.2, 96.8
CX, CY = PITCH_X / 2, PITCH_Y / 2
NIGHT = ["#1B2A6B", "#0B1236"]
GOLD = ["#FFE27A", "#E09A00"]
BURSTS = ["#FF4FA3", "#FFC933", "#4FD8FF", "#8CFF6A", "#C77DFF", "#FF7A3D"]


def burst(cx, cy, r, color, rays=12, alpha=1.0, width=2.6):
    """A firework burst: rays of dots round a bright heart."""
    parts = [circle(cx, cy, r * 0.28, gradient=grad("#FFFFFF", color, radial=True), fillAlpha=alpha)]
    for i in range(rays):
        a = 2 * math.pi * i / rays
        for k, t in enumerate((0.45, 0.7, 0.95)):
            parts.append(circle(cx + math.cos(a) * r * t, cy + math.sin(a) * r * t, width * (1.1 - k * 0.25),
                                fill=color if k else "#FFFFFF", fillAlpha=round(alpha * (1 - k * 0.2), 3)))
    return parts


# ---- card, cells, stars and flags ----

def card_frame(lit):
    rim = ["#FFE27A", "#C98A00"] if lit else ["#8FA6FF", "#3C4FA8"]
    parts = [rrect(-4, -4, CARD_W + 8, CARD_H + 8, 34, gradient=grad(rim[0], rim[1]), line="#0B1236", lineWidth=3,
                   shadow={"distance": 8, "alpha": 0.35, "blur": 10}),
             rrect(3, 3, CARD_W - 6, CARD_H - 6, 28, gradient=grad(NIGHT[0], NIGHT[1]))]
    if lit:
        parts.append(rrect(8, 8, CARD_W - 16, CARD_H - 16, 24, line="#FFF6A0", lineWidth=2, fillAlpha=0,
                           glow={"color": "#FFE27A", "blur": 8, "strength": 2}))
    return parts


def card():
    sky = []
    for i, (x, y, r) in enumerate([(22, 60, 1.6), (290, 40, 2), (36, 300, 1.4), (286, 312, 1.8), (160, 322, 1.2),
                                   (20, 180, 1.2), (296, 170, 1.5), (120, 44, 1.1)]):
        sky.append(sparkle(x, y, r * 3, "#FFFFFF" if i % 2 else "#FFF6A0", 0.8))
    # A harbour skyline along the bottom edge and the title ribbon with two little rockets.
    skyline = poly([8, 330, 8, 318, 30, 318, 30, 308, 48, 308, 48, 320, 80, 320, 80, 312, 96, 312, 96, 322, 220, 322,
                    220, 310, 236, 310, 236, 300, 250, 300, 250, 316, 280, 316, 280, 306, 304, 306, 304, 330],
                   fill="#060A22", fillAlpha=0.8)
    ribbon = [poly([40, 22, 272, 22, 288, 46, 272, 70, 40, 70, 24, 46], gradient=grad("#D6246E", "#8A0F48"),
                   line="#FFE27A", lineWidth=2.5, shadow={"distance": 3, "alpha": 0.4, "blur": 4}),
              text("SKY ROCKETS", 24, "#FFFFFF", 40, 29, 232, outline="#5C0A2A")]
    grid = [rrect(CELL_X - 5, CELL_Y - 5, 4 * PITCH_X + 10, 4 * PITCH_Y + 10, 18, fill="#050A2A", fillAlpha=0.55,
                  line="#4F66D8", lineWidth=1.5)]
    mini = []
    for x, flip in ((18, 1), (CARD_W - 18, -1)):
        mini.append({"x": x, "y": 48, "rotation": 20 * flip, "scaleX": 0.55, "scaleY": 0.55,
                     "children": rocket_body()})
    bg = {"name": "bgMc", "symbol": "SplRm14_CardBg"}
    return {"children": [bg, {"name": "staticMc", "children": sky + [skyline] + grid + ribbon + mini}]}


def card_bg():
    """The card's frame: 1 plain, 2 lit gold for a card carrying a collection item."""
    return {"kind": "MovieClip", "frames": 2, "children": [
        {"frames": [1, 1], "children": card_frame(False)}, {"frames": [2, 2], "children": card_frame(True)}]}


def number_cell():
    tile = [rrect(5, 5, PITCH_X - 10, PITCH_Y - 10, 14, gradient=grad("#2E46B8", "#18256E"), line="#6F86FF",
                  lineWidth=1.5),
            rrect(9, 7, PITCH_X - 18, 8, 6, fill="#FFFFFF", fillAlpha=0.18)]
    # The daubed tile lets the dauber's burst glow through.
    lit = [rrect(5, 5, PITCH_X - 10, PITCH_Y - 10, 14, gradient=grad("#FFF3C4", "#FFC933"), fillAlpha=0.55,
                 line="#FFFFFF", lineWidth=2)]
    return {"kind": "MovieClip", "frames": 2, "children": [
        {"frames": [1, 1], "children": tile}, {"frames": [2, 2], "children": lit},
        text("", 20, "#FFFFFF", 0, CY - 15, PITCH_X, name="txt", frames=[1, 1]),
        text("", 20, "#7A1040", 0, CY - 15, PITCH_X, name="txt", frames=[2, 2])]}


def dauber():
    return {"children": [star(CX, CY, 25, points=8, inner=0.6, gradient=grad("#FF7ABD", "#D6246E", radial=True),
                              fillAlpha=0.95),
                         circle(CX, CY, 12, fill="#FFE27A", fillAlpha=0.5)]}


def star_layer():
    """A lit star per cell: a soft halo round the tile and a twinkle on its corner."""
    parts = []
    for n in range(16):
        c, r = n // 4, n % 4
        x, y = c * PITCH_X + CX - 1, r * PITCH_Y + CY
        parts.append({"name": "flag_%d" % n, "x": round(x, 2), "y": round(y, 2), "children": [
            circle(0, 0, 27, gradient=grad("#BDE9FF", "#4FD8FF", radial=True, alphas=[0.7, 0])),
            sparkle(17, -17, 8, "#FFFFFF", 1), sparkle(-18, 18, 5, "#BDE9FF", 0.9)]})
    return {"children": parts}


def flag_layer():
    parts = []
    for n in range(16):
        c, r = n // 4, n % 4
        x, y = c * PITCH_X + CX - 1, r * PITCH_Y + CY
        parts.append({"name": "D_Flag_%d" % n, "x": round(x, 2), "y": round(y, 2),
                      "children": burst(0, 0, 26, BURSTS[n % len(BURSTS)], rays=10, alpha=0.9, width=2.2)})
    return {"children": parts}


# ---- the rocket: "mc" turns about the cell's centre; frame 1 resting, 2 flying ----

def rocket_body():
    """A striped rocket, nose up, about its middle."""
    return [poly([-7, 10, -7, -10, 0, -24, 7, -10, 7, 10], gradient=grad("#FF5A4A", "#B51C2C", angle=0),
                  line="#5A0A14", lineWidth=1.2),
            poly([-7, -4, 7, -8, 7, -3, -7, 1], fill="#FFFFFF", fillAlpha=0.9),
            poly([-7, 5, 7, 1, 7, 6, -7, 10], fill="#FFE27A"),
            poly([0, -24, -4, -15, 4, -15], fill="#FFE27A", line="#8A5A00", lineWidth=0.8),
            poly([-7, 2, -13, 12, -7, 10], fill="#2D8CFF", line="#0B3A7A", lineWidth=0.8),
            poly([7, 2, 13, 12, 7, 10], fill="#2D8CFF", line="#0B3A7A", lineWidth=0.8),
            circle(0, -9, 2.6, fill="#BDE9FF", line="#0B3A7A", lineWidth=0.8)]


def fuse():
    """The fuse's sparkle, four frames."""
    children = []
    for f in range(1, 5):
        r = [5, 7, 6, 8][f - 1]
        children.append({"frames": [f, f], "children": [
            star(0, 0, r, points=6, inner=0.3, fill="#FFF6A0", rotation=f * 20),
            circle(0, 0, 2, fill="#FFFFFF")]})
    return {"kind": "MovieClip", "frames": 4, "children": children}


def rocket_mc():
    """Frame 1 resting with its fuse, 2 flying with its flame."""
    flame = [poly([-5, 11, 0, 30, 5, 11], gradient=grad("#FFF6A0", "#FF7A3D"), fillAlpha=0.95),
             poly([-3, 11, 0, 22, 3, 11], fill="#FFFFFF", fillAlpha=0.9),
             circle(-3, 34, 1.6, fill="#FFC933"), circle(3, 40, 1.3, fill="#FF7A3D"), circle(0, 46, 1, fill="#FFE27A")]
    # The art's nose leans 15 degrees left of up; each flight's turn points it along its line.
    lean = -15
    fuse_x, fuse_y = round(-13 * math.sin(math.radians(lean)), 2), round(13 * math.cos(math.radians(lean)), 2)
    return {"kind": "MovieClip", "frames": 2, "children": [
        {"name": "glowMC", "children": [circle(0, -2, 22, gradient=grad("#FFF6A0", "#FFC933", radial=True,
                                                                          alphas=[0.6, 0]))]},
        {"rotation": lean, "frames": [2, 2], "children": flame},
        {"rotation": lean, "children": rocket_body()},
        {"name": "mc_1", "symbol": "SplRm14_Fuse", "x": fuse_x, "y": fuse_y, "frames": [1, 1]}]}


def rocket():
    """The rocket placed on a cell: "mc" turns about the cell's centre."""
    return {"kind": "MovieClip", "frames": 1, "children": [{"name": "mc", "symbol": "SplRm14_RocketMc", "x": CX,
                                                            "y": CY}]}


def fire_blast():
    """An explosion over a cell, 12 frames."""
    children = []
    for f in range(1, 13):
        t = (f - 1) / 11
        parts = [circle(CX, CY, 6 + 22 * t, gradient=grad("#FFFFFF", "#FF7A3D", radial=True,
                                                         alphas=[round(1 - t, 3), 0]))]
        for i, color in enumerate(BURSTS):
            a = 2 * math.pi * i / len(BURSTS) + 0.3
            d = 6 + 26 * t
            parts.append(star(CX + math.cos(a) * d, CY + math.sin(a) * d, 5 - 2.5 * t, points=4, inner=0.3,
                              fill=color, fillAlpha=round(1 - t * 0.85, 3)))
        if f <= 4:
            parts.append(star(CX, CY, 10 + f * 4, points=10, inner=0.45, fill="#FFF6A0", fillAlpha=0.85))
        children.append({"frames": [f, f], "children": parts})
    return {"kind": "MovieClip", "frames": 12, "children": children}


# ---- collection items: 15 frames, (level - 1) x 5 + item, drawn about their centre ----

PALETTES = [("#FF5A4A", "#B51C2C", "#FFE27A"), ("#4FD8FF", "#1F6FC8", "#FFFFFF"), ("#C77DFF", "#6A1FB0", "#FFC933")]


def item_shape(k, pal):
    top, bottom, accent = pal
    g = grad(top, bottom)
    if k == 1:  # a rocket
        return [{"scaleX": 2.2, "scaleY": 2.2, "rotation": 20, "children": [
            poly([-7, 10, -7, -10, 0, -24, 7, -10, 7, 10], gradient=g, line="#2A0A30", lineWidth=1),
            poly([-7, -4, 7, -8, 7, -3, -7, 1], fill=accent), poly([-7, 2, -13, 12, -7, 10], fill=accent),
            poly([7, 2, 13, 12, 7, 10], fill=accent), poly([-4, 11, 0, 22, 4, 11], fill="#FFC933")]}]
    if k == 2:  # a star
        return [star(0, 0, 34, points=5, inner=0.48, gradient=g, line="#2A0A30", lineWidth=2),
                star(-4, -6, 12, points=5, inner=0.48, fill="#FFFFFF", fillAlpha=0.45)]
    if k == 3:  # a sparkler
        return [rrect(-2.5, -6, 5, 40, 2, fill="#8E949E", line="#4E535C", lineWidth=1),
                star(0, -14, 24, points=12, inner=0.35, gradient=grad("#FFFFFF", top, radial=True)),
                sparkle(-18, -30, 6, accent), sparkle(18, -26, 5, accent), sparkle(0, -38, 4, "#FFFFFF")]
    if k == 4:  # a paper lantern
        return [rrect(-6, -34, 12, 6, 2, fill="#3A2A4D"), ellipse(-24, -30, 48, 56, gradient=g, line="#2A0A30",
                                                                   lineWidth=2),
                ellipse(-12, -30, 24, 56, fill="#FFFFFF", fillAlpha=0.18), rrect(-6, 24, 12, 6, 2, fill="#3A2A4D"),
                rrect(-1, 30, 2, 8, 1, fill=accent), circle(0, -2, 7, fill=accent, fillAlpha=0.6)]
    # a firecracker bundle
    return [{"x": dx, "rotation": rot, "children": [
        rrect(-7, -24, 14, 44, 4, gradient=g, line="#2A0A30", lineWidth=1.5),
        rrect(-7, -16, 14, 5, 1, fill=accent), rrect(-7, 8, 14, 5, 1, fill=accent),
        rrect(-1, -34, 2, 10, 1, fill="#3A2A4D")]} for dx, rot in ((-13, -12), (13, 12), (0, 0))] + [
        sparkle(0, -36, 7, "#FFF6A0")]


def coll_item():
    children = [circle(0, 0, 46, gradient=grad("#FFFFFF", "#9FE0FF", radial=True, alphas=[0.35, 0]))]
    for level, pal in enumerate(PALETTES):
        for k in range(1, 6):
            f = level * 5 + k
            children.append({"frames": [f, f], "children": item_shape(k, pal)})
    return {"kind": "MovieClip", "frames": 15, "children": children}


def coll_text():
    def plate(colors, line):
        return [rrect(-38, -14, 76, 28, 14, gradient=grad(colors[0], colors[1]), line=line, lineWidth=2)]
    return {"kind": "MovieClip", "frames": 2, "children": [
        {"frames": [1, 1], "children": plate(NIGHT, "#6F86FF")},
        {"frames": [2, 2], "children": plate(["#46C04A", "#2E9234"], "#FFFFFF")},
        text("", 16, "#FFFFFF", -38, -11, 76, name="mc")]}


# ---- the win: the card's item at the heart of bursting fireworks ----

WIN_FRAMES = 48
SPARKS = [(70, 110), (242, 100), (60, 250), (250, 240), (156, 70), (156, 286)]


def spark_clip(color):
    children = []
    for f in range(1, 13):
        t = (f - 1) / 11
        children.append({"frames": [f, f], "children": burst(0, 0, 8 + 30 * t, color, rays=12,
                                                             alpha=round(1 - t * 0.8, 3), width=2.4)})
    return {"kind": "MovieClip", "frames": 12, "children": children}


def bingo_anim():
    panel = {"children": [rrect(0, 0, CARD_W, CARD_H, 30, fill="#060A22", fillAlpha=0.75)]}
    glow1 = {"name": "glow1", "children": [star(0, 0, 110, points=16, inner=0.5,
                                                 gradient=grad("#FFF6A0", "#FFC933", radial=True, alphas=[0.9, 0]))]}
    glow2 = {"name": "glow2", "children": [circle(0, 0, 70, gradient=grad("#FFFFFF", "#FF7ABD", radial=True,
                                                                          alphas=[0.7, 0]))]}
    item = {"name": "collItem", "symbol": "SplRm14_CollItem", "scaleX": 1.3, "scaleY": 1.3}
    sparks = [{"name": "spark%d" % (i + 1), "symbol": "SplRm14_Spark_%d" % (i + 1)} for i in range(6)]
    title = {"children": [poly([-110, -26, 110, -26, 126, 0, 110, 26, -110, 26, -126, 0],
                               gradient=grad("#D6246E", "#8A0F48"), line="#FFE27A", lineWidth=3),
                          text("BINGO!", 32, "#FFFFFF", -110, -22, 220, outline="#5C0A2A")]}
    return {"children": [panel, glow1, glow2, item] + sparks + [title]}


def win_script():
    cx, cy = CARD_W / 2, 170

    def pose(f):
        g = min(1.0, (f - 1) / 8)
        panel = {"x": 0, "y": 0, "sX": 1, "sY": 1, "a": lerp(0, 1, g)}
        glow_s = lerp(0.2, 1.1, (f - 4) / 10)
        glow1 = {"x": cx, "y": cy, "sX": glow_s, "sY": glow_s, "a": lerp(0, 1, (f - 4) / 6), "r": round(f * 3, 2)}
        glow2 = {"x": cx, "y": cy, "sX": glow_s, "sY": glow_s, "a": lerp(0, 0.9, (f - 6) / 6)}
        pop = lerp(0, 1.25, (f - 6) / 8) if f <= 14 else lerp(1.25, 1, (f - 14) / 6)
        item = {"x": cx, "y": cy, "sX": round(pop * 1.3, 3), "sY": round(pop * 1.3, 3), "a": 1 if f >= 6 else 0}
        sparks = []
        for i, (x, y) in enumerate(SPARKS):
            start = 4 + 5 * i
            s = lerp(0.3, 1.2, (f - start) / 8)
            sparks.append({"x": x, "y": y, "sX": s, "sY": s, "a": 0 if f < start else lerp(1, 0.2, (f - start) / 24)})
        t_pop = lerp(0, 1.15, (f - 14) / 6) if f <= 20 else lerp(1.15, 1, (f - 20) / 4)
        title = {"x": cx, "y": 300, "sX": t_pop, "sY": t_pop, "a": 1 if f >= 14 else 0}
        return [panel, glow1, glow2, item] + sparks + [title]
    return frames(WIN_FRAMES, pose)


# ---- the collection popup: three level rows of five items ----

def collection_popup():
    panel = [rrect(30, 40, 970, 690, 40, fill="#0F1A4E", line="#FFE27A", lineWidth=6,
                   shadow={"distance": 8, "alpha": 0.35, "blur": 12}),
             rrect(50, 120, 930, 590, 30, gradient=grad("#1B2A6B", "#0B1236"), line="#4F66D8", lineWidth=2)]
    for i, (x, y) in enumerate([(90, 150), (930, 170), (70, 680), (960, 650), (520, 700), (500, 140)]):
        panel.append(sparkle(x, y, 8, "#FFF6A0" if i % 2 else "#FFFFFF"))
    ribbon = [poly([282, 18, 742, 18, 762, 56, 742, 94, 282, 94, 262, 56], gradient=grad("#D6246E", "#A8124F"),
                   line="#FFE27A", lineWidth=3)]
    parts = [{"children": panel}, {"children": ribbon},
             text("", 30, "#FFFFFF", 282, 33, 460, name="titleTxt", outline="#5C0A2A")]
    for row in range(3):
        y = 217.25 + 178.75 * row
        parts += [rrect(62, y - 82, 756, 164, 26, fill="#FFFFFF", fillAlpha=0.06, line="#6F86FF", lineWidth=1.2),
                  rrect(830, y - 82, 140, 164, 26, fill="#FFFFFF", fillAlpha=0.08, line="#FFE27A", lineWidth=1.2),
                  text("LEVEL %d" % (row + 1), 15, "#FFE27A", 830, y - 76, 140),
                  {"children": item_shape(2, ("#FFE27A", "#E09A00", "#FFFFFF")), "x": 852, "y": y - 32,
                   "scaleX": 0.3, "scaleY": 0.3},
                  text("", 22, "#FFFFFF", 862, y - 45, 104, name="reward_%d" % (row + 1), align="left",
                       outline="#8A5A00"),
                  {"name": "claimBtn_%d" % (row + 1), "symbol": "SplRm14_ClaimBtn", "x": 840, "y": y - 8},
                  {"name": "shareCheck_%d" % (row + 1), "symbol": "SplRm14_ShareCheck", "x": 836, "y": y + 46,
                   "scaleX": 0.8, "scaleY": 0.8}]
    parts.append({"name": "closeBtn", "symbol": "SplRm14_CloseBtn", "x": 960, "y": 26})
    return {"children": parts}


def light_share_check():
    check = share_check()
    for child in check["children"]:
        if child.get("name") == "shareRewardTxt":
            child.update({"color": "#FFFFFF", "width": 120, "size": 13})
    return check


def how_to_play_popup():
    line = [{"x": -30, "y": 0, "children": burst(0, 0, 14, "#FFC933", rays=8)},
            {"x": 30, "y": -20, "rotation": 45, "children": rocket_body()}]
    blow = [{"children": burst(0, 0, 26, "#FF4FA3", rays=12)}]
    return how_to_play("HOW TO PLAY", [
        ("Your first daub on a card sets up a rocket.", [{"children": rocket_body(), "scaleX": 1.2, "scaleY": 1.2}]),
        ("Daub in its row, column or diagonal: it flies and daubs the way!", line),
        ("Off its line it blows up. Daub all 16 for BINGO!", blow)],
        ("#2E46B8", "#18256E", "SplRm14_OkBtn"))


SYMBOLS = {
    "SplRm14_Card": card(),
    "SplRm14_NumberCell": number_cell(),
    "SplRm14_Dauber": dauber(),
    "SplRm14_CardBg": card_bg(),
    "SplRm14_RocketMc": rocket_mc(),
    "SplRm14_Rocket": rocket(),
    "SplRm14_Fuse": fuse(),
    "SplRm14_FireBlast": fire_blast(),
    "SplRm14_StarCard": star_layer(),
    "SplRm14_FlagCard": flag_layer(),
    "SplRm14_CollItem": coll_item(),
    "SplRm14_CollText": coll_text(),
    "SplRm14_BingoAnim": bingo_anim(),
    "SplRm14_Collection": collection_popup(),
    "SplRm14_ClaimBtn": button("#1C6B20", "#46C04A", "#2E9234", 120, 34, size=15),
    "SplRm14_CloseBtn": close_button(),
    "SplRm14_ShareCheck": light_share_check(),
    "SplRm14_OkBtn": button("#1C6B20", "#46C04A", "#2E9234", 200, 56, size=24, label="OK"),
    "SplRm14_HowToPlay": how_to_play_popup(),
}
for _i, _color in enumerate(BURSTS):
    SYMBOLS["SplRm14_Spark_%d" % (_i + 1)] = spark_clip(_color)

LINKAGES = ["SplRm14_Card", "SplRm14_NumberCell", "SplRm14_Dauber", "SplRm14_Rocket", "SplRm14_FireBlast",
            "SplRm14_StarCard", "SplRm14_FlagCard", "SplRm14_CollItem", "SplRm14_CollText", "SplRm14_BingoAnim",
            "SplRm14_Collection"]


def configuration():
    return {
        "package": PACKAGE,
        "contactClass": "SplRoom14FireworksClasses",
        "classes": {"classRoomModel": "SplRoom14RoomModel", "classCardModel": "SplRoom14CardModel",
                    "classCardView": "SplRoom14CardView", "classCellView": "SplRoom14CellView",
                    "classBingoAnimGood": "SplRoom14BingoAnim", "classPopupCollection": "SplRoom14Collection"},
        "models": [["::SplRoom14CardModel"]],
        "viewMediators": [["::SplRoom14CardView", "::SplRoom14CardMediator"],
                          ["::SplRoom14CellView", "::SplRoom14CellMediator"],
                          ["::SplRoom14Collection", "::SplRoom14CollectionMediator"]],
        "assets": [{"id": "241", "linkages": LINKAGES}, {"id": "101", "linkages": ["Spl2014Xmas_NumberChart"]}],
        "newAssets": {"card": "SplRm14_Card", "gameNumberChart": "Spl2014Xmas_NumberChart", "numberCell": "SplRm14_NumberCell", "dauber": "SplRm14_Dauber",
                      "rocket": "SplRm14_Rocket", "fireBlast": "SplRm14_FireBlast", "starCard": "SplRm14_StarCard",
                      "flagCard": "SplRm14_FlagCard", "collItem": "SplRm14_CollItem", "collText": "SplRm14_CollText",
                      "goodBingoAnim": "SplRm14_BingoAnim", "collection": "SplRm14_Collection"},
        "howToPlayPopupAsset": "242",
        "numberChartColor": "0xD6246E",
        "bingoScript": win_script(),
    }


def main():
    symbols = {}
    for name, definition in SYMBOLS.items():
        symbols[name] = scaled(definition, 1)
        symbols[name + "_2x"] = scaled(definition, 2)
    with open(os.path.join(ROOT, "assets", "art", "rm_14.json"), "w") as f:
        json.dump({"library": "rm_14", "symbols": symbols}, f, separators=(",", ":"))
        f.write("\n")
    with open(os.path.join(ROOT, "assets", "rooms", "rm_14.json"), "w") as f:
        f.write("// Sky Rockets, the rocket room: written by scripts/art/rm_14_room.py.\n")
        json.dump(configuration(), f, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main()
