#!/usr/bin/env python3
"""Writes the diver room Pearl Diver: its art library (assets/art/rm_19.json, asset 1019, with the
how-to-play popup as asset 1119) and its room configuration (assets/rooms/rm_19.json) with the
keyframe scripts of the diver and of the win.

The theme is a sunlit reef: a sea-green card with a gold rim, sea-glass cells in a 4 x 5 grid,
a diver in a brass helmet who swims up and down beside the card and fires bubbles at the coins
and pearls that the daubs uncover, a treasure chest that fills with them, and a collection of
three clam shells whose pearl slots fill level by level. Symbols are drawn at art scale 1 and
again with "_2x".

    python3 scripts/art/rm_19_room.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rm_07_room import PLUM, circle, frames, grad, lerp, poly, rrect, scaled, star, text  # noqa: E402
from walker_rooms import button, close_button, ellipse, how_to_play, share_check, sparkle  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PACKAGE = "com.torvik.bingo.roomextensions.special.rm_19"

CARD_W, CARD_H = 300, 350
# The card view puts cell (c, r) at (12.25 + 57.2 c, 47.15 + 49.2 r), the diver level with row r
# at (246.45, 46.35 + 50.05 r) and sends what he shoots to the chest.
CELL_X, CELL_Y, PITCH_X, PITCH_Y = 12.25, 47.15, 57.2, 49.2
DIVER_X, DIVER_Y, DIVER_STEP = 246.45, 46.35, 50.05
CHEST_X, CHEST_Y = 248, 296
CX, CY = PITCH_X / 2, PITCH_Y / 2
SEA = ["#1FB5C9", "#0B4F7A"]
DEEP = ["#0E6A8F", "#06304F"]
GOLD = ["#FFE27A", "#E09A00"]


def bubble(cx, cy, r, alpha=0.8):
    return [circle(cx, cy, r, gradient=grad("#FFFFFF", "#8FE8FF", radial=True, alphas=[0.15, 0.55]),
                   line="#FFFFFF", lineWidth=max(0.6, r * 0.12), fillAlpha=alpha),
            circle(cx - r * 0.35, cy - r * 0.35, r * 0.28, fill="#FFFFFF", fillAlpha=round(alpha * 0.9, 3))]


def seaweed(x, y, h, color, lean=1):
    pts = []
    for k in range(7):
        t = k / 6
        pts += [x + lean * 6 * math.sin(t * 3.2) - 3 * (1 - t), y - h * t]
    for k in range(6, -1, -1):
        t = k / 6
        pts += [x + lean * 6 * math.sin(t * 3.2) + 3 * (1 - t), y - h * t]
    return poly(pts, fill=color, line="#0B4A2A", lineWidth=0.8)


def coin_disc(cx, cy, r):
    return [circle(cx, cy, r, gradient=grad("#FFF2A8", "#E09A00"), line="#8A5A00", lineWidth=max(0.8, r * 0.12)),
            circle(cx, cy, r * 0.68, line="#FFF6C8", lineWidth=max(0.5, r * 0.08), fillAlpha=0),
            star(cx, cy, r * 0.5, points=5, inner=0.45, fill="#FFF6C8", fillAlpha=0.9)]


def pearl_ball(cx, cy, r):
    return [circle(cx, cy, r, gradient=grad("#FFFFFF", "#D8CFF0", radial=True), line="#B7A9D9",
                   lineWidth=max(0.5, r * 0.08), glow={"color": "#FFFFFF", "blur": r * 0.6, "strength": 1.2}),
            circle(cx - r * 0.35, cy - r * 0.38, r * 0.3, fill="#FFFFFF"),
            circle(cx + r * 0.3, cy + r * 0.35, r * 0.18, fill="#F4C8E8", fillAlpha=0.7)]


def clam(cx, cy, w, open_=1.0, top="#FF9AB8", bottom="#C8407E"):
    """An open clam shell: a fluted lower half and a lid tipped back by open_ (0 shut, 1 open)."""
    ridges = []
    for k in range(5):
        a = math.pi * (0.15 + 0.175 * k)
        ridges.append(poly([cx, cy + w * 0.05, cx - math.cos(a) * w * 0.46, cy + math.sin(a) * w * 0.32,
                            cx - math.cos(a) * w * 0.42, cy + math.sin(a) * w * 0.3], fill="#FFFFFF", fillAlpha=0.25))
    lower = [ellipse(cx - w / 2, cy - w * 0.05, w, w * 0.42, gradient=grad(top, bottom), line="#7A1F4A",
                     lineWidth=max(0.8, w * 0.02))] + ridges
    if open_ < 0.3:
        # Shut: the lid lies over the lower half, its ridges fanning from the hinge.
        lid = [ellipse(cx - w / 2, cy - w * 0.16, w, w * 0.5, gradient=grad(top, bottom), line="#3A1F5A",
                       lineWidth=max(0.8, w * 0.02))]
        for k in range(5):
            a = math.pi * (0.15 + 0.175 * k)
            lid.append(poly([cx, cy + w * 0.3, cx - math.cos(a) * w * 0.44, cy - math.sin(a) * w * 0.12,
                             cx - math.cos(a) * w * 0.4, cy - math.sin(a) * w * 0.1], fill="#FFFFFF", fillAlpha=0.25))
        return lower + lid
    lid_h = w * 0.42 * open_
    lid = [ellipse(cx - w / 2, cy - lid_h, w, lid_h * 1.1, gradient=grad(top, bottom, angle=270), line="#7A1F4A",
                   lineWidth=max(0.8, w * 0.02))]
    return lid + lower


# ---- card and cells ----

def card():
    frame = [rrect(-4, -4, CARD_W + 8, CARD_H + 8, 34, gradient=grad(*GOLD), line="#6B4A00", lineWidth=3,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 10}),
             rrect(3, 3, CARD_W - 6, CARD_H - 6, 28, gradient=grad(*SEA))]
    light = [poly([40, 3, 90, 3, 60, 300, 20, 300], fill="#FFFFFF", fillAlpha=0.07),
             poly([150, 3, 190, 3, 170, 300, 136, 300], fill="#FFFFFF", fillAlpha=0.06)]
    sand = [poly([6, 322, 40, 312, 90, 318, 150, 310, 210, 318, 294, 312, 294, 330, 280, 344, 20, 344, 6, 330],
                 gradient=grad("#F6DDA0", "#D9A85E"))]
    weeds = [seaweed(14, 330, 46, "#2FBF6A", 1), seaweed(22, 334, 30, "#1E9A50", -1),
             seaweed(232, 330, 36, "#2FBF6A", -1)]
    bubbles = []
    for x, y, r in [(272, 24, 4), (282, 14, 2.5), (24, 18, 3), (270, 292, 2.5)]:
        bubbles += bubble(x, y, r, 0.7)
    grid = [rrect(CELL_X - 5, CELL_Y - 5, 4 * PITCH_X + 10, 5 * PITCH_Y + 10, 18, fill="#052A45", fillAlpha=0.45,
                  line="#8FE8FF", lineWidth=1.5)]
    lane = [rrect(DIVER_X - 4, DIVER_Y - 4, 52, 5 * DIVER_STEP + 2, 22, fill="#052A45", fillAlpha=0.28,
                  line="#8FE8FF", lineWidth=1, )]
    for r in range(5):
        lane.append(circle(DIVER_X + 48, DIVER_Y + DIVER_STEP * r + 24, 2.4, fill="#FFFFFF", fillAlpha=0.5))
    ribbon = [poly([34, 8, 206, 8, 220, 25, 206, 42, 34, 42, 20, 25], gradient=grad("#D6246E", "#8A0F48"),
                   line="#FFE27A", lineWidth=2.5, shadow={"distance": 3, "alpha": 0.4, "blur": 4}),
              text("PEARL DIVER", 19, "#FFFFFF", 34, 11, 172, outline="#5C0A2A")]
    counter = [rrect(14, 306, 124, 34, 17, fill="#052A45", fillAlpha=0.7, line="#FFE27A", lineWidth=2)]
    counter += coin_disc(33, 323, 12)
    counter.append(text("", 19, "#FFFFFF", 48, 309, 86, name="count", outline="#06304F"))
    chest = {"name": "chest", "x": CHEST_X, "y": CHEST_Y, "children": chest_art(44)}
    return {"children": frame + light + sand + weeds + bubbles + grid + lane + ribbon + counter + [chest]}


def chest_art(w):
    """A treasure chest, its lid open on a heap of gold, drawn in a w x w box."""
    h = w * 0.62
    return [rrect(0, w - h, w, h, w * 0.12, gradient=grad("#A8642A", "#5E3212"), line="#3A1A06",
                  lineWidth=max(0.8, w * 0.03)),
            rrect(0, w - h + h * 0.38, w, h * 0.14, 1, fill="#FFC933", line="#8A5A00", lineWidth=0.6),
            rrect(w * 0.42, w - h + h * 0.3, w * 0.16, h * 0.3, 2, fill="#FFE27A", line="#8A5A00", lineWidth=0.6),
            poly([w * 0.06, w - h, w * 0.5, w - h - w * 0.24, w * 0.94, w - h], fill="#FFC933", line="#8A5A00",
                 lineWidth=0.6),
            circle(w * 0.3, w - h - w * 0.06, w * 0.1, fill="#FFE27A"), circle(w * 0.62, w - h - w * 0.08,
                                                                              w * 0.11, fill="#FFF2A8"),
            poly([w * 0.04, w - h, w * 0.12, w * 0.02, w * 0.88, w * 0.02, w * 0.96, w - h],
                 gradient=grad("#8A4A1A", "#5E3212"), line="#3A1A06", lineWidth=max(0.8, w * 0.03), fillAlpha=0.95),
            sparkle(w * 0.8, w * 0.12, w * 0.12, "#FFFFFF")]


def number_cell():
    tile = [rrect(4, 4, PITCH_X - 8, PITCH_Y - 8, 14, gradient=grad("#E8FBFF", "#A8E6F2"), line="#4FB6CC",
                  lineWidth=1.5),
            rrect(9, 6, PITCH_X - 18, 8, 6, fill="#FFFFFF", fillAlpha=0.5)]
    lit = [rrect(4, 4, PITCH_X - 8, PITCH_Y - 8, 14, gradient=grad("#BFF3FF", "#5FD0E8"), line="#FFFFFF",
                 lineWidth=2)]
    return {"kind": "MovieClip", "frames": 2, "children": [
        {"frames": [1, 1], "children": tile}, {"frames": [2, 2], "children": lit},
        text("", 20, PLUM, 0, CY - 15, PITCH_X, name="txt", frames=[1, 1]),
        text("", 20, "#06304F", 0, CY - 15, PITCH_X, name="txt", frames=[2, 2])]}


def dauber():
    return {"children": [circle(CX, CY, 20, gradient=grad("#FFFFFF", "#1FB5C9", radial=True, alphas=[0.25, 0.7]),
                                line="#FFFFFF", lineWidth=2),
                         circle(CX - 8, CY - 8, 4, fill="#FFFFFF", fillAlpha=0.9)]}


# ---- revealed items: a coin bundle (its count on "New_Symbol") and a pearl in a clam ----

def count_badge(cx, cy, size):
    return {"name": "New_Symbol", "x": cx, "y": cy, "children": [
        {"name": "shadow", "x": 1, "y": 1.5, "children": [
            text("", size, "#3A1A06", -size, -size * 0.75, size * 2, name="txt1")]},
        text("", size, "#FFFFFF", -size, -size * 0.75, size * 2, name="txt1")]}


def coin_bundle():
    """8 frames: a bubble bursts and leaves the stack of coins with its count."""
    stack = []
    for k, (dx, dy) in enumerate([(-8, 8), (8, 8), (0, 2), (-4, -5), (5, -8)]):
        stack += coin_disc(CX + dx, CY + dy, 10)
    children = [{"children": stack}]
    for f in range(1, 8):
        t = (f - 1) / 6
        children.append({"frames": [f, f], "children": [
            circle(CX, CY, 10 + 14 * t, line="#FFFFFF", lineWidth=2.5 * (1 - t) + 0.5, fillAlpha=0,
                   glow={"color": "#8FE8FF", "blur": 4, "strength": 1}),
            sparkle(CX - 18 * t - 4, CY - 14 * t - 4, 5 * (1 - t) + 1, "#FFFFFF"),
            sparkle(CX + 16 * t + 4, CY - 10 * t - 6, 4 * (1 - t) + 1, "#FFF6A0")]})
    children.append(count_badge(CX + 12, CY + 12, 13))
    return {"kind": "MovieClip", "frames": 8, "children": children}


def coin_for_anim():
    return {"children": coin_disc(15, 15, 13) + [count_badge(15, 15, 10)]}


def pearl_in_clam():
    """8 frames: the clam opens on its pearl."""
    children = []
    for f in range(1, 9):
        t = (f - 1) / 7
        children.append({"frames": [f, f], "children": clam(CX, CY + 8, 40, 0.2 + 0.8 * t) +
                         pearl_ball(CX, CY + 4, 5 + 6 * t) +
                         ([sparkle(CX + 12, CY - 8, 6, "#FFFFFF")] if f >= 6 else [])})
    return {"kind": "MovieClip", "frames": 8, "children": children}


def pearl_for_anim():
    return {"children": pearl_ball(15, 15, 12)}


# ---- the diver: five parts drawn about their joints, facing left ----
# 0 flippers, 1 body, 2 helmet, 3 arm with the bubble gun, 4 trail of bubbles; the shooting figure
# adds 5, the bubble shot.

def diver_parts(with_shot):
    legs = [rrect(-4, 0, 8, 16, 4, fill="#E8A200", line="#6B4A00", lineWidth=0.8),
            poly([-5, 14, 6, 14, 14, 22, -3, 22], gradient=grad("#2FBF6A", "#1E7D2A"), line="#0B4A2A",
                 lineWidth=0.8)]
    body = [rrect(-9, -14, 18, 20, 8, gradient=grad("#FFD23F", "#E09A00"), line="#6B4A00", lineWidth=1),
            rrect(-9, -6, 18, 4, 1, fill="#6B4A00"), circle(4, -9, 2, fill="#FFFFFF", fillAlpha=0.8),
            rrect(6, -12, 6, 16, 3, gradient=grad("#C9CED6", "#6E747E"), line="#3A3F48", lineWidth=0.8)]
    helmet = [circle(0, 0, 11, gradient=grad("#FFE27A", "#B8860B"), line="#6B4A00", lineWidth=1.2),
              circle(-3, 0, 6.5, gradient=grad("#BFF3FF", "#2E8FB8"), line="#6B4A00", lineWidth=1.2),
              circle(-5, -2.5, 1.8, fill="#FFFFFF", fillAlpha=0.9),
              circle(9, -5, 2.2, fill="#B8860B", line="#6B4A00", lineWidth=0.6)]
    arm = [rrect(-12, -2.5, 14, 5, 2.5, fill="#E8A200", line="#6B4A00", lineWidth=0.8),
           rrect(-20, -4, 11, 8, 3, gradient=grad("#3FA9F5", "#1F5FB0"), line="#0E3A70", lineWidth=0.8),
           circle(-21, 0, 2.6, fill="#BFF3FF", line="#0E3A70", lineWidth=0.6)]
    trail = bubble(6, -6, 2.5, 0.8) + bubble(9, -14, 1.8, 0.7) + bubble(5, -21, 1.3, 0.6)
    parts = [{"children": legs}, {"children": body}, {"children": helmet}, {"children": arm}, {"children": trail}]
    if with_shot:
        parts.append({"children": bubble(0, 0, 6, 0.9) + [sparkle(0, 0, 3, "#FFFFFF")]})
    return {"children": parts}


# Joints inside the figure's 48 x 48 box: legs, body, helmet, arm, trail (and the shot).
JOINTS = [(30, 30), (26, 24), (22, 8), (18, 22), (34, 8), (0, 24)]


def diver_pose(f, total, kind):
    t = (f - 1) / total
    bob = math.sin(t * 2 * math.pi)
    kick = math.sin(t * 4 * math.pi)
    tilt = {"idle": 0, "up": -12, "down": 12, "shoot": 0}[kind]
    out = []
    for i, (jx, jy) in enumerate(JOINTS[:5]):
        x, y, r, a = jx, jy + 1.5 * bob, tilt, 1
        if i == 0:
            r = tilt + 14 * kick if kind in ("up", "down") else tilt + 5 * kick
            x += 1.5 * kick
        if i == 4:
            y = jy - 6 * t
            a = lerp(1, 0.2, t)
        out.append({"x": round(x, 2), "y": round(y, 2), "sX": 1, "sY": 1, "r": round(r, 2), "a": a})
    return out


def diver_script(kind, total):
    return frames(total, lambda f: diver_pose(f, total, kind))


# The shot reaches column c at these frames (labelled "Arrow_<c>"); "Arrow_5" ends a shot at a row
# with nothing in it, past the first column.
SHOT_FRAMES = {3: 6, 2: 9, 1: 12, 0: 15, 5: 18}


def shot_x(f):
    """The shot's x in the figure: from the gun's muzzle to the cells' centres in turn."""
    points = [(4, -3.0)] + [(SHOT_FRAMES[c], CELL_X + PITCH_X * c + CX - DIVER_X) for c in (3, 2, 1, 0)]
    points.append((SHOT_FRAMES[5], CELL_X - 20 - DIVER_X))
    for (f0, x0), (f1, x1) in zip(points, points[1:]):
        if f <= f1:
            return x0 + (x1 - x0) * max(0, f - f0) / (f1 - f0)
    return points[-1][1]


def shoot_script():
    total = SHOT_FRAMES[5]
    script = frames(total, lambda f: diver_pose(1, total, "shoot") + [
        {"x": round(shot_x(f), 2), "y": 24, "sX": lerp(0.4, 1.1, (f - 3) / 3), "sY": lerp(0.4, 1.1, (f - 3) / 3),
         "r": 0, "a": 0 if f < 4 else (lerp(1, 0, (f - 15) / 3) if f > 15 else 1)}])
    # The arm kicks back as the bubble leaves.
    for f in (3, 4, 5):
        script["script"][str(f)]["ch"][3]["x"] = JOINTS[3][0] + (2 if f == 4 else 1)
    for c, f in SHOT_FRAMES.items():
        script["script"][str(f)]["currentFrameLabel"] = "Arrow_%d" % c
    return script


# ---- the win: the chest bursts open under a ray of light, a shell with its pearl in front ----

WIN_FRAMES = 48


def bingo_anim():
    veil = {"children": [rrect(0, 0, CARD_W, CARD_H, 30, fill="#06304F", fillAlpha=0.7)]}
    rays = {"children": [star(0, 0, 130, points=14, inner=0.25,
                               gradient=grad("#FFF6A0", "#FFC933", radial=True, alphas=[0.8, 0]))]}
    chest = {"x": -60, "y": -60, "children": chest_art(120)}
    shell = {"name": "shell", "children": clam(0, 0, 76, 1.0) + [{"name": "pearl", "children": pearl_ball(0, -6, 13)}]}
    coins = {"children": [c for k in range(7) for c in coin_disc(math.cos(k * 0.9) * 70, math.sin(k * 0.9) * 50 - 20,
                                                                 9)]}
    title = {"children": [poly([-110, -26, 110, -26, 126, 0, 110, 26, -110, 26, -126, 0],
                               gradient=grad("#D6246E", "#8A0F48"), line="#FFE27A", lineWidth=3),
                          text("BINGO!", 32, "#FFFFFF", -110, -22, 220, outline="#5C0A2A")]}
    return {"children": [veil, rays, chest, coins, shell, title]}


def win_script():
    cx, cy = CARD_W / 2, 140

    def pose(f):
        veil = {"x": 0, "y": 0, "sX": 1, "sY": 1, "a": lerp(0, 1, (f - 1) / 8)}
        rays = {"x": cx, "y": cy, "sX": lerp(0.2, 1.1, (f - 4) / 12), "sY": lerp(0.2, 1.1, (f - 4) / 12),
                "a": lerp(0, 1, (f - 4) / 6), "r": round(f * 2.5, 2)}
        pop = lerp(0, 1.2, (f - 4) / 8) if f <= 12 else lerp(1.2, 1, (f - 12) / 6)
        chest = {"x": cx, "y": cy, "sX": pop, "sY": pop, "a": 1 if f >= 4 else 0}
        spread = lerp(0.2, 1.3, (f - 10) / 14)
        coins = {"x": cx, "y": cy - lerp(0, 20, (f - 10) / 14), "sX": spread, "sY": spread,
                 "a": 0 if f < 10 else lerp(1, 0.6, (f - 30) / 18)}
        s_pop = lerp(0, 1.25, (f - 14) / 8) if f <= 22 else lerp(1.25, 1, (f - 22) / 6)
        shell = {"x": cx, "y": 236, "sX": s_pop, "sY": s_pop, "a": 1 if f >= 14 else 0}
        t_pop = lerp(0, 1.15, (f - 20) / 6) if f <= 26 else lerp(1.15, 1, (f - 26) / 4)
        title = {"x": cx, "y": 306, "sX": t_pop, "sY": t_pop, "a": 1 if f >= 20 else 0}
        return [veil, rays, chest, coins, shell, title]
    return frames(WIN_FRAMES, pose)


# ---- the collection popup: three clam shells whose pearl slots fill level by level ----

LEVEL_PEARLS = [5, 8, 12]
SHELLS = [(237, 388, 250), (521, 330, 270), (804, 388, 290)]


def slot_places(cx, cy, w, n):
    """n pearl places on the open shell's lower half, in rows of up to five."""
    places = []
    rows = [n[:5] for n in [list(range(n))[i:i + 5] for i in range(0, n, 5)]]
    for r, row in enumerate(rows):
        for k, _ in enumerate(row):
            span = w * (0.62 - 0.12 * r)
            x = cx - span / 2 + span * (k + 0.5) / len(row)
            places.append((round(x, 2), round(cy + w * 0.1 + r * w * 0.11, 2)))
    return places


def collection_popup():
    panel = [rrect(30, 40, 970, 690, 40, gradient=grad("#1FB5C9", "#0B4F7A"), line="#E8B949", lineWidth=6,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 12}),
             poly([40, 660, 160, 630, 320, 650, 520, 628, 720, 652, 880, 632, 990, 650, 990, 700, 960, 720, 70, 720,
                   40, 700], gradient=grad("#F6DDA0", "#D9A85E"))]
    for x, h, c, lean in [(70, 120, "#2FBF6A", 1), (92, 80, "#1E9A50", -1), (960, 130, "#2FBF6A", -1),
                          (938, 90, "#1E9A50", 1), (660, 70, "#2FBF6A", 1)]:
        panel.append(seaweed(x, 690, h, c, lean))
    for x, y, r in [(120, 170, 8), (140, 130, 5), (900, 200, 9), (880, 150, 5), (500, 600, 6), (620, 110, 5)]:
        panel += bubble(x, y, r, 0.6)
    panel += [poly([40, 44, 140, 44, 90, 640, 40, 640], fill="#FFFFFF", fillAlpha=0.05),
              poly([600, 44, 680, 44, 640, 640, 560, 640], fill="#FFFFFF", fillAlpha=0.05)]
    ribbon = [poly([282, 18, 742, 18, 762, 56, 742, 94, 282, 94, 262, 56], gradient=grad("#D6246E", "#A8124F"),
                   line="#FFE27A", lineWidth=3)]
    parts = [{"children": panel}, {"children": ribbon},
             text("", 30, "#FFFFFF", 282, 33, 460, name="titleTxt", outline="#5C0A2A")]
    for n, ((cx, cy, w), pearls) in enumerate(zip(SHELLS, LEVEL_PEARLS), start=1):
        parts.append(text("LEVEL %d" % n, 18, "#FFE27A", cx - 80, cy - w * 0.55 - 6, 160, outline="#06304F"))
        closed = {"name": "shellClosed_%d" % n, "children": clam(cx, cy, w, 0.1, "#C9A7D9", "#7A4F9A") +
                  [text("?", 40, "#FFFFFF", cx - 30, cy - 10, 60, outline="#3A1F5A")]}
        slots = []
        for j, (x, y) in enumerate(slot_places(cx, cy, w, pearls), start=1):
            slots.append({"name": "pearl_%d" % j, "x": x - 13, "y": y - 13, "children": pearl_ball(13, 13, 13)})
        hollows = [circle(x, y, 13, fill="#7A1F4A", fillAlpha=0.35, line="#FFFFFF", lineWidth=1)
                   for x, y in slot_places(cx, cy, w, pearls)]
        opened = {"name": "shellOpened_%d" % n, "children": clam(cx, cy, w, 1.0) + hollows + slots}
        parts += [closed, opened,
                  {"name": "claimBtn_%d" % n, "symbol": "SplRm19_ClaimBtn", "x": cx - 75, "y": cy + w * 0.42 + 10}]
    parts.append({"name": "counter", "x": SHELLS[0][0], "y": 475.35, "children": [
        rrect(-54, 0, 108, 36, 18, fill="#06304F", fillAlpha=0.8, line="#FFE27A", lineWidth=2),
        {"x": -36, "y": 18, "children": pearl_ball(0, 0, 10)},
        text("", 20, "#FFFFFF", -24, 5, 74, name="count", outline="#06304F")]})
    parts.append({"name": "shareCheck", "symbol": "SplRm19_ShareCheck", "x": 360, "y": 668})
    parts.append({"name": "closeBtn", "symbol": "SplRm19_CloseBtn", "x": 960, "y": 26})
    return {"children": parts}


def light_share_check():
    check = share_check()
    for child in check["children"]:
        if child.get("name") == "shareRewardTxt":
            child.update({"color": "#FFFFFF", "width": 300, "size": 14})
    return check


def how_to_play_popup():
    reveal = [{"children": coin_bundle()["children"][0]["children"], "x": -CX, "y": -CY}]
    # The parts are drawn about their joints: set at them, the figure stands whole about its box's centre.
    diver = [{"x": jx - 24, "y": jy - 24, "children": diver_parts(False)["children"][k]["children"]}
             for k, (jx, jy) in enumerate(JOINTS[:5])]
    chest = [{"x": -22, "y": -22, "children": chest_art(44)}]
    return how_to_play("HOW TO PLAY", [
        ("Daub to uncover coins or a pearl.", reveal),
        ("The diver swims a row per coin and shoots what is in his row.", diver),
        ("Fill the chest with coins for BINGO! Pearls go to your collection.", chest)],
        ("#1FB5C9", "#0B4F7A", "SplRm19_OkBtn"))


def diver_figure(with_shot):
    parts = diver_parts(with_shot)
    return {"children": parts["children"]}


SYMBOLS = {
    "SplRm19_Card": card(),
    "SplRm19_NumberCell": number_cell(),
    "SplRm19_Dauber": dauber(),
    "SplRm19_Coin": coin_bundle(),
    "SplRm19_CoinForAnim": coin_for_anim(),
    "SplRm19_Pearl": pearl_in_clam(),
    "SplRm19_PearlForAnim": pearl_for_anim(),
    "SplRm19_DiverIdle": diver_figure(False),
    "SplRm19_DiverUp": diver_figure(False),
    "SplRm19_DiverDown": diver_figure(False),
    "SplRm19_DiverShoot": diver_figure(True),
    "SplRm19_BingoAnim": bingo_anim(),
    "SplRm19_Collection": collection_popup(),
    "SplRm19_ClaimBtn": button("#1C6B20", "#46C04A", "#2E9234", 150, 40, size=16),
    "SplRm19_CloseBtn": close_button(),
    "SplRm19_ShareCheck": light_share_check(),
    "SplRm19_OkBtn": button("#1C6B20", "#46C04A", "#2E9234", 200, 56, size=24, label="OK"),
    "SplRm19_HowToPlay": how_to_play_popup(),
}

LINKAGES = ["SplRm19_Card", "SplRm19_NumberCell", "SplRm19_Dauber", "SplRm19_Coin", "SplRm19_CoinForAnim",
            "SplRm19_Pearl", "SplRm19_PearlForAnim", "SplRm19_DiverIdle", "SplRm19_DiverUp", "SplRm19_DiverDown",
            "SplRm19_DiverShoot", "SplRm19_BingoAnim", "SplRm19_Collection"]


def configuration():
    return {
        "package": PACKAGE,
        "contactClass": "SplRoom19UnderWaterClasses",
        "classes": {"classRoomModel": "SplRoom19RoomModel", "classCardModel": "SplRoom19CardModel",
                    "classCardView": "SplRoom19CardView", "classCellView": "SplRoom19CellView",
                    "classBingoAnimGood": "SplRoom19BingoAnim", "classPopupCollection": "SplRoom19Collection"},
        "models": [["::SplRoom19CardModel"]],
        "viewMediators": [["::SplRoom19CardView", "::SplRoom19CardMediator"],
                          ["::SplRoom19CellView", "::SplRoom19CellMediator"],
                          ["::SplRoom19Collection", "::SplRoom19CollectionMediator"]],
        "assets": [{"id": "1019", "linkages": LINKAGES}, {"id": "101", "linkages": ["Spl2014Xmas_NumberChart"]}],
        "newAssets": {"card": "SplRm19_Card", "gameNumberChart": "Spl2014Xmas_NumberChart", "numberCell": "SplRm19_NumberCell", "dauber": "SplRm19_Dauber",
                      "coin": "SplRm19_Coin", "coinForAnim": "SplRm19_CoinForAnim", "pearl": "SplRm19_Pearl",
                      "pearlForAnim": "SplRm19_PearlForAnim", "diverIdle": "SplRm19_DiverIdle",
                      "diverUp": "SplRm19_DiverUp", "diverDown": "SplRm19_DiverDown",
                      "diverShoot": "SplRm19_DiverShoot", "goodBingoAnim": "SplRm19_BingoAnim",
                      "collection": "SplRm19_Collection"},
        "howToPlayPopupAsset": "1119",
        "numberChartColor": "0x0E8FB0",
        "bingoScript": win_script(),
        "diverIdle": diver_script("idle", 24),
        "diverUp": diver_script("up", 12),
        "diverDown": diver_script("down", 12),
        "diverShoot": shoot_script(),
    }


def main():
    symbols = {}
    for name, definition in SYMBOLS.items():
        symbols[name] = scaled(definition, 1)
        symbols[name + "_2x"] = scaled(definition, 2)
    with open(os.path.join(ROOT, "assets", "art", "rm_19.json"), "w") as f:
        json.dump({"library": "rm_19", "symbols": symbols}, f, separators=(",", ":"))
        f.write("\n")
    with open(os.path.join(ROOT, "assets", "rooms", "rm_19.json"), "w") as f:
        f.write("// Pearl Diver, the diver room: written by scripts/art/rm_19_room.py.\n")
        json.dump(configuration(), f, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main()
