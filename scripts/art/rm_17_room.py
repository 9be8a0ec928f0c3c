#!/usr/bin/env python3
"""Writes the gift-conveyor room Merry Christmas: its art library (assets/art/rm_17.json, asset
1022, with the how-to-play popup as asset 1122) and its room configuration (assets/rooms/rm_17.json)
with the keyframe script of the win.

The theme is Santa's workshop: a cranberry card with a snowy rim and a wooden grid, a conveyor
belt along its foot that carries wrapped gifts to an elf, who lifts them onto a pile beside the
card; the collection is a cosy living room decorated piece by piece (a wreath, a gingerbread house
and at the last level the tree itself, whose star comes last). Symbols are drawn at art scale 1
and again with "_2x".

    python3 scripts/art/rm_17_room.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rm_07_room import PLUM, circle, frames, grad, lerp, poly, rrect, scaled, star, text  # noqa: E402
from walker_rooms import button, close_button, ellipse, how_to_play, share_check, sparkle  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PACKAGE = "com.torvik.bingo.roomextensions.special.rm_17"

CARD_W, CARD_H = 300, 318
# The card view puts cell (c, r) at (2.55 + 51.1 c, 60.05 + 52.15 r), slot k of the conveyor at
# (4.75 + 50 k, 265.05), the elf at x 228.9 between y -5.5 and 270 (drawn at 1.25).
CELL_X, CELL_Y, PITCH_X, PITCH_Y = 2.55, 60.05, 51.1, 52.15
SLOT_X, SLOT_Y, SLOT_STEP = 4.75, 265.05, 50
GIFT = 44
CX, CY = PITCH_X / 2, PITCH_Y / 2

WRAPS = [("#E5322D", "#9E1512", "#FFD34D"), ("#2FA84F", "#1B6B2F", "#E5322D"), ("#2D7FE0", "#174A9A", "#FFFFFF"),
         ("#FFC933", "#D98E00", "#C8102E"), ("#B45FD6", "#6E2A91", "#FFE27A"), ("#FFFFFF", "#C9D6E8", "#E5322D")]
PINE = ("#2FA84F", "#145A28")


# ---- gifts: one frame per kind, "glowMC" while it rests on the belt ----

def gift_parts(kind, size=GIFT):
    top, bottom, ribbon = WRAPS[(kind - 1) % len(WRAPS)]
    s = size / GIFT
    parts = [rrect(3 * s, 14 * s, 38 * s, 28 * s, 4 * s, gradient=grad(top, bottom), line="#3A1A10", lineWidth=1.2),
             rrect(1 * s, 9 * s, 42 * s, 10 * s, 3 * s, gradient=grad(top, bottom), line="#3A1A10", lineWidth=1.2),
             rrect(19 * s, 9 * s, 6 * s, 33 * s, 1, fill=ribbon),
             ellipse(9 * s, 1 * s, 13 * s, 10 * s, fill=ribbon, line="#3A1A10", lineWidth=0.8),
             ellipse(22 * s, 1 * s, 13 * s, 10 * s, fill=ribbon, line="#3A1A10", lineWidth=0.8),
             circle(22 * s, 8 * s, 3.2 * s, fill=ribbon, line="#3A1A10", lineWidth=0.8),
             rrect(6 * s, 17 * s, 10 * s, 4 * s, 2, fill="#FFFFFF", fillAlpha=0.35)]
    if kind % 3 == 0:
        parts += [circle((9 + 10 * k) * s, 32 * s, 2.2 * s, fill="#FFFFFF", fillAlpha=0.7) for k in (0, 2, 3)]
    elif kind % 3 == 1:
        parts += [star((10 + 22 * k) * s, 30 * s, 3.5 * s, fill="#FFFFFF", fillAlpha=0.6) for k in (0, 1)]
    return parts


def gift():
    glow = {"name": "glowMC", "children": [
        rrect(-3, 4, GIFT + 6, GIFT - 2, 10, fill="#FFF6A0", fillAlpha=0.45,
              glow={"color": "#FFF6A0", "blur": 10, "strength": 2})]}
    children = [glow] + [{"frames": [k, k], "children": gift_parts(k)} for k in range(1, 7)]
    return {"kind": "MovieClip", "frames": 6, "children": children}


# ---- the elf who carries the gifts: frame 1 at rest, 2 on the move ----

def elf(moving):
    arm = -20 if moving else 0
    legs = [rrect(-10, 18, 8, 14, 3, fill="#1B6B2F"), rrect(2, 18, 8, 14, 3, fill="#1B6B2F"),
            ellipse(-14, 28, 14, 7, fill="#6B3A1A"), ellipse(0, 28, 14, 7, fill="#6B3A1A")]
    if moving:
        legs = [rrect(-11, 16, 8, 14, 3, fill="#1B6B2F", rotation=15), rrect(3, 16, 8, 14, 3, fill="#1B6B2F",
                                                                           rotation=-15),
                ellipse(-17, 25, 14, 7, fill="#6B3A1A"), ellipse(3, 25, 14, 7, fill="#6B3A1A")]
    body = [ellipse(-15, -4, 30, 26, gradient=grad(*PINE), line="#0E3A18", lineWidth=1.2),
            rrect(-15, 10, 30, 5, 2, fill="#6B3A1A"), rrect(-3, 9, 6, 7, 1, fill="#FFD34D"),
            rrect(-20, -2 + arm / 4, 7, 16, 3, fill="#2FA84F", rotation=arm),
            rrect(13, -2 + arm / 4, 7, 16, 3, fill="#2FA84F", rotation=-arm),
            circle(-16, 14 + arm / 3, 4, fill="#FFD7B0"), circle(16, 14 + arm / 3, 4, fill="#FFD7B0")]
    head = [circle(0, -14, 12, fill="#FFD7B0", line="#8A5A2B", lineWidth=1),
            poly([-13, -18, -19, -22, -12, -12], fill="#FFD7B0", line="#8A5A2B", lineWidth=0.8),
            poly([13, -18, 19, -22, 12, -12], fill="#FFD7B0", line="#8A5A2B", lineWidth=0.8),
            circle(-4, -15, 1.8, fill="#3A1A10"), circle(4, -15, 1.8, fill="#3A1A10"),
            circle(-7, -10, 2.6, fill="#FF8CA8", fillAlpha=0.6), circle(7, -10, 2.6, fill="#FF8CA8", fillAlpha=0.6),
            poly([-4, -9, 0, -6, 4, -9, 0, -7.5], fill="#C8102E"),
            poly([-13, -20, 0, -46, 13, -20], gradient=grad("#E5322D", "#9E1512"), line="#5C0A0A", lineWidth=1),
            rrect(-14, -23, 28, 6, 3, fill="#FFFFFF"), circle(2, -46, 4, fill="#FFFFFF")]
    return legs + body + head


def santa_helper():
    return {"kind": "MovieClip", "frames": 2,
            "children": [{"frames": [1, 1], "children": elf(False)}, {"frames": [2, 2], "children": elf(True)}]}


# ---- card and cells ----

def snowflake(cx, cy, r, alpha=0.8):
    return [star(cx, cy, r, points=6, inner=0.3, fill="#FFFFFF", fillAlpha=alpha),
            circle(cx, cy, r * 0.3, fill="#DDEEFF", fillAlpha=alpha)]


def conveyor():
    y = SLOT_Y + GIFT - 4
    parts = [rrect(0, y - 4, 262, 22, 11, gradient=grad("#6E747E", "#2F333A"), line="#1A1A22", lineWidth=1.5),
             rrect(4, y - 1, 254, 6, 3, fill="#9AA1AC", fillAlpha=0.8)]
    for k in range(9):
        parts += [circle(14 + k * 29.5, y + 9, 6, gradient=grad("#D9DDE3", "#6E747E", radial=True), line="#2F333A",
                         lineWidth=1), circle(14 + k * 29.5, y + 9, 1.6, fill="#2F333A")]
    for k in range(5):
        parts.append(rrect(SLOT_X + SLOT_STEP * k + 6, y - 3, GIFT - 12, 2, 1, fill="#FFE27A", fillAlpha=0.5))
    return parts


def card():
    frame = [rrect(-4, -4, CARD_W + 8, CARD_H + 8, 30, gradient=grad("#C8102E", "#7A0A1A"), line="#3A0508",
                   lineWidth=3, shadow={"distance": 8, "alpha": 0.3, "blur": 10}),
             rrect(2, 46, 208, 214, 14, gradient=grad("#F4E1C1", "#D9B98A"), line="#8A5A2B", lineWidth=2),
             rrect(212, 46, 84, 214, 14, gradient=grad("#1B6B2F", "#0E3A18"), line="#0E3A18", lineWidth=1.5)]
    snow = [poly([-4, 8, 30, -2, 70, 6, 110, -4, 150, 4, 190, -3, 230, 6, 270, -2, CARD_W + 4, 8, CARD_W + 4, -4,
                  -4, -4], fill="#FFFFFF"),
            ellipse(20, -2, 40, 14, fill="#FFFFFF"), ellipse(140, -3, 50, 14, fill="#FFFFFF")]
    for x, y, r in [(24, 30, 6), (262, 160, 5), (282, 236, 4), (230, 196, 4), (196, 24, 5)]:
        snow += snowflake(x, y, r)
    title = [text("MERRY", 18, "#FFE27A", 50, 8, 110, outline="#5C0A0A"),
             text("CHRISTMAS", 18, "#FFFFFF", 40, 26, 150, outline="#5C0A0A")]
    holly = [ellipse(166, 14, 18, 9, fill="#2FA84F", line="#145A28", lineWidth=1, rotation=-20),
             ellipse(180, 18, 18, 9, fill="#2FA84F", line="#145A28", lineWidth=1, rotation=25),
             circle(178, 16, 3.5, fill="#E5322D"), circle(183, 20, 3.5, fill="#E5322D")]
    lane = [rrect(216, 52, 76, 14, 7, fill="#FFFFFF", fillAlpha=0.15)]
    for k in range(6):
        lane.append(rrect(218 + (k % 2) * 36, 120 + k * 22, 34, 3, 1.5, fill="#FFFFFF", fillAlpha=0.12))
    stack = {"name": "santaGiftContainer", "x": 240, "y": 86, "children": [
        ellipse(-6, 24, 44, 10, fill="#000000", fillAlpha=0.25)]}
    counter = [rrect(222, 122, 66, 30, 15, fill="#FFFFFF", line="#C8102E", lineWidth=2.5),
               text("", 17, "#C8102E", 222, 127, 66, name="countTxt"),
               gift_parts(1, 14)[0] | {"x": 226, "y": 155}]
    return {"children": frame + snow + title + holly + lane + conveyor() + [stack] + counter}


def number_cell():
    tile = [rrect(3, 3, PITCH_X - 6, PITCH_Y - 6, 10, gradient=grad("#FFFFFF", "#F2E6D0"), line="#C9974F",
                  lineWidth=1.5)]
    lit = [rrect(3, 3, PITCH_X - 6, PITCH_Y - 6, 10, gradient=grad("#FFE3E3", "#FFB3B3"), line="#FFFFFF",
                 lineWidth=2)]
    return {"kind": "MovieClip", "frames": 2, "children": [
        {"frames": [1, 1], "children": tile}, {"frames": [2, 2], "children": lit},
        text("", 19, PLUM, 0, CY - 14, PITCH_X, name="txt", frames=[1, 1]),
        text("", 19, "#7A0A1A", 0, CY - 14, PITCH_X, name="txt", frames=[2, 2])]}


def dauber():
    return {"children": [circle(CX, CY, 19, fill="#C8102E", fillAlpha=0.8),
                         circle(CX - 7, CY - 7, 4.5, fill="#FFFFFF", fillAlpha=0.7)] + snowflake(CX + 6, CY + 5, 7, 0.9)}


# ---- the collection's pictures (also the win's "mc", one frame per level) ----

def wreath_piece(n):
    a = (n - 1) * 2 * math.pi / 10 - math.pi / 2
    x, y = 190 + math.cos(a) * 70, 250 + math.sin(a) * 70
    top, bottom, _ = WRAPS[(n - 1) % 6]
    return [circle(x, y, 15, gradient=grad(top, bottom, radial=True), line="#FFFFFF", lineWidth=1.5),
            circle(x - 4, y - 4, 4, fill="#FFFFFF", fillAlpha=0.6), rrect(x - 3, y - 19, 6, 5, 1, fill="#FFD34D")]


def house_piece(n):
    # Twelve pieces of a gingerbread house: walls, roof tiles, door, windows, icing, candy canes.
    bx, by = 650, 200
    table = {
        1: [rrect(bx, by + 60, 150, 100, 4, gradient=grad("#C98A4A", "#8A5A2B"), line="#5C3A1A", lineWidth=2)],
        2: [poly([bx - 14, by + 64, bx + 75, by - 10, bx + 164, by + 64], gradient=grad("#A86A3A", "#6B3A1A"),
                 line="#5C3A1A", lineWidth=2)],
        3: [poly([bx - 14, by + 64, bx + 75, by - 10, bx + 164, by + 64, bx + 150, by + 64, bx + 75, by + 4,
                  bx, by + 64], fill="#FFFFFF")],
        4: [rrect(bx + 58, by + 100, 34, 60, 14, fill="#C8102E", line="#5C0A0A", lineWidth=1.5)],
        5: [rrect(bx + 14, by + 80, 30, 28, 4, fill="#FFE27A", line="#FFFFFF", lineWidth=3)],
        6: [rrect(bx + 106, by + 80, 30, 28, 4, fill="#FFE27A", line="#FFFFFF", lineWidth=3)],
        7: [circle(bx + 75, by + 36, 12, fill="#FFE27A", line="#FFFFFF", lineWidth=3)],
        8: [circle(bx + 20 + 22 * k, by + 150, 5, fill=WRAPS[k % 6][0]) for k in range(6)],
        9: [rrect(bx - 24, by + 100, 8, 60, 4, fill="#FFFFFF", line="#E5322D", lineWidth=2)],
        10: [rrect(bx + 166, by + 100, 8, 60, 4, fill="#FFFFFF", line="#E5322D", lineWidth=2)],
        11: [rrect(bx + 110, by - 4, 18, 40, 2, fill="#8A5A2B", line="#5C3A1A", lineWidth=1.5),
             ellipse(bx + 106, by - 10, 26, 10, fill="#FFFFFF")],
        12: [ellipse(bx - 30, by + 152, 210, 22, fill="#FFFFFF", line="#D9E6F2", lineWidth=1)],
    }
    return table[n]


TREE_X, TREE_Y = 455, 130
ORNAMENTS = [(-40, 230), (40, 235), (-75, 285), (0, 270), (75, 290), (-20, 190), (25, 160), (-30, 130),
             (15, 95), (-55, 250), (55, 200), (-8, 225), (0, 330)]


def tree_piece(n):
    if n == 14:  # the star on top, always the last piece
        return [star(TREE_X, TREE_Y + 8, 28, fill="#FFD34D", line="#C98A00", lineWidth=2,
                     glow={"color": "#FFE27A", "blur": 14, "strength": 2})]
    dx, dy = ORNAMENTS[n - 1]
    top, bottom, _ = WRAPS[(n - 1) % 6]
    if n == 13:
        return [rrect(TREE_X - 90, TREE_Y + dy + 14, 50, 36, 4, gradient=grad("#E5322D", "#9E1512")),
                rrect(TREE_X + 40, TREE_Y + dy + 20, 44, 30, 4, gradient=grad("#2D7FE0", "#174A9A"))]
    return [circle(TREE_X + dx, TREE_Y + dy, 12, gradient=grad(top, bottom, radial=True), line="#FFFFFF",
                   lineWidth=1.2), circle(TREE_X + dx - 3, TREE_Y + dy - 3, 3, fill="#FFFFFF", fillAlpha=0.7)]


def tree():
    layers = [(0, 60, 70), (40, 110, 110), (90, 160, 150), (150, 215, 190)]
    parts = [rrect(TREE_X - 18, TREE_Y + 300, 36, 40, 4, gradient=grad("#8A5A2B", "#5C3A1A"))]
    for top, bottom_y, half in reversed(layers):
        parts.append(poly([TREE_X, TREE_Y + top + 10, TREE_X + half, TREE_Y + bottom_y + 90, TREE_X - half,
                           TREE_Y + bottom_y + 90], gradient=grad(*PINE), line="#0E3A18", lineWidth=2))
    parts.append(poly([TREE_X - 150, TREE_Y + 250, TREE_X + 150, TREE_Y + 200, TREE_X + 150, TREE_Y + 206,
                       TREE_X - 150, TREE_Y + 256], fill="#FFD34D", fillAlpha=0.7))
    return parts


LEVEL_PIECES = {1: (10, wreath_piece), 2: (12, house_piece), 3: (14, tree_piece)}


def room_scene(with_pieces_of=None):
    """The living room: window with snow, fireplace, floor."""
    parts = [rrect(50, 120, 930, 470, 26, gradient=grad("#F6D9B0", "#D9A86A"), line="#FFFFFF", lineWidth=3),
             rrect(50, 480, 930, 110, 0, gradient=grad("#A86A3A", "#6B3A1A")),
             rrect(300, 150, 150, 110, 10, gradient=grad("#1B2A6B", "#3C5AA8"), line="#FFFFFF", lineWidth=5)]
    for k in range(10):
        parts.append(circle(312 + (k * 37) % 130, 160 + (k * 23) % 90, 2.4, fill="#FFFFFF", fillAlpha=0.9))
    for k in range(1, 6):
        parts.append(rrect(50, 480 + k * 20, 930, 2, 1, fill="#5C3A1A", fillAlpha=0.5))
    parts += [ellipse(240, 500, 450, 80, gradient=grad("#C8102E", "#7A0A1A", radial=True), line="#FFD34D",
                      lineWidth=3),
              ellipse(290, 512, 350, 56, line="#FFD34D", lineWidth=1.5, fillAlpha=0)]
    for k, (x, w, kind) in enumerate([(310, 60, 1), (560, 54, 3), (620, 40, 5), (760, 64, 2), (840, 46, 4)]):
        parts.append({"x": x, "y": 560 - w, "scaleX": w / GIFT, "scaleY": w / GIFT, "children": gift_parts(kind)})
    for k in range(12):
        parts.append(circle(70 + k * 80, 132, 6, fill=WRAPS[k % 6][0],
                            glow={"color": WRAPS[k % 6][0], "blur": 8, "strength": 1.5}))
    return parts


def shift(parts, dx, dy):
    out = []
    for node in parts:
        node = dict(node)
        if node.get("shape") == "polygon":
            node["points"] = [round(v - (dx if i % 2 == 0 else dy), 2) for i, v in enumerate(node["points"])]
        else:
            node["x"] = round(node["x"] - dx, 2)
            node["y"] = round(node["y"] - dy, 2)
        out.append(node)
    return out


def placed_piece(name, parts):
    """A piece whose origin is its top-left corner, placed there: it flies in from elsewhere and
    comes back to its place."""
    polygons = [node["points"] for node in parts if node.get("shape") == "polygon"]
    others = [node for node in parts if node.get("shape") != "polygon"]
    xs = [p[i] for p in polygons for i in range(0, len(p), 2)] + [node["x"] for node in others]
    ys = [p[i] for p in polygons for i in range(1, len(p), 2)] + [node["y"] for node in others]
    x0, y0 = round(min(xs), 2), round(min(ys), 2)
    return {"name": name, "x": x0, "y": y0, "children": shift(parts, x0, y0)}


def collection_popup():
    panel = [rrect(30, 40, 970, 690, 40, fill="#FFF6E0", line="#C8102E", lineWidth=6,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 12})]
    ribbon = [poly([282, 18, 742, 18, 762, 56, 742, 94, 282, 94, 262, 56], gradient=grad("#C8102E", "#7A0A1A"),
                   line="#FFE27A", lineWidth=3)]
    groups = []
    for level, (count, piece) in LEVEL_PIECES.items():
        base = []
        if level == 1:
            base = [circle(190, 250, 78, line="#1B6B2F", lineWidth=22, fillAlpha=0),
                    circle(190, 250, 78, line="#2FA84F", lineWidth=12, fillAlpha=0)]
        children = [{"children": base}] + [placed_piece("item_%d" % n, piece(n)) for n in range(1, count + 1)]
        groups.append({"name": "ItemsLevel_%d" % level, "children": children})
    parts = [{"children": panel}, {"children": ribbon}, {"children": room_scene()},
             {"name": "tree", "children": tree()}] + groups + [
        text("", 30, "#FFFFFF", 282, 33, 460, name="titleTxt", outline="#5C0A0A"),
        text("", 20, "#C8102E", 60, 100, 300, name="levelTxt", align="left"),
        text("", 17, PLUM, 400, 100, 560, name="descTxt", align="right"),
        rrect(60, 612, 300, 48, 24, fill="#FFFFFF", line="#C8102E", lineWidth=3),
        text("", 22, "#C8102E", 60, 622, 300, name="levelRewardTxt"),
        {"name": "claimBtn", "symbol": "SplRm17_ClaimBtn", "x": 440, "y": 614},
        {"name": "shareCheck", "symbol": "SplRm17_ShareCheck", "x": 80, "y": 682},
        {"name": "closeBtn", "symbol": "SplRm17_CloseBtn", "x": 960, "y": 26}]
    return {"children": parts}


def level_pictures():
    """The win's picture of each collection level, small, centred on its origin."""
    out = []
    for level, (count, piece) in LEVEL_PIECES.items():
        parts = [rrect(0, 0, 200, 150, 14, gradient=grad("#F6D9B0", "#D9A86A"), line="#FFFFFF", lineWidth=3)]
        inner = [p for n in range(1, count + 1) for p in piece(n)]
        if level == 3:
            inner = tree() + inner
        if level == 1:
            inner = [circle(190, 250, 78, line="#2FA84F", lineWidth=16, fillAlpha=0)] + inner
        offset = {1: (-90, -130, 0.5), 2: (-585, -160, 0.55), 3: (-330, -115, 0.4)}[level]
        parts.append({"x": offset[0] * offset[2] + (0 if level != 3 else 60), "y": offset[1] * offset[2],
                      "scaleX": offset[2], "scaleY": offset[2], "children": inner})
        out.append({"frames": [level, level], "x": -100, "y": -75, "children": parts})
    return {"kind": "MovieClip", "frames": 3, "children": out}


# ---- the win: a sleigh crosses the card and the level's picture pops up ----

WIN_FRAMES = 40


def bingo_anim():
    veil = {"children": [rrect(0, 0, CARD_W, CARD_H, 28, fill="#0E1A3A", fillAlpha=0.55)]}
    sleigh = {"children": [
        poly([-40, 0, 30, 0, 44, -18, 50, -18, 40, 8, -36, 8], gradient=grad("#E5322D", "#9E1512"), line="#5C0A0A",
             lineWidth=2),
        rrect(-44, 10, 96, 4, 2, fill="#FFD34D"),
        circle(-16, -10, 10, fill="#E5322D"), circle(-16, -22, 7, fill="#FFD7B0"),
        poly([-24, -26, -16, -40, -8, -26], fill="#E5322D"), ellipse(-24, -18, 16, 10, fill="#FFFFFF")] +
        gift_parts(2, 22)[:3]}
    flakes = [{"children": snowflake(0, 0, 10)} for _ in range(4)]
    picture = {"name": "mc", "symbol": "SplRm17_LevelPictures"}
    title = {"children": [poly([-110, -26, 110, -26, 126, 0, 110, 26, -110, 26, -126, 0],
                               gradient=grad("#C8102E", "#7A0A1A"), line="#FFE27A", lineWidth=3),
                          text("BINGO!", 32, "#FFFFFF", -110, -22, 220, outline="#5C0A0A")]}
    return {"children": [veil, sleigh] + flakes + [picture, title]}


def win_script():
    spots = [(50, 70), (250, 90), (60, 250), (240, 240)]

    def pose(f):
        out = [{"x": 0, "y": 0, "sX": 1, "sY": 1, "a": lerp(0, 1, (f - 1) / 6)}]
        out.append({"x": lerp(-60, CARD_W + 60, (f - 1) / 24), "y": lerp(60, 30, (f - 1) / 24), "sX": 1, "sY": 1,
                    "a": 1 if f < 26 else 0})
        for i, (x, y) in enumerate(spots):
            t = (f + 5 * i) % 20
            out.append({"x": x, "y": y + t * 3, "sX": 1, "sY": 1, "a": lerp(1, 0, (t - 12) / 8), "r": t * 9})
        pop = lerp(0, 1.1, (f - 8) / 8) if f <= 16 else lerp(1.1, 1, (f - 16) / 4)
        out.append({"x": CARD_W / 2, "y": 150, "sX": pop, "sY": pop, "a": 1 if f >= 8 else 0})
        out.append({"x": CARD_W / 2, "y": 262, "sX": lerp(0, 1, (f - 14) / 6), "sY": lerp(0, 1, (f - 14) / 6),
                    "a": 1 if f >= 14 else 0})
        return out
    return frames(WIN_FRAMES, pose)


def how_to_play_popup():
    # Within the step's card at the page's scale of 2.2: 92 units are 202 of its 212 pixels.
    belt = [rrect(-46, 10, 92, 16, 8, gradient=grad("#6E747E", "#2F333A"))] + \
        [circle(-38 + 19 * k, 18, 4, fill="#D9DDE3") for k in range(5)] + \
        [{"x": -44, "y": -30, "scaleX": 0.9, "scaleY": 0.9, "children": gift_parts(1)},
         {"x": 2, "y": -30, "scaleX": 0.9, "scaleY": 0.9, "children": gift_parts(3)}]
    helper = [{"x": 0, "y": 6, "scaleX": 1.3, "scaleY": 1.3, "children": elf(True)}]
    pile = [{"x": -30, "y": -10, "children": gift_parts(2)}, {"x": -6, "y": -36, "scaleX": 0.8, "scaleY": 0.8,
                                                             "children": gift_parts(4)},
            {"x": -16, "y": 18, "scaleX": 0.5, "scaleY": 0.5, "children": gift_parts(5)}]
    return how_to_play("HOW TO PLAY", [
        ("Daub a gift cell: the gift drops onto the belt.", [{"x": -22, "y": -22, "children": gift_parts(6)}]),
        ("Every daub moves the belt on to the elf.", belt),
        ("Enough gifts on his pile: BINGO!", helper[:0] + pile)],
        ("#2FA84F", "#1B6B2F", "SplRm17_OkBtn"))


SYMBOLS = {
    "SplRm17_Card": card(),
    "SplRm17_NumberCell": number_cell(),
    "SplRm17_Dauber": dauber(),
    "SplRm17_Gift": gift(),
    "SplRm17_SantaHelper": santa_helper(),
    "SplRm17_LevelPictures": level_pictures(),
    "SplRm17_BingoAnim": bingo_anim(),
    "SplRm17_Collection": collection_popup(),
    "SplRm17_ClaimBtn": button("#1C6B20", "#46C04A", "#2E9234", 150, 44, size=18),
    "SplRm17_CloseBtn": close_button(),
    "SplRm17_ShareCheck": share_check(),
    "SplRm17_OkBtn": button("#1C6B20", "#46C04A", "#2E9234", 200, 56, size=24, label="OK"),
    "SplRm17_HowToPlay": how_to_play_popup(),
}

LINKAGES = ["SplRm17_Card", "SplRm17_NumberCell", "SplRm17_Dauber", "SplRm17_Gift", "SplRm17_SantaHelper",
            "SplRm17_BingoAnim", "SplRm17_Collection"]


def configuration():
    return {
        "package": PACKAGE,
        "contactClass": "SplRoom17MerryChristmasClasses",
        "classes": {"classRoomModel": "SplRoom17RoomModel", "classCardModel": "SplRoom17CardModel",
                    "classCardView": "SplRoom17CardView", "classCellView": "SplRoom17CellView",
                    "classBingoAnimGood": "SplRoom17BingoAnim", "classPopupCollection": "SplRoom17Collection"},
        "models": [["::SplRoom17CardModel"]],
        "viewMediators": [["::SplRoom17CardView", "::SplRoom17CardMediator"],
                          ["::SplRoom17CellView", "::SplRoom17CellMediator"],
                          ["::SplRoom17Collection", "::SplRoom17CollectionMediator"]],
        "assets": [{"id": "1022", "linkages": LINKAGES}, {"id": "101", "linkages": ["Spl2014Xmas_NumberChart"]}],
        "newAssets": {"card": "SplRm17_Card", "numberCell": "SplRm17_NumberCell", "dauber": "SplRm17_Dauber",
                      "gameNumberChart": "Spl2014Xmas_NumberChart",
                      "gift": "SplRm17_Gift", "santaHelper": "SplRm17_SantaHelper",
                      "goodBingoAnim": "SplRm17_BingoAnim", "collection": "SplRm17_Collection"},
        "howToPlayPopupAsset": "1122",
        "numberChartColor": "0xC8102E",
        "bingoScript": win_script(),
    }


def main():
    symbols = {}
    for name, definition in SYMBOLS.items():
        symbols[name] = scaled(definition, 1)
        symbols[name + "_2x"] = scaled(definition, 2)
    with open(os.path.join(ROOT, "assets", "art", "rm_17.json"), "w") as f:
        json.dump({"library": "rm_17", "symbols": symbols}, f, separators=(",", ":"))
        f.write("\n")
    with open(os.path.join(ROOT, "assets", "rooms", "rm_17.json"), "w") as f:
        f.write("// Merry Christmas, the gift-conveyor room: written by scripts/art/rm_17_room.py.\n")
        json.dump(configuration(), f, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main()
