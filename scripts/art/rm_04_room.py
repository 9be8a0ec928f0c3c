#!/usr/bin/env python3
"""Writes the cracking-blocks room Ice Breaker: its art library (assets/art/rm_04.json, asset 155,
also the room's how-to-play art, asset 160), the 60-number chart library (assets/art/chart_60.json,
asset 101), the room configuration (assets/rooms/rm_04.json) and the win's keyframe script, which
the room carries in its code (src/bingo/roomextensions/special/rm_04/SplRoom04AnimationScripts.cpp).

The theme is a glacier cave: a frosty blue card with a silver rim, numbers on frosted cells in
four columns, and beside them a tower of five ice blocks holding a glass marble in the card's
colour; blocks crack and shatter, the marble drops through, and the collection is the five
marbles. Symbols are drawn at art scale 1 and again with "_2x".

    python3 scripts/art/rm_04_room.py
"""
import copy
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rm_03_room import claim_button, close_button, ok_button, share_check  # noqa: E402
from rm_07_room import PLUM, circle, frames, grad, lerp, poly, rrect, scaled, star, text  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PACKAGE = "com.torvik.bingo.roomextensions.special.rm_04"

CARD_W, CARD_H = 304, 322
# The card view puts cell (c, r) at (21 + 52.4 c, 47 + 52.4 r); the block tower's layers stand at
# (229, 46), a block every 52.5, the marble's centre at (32, 32) inside its block.
CELL_X, CELL_Y, PITCH = 21, 47, 52.4
TOWER_X, TOWER_Y, BLOCK_STEP = 229, 46, 52.5
BLOCK_W, BLOCK_H = 64, 52
BALL_X, BALL_Y, BALL_R = 32, 32, 15
COLUMNS = ["#2D8CFF", "#FF4D4D", "#C9CED6", "#3CC13B"]
COLUMNS_DARK = ["#1A5FB8", "#C42C2C", "#8E949E", "#248A23"]
ICE = ["#E8F8FF", "#9ED8F5"]
DEEP = ["#2B6FB8", "#123A73"]
# The marbles, one a card item: body, light, dark.
MARBLES = [
    ("#FF4D6D", "#FFC2CE", "#A0102E"),  # 1 ruby
    ("#FFB020", "#FFE6A8", "#B06A00"),  # 2 amber
    ("#3CC13B", "#BDF5BC", "#1A6E1A"),  # 3 jade
    ("#2D8CFF", "#B8DAFF", "#123E8C"),  # 4 sapphire
    ("#B06CFF", "#E4CCFF", "#5A1FA0"),  # 5 amethyst
]


def marble(kind, r):
    body, light, dark = MARBLES[(kind - 1) % len(MARBLES)]
    return [circle(0, r * 0.12, r, fill="#000000", fillAlpha=0.18),
            circle(0, 0, r, gradient=grad(light, dark, radial=True), line=dark, lineWidth=1.2),
            # The coloured ribbons twisted inside the glass.
            {"rotation": 35, "children": [{"shape": "ellipse", "x": round(-r * 0.85, 2), "y": round(-r * 0.22, 2),
                                           "width": round(r * 1.7, 2), "height": round(r * 0.44, 2), "fill": body,
                                           "fillAlpha": 0.75}]},
            {"rotation": -40, "children": [{"shape": "ellipse", "x": round(-r * 0.7, 2), "y": round(-r * 0.12, 2),
                                            "width": round(r * 1.4, 2), "height": round(r * 0.24, 2),
                                            "fill": light, "fillAlpha": 0.8}]},
            circle(-r * 0.35, -r * 0.4, r * 0.28, fill="#FFFFFF", fillAlpha=0.85),
            circle(r * 0.35, r * 0.42, r * 0.1, fill="#FFFFFF", fillAlpha=0.5)]


def snowflake(cx, cy, r, color="#FFFFFF", alpha=0.8):
    parts = []
    for k in range(6):
        a = k * math.pi / 3
        x2, y2 = cx + r * math.cos(a), cy + r * math.sin(a)
        parts.append(poly([cx, cy, x2 + 1.2 * math.sin(a), y2 - 1.2 * math.cos(a), x2 - 1.2 * math.sin(a),
                           y2 + 1.2 * math.cos(a)], fill=color, fillAlpha=alpha))
    parts.append(circle(cx, cy, r * 0.22, fill=color, fillAlpha=alpha))
    return parts


# ---- card, cells, dauber ----

def card():
    panel = [rrect(0, 0, CARD_W, CARD_H, 28, gradient=grad("#CFEFFF", "#6FB6E6"), line="#E8F4FF", lineWidth=5,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 10}),
             rrect(5, 5, CARD_W - 10, CARD_H - 10, 23, line="#FFFFFF", lineWidth=1.2, fillAlpha=0),
             # Frost along the top edge.
             {"shape": "ellipse", "x": 24, "y": 6, "width": CARD_W - 48, "height": 40, "fill": "#FFFFFF",
              "fillAlpha": 0.35}]
    for x in (12, 60, 118, 170, 226, 282):
        panel.append(poly([x - 8, 2, x + 8, 2, x + 2, 14, x, 22, x - 2, 14], fill="#FFFFFF", fillAlpha=0.8))
    heads = []
    for c in range(4):
        x = CELL_X + c * PITCH + 3
        heads.append(rrect(round(x, 2), 12, PITCH - 6, 29, 13, gradient=grad(COLUMNS[c], COLUMNS_DARK[c]),
                           line="#FFFFFF", lineWidth=1.5))
        heads.append(text("BING"[c], 19, "#FFFFFF", round(x, 2), 13, PITCH - 6, outline=PLUM))
    grid = [rrect(CELL_X - 2, CELL_Y - 2, round(4 * PITCH + 4, 2), round(5 * PITCH + 4, 2), 14,
                  gradient=grad(DEEP[0], DEEP[1]), fillAlpha=0.85)]
    for c in range(4):
        for r in range(5):
            grid.append(rrect(round(CELL_X + c * PITCH + 2, 2), round(CELL_Y + r * PITCH + 2, 2), PITCH - 4,
                              PITCH - 4, 12, gradient=grad("#FFFFFF", "#DDF1FC")))
    # The tower's shaft, behind the blocks.
    shaft = [rrect(TOWER_X - 4, TOWER_Y - 6, BLOCK_W + 8, round(5 * BLOCK_STEP + 10, 2), 16,
                   gradient=grad("#0E3566", "#061A38"), line="#E8F4FF", lineWidth=2),
             rrect(TOWER_X + 2, TOWER_Y - 2, BLOCK_W - 4, 10, 5, fill="#FFFFFF", fillAlpha=0.12)]
    badge = [rrect(TOWER_X - 2, 8, BLOCK_W + 4, 34, 14, gradient=grad("#FFE27A", "#E09A00"), line="#FFFFFF",
                   lineWidth=1.5),
             text("ICE", 17, "#FFFFFF", TOWER_X - 2, 14, BLOCK_W + 4, outline="#8A5A00")]
    deco = snowflake(12, CARD_H - 14, 7) + snowflake(CARD_W - 14, CARD_H - 16, 6)
    return {"children": [{"name": "staticMc", "children": panel + heads + grid + shaft + badge + deco},
                         {"name": "cellsContainer"}]}


def number_cell():
    """Frame 1 the number on frost, frame 2 the daubed number."""
    cy = PITCH / 2
    return {"kind": "MovieClip", "frames": 2, "children": [
        text("", 22, PLUM, 0, cy - 16.5, PITCH, name="txt", frames=[1, 1]),
        text("", 20, "#FFFFFF", 0, cy - 15, PITCH, name="txt", outline="#0E3566", frames=[2, 2])]}


def dauber():
    cx = cy = PITCH / 2
    return {"children": [circle(cx, cy + 1.5, 21, fill="#061A38", fillAlpha=0.3),
                         circle(cx, cy, 21, gradient=grad("#7FD4FF", "#1F6FC8", radial=True), line="#FFFFFF",
                                lineWidth=2, fillAlpha=0.9)] +
            snowflake(cx, cy, 12, alpha=0.9) +
            [circle(cx - 9, cy - 10, 4, fill="#FFFFFF", fillAlpha=0.8)]}


# ---- the tower: marble, ice blocks ----

def ball():
    """One frame a card item: the marble of that colour, centred on its origin."""
    return {"kind": "MovieClip", "frames": len(MARBLES), "children": [
        {"frames": [k + 1, k + 1], "children": marble(k + 1, BALL_R)} for k in range(len(MARBLES))]}


def cracks(alpha):
    return [poly([8, 6, 22, 20, 18, 24, 30, 36, 26, 38, 14, 26, 18, 22, 6, 8], fill="#FFFFFF", fillAlpha=alpha),
            poly([56, 4, 44, 18, 48, 20, 38, 34, 40, 35, 50, 22, 46, 20, 58, 6], fill="#FFFFFF", fillAlpha=alpha),
            poly([30, 36, 34, 46, 32, 50, 36, 50, 38, 46, 34, 36], fill="#FFFFFF", fillAlpha=alpha)]


def block_back():
    """The block's back wall, behind the marble: 1 intact, 2 cracked, 3 broken (its base only)."""
    wall = [rrect(1, 1, BLOCK_W - 2, BLOCK_H - 2, 10, gradient=grad("#BEE6FA", "#5FA8D8"), line="#E8F8FF",
                  lineWidth=1.5)]
    # Each frame gets its own copy: a part shared between frames would be scaled twice.
    cracked = copy.deepcopy(wall) + [poly([10, 10, 24, 26, 20, 30, 34, 44], line="#2B6FB8", lineWidth=1.2,
                                          fillAlpha=0)]
    rubble = [poly([4, BLOCK_H - 2, 10, BLOCK_H - 10, 18, BLOCK_H - 6, 26, BLOCK_H - 12, 36, BLOCK_H - 4, 48,
                    BLOCK_H - 10, 60, BLOCK_H - 2], gradient=grad(ICE[0], ICE[1]), fillAlpha=0.8)]
    return {"kind": "MovieClip", "frames": 3, "children": [
        {"frames": [1, 1], "children": wall}, {"frames": [2, 2], "children": cracked},
        {"frames": [3, 3], "children": rubble}]}


def block_front():
    """The block's glassy front face, over the marble: 1 clear, 2 cracked, 3 shattering shards."""
    face = [rrect(0, 0, BLOCK_W, BLOCK_H, 10, gradient=grad(ICE[0], ICE[1]), fillAlpha=0.42, line="#FFFFFF",
                  lineWidth=2),
            rrect(5, 4, BLOCK_W - 10, 11, 6, fill="#FFFFFF", fillAlpha=0.55),
            poly([6, BLOCK_H - 6, 14, 22, 18, 22, 10, BLOCK_H - 6], fill="#FFFFFF", fillAlpha=0.35)]
    cracked = copy.deepcopy(face) + cracks(0.95) + [poly([8, 6, 22, 20, 18, 24, 30, 36], line="#2B6FB8", lineWidth=1.4,
                                          fillAlpha=0)]
    shards = []
    for x, y, s, turn in [(6, 8, 14, 10), (44, 4, 16, -20), (20, 30, 12, 35), (50, 30, 13, 60), (32, 12, 10, -45)]:
        shards.append({"x": x, "y": y, "rotation": turn, "children": [
            poly([0, 0, s, s * 0.3, s * 0.55, s, -s * 0.2, s * 0.6], gradient=grad(ICE[0], ICE[1]), fillAlpha=0.85,
                 line="#FFFFFF", lineWidth=1)]})
    return {"kind": "MovieClip", "frames": 3, "children": [
        {"frames": [1, 1], "children": face}, {"frames": [2, 2], "children": cracked},
        {"frames": [3, 3], "children": shards}]}


# ---- the win: nine parts over the card, the marble in "ballMc" ----

def bingo_anim():
    backdrop = [rrect(0, 0, CARD_W - 5, CARD_H - 4, 26, fill="#061A38")]
    frame = [rrect(3, 3, CARD_W - 6, CARD_H - 6, 26, line="#FFFFFF", lineWidth=4, fillAlpha=0,
                   glow={"color": "#7FD4FF", "blur": 10, "strength": 2}),
             poly([40, 110, 264, 110, 282, 142, 264, 174, 40, 174, 22, 142], gradient=grad("#D6246E", "#A8124F"),
                  line="#FFFFFF", lineWidth=3),
             text("BINGO!", 34, "#FFFFFF", 40, 117, 224, outline="#5C0A2A")]
    ball_mc = {"name": "ballMc", "symbol": "SplRm4_BallAst"}
    burst = [star(0, 0, 44, points=12, inner=0.55, gradient=grad("#FFFFFF", "#7FD4FF", radial=True), fillAlpha=0.9),
             circle(0, 0, 16, fill="#FFFFFF")]
    shards = []
    for k in range(4):
        shards.append({"children": [poly([0, 0, 22, 6, 14, 24, -4, 16], gradient=grad(ICE[0], ICE[1]),
                                         line="#FFFFFF", lineWidth=1.5, fillAlpha=0.95)]})
    flake = {"children": snowflake(0, 0, 30, color="#FFFFFF", alpha=0.95)}
    parts = [{"children": backdrop},        # 1 backdrop
             {"children": frame},           # 2 frame and ribbon, sliding in
             ball_mc,                       # 3 the marble on its arc
             {"x": 0, "y": 0, "children": [{"children": burst}]},  # 4 the burst
             ] + shards + [flake]           # 5-8 shards, 9 a snowflake
    return {"children": parts}


WIN_FRAMES = 46


def win_script():
    corners = [(1.05, 7.35, 7), (287.25, 18.25, 8), (7, 314.4, 9), (282.25, 306.3, 11)]
    starts = [(97.9, 119.1, -4.73), (161.85, 115.6, 85.27), (97.9, 119.1, -4.73), (161.85, 115.6, 85.27)]

    def arc(f):
        if f < 6:
            return {"x": -35.8, "y": 138.65, "sX": 1.75, "sY": 1.75, "a": 0, "r": -34.08}
        u = (f - 6) / 40
        x = lerp(-35.8, 301.35, u)
        # A parabola through the top: y -15.05 at frame 30 (u 0.6).
        top_u = 0.6
        if u <= top_u:
            y = lerp(138.65, -15.05, 1 - (1 - u / top_u) ** 2)
        else:
            y = lerp(-15.05, 59.4, ((u - top_u) / (1 - top_u)) ** 2)
        return {"x": x, "y": round(y, 2), "sX": 1.75, "sY": 1.75, "a": 1, "r": lerp(-34.08, 97.64, u)}

    def pose(f):
        backdrop = {"x": 2.5, "y": 1.9, "sX": 1.03, "sY": 1.03, "a": lerp(0.12, 0.46, (f - 1) / 5)}
        frame = {"x": lerp(-22.35, 0, (f - 1) / 5), "y": lerp(3.8, 0, (f - 1) / 5), "sX": 1, "sY": 1,
                 "a": 1 if f >= 6 else 0}
        if f <= 6:
            burst = {"x": 140.05, "y": 201.45, "sX": 0.89, "sY": 0.89, "a": 0.01}
        else:
            u = (f - 7) / 4
            burst = {"x": 140.05, "y": 201.45, "sX": lerp(0.26, 0.89, u), "sY": lerp(0.26, 0.89, u),
                     "a": lerp(0, 1, u)}
        pieces = []
        for k in range(4):
            sx, sy, turn = starts[k]
            ex, ey, by = corners[k]
            u = max(0.0, min(1.0, (f - 2 - k * 0.5) / (by - 2 - k * 0.5)))
            pieces.append({"x": lerp(sx, ex, u), "y": lerp(sy, ey, u), "sX": lerp(0.65, 1.21, u),
                           "sY": lerp(0.65, 1.21, u), "a": lerp(0, 1, u * 1.5), "r": turn})
        if f <= 7:
            s = lerp(0.06, 0.3, (f - 1) / 6)
            flake = {"x": 10.95, "y": 58.35, "sX": s, "sY": s, "a": 1 if f >= 7 else lerp(0, 1, f / 7)}
        else:
            s = lerp(0.3, 0.26, (f - 7) / 2)
            flake = {"x": 10.95, "y": 58.35, "sX": s, "sY": s, "a": 1}
        return [backdrop, frame, arc(f), burst] + pieces + [flake]

    script = frames(WIN_FRAMES, pose)
    # Frames 5 and 10 are left out: each repeats the frame before it.
    for f in ("5", "10"):
        del script["script"][f]
    for entry in script["script"].values():
        entry.pop("cF", None)
        entry["r"] = 0
    return script


# ---- the collection popup: five marbles in the ice ----

SLOT_X0, SLOT_DX, SLOT_Y = 232, 140, 352


def collection_popup():
    panel = [rrect(132, 70, 760, 600, 40, fill="#FFF6E0", line="#E8B949", lineWidth=6,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 12}),
             rrect(162, 228, 700, 248, 30, gradient=grad("#CFEFFF", "#5FA8D8"), line="#FFFFFF", lineWidth=3)]
    for x in range(190, 860, 56):
        panel.append(poly([x - 9, 229, x + 9, 229, x + 2, 244, x, 252, x - 2, 244], fill="#FFFFFF", fillAlpha=0.8))
    panel += snowflake(186, 452, 12) + snowflake(838, 452, 12)
    ribbon = [poly([300, 46, 724, 46, 746, 88, 724, 130, 300, 130, 278, 88], gradient=grad("#D6246E", "#A8124F"),
                   line="#FFFFFF", lineWidth=3),
              text("", 30, "#FFFFFF", 300, 66, 424, name="titleTxt", outline="#5C0A2A")]
    level = [text("", 19, PLUM, 260, 150, 380, name="msgTxt1", align="right"),
             circle(672, 164, 24, gradient=grad("#FFE27A", "#E09A00"), line="#A86E00", lineWidth=2),
             text("", 22, "#FFFFFF", 648, 149, 48, name="levelTxt", outline="#8A5A00"),
             text("", 17, PLUM, 172, 190, 680, name="msgTxt2")]
    slots = []
    for i in range(5):
        x = SLOT_X0 + i * SLOT_DX
        n = str(i + 1)
        slots.append(rrect(x - 52, SLOT_Y - 96, 104, 104, 20, gradient=grad("#E8F8FF", "#9ED8F5"), fillAlpha=0.55,
                           line="#FFFFFF", lineWidth=2))
        body = MARBLES[i][0]
        slots.append({"name": "mc" + n, "x": x, "y": SLOT_Y - 44, "children": [
            {"name": "glowingMC", "children": [circle(0, 0, 50, gradient=grad("#FFFFFF", body, radial=True,
                                                                              alphas=[0.6, 0]))]},
            {"name": "blurredMC", "children": marble(i + 1, 32)},
            {"children": marble(i + 1, 32)}]})
        slots.append({"name": "countTxt" + n, "x": x, "y": SLOT_Y + 46, "children": [
            rrect(-50, -17, 100, 34, 17, gradient=grad("#2B6FB8", "#123A73"), line="#FFFFFF", lineWidth=2),
            text("", 18, "#FFFFFF", -50, -13, 100, name="countTxt")]})
        slots.append({"name": "tickMc" + n, "x": x + 40, "y": SLOT_Y - 90, "children": [
            circle(0, 0, 16, gradient=grad("#46C04A", "#2E9234"), line="#FFFFFF", lineWidth=2.5),
            poly([-8, 0, -3, 6, 8, -6, 5, -9, -3, 1, -5, -3], fill="#FFFFFF")]})
    close = {"name": "closeBtn", "symbol": "SplRm4_CloseBtn", "x": 848, "y": 76}
    share = {"name": "shareCheck", "symbol": "SplRm4_ShareCheck", "x": 190, "y": 512}
    claim = {"name": "claimBtn", "symbol": "SplRm4_ClaimBtn", "x": 512, "y": 610}
    return {"children": [{"children": panel}] + ribbon + level + slots + [share, claim, close]}


# ---- the 60-number chart (four columns of fifteen) ----

def number_chart():
    x0, y0, w, h = 7, 27, 33.6, 29.65
    parts = [rrect(0, 0, 148, 480, 20, gradient=grad("#E8F8FF", "#BEE6FA"), line="#E8F4FF", lineWidth=3,
                   shadow={"distance": 4, "alpha": 0.3, "blur": 6})]
    for c in range(4):
        x = x0 + c * w
        parts.append(rrect(x + 1, 4, w - 2, 21, 10, gradient=grad(COLUMNS[c], COLUMNS_DARK[c])))
        parts.append(text("BING"[c], 14, "#FFFFFF", x, 5, w, outline=PLUM))
        parts.append(rrect(x + 1, y0, w - 2, 15 * h, 10, fill=COLUMNS[c], fillAlpha=0.14))
        for r in range(15):
            parts.append(text(str(c * 15 + r + 1), 13, "#6C8AA8", x, y0 + r * h + 6, w))
    return {"children": parts}


# ---- how to play: a row's block cracking, breaking and the marble dropping ----

def how_to_play():
    panel = [rrect(112, 85, 800, 600, 45, fill="#FFF6E0", line="#E8B949", lineWidth=6,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 10}),
             poly([277, 60, 747, 60, 772, 95, 747, 130, 277, 130, 252, 95], gradient=grad("#D6246E", "#A8124F"),
                  line="#FFFFFF", lineWidth=3),
             text("HOW TO PLAY", 30, "#FFFFFF", 277, 75, 470, outline="#5C0A2A")]
    captions = ["1st daub in a row cracks its ice block", "2nd daub breaks it: the marble drops",
                "Break all five blocks: BINGO by itself!"]
    steps = []
    for i, caption in enumerate(captions):
        x = 172 + i * 232
        steps.append(rrect(x, 170, 212, 300, 26, gradient=grad("#CFEFFF", "#5FA8D8"), line="#FFFFFF", lineWidth=3))
        steps.append(circle(x + 30, 194, 20, gradient=grad("#FFE27A", "#E09A00"), line="#FFFFFF", lineWidth=2))
        steps.append(text(str(i + 1), 22, "#FFFFFF", x + 10, 179, 40, outline="#8A5A00"))
        bx, by = x + 74, 232
        steps.append(rrect(bx - 6, by - 6, 76, 200, 14, gradient=grad("#0E3566", "#061A38")))
        for k in range(3):
            state = 0 if i == 0 and k > 0 else (1 if i == 0 else (2 if k < i else 0))
            y = by + k * 62
            if state < 2:
                steps.append(rrect(bx, y, 64, 56, 10, gradient=grad("#BEE6FA", "#5FA8D8"), line="#E8F8FF",
                                   lineWidth=1.5))
            if state == 1:
                steps.append({"x": bx, "y": y, "children": cracks(0.95)})
        ball_row = 0 if i == 0 else (1 if i == 1 else 3)
        if ball_row < 3:
            steps.append({"x": bx + 32, "y": by + ball_row * 62 + 32, "children": marble(1, 17)})
        else:
            steps.append({"x": bx + 32, "y": by + 196, "children": marble(1, 17)})
            steps.append(star(bx + 32, by + 100, 26, points=8, inner=0.5, fill="#FFE27A", fillAlpha=0.8))
        steps.append(text(caption, 17, PLUM, x - 4, 486, 220, lines=2))
    ok = {"name": "okBtn", "symbol": "SplRm4_OkBtn", "x": 512, "y": 610}
    return {"children": panel + steps + [ok]}


SYMBOLS = {
    "SplRm4_Card": card(),
    "SplRm4_NumberCell": number_cell(),
    "SplRm4_Dauber": dauber(),
    "SplRm4_Collection": collection_popup(),
    "SplRm4_BingoAnim": bingo_anim(),
    "SplRm4_BallAst": ball(),
    "SplRm4_BlockBlastAnimBack": block_back(),
    "SplRm4_BlockBlastAnimFront": block_front(),
    "SplRm4_ClaimBtn": claim_button(),
    "SplRm4_CloseBtn": close_button(),
    "SplRm4_ShareCheck": share_check(),
    "SplRm4_HowToPlay": how_to_play(),
    "SplRm4_OkBtn": ok_button(),
}


def configuration():
    linkages = ["SplRm4_Card", "SplRm4_NumberCell", "SplRm4_Dauber", "SplRm4_Collection", "SplRm4_BingoAnim",
                "SplRm4_BallAst", "SplRm4_BlockBlastAnimBack", "SplRm4_BlockBlastAnimFront"]
    return {
        "package": PACKAGE,
        "contactClass": "SplRoom04CrackClasses",
        "classes": {
            "classRoomModel": "SplRoom04RoomModel",
            "classCardModel": "SplRoom04CardModel",
            "classCardView": "SplRoom04CardView",
            "classBingoAnimGood": "SplRoom04BingoAnim",
            "classPopupCollection": "SplRoom04Collection",
        },
        "models": [["::SplRoom04CardModel"]],
        "viewMediators": [["::SplRoom04CardView", "::SplRoom04CardMediator"],
                          ["::SplRoom04Collection", "::SplRoom04CollectionMediator"]],
        "assets": [{"id": "155", "linkages": linkages}, {"id": "101", "linkages": ["Spl2014Xmas_NumberChart"]}],
        "newAssets": {"card": "SplRm4_Card", "numberCell": "SplRm4_NumberCell",
                      "gameNumberChart": "Spl2014Xmas_NumberChart", "dauber": "SplRm4_Dauber",
                      "ballAsset": "SplRm4_BallAst", "collection": "SplRm4_Collection",
                      "blastAnimBack": "SplRm4_BlockBlastAnimBack", "blastAnimFront": "SplRm4_BlockBlastAnimFront",
                      "goodBingoAnim": "SplRm4_BingoAnim"},
        "howToPlayPopupAsset": "160",
    }


SCRIPTS_CPP = """#include "bingo/roomextensions/special/rm_04/SplRoom04AnimationScripts.h"

#include "platform/value/Json.h"

// Written by scripts/art/rm_04_room.py.

namespace bingo {{

const char* const SplRoom04AnimationScripts::BINGO_ANIM =
    R"json({script})json";

const platform::Value& SplRoom04AnimationScripts::bingoAnim() {{
    static const platform::Value script = platform::Json::parseOr(BINGO_ANIM, platform::Value::object());
    return script;
}}

}}  // namespace bingo
"""


def write_library(name, symbols):
    out = {}
    for key, definition in symbols.items():
        out[key] = scaled(definition, 1)
        out[key + "_2x"] = scaled(definition, 2)
    with open(os.path.join(ROOT, "assets", "art", name + ".json"), "w") as f:
        json.dump({"library": name, "symbols": out}, f, separators=(",", ":"))
        f.write("\n")


def main():
    write_library("rm_04", SYMBOLS)
    write_library("chart_60", {"Spl2014Xmas_NumberChart": number_chart()})
    with open(os.path.join(ROOT, "assets", "rooms", "rm_04.json"), "w") as f:
        f.write("// Ice Breaker, the cracking-blocks room: written by scripts/art/rm_04_room.py.\n")
        json.dump(configuration(), f, separators=(",", ":"))
        f.write("\n")
    path = os.path.join(ROOT, "src", "bingo", "roomextensions", "special", "rm_04", "SplRoom04AnimationScripts.cpp")
    with open(path, "w") as f:
        f.write(SCRIPTS_CPP.format(script=json.dumps(win_script()["script"], separators=(",", ":"))))


if __name__ == "__main__":
    main()
