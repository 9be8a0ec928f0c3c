#!/usr/bin/env python3
"""Writes the prince room Bingo Tales: its art library (assets/art/rm_18.json, asset "art_rm_18",
with the how-to-play popup as asset "htp_rm_18") and its room configuration
(assets/rooms/rm_18.json) with the keyframe scripts of the figures, the win and the collection.

The theme is a fairy tale: a parchment card under a night-blue band where a prince and a
princess hop along stepping stones toward a castle gate, the cells tinted by the figure they
move, a storybook win, and a collection whose magic rose blooms, whose bridge is built plank by
plank and whose castle door the prince tries until the hidden key is found. Symbols are drawn at
art scale 1 and again with "_2x".

    python3 scripts/art/rm_18_room.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rm_07_room import PLUM, circle, frames, grad, lerp, poly, rrect, scaled, star, text  # noqa: E402
from walker_rooms import button, close_button, ellipse, how_to_play, share_check, sparkle  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PACKAGE = "com.torvik.bingo.roomextensions.special.rm_18"

CARD_W, CARD_H = 252, 346
# The card view puts cell (c, r) at (-4.85 + 53.15 c, 73.95 + 52 r); cells alternate between the
# princess (even positions) and the prince (odd ones), position = c x 5 + r.
CELL_X, CELL_Y, PITCH_X, PITCH_Y = -4.85, 73.95, 53.15, 52
CX, CY = PITCH_X / 2, PITCH_Y / 2
JUMP = 40  # each jump carries a figure this far to the left
PRINCE_BLUE = ("#5AA9FF", "#1F5FB0")
PRINCESS_PINK = ("#FF8CC6", "#C2186B")
R1, R2 = 5, 10


# ---- the figures: feet at the origin, facing left ----

def prince_body():
    return [poly([-8, -6, 8, -6, 11, 6, -11, 6], fill="#7A1F8A"),  # cape
            rrect(-7, -22, 14, 18, 5, gradient=grad(*PRINCE_BLUE), line="#123C8C", lineWidth=1),
            rrect(-7, -12, 14, 3, 1, fill="#FFC933"),
            rrect(-6, -4, 5, 5, 2, fill="#3A2A4D"), rrect(1, -4, 5, 5, 2, fill="#3A2A4D"),
            circle(0, -29, 7.5, fill="#FFD9B5", line="#8A5A3A", lineWidth=0.8),
            poly([-7, -31, 7, -31, 6, -36, 0, -33, -6, -36], fill="#6B3F1E"),
            poly([-6, -35, -6, -42, -3, -38, 0, -43, 3, -38, 6, -42, 6, -35], fill="#FFC933", line="#A86E00",
                 lineWidth=0.8),
            circle(-3, -29, 1, fill=PLUM), circle(-6, -26, 1.6, fill="#FF8C8C", fillAlpha=0.6)]


def princess_body():
    return [poly([-12, 0, 12, 0, 6, -20, -6, -20], gradient=grad(*PRINCESS_PINK), line="#8A0F48", lineWidth=1),
            rrect(-6, -24, 12, 8, 4, fill="#FF8CC6"),
            poly([-7, -34, 7, -34, 9, -14, 4, -18, -4, -18, -9, -14], fill="#FFC933"),  # hair
            circle(0, -28, 7, fill="#FFD9B5", line="#8A5A3A", lineWidth=0.8),
            poly([-5, -34, -4, -39, -1, -36, 0, -40, 1, -36, 4, -39, 5, -34], fill="#E9F6FF", line="#3FA9F5",
                 lineWidth=0.8),
            circle(-3, -28, 1, fill=PLUM), circle(-5, -25, 1.5, fill="#FF8C8C", fillAlpha=0.6),
            poly([-10, -2, 10, -2, 12, 0, -12, 0], fill="#FFFFFF", fillAlpha=0.6)]


def figure(body):
    return {"children": [{"children": [ellipse(-10, -3, 20, 6, fill="#000000", fillAlpha=0.25)]},
                         {"children": body}]}


def jump_pose(k, t):
    """The figure's offset and its body's hop on jump k (1-4) at t (0-1)."""
    x = -JUMP * (k - 1 + t)
    hop = math.sin(math.pi * t)
    squash = 1 - 0.15 * math.sin(math.pi * min(1, t * 4)) if t < 0.25 else 1
    return x, hop * -20, squash


def figure_script(proposal):
    total = 41 + (12 if proposal else 0)
    script = {}
    for f in range(1, total + 1):
        if f <= 41:
            k = min(4, (f - 2) // 10 + 1) if f > 1 else 1
            t = 0 if f == 1 else ((f - 1) - 10 * (k - 1)) / 10
            x, body_y, squash = jump_pose(k, t)
            body = {"x": 0, "y": round(body_y, 2), "sX": 1, "sY": round(squash, 3), "a": 1, "r": 0}
            shadow = {"x": 0, "y": 0, "sX": round(1 - 0.3 * math.sin(math.pi * t), 3), "sY": 1, "a": 1}
        else:
            # The proposal: he turns to her, kneels and a heart rises.
            t = (f - 41) / 12
            x = -JUMP * 4
            body = {"x": round(lerp(0, 4, t), 2), "y": round(lerp(0, 6, min(1, t * 2)), 2), "sX": -1,
                    "sY": round(lerp(1, 0.82, min(1, t * 2)), 3), "a": 1, "r": round(lerp(0, -8, t), 2)}
            shadow = {"x": 0, "y": 0, "sX": 1, "sY": 1, "a": 1}
        entry = {"x": round(x, 2), "y": 0, "sX": 1, "sY": 1, "a": 1, "ch": [shadow, body]}
        if f > 1 and f <= 41 and (f - 1) % 10 == 0:
            entry["currentFrameLabel"] = "jump_%d" % ((f - 1) // 10)
        if f == total and proposal:
            entry["currentFrameLabel"] = "jump_5"
        script[str(f)] = entry
    return {"script": script, "totalFrames": total}


# ---- card, cells, dauber, love animation ----

def card():
    panel = [rrect(-10, -4, CARD_W, CARD_H + 4, 30, gradient=grad("#FFE27A", "#C98A00"), line="#6B3F1E",
                   lineWidth=2.5, shadow={"distance": 8, "alpha": 0.3, "blur": 10}),
             rrect(-4, 2, CARD_W - 12, CARD_H - 8, 24, gradient=grad("#FFF6E0", "#F4E3BF")),
             rrect(-4, 2, CARD_W - 12, 66, 24, gradient=grad("#2B1055", "#4A6FD1"))]
    sky = [star(x, y, r, points=5, inner=0.45, fill="#FFF6A0", fillAlpha=0.9)
           for x, y, r in [(120, 14, 3), (160, 26, 2.2), (200, 12, 2.6), (90, 30, 2), (240, 20, 2.4)]]
    sky.append(circle(178, 16, 6, fill="#FFF6E0", fillAlpha=0.9))
    # The castle gate at the left of the band, stepping stones where the figures land.
    castle = [rrect(4, 18, 44, 50, 3, gradient=grad("#C9CED6", "#8E949E"), line="#4E535C", lineWidth=1),
              rrect(0, 12, 12, 20, 2, gradient=grad("#C9CED6", "#8E949E")),
              rrect(40, 12, 12, 20, 2, gradient=grad("#C9CED6", "#8E949E")),
              poly([0, 12, 6, 2, 12, 12], fill="#D6246E"), poly([40, 12, 46, 2, 52, 12], fill="#D6246E"),
              rrect(17, 40, 18, 28, 9, fill="#6B3F1E"), circle(31, 54, 1.4, fill="#FFC933")]
    # The princess hops along the stones, the prince along the little clouds above them.
    stones = []
    for k in range(5):
        x = 228.2 - JUMP * k
        stones.append(ellipse(x - 14, 61, 28, 8, fill="#8E949E", line="#4E535C", lineWidth=1))
        x = 210.35 - JUMP * k
        stones.append(ellipse(x - 13, 44, 26, 7, fill="#FFFFFF", fillAlpha=0.85))
        stones.append(ellipse(x - 7, 41, 14, 6, fill="#FFFFFF", fillAlpha=0.85))
    # A rose vine along the card's right edge.
    vine = [rrect(222, 80, 4, 250, 2, fill="#2E9234")]
    for k in range(6):
        y = 96 + k * 42
        vine.append(poly([224, y, 234, y - 8, 230, y + 4], fill="#3CC13B"))
        vine.append(heart(224, y + 16, 6, gradient=grad("#FF8CC6", "#C2186B")))
    grid = []
    for pos in range(20):
        c, r = pos // 5, pos % 5
        colors = PRINCE_BLUE if pos % 2 else PRINCESS_PINK
        grid.append(rrect(CELL_X + c * PITCH_X + 4, CELL_Y + r * PITCH_Y + 4, PITCH_X - 8, PITCH_Y - 8, 12,
                          gradient=grad("#FFFFFF", colors[0]), fillAlpha=0.9, line=colors[1], lineWidth=1.2))
    love = {"name": "loveAnim", "symbol": "SplRm18_LoveAnim", "x": 70, "y": 40}
    return {"children": panel + sky + castle + stones + vine + grid + [love]}


def number_cell():
    # The daubed tile lets the dauber show through.
    lit = [rrect(4, 4, PITCH_X - 8, PITCH_Y - 8, 12, gradient=grad("#FFE27A", "#E8B949"), fillAlpha=0.45,
                 line="#A86E00", lineWidth=1.5)]
    return {"kind": "MovieClip", "frames": 2, "children": [
        {"frames": [2, 2], "children": lit},
        text("", 20, PLUM, 0, CY - 15, PITCH_X, name="txt", frames=[1, 1]),
        text("", 20, "#FFFFFF", 0, CY - 15, PITCH_X, name="txt", frames=[2, 2], outline="#7A1040")]}


def heart(cx, cy, r, **paint):
    return poly([cx, cy + r, cx - r, cy - r * 0.1, cx - r * 0.75, cy - r * 0.8, cx - r * 0.3, cy - r * 0.9,
                 cx, cy - r * 0.45, cx + r * 0.3, cy - r * 0.9, cx + r * 0.75, cy - r * 0.8, cx + r, cy - r * 0.1],
                **paint)


def dauber():
    return {"children": [circle(CX, CY, 20, gradient=grad("#FF4FA3", "#E6007E", radial=True), fillAlpha=0.8),
                         heart(CX, CY, 9, fill="#FFFFFF", fillAlpha=0.55)]}


def love_anim():
    children = []
    for f in range(1, 13):
        s = 1 + 0.15 * math.sin(2 * math.pi * (f - 1) / 12)
        parts = [{"x": -16, "y": 24, "scaleX": 0.8, "scaleY": 0.8, "children": prince_body()},
                 {"x": 14, "y": 24, "scaleX": -0.8, "scaleY": 0.8, "children": princess_body()},
                 {"x": 0, "y": -14, "scaleX": s, "scaleY": s, "children": [
                     heart(0, 0, 12, gradient=grad("#FF4FA3", "#D6246E"), line="#FFFFFF", lineWidth=1.5)]}]
        for i, (dx, dy) in enumerate([(-24, -10), (24, -16), (-6, -30)]):
            parts.append(sparkle(dx, dy - (f % 6), 3 + (f + i) % 3, "#FFF6A0"))
        children.append({"frames": [f, f], "children": parts})
    return {"kind": "MovieClip", "frames": 12, "children": children}


# ---- the win: a storybook that opens on "BINGO!" ----

def bingo_anim():
    panel = {"children": [rrect(-10, -4, CARD_W, CARD_H + 4, 30, fill="#2B1055", fillAlpha=0.75)]}
    glow = {"children": [star(0, 0, 120, points=16, inner=0.55,
                               gradient=grad("#FFF6A0", "#FFC933", radial=True, alphas=[0.85, 0]))]}
    book = {"children": [rrect(-104, -64, 208, 128, 10, fill="#8A1F2E", line="#5A0A14", lineWidth=3),
                         rrect(-98, -58, 96, 116, 6, fill="#FFF6E0"), rrect(2, -58, 96, 116, 6, fill="#FFF6E0"),
                         {"x": -50, "y": 30, "children": prince_body()},
                         {"x": 50, "y": 30, "scaleX": -1, "children": princess_body()},
                         text("Happily", 12, "#8A1F2E", -98, -50, 96), text("ever after", 12, "#8A1F2E", 2, -50, 96)]}
    hearts = {"children": [heart(0, 0, 18, gradient=grad("#FF4FA3", "#D6246E"), line="#FFFFFF", lineWidth=2)]}
    title = {"children": [poly([-110, -26, 110, -26, 126, 0, 110, 26, -110, 26, -126, 0],
                               gradient=grad("#D6246E", "#8A0F48"), line="#FFE27A", lineWidth=3),
                          text("BINGO!", 32, "#FFFFFF", -110, -22, 220, outline="#5C0A2A")]}
    return {"children": [panel, glow, book, hearts, title]}


def win_script():
    cx, cy = CARD_W / 2 - 10, 160

    def pose(f):
        panel = {"x": 0, "y": 0, "sX": 1, "sY": 1, "a": lerp(0, 1, (f - 1) / 6)}
        g = lerp(0.3, 1.1, (f - 4) / 10)
        glow = {"x": cx, "y": cy, "sX": g, "sY": g, "a": lerp(0, 0.9, (f - 4) / 6), "r": round(f * 2.5, 2)}
        open_ = lerp(0.05, 1, (f - 3) / 10)
        book = {"x": cx, "y": cy, "sX": round(open_, 3), "sY": 1, "a": 1 if f >= 3 else 0}
        pop = lerp(0, 1.3, (f - 14) / 5) if f <= 19 else lerp(1.3, 1, (f - 19) / 5)
        rise = lerp(0, -40, (f - 14) / 20)
        hearts = {"x": cx, "y": round(cy - 80 + rise, 2), "sX": round(pop, 3), "sY": round(pop, 3),
                  "a": 1 if f >= 14 else 0}
        t_pop = lerp(0, 1.15, (f - 20) / 6) if f <= 26 else lerp(1.15, 1, (f - 26) / 4)
        title = {"x": cx, "y": 290, "sX": t_pop, "sY": t_pop, "a": 1 if f >= 20 else 0}
        return [panel, glow, book, hearts, title]
    return frames(40, pose)


# ---- the collection: the rose, the bridge and the castle door ----

def rose(stage):
    """The magic rose under its dome with stage petals out of R1 (halves for the in-between frames)."""
    parts = [ellipse(-46, 70, 92, 16, fill="#000000", fillAlpha=0.2),
             rrect(-40, 58, 80, 16, 6, gradient=grad("#8A5A2B", "#4A2A10")),
             rrect(-2, 0, 4, 60, 2, fill="#2E9234"),
             poly([2, 30, 20, 22, 6, 38], fill="#3CC13B"), poly([-2, 40, -20, 32, -6, 48], fill="#3CC13B")]
    for i in range(R1):
        grown = min(1.0, max(0.0, stage - i))
        if grown <= 0:
            continue
        a = -math.pi / 2 + i * 2 * math.pi / R1
        r = 14 * grown
        parts.append(ellipse(math.cos(a) * 10 - r / 2, math.sin(a) * 10 - r / 2 - 4, r, r,
                             gradient=grad("#FF4D6D", "#C2184B"), line="#8A0F30", lineWidth=0.8))
    parts.append(circle(0, -4, 5 if stage >= 1 else 3, fill="#FF8CB8"))
    parts.append(ellipse(-42, -52, 84, 124, fill="#BDE9FF", fillAlpha=0.18, line="#FFFFFF", lineWidth=2.5))
    parts.append(ellipse(-30, -44, 16, 40, fill="#FFFFFF", fillAlpha=0.3))
    if stage >= R1:
        parts += [sparkle(-30, -40, 7, "#FFF6A0"), sparkle(34, -20, 6, "#FFF6A0"), sparkle(20, -60, 5)]
    return parts


def level_item():
    total = 2 * R1 + 1
    children = [{"frames": [f, f], "children": rose((f - 1) / 2)} for f in range(1, total + 1)]
    labels = {"Frame_%d" % (f - 1): f for f in range(1, total + 1, 2)}
    return {"kind": "MovieClip", "frames": total, "labels": labels, "children": children}


def bridge():
    parts = [rrect(-10, 40, 340, 40, 16, gradient=grad("#3FA9F5", "#1F5FB0"), fillAlpha=0.8)]
    for w in range(5):
        parts.append(ellipse(10 + w * 64, 52, 40, 6, fill="#FFFFFF", fillAlpha=0.4))
    parts += [rrect(-16, 10, 12, 60, 3, fill="#6B3F1E"), rrect(320, 10, 12, 60, 3, fill="#6B3F1E")]
    for k in range(1, R2 + 1):
        x = (k - 1) * 32
        parts.append({"name": "shadow_%d" % k, "children": [rrect(x + 2, 44, 30, 10, 3, fill="#000000",
                                                                   fillAlpha=0.3)]})
        parts.append({"name": "item_%d" % k, "children": [
            rrect(x, 22, 30, 26, 4, gradient=grad("#C98A3A", "#8A5A2B"), line="#4A2A10", lineWidth=1.2),
            rrect(x + 4, 26, 22, 3, 1, fill="#FFFFFF", fillAlpha=0.25), circle(x + 5, 42, 1.5, fill="#4A2A10"),
            circle(x + 25, 42, 1.5, fill="#4A2A10")]})
    parts.append(poly([-16, 12, 332, 12, 332, 16, -16, 16], fill="#8A5A2B"))
    return {"children": parts}


DOOR_X, DOOR_Y = 760, 420


def coll_animation():
    """The castle door scene, placed in popup coordinates: the door, the prince before it, the
    key's glint and the princess behind the opened door."""
    door_closed = [rrect(-40, -90, 80, 110, 40, gradient=grad("#8A5A2B", "#4A2A10"), line="#2A1606", lineWidth=3),
                   rrect(-3, -90, 6, 110, 2, fill="#2A1606"), circle(18, -30, 4, fill="#FFC933"),
                   rrect(-8, -40, 16, 20, 4, fill="#FFC933", line="#A86E00", lineWidth=1.5),
                   circle(0, -34, 3, fill="#2A1606")]
    wall = [rrect(-110, -170, 220, 200, 8, gradient=grad("#C9CED6", "#8E949E"), line="#4E535C", lineWidth=3)]
    for r in range(5):
        for c in range(5 if r % 2 == 0 else 4):
            wall.append(rrect(-108 + c * 44 + (22 if r % 2 else 0), -168 + r * 40, 40, 36, 3, fillAlpha=0,
                              line="#8E949E", lineWidth=1))
    wall += [rrect(-118, -196, 36, 40, 3, gradient=grad("#C9CED6", "#8E949E")),
             rrect(82, -196, 36, 40, 3, gradient=grad("#C9CED6", "#8E949E")),
             poly([-118, -196, -100, -240, -82, -196], fill="#D6246E"),
             poly([82, -196, 100, -240, 118, -196], fill="#D6246E")]
    inside = [rrect(-40, -90, 80, 110, 40, gradient=grad("#FFF6A0", "#FFC933"))]
    key = [star(0, 0, 14, points=4, inner=0.3, fill="#FFF6A0"), rrect(-2, 0, 4, 18, 1, fill="#FFC933"),
           rrect(2, 10, 6, 3, 1, fill="#FFC933")]
    return {"children": [{"children": wall}, {"children": inside},
                         {"children": [{"x": 0, "y": 18, "scaleX": 1.6, "scaleY": 1.6,
                                        "children": princess_body()}]},
                         {"children": door_closed},
                         {"children": [{"scaleX": 1.8, "scaleY": 1.8, "children": prince_body()}]},
                         {"children": key},
                         {"children": [heart(0, 0, 22, gradient=grad("#FF4FA3", "#D6246E"), line="#FFFFFF",
                                             lineWidth=2)]},
                         {"children": [text("?", 40, "#FFFFFF", -20, -30, 40, outline="#3A2A4D")]}]}


def coll_script():
    """Labels: Level_1 (the prince by the rose), Level_2 (before the locked door), noKey (a failed
    try), Level_3 (the door open, the princess and a heart)."""
    labels = {10: "Level_1", 22: "Level_2", 34: "noKey", 50: "Level_3"}
    total = 50
    script = {}
    for f in range(1, total + 1):
        walk = lerp(0, 1, (f - 10) / 12)
        prince_x = lerp(DOOR_X - 420, DOOR_X - 90, walk)
        try_t = (f - 22) / 12 if 22 < f <= 34 else 0
        shake = 6 * math.sin(try_t * 6 * math.pi) if try_t else 0
        opened = lerp(0, 1, (f - 36) / 8)
        door = {"x": DOOR_X + round(shake, 2), "y": DOOR_Y, "sX": round(max(0.02, 1 - opened), 3), "sY": 1,
                "a": 1}
        princess = {"x": DOOR_X, "y": DOOR_Y, "sX": 1, "sY": 1, "a": lerp(0, 1, (f - 38) / 6)}
        prince = {"x": round(prince_x + (8 * try_t if try_t else 0), 2), "y": DOOR_Y + 20,
                  "sX": 1, "sY": 1, "a": 1 if f >= 4 else lerp(0, 1, f / 4)}
        key = {"x": DOOR_X - 60, "y": DOOR_Y - 60, "sX": 1, "sY": 1, "r": f * 8,
               "a": lerp(0, 1, (f - 40) / 4) if f > 36 else 0}
        pop = lerp(0, 1.2, (f - 42) / 5) if f <= 47 else lerp(1.2, 1, (f - 47) / 3)
        heart_ = {"x": DOOR_X - 45, "y": DOOR_Y - 130, "sX": round(pop, 3), "sY": round(pop, 3),
                  "a": 1 if f >= 42 else 0}
        question = {"x": DOOR_X - 70, "y": DOOR_Y - 100, "sX": 1, "sY": 1,
                    "a": lerp(0, 1, (f - 28) / 4) if 28 <= f <= 34 else 0}
        entry = {"ch": [{"x": DOOR_X, "y": DOOR_Y, "sX": 1, "sY": 1, "a": 1},
                        {"x": DOOR_X, "y": DOOR_Y, "sX": 1, "sY": 1, "a": 1 if f >= 36 else 0},
                        princess, door, prince, key, heart_, question]}
        if f in labels:
            entry["currentFrameLabel"] = labels[f]
        script[str(f)] = entry
    return {"script": script, "totalFrames": total}


def collection_popup():
    panel = [rrect(30, 40, 964, 690, 40, fill="#FFF6E0", line="#E8B949", lineWidth=6,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 12}),
             rrect(52, 112, 920, 400, 30, gradient=grad("#2B1055", "#4A6FD1"))]
    for x, y, r in [(120, 150, 4), (300, 130, 3), (520, 160, 4), (880, 140, 3), (660, 128, 3)]:
        panel.append(star(x, y, r * 1.6, points=5, inner=0.45, fill="#FFF6A0"))
    panel.append(rrect(52, 440, 920, 72, 30, gradient=grad("#7FD36B", "#3C8A2E")))
    ribbon = [poly([282, 18, 742, 18, 762, 56, 742, 94, 282, 94, 262, 56], gradient=grad("#D6246E", "#A8124F"),
                   line="#FFFFFF", lineWidth=3)]
    parts = [{"children": panel}, {"children": ribbon},
             text("", 30, "#FFFFFF", 282, 33, 460, name="titleTxt", outline="#5C0A2A"),
             {"name": "levelItem_1", "symbol": "SplRm18_LevelItem", "x": 170, "y": 360, "scaleX": 1.6,
              "scaleY": 1.6},
             {"name": "bridge", "symbol": "SplRm18_Bridge", "x": 320, "y": 380}]
    for i in range(1, 4):
        x = 60 + (i - 1) * 308
        parts += [rrect(x, 526, 290, 190, 24, fill="#FFFFFF", line="#E8B949", lineWidth=3),
                  rrect(x + 20, 538, 250, 34, 17, gradient=grad("#3FA9F5", "#1F78C8")),
                  text("", 17, "#FFFFFF", x + 20, 544, 250, name="levelTxt_%d" % i, outline="#0E4F8F"),
                  text("", 24, PLUM, x + 20, 580, 250, name="levelCnt_%d" % i),
                  {"name": "claimBtn_%d" % i, "symbol": "SplRm18_ClaimBtn", "x": x + 35, "y": 618},
                  {"name": "shareCheck_%d" % i, "symbol": "SplRm18_ShareCheck", "x": x + 40, "y": 676,
                   "scaleX": 0.85, "scaleY": 0.85}]
    parts.append({"name": "closeBtn", "symbol": "SplRm18_CloseBtn", "x": 956, "y": 26})
    return {"children": parts}


def how_to_play_popup():
    cells = [rrect(-30, -20, 26, 26, 6, gradient=grad("#FFFFFF", PRINCE_BLUE[0])),
             rrect(4, -20, 26, 26, 6, gradient=grad("#FFFFFF", PRINCESS_PINK[0])),
             rrect(-30, 8, 26, 26, 6, gradient=grad("#FFFFFF", PRINCESS_PINK[0])),
             rrect(4, 8, 26, 26, 6, gradient=grad("#FFFFFF", PRINCE_BLUE[0]))]
    hop = [{"x": -14, "y": 20, "children": prince_body()}, {"x": 16, "y": 20, "children": princess_body()},
           sparkle(0, -30, 6, "#FFC933")]
    love = [{"y": 8, "children": [heart(0, 0, 22, gradient=grad("#FF4FA3", "#D6246E"), line="#FFFFFF",
                                        lineWidth=2)]}]
    return how_to_play("HOW TO PLAY", [
        ("Blue cells move the prince, pink ones the princess.", cells),
        ("Every daub makes its figure hop one stone on.", hop),
        ("Four hops each and they meet: BINGO!", love)],
        ("#FFE9F4", "#FF8CC6", "SplRm18_OkBtn"))


SYMBOLS = {
    "SplRm18_Card": card(),
    "SplRm18_NumberCell": number_cell(),
    "SplRm18_Dauber": dauber(),
    "SplRm18_LoveAnim": love_anim(),
    "SplRm18_Prince": figure(prince_body()),
    "SplRm18_Princess": figure(princess_body()),
    "SplRm18_BingoAnim": bingo_anim(),
    "SplRm18_LevelItem": level_item(),
    "SplRm18_Bridge": bridge(),
    "SplRm18_CollAnimation": coll_animation(),
    "SplRm18_Collection": collection_popup(),
    "SplRm18_ClaimBtn": button("#1C6B20", "#46C04A", "#2E9234", 220, 50, size=19),
    "SplRm18_CloseBtn": close_button(),
    "SplRm18_ShareCheck": share_check(),
    "SplRm18_OkBtn": button("#1C6B20", "#46C04A", "#2E9234", 200, 56, size=24, label="OK"),
    "SplRm18_HowToPlay": how_to_play_popup(),
}

LINKAGES = ["SplRm18_Card", "SplRm18_NumberCell", "SplRm18_Dauber", "SplRm18_Prince", "SplRm18_Princess",
            "SplRm18_BingoAnim", "SplRm18_CollAnimation", "SplRm18_Collection"]


def configuration():
    return {
        "package": PACKAGE,
        "contactClass": "SplRoom18BingoTalesClasses",
        "classes": {"classRoomModel": "SplRoom18RoomModel", "classCardModel": "SplRoom18CardModel",
                    "classCardView": "SplRoom18CardView", "classBingoAnimGood": "SplRoom18BingoAnim",
                    "classPopupCollection": "SplRoom18Collection"},
        "models": [["::SplRoom18CardModel"]],
        "viewMediators": [["::SplRoom18CardView", "::SplRoom18CardMediator"],
                          ["::SplRoom18Collection", "::SplRoom18CollectionMediator"]],
        "assets": [{"id": "art_rm_18", "linkages": LINKAGES}, {"id": "101", "linkages": ["Spl2014Xmas_NumberChart"]}],
        "newAssets": {"card": "SplRm18_Card", "gameNumberChart": "Spl2014Xmas_NumberChart", "numberCell": "SplRm18_NumberCell", "dauber": "SplRm18_Dauber",
                      "prince": "SplRm18_Prince", "princess": "SplRm18_Princess",
                      "goodBingoAnim": "SplRm18_BingoAnim", "collAnimation": "SplRm18_CollAnimation",
                      "collection": "SplRm18_Collection"},
        "howToPlayPopupAsset": "htp_rm_18",
        "numberChartColor": "0xC2186B",
        "bingoScript": win_script(),
        "princeScript": figure_script(True),
        "princessScript": figure_script(False),
        "collAnimScript": coll_script(),
    }


def main():
    symbols = {}
    for name, definition in SYMBOLS.items():
        symbols[name] = scaled(definition, 1)
        symbols[name + "_2x"] = scaled(definition, 2)
    with open(os.path.join(ROOT, "assets", "art", "rm_18.json"), "w") as f:
        json.dump({"library": "rm_18", "symbols": symbols}, f, separators=(",", ":"))
        f.write("\n")
    with open(os.path.join(ROOT, "assets", "rooms", "rm_18.json"), "w") as f:
        f.write("// Bingo Tales, the prince and princess room: written by scripts/art/rm_18_room.py.\n")
        json.dump(configuration(), f, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main()
