#!/usr/bin/env python3
"""Writes the nut-cracking room Nut Cracker: its art library (assets/art/rm_21.json, asset 1023,
with the how-to-play popup as asset 1123) and its room configuration (assets/rooms/rm_21.json)
with the keyframe script of the win.

The theme is an autumn wood: a card of warm oak with falling leaves, a branch below the grid
where five nuts lie (acorn, almond, hazelnut, macadamia, walnut), each cracking in four stages
as stars fly in from the daubed cells, and a red squirrel who runs along the branch to take
every nut that opens. The win is the squirrel's feast with the card's first nut held high; the
collection fills five wooden bowls, one per kind. Symbols are drawn at art scale 1 and again
with "_2x".

    python3 scripts/art/rm_21_room.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rm_07_room import PLUM, circle, frames, grad, lerp, poly, rrect, scaled, star, text  # noqa: E402
from walker_rooms import button, close_button, ellipse, how_to_play, share_check, sparkle  # noqa: E402
from room_library import daub_mark  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PACKAGE = "com.torvik.bingo.roomextensions.special.rm_21"

# The card view puts cell (c, r) at (13.25 + 52.75 c, 53.15 + 52.75 r), the nut of column c at
# (13.25 + 52.75 c, 272.2) drawn at 0.75 and the squirrel at (13.25 + 52.75 c, 296.8).
CELL_X, CELL_Y, PITCH = 13.25, 53.15, 52.75
COLUMNS, ROWS = 5, 4
NUT_Y, SQUIRREL_Y = 272.2, 296.8
CARD_W, CARD_H = 290, 345
CX = CY = PITCH / 2
# A nut is drawn round its centre (NUT_C, NUT_C), so at 0.75 its centre meets the star's landing
# place half a cell from the nut's corner.
NUT_C = PITCH / 2 / 0.75
BARK, BARK_DARK, OAK, LEAF = "#8A5A2B", "#5A3212", "#E9B872", "#E5702A"
KINDS = ["acorn", "almond", "hazelnut", "macademia", "walnut"]
TARGET = 10  # the collection's kind target: the bowls' frames 0 to 10


# ---- the five nuts, drawn round (0, 0), about 56 across ----

def shell_colours(kind):
    return {"acorn": ("#C98A3A", "#7A4A1A"), "almond": ("#E8C08A", "#B07A40"),
            "hazelnut": ("#B8692E", "#6B3F1E"), "macademia": ("#D9B98A", "#8A6A3A"),
            "walnut": ("#C8A070", "#7A5A32")}[kind]


def kernel(kind):
    colour = {"acorn": "#F6E3B0", "almond": "#F3DDB8", "hazelnut": "#F0D8A8", "macademia": "#FFF3D6",
              "walnut": "#E9C98A"}[kind]
    return [ellipse(-13, -10, 26, 24, gradient=grad("#FFFFFF", colour, radial=True), line="#B08A50", lineWidth=1.2),
            ellipse(-7, -6, 8, 5, fill="#FFFFFF", fillAlpha=0.7)]


def whole_nut(kind):
    top, bottom = shell_colours(kind)
    g = grad(top, bottom)
    if kind == "acorn":
        return [ellipse(-17, -10, 34, 36, gradient=g, line=BARK_DARK, lineWidth=1.6),
                ellipse(-20, -20, 40, 18, gradient=grad("#9A6A32", "#5A3212"), line=BARK_DARK, lineWidth=1.6),
                rrect(-2.5, -28, 5, 10, 3, fill=BARK_DARK)] + \
               [circle(-12 + 6 * k, -13 + (k % 2) * 3, 1.6, fill="#C98A3A", fillAlpha=0.8) for k in range(5)] + \
               [ellipse(-10, -4, 8, 12, fill="#FFFFFF", fillAlpha=0.35)]
    if kind == "almond":
        return [poly([0, -26, 13, -12, 17, 6, 10, 20, 0, 25, -10, 20, -17, 6, -13, -12], gradient=g,
                     line="#8A5A2B", lineWidth=1.6)] + \
               [circle(-6 + 6 * (k % 3), -10 + 8 * (k // 3), 1.2, fill="#8A5A2B", fillAlpha=0.6) for k in range(9)] + \
               [ellipse(-9, -14, 6, 14, fill="#FFFFFF", fillAlpha=0.35)]
    if kind == "hazelnut":
        return [circle(0, 3, 20, gradient=grad(top, bottom, radial=True), line=BARK_DARK, lineWidth=1.6),
                poly([-12, -12, 12, -12, 8, -4, -8, -4], fill="#E9C98A", line=BARK_DARK, lineWidth=1.2),
                poly([-2, -16, 2, -16, 1, -25, -1, -25], fill=BARK_DARK),
                ellipse(-12, -2, 8, 12, fill="#FFFFFF", fillAlpha=0.35)]
    if kind == "macademia":
        return [circle(0, 0, 21, gradient=grad("#F0DCB8", bottom, radial=True), line="#6B4A22", lineWidth=1.6),
                circle(4, -8, 3, fill="#6B4A22", fillAlpha=0.7),
                ellipse(-12, -12, 10, 8, fill="#FFFFFF", fillAlpha=0.45)]
    return [ellipse(-21, -19, 42, 40, gradient=grad(top, bottom, radial=True), line="#5A3A1A", lineWidth=1.6),
            poly([0, -19, 1, 20, -1, 20], fill="#5A3A1A"),
            ellipse(-15, -9, 10, 5, fill="#7A5A32", fillAlpha=0.55), ellipse(-13, 2, 9, 5, fill="#7A5A32", fillAlpha=0.55),
            ellipse(5, -9, 10, 5, fill="#7A5A32", fillAlpha=0.55), ellipse(4, 2, 9, 5, fill="#7A5A32", fillAlpha=0.55),
            ellipse(-14, -14, 8, 8, fill="#FFFFFF", fillAlpha=0.35)]


def crack_lines(stage):
    """Zigzag cracks that spread across the shell with the stage."""
    lines = [[-2, -18, 2, -10, -3, -3, 2, 4],
             [2, 4, -4, 12, 1, 20],
             [-3, -3, -13, 0, -17, 6],
             [2, 4, 12, 1, 17, 8]]
    parts = []
    for k in range(min(stage, 3) + (1 if stage >= 3 else 0)):
        pts = lines[k]
        for a in range(0, len(pts) - 2, 2):
            x1, y1, x2, y2 = pts[a], pts[a + 1], pts[a + 2], pts[a + 3]
            dx, dy = y2 - y1, x1 - x2
            n = math.hypot(dx, dy) or 1
            w = 1.2 / n
            parts.append(poly([x1 + dx * w, y1 + dy * w, x2 + dx * w, y2 + dy * w, x2 - dx * w, y2 - dy * w,
                               x1 - dx * w, y1 - dy * w], fill="#3A1E0A"))
    return parts


def nut_stage(kind, stage):
    """Stage 0 whole, 1 to 3 cracking, 4 split open on its kernel."""
    if stage < 4:
        parts = whole_nut(kind) + crack_lines(stage)
        if stage == 3:
            parts += [sparkle(18, -18, 5, "#FFF6A0")]
        return parts
    left = {"x": -9, "y": 4, "rotation": -28, "children": [
        {"x": 0, "y": 0, "scaleX": 0.55, "scaleY": 0.9, "children": whole_nut(kind)}]}
    right = {"x": 11, "y": 4, "rotation": 28, "children": [
        {"x": 0, "y": 0, "scaleX": 0.55, "scaleY": 0.9, "children": whole_nut(kind)}]}
    return [left, right, {"x": 1, "y": -2, "children": kernel(kind)},
            sparkle(-16, -18, 6, "#FFFFFF"), sparkle(18, -14, 5, "#FFF6A0")]


def card_nut(kind):
    children = [{"frames": [s + 1, s + 1], "x": NUT_C, "y": NUT_C,
                 "children": [ellipse(-20, 18, 40, 10, fill="#000000", fillAlpha=0.22)] + nut_stage(kind, s)}
                for s in range(5)]
    return {"kind": "MovieClip", "frames": 5, "labels": {"cardNut_%d" % s: s + 1 for s in range(5)},
            "children": children}


# ---- squirrel, star and the card ----

def squirrel_parts():
    """A red squirrel facing right, feet on the line y = 40, about 52 wide."""
    fur, belly = grad("#E5702A", "#A8401A"), "#FFE3C0"
    return [ellipse(4, 36, 44, 8, fill="#000000", fillAlpha=0.2),
            # the bushy tail curling up behind
            ellipse(-2, -6, 26, 40, gradient=fur, line="#7A2A10", lineWidth=1.5),
            ellipse(2, -14, 22, 22, gradient=fur, line="#7A2A10", lineWidth=1.5),
            ellipse(6, -8, 10, 26, fill="#FFB070", fillAlpha=0.6),
            # body, belly, feet
            ellipse(16, 10, 24, 30, gradient=fur, line="#7A2A10", lineWidth=1.5),
            ellipse(24, 16, 12, 20, fill=belly),
            ellipse(14, 34, 14, 7, fill="#A8401A"), ellipse(30, 34, 14, 7, fill="#A8401A"),
            # head with ear tufts, eye, nose and cheek
            circle(36, 6, 11, gradient=fur, line="#7A2A10", lineWidth=1.5),
            poly([28, -2, 30, -14, 34, -3], fill="#C8501E", line="#7A2A10", lineWidth=1),
            poly([36, -3, 40, -13, 42, -1], fill="#C8501E", line="#7A2A10", lineWidth=1),
            circle(39, 4, 2.6, fill="#2A1A10"), circle(39.8, 3.2, 0.9, fill="#FFFFFF"),
            circle(47, 8, 2, fill="#2A1A10"), circle(38, 11, 3, fill="#FF8CA8", fillAlpha=0.6),
            # paws held up
            ellipse(30, 18, 8, 6, fill="#C8501E")]


def squirrel():
    return {"children": squirrel_parts()}


def flying_star():
    return {"children": [star(0, 0, 13, points=5, inner=0.45, gradient=grad("#FFF6A0", "#FFC933", radial=True),
                              line="#E09A00", lineWidth=1.5, glow={"color": "#FFF6A0", "blur": 8, "strength": 2}),
                         circle(-3, -3, 2.5, fill="#FFFFFF", fillAlpha=0.8)]}


def leaf(x, y, r, rotation, colour):
    return {"x": x, "y": y, "rotation": rotation, "children": [
        poly([0, -r, r * 0.6, -r * 0.2, r * 0.35, r * 0.6, 0, r, -r * 0.35, r * 0.6, -r * 0.6, -r * 0.2],
             fill=colour, line="#7A2A10", lineWidth=0.8),
        poly([0, -r * 0.8, 0.5, r, -0.5, r], fill="#7A2A10", fillAlpha=0.6)]}


def card():
    frame = [rrect(-4, -4, CARD_W + 8, CARD_H + 8, 34, gradient=grad("#C98A3A", "#7A4A1A"), line="#4A2A10",
                   lineWidth=3, shadow={"distance": 8, "alpha": 0.3, "blur": 10}),
             rrect(3, 3, CARD_W - 6, CARD_H - 6, 28, gradient=grad("#FFF1D6", OAK))]
    grid = [rrect(CELL_X - 5, CELL_Y - 5, COLUMNS * PITCH + 10, ROWS * PITCH + 10, 16, fill="#FFFFFF",
                  fillAlpha=0.55, line="#FFFFFF", lineWidth=2)]
    # The branch the nuts lie on and the squirrel runs along.
    branch = [rrect(4, 300, CARD_W - 8, 20, 10, gradient=grad("#9A6A32", BARK_DARK), line="#4A2A10", lineWidth=1.5),
              rrect(14, 304, CARD_W - 28, 4, 2, fill="#C98A3A", fillAlpha=0.6),
              poly([220, 302, 250, 286, 262, 292, 236, 306], fill=BARK, line="#4A2A10", lineWidth=1)]
    for k in range(COLUMNS):
        x = CELL_X + k * PITCH + PITCH / 2
        branch.append(ellipse(x - 22, 296, 44, 12, fill="#5A3212", fillAlpha=0.35))
    leaves = [leaf(258, 296, 9, 30, "#E5702A"), leaf(26, 328, 8, -40, "#FFC933"), leaf(150, 330, 7, 70, "#C8401E"),
              leaf(276, 330, 8, -10, "#FFA31A")]
    # The counter badge in the header: an acorn and "collected/target".
    counter = [rrect(196, 12, 84, 32, 16, fill="#FFFFFF", line="#C98A00", lineWidth=2.5,
                     shadow={"distance": 2, "alpha": 0.3, "blur": 3}),
               {"x": 212, "y": 28, "scaleX": 0.4, "scaleY": 0.4, "children": whole_nut("acorn")},
               text("0/0", 17, BARK_DARK, 224, 15, 54, name="counterTxt")]
    return {"children": frame + grid + branch + leaves + counter}


def bingo_text():
    """The title laid over an active card, left of the counter."""
    return {"children": [
        poly([10, 10, 176, 10, 188, 28, 176, 46, 10, 46, 20, 28], gradient=grad("#D6246E", "#A8124F"),
             line="#FFE27A", lineWidth=2.5, shadow={"distance": 3, "alpha": 0.4, "blur": 4}),
        text("NUT CRACKER", 18, "#FFFFFF", 18, 15, 162, outline="#5C0A2A"),
        leaf(14, 14, 8, -30, "#FFC933")]}


def number_cell():
    tile = [rrect(3, 3, PITCH - 6, PITCH - 6, 12, gradient=grad("#FFFFFF", "#FFF1D6"), line="#E0B070",
                  lineWidth=1.5)]
    # The tile covers the dauber under it, so the daubed frame carries the daub itself.
    return {"kind": "MovieClip", "frames": 2, "children": [
        {"frames": [1, 2], "children": tile}, {"frames": [2, 2], "children": daub_mark(CX, CY, 20)},
        text("", 20, PLUM, 0, CY - 15, PITCH, name="txt", frames=[1, 1]),
        text("", 20, "#FFFFFF", 0, CY - 15, PITCH, name="txt", outline="#5C0A2A", frames=[2, 2])]}


def dauber():
    return {"children": [circle(CX, CY, 20, fill="#E6007E", fillAlpha=0.8),
                         circle(CX - 7, CY - 7, 4.5, fill="#FFFFFF", fillAlpha=0.7),
                         leaf(CX + 9, CY - 9, 6, 35, "#FFC933")]}


# ---- the win: the squirrel's feast over the card, the first nut held high ----

WIN_FRAMES = 40


def win_nuts():
    return {"kind": "MovieClip", "frames": 5,
            "children": [{"frames": [k + 1, k + 1], "children": nut_stage(kind, 4)} for k, kind in enumerate(KINDS)]}


def bingo_anim():
    veil = {"children": [rrect(0, 0, CARD_W, CARD_H, 30, fill="#4A2A10", fillAlpha=0.55)]}
    burst = {"children": [star(0, 0, 90, points=16, inner=0.55, gradient=grad("#FFF6A0", "#FFC933", radial=True,
                                                                                alphas=[0.9, 0]))]}
    leaves = [{"children": [leaf(0, 0, 12, 0, c)]} for c in ("#E5702A", "#FFC933", "#C8401E", "#FFA31A")]
    hero = {"children": [{"x": -52, "y": -40, "scaleX": 2, "scaleY": 2, "children": squirrel_parts()}]}
    title = {"children": [poly([-110, -26, 110, -26, 126, 0, 110, 26, -110, 26, -126, 0],
                               gradient=grad("#D6246E", "#8A0F48"), line="#FFE27A", lineWidth=3),
                          text("BINGO!", 32, "#FFFFFF", -110, -22, 220, outline="#5C0A2A")]}
    return {"children": [veil, burst] + leaves + [hero,
                                                  {"name": "nut_1", "symbol": "SplRm21_WinNuts"},
                                                  {"name": "nut_2", "symbol": "SplRm21_WinNuts"}, title]}


def win_script():
    drops = [(40, 0.0), (120, 0.3), (200, 0.6), (260, 0.15)]

    def pose(f):
        out = [{"x": 0, "y": 0, "sX": 1, "sY": 1, "a": lerp(0, 1, (f - 1) / 6)}]
        spin = lerp(0.6, 1.1, (f - 4) / 10)
        out.append({"x": CARD_W / 2, "y": 160, "sX": spin, "sY": spin, "a": lerp(0, 1, (f - 4) / 6)})
        for x, phase in drops:
            t = ((f / WIN_FRAMES) + phase) % 1
            out.append({"x": x + 14 * math.sin(t * 6.28), "y": lerp(-20, CARD_H + 10, t), "sX": 1, "sY": 1,
                        "a": 1 if f > 2 else 0})
        hop = abs(math.sin(f / 5)) * 12
        out.append({"x": CARD_W / 2 - 40, "y": 230 - hop, "sX": 1, "sY": 1, "a": 1 if f >= 6 else 0})
        lift = lerp(0, 1.6, (f - 10) / 8) if f <= 18 else lerp(1.6, 1.4, (f - 18) / 4)
        out.append({"x": CARD_W / 2 + 30, "y": lerp(200, 150, (f - 10) / 8), "sX": lift, "sY": lift,
                    "a": 1 if f >= 10 else 0})
        out.append({"x": 0, "y": 0, "sX": 0, "sY": 0, "a": 0})
        pop = lerp(0, 1.15, (f - 14) / 6) if f <= 20 else lerp(1.15, 1, (f - 20) / 4)
        out.append({"x": CARD_W / 2, "y": 60, "sX": pop, "sY": pop, "a": 1 if f >= 14 else 0})
        return out
    return frames(WIN_FRAMES, pose)


# ---- the collection: five wooden bowls that fill with their kind ----

BOWL_X0, BOWL_STEP, BOWL_Y = 150, 182, 330
BOWL_R = 70


def bowl_segment(level):
    """The lower part of the bowl's disc up to the level (0 to 1), as a polygon."""
    if level <= 0:
        return []
    h = -BOWL_R + 2 * BOWL_R * (1 - level)
    top = max(-1.0, min(1.0, h / BOWL_R))
    a0 = math.asin(top)
    pts = []
    steps = 24
    for k in range(steps + 1):
        a = a0 + (math.pi - 2 * a0) * k / steps
        pts += [round(BOWL_R * math.cos(a), 2), round(BOWL_R * math.sin(a), 2)]
    return [poly(pts, gradient=grad("#FFD27A", "#E5702A"), fillAlpha=0.75)]


def collection_nut(kind):
    children = []
    for n in range(TARGET + 1):
        full = n == TARGET
        parts = [circle(0, 0, BOWL_R + 6, fill="#FFFFFF", line="#E8B949" if not full else "#FFC933", lineWidth=5,
                        shadow={"distance": 4, "alpha": 0.3, "blur": 6}),
                 circle(0, 0, BOWL_R, gradient=grad("#FFF6E0", "#F3DDB8"))]
        parts += bowl_segment(n / TARGET)
        nut = {"x": 0, "y": -2, "scaleX": 1.7, "scaleY": 1.7, "alpha": round(0.35 + 0.65 * n / TARGET, 3),
               "children": nut_stage(kind, 4) if full else whole_nut(kind)}
        parts.append(nut)
        if full:
            parts += [sparkle(-48, -44, 10, "#FFF6A0"), sparkle(52, -36, 8, "#FFFFFF"), sparkle(40, 50, 7, "#FFF6A0")]
        children.append({"frames": [n + 1, n + 1], "children": parts})
    return {"kind": "MovieClip", "frames": TARGET + 1,
            "labels": {"collectionNut_%d" % n: n + 1 for n in range(TARGET + 1)}, "children": children}


def reward_group(i):
    return {"name": "btn_%d" % i, "x": BOWL_X0 + (i - 1) * BOWL_STEP - 70, "y": BOWL_Y + 132, "children": [
        rrect(0, 0, 140, 40, 20, fill="#FFF6E0", line="#C98A00", lineWidth=2),
        {"x": 24, "y": 20, "scaleX": 0.55, "scaleY": 0.55, "children": [
            circle(0, 0, 22, gradient=grad("#FFE27A", "#E09A00"), line="#8A5A00", lineWidth=2),
            star(0, 0, 12, points=5, inner=0.45, fill="#FFFFFF", fillAlpha=0.9)]},
        text("", 18, BARK_DARK, 40, 8, 92, name="rewardTxt"),
        {"name": "claimBtn", "symbol": "SplRm21_KindClaimBtn", "x": 10, "y": 46}]}


def collection_popup():
    panel = [rrect(30, 40, 970, 690, 40, fill="#FFF6E0", line="#E8B949", lineWidth=6,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 12}),
             rrect(50, 150, 930, 440, 28, gradient=grad("#FFE9C8", "#E9B872"), line="#FFFFFF", lineWidth=3)]
    for k, c in enumerate(["#E5702A", "#FFC933", "#C8401E", "#FFA31A", "#E5702A", "#FFC933", "#C8401E"]):
        panel.append(leaf(80 + k * 140, 168 + (k % 2) * 14, 10, 20 * k, c))
    ribbon = [poly([282, 18, 742, 18, 762, 56, 742, 94, 282, 94, 262, 56], gradient=grad("#D6246E", "#A8124F"),
                   line="#FFE27A", lineWidth=3)]
    parts = [{"children": panel}, {"children": ribbon},
             {"x": 150, "y": 30, "scaleX": 1.3, "scaleY": 1.3, "children": squirrel_parts()},
             text("", 30, "#FFFFFF", 282, 33, 460, name="titleTxt", outline="#5C0A2A"),
             text("", 17, PLUM, 80, 104, 860, name="descTxt", lines=2)]
    for i, kind in enumerate(KINDS, start=1):
        x = BOWL_X0 + (i - 1) * BOWL_STEP
        parts += [{"name": "nut_%d" % i, "symbol": "SplRm21_CollNut_" + kind, "x": x, "y": BOWL_Y - 60},
                  rrect(x - 50, BOWL_Y + 36, 100, 34, 17, fill="#FFFFFF", line="#C98A00", lineWidth=2.5),
                  text("", 20, BARK_DARK, x - 50, BOWL_Y + 40, 100, name="count_%d" % i),
                  reward_group(i)]
    parts += [{"name": "claimBtn", "symbol": "SplRm21_ClaimBtn", "x": 437, "y": 640},
              {"name": "shareCheck", "symbol": "SplRm21_ShareCheck", "x": 80, "y": 682},
              {"name": "closeBtn", "symbol": "SplRm21_CloseBtn", "x": 960, "y": 26}]
    return {"children": parts}


def how_to_play_popup():
    cell = [rrect(-26, -26, 52, 52, 12, gradient=grad("#FFE9C8", "#FFC98A"), line="#FFFFFF", lineWidth=2),
            text("7", 20, "#8A3A10", -26, -14, 52), circle(0, 0, 20, fill="#E6007E", fillAlpha=0.8),
            {"x": 24, "y": -22, "children": flying_star()["children"]}]
    crack = [{"x": -14, "y": 0, "scaleX": 0.8, "scaleY": 0.8, "children": nut_stage("hazelnut", 4)},
             {"x": 12, "y": 6, "scaleX": 0.55, "scaleY": 0.55, "children": squirrel_parts()}]
    nuts = [{"x": -20 + 20 * k, "y": -10 + (k % 2) * 16, "scaleX": 0.45, "scaleY": 0.45,
             "children": whole_nut(kind)} for k, kind in enumerate(["acorn", "walnut", "almond"])]
    return how_to_play("HOW TO PLAY", [
        ("Every daub sends a star to the nut below its column.", cell),
        ("Four cracks open the nut: the squirrel takes it.", crack),
        ("Collect the room's nuts: BINGO! Gather 10 of a kind for its reward.", nuts)],
        ("#3FA9F5", "#1F78C8", "SplRm21_OkBtn"))


SYMBOLS = {
    "SplRm21_Card": card(),
    "SplRm21_NumberCell": number_cell(),
    "SplRm21_Dauber": dauber(),
    "SplRm21_Squirrel": squirrel(),
    "SplRm21_Star": flying_star(),
    "SplRm21_BingoText": bingo_text(),
    "SplRm21_WinNuts": win_nuts(),
    "SplRm21_BingoAnim": bingo_anim(),
    "SplRm21_Collection": collection_popup(),
    "SplRm21_ClaimBtn": button("#1C6B20", "#46C04A", "#2E9234", 150, 44, size=18),
    "SplRm21_KindClaimBtn": button("#1C6B20", "#46C04A", "#2E9234", 120, 34, size=15),
    "SplRm21_CloseBtn": close_button(),
    "SplRm21_ShareCheck": share_check(),
    "SplRm21_OkBtn": button("#1C6B20", "#46C04A", "#2E9234", 200, 56, size=24, label="OK"),
    "SplRm21_HowToPlay": how_to_play_popup(),
}
for _kind in KINDS:
    SYMBOLS["SplRm21_" + _kind.capitalize()] = card_nut(_kind)
    SYMBOLS["SplRm21_CollNut_" + _kind] = collection_nut(_kind)

NEW_ASSETS = {"card": "SplRm21_Card", "numberCell": "SplRm21_NumberCell", "dauber": "SplRm21_Dauber",
              "squirrel": "SplRm21_Squirrel", "star": "SplRm21_Star", "bingoText": "SplRm21_BingoText",
              "goodBingoAnim": "SplRm21_BingoAnim", "collection": "SplRm21_Collection"}
NEW_ASSETS.update({kind: "SplRm21_" + kind.capitalize() for kind in KINDS})
LINKAGES = list(NEW_ASSETS.values())


def configuration():
    return {
        "package": PACKAGE,
        "contactClass": "SplRoom21JackCrackerClasses",
        "classes": {"classRoomModel": "SplRoom21RoomModel", "classCardModel": "SplRoom21CardModel",
                    "classCardView": "SplRoom21CardView", "classCellView": "SplRoom21CellView",
                    "classBingoAnimGood": "SplRoom21BingoAnim", "classPopupCollection": "SplRoom21Collection"},
        "models": [["::SplRoom21CardModel"]],
        "viewMediators": [["::SplRoom21CardView", "::SplRoom21CardMediator"],
                          ["::SplRoom21CellView", "::SplRoom21CellMediator"],
                          ["::SplRoom21Collection", "::SplRoom21CollectionMediator"]],
        "assets": [{"id": "1023", "linkages": LINKAGES}],
        "newAssets": NEW_ASSETS,
        "howToPlayPopupAsset": "1123",
        "numberChartColor": "0xC8501E",
        "bingoScript": win_script(),
    }


def main():
    symbols = {}
    for name, definition in SYMBOLS.items():
        symbols[name] = scaled(definition, 1)
        symbols[name + "_2x"] = scaled(definition, 2)
    with open(os.path.join(ROOT, "assets", "art", "rm_21.json"), "w") as f:
        json.dump({"library": "rm_21", "symbols": symbols}, f, separators=(",", ":"))
        f.write("\n")
    with open(os.path.join(ROOT, "assets", "rooms", "rm_21.json"), "w") as f:
        f.write("// Nut Cracker, the nut-cracking room: written by scripts/art/rm_21_room.py.\n")
        json.dump(configuration(), f, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main()
