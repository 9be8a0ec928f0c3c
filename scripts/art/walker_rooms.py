#!/usr/bin/env python3
"""Writes the two walker rooms: the miner room Gold Rush (assets/art/rm_09.json, asset 233, and
assets/rooms/rm_09.json) and the gift-walker room Santa's Sleigh Road (assets/art/rm_11.json,
asset 236, and assets/rooms/rm_11.json), art and configuration with the keyframe scripts that
move the art.

The miner room is a mine: earth blocks that the miner digs open to reach a treasure chest,
rock and gold in the collection. The gift-walker room is a snowy night: ice blocks, wrapped
gifts, Santa walking to his sack, and a tree that fills with baubles in the collection. Both
walkers are jointed figures (legs, body, head, arm with a tool) that the pose scripts move:
strides, climbs, swings of the pick. Symbols are drawn at art scale 1 and again with "_2x".

    python3 scripts/art/walker_rooms.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rm_07_room import circle, close_button, frames, glow_filter, lerp, poly, rrect, share_check, star  # noqa: E402
from room_library import COLUMNS, COLUMNS_DARK, FONT, PLUM, grad, scaled, text  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
CELL = 50


def ellipse(x, y, w, h, **paint):
    node = {"shape": "ellipse", "x": x, "y": y, "width": w, "height": h}
    node.update(paint)
    return node


def button(label_color, top, bottom, w, h, name="txt", size=18, label=""):
    # The label sits one below the top of each state, under the gloss, where the game writes it;
    # a button the game does not write carries its own `label`.
    def state(t, b, dy):
        return [rrect(0, dy, w, h, h * 0.66, gradient=grad(t, b), line="#FFFFFF", lineWidth=2,
                      shadow={"distance": 3, "alpha": 0.3, "blur": 4}),
                text(label, size, "#FFFFFF", 0, h / 2 - size * 0.75 + dy, w, name=name, outline=label_color),
                rrect(8, 4 + dy, w - 16, h * 0.3, h * 0.3, fill="#FFFFFF", fillAlpha=0.3)]
    return {"kind": "SimpleButton", "states": {"up": state(top, bottom, 0), "over": state(top, top, 0),
                                                "down": state(bottom, bottom, 2)}}


def sparkle(cx, cy, r, color="#FFFFFF", alpha=0.9):
    return star(cx, cy, r, points=4, inner=0.25, fill=color, fillAlpha=alpha)


# ---- the walking figure: six jointed parts, facing right, feet at the origin ----

FIGURE_PARTS = 7  # ground, back leg, front leg, body, head, arm and tool, extra


def figure(look, tool, extra):
    """The figure's parts, each drawn about its joint; the scripts place and turn them."""
    skin, suit, suit_dark, trousers, boots = look["skin"], look["suit"], look["suitDark"], look["trousers"], look["boots"]
    leg = lambda shade: [rrect(-3.2, 0, 6.4, 12, 3, fill=shade, line="#2A1A10", lineWidth=0.8),
                         ellipse(-3.6, 10, 8.6, 5, fill=boots, line="#1A0E06", lineWidth=0.8)]
    body = [rrect(-8, -14, 16, 16, 6, gradient=grad(suit, suit_dark), line="#2A1A10", lineWidth=1)]
    body += look["bodyExtra"]
    head = [circle(0, -7, 6.5, gradient=grad(skin, look["skinDark"], radial=True), line="#5A3420", lineWidth=0.8),
            circle(2.6, -7.8, 1.1, fill="#2A1A10"), ellipse(3.6, -5.6, 3.2, 2.2, fill=look["nose"])]
    head += look["headExtra"]
    arm = [rrect(-2.4, 0, 4.8, 11, 2.4, fill=suit_dark, line="#2A1A10", lineWidth=0.8),
           circle(0, 11.5, 2.6, fill=look["glove"], line="#2A1A10", lineWidth=0.6)] + tool
    ground = [ellipse(-11, -2.5, 22, 5, fill="#000000", fillAlpha=0.28)]
    return {"children": [{"children": ground}, {"children": leg(trousers)}, {"children": leg(look["trousersFront"])},
                         {"children": body}, {"children": head}, {"children": arm}, {"children": extra}]}


def pickaxe():
    # Held in the hand (arm points down at rotation 0), head at the far end.
    return [rrect(-1.1, 9, 2.2, 20, 1, fill="#8A5A2B", line="#4A2A10", lineWidth=0.6),
            poly([-10, 27, 0, 24.5, 10, 27, 11, 29.5, 0, 27.5, -11, 29.5], gradient=grad("#E6EAF0", "#8E949E"),
                 line="#4A4F58", lineWidth=0.7)]


def shovel():
    return [rrect(-1.1, 9, 2.2, 18, 1, fill="#8A5A2B", line="#4A2A10", lineWidth=0.6),
            poly([-5, 25, 5, 25, 4, 33, 0, 36, -4, 33], gradient=grad("#E6EAF0", "#8E949E"), line="#4A4F58",
                 lineWidth=0.7)]


def dirt(colors):
    bits = []
    for i, c in enumerate(colors):
        bits.append(circle(-4 + (i % 3) * 4, -3 + (i // 3) * 3, 1.6 + (i % 2), fill=c))
    return bits


def plunger(color):
    """Extra part of the press pose: the plunger box stands by the figure, the handle is pushed."""
    return [rrect(-1.2, -12, 2.4, 10, 1, fill="#8E949E", line="#4A4F58", lineWidth=0.6),
            rrect(-6, -14, 12, 3, 1.5, fill="#3A2A4D"),
            rrect(-8, -2, 16, 11, 3, gradient=grad(color, "#7A1510"), line="#3A0A08", lineWidth=1),
            text("TNT" if color == "#E5493E" else "", 5, "#FFFFFF", -8, 0.5, 16)]


MINER = {"skin": "#FFD2A8", "skinDark": "#E8A878", "suit": "#3FA9F5", "suitDark": "#1F5FA0", "trousers": "#5A3A1E",
         "trousersFront": "#6E4826", "boots": "#3A2414", "nose": "#E89878", "glove": "#C98A3A",
         "bodyExtra": [rrect(-8, -5, 16, 3, 1, fill="#3A2414"), rrect(-2, -5.2, 4, 3.4, 1, fill="#FFC933"),
                       rrect(-5, -13, 3, 9, 1.5, fill="#FFA31A"), rrect(2, -13, 3, 9, 1.5, fill="#FFA31A")],
         "headExtra": [poly([-8, -9, -6.5, -14.5, 0, -17, 6.5, -14.5, 8, -9], gradient=grad("#FFE27A", "#E09A00"),
                            line="#8A5A00", lineWidth=0.8),
                       rrect(-9, -10, 18, 2.4, 1.2, fill="#E09A00"),
                       circle(5.5, -13.5, 2.2, fill="#FFFFFF", glow={"color": "#FFF6A0", "blur": 4, "strength": 2}),
                       ellipse(-5.5, -4.5, 5, 3.6, fill="#8A5A2B", fillAlpha=0.8)]}

SANTA = {"skin": "#FFD8B8", "skinDark": "#F0B090", "suit": "#E5493E", "suitDark": "#A8201A", "trousers": "#B52A22",
         "trousersFront": "#D03A30", "boots": "#1A1A24", "nose": "#FF8A8A", "glove": "#FFFFFF",
         "bodyExtra": [rrect(-8.5, -5, 17, 3.4, 1.5, fill="#1A1A24"), rrect(-2.2, -5.4, 4.4, 4, 1, fill="#FFC933"),
                       rrect(-1.2, -14, 2.4, 9, 1, fill="#FFFFFF"), rrect(-8.6, 0, 17.2, 3, 1.5, fill="#FFFFFF")],
         "headExtra": [ellipse(-6.5, -6, 13, 10, fill="#FFFFFF", line="#D8DEE8", lineWidth=0.6),
                       ellipse(-1, -5.8, 6, 2.6, fill="#FFFFFF"),
                       circle(2.6, -8.4, 1.1, fill="#2A1A10"), ellipse(3.2, -6.6, 3.2, 2.4, fill="#FF8A8A"),
                       poly([-7.5, -11, 0, -19, 6, -12], gradient=grad("#E5493E", "#A8201A"), line="#6E0A0A",
                            lineWidth=0.6),
                       rrect(-8, -12.5, 15.5, 3.4, 1.7, fill="#FFFFFF"), circle(-8.5, -15.5, 2.4, fill="#FFFFFF")]}


def sack():
    return [ellipse(-12, -11, 13, 15, gradient=grad("#C98A3A", "#8A5A2B"), line="#4A2A10", lineWidth=0.8),
            rrect(-8, -13, 5, 3, 1.5, fill="#E5493E"), circle(-4, -11, 1.6, fill="#FFC933")]


def pose_script(total, fx, fy, mirrored, pose_of):
    """A pose script: pose_of(frame, t) gives per part (dx, dy, rotation, alpha) about its joint,
    joints relative to the feet; mirrored poses are drawn facing left."""
    joints = [(0, 0), (-2.5, -14), (2.5, -14), (0, -13), (0, -27), (1.5, -24), (0, 0)]
    m = -1 if mirrored else 1

    def frame(f):
        entries = []
        for i, (dx, dy, rot, alpha) in enumerate(pose_of(f, (f - 1) / max(1, total - 1))):
            jx, jy = joints[i]
            entries.append({"x": round(fx + m * (jx + dx), 2), "y": round(fy + jy + dy, 2), "sX": m, "sY": 1,
                            "r": round(m * rot, 2), "a": alpha})
        return entries
    return frames(total, frame)


def walk_pose(f, t):
    phase = 2 * math.pi * (f - 1) / 12
    swing = 28 * math.sin(phase)
    bob = -1.2 * abs(math.sin(phase))
    return [(0, 0, 0, 1), (0, bob, swing, 1), (0, bob, -swing, 1), (0, bob, 3, 1), (0.4, bob, 2 * math.sin(phase), 1),
            (0, bob, 150 + 8 * math.sin(phase), 1), (0, 0, 0, 0)]


def jump_pose(f, t):
    crouch = [2, 3.5, 2, -3, -5, -5.5, -5, -3, -1, 0.5, 1, 0][f - 1]
    tuck = [10, 20, 14, -30, -40, -40, -35, -20, -5, 8, 10, 0][f - 1]
    return [(0, 0, 0, 1), (0, crouch, tuck, 1), (0, crouch, -tuck * 0.6, 1), (0, crouch, 4, 1), (0.5, crouch, 0, 1),
            (0, crouch, [130, 140, 150, 200, 215, 215, 210, 190, 170, 150, 140, 135][f - 1], 1), (0, 0, 0, 0)]


def dig_side_pose(f, t):
    """Swing back, strike forward (the tool reaches the next cell), dirt flies."""
    arm = [40, 90, 140, 165, 175, 205, 240, 262, 266, 262, 290, 320, 350, 380][f - 1]
    lean = [0, -2, -4, -6, -6, -2, 4, 9, 10, 8, 6, 4, 2, 0][f - 1]
    bits = f >= 9
    spread = (f - 9) * 2.6 if bits else 0
    return [(0, 0, 0, 1), (-1, 0, -8, 1), (1, 0, 12, 1), (0, 0, lean, 1), (lean * 0.3, 0.4 * abs(lean) / 5, lean * 0.5, 1),
            (lean * 0.35, 0, arm, 1), (24 + spread, -8 - spread * 0.8 + spread * spread * 0.06, spread * 20,
                                       1 if bits and f < 14 else 0)]


def dig_up_pose(f, t):
    arm = [120, 100, 80, 70, 110, 160, 195, 200, 190, 180, 170, 160, 150, 140][f - 1]
    crouch = [0, 1.5, 3, 3, 1, -1.5, -3, -3, -2, -1, 0, 0, 0, 0][f - 1]
    bits = f >= 8
    fall = (f - 8) * 2.5 if bits else 0
    return [(0, 0, 0, 1), (0, crouch, -6, 1), (0, crouch, 6, 1), (0, crouch, -3, 1), (0, crouch, -12, 1),
            (0, crouch, arm, 1), (6 - fall * 0.3, -48 + fall, fall * 25, 1 if bits and f < 14 else 0)]


def dig_down_pose(f, t):
    arm = [150, 165, 180, 190, 205, 240, 280, 320, 335, 330, 315, 285, 240, 190][f - 1]
    bend = [0, -3, -5, -5, 2, 10, 18, 22, 22, 18, 12, 8, 4, 0][f - 1]
    bits = f >= 8
    up = (f - 8) * 2.2 if bits else 0
    return [(0, 0, 0, 1), (-1, 0, -6, 1), (1, 0, 8, 1), (bend * 0.1, bend * 0.15, bend, 1),
            (bend * 0.45, bend * 0.25, bend, 1), (bend * 0.35, bend * 0.18, arm, 1),
            (10 + up, 2 - up + up * up * 0.08, up * 18, 1 if bits and f < 14 else 0)]


def press_pose(f, t):
    push = [0, 0, 1, 3, 6, 9, 11, 12, 12, 12, 12, 12][f - 1]
    arm = [230, 235, 245, 255, 265, 275, 285, 290, 292, 292, 292, 292][f - 1]
    return [(0, 0, 0, 1), (0, 0, -5, 1), (0, 0, 10, 1), (0, push * 0.2, 8 + push, 1), (push * 0.25, push * 0.3, 6, 1),
            (push * 0.2, push * 0.2, arm, 1), (15, -8 + push * 0.6, 0, 1)]


def press_ground(color):
    return [ellipse(-11, -2.5, 22, 5, fill="#000000", fillAlpha=0.28),
            ellipse(8, -2, 16, 4, fill="#000000", fillAlpha=0.2),
            rrect(8, -11, 16, 11, 3, gradient=grad(color, "#7A1510"), line="#3A0A08", lineWidth=1),
            text("TNT" if color == "#E5493E" else "", 5, "#FFFFFF", 8, -9, 16)]


def plunger_handle():
    return [rrect(-1.2, -10, 2.4, 10, 1, fill="#8E949E", line="#4A4F58", lineWidth=0.6),
            rrect(-6, -12, 12, 3, 1.5, fill="#3A2A4D")]


def figure_with(look, tool, extra, ground=None):
    fig = figure(look, tool, extra)
    if ground is not None:
        fig["children"][0] = {"children": ground}
    return fig


# Per room, per pose: art x and y of the feet (inside the 50 x 50 cell, before the walker's offset)
# and whether the pose is drawn facing left.
MINER_FEET = {"walk": (14, 42, True), "jump": (16.3, 44.5, False), "dig_l": (33.7, 50.5, True),
              "dig_u": (24.5, 56.6, False), "dig_d": (17.6, 44.3, False), "press": (14.6, 44.1, False)}
SANTA_FEET = {"walk": (25, 48, False), "jump": (25, 48, False), "dig_l": (25, 48, True), "dig_u": (25, 48, False),
              "dig_d": (25, 48, False), "press": (22, 48, False)}
POSES = {"walk": (12, walk_pose), "jump": (12, jump_pose), "dig_l": (14, dig_side_pose), "dig_u": (14, dig_up_pose),
         "dig_d": (14, dig_down_pose), "press": (12, press_pose)}


def walker_scripts(feet):
    return {name: pose_script(total, feet[name][0], feet[name][1], feet[name][2], fn)
            for name, (total, fn) in POSES.items()}


# ---- effects over a cell (50 x 50) ----

def crack_effect(line, dust):
    parts = [{"children": [poly([25, 25, 8, 12, 10, 10, 26, 22], fill=line),
                           poly([25, 25, 42, 9, 44, 11, 27, 23], fill=line),
                           poly([25, 25, 12, 42, 10, 40, 24, 27], fill=line),
                           poly([25, 25, 40, 41, 38, 43, 24, 27], fill=line),
                           poly([25, 25, 47, 27, 47, 29, 25, 27], fill=line)]}]
    for i in range(6):
        parts.append({"children": [poly([-3, -2, 2, -3, 3, 2, -1, 3], fill=dust[i % len(dust)], line="#2A1A10",
                                        lineWidth=0.5)]})
    parts.append({"children": [circle(0, 0, 14, gradient=grad(dust[0], dust[-1], radial=True, alphas=[0.8, 0]))]})
    return {"children": parts}


def crack_script():
    def pose(f):
        t = (f - 1) / 11
        out = [{"x": 0, "y": 0, "sX": 1, "sY": 1, "a": 1 if f < 10 else lerp(1, 0, (f - 9) / 3)}]
        for i in range(6):
            a = 2 * math.pi * i / 6 + 0.4
            d = 6 + 22 * t
            out.append({"x": round(25 + math.cos(a) * d, 2), "y": round(25 + math.sin(a) * d + 12 * t * t, 2),
                        "sX": 1, "sY": 1, "r": round(f * 40 + i * 30, 1), "a": lerp(1, 0, (f - 7) / 5)})
        s = lerp(0.4, 1.6, t)
        out.append({"x": 25, "y": 28, "sX": s, "sY": s, "a": lerp(0.9, 0, t)})
        return out
    return frames(12, pose)


def boom_effect(core, ring, rock):
    parts = [{"children": [star(0, 0, 30, points=12, inner=0.45, gradient=grad("#FFFFFF", core, radial=True))]},
             {"children": [circle(0, 0, 26, line=ring, lineWidth=4)]}]
    for i in range(8):
        parts.append({"children": [poly([-4, -3, 3, -4, 5, 2, 0, 5, -5, 2], fill=rock[i % len(rock)], line="#2A1A10",
                                        lineWidth=0.6)]})
    return {"children": parts}


def boom_script():
    cx, cy = 45.15, 42.3  # the cell's centre once the card places the effect

    def pose(f):
        t = (f - 1) / 13
        flash = lerp(0.3, 1.3, f / 5) if f <= 5 else lerp(1.3, 0.6, (f - 5) / 9)
        out = [{"x": cx, "y": cy, "sX": flash, "sY": flash, "a": 1 if f <= 6 else lerp(1, 0, (f - 6) / 6),
                "r": f * 6, "f": glow_filter(10, 2)},
               {"x": cx, "y": cy, "sX": lerp(0.3, 1.8, t), "sY": lerp(0.3, 1.8, t), "a": lerp(1, 0, t)}]
        for i in range(8):
            a = 2 * math.pi * i / 8
            d = 4 + 34 * math.sqrt(t)
            out.append({"x": round(cx + math.cos(a) * d, 2), "y": round(cy + math.sin(a) * d + 18 * t * t, 2),
                        "sX": 1, "sY": 1, "r": round(f * 35 * (1 if i % 2 else -1), 1),
                        "a": 1 if f < 10 else lerp(1, 0, (f - 9) / 4)})
        return out
    return frames(14, pose)


# ---- the win overlay over the card ----

def win_anim(card_w, card_h, treasure, colors):
    cx = card_w / 2
    parts = [{"children": [rrect(0, 0, card_w, card_h, 28, fill=colors["veil"], fillAlpha=0.62)]},
             {"children": [star(0, 0, 130, points=18, inner=0.72, gradient=grad(colors["ray"], colors["ray"],
                                                                                radial=True, alphas=[0.85, 0]))]},
             {"children": treasure},
             {"children": [poly([-120, -26, 120, -26, 134, 0, 120, 26, -120, 26, -134, 0],
                                gradient=grad("#D6246E", "#A8124F"), line="#FFFFFF", lineWidth=3,
                                shadow={"distance": 4, "alpha": 0.35, "blur": 6}),
                           text("BINGO!", 36, "#FFFFFF", -120, -27, 240, outline="#5C0A2A")]}]
    for i in range(5):
        parts.append({"children": [star(0, 0, 9 + (i % 2) * 4, points=5, inner=0.45,
                                        gradient=grad("#FFE27A", "#E09A00"), line="#A86E00", lineWidth=1)]})
    return {"children": parts}, cx


def win_script(card_w, card_h):
    cx, cy = card_w / 2, card_h / 2

    def pose(f):
        veil = {"x": 0, "y": 0, "sX": 1, "sY": 1, "a": lerp(0, 1, f / 10)}
        rs = lerp(0.2, 1.1, f / 20)
        rays = {"x": cx, "y": cy - 20, "sX": rs, "sY": rs, "a": lerp(0, 1, f / 12), "r": round(f * 2.5, 1)}
        rise = lerp(0, 1, (f - 6) / 16)
        bounce = 1 + 0.12 * math.sin(min(1, max(0, (f - 22) / 12)) * math.pi)
        prize = {"x": cx, "y": lerp(cy + 80, cy - 10, rise), "sX": round(lerp(0.3, 1, rise) * bounce, 3),
                 "sY": round(lerp(0.3, 1, rise) * bounce, 3), "a": lerp(0, 1, rise)}
        pop = lerp(0.2, 1.15, (f - 14) / 10) if f < 24 else lerp(1.15, 1, (f - 24) / 6)
        banner = {"x": cx, "y": cy + 85, "sX": pop, "sY": pop, "a": lerp(0, 1, (f - 14) / 6)}
        out = [veil, rays, prize, banner]
        for i in range(5):
            a = -math.pi / 2 + (i - 2) * 0.55
            u = lerp(0, 1, (f - 18 - i * 2) / 20)
            rad = 40 + 80 * u
            out.append({"x": round(cx + math.cos(a) * rad, 2), "y": round(cy - 10 + math.sin(a) * rad, 2),
                        "sX": round(lerp(0.2, 1.2, u), 3), "sY": round(lerp(0.2, 1.2, u), 3),
                        "a": 0 if u <= 0 else round(1 - max(0, u - 0.8) * 2, 3), "r": round(f * 8 + i * 40, 1)})
        return out
    return frames(60, pose)


def how_to_play(title, steps, colors):
    panel = [rrect(132, 104, 760, 560, 40, fill="#FFF6E0", line="#E8B949", lineWidth=6,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 12}),
             poly([312, 80, 712, 80, 732, 118, 712, 156, 312, 156, 292, 118], gradient=grad("#D6246E", "#A8124F"),
                  line="#FFFFFF", lineWidth=3),
             text(title, 32, "#FFFFFF", 312, 94, 400, outline="#5C0A2A")]
    for i, (caption, picture) in enumerate(steps):
        x = 172 + i * 232
        panel += [rrect(x, 190, 212, 280, 26, gradient=grad(colors[0], colors[1]), line="#FFFFFF", lineWidth=3),
                  circle(x + 30, 214, 20, gradient=grad("#FFE27A", "#E09A00"), line="#FFFFFF", lineWidth=2),
                  text(str(i + 1), 22, "#FFFFFF", x + 10, 199, 40, outline="#8A5A00"),
                  {"x": x + 106, "y": 320, "scaleX": 2.2, "scaleY": 2.2, "children": picture},
                  text(caption, 17, PLUM, x - 4, 482, 220, lines=3)]
    ok = {"name": "okBtn", "symbol": colors[2], "x": 412, "y": 582}
    return {"children": panel + [ok]}


# ================= the miner room =================

M_CELL_X, M_CELL_Y, M_PITCH_X, M_PITCH_Y = 4, 44, 53.75, 55
M_W, M_H = 277, 326
EARTH = ["#A0683A", "#6B3F1E"]


def m_card():
    panel = [rrect(-4, -2, M_W + 8, M_H + 6, 30, gradient=grad("#8A5A2B", "#4A2A10"), line="#2A1606", lineWidth=3,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 10}),
             rrect(-1, 1, M_W + 2, M_H, 27, gradient=grad("#FFE27A", "#E09A00"), fillAlpha=0.0, line="#E8B949",
                   lineWidth=4),
             rrect(M_CELL_X - 2, M_CELL_Y - 3, round(5 * M_PITCH_X + 3, 2), 5 * M_PITCH_Y + 5, 16,
                   gradient=grad("#3A2414", "#1E120A"))]
    # Timber props of the mine between the columns.
    for c in range(1, 5):
        x = M_CELL_X + c * M_PITCH_X - 2.5
        panel.append(rrect(round(x, 2), M_CELL_Y - 2, 3, 5 * M_PITCH_Y + 2, 1.5, fill="#8A5A2B", fillAlpha=0.6))
    heads = []
    for c in range(5):
        x = M_CELL_X + c * M_PITCH_X + 2
        heads.append(rrect(round(x, 2), 5, M_PITCH_X - 4, 32, 16, gradient=grad(COLUMNS[c], COLUMNS_DARK[c]),
                           line="#FFFFFF", lineWidth=1.5))
        heads.append(text("BINGO"[c], 22, "#FFFFFF", round(x, 2), 6, M_PITCH_X - 4, outline=PLUM))
    lamps = [circle(10, 22, 5, fill="#FFE27A", glow={"color": "#FFC933", "blur": 8, "strength": 2}),
             circle(M_W - 10, 22, 5, fill="#FFE27A", glow={"color": "#FFC933", "blur": 8, "strength": 2})]
    return {"children": [{"name": "staticMc", "children": panel + heads + lamps}, {"name": "cellsContainer"},
                         {"name": "chestMc", "symbol": "SplRm9_Chest"}]}


def m_chest():
    return {"children": [ellipse(-2, 30, 46, 8, fill="#000000", fillAlpha=0.3),
                         rrect(0, 12, 42, 24, 5, gradient=grad("#B5773A", "#6E4020"), line="#3A2010", lineWidth=1.5),
                         poly([0, 14, 2, 4, 10, 0, 32, 0, 40, 4, 42, 14], gradient=grad("#C98A4A", "#8A5A2B"),
                              line="#3A2010", lineWidth=1.5),
                         rrect(-1, 12, 44, 4, 2, gradient=grad("#FFE27A", "#E09A00")),
                         rrect(8, 2, 4, 34, 2, gradient=grad("#FFE27A", "#E09A00")),
                         rrect(30, 2, 4, 34, 2, gradient=grad("#FFE27A", "#E09A00")),
                         rrect(17, 14, 8, 9, 2, fill="#FFC933", line="#8A5A00", lineWidth=1),
                         circle(21, 18, 1.5, fill="#3A2010"),
                         sparkle(38, 4, 5, "#FFF6A0")]}


def m_number_cell():
    pebbles = [circle(9, 39, 3, fill="#5A3418", fillAlpha=0.7), circle(40, 12, 2.5, fill="#5A3418", fillAlpha=0.7),
               circle(38, 40, 2, fill="#C98A4A", fillAlpha=0.8), circle(12, 11, 1.8, fill="#C98A4A", fillAlpha=0.8),
               circle(30, 44, 1.6, fill="#FFC933", fillAlpha=0.9)]
    closed = [rrect(1, 1, 48, 48, 12, gradient=grad(EARTH[0], EARTH[1]), line="#3A2010", lineWidth=1.5),
              rrect(4, 3, 42, 10, 8, fill="#FFFFFF", fillAlpha=0.15)] + pebbles
    dug = [rrect(1, 1, 48, 48, 12, gradient=grad("#5A3A22", "#24140A", radial=True), line="#C98A4A", lineWidth=2),
           ellipse(8, 34, 34, 10, fill="#000000", fillAlpha=0.35), sparkle(41, 9, 4, "#FFE27A", 0.8)]
    return {"kind": "MovieClip", "frames": 2, "children": [
        {"frames": [1, 1], "children": closed}, {"frames": [2, 2], "children": dug},
        text("", 22, "#FFFFFF", 0, 8.5, CELL, name="txt", outline="#2A1606", frames=[1, 1]),
        text("", 22, "#FFC933", 0, 8.5, CELL, name="txt", outline="#2A1606", frames=[2, 2])]}


def m_dauber():
    return {"children": [circle(25, 25, 27, gradient=grad("#FFE27A", "#FFC933", radial=True, alphas=[0.5, 0]))]}


def m_axe():
    return {"children": [circle(25, 25, 17, gradient=grad("#FFF6A0", "#FFC933", radial=True, alphas=[0.8, 0])),
                         {"x": 25, "y": 25, "rotation": -35, "children": [
                             rrect(-2, -15, 4, 30, 2, gradient=grad("#C98A4A", "#8A5A2B"), line="#4A2A10", lineWidth=0.8),
                             poly([1, -15, 13, -17, 14, -5, 1, -7], gradient=grad("#FFE27A", "#E09A00"), line="#8A5A00",
                                  lineWidth=1),
                             sparkle(11, -14, 4)]}]}


def m_tools():
    return {"walk": (pickaxe(), []), "jump": (pickaxe(), []),
            "dig_l": (pickaxe(), dirt(["#6B3F1E", "#A0683A", "#C98A4A", "#5A3418", "#8A5A2B", "#A0683A"])),
            "dig_u": (pickaxe(), dirt(["#6B3F1E", "#A0683A", "#C98A4A", "#5A3418", "#8A5A2B", "#A0683A"])),
            "dig_d": (shovel(), dirt(["#6B3F1E", "#A0683A", "#C98A4A", "#5A3418", "#8A5A2B", "#A0683A"])),
            "press": ([], plunger_handle())}


def gold_pile():
    pile = [ellipse(-40, 8, 80, 18, fill="#000000", fillAlpha=0.3),
            rrect(-34, -18, 68, 34, 8, gradient=grad("#B5773A", "#6E4020"), line="#3A2010", lineWidth=2),
            poly([-36, -16, -40, -34, 40, -34, 36, -16], gradient=grad("#C98A4A", "#8A5A2B"), line="#3A2010",
                 lineWidth=2),
            rrect(-36, -20, 72, 5, 2, gradient=grad("#FFE27A", "#E09A00"))]
    for i, (x, y) in enumerate([(-22, -30), (-8, -38), (8, -33), (22, -29), (-14, -44), (4, -48), (16, -42)]):
        pile.append(circle(x, y, 8, gradient=grad("#FFE27A", "#E09A00"), line="#A86E00", lineWidth=1))
        pile.append(star(x, y, 4, fill="#FFF6E0"))
    pile += [sparkle(-30, -50, 7), sparkle(30, -52, 6), poly([-6, -58, 6, -58, 12, -50, 0, -40, -12, -50],
                                                            gradient=grad("#FF6B8A", "#A8124F"), line="#6E0A33",
                                                            lineWidth=1)]
    return pile


BLOCK_W, BLOCK_H = 104, 106


def m_block():
    rock = [rrect(2, 2, BLOCK_W - 4, BLOCK_H - 4, 22, gradient=grad("#9AA0AA", "#5A606A"), line="#3A3F48",
                  lineWidth=2),
            poly([14, 30, 40, 18, 62, 26, 50, 44, 22, 46], fill="#C9CED6", fillAlpha=0.5),
            poly([56, 62, 84, 54, 92, 76, 70, 88, 50, 80], fill="#3A3F48", fillAlpha=0.35),
            rrect(10, 8, 60, 14, 10, fill="#FFFFFF", fillAlpha=0.18)]
    earth = [rrect(2, 2, BLOCK_W - 4, BLOCK_H - 4, 22, gradient=grad(EARTH[0], EARTH[1]), line="#3A2010", lineWidth=2),
             rrect(8, 6, BLOCK_W - 16, 16, 12, fill="#FFFFFF", fillAlpha=0.14),
             circle(22, 78, 6, fill="#5A3418", fillAlpha=0.7), circle(80, 28, 5, fill="#5A3418", fillAlpha=0.7),
             circle(74, 80, 4, fill="#C98A4A"), circle(28, 30, 3.5, fill="#C98A4A"), circle(56, 90, 3, fill="#FFC933")]
    crack_frames = []
    for k in range(1, 6):
        lines = []
        for j in range(k + 1):
            a = -0.9 + j * 0.45
            lines.append(poly([0, -2, round(math.cos(a) * (14 + 5 * k), 2), round(math.sin(a) * (14 + 5 * k), 2),
                               round(math.cos(a) * (14 + 5 * k), 2), round(math.sin(a) * (14 + 5 * k) + 3, 2), 0, 2],
                              fill="#2A1606"))
        crack_frames.append({"frames": [k, k], "children": lines})
    crack = {"kind": "MovieClip", "frames": 5, "children": crack_frames}
    digging = earth + [{"name": "mc", "x": 52, "y": 53, "children": [{"name": "crack", "symbol": "SplRm9_Col_Crack"}]},
                       {"name": "counterMc", "x": 52, "y": 78, "children": [
                           rrect(-20, -14, 40, 28, 14, fill="#2B1055", fillAlpha=0.8, line="#FFC933", lineWidth=2),
                           text("", 18, "#FFFFFF", -20, -13, 40, name="txt")]}]
    cleared = [rrect(2, 2, BLOCK_W - 4, BLOCK_H - 4, 22, gradient=grad("#4A2E18", "#1E120A", radial=True),
                     line="#8A5A2B", lineWidth=2),
               rrect(6, 4, 10, BLOCK_H - 8, 4, fill="#8A5A2B"), rrect(BLOCK_W - 16, 4, 10, BLOCK_H - 8, 4,
                                                                      fill="#8A5A2B"),
               rrect(4, 4, BLOCK_W - 8, 10, 4, fill="#A0683A"),
               circle(52, 22, 5, fill="#FFE27A", glow={"color": "#FFC933", "blur": 10, "strength": 2})]
    return {"kind": "MovieClip", "frames": 4, "children": [
        {"frames": [1, 1], "children": rock}, {"frames": [2, 2], "children": earth},
        {"frames": [3, 3], "children": digging}, {"frames": [4, 4], "children": cleared}]}, crack


def m_reward():
    return {"children": [{"name": "mc", "children": [
        star(48, 50, 38, points=8, inner=0.78, gradient=grad("#FFE27A", "#E09A00"), line="#A86E00", lineWidth=2,
             glow={"color": "#FFC933", "blur": 10, "strength": 2}),
        {"name": "mc", "children": [circle(48, 50, 24, fill="#FFF6E0", line="#E09A00", lineWidth=2),
                                    text("", 18, PLUM, 24, 38, 48, name="txt")]}]}]}


def m_collection():
    panel = [rrect(40, 18, 944, 742, 40, fill="#FFF6E0", line="#E8B949", lineWidth=6,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 12}),
             rrect(62, 150, 900, 574, 26, gradient=grad("#5A3A22", "#2A1606"), line="#8A5A2B", lineWidth=3),
             rrect(62, 150, 900, 30, 14, gradient=grad("#6FBF4A", "#3C8A2A"))]
    for i in range(12):
        panel.append(circle(90 + i * 76, 162, 6, fill="#8FD870", fillAlpha=0.8))
    ribbon = [poly([290, 0, 734, 0, 756, 42, 734, 84, 290, 84, 268, 42], gradient=grad("#D6246E", "#A8124F"),
                   line="#FFFFFF", lineWidth=3)]
    # The popup finds its title by name among its own children.
    title = text("", 30, "#FFFFFF", 290, 18, 444, name="titleTxt", outline="#5C0A2A")
    return {"children": [{"children": panel}, {"children": ribbon}, title,
                         text("", 17, PLUM, 80, 96, 864, name="infoTxt"),
                         {"name": "shareCheck", "symbol": "SplRm9_ShareCheck", "x": 70, "y": 728},
                         {"name": "resetBtn", "symbol": "SplRm9_ResetBtn", "x": 744, "y": 716},
                         {"name": "closeBtn", "symbol": "SplRm9_CloseBtn", "x": 944, "y": 8}]}


MINER_GRID_ROUTE = [((1, 0), 1), ((2, 0), 2), ((2, 1), 3), ((2, 2), 90), ((3, 2), 2), ((4, 2), 3), ((4, 1), 3),
                    ((5, 1), 90), ((6, 1), 3), ((6, 2), 2), ((6, 3), 2), ((7, 3), 3), ((7, 4), 90)]


def miner_grid():
    """8 columns of 5 rows: one route from the top-left to the bottom-right, levels of 6, 8 and 10
    digs between reward blocks, rock (100) and hard earth (95) around it."""
    grid = [[100 if (c * 7 + r * 3) % 4 else 95 for r in range(5)] for c in range(8)]
    grid[0][0] = 0
    for (c, r), w in MINER_GRID_ROUTE:
        grid[c][r] = w
    return grid


def miner_symbols():
    block, crack = m_block()
    tools = m_tools()
    symbols = {"SplRm9_Card": m_card(), "SplRm9_Chest": m_chest(), "SplRm9_NumberCell": m_number_cell(),
               "SplRm9_Dauber": m_dauber(), "SplRm9_Axe": m_axe(),
               "SplRm9_Anim_Crack": crack_effect("#1E120A", ["#C98A4A", "#8A5A2B", "#6B3F1E"]),
               "SplRm9_Anim_Boom": boom_effect("#FFA31A", "#FFE27A", ["#6B3F1E", "#9AA0AA", "#A0683A", "#5A606A"]),
               "SplRm9_Col_Block": block, "SplRm9_Col_Crack": crack, "SplRm9_Col_Reward": m_reward(),
               "SplRm9_Collection": m_collection(), "SplRm9_CloseBtn": close_button(),
               "SplRm9_ResetBtn": button("#10406E", "#3FA9F5", "#1F78C8", 200, 40),
               "SplRm9_OkBtn": button("#1C6B20", "#46C04A", "#2E9234", 200, 56, size=24, label="OK"),
               "SplRm9_ShareCheck": share_check()}
    win, _ = win_anim(M_W, M_H, gold_pile(), {"veil": "#2A1606", "ray": "#FFC933"})
    symbols["SplRm9_BingoAnim"] = win
    names = {"walk": "SplRm9_Anim_Walk", "jump": "SplRm9_Anim_Jump", "dig_l": "SplRm9_Anim_DL",
             "dig_u": "SplRm9_Anim_DU", "dig_d": "SplRm9_Anim_DD", "press": "SplRm9_Anim_Press"}
    for pose, name in names.items():
        tool, extra = tools[pose]
        symbols[name] = figure_with(MINER, tool, extra, press_ground("#E5493E") if pose == "press" else None)
    walk_pic = [{"scaleX": 1, "children": figure_still(MINER, pickaxe())}]
    symbols["SplRm9_HowToPlay"] = how_to_play("HOW TO PLAY", [
        ("Daub your numbers: the miner digs his way to them.", walk_pic),
        ("No way through? He blasts the block from afar!", [{"x": -25, "y": -25, "children": [
            rrect(0, 0, 50, 50, 12, gradient=grad(EARTH[0], EARTH[1])),
            star(25, 25, 22, points=12, inner=0.45, gradient=grad("#FFFFFF", "#FFA31A", radial=True))]}]),
        ("Reach the chest and the card calls BINGO!", [{"x": -21, "y": -18, "children": m_chest()["children"]}])],
        ("#E2BF7C", "#C98A4A", "SplRm9_OkBtn"))
    return symbols


def figure_still(look, tool):
    """The figure standing, for pictures: the parts at their joints."""
    fig = figure(look, tool, [])
    joints = [(0, 20), (-2.5, 6), (2.5, 6), (0, 7), (0, -7), (1.5, -4), (0, 20)]
    parts = []
    for (x, y), part in zip(joints, fig["children"]):
        p = dict(part)
        p["x"], p["y"] = x, y
        if part is fig["children"][5]:
            p["rotation"] = 150
        parts.append(p)
    return parts


def miner_configuration():
    pkg = "com.torvik.bingo.roomextensions.special.rm_09"
    linkages = ["SplRm9_Card", "SplRm9_NumberCell", "SplRm9_Dauber", "SplRm9_BingoAnim", "SplRm9_Anim_Walk",
                "SplRm9_Anim_Press", "SplRm9_Anim_Jump", "SplRm9_Anim_DU", "SplRm9_Anim_DL", "SplRm9_Anim_DD",
                "SplRm9_Anim_Crack", "SplRm9_Anim_Boom", "SplRm9_Collection", "SplRm9_Col_Block",
                "SplRm9_Col_Reward", "SplRm9_Axe"]
    scripts = walker_scripts(MINER_FEET)
    scripts["crack"] = crack_script()
    scripts["boom"] = boom_script()
    return {
        "package": pkg, "contactClass": "SplRoom09BingoMiner2Classes",
        "classes": {"classRoomModel": "SplRoom09RoomModel", "classCardModel": "SplRoom09CardModel",
                    "classCardView": "SplRoom09CardView", "classCellView": "SplRoom09CellView",
                    "classBingoAnimGood": "SplRoom09BingoAnim", "classPopupCollection": "SplRoom09Collection"},
        "models": [["::SplRoom09CardModel"]],
        "viewMediators": [["::SplRoom09CardView", "::SplRoom09CardMediator"],
                          ["::SplRoom09CellView", "::SplRoom09CellMediator"],
                          ["::SplRoom09Collection", "::SplRoom09CollectionMediator"]],
        "assets": [{"id": "233", "linkages": linkages}],
        "newAssets": {"card": "SplRm9_Card", "numberCell": "SplRm9_NumberCell", "dauber": "SplRm9_Dauber",
                      "goodBingoAnim": "SplRm9_BingoAnim", "collection": "SplRm9_Collection",
                      "animWalk": "SplRm9_Anim_Walk", "animPress": "SplRm9_Anim_Press", "animJump": "SplRm9_Anim_Jump",
                      "animDU": "SplRm9_Anim_DU", "animDL": "SplRm9_Anim_DL", "animDD": "SplRm9_Anim_DD",
                      "animCrck": "SplRm9_Anim_Crack", "animBoom": "SplRm9_Anim_Boom", "collBlock": "SplRm9_Col_Block",
                      "collReward": "SplRm9_Col_Reward", "axe": "SplRm9_Axe"},
        "howToPlayPopupAsset": "234",
        "bingoScript": win_script(M_W, M_H),
        "otherScripts": scripts,
        "collection": miner_grid(),
    }


# ================= the gift-walker room =================

G_CELL_X, G_CELL_Y, G_PITCH_X, G_PITCH_Y = 6, 54, 53.2, 51.6
G_W, G_H = 278, 318


def snowflake(cx, cy, r, alpha=0.8):
    parts = []
    for k in range(3):
        parts.append({"x": cx, "y": cy, "rotation": k * 60, "children": [
            rrect(-r, -0.8, 2 * r, 1.6, 0.8, fill="#FFFFFF", fillAlpha=alpha)]})
    return parts


def g_card():
    panel = [rrect(-4, -2, G_W + 8, G_H + 6, 30, gradient=grad("#2B4C9C", "#15265A"), line="#FFFFFF", lineWidth=3,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 10}),
             rrect(-1, 1, G_W + 2, G_H, 27, fillAlpha=0, line="#E8B949", lineWidth=4),
             rrect(G_CELL_X - 3, G_CELL_Y - 3, round(5 * G_PITCH_X + 4, 2), round(5 * G_PITCH_Y + 5, 2), 16,
                   gradient=grad("#1B2F66", "#0E1A40"))]
    # Snow on the card's top edge and a string of coloured bulbs.
    panel.append(poly([-4, 8, 20, 0, 60, 4, 100, -2, 150, 3, 200, -1, 250, 4, G_W + 4, 0, G_W + 4, 12, -4, 14],
                      fill="#FFFFFF"))
    for i in range(10):
        x = 10 + i * 28.5
        panel.append(circle(round(x, 2), 46, 3.4, fill=COLUMNS[i % 5], glow={"color": COLUMNS[i % 5], "blur": 6,
                                                                               "strength": 2}))
    heads = []
    for c in range(5):
        x = G_CELL_X + c * G_PITCH_X + 2
        heads.append(rrect(round(x, 2), 13, G_PITCH_X - 4, 28, 14, gradient=grad(COLUMNS[c], COLUMNS_DARK[c]),
                           line="#FFFFFF", lineWidth=1.5))
        heads.append(text("BINGO"[c], 20, "#FFFFFF", round(x, 2), 13, G_PITCH_X - 4, outline=PLUM))
    return {"children": [{"name": "staticMc", "children": panel + heads}, {"name": "cellsContainer"},
                         {"name": "chestMc", "symbol": "SplRm11_Chest"}]}


def g_chest():
    return {"children": [ellipse(1, 40, 48, 8, fill="#000000", fillAlpha=0.3),
                         ellipse(4, 8, 42, 38, gradient=grad("#C98A3A", "#7A4A1A"), line="#3A2010", lineWidth=1.5),
                         ellipse(12, 3, 26, 10, fill="#6E4020", line="#3A2010", lineWidth=1),
                         rrect(15, 6, 20, 5, 2.5, fill="#E5493E"),
                         rrect(4, 3, 10, 10, 3, gradient=grad("#46C04A", "#2E9234"), line="#FFFFFF", lineWidth=1),
                         rrect(36, 1, 10, 10, 3, gradient=grad("#3FA9F5", "#1F78C8"), line="#FFFFFF", lineWidth=1),
                         rrect(7, 28, 36, 16, 8, fill="#2B1055", fillAlpha=0.8, line="#FFC933", lineWidth=1.5),
                         text("0/0", 11, "#FFFFFF", 7, 29.5, 36, name="txt")]}


def g_number_cell():
    closed = [rrect(1, 1, 48, 48, 12, gradient=grad("#F4FBFF", "#A9D4F5"), line="#6FA8DC", lineWidth=1.5),
              rrect(4, 3, 42, 10, 8, fill="#FFFFFF", fillAlpha=0.7),
              poly([6, 40, 14, 30, 16, 32, 9, 42], fill="#FFFFFF", fillAlpha=0.8),
              poly([36, 12, 44, 6, 45, 8, 38, 14], fill="#FFFFFF", fillAlpha=0.8)]
    opened = [rrect(1, 1, 48, 48, 12, gradient=grad("#3A5CB0", "#1B2F66", radial=True), line="#9FD8FF", lineWidth=2)]
    opened += snowflake(40, 10, 4.5, 0.7) + snowflake(10, 40, 3.5, 0.5)
    return {"kind": "MovieClip", "frames": 2, "children": [
        {"frames": [1, 1], "children": closed}, {"frames": [2, 2], "children": opened},
        text("", 22, PLUM, 0, 8.5, CELL, name="txt", frames=[1, 1]),
        text("", 22, "#FFFFFF", 0, 8.5, CELL, name="txt", outline="#0E1A40", frames=[2, 2])]}


def g_dauber():
    return {"children": [circle(25, 25, 27, gradient=grad("#FFFFFF", "#9FD8FF", radial=True, alphas=[0.5, 0]))]}


def gift_box(body, dark, ribbon, w=30, h=26):
    x, y = -w / 2, -h / 2 + 3
    return [ellipse(x, y + h - 3, w, 6, fill="#000000", fillAlpha=0.25),
            rrect(x, y, w, h, 5, gradient=grad(body, dark), line="#FFFFFF", lineWidth=1.2),
            rrect(x - 2, y - 2, w + 4, 8, 3, gradient=grad(body, dark), line="#FFFFFF", lineWidth=1.2),
            rrect(-2.5, y - 2, 5, h + 2, 1.5, fill=ribbon),
            ellipse(-11, y - 9, 11, 8, fill=ribbon, line="#FFFFFF", lineWidth=0.8),
            ellipse(0, y - 9, 11, 8, fill=ribbon, line="#FFFFFF", lineWidth=0.8),
            circle(0, y - 5, 2.5, fill=ribbon)]


GIFTS = [("#E5493E", "#A8201A", "#FFC933"), ("#46C04A", "#2E9234", "#E5493E"), ("#3FA9F5", "#1F78C8", "#FFFFFF")]


def g_item():
    children = []
    for k, (body, dark, ribbon) in enumerate(GIFTS, start=1):
        children.append({"name": "mc", "x": 25, "y": 25, "frames": [k, k],
                         "children": [circle(0, 2, 22, gradient=grad("#FFFFFF", "#FFFFFF", radial=True,
                                                                     alphas=[0.5, 0]))] + gift_box(body, dark, ribbon)})
    return {"kind": "MovieClip", "frames": len(GIFTS), "children": children}


def g_tools():
    return {"walk": (sack(), []), "jump": (sack(), []),
            "dig_l": (shovel(), dirt(["#FFFFFF", "#DDEEFF", "#A9D4F5", "#FFFFFF", "#CFE8FF", "#FFFFFF"])),
            "dig_u": (shovel(), dirt(["#FFFFFF", "#DDEEFF", "#A9D4F5", "#FFFFFF", "#CFE8FF", "#FFFFFF"])),
            "dig_d": (shovel(), dirt(["#FFFFFF", "#DDEEFF", "#A9D4F5", "#FFFFFF", "#CFE8FF", "#FFFFFF"])),
            "press": ([], plunger_handle())}


def tree_slots():
    """80 bauble places on the tree, from the top down, rows widening."""
    slots = []
    rows = [2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15]
    y = 214
    for i, count in enumerate(rows):
        half = 24 + i * 27
        for k in range(count):
            x = 512 - half + (2 * half) * (k + 0.5) / count
            slots.append((round(x, 1), y))
        y += 40
    return slots[:80]


def g_collection():
    panel = [rrect(40, 18, 944, 742, 40, fill="#FFF6E0", line="#E8B949", lineWidth=6,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 12}),
             rrect(62, 150, 900, 560, 26, gradient=grad("#15265A", "#3A5CB0"), line="#9FD8FF", lineWidth=3)]
    for i in range(26):
        x, y = 80 + (i * 137) % 870, 165 + (i * 59) % 520
        panel += snowflake(x, y, 4 + i % 3 * 2, 0.5)
    panel.append(ellipse(62, 640, 900, 90, fill="#FFFFFF", fillAlpha=0.95))
    tree = [rrect(492, 640, 40, 50, 6, gradient=grad("#8A5A2B", "#4A2A10"))]
    for i, (w, y) in enumerate([(360, 520), (300, 430), (230, 340), (160, 255), (90, 180)]):
        tree.append(poly([512 - w, y + 130, 512, y, 512 + w, y + 130], gradient=grad("#3CC13B", "#1E6A20"),
                         line="#145A18", lineWidth=2))
        tree.append(poly([512 - w, y + 130, 512 - w + 40, y + 118, 512 + w - 40, y + 118, 512 + w, y + 130],
                         fill="#FFFFFF", fillAlpha=0.85))
    tree.append(star(512, 168, 30, points=5, inner=0.45, gradient=grad("#FFE27A", "#E09A00"), line="#A86E00",
                     lineWidth=2, glow={"color": "#FFC933", "blur": 12, "strength": 2}))
    slots = []
    for n, (x, y) in enumerate(tree_slots(), start=1):
        color = COLUMNS[n % 5]
        slots.append({"name": "mc_%d" % n, "x": x, "y": y, "children": [
            rrect(-2, -11, 4, 4, 1, fill="#C9CED6"),
            circle(0, 0, 9, gradient=grad("#FFFFFF", color, radial=True), line=COLUMNS_DARK[n % 5], lineWidth=1),
            circle(-3, -3, 2.4, fill="#FFFFFF", fillAlpha=0.8)]})
    ribbon = [poly([290, 0, 734, 0, 756, 42, 734, 84, 290, 84, 268, 42], gradient=grad("#D6246E", "#A8124F"),
                   line="#FFFFFF", lineWidth=3)]
    # The popup finds its title by name among its own children.
    title = text("", 30, "#FFFFFF", 290, 18, 444, name="titleTxt", outline="#5C0A2A")
    counter = {"name": "countTxt", "x": 852, "y": 222, "children": [
        circle(0, 0, 64, gradient=grad("#FFE27A", "#E09A00"), line="#FFFFFF", lineWidth=4),
        text("", 26, "#FFFFFF", -64, -19, 128, name="count", outline="#8A5A00")]}
    # The slots are the popup's own children: it finds them by name.
    return {"children": [{"children": panel}, {"children": tree}] + slots + [{"children": ribbon}, title,
                         text("", 17, PLUM, 80, 96, 864, name="decTxt"), counter,
                         {"name": "rewardBtn", "symbol": "SplRm11_RewardBtn", "x": 402, "y": 706},
                         {"name": "shareCheck", "symbol": "SplRm11_ShareCheck", "x": 70, "y": 724},
                         {"name": "closeBtn", "symbol": "SplRm11_CloseBtn", "x": 944, "y": 8}]}


def santa_sack():
    pile = [ellipse(-44, 10, 88, 18, fill="#000000", fillAlpha=0.3),
            ellipse(-40, -44, 80, 64, gradient=grad("#C98A3A", "#7A4A1A"), line="#3A2010", lineWidth=2),
            rrect(-14, -48, 28, 8, 4, fill="#E5493E")]
    for (x, y), (body, dark, ribbon) in zip([(-22, -56), (18, -60), (-2, -74)], GIFTS):
        pile.append({"x": x, "y": y, "children": gift_box(body, dark, ribbon)})
    pile += [sparkle(-38, -70, 7), sparkle(36, -80, 6)]
    return pile


def gift_symbols():
    tools = g_tools()
    symbols = {"SplRm11_Card": g_card(), "SplRm11_Chest": g_chest(), "SplRm11_NumberCell": g_number_cell(),
               "SplRm11_Dauber": g_dauber(), "SplRm11_DecItem": g_item(),
               "SplRm11_Anim_Crack": crack_effect("#6FA8DC", ["#FFFFFF", "#DDEEFF", "#A9D4F5"]),
               "SplRm11_Anim_Boom": boom_effect("#9FD8FF", "#FFFFFF", ["#FFFFFF", "#DDEEFF", "#A9D4F5", "#CFE8FF"]),
               "SplRm11_Collection": g_collection(), "SplRm11_CloseBtn": close_button(),
               "SplRm11_RewardBtn": button("#1C6B20", "#46C04A", "#2E9234", 220, 48),
               "SplRm11_OkBtn": button("#1C6B20", "#46C04A", "#2E9234", 200, 56, size=24, label="OK"),
               "SplRm11_ShareCheck": share_check()}
    win, _ = win_anim(G_W, G_H, santa_sack(), {"veil": "#0E1A40", "ray": "#FFFFFF"})
    symbols["SplRm11_BingoAnim"] = win
    names = {"walk": "SplRm11_Anim_Walk", "jump": "SplRm11_Anim_Jump", "dig_l": "SplRm11_Anim_DL",
             "dig_u": "SplRm11_Anim_DU", "dig_d": "SplRm11_Anim_DD", "press": "SplRm11_Anim_Press"}
    for pose, name in names.items():
        tool, extra = tools[pose]
        symbols[name] = figure_with(SANTA, tool, extra, press_ground("#3FA9F5") if pose == "press" else None)
    symbols["SplRm11_HowToPlay"] = how_to_play("HOW TO PLAY", [
        ("Daub your numbers: Santa shovels the snow away.", figure_still(SANTA, sack())),
        ("He fetches every gift he can reach, nearest first.", gift_box(*GIFTS[0])),
        ("All gifts in the sack and the card calls BINGO!", [{"x": 0, "y": 10, "scaleX": 0.6, "scaleY": 0.6,
                                                             "children": santa_sack()}])],
        ("#CFE8FF", "#9FD8FF", "SplRm11_OkBtn"))
    return symbols


def gift_configuration():
    pkg = "com.torvik.bingo.roomextensions.special.rm_11"
    linkages = ["SplRm11_Card", "SplRm11_NumberCell", "SplRm11_Dauber", "SplRm11_BingoAnim", "SplRm11_DecItem",
                "SplRm11_Anim_Walk", "SplRm11_Anim_Press", "SplRm11_Anim_Jump", "SplRm11_Anim_DU", "SplRm11_Anim_DL",
                "SplRm11_Anim_DD", "SplRm11_Anim_Crack", "SplRm11_Anim_Boom", "SplRm11_Collection"]
    scripts = walker_scripts(SANTA_FEET)
    scripts["crack"] = crack_script()
    scripts["boom"] = boom_script()
    return {
        "package": pkg, "contactClass": "SplRoom11BingoBellsClasses",
        "classes": {"classRoomModel": "SplRoom11RoomModel", "classCardModel": "SplRoom11CardModel",
                    "classCardView": "SplRoom11CardView", "classCellView": "SplRoom11CellView",
                    "classBingoAnimGood": "SplRoom11BingoAnim", "classPopupCollection": "SplRoom11Collection"},
        "models": [["::SplRoom11CardModel"]],
        "viewMediators": [["::SplRoom11CardView", "::SplRoom11CardMediator"],
                          ["::SplRoom11CellView", "::SplRoom11CellMediator"],
                          ["::SplRoom11Collection", "::SplRoom11CollectionMediator"]],
        "assets": [{"id": "236", "linkages": linkages}],
        "newAssets": {"card": "SplRm11_Card", "numberCell": "SplRm11_NumberCell", "dauber": "SplRm11_Dauber",
                      "goodBingoAnim": "SplRm11_BingoAnim", "collection": "SplRm11_Collection",
                      "dec_item": "SplRm11_DecItem", "animWalk": "SplRm11_Anim_Walk",
                      "animPress": "SplRm11_Anim_Press", "animJump": "SplRm11_Anim_Jump", "animDU": "SplRm11_Anim_DU",
                      "animDL": "SplRm11_Anim_DL", "animDD": "SplRm11_Anim_DD", "animCrck": "SplRm11_Anim_Crack",
                      "animBoom": "SplRm11_Anim_Boom"},
        "howToPlayPopupAsset": "237",
        "bingoScript": win_script(G_W, G_H),
        "otherScripts": scripts,
    }


def write(room, library, symbols, configuration, title):
    out = {}
    for name, definition in symbols.items():
        out[name] = scaled(definition, 1)
        out[name + "_2x"] = scaled(definition, 2)
    with open(os.path.join(ROOT, "assets", "art", room + ".json"), "w") as f:
        json.dump({"library": library, "symbols": out}, f, separators=(",", ":"))
        f.write("\n")
    with open(os.path.join(ROOT, "assets", "rooms", room + ".json"), "w") as f:
        f.write("// %s: written by scripts/art/walker_rooms.py.\n" % title)
        json.dump(configuration, f, separators=(",", ":"))
        f.write("\n")


def main():
    write("rm_09", "rm_09", miner_symbols(), miner_configuration(), "Gold Rush, the miner room")
    write("rm_11", "rm_11", gift_symbols(), gift_configuration(), "Sleigh Road, the gift-walker room")


if __name__ == "__main__":
    main()
