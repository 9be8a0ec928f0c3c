#!/usr/bin/env python3
"""Writes the romance room Sweethearts: its art library (assets/art/romance_2014.json, assets "92"
and "100"), its room configuration (assets/rooms/romance_2014.json) and the room's keyframe scripts
as text constants of its package (src/bingo/roomextensions/special/romance_2014/AnimScripts.cpp).

The theme is a Valentine's evening in a park: a rose-pink card with a lace edge, the cells split
like a checkerboard between the boy's (sky blue) and the girl's (rose) hearts, a boy in a blue
jacket with a rose and a girl in a red dress walking toward each other below the cells, the boy
kneeling with a ring when the card wins, and a heart that grows in the collection. The figures
are jointed (legs, body, head, arms) so the walk scripts swing them. Every symbol is drawn at art
scale 1 and again with "_2x".

    python3 scripts/art/romance_room.py
"""
import json
import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rm_07_room import circle, close_button, frames, lerp, poly, rrect, star  # noqa: E402
from room_library import FONT, PLUM, grad, scaled, text  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PACKAGE = "com.torvik.bingo.roomextensions.special.romance_2014"
# The card grid as the card view lays it out, and the card's size.
CELL_X, CELL_Y, PITCH_X, PITCH_Y = 5.3, 26.6, 52.4, 52.2
CARD_W, CARD_H = 273, 300
ROSE, ROSE_DARK, WINE = "#FF5C9A", "#D6246E", "#7A0A3A"
SKY, SKY_DARK = "#5CB8FF", "#1F6FC8"
BLUSH = "#FFE3EE"
# The figures are drawn this much larger than their parts' sizes below.
FIGURE = 1.3
BOY_CELLS = {0, 2, 5, 7, 8, 10, 13, 15, 16, 18}


def ellipse(x, y, w, h, **paint):
    node = {"shape": "ellipse", "x": x, "y": y, "width": w, "height": h}
    node.update(paint)
    return node


def heart(cx, cy, r, **paint):
    """A heart of width 2r centred at (cx, cy): two lobes over a point."""
    pts = []
    for k in range(29):
        t = math.pi * 2 * k / 28
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts += [round(cx + x * r / 16, 2), round(cy + (y + 1.5) * r / 16, 2)]
    return poly(pts, **paint)


def glossy_heart(cx, cy, r, top, bottom, line="#FFFFFF", width=None):
    return [heart(cx, cy + r * 0.08, r, fill="#000000", fillAlpha=0.18),
            heart(cx, cy, r, gradient=grad(top, bottom, radial=True), line=line, lineWidth=width or max(1, r / 8)),
            ellipse(cx - r * 0.62, cy - r * 0.62, r * 0.5, r * 0.3, fill="#FFFFFF", fillAlpha=0.55)]


# ---- card and cells ----

def card():
    panel = [rrect(-3, -3, CARD_W + 6, CARD_H + 6, 28, gradient=grad("#FFB3CF", ROSE_DARK), line=WINE, lineWidth=2.5,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 10}),
             rrect(3, 3, CARD_W - 6, CARD_H - 6, 24, gradient=grad("#FFF2F7", "#FFD6E6"), line="#FFFFFF", lineWidth=2)]
    # A lace edge of small dots along the frame.
    for i in range(26):
        panel.append(circle(14 + i * 10, 4.5, 2.2, fill="#FFFFFF", fillAlpha=0.9))
    for c in range(5):
        x = CELL_X + c * PITCH_X
        panel.append(text("BINGO"[c], 16, "#FFFFFF", round(x, 2), 2, PITCH_X, outline=WINE))
    panel.append(rrect(CELL_X - 2, CELL_Y - 2, round(5 * PITCH_X + 4, 2), 4 * PITCH_Y + 4, 14, fill=WINE,
                       fillAlpha=0.25))
    for c in range(5):
        for r in range(4):
            boy = (c * 4 + r) in BOY_CELLS
            x, y = round(CELL_X + c * PITCH_X + 1.5, 2), round(CELL_Y + r * PITCH_Y + 1.5, 2)
            panel.append(rrect(x, y, PITCH_X - 3, PITCH_Y - 3, 12,
                               gradient=grad("#F2F9FF", "#D4EBFF") if boy else grad("#FFF6FA", "#FFDCEA")))
            panel.append(heart(x + PITCH_X / 2 - 1.5, y + PITCH_Y / 2 - 1.5, 15, fill=SKY if boy else ROSE,
                               fillAlpha=0.13))
    # The path the two walk on, with small hearts between their start places.
    ground = [rrect(12, 250, CARD_W - 24, 40, 20, gradient=grad("#FFE9F1", "#FFC2D9"), line="#FFFFFF", lineWidth=1.5),
              ellipse(20, 278, CARD_W - 40, 10, fill=WINE, fillAlpha=0.12)]
    for i, x in enumerate([70, 100, 136, 172, 204]):
        ground.append(heart(x, 262 + (i % 2) * 4, 4.5, fill=ROSE, fillAlpha=0.55))
    return {"children": [{"name": "staticMc", "children": panel + ground}, {"name": "cellsContainer"}]}


def number_cell():
    cy = PITCH_Y / 2
    plain = text("", 22, PLUM, 0, cy - 16.5, PITCH_X, name="txt", frames=[1, 1])
    girl = text("", 22, "#FFFFFF", 0, cy - 16.5, PITCH_X, name="txt", outline=WINE, frames=[2, 2])
    boy = text("", 22, "#FFFFFF", 0, cy - 16.5, PITCH_X, name="txt", outline="#0E3A78", frames=[3, 3])
    return {"kind": "MovieClip", "frames": 3, "children": [plain, girl, boy]}


def dauber():
    cx, cy = PITCH_X / 2 - 1.5, PITCH_Y / 2 - 1
    girl = {"frames": [1, 1], "children": glossy_heart(cx, cy, 21, "#FF8CB8", ROSE_DARK)}
    boy = {"frames": [2, 2], "children": glossy_heart(cx, cy, 21, "#8CD0FF", SKY_DARK)}
    return {"kind": "MovieClip", "frames": 2, "children": [girl, boy]}


def number_chart():
    x0, y0, w, h = 7, 28, 33.7, 29.7
    parts = [rrect(0, 0, 183, 480, 20, gradient=grad("#FFF2F7", "#FFD6E6"), line=ROSE_DARK, lineWidth=3,
                   shadow={"distance": 4, "alpha": 0.3, "blur": 6})]
    for c in range(5):
        x = x0 + c * w
        parts.append(heart(x + w / 2, 15, 12, gradient=grad("#FF8CB8", ROSE_DARK), line="#FFFFFF", lineWidth=1.2))
        parts.append(text("BINGO"[c], 12, "#FFFFFF", x, 6, w, outline=WINE))
        parts.append(rrect(x + 1, y0, w - 2, 15 * h, 10, fill=ROSE, fillAlpha=0.1))
        for r in range(15):
            parts.append(text(str(c * 15 + r + 1), 13, "#B48AA0", x, y0 + r * h + 6, w))
    return {"children": parts}


# ---- the figures: jointed parts drawn about their joints, feet at the origin ----

def leg(trousers, shoe):
    return [rrect(-2.6, 0, 5.2, 12, 2.6, fill=trousers, line="#2A1020", lineWidth=0.6),
            ellipse(-3, 10.5, 7.6, 4, fill=shoe, line="#1A0810", lineWidth=0.6)]


def boy_parts():
    body = [rrect(-7, -13, 14, 15, 5, gradient=grad("#4FA3F0", "#1F5FA0"), line="#0E2E58", lineWidth=0.8),
            poly([-2.5, -13, 0, -8, 2.5, -13], fill="#FFFFFF"), rrect(-0.8, -10, 1.6, 6, 0.8, fill=ROSE_DARK)]
    head = [circle(0, -20.5, 6, gradient=grad("#FFE0C4", "#F0B88E", radial=True), line="#8A5030", lineWidth=0.6),
            poly([-6.2, -21, -5.5, -26, -1, -27.8, 4.5, -26.6, 6.4, -22.5, 3.5, -24.5, -2, -24.6], fill="#5A3418"),
            circle(2.6, -20.8, 0.9, fill="#2A1020"), ellipse(1.5, -18.2, 3.4, 1.4, fill="#E87890", fillAlpha=0.8),
            rrect(-2, -15, 4, 3, 1, fill="#F0B88E")]
    arm = lambda shade: [rrect(-2, 0, 4, 10, 2, fill=shade, line="#0E2E58", lineWidth=0.6),
                         circle(0, 10.8, 2.1, fill="#FFE0C4", line="#8A5030", lineWidth=0.5)]
    rose = [rrect(-0.5, 9, 1, 9, 0.5, fill="#2E9234"), circle(0, 18.5, 2.8, gradient=grad("#FF3050", "#A8102A")),
            poly([0.5, 13, 4, 11.5, 1.5, 15], fill="#46C04A")]
    shadow = [ellipse(-9, -2, 18, 4, fill="#000000", fillAlpha=0.25)]
    # Child order the scripts assume: shadow, back leg, back arm, body, front leg, front arm with a rose.
    return [scaled(p, FIGURE) for p in [{"children": shadow}, {"y": -12, "children": leg("#34435E", "#2A1A10")},
            {"y": -24, "children": arm("#1F5FA0")}, {"y": -12, "children": body + head},
            {"y": -12, "children": leg("#3E5070", "#2A1A10")}, {"y": -24, "children": arm("#3F93E0") + rose}]]


def girl_parts():
    dress = [poly([-5.5, -13, 5.5, -13, 10, 3, -10, 3], gradient=grad("#FF5C7A", "#C8103A"), line="#6A0A20",
                  lineWidth=0.8),
             rrect(-6, -6, 12, 2.2, 1.1, fill="#FFFFFF", fillAlpha=0.8), heart(0, -10, 2.6, fill="#FFFFFF")]
    head = [poly([-7, -18, -7.5, -25, -3, -29, 3, -29, 7.5, -25, 7, -14, 4, -19, -4, -19, -7, -14], fill="#8A4A1E"),
            rrect(-1.8, -15, 3.6, 3, 1, fill="#F2C09A"),
            circle(0, -22, 5.6, gradient=grad("#FFE6CE", "#F2C09A", radial=True), line="#8A5030", lineWidth=0.6),
            poly([-5.8, -22.5, -4.5, -27, 0, -28.6, 4.5, -27, 5.8, -22.5, 2, -25.5, -2, -25.5], fill="#8A4A1E"),
            heart(5, -27.5, 2.6, fill=ROSE, line="#FFFFFF", lineWidth=0.5),
            circle(-2.4, -22.2, 0.85, fill="#2A1020"), ellipse(-3.6, -19.8, 2.8, 1.3, fill="#E87890", fillAlpha=0.8)]
    legs = lambda: [rrect(-1.6, 0, 3.2, 10, 1.6, fill="#FFE0C4", line="#8A5030", lineWidth=0.5),
                    ellipse(-3.6, 9, 6.4, 3.6, fill="#C8103A", line="#6A0A20", lineWidth=0.5)]
    arm = [rrect(-1.7, 0, 3.4, 9, 1.7, fill="#FFE0C4", line="#8A5030", lineWidth=0.5),
           heart(0, 11.5, 3.6, gradient=grad("#FFE27A", "#E09A00"), line="#FFFFFF", lineWidth=0.5)]
    shadow = [ellipse(-9, -2, 18, 4, fill="#000000", fillAlpha=0.25)]
    # Child order the scripts assume: shadow, back leg, body with head, front leg, arm with a heart.
    return [scaled(p, FIGURE) for p in [{"children": shadow}, {"y": -12, "children": legs()}, {"y": -12, "children": dress + head},
            {"y": -12, "children": legs()}, {"y": -23, "children": arm}]]


def propose_parts():
    body = [rrect(-7, -13, 14, 15, 5, gradient=grad("#4FA3F0", "#1F5FA0"), line="#0E2E58", lineWidth=0.8),
            poly([-2.5, -13, 0, -8, 2.5, -13], fill="#FFFFFF")]
    head = scaled({"children": boy_parts()[3]["children"][3:]}, 1 / FIGURE)["children"]
    thigh = [rrect(-2.6, 0, 5.2, 9, 2.6, fill="#3E5070", line="#2A1020", lineWidth=0.6)]
    shin = [rrect(-2.6, 0, 5.2, 9, 2.6, fill="#34435E", line="#2A1020", lineWidth=0.6),
            ellipse(-7, 6, 7.6, 4, fill="#2A1A10")]
    arm = [rrect(-2, 0, 4, 10, 2, fill="#3F93E0", line="#0E2E58", lineWidth=0.6),
           circle(0, 10.8, 2.1, fill="#FFE0C4"), rrect(-3.6, 11, 7.2, 5, 1.5, fill=WINE, line="#FFFFFF", lineWidth=0.6),
           circle(0, 10, 2.2, fill="#FFFFFF", fillAlpha=0, line="#FFE27A", lineWidth=1.2),
           star(0, 7.6, 1.6, points=4, inner=0.3, fill="#FFFFFF", glow={"color": "#FFFFFF", "blur": 3, "strength": 2})]
    love = glossy_heart(0, 0, 7, "#FF8CB8", ROSE_DARK)
    # Child order: back shin, front thigh, body, head, arm with the ring, the heart above.
    return [scaled(p, FIGURE) for p in [{"y": -9, "children": shin}, {"y": -18, "children": thigh}, {"y": -18, "children": body},
            {"y": -18, "children": head}, {"y": -28, "children": arm}, {"x": 18, "y": -52, "children": love}]]


# ---- keyframe scripts ----

def pose(x, y, r=0, s=1, a=1):
    return {"x": round(x, 2), "y": round(y, 2), "sX": s, "sY": s, "a": a, "r": round(r, 2)}


def walk_script(parts, swings):
    """One step over 17 frames: legs and arms swing about their joints, the body bobs."""
    base = [(p.get("x", 0), p.get("y", 0)) for p in parts]
    script = {}
    for f in range(1, 18):
        phase = math.sin((f - 1) / 16 * 2 * math.pi)
        bob = -abs(math.sin((f - 1) / 16 * 2 * math.pi)) * 1.6
        children = []
        for i, (bx, by) in enumerate(base):
            swing, bobs = swings[i]
            children.append(pose(bx, by + (bob if bobs else 0), swing * phase))
        if f == 1:
            script["1"] = dict(pose(0, 0), cF=1, ch=children)
        else:
            script[str(f)] = {"cF": f, "ch": [{"y": c["y"], "r": c["r"]} for c in children]}
    return script


def propose_script():
    parts = propose_parts()
    base = [(p.get("x", 0), p.get("y", 0)) for p in parts]
    script = {}
    for f in range(1, 18):
        t = (f - 1) / 16
        kneel = min(1, t * 2)
        lift = max(0, min(1, (t - 0.35) / 0.4))
        rise = max(0, (t - 0.55) / 0.45)
        wobble = math.sin(t * math.pi * 3) * 8 * rise
        rot = [lerp(0, 80, kneel), lerp(0, -80, kneel), lerp(0, -8, kneel), lerp(0, -12, kneel) + wobble * 0.3,
               lerp(0, -95, lift), wobble]
        dy = [lerp(0, 3, kneel), lerp(0, 4, kneel), lerp(0, 4, kneel), lerp(0, 4, kneel), lerp(0, 5, kneel),
              -12 * rise]
        children = [pose(bx, by + dy[i], rot[i]) for i, (bx, by) in enumerate(base)]
        if f == 1:
            script["1"] = dict(pose(0, 0), cF=1, ch=children)
        else:
            script[str(f)] = {"cF": f, "ch": [{"x": c["x"], "y": c["y"], "r": c["r"]} for c in children]}
    return script


def bingo_parts():
    veil = [rrect(0, 0, CARD_W, CARD_H, 28, fill=WINE, fillAlpha=1)]
    burst = [star(0, 0, 120, points=18, inner=0.6, gradient=grad("#FFF6FA", "#FF8CB8", radial=True, alphas=[1, 0]))]
    cupid = glossy_heart(0, 0, 9, "#FFE27A", "#E09A00") + [
        poly([-18, 0, 10, 0, 10, 1.4, -18, 1.4], fill="#8A5A2B"), poly([10, -3, 16, 0.7, 10, 4.4], fill="#E5493E")]
    twinkle = [star(0, 0, 10, points=4, inner=0.25, fill="#FFFFFF", glow={"color": "#FFE27A", "blur": 6,
                                                                          "strength": 2})]
    banner = glossy_heart(0, 0, 70, "#FF8CB8", ROSE_DARK, width=4) + [
        heart(-10, -2, 22, gradient=grad("#8CD0FF", SKY_DARK), line="#FFFFFF", lineWidth=2),
        heart(12, 4, 22, gradient=grad("#FF5C7A", "#C8103A"), line="#FFFFFF", lineWidth=2),
        text("LOVE!", 20, "#FFFFFF", -60, 26, 120, outline=WINE)]
    letters = []
    for c in "BINGO":
        letters.append(glossy_heart(0, 0, 22, "#FFF2F7", "#FFB3CF", line=ROSE_DARK, width=2) +
                       [text(c, 22, ROSE_DARK, -20, -16, 40, outline="#FFFFFF")])
    return [{"children": veil}, {"children": burst}, {"children": cupid}, {"children": twinkle},
            {"children": banner}] + [{"children": l} for l in letters]


def bingo_script():
    cx, cy = CARD_W / 2, 120
    script = {}
    for f in range(1, 56):
        ch = []
        # 0: the veil fades in from frame 14 to 0.47.
        ch.append(pose(0, 0, a=0 if 2 <= f < 14 else (1 if f == 1 else lerp(0, 0.47, (f - 14) / 10))))
        # 1: the burst behind the heart fades in and pulses until frame 36.
        pulse = 1 + 0.12 * math.sin((f - 14) / 3 * math.pi) if 14 <= f <= 36 else 1
        ch.append(pose(cx, cy, (f - 14) * 2 if f >= 14 else 0, pulse,
                       a=0 if 2 <= f < 14 else (1 if f == 1 else lerp(0, 1, (f - 14) / 6))))
        # 2: the cupid's arrow circles the overlay, turning.
        ang = (f - 14) / 41 * 2 * math.pi if f >= 14 else 0
        ch.append(pose(cx + 110 * math.cos(ang), cy + 70 * math.sin(ang), math.degrees(ang) + 90,
                       a=0 if 2 <= f < 14 else 1))
        # 3: a twinkle jumps between two places every frame.
        spot = (40, 40) if f % 2 else (CARD_W - 40, 70)
        ch.append(pose(spot[0], spot[1], a=0 if 2 <= f < 14 else 1))
        # 4: the big heart rises from the bottom and grows over frames 2 to 18.
        t = min(1, max(0, (f - 2) / 16))
        ease = 1 - (1 - t) ** 3
        ch.append(pose(cx, lerp(CARD_H + 60, cy, ease) if f > 1 else cy, 0, lerp(0.3, 1, ease) if f > 1 else 1))
        # 5 to 9: the letters pop in 3 frames apart, overshoot to 1.6 and settle in a row.
        for k in range(5):
            start = 14 + 3 * k
            x = cx + (k - 2) * 48
            if f == 1:
                ch.append(pose(x, 235))
            elif f < start:
                ch.append(pose(x, 235, s=0.01, a=0))
            else:
                u = f - start
                s = 1.6 * min(1, u / 3) if u <= 3 else lerp(1.6, 1, (u - 3) / 4)
                ch.append(pose(x, 235, s=round(s, 3), a=1))
        entry = {"cF": f, "ch": ch}
        if f == 1:
            entry.update(pose(0, 0))
        script[str(f)] = entry
    # The last two frames rest on the end pose.
    script["55"]["ch"] = script["54"]["ch"] = script["53"]["ch"]
    return script


# ---- the collection popup ----

def claim_button(label=""):
    def state(t, b, dy):
        # The label stands one below the top, where the game writes a button's text.
        return [rrect(0, dy, 220, 56, 28, gradient=grad(t, b), line="#FFFFFF", lineWidth=3,
                      shadow={"distance": 3, "alpha": 0.3, "blur": 4}),
                text(label, 22, "#FFFFFF", 0, 13 + dy, 220, name="txt", outline="#1C6A20"),
                rrect(12, 5 + dy, 196, 16, 8, fill="#FFFFFF", fillAlpha=0.3)]
    return {"kind": "SimpleButton", "states": {"up": state("#5CD65F", "#2E9234", 0),
                                                "over": state("#6CE66F", "#2E9234", 0),
                                                "down": state("#2E9234", "#2E9234", 2)}}


def share_check():
    box = lambda ticked: [rrect(0, 0, 28, 28, 8, fill="#FFFFFF", line=ROSE_DARK, lineWidth=2.5)] + (
        [heart(14, 14, 9, fill=ROSE_DARK)] if ticked else [])
    return {"kind": "MovieClip", "frames": 2, "children": [
        {"frames": [1, 1], "children": box(True)}, {"frames": [2, 2], "children": box(False)},
        text("", 15, PLUM, 36, 4, 300, name="shareRewardTxt", align="left")]}


def collection():
    panel = [rrect(112, 40, 800, 690, 44, gradient=grad("#FFF2F7", "#FFD6E6"), line=ROSE_DARK, lineWidth=6,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 12})]
    for i in range(30):
        panel.append(circle(140 + i * 25, 48, 3, fill="#FFFFFF"))
    panel.append(ellipse(312, 250, 400, 380, gradient=grad("#FFFFFF", "#FFD6E6", radial=True), fillAlpha=0.9))
    for x, y, r in [(200, 200, 16), (830, 230, 20), (180, 520, 12), (860, 480, 14), (260, 640, 10), (790, 640, 12)]:
        panel.append(heart(x, y, r, fill=ROSE, fillAlpha=0.35))
    ribbon = [poly([290, 18, 734, 18, 756, 60, 734, 102, 290, 102, 268, 60], gradient=grad(ROSE, ROSE_DARK),
                   line="#FFFFFF", lineWidth=3)]
    reward = [rrect(636, 578, 240, 92, 22, fill="#FFFFFF", fillAlpha=0.8, line="#E8B949", lineWidth=2.5)]
    # The texts the popup fills stand directly in the art, where it looks them up.
    return {"children": [
        {"children": panel}, {"children": ribbon},
        text("", 30, "#FFFFFF", 290, 37, 444, name="titleTxt", outline=WINE),
        text("", 17, PLUM, 150, 116, 724, name="descTxt"),
        text("", 15, "#9A5A78", 150, 146, 724, name="tipTxt"),
        {"children": reward},
        text("", 15, PLUM, 636, 586, 240, name="rewardTitleTxt"),
        text("", 22, "#C97700", 636, 616, 240, name="rewardTxt", outline="#FFFFFF"),
        {"name": "shareCheck", "symbol": "Spl2014Rom_ShareCheck", "x": 150, "y": 690},
        {"name": "claimBtn", "symbol": "Spl2014Rom_ClaimBtn", "x": 402, "y": 614},
        {"name": "closeBtn", "symbol": "Spl2014Rom_CloseBtn", "x": 868, "y": 44}]}


def coll_heart():
    return {"children": glossy_heart(0, 0, 50, "#FF8CB8", ROSE_DARK, width=4) + [
        text("", 20, "#FFFFFF", -50, -10, 100, name="counterTxt", outline=WINE)]}


CELEB_FRAMES = 25


def heart_celeb():
    parts = [{"children": glossy_heart(0, 0, 50, "#FFB3CF", ROSE_DARK, width=4) + [
        text("\u2665", 34, "#FFFFFF", -50, -24, 100)]}]
    for f in range(1, CELEB_FRAMES + 1):
        t = f / CELEB_FRAMES
        bits = []
        for k in range(10):
            a = k / 10 * 2 * math.pi + t
            d = 56 + 44 * t
            bits.append(heart(round(d * math.cos(a), 2), round(d * math.sin(a), 2), 6 + 3 * (k % 2),
                              fill=[ROSE, "#FFE27A", SKY][k % 3], fillAlpha=round(1 - 0.6 * t, 2)))
        bits.append(star(0, 0, 60 + 30 * t, points=12, inner=0.7, fill="#FFFFFF", fillAlpha=round(0.5 * (1 - t), 2)))
        parts.append({"frames": [f, f], "children": bits})
    return {"kind": "MovieClip", "frames": CELEB_FRAMES, "children": parts}


def score_item():
    return {"children": glossy_heart(0, 0, 12, "#FF8CB8", ROSE_DARK) + [text("", 12, "#FFFFFF", -12, -8, 24,
                                                                             name="txt")]}


def heart_fail():
    return {"children": [heart(0, 0, 30, fill="#B48AA0", line="#FFFFFF", lineWidth=2),
                         poly([-4, -26, 4, -8, -3, 4, 5, 24, 0, 26, -8, 4, -1, -8, -8, -24], fill="#FFFFFF")]}


def how_to_play():
    panel = [rrect(132, 104, 760, 560, 40, gradient=grad("#FFF2F7", "#FFD6E6"), line=ROSE_DARK, lineWidth=6,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 12}),
             poly([312, 80, 712, 80, 732, 118, 712, 156, 312, 156, 292, 118], gradient=grad(ROSE, ROSE_DARK),
                  line="#FFFFFF", lineWidth=3),
             text("HOW TO PLAY", 32, "#FFFFFF", 312, 94, 400, outline=WINE)]
    boy = {"children": [{"x": -14, "children": boy_parts()}, {"x": 14, "scaleX": -1, "children": girl_parts()}]}
    steps = [("Daub blue hearts and the boy walks", {"children": glossy_heart(-12, 0, 16, "#8CD0FF", SKY_DARK) +
                                                  [{"x": 16, "y": 18, "children": boy_parts()}]}),
             ("Daub pink hearts and the girl walks", {"children": glossy_heart(12, 0, 16, "#FF8CB8", ROSE_DARK) +
                                                   [{"x": -16, "y": 18, "children": girl_parts()}]}),
             ("When the two meet, it's BINGO!", boy)]
    for i, (caption, picture) in enumerate(steps):
        x = 172 + i * 232
        panel += [rrect(x, 190, 212, 280, 26, gradient=grad("#FFFFFF", "#FFE3EE"), line=ROSE, lineWidth=3),
                  circle(x + 30, 214, 20, gradient=grad("#FFE27A", "#E09A00"), line="#FFFFFF", lineWidth=2),
                  text(str(i + 1), 22, "#FFFFFF", x + 10, 199, 40, outline="#8A5A00"),
                  {"x": x + 106, "y": 330, "scaleX": 2.4, "scaleY": 2.4, "children": picture["children"]},
                  dict(text(caption, 17, PLUM, x + 6, 482, 200), wrap=True, height=56)]
    return {"children": panel + [{"name": "okBtn", "symbol": "Spl2014Rom_OkBtn", "x": 402, "y": 582}]}


SYMBOLS = {
    "Spl2014Rom_Card": card(),
    "Spl2014Rom_NumberCell": number_cell(),
    "Spl2014Rom_Dauber": dauber(),
    "Spl2014Rom_AnimBingo": {"children": bingo_parts()},
    "Spl2014Rom_AnimWalkBoy": {"children": boy_parts()},
    "Spl2014Rom_AnimWalkGirl": {"children": girl_parts()},
    "Spl2014Rom_AnimPropose": {"children": propose_parts()},
    "Spl2014Rom_Collection": collection(),
    "Spl2014Rom_Coll_ScoreItemMc": score_item(),
    "Spl2014Rom_Coll_Heart": coll_heart(),
    "Spl2014Rom_Coll_HeartFail": heart_fail(),
    "Spl2014Rom_Coll_HeartCeleb": heart_celeb(),
    "Spl2014Rom_NumberChart": number_chart(),
    "Spl2014Rom_HowToPlay": how_to_play(),
    "Spl2014Rom_CloseBtn": close_button(),
    "Spl2014Rom_ClaimBtn": claim_button(),
    "Spl2014Rom_OkBtn": claim_button("OK"),
    "Spl2014Rom_ShareCheck": share_check(),
    # The room's collection item as rewards and summaries show it (100 x 100).
    "Spl2014Rom_ItemHeart": {"kind": "Sprite", "width": 100, "height": 100,
                             "children": glossy_heart(50, 50, 42, "#FF8CB8", ROSE_DARK, width=4)},
}

NEW_ASSETS = {
    "card": "Spl2014Rom_Card", "numberCell": "Spl2014Rom_NumberCell", "dauber": "Spl2014Rom_Dauber",
    "goodBingoAnim": "Spl2014Rom_AnimBingo", "animWalkBoy": "Spl2014Rom_AnimWalkBoy",
    "animWalkGirl": "Spl2014Rom_AnimWalkGirl", "animPropose": "Spl2014Rom_AnimPropose",
    "collection": "Spl2014Rom_Collection", "scoreItem": "Spl2014Rom_Coll_ScoreItemMc",
    "heart": "Spl2014Rom_Coll_Heart", "heartFail": "Spl2014Rom_Coll_HeartFail",
    "heartCeleb": "Spl2014Rom_Coll_HeartCeleb", "gameNumberChart": "Spl2014Rom_NumberChart",
}


def configuration():
    return {
        "package": PACKAGE,
        "contactClass": "SplRoom2014RomanceClasses",
        "classes": {
            "classRoomModel": "SplRoom2014RomanceRoomModel",
            "classCardModel": "SplRoom2014RomanceCardModel",
            "classCardView": "SplRoom2014RomanceCardView",
            "classCellView": "SplRoom2014RomanceCellView",
            "classBingoAnimGood": "SplRoom2014RomanceBingoAnim",
            "classPopupCollection": "SplRoom2014RomanceCollection",
        },
        "models": [["::SplRoom2014RomanceCardModel"]],
        "viewMediators": [["::SplRoom2014RomanceCardView", "::SplRoom2014RomanceCardMediator"],
                          ["::SplRoom2014RomanceCellView", "::SplRoom2014RomanceCellMediator"],
                          ["::SplRoom2014RomanceCollection", "::SplRoom2014RomanceCollectionMediator"]],
        "assets": [{"id": "92", "linkages": list(NEW_ASSETS.values())}],
        "newAssets": NEW_ASSETS,
        "howToPlayPopupAsset": "100",
        "numberChartColor": "0xFF54B7",
        "daubsPerCharacter": 4,
        "collection": {"milestones": [0, 3, 6], "scores": [[n, s] for n, s in zip(range(1, 11),
                                                                                  [2, 4, 6, 10, 15, 20, 30, 45, 65,
                                                                                   100])],
                       "heartScales": {"min": 0.2, "max": 1.55}},
    }


def scripts():
    boy = walk_script(boy_parts(), [(0, False), (26, False), (-30, True), (0, True), (-26, False), (30, True)])
    girl = walk_script(girl_parts(), [(0, False), (24, False), (0, True), (-24, False), (-28, True)])
    return [("BINGO_ANIM", bingo_script(), "bingoAnim"), ("BOY_PROPOSE", propose_script(), "boyPropose"),
            ("BOY_WALK", boy, "boyWalk"), ("GRL_WALK", girl, "girlWalk")]


def write_scripts():
    out = ['#include "bingo/roomextensions/special/romance_2014/AnimScripts.h"', "",
           '#include "platform/value/Json.h"', "",
           "// Written by scripts/art/romance_room.py.", "", "namespace bingo::romance2014 {", ""]
    for name, script, _ in scripts():
        body = json.dumps(script, separators=(",", ":"))
        out.append('const char* const AnimScripts::%s = R"json(%s)json";' % (name, body))
        out.append("")
    out += ["namespace {", "", "platform::Value parsed(const char* text) {",
            "    return platform::Json::parseOr(text, platform::Value::object());", "}", "", "}  // namespace", ""]
    for name, _, getter in scripts():
        out += ["const platform::Value& AnimScripts::%s() {" % getter,
                "    static const platform::Value script = parsed(%s);" % name, "    return script;", "}", ""]
    out += ["}  // namespace bingo::romance2014", ""]
    path = os.path.join(ROOT, "src", "bingo", "roomextensions", "special", "romance_2014", "AnimScripts.cpp")
    with open(path, "w") as f:
        f.write("\n".join(out))
    subprocess.run(["clang-format", "-i", path], check=True)


def main():
    symbols = {}
    for name, definition in SYMBOLS.items():
        symbols[name] = scaled(definition, 1)
        symbols[name + "_2x"] = scaled(definition, 2)
    with open(os.path.join(ROOT, "assets", "art", "romance_2014.json"), "w") as f:
        json.dump({"library": "romance_2014", "symbols": symbols}, f, separators=(",", ":"))
        f.write("\n")
    with open(os.path.join(ROOT, "assets", "rooms", "romance_2014.json"), "w") as f:
        f.write("// Sweethearts, the romance room: written by scripts/art/romance_room.py.\n")
        json.dump(configuration(), f, separators=(",", ":"))
        f.write("\n")
    write_scripts()


if __name__ == "__main__":
    main()
