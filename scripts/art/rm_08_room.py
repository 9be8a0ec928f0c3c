#!/usr/bin/env python3
"""Writes the dig-blocks room Blast Party: its art library (assets/art/rm_08.json, asset 217, with
the how-to-play popup as asset 218) and its room configuration (assets/rooms/rm_08.json) with
the keyframe scripts of the miner's swing and of the win.

The theme is a sunny canyon quarry: a sandstone card on a timber frame, four blocks of sand,
stone and rock in a trench under the numbers, a little prospector in a red helmet who swings
his pickaxe at them, axes that give extra digs, nuggets of copper, silver, gold and diamond that
fly into the chest, and treasure boxes in the collection. Symbols are drawn at art scale 1 and
again with "_2x".

    python3 scripts/art/rm_08_room.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rm_07_room import (circle, close_button, frames, lerp, poly, rrect, share_check, star,  # noqa: E402
                        title_letters)
from room_library import COLUMNS, COLUMNS_DARK, PLUM, daub_mark, grad, scaled, text  # noqa: E402
from walker_rooms import button, ellipse, how_to_play, sparkle  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PACKAGE = "com.torvik.bingo.roomextensions.special.rm_08"

CARD_W, CARD_H = 280, 330
# The cells' holder: the card view lays cells out at (3.5, 53.2) + (54, 53) steps inside it.
HOLD_X, HOLD_Y, HOLD_S = 33, 2, 0.75
CELL_X, CELL_Y, PITCH_X, PITCH_Y = 3.5, 53.2, 54, 53
BLOCK_W, BLOCK_H = 46, 42
SAND = ["#F6D58A", "#D9A54E"]
STONE = ["#C9CED6", "#8E949E"]
ROCK = ["#8A6A5A", "#4E3A30"]
EARTH = ["#B5773A", "#6E4020"]


# ---- card and cells ----

def card():
    panel = [
        rrect(-4, -4, CARD_W + 8, CARD_H + 8, 34, gradient=grad("#8A5A2B", "#4A2A10"), line="#2A1606", lineWidth=3,
              shadow={"distance": 8, "alpha": 0.3, "blur": 10}),
        rrect(0, 0, CARD_W, CARD_H, 30, gradient=grad("#FFE9B8", "#F2C779"), line="#E8B949", lineWidth=4),
        # Sandstone strata across the card.
        rrect(6, 150, CARD_W - 12, 18, 9, fill="#E0A85A", fillAlpha=0.25),
        rrect(6, 196, CARD_W - 12, 12, 6, fill="#C98A4A", fillAlpha=0.2),
    ]
    gx0 = HOLD_X + HOLD_S * (CELL_X - 3)
    gy0 = HOLD_Y + HOLD_S * (CELL_Y - 3)
    grid = [rrect(round(gx0, 2), round(gy0, 2), round(HOLD_S * (5 * PITCH_X + 6), 2),
                  round(HOLD_S * (5 * PITCH_Y + 6), 2), 14, fill="#8A5A2B", fillAlpha=0.45)]
    heads = []
    for c in range(5):
        cx = HOLD_X + HOLD_S * (CELL_X + PITCH_X * c + PITCH_X / 2)
        heads.append(rrect(round(cx - 19, 2), 5, 38, 32, 16, gradient=grad(COLUMNS[c], COLUMNS_DARK[c]),
                           line="#FFFFFF", lineWidth=1.5))
    # The trench the blocks sit in, the ground the miner stands on, and the chest at its end.
    trench = [rrect(8, 250, CARD_W - 16, 72, 22, gradient=grad("#7A4A22", "#4A2A10"), line="#2A1606", lineWidth=2),
              rrect(14, 304, CARD_W - 28, 14, 7, gradient=grad(EARTH[0], EARTH[1])),
              circle(30, 314, 2.5, fill="#FFC933", fillAlpha=0.8), circle(120, 312, 2, fill="#FFE27A", fillAlpha=0.7),
              circle(200, 315, 2.2, fill="#FFC933", fillAlpha=0.8)]
    for x, h in ((14, 20), (232, 26)):
        trench.append(rrect(x, 262, 4, h, 2, fill="#FFE27A", fillAlpha=0.25))
    chest = {"x": 229, "y": 268, "children": chest_parts()}
    pill = [rrect(226, 245, 50, 20, 10, gradient=grad("#FFE27A", "#E09A00"), line="#8A5A00", lineWidth=1.5,
                  shadow={"distance": 2, "alpha": 0.3, "blur": 3})]
    pound = text("0Lb", 14, "#FFFFFF", 226, 246, 50, name="poundTxt", outline="#8A5A00")
    title = title_letters([(HOLD_X + HOLD_S * (CELL_X + PITCH_X * c + PITCH_X / 2), 21) for c in range(5)], 20, 13,
                          13)
    holder = {"name": "cellsContainer", "x": HOLD_X, "y": HOLD_Y, "scaleX": HOLD_S, "scaleY": HOLD_S}
    return {"children": [{"name": "staticMc", "children": panel + grid + heads + trench + [chest] + pill},
                         {"name": "titleMc", "children": title}, holder, pound]}


def chest_parts():
    gold = grad("#FFE27A", "#E09A00")
    return [ellipse(-4, 36, 52, 8, fill="#000000", fillAlpha=0.3),
            rrect(0, 14, 44, 26, 5, gradient=grad("#B5773A", "#6E4020"), line="#3A2010", lineWidth=1.5),
            poly([0, 16, 2, 5, 10, 0, 34, 0, 42, 5, 44, 16], gradient=grad("#C98A4A", "#8A5A2B"),
                 line="#3A2010", lineWidth=1.5),
            ellipse(6, 8, 32, 10, gradient=grad("#FFF6A0", "#FFC933", radial=True), fillAlpha=0.9),
            rrect(-1, 14, 46, 4, 2, gradient=gold), rrect(8, 2, 4, 38, 2, gradient=gold),
            rrect(32, 2, 4, 38, 2, gradient=gold),
            rrect(18, 17, 8, 9, 2, fill="#FFC933", line="#8A5A00", lineWidth=1), circle(22, 21, 1.5, fill="#3A2010"),
            sparkle(40, 4, 5, "#FFF6A0"), sparkle(4, 6, 3.5, "#FFFFFF")]


def number_cell():
    w, h = PITCH_X, PITCH_Y
    pebbles = [circle(9, 44, 2.6, fill="#C98A4A", fillAlpha=0.7), circle(45, 10, 2.2, fill="#C98A4A", fillAlpha=0.7),
               circle(44, 44, 1.8, fill="#FFFFFF", fillAlpha=0.5)]
    tile = [rrect(2, 2, w - 4, h - 4, 14, gradient=grad("#FFF8E6", "#F3DDAE"), line="#C98A4A", lineWidth=1.5),
            rrect(6, 4, w - 12, 10, 8, fill="#FFFFFF", fillAlpha=0.5)] + pebbles
    # The tile covers the dauber under it, so the daubed frame carries the daub itself.
    return {"kind": "MovieClip", "frames": 2, "children": [
        {"frames": [1, 2], "children": tile}, {"frames": [2, 2], "children": daub_mark(w / 2, h / 2, 21)},
        text("", 24, PLUM, 0, h / 2 - 18, w, name="txt", frames=[1, 1]),
        text("", 24, "#FFFFFF", 0, h / 2 - 18, w, name="txt", outline="#5C1030", frames=[2, 2])]}


def dauber():
    cx, cy = PITCH_X / 2, PITCH_Y / 2
    return {"children": [circle(cx, cy + 1.5, 22, fill="#7A0040", fillAlpha=0.3),
                         circle(cx, cy, 22, gradient=grad("#FF3FA4", "#C8006A", radial=True), fillAlpha=0.85),
                         ellipse(cx - 12, cy - 16, 15, 8, fill="#FFFFFF", fillAlpha=0.45)]}


# ---- blocks: 5 frames each; part 2 on the frame that cracks or breaks is that clip ----

def block_body(colors, dug, cracks=0, pebble="#FFFFFF", lit=False):
    """The block's face: dug = 0..3 (a notch bitten out of its top), cracks = crack lines."""
    w, h = BLOCK_W, BLOCK_H
    top = [0, 10, 18, 26][dug]
    outline = [2, 4 + top, 10, top, 20, 4 + top if dug else top, 30, top, 38, 2 + top * 0.6, w - 2, 6 + top * 0.4,
               w - 2, h - 4, w - 6, h - 1, 6, h - 1, 2, h - 4]
    if dug:
        outline = [2, 6 + top * 0.5, 12, top, 24, top + 6, 34, top, w - 2, 6 + top * 0.5, w - 2, h - 4, w - 6, h - 1,
                   6, h - 1, 2, h - 4]
    parts = [poly(outline, gradient=grad(colors[0], colors[1]), line="#3A2010", lineWidth=2),
             poly([6, h - 6, w - 6, h - 6, w - 6, h - 3, 6, h - 3], fill="#000000", fillAlpha=0.15)]
    if not dug:
        parts.append(rrect(6, 4, w - 12, 8, 6, fill="#FFFFFF", fillAlpha=0.35))
    for x, y, r in ((10, h - 12, 2.4), (w - 12, h - 16, 2), (w / 2, h - 9, 1.6)):
        if y > top + 4:
            parts.append(circle(x, y, r, fill=pebble, fillAlpha=0.55))
    crack_lines = [[w / 2, top + 4, w / 2 - 4, h / 2, w / 2 + 3, h / 2 + 6, w / 2 - 2, h - 6],
                   [w / 2 - 4, h / 2, 10, h / 2 + 4],
                   [w / 2 + 3, h / 2 + 6, w - 8, h / 2 + 2]]
    for line in crack_lines[:cracks]:
        for i in range(0, len(line) - 2, 2):
            x0, y0, x1, y1 = line[i], line[i + 1], line[i + 2], line[i + 3]
            parts.append(poly([x0, y0, x1, y1, x1 + 1.4, y1 + 0.6, x0 + 1.4, y0 + 0.6], fill="#2A1606",
                              fillAlpha=0.8))
    if lit:
        parts.insert(0, rrect(-3, -3 + top * 0.5, w + 6, h + 6 - top * 0.5, 14, fill="#FFF6A0", fillAlpha=0.55,
                              glow={"color": "#FFE27A", "blur": 10, "strength": 2}))
    return parts


def counter():
    return {"name": "counterMc", "x": BLOCK_W / 2, "y": BLOCK_H - 2, "children": [
        circle(0, 0, 10, gradient=grad("#5A3A6E", "#2B1055"), line="#FFFFFF", lineWidth=2),
        text("", 13, "#FFFFFF", -12, -9.5, 24, name="txt")]}


def block(colors, bodies, clip_frame=None, clip=None, pebble="#FFFFFF"):
    children = [ellipse(2, BLOCK_H - 6, BLOCK_W - 4, 10, fill="#000000", fillAlpha=0.3)]
    for frame, (dug, cracks, lit) in enumerate(bodies, start=1):
        children.append({"frames": [frame, frame], "children": block_body(colors, dug, cracks, pebble, lit)})
    if clip:
        children.append({"symbol": clip, "frames": [clip_frame, clip_frame]})
    children.append(counter())
    return {"kind": "MovieClip", "frames": 5, "children": children}


def sand_block():
    # 1 untouched, 2 current, 3 and 4 bitten deeper, 5 crumbling with the break.
    return block(SAND, [(0, 0, False), (0, 0, True), (1, 0, True), (2, 0, True), (3, 1, True)], 5,
                 "SplRm8_Break", pebble="#B5773A")


def stone_block():
    return block(STONE, [(0, 0, False), (0, 0, True), (0, 1, True), (0, 3, True), (2, 3, True)], 4,
                 "SplRm8_Crack", pebble="#FFFFFF")


def rock_block():
    return block(ROCK, [(0, 0, True), (0, 1, True), (0, 2, True), (0, 3, True), (1, 3, True)],
                 pebble="#C9CED6")


def break_clip():
    """Chunks of the block fly apart and a dust cloud rises, 12 frames."""
    children = []
    chunks = [(-14, -20, "#D9A54E"), (12, -24, "#F6D58A"), (-20, -6, "#C98A4A"), (20, -8, "#D9A54E"),
              (-6, -28, "#F6D58A"), (6, -4, "#B5773A")]
    for f in range(1, 13):
        t = (f - 1) / 11
        parts = []
        for i, (dx, dy, col) in enumerate(chunks):
            x = BLOCK_W / 2 + dx * t * 1.6
            y = BLOCK_H / 2 + dy * t * 1.4 + 40 * t * t
            r = 7 - i * 0.6
            parts.append(poly([x - r, y, x - r / 3, y - r, x + r, y - r / 2, x + r / 2, y + r * 0.7],
                              fill=col, fillAlpha=round(max(0.0, 1 - t * 0.9), 3), line="#3A2010", lineWidth=1))
        d = 10 + 26 * t
        parts.append(ellipse(BLOCK_W / 2 - d, BLOCK_H - 10 - d * 0.5, 2 * d, d, fill="#FFF1D0",
                             fillAlpha=round(0.7 * (1 - t), 3)))
        if f <= 4:
            parts.append(star(BLOCK_W / 2, BLOCK_H / 2, 14 + f * 5, points=10, inner=0.45,
                              gradient=grad("#FFFFFF", "#FFC933", radial=True), fillAlpha=0.8))
        children.append({"frames": [f, f], "children": parts})
    return {"kind": "MovieClip", "frames": 12, "children": children}


def crack_clip():
    """A burst of stone chips off the face, 10 frames."""
    children = []
    for f in range(1, 11):
        t = (f - 1) / 9
        parts = []
        for i in range(5):
            a = math.pi * (1.1 + 0.8 * i / 4)
            x = BLOCK_W / 2 + math.cos(a) * 26 * t
            y = BLOCK_H / 2 + math.sin(a) * 22 * t + 18 * t * t
            parts.append(poly([x - 3, y, x, y - 3, x + 3, y, x, y + 3], fill="#E6E9EE",
                              fillAlpha=round(1 - t * 0.8, 3), line="#5A5F68", lineWidth=0.8))
        if f <= 3:
            parts.append(star(BLOCK_W / 2, BLOCK_H / 2 - 4, 10 + f * 4, points=8, inner=0.4, fill="#FFFFFF",
                              fillAlpha=0.8))
        children.append({"frames": [f, f], "children": parts})
    return {"kind": "MovieClip", "frames": 10, "children": children}


# ---- the miner: body, pick arm, dust, sparks; the swing script moves them ----

def miner():
    body = [ellipse(-13, 13, 26, 6, fill="#000000", fillAlpha=0.3),
            # legs and boots
            rrect(-9, 2, 7, 13, 3, fill="#3A5BA0"), rrect(2, 2, 7, 13, 3, fill="#2F4C88"),
            rrect(-11, 11, 10, 5, 2.5, fill="#4A2A10"), rrect(1, 11, 10, 5, 2.5, fill="#4A2A10"),
            # overalls and shirt
            rrect(-11, -16, 22, 21, 8, gradient=grad("#FF8A3D", "#D65A12"), line="#7A2E06", lineWidth=1.2),
            rrect(-8, -10, 16, 14, 5, gradient=grad("#4A78D0", "#2F4C88")),
            circle(-5, -8, 1.4, fill="#FFC933"), circle(5, -8, 1.4, fill="#FFC933"),
            # back arm
            rrect(-14, -14, 6, 14, 3, fill="#E07A34"), circle(-11, 1, 3.2, fill="#F2C29A"),
            # head, beard, helmet with lamp
            circle(0, -24, 9, fill="#F7CFA8", line="#B5774A", lineWidth=1),
            {"shape": "ellipse", "x": -8, "y": -23, "width": 16, "height": 12, "fill": "#8A4A1E"},
            circle(-3, -25, 1.4, fill="#3A2A4D"), circle(4, -25, 1.4, fill="#3A2A4D"),
            ellipse(-2, -22, 6, 3.5, fill="#E58A6A"),
            poly([-11, -27, -9, -35, 0, -38, 9, -35, 11, -27], gradient=grad("#FF5A4A", "#C4261C"), line="#7A1510",
                 lineWidth=1.2),
            rrect(-12, -29, 24, 4, 2, fill="#A81C14"),
            circle(6, -33, 3, fill="#FFF6A0", glow={"color": "#FFE27A", "blur": 6, "strength": 2})]
    arm = [rrect(-2, -3, 14, 6, 3, fill="#E07A34"), circle(12, 0, 3.4, fill="#F2C29A"),
           rrect(10, -1.6, 24, 3.2, 1.6, gradient=grad("#C98A4A", "#7A4A22"), line="#4A2A10", lineWidth=0.6),
           poly([30, -10, 34, -11, 37, 0, 34, 11, 30, 10, 33, 0], gradient=grad("#E6E9EE", "#8E949E", angle=0),
                line="#4E535C", lineWidth=1)]
    dust = [ellipse(-10, -6, 20, 12, fill="#FFF1D0", fillAlpha=0.8), ellipse(-2, -12, 16, 10, fill="#FFF8E6",
                                                                              fillAlpha=0.7),
            ellipse(-16, -2, 12, 8, fill="#F6D58A", fillAlpha=0.7)]
    sparks = [star(0, 0, 9, points=4, inner=0.25, fill="#FFFFFF"), star(6, -6, 5, points=4, inner=0.25,
                                                                       fill="#FFE27A"),
              star(-5, 5, 4, points=4, inner=0.25, fill="#FFE27A")]
    return {"children": [{"children": body}, {"x": 3, "y": -12, "children": arm},
                         {"x": 30, "y": 2, "alpha": 0, "children": dust},
                         {"x": 32, "y": -4, "alpha": 0, "children": sparks}]}


def miner_script():
    """31 frames: wind up (1-11), strike (12-15), recoil with dust and sparks (16-31)."""
    def pose(f):
        if f <= 11:
            rot = lerp(0, -120, (f - 1) / 10)
            lean = lerp(0, -3, (f - 1) / 10)
        elif f <= 15:
            rot = lerp(-120, 40, (f - 11) / 4)
            lean = lerp(-3, 3, (f - 11) / 4)
        elif f <= 20:
            rot = lerp(40, 28, (f - 15) / 5)
            lean = 3
        else:
            rot = lerp(28, 0, (f - 20) / 11)
            lean = lerp(3, 0, (f - 20) / 11)
        squash = 0.94 if f in (15, 16) else 1
        body = {"x": lean, "y": 0, "sX": round(1 / squash, 3), "sY": squash, "a": 1, "r": round(lean * 1.5, 2)}
        arm = {"x": round(3 + lean, 2), "y": -12, "sX": 1, "sY": 1, "a": 1, "r": round(rot, 2)}
        if 15 <= f <= 27:
            t = (f - 15) / 12
            dust = {"x": round(30 + 6 * t, 2), "y": round(2 - 8 * t, 2), "sX": lerp(0.4, 1.5, t),
                    "sY": lerp(0.4, 1.3, t), "a": lerp(1, 0, t)}
        else:
            dust = {"x": 30, "y": 2, "sX": 0.4, "sY": 0.4, "a": 0}
        if 14 <= f <= 19:
            t = (f - 14) / 5
            spark = {"x": 34, "y": -4, "sX": lerp(0.5, 1.4, t), "sY": lerp(0.5, 1.4, t), "a": lerp(1, 0, t),
                     "r": round(f * 12, 2)}
        else:
            spark = {"x": 34, "y": -4, "sX": 0.5, "sY": 0.5, "a": 0}
        return [body, arm, dust, spark]
    return frames(31, pose)


# ---- icons: axes (frame 1 double, 2 triple) and nuggets (frame 1 final, 2 and 3 pounds) ----

def axe(x, y, rot, scale=1.0):
    return {"x": x, "y": y, "rotation": rot, "scaleX": scale, "scaleY": scale, "children": [
        rrect(-2, -16, 4, 34, 2, gradient=grad("#C98A4A", "#7A4A22", angle=0), line="#4A2A10", lineWidth=0.8),
        poly([-2, -16, -14, -20, -16, -10, -12, -4, -2, -8], gradient=grad("#E6E9EE", "#8E949E"), line="#4E535C",
             lineWidth=1),
        poly([-12, -18, -14, -12, -11, -7], fill="#FFFFFF", fillAlpha=0.6)]}


def icon_axe():
    badge = lambda label: [circle(14, 12, 9, gradient=grad("#46C04A", "#2E9234"), line="#FFFFFF", lineWidth=2),
                           text(label, 11, "#FFFFFF", 3, 4.5, 22)]
    glow = circle(0, 0, 22, gradient=grad("#FFF6A0", "#FFC933", radial=True, alphas=[0.8, 0]))
    return {"kind": "MovieClip", "frames": 2, "children": [
        glow,
        {"frames": [1, 1], "children": [axe(-4, 0, -20), axe(4, 0, 20), *badge("+1")]},
        {"frames": [2, 2], "children": [axe(-7, 1, -32), axe(7, 1, 32), axe(0, -2, 0, 1.1), *badge("+2")]}]}


METALS = {
    "Copper": ("#F2A36B", "#B5602A", "#7A3A14"),
    "Silver": ("#F4F6FA", "#A9AFBA", "#5A5F68"),
    "Gold": ("#FFE27A", "#E09A00", "#8A5A00"),
}


def nugget_shape(r, colors):
    top, bottom, edge = colors
    pts = []
    for i in range(9):
        a = 2 * math.pi * i / 9
        k = 1 + 0.18 * math.sin(i * 2.7)
        pts += [round(math.cos(a) * r * k, 2), round(math.sin(a) * r * k * 0.82, 2)]
    return [poly(pts, gradient=grad(top, bottom), line=edge, lineWidth=1.5),
            ellipse(-r * 0.55, -r * 0.55, r * 0.7, r * 0.4, fill="#FFFFFF", fillAlpha=0.55),
            sparkle(r * 0.6, -r * 0.5, r * 0.35, "#FFFFFF")]


def diamond_shape(r):
    return [poly([-r, -r * 0.3, -r * 0.5, -r * 0.8, r * 0.5, -r * 0.8, r, -r * 0.3, 0, r],
                 gradient=grad("#CFF4FF", "#3FA9F5"), line="#1F5E9E", lineWidth=1.5),
            poly([-r, -r * 0.3, r, -r * 0.3, 0, r], fill="#1F78C8", fillAlpha=0.35),
            poly([-r * 0.5, -r * 0.8, 0, -r * 0.3, r * 0.5, -r * 0.8], fill="#FFFFFF", fillAlpha=0.55),
            sparkle(r * 0.55, -r * 0.7, r * 0.4, "#FFFFFF")]


def icon_nugget(metal):
    def shape(r):
        return diamond_shape(r) if metal == "Diamond" else nugget_shape(r, METALS[metal])

    def tag(label):
        return [rrect(-14, 12, 28, 14, 7, fill="#2B1055", fillAlpha=0.8, line="#FFFFFF", lineWidth=1.2),
                text(label, 10, "#FFFFFF", -14, 12.5, 28)]
    glow = circle(0, 0, 20, gradient=grad("#FFF6E0", "#FFC933", radial=True, alphas=[0.7, 0]))
    return {"kind": "MovieClip", "frames": 3, "children": [
        glow,
        {"frames": [1, 1], "children": shape(9)},
        {"frames": [2, 2], "children": [{"x": -5, "y": 2, "children": shape(8)},
                                        {"x": 5, "y": -3, "children": shape(9)}] + tag("2 Lb")},
        {"frames": [3, 3], "children": [{"x": -7, "y": 3, "children": shape(8)}, {"x": 7, "y": 3, "children": shape(8)},
                                        {"x": 0, "y": -5, "children": shape(9)}] + tag("3 Lb")}]}


# ---- the win: a nugget pile with the weight, rays, and the letters dropping in ----

WIN_FRAMES = 60
LETTER_X = [11.95, 68.45, 124.9, 181.35, 237.85]
LETTER_Y = [-14.25, 17.75]


def bingo_anim():
    panel = {"children": [rrect(0, 0, CARD_W, CARD_H, 30, fill="#2B1055", fillAlpha=0.7),
                          rrect(14, 70, CARD_W - 28, 190, 28, gradient=grad("#FFF6E0", "#F2C779"), line="#E8B949",
                                lineWidth=5)]}
    rays = {"x": CARD_W / 2, "y": 165, "children": [star(0, 0, 120, points=18, inner=0.5,
                                                        gradient=grad("#FFF6A0", "#FFC933", radial=True,
                                                                      alphas=[0.9, 0]))]}
    ring = {"x": CARD_W / 2, "y": 165, "children": [circle(0, 0, 70, line="#FFFFFF", lineWidth=4, fillAlpha=0)]}
    pile = {"x": CARD_W / 2, "y": 165, "children": [
        {"x": -30, "y": 10, "children": nugget_shape(22, METALS["Gold"])},
        {"x": 28, "y": 12, "children": nugget_shape(20, METALS["Gold"])},
        {"x": 0, "y": -8, "children": nugget_shape(26, METALS["Gold"])},
        sparkle(-60, -40, 10), sparkle(64, -30, 8), sparkle(44, 30, 7, "#FFF6A0"), sparkle(-52, 26, 6, "#FFF6A0")]}
    # The card's weight, on a ribbon under the pile.
    weight = {"name": "txtMc", "x": CARD_W / 2, "y": 211, "children": [
        rrect(-56, -4, 112, 40, 20, gradient=grad("#D6246E", "#A8124F"), line="#FFFFFF", lineWidth=3),
        text("", 26, "#FFFFFF", -56, -1, 112, name="txt", outline="#5C0A2A")]}
    letters = []
    for c in range(5):
        letters.append({"children": [circle(0, 0, 17, gradient=grad(COLUMNS[c], COLUMNS_DARK[c]), line="#FFFFFF",
                                            lineWidth=2.5, shadow={"distance": 2, "alpha": 0.35, "blur": 3}),
                                     text("BINGO"[c], 20, "#FFFFFF", -17, -15, 34, outline=PLUM)]})
    return {"children": [panel, rays, ring, pile, weight] + letters}


def win_script():
    black = [{"type": "glow", "a": 1, "c": 0, "bX": 52, "bY": 52, "q": 1, "s": 1, "i": 1, "k": 0}]
    cx = CARD_W / 2

    def pose(f):
        g = min(1.0, (f - 1) / 10)
        s = lerp(0.22, 1.19, g) if f <= 11 else lerp(1.19, 1, (f - 11) / 6)
        panel = {"x": lerp(131.35, 0, g), "y": lerp(156, 0, g), "sX": s, "sY": s, "a": lerp(0, 0.9, g) if f <= 11 else 1}
        if f <= 11:
            panel["f"] = black
        low = lerp(0, 0.14, (f - 5) / 6) if f <= 11 else lerp(0.14, 1, (f - 11) / 8)
        rays = {"x": cx, "y": 165, "sX": 1, "sY": 1, "a": low, "r": round(f * 2, 2)}
        ring_s = lerp(0.3, 1.3, (f - 11) / 14)
        ring = {"x": cx, "y": 165, "sX": ring_s, "sY": ring_s, "a": low if f <= 11 else lerp(1, 0, (f - 11) / 14)}
        pop = lerp(0, 1, (f - 5) / 6) if f <= 11 else (lerp(1, 1.12, (f - 11) / 5) if f <= 16 else
                                                        lerp(1.12, 1, (f - 16) / 6))
        pile = {"x": cx, "y": 165, "sX": pop, "sY": pop, "a": 1 if f >= 5 else 0}
        w_pop = lerp(0.6, 1.1, (f - 14) / 5) if f < 19 else lerp(1.1, 1, (f - 19) / 4)
        weight = {"x": cx, "y": 211, "sX": w_pop, "sY": w_pop,
                  "a": lerp(0, 0.14, (f - 5) / 6) if f <= 11 else lerp(0.14, 1, (f - 11) / 6)}
        letters = []
        for c in range(5):
            start = 9 + 2 * c
            y_end = LETTER_Y[c % 2]
            if f < start:
                y, a = y_end - 60, 0
            else:
                t = min(1.0, (f - start) / 6)
                y, a = lerp(y_end - 60, y_end + 6, t), 1
                if f >= start + 6:
                    y = lerp(y_end + 6, y_end, (f - start - 6) / 3)
            letters.append({"x": LETTER_X[c], "y": round(y, 2), "sX": 1.65, "sY": 1.65, "a": a})
        return [panel, rays, ring, pile, weight] + letters
    return frames(WIN_FRAMES, pose)


# ---- the collection: four treasure boxes ----

BOX_X = [200, 405, 610, 815]
BOX_METAL = ["Copper", "Silver", "Gold", "Diamond"]


def treasure_box(metal):
    colors = METALS.get(metal, ("#CFF4FF", "#3FA9F5", "#1F5E9E"))
    wood = grad("#B5773A", "#6E4020")
    band = grad(colors[0], colors[1])
    base = [ellipse(-70, 52, 140, 18, fill="#000000", fillAlpha=0.3),
            rrect(-62, -6, 124, 62, 10, gradient=wood, line="#3A2010", lineWidth=2),
            rrect(-64, -6, 128, 8, 4, gradient=band), rrect(-44, -6, 8, 62, 3, gradient=band),
            rrect(36, -6, 8, 62, 3, gradient=band),
            rrect(-9, 2, 18, 18, 4, gradient=band, line="#3A2010", lineWidth=1), circle(0, 10, 3, fill="#3A2010")]
    lid_closed = [poly([-62, -4, -58, -30, -40, -40, 40, -40, 58, -30, 62, -4], gradient=grad("#C98A4A", "#8A5A2B"),
                       line="#3A2010", lineWidth=2),
                  rrect(-44, -40, 8, 36, 3, gradient=band), rrect(36, -40, 8, 36, 3, gradient=band)]
    lid_open = [poly([-62, -10, -58, -62, -40, -74, 40, -74, 58, -62, 62, -10], gradient=grad("#8A5A2B", "#4A2A10"),
                     line="#3A2010", lineWidth=2),
                rrect(-44, -72, 8, 60, 3, gradient=band), rrect(36, -72, 8, 60, 3, gradient=band)]
    if metal == "Diamond":
        heap = [{"x": x, "y": y, "children": diamond_shape(r)} for x, y, r in
                ((-30, -12, 14), (0, -20, 17), (30, -12, 14), (-14, -4, 12), (16, -4, 12))]
    else:
        heap = [{"x": x, "y": y, "children": nugget_shape(r, colors)} for x, y, r in
                ((-30, -12, 14), (0, -20, 17), (30, -12, 14), (-14, -4, 12), (16, -4, 12))]
    glowing = {"name": "glowingMC", "alpha": 0, "children": [
        star(0, -10, 90, points=16, inner=0.55, gradient=grad("#FFF6A0", "#FFC933", radial=True, alphas=[0.9, 0]))]}
    blurred = {"name": "blurredMC", "alpha": 0, "children": [
        ellipse(-70, -50, 140, 110, gradient=grad("#FFFFFF", "#FFE27A", radial=True, alphas=[0.8, 0]))]}
    return {"kind": "MovieClip", "frames": 2, "children": [
        glowing, blurred,
        {"frames": [1, 1], "children": base + lid_closed},
        {"frames": [2, 2], "children": lid_open + heap + base + [sparkle(48, -60, 8), sparkle(-52, -44, 6)]}]}


def tick():
    return {"children": [circle(0, 0, 20, gradient=grad("#46C04A", "#2E9234"), line="#FFFFFF", lineWidth=3),
                         poly([-9, 0, -3, 7, 10, -7, 12, -4, -3, 12, -12, 3], fill="#FFFFFF")]}


def count_clip():
    return {"children": [rrect(-74, -15, 148, 30, 15, fill="#2B1055", fillAlpha=0.85, line="#FFC933", lineWidth=2),
                         text("", 17, "#FFFFFF", -74, -12, 148, name="count")]}


def collection_popup():
    panel = [rrect(60, 50, 904, 660, 40, fill="#FFF6E0", line="#E8B949", lineWidth=6,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 12}),
             rrect(96, 170, 832, 420, 30, gradient=grad("#FFD9A0", "#E2A45E"), line="#8A5A2B", lineWidth=3),
             # A canyon skyline behind the boxes.
             poly([96, 330, 200, 270, 300, 310, 420, 250, 540, 300, 660, 240, 780, 300, 928, 260, 928, 560, 96, 560],
                  fill="#C98A4A", fillAlpha=0.45),
             rrect(96, 470, 832, 120, 30, gradient=grad("#B5773A", "#6E4020"), fillAlpha=0.9)]
    ribbon = [poly([282, 28, 742, 28, 762, 66, 742, 104, 282, 104, 262, 66], gradient=grad("#D6246E", "#A8124F"),
                   line="#FFFFFF", lineWidth=3)]
    parts = [{"children": panel}, {"children": ribbon}, text("", 30, "#FFFFFF", 282, 42, 460, name="titleTxt",
                                                             outline="#5C0A2A"),
             text("", 18, PLUM, 110, 122, 804, name="infoTxt")]
    for i, x in enumerate(BOX_X, start=1):
        parts += [rrect(x - 92, 186, 184, 40, 20, gradient=grad("#FFE27A", "#E09A00"), line="#FFFFFF", lineWidth=2),
                  text("", 18, "#FFFFFF", x - 92, 193, 184, name="treasureBoxTxt_%d" % i, outline="#8A5A00"),
                  {"name": "mc%d" % i, "symbol": "SplRm8_TreasureBox_%d" % i, "x": x, "y": 380, "scaleX": 0.62,
                   "scaleY": 0.62},
                  {"name": "tick%d" % i, "symbol": "SplRm8_Tick", "x": x + 62, "y": 300},
                  {"name": "count%d" % i, "symbol": "SplRm8_Count", "x": x, "y": 470},
                  {"name": "levelReward%d" % i, "symbol": "SplRm8_RewardBtn", "x": x - 84, "y": 512}]
    parts += [{"name": "shareCheck", "symbol": "SplRm8_ShareCheck", "x": 110, "y": 640},
              {"name": "closeBtn", "symbol": "SplRm8_CloseBtn", "x": 920, "y": 56}]
    return {"children": parts}


def how_to_play_popup():
    sand = [{"x": -23, "y": -21, "children": block_body(SAND, 0, 0, "#B5773A", True)}]
    axes = [{"children": icon_axe()["children"][2]["children"]}]
    chest = [{"x": -22, "y": -20, "children": chest_parts()}]
    return how_to_play("HOW TO PLAY", [
        ("Every number you daub gives the miner one dig.", sand),
        ("Axes dig extra; nuggets fly to your chest.", axes),
        ("Dig through all four blocks and the card calls BINGO!", chest)],
        ("#FFD9A0", "#E2A45E", "SplRm8_OkBtn"))


SYMBOLS = {
    "SplRm8_Card": card(),
    "SplRm8_NumberCell": number_cell(),
    "SplRm8_Dauber": dauber(),
    "SplRm8_BingoAnim": bingo_anim(),
    "SplRm8_Anim_Miner": miner(),
    "SplRm8_Icn_Axe": icon_axe(),
    "SplRm8_Icn_Sand": sand_block(),
    "SplRm8_Icn_Stone": stone_block(),
    "SplRm8_Icn_Rock": rock_block(),
    "SplRm8_Icn_Copper": icon_nugget("Copper"),
    "SplRm8_Icn_Silver": icon_nugget("Silver"),
    "SplRm8_Icn_Gold": icon_nugget("Gold"),
    "SplRm8_Icn_Diamond": icon_nugget("Diamond"),
    "SplRm8_Break": break_clip(),
    "SplRm8_Crack": crack_clip(),
    "SplRm8_Collection": collection_popup(),
    "SplRm8_Tick": tick(),
    "SplRm8_Count": count_clip(),
    "SplRm8_RewardBtn": button("#1C6B20", "#46C04A", "#2E9234", 168, 44, size=18),
    "SplRm8_CloseBtn": close_button(),
    "SplRm8_ShareCheck": share_check(),
    "SplRm8_OkBtn": button("#1C6B20", "#46C04A", "#2E9234", 200, 56, size=24, label="OK"),
    "SplRm8_HowToPlay": how_to_play_popup(),
}
for _n, _metal in enumerate(BOX_METAL, start=1):
    SYMBOLS["SplRm8_TreasureBox_%d" % _n] = treasure_box(_metal)

LINKAGES = ["SplRm8_Card", "SplRm8_NumberCell", "SplRm8_Dauber", "SplRm8_BingoAnim", "SplRm8_Anim_Miner",
            "SplRm8_Icn_Axe", "SplRm8_Icn_Sand", "SplRm8_Icn_Stone", "SplRm8_Icn_Rock", "SplRm8_Icn_Copper",
            "SplRm8_Icn_Silver", "SplRm8_Icn_Gold", "SplRm8_Icn_Diamond", "SplRm8_Collection"]


def configuration():
    return {
        "package": PACKAGE,
        "contactClass": "SplRoom08BingoMinerClasses",
        "classes": {"classRoomModel": "SplRoom08RoomModel", "classCardModel": "SplRoom08CardModel",
                    "classCardView": "SplRoom08CardView", "classCellView": "SplRoom08CellView",
                    "classBingoAnimGood": "SplRoom08BingoAnim", "classPopupCollection": "SplRoom08Collection"},
        "models": [["::SplRoom08CardModel"]],
        "viewMediators": [["::SplRoom08CardView", "::SplRoom08CardMediator"],
                          ["::SplRoom08CellView", "::SplRoom08CellMediator"],
                          ["::SplRoom08Collection", "::SplRoom08CollectionMediator"]],
        "assets": [{"id": "217", "linkages": LINKAGES}],
        "newAssets": {"card": "SplRm8_Card", "numberCell": "SplRm8_NumberCell", "dauber": "SplRm8_Dauber",
                      "goodBingoAnim": "SplRm8_BingoAnim", "collection": "SplRm8_Collection",
                      "animMiner": "SplRm8_Anim_Miner", "iconAxe": "SplRm8_Icn_Axe", "iconSand": "SplRm8_Icn_Sand",
                      "iconStone": "SplRm8_Icn_Stone", "iconRock": "SplRm8_Icn_Rock",
                      "iconCopper": "SplRm8_Icn_Copper", "iconSilver": "SplRm8_Icn_Silver",
                      "iconGold": "SplRm8_Icn_Gold", "iconDiamond": "SplRm8_Icn_Diamond"},
        "howToPlayPopupAsset": "218",
        "bingoScript": win_script(),
        "otherScripts": {"miner": miner_script()},
    }


def main():
    symbols = {}
    for name, definition in SYMBOLS.items():
        symbols[name] = scaled(definition, 1)
        symbols[name + "_2x"] = scaled(definition, 2)
    with open(os.path.join(ROOT, "assets", "art", "rm_08.json"), "w") as f:
        json.dump({"library": "rm_08", "symbols": symbols}, f, separators=(",", ":"))
        f.write("\n")
    with open(os.path.join(ROOT, "assets", "rooms", "rm_08.json"), "w") as f:
        f.write("// Blast Party, the dig-blocks room: written by scripts/art/rm_08_room.py.\n")
        json.dump(configuration(), f, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main()
