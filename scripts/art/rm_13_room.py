#!/usr/bin/env python3
"""Writes the ice-cream room Sundae Scoops: its art library (assets/art/rm_13.json, asset "ast_rm_13",
with the how-to-play popup as asset "ast_rm_13_how_to_play"), its room configuration (assets/rooms/rm_13.json) with the
keyframe scripts of the cups and of the win, and its background (assets/art/bg_room_13.json,
RoomBg13).

The theme is a seaside ice-cream parlour: a mint and strawberry card with a wafer rim, five
waffle cups under the grid that fill scoop by scoop (strawberry, mint, vanilla, chocolate) and get
their sprinkles and cherry when full, a sundae as the win, and a row of cones stacked with scoops
as the collection. Symbols are drawn at art scale 1 and again with "_2x".

    python3 scripts/art/rm_13_room.py
"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rm_07_room import PLUM, circle, close_button, frames, grad, lerp, poly, rrect, scaled, share_check, star, text  # noqa: E402
from room_backgrounds import ellipse as bg_ellipse, radial, rect  # noqa: E402
from walker_rooms import button, ellipse, how_to_play, sparkle  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PACKAGE = "com.torvik.bingo.roomextensions.special.rm_13"

# The card view puts cell (c, r) at (14.5 + 49.6 c, 29.65 + 49.6 r), cup i at (30.75 + 53.75 i,
# 341.4) and the card design at (0.05, 271.3).
CELL_X, CELL_Y, PITCH = 14.5, 29.65, 49.6
CARD_W, CARD_H = 277, 392
DESIGN_X, DESIGN_Y = 0.05, 271.3
MINT = ["#B8F2DC", "#5CC8A8"]
BERRY = ["#FF8CB8", "#D6246E"]
WAFER = ["#F6C77A", "#C98A3A"]
# Scoop flavours: body, light, dark.
FLAVOURS = [("#FF8CB8", "#FFD0E2", "#C8407E"),   # strawberry
            ("#8FE3C0", "#D8FFF0", "#3FA98A"),   # mint
            ("#FFF1C8", "#FFFFFF", "#E0C080"),   # vanilla
            ("#9A5A3A", "#C98A6A", "#5A2A10"),   # chocolate
            ("#C9A2FF", "#EEDCFF", "#8A5AD0"),   # blueberry
            ("#FFC24D", "#FFE6A8", "#D08A00"),   # mango
            ("#FF6A5A", "#FFC0B8", "#B02A1A"),   # cherry
            ("#B8E86A", "#E8FFC0", "#6AA82A")]   # lime


def scoop(r, flavour, drip=True):
    body, light, dark = FLAVOURS[flavour]
    parts = [ellipse(-r, -r * 0.85, 2 * r, r * 1.7, gradient=grad(light, body, radial=True), line=dark,
                     lineWidth=1.2)]
    # The scalloped lower edge where the scoop sits.
    for k in range(5):
        x = -r + (k + 0.5) * (2 * r / 5)
        parts.append(circle(x, r * 0.55, r * 0.26, fill=body, line=dark, lineWidth=0.8))
    parts.append(ellipse(-r * 0.55, -r * 0.6, r * 0.6, r * 0.35, fill="#FFFFFF", fillAlpha=0.55))
    if drip:
        parts.append(ellipse(r * 0.3, r * 0.3, r * 0.28, r * 0.55, fill=body, line=dark, lineWidth=0.6))
    return parts


# ---- card, cells, cups and the design ----

def card():
    body = [rrect(-3, -3, CARD_W + 6, CARD_H + 6, 30, gradient=grad(WAFER[0], WAFER[1]), line="#8A5A20",
                  lineWidth=2, shadow={"distance": 8, "alpha": 0.3, "blur": 10}),
            rrect(4, 4, CARD_W - 8, CARD_H - 8, 24, gradient=grad(MINT[0], "#8FE3C0"))]
    # Waffle cross-hatching on the rim and candy stripes behind the cups.
    for k in range(14):
        x = 10 + k * 20
        body.append(poly([x, 4, x + 4, 4, x - 2, 10, x - 6, 10], fill="#FFFFFF", fillAlpha=0.35))
    for k in range(12):
        x = 8 + k * 24
        body.append(poly([x, 300, x + 12, 300, x + 2, 384, x - 10, 384], fill="#FFFFFF", fillAlpha=0.25))
    grid = [rrect(CELL_X - 3, CELL_Y - 3, 5 * PITCH + 6, 5 * PITCH + 6, 16, fill="#FFFFFF", fillAlpha=0.5,
                  line=BERRY[1], lineWidth=2)]
    for c in range(5):
        for r in range(5):
            grid.append(rrect(round(CELL_X + c * PITCH + 2, 2), round(CELL_Y + r * PITCH + 2, 2), PITCH - 4,
                              PITCH - 4, 14, gradient=grad("#FFFFFF", "#FFF1F6")))
    top = [rrect(20, 5, CARD_W - 40, 20, 10, gradient=grad(BERRY[0], BERRY[1]), line="#FFFFFF", lineWidth=1.5)]
    for i in range(9):
        top.append(circle(32 + i * 27, 15, 2.2, fill=["#FFFFFF", "#FFE27A", "#8FE3C0"][i % 3]))
    shelf = [rrect(6, 368, CARD_W - 12, 14, 7, gradient=grad("#FFFFFF", "#F4E3B8"), line="#C98A3A", lineWidth=1.5)]
    return {"children": [{"name": "staticMc", "children": body + grid + top + shelf}, {"name": "cellsContainer"}]}


def number_cell():
    cy = PITCH / 2
    return {"kind": "MovieClip", "frames": 2, "children": [
        text("", 22, PLUM, 0, cy - 16.5, PITCH, name="txt", frames=[1, 1]),
        text("", 22, "#FFFFFF", 0, cy - 16.5, PITCH, name="txt", outline="#8A0F48", frames=[2, 2])]}


def dauber():
    cx, cy = PITCH / 2, PITCH / 2
    return {"children": [circle(cx, cy + 1, 20, fill="#8A0F48", fillAlpha=0.3)] +
            [{"x": cx, "y": cy, "children": scoop(19, 0, drip=False)}]}


# A cup's scoops: rest y of each scoop for the four- and the three-scoop look.
REST4 = [-7, -19, -31, -43]
REST3 = [-8, -23, -38]


def look(parts4, parts3):
    return {"kind": "MovieClip", "frames": 2, "children": [{"frames": [1, 1], "children": parts4},
                                                           {"frames": [2, 2], "children": parts3}]}


def cream_cup():
    back = {"children": [poly([-22, 0, 22, 0, 16, 36, -16, 36], gradient=grad(WAFER[0], WAFER[1]), line="#8A5A20",
                              lineWidth=1.5)]}
    front = {"children": [rrect(-24, -3, 48, 7, 4, gradient=grad("#FFE0A8", "#D89A48"), line="#8A5A20",
                                lineWidth=1.2)] +
             [poly([-18 + k * 9, 6, -14 + k * 9, 6, -12 + k * 9 - 4, 34, -16 + k * 9 - 4, 34], fill="#8A5A20",
                   fillAlpha=0.35) for k in range(5)]}
    parts = [back]
    for k in range(4):
        # Scoops go strawberry, mint, vanilla, chocolate; the three-scoop look is bigger.
        parts.append({"name": "creamMC_%d" % (k + 1), "symbol": "SplRm13_Scoop_%d" % (k + 1)})
        parts.append({"name": "swirlMC_%d" % (k + 1), "symbol": "SplRm13_Swirl_%d" % (k + 1)})
    parts.append({"name": "candiesMC", "symbol": "SplRm13_Candies"})
    parts.append(front)
    return {"children": parts}


def scoop_look(k):
    return look([{"children": scoop(13, k)}], [{"children": scoop(16, k)}] if k < 3 else [])


def swirl_look(k):
    def curl(r):
        return [ellipse(-r * 0.7, -r * 0.25, r * 1.4, r * 0.5, fill="#FFFFFF", fillAlpha=0.7),
                circle(r * 0.5, -r * 0.05, r * 0.15, fill="#FFFFFF", fillAlpha=0.8)]
    return look([{"children": curl(13)}], [{"children": curl(16)}] if k < 3 else [])


def candies():
    def topping(r):
        parts = []
        rng = random.Random(13)
        for i in range(9):
            a = rng.uniform(math.pi * 1.1, math.pi * 1.9)
            d = rng.uniform(0.2, 0.9) * r
            parts.append(rrect(math.cos(a) * d - 2.5, math.sin(a) * d * 0.6 - 1, 5, 2, 1,
                               fill=["#FF4D4D", "#FFE27A", "#2D8CFF", "#3CC13B", "#FFFFFF"][i % 5],
                               rotation=rng.uniform(0, 180)))
        parts += [circle(0, -r * 0.95, 5, gradient=grad("#FF6A7A", "#B0001E", radial=True), line="#6E0012",
                         lineWidth=0.8),
                  poly([0, -r * 0.95 - 4, 3, -r * 0.95 - 12, 4, -r * 0.95 - 11, 1, -r * 0.95 - 4], fill="#3C8A2A"),
                  circle(-1.5, -r * 0.95 - 1.5, 1.4, fill="#FFFFFF", fillAlpha=0.8)]
        return parts
    return look([{"children": topping(13)}], [{"children": topping(16)}])


def cup_script(size):
    """The fill of a cup of size scoops: each scoop drops in and squashes, its swirl pops on it;
    the last scoop brings the sprinkles and the cherry. Labels mark the states."""
    per = 15 if size == 4 else 16
    # The last scoop takes 20 frames, with the sprinkles: the fill sound, 19 frames before the
    # end, comes as it starts to drop.
    last = 20
    starts = [per * k + 1 for k in range(size)]
    ends = [per * (k + 1) for k in range(size - 1)] + [per * (size - 1) + last]
    total = ends[-1]
    rest = REST4 if size == 4 else REST3
    labels = {1: "Empty"}
    for k in range(size):
        labels[ends[k]] = ["First", "Second", "Third", "Fourth"][k]

    def pose(f):
        ch = [{"x": 0, "y": 0, "sX": 1, "sY": 1, "a": 1}]
        for k in range(4):
            if k >= size:
                ch += [{"x": 0, "y": 0, "a": 0}, {"x": 0, "y": 0, "a": 0}]
                continue
            start = starts[k]
            t = (f - start) / (per - 4)
            y_rest = rest[k]
            if f <= start:
                scoop_pose = {"x": 0, "y": y_rest - 40, "sX": 1, "sY": 1, "a": 0}
            elif t < 1:
                ease = 1 - (1 - t) ** 2
                scoop_pose = {"x": 0, "y": lerp(y_rest - 40, y_rest, ease), "sX": 1, "sY": 1, "a": lerp(0, 1, t * 2)}
            else:
                s = (f - start - (per - 4)) / 4
                squash = 1 + 0.18 * math.sin(min(1.0, s) * math.pi)
                scoop_pose = {"x": 0, "y": y_rest, "sX": round(squash, 3), "sY": round(2 - squash, 3), "a": 1}
            swirl_a = 0 if f < start + per - 4 else lerp(0, 1, (f - start - per + 4) / 3)
            ch += [scoop_pose, {"x": 0, "y": y_rest, "sX": 1, "sY": 1, "a": swirl_a}]
        top = rest[size - 1]
        c_start = total - 8
        ch.append({"x": 0, "y": top, "sX": lerp(0.3, 1, (f - c_start) / 6), "sY": lerp(0.3, 1, (f - c_start) / 6),
                   "a": 0 if f < c_start else lerp(0, 1, (f - c_start) / 4)})
        ch.append({"x": 0, "y": 0, "sX": 1, "sY": 1, "a": 1})
        return ch
    script = frames(total, pose)
    for f, label in labels.items():
        script["script"][str(f)]["currentFrameLabel"] = label
    return script


def card_design():
    """The counter of full cups on a ribbon over the card's top edge (the design stands at
    (0.05, 271.3) and reaches up to the card's top)."""
    y = -DESIGN_Y + 2
    ribbon = [rrect(CARD_W - 118, y, 112, 26, 13, gradient=grad(BERRY[0], BERRY[1]), line="#FFFFFF", lineWidth=2,
                    shadow={"distance": 2, "alpha": 0.3, "blur": 3}),
              {"x": CARD_W - 104, "y": y + 15, "scaleX": 0.45, "scaleY": 0.45, "children": scoop(16, 2, drip=False)},
              poly([CARD_W - 110, y + 19, CARD_W - 98, y + 19, CARD_W - 104, y + 30], fill=WAFER[1])]
    label = text("CUPS", 11, "#FFFFFF", CARD_W - 94, y + 6, 34, outline="#8A0F48")
    counter = text("0/3", 14, "#FFFFFF", CARD_W - 60, y + 4, 52, name="cupToBeFilledTxt", outline="#8A0F48")
    return {"children": ribbon + [label, counter]}


# ---- the win: a sundae rising over the card ----

WIN_FRAMES = 24


def bingo_anim():
    dim = {"children": [rrect(0, 0, CARD_W, CARD_H, 28, fill="#5A1040")]}
    glow = {"children": [star(0, 0, 110, points=14, inner=0.55, gradient=grad("#FFFFFF", "#FFC2DA", radial=True,
                                                                             alphas=[0.9, 0]))]}
    glass = poly([-50, -10, 50, -10, 30, 40, 6, 48, 6, 70, 26, 78, -26, 78, -6, 70, -6, 48, -30, 40],
                 gradient=grad("#E8F8FF", "#9FD0E8"), fillAlpha=0.9, line="#5A8AA8", lineWidth=2)
    sundae = {"children": [glass] + [{"x": x, "y": y, "children": scoop(22, k)} for x, y, k in
                                      [(-24, -12, 0), (24, -12, 1), (0, -30, 2)]] +
              [{"x": 0, "y": -44, "children": candies()["children"][0]["children"]}]}
    sprinkles = []
    rng = random.Random(31)
    for i in range(8):
        sprinkles.append({"children": [rrect(-5, -2, 10, 4, 2, fill=["#FF4D4D", "#FFE27A", "#2D8CFF", "#3CC13B"][i % 4],
                                             rotation=rng.uniform(0, 180))]})
    ribbon = {"children": [poly([-104, -24, 104, -24, 118, 0, 104, 24, -104, 24, -118, 0],
                                gradient=grad(BERRY[0], BERRY[1]), line="#FFFFFF", lineWidth=3),
                           text("BINGO!", 28, "#FFFFFF", -104, -20, 208, outline="#5C0A2A")]}
    return {"children": [dim, glow, sundae] + sprinkles + [ribbon]}


def win_script():
    cx, cy = CARD_W / 2, 170
    rng = random.Random(7)
    targets = [(rng.uniform(20, CARD_W - 20), rng.uniform(20, CARD_H - 40)) for _ in range(8)]

    def pose(f):
        dim = {"x": 0, "y": 0, "sX": 1, "sY": 1, "a": lerp(0, 0.6, (f - 1) / 5)}
        g = lerp(0.2, 1.1, (f - 3) / 8)
        glow = {"x": cx, "y": cy, "sX": g, "sY": g, "a": lerp(0, 1, (f - 3) / 5), "r": round(f * 4, 2)}
        pop = lerp(0, 1.2, (f - 4) / 8) if f <= 12 else lerp(1.2, 1, (f - 12) / 4)
        sundae = {"x": cx, "y": lerp(cy + 60, cy, (f - 4) / 8), "sX": pop, "sY": pop, "a": 1 if f >= 4 else 0}
        sprinkles = []
        for i, (tx, ty) in enumerate(targets):
            u = (f - 8 - i) / 10
            sprinkles.append({"x": lerp(cx, tx, u), "y": lerp(cy - 40, ty, u), "sX": 1.5, "sY": 1.5,
                              "a": 0 if f < 8 + i else lerp(1, 0.3, u), "r": round(lerp(0, 360, u), 2)})
        t_pop = lerp(0, 1.15, (f - 14) / 5) if f <= 19 else lerp(1.15, 1, (f - 19) / 4)
        ribbon = {"x": cx, "y": 300, "sX": t_pop, "sY": t_pop, "a": 1 if f >= 14 else 0}
        return [dim, glow, sundae] + sprinkles + [ribbon]
    return frames(WIN_FRAMES, pose)


# ---- the cone collection popup ----

def collection_popup():
    panel = [rrect(24, 30, 976, 708, 40, fill="#FFF6E0", line="#E8B949", lineWidth=6,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 12}),
             rrect(168, 83, 628, 621, 30, gradient=grad("#CFF6E8", "#8FE3C0"), line="#5CC8A8", lineWidth=2),
             rrect(40, 83, 118, 621, 24, gradient=grad("#FFE0EC", "#FFB3CF"), line=BERRY[1], lineWidth=2),
             rrect(808, 83, 180, 621, 24, gradient=grad("#FFF1C8", "#F6C77A"), line="#C98A3A", lineWidth=2)]
    for k in range(8):
        panel.append(rrect(46, 471 - 50.95 * k - 18, 106, 40, 14, fill="#FFFFFF", fillAlpha=0.45))
    # Awning stripes along the top of the parlour window.
    for k in range(13):
        panel.append(poly([168 + k * 48.3, 83, 216 + k * 48.3, 83, 212 + k * 48.3, 110, 172 + k * 48.3, 110],
                          fill=BERRY[0] if k % 2 == 0 else "#FFFFFF", fillAlpha=0.85))
    panel.append(rrect(168, 684, 628, 20, 8, fill="#C98A3A", fillAlpha=0.6))
    ribbon = [poly([300, 8, 724, 8, 746, 46, 724, 84, 300, 84, 278, 46], gradient=grad("#D6246E", "#A8124F"),
                   line="#FFFFFF", lineWidth=3),
              text("", 28, "#FFFFFF", 300, 27, 424, name="titleTxt", outline="#5C0A2A")]
    side = [text("", 17, PLUM, 812, 104, 172, name="levelTitleTxt"),
            circle(898, 160, 26, gradient=grad("#FFE27A", "#E09A00"), line="#A86E00", lineWidth=2),
            text("", 22, "#FFFFFF", 872, 145, 52, name="levelTxt", outline="#8A5A00"),
            text("", 17, PLUM, 812, 204, 172, name="conesTxt"),
            {"name": "countTxt", "x": 898, "y": 254, "children": [
                rrect(-62, -20, 124, 40, 20, gradient=grad(BERRY[0], BERRY[1]), line="#FFFFFF", lineWidth=2),
                text("", 20, "#FFFFFF", -62, -15, 124, name="count", outline="#5C0A2A")]},
            text("", 15, PLUM, 816, 296, 164, name="descTxt", lines=5),
            text("", 15, BERRY[1], 44, 92, 110, name="rewardTxt")]
    close = {"name": "closeBtn", "symbol": "SplRm13_CloseBtn", "x": 956, "y": 10}
    share = {"name": "shareCheck", "symbol": "SplRm13_ShareCheck", "x": 818, "y": 560, "scaleX": 0.8, "scaleY": 0.8}
    claim = {"name": "claimBtn", "symbol": "SplRm13_ClaimBtn", "x": 818, "y": 620}
    return {"children": [{"children": panel}] + ribbon + side + [share, claim, close]}


def cones():
    """A waffle cone, its tip at the bottom; one frame per cone size with a tag showing it."""
    children = []
    cone = [poly([-40, -75, 40, -75, 4, 40, -4, 40], gradient=grad(WAFER[0], WAFER[1]), line="#8A5A20",
                 lineWidth=2)]
    for k in range(6):
        cone.append(poly([-36 + k * 13, -72, -32 + k * 13, -72, 2 + k * 1.5 - 6, 34, -2 + k * 1.5 - 6, 34],
                         fill="#8A5A20", fillAlpha=0.25))
    cone.append(rrect(-44, -80, 88, 12, 6, gradient=grad("#FFE0A8", "#D89A48"), line="#8A5A20", lineWidth=1.5))
    for f in range(1, 9):
        body, light, dark = FLAVOURS[f - 1]
        children.append({"frames": [f, f], "children": [
            circle(0, -22, 16, gradient=grad(light, body, radial=True), line=dark, lineWidth=2)]})
    return {"kind": "MovieClip", "frames": 8, "children": [{"children": cone}] + children +
            [text("", 17, PLUM, -20, -34, 40, name="txt")]}


def swirl():
    children = []
    for f in range(1, 9):
        children.append({"frames": [f, f], "children": scoop(30, f - 1)})
    # The topping: a whipped-cream crown, then a cherry on it.
    cream = [ellipse(-26, -40, 52, 22, fill="#FFFFFF", line="#E0D0C0", lineWidth=1.5),
             ellipse(-18, -52, 36, 18, fill="#FFFFFF", line="#E0D0C0", lineWidth=1.5),
             ellipse(-9, -62, 18, 14, fill="#FFFFFF", line="#E0D0C0", lineWidth=1.5)]
    cherry = [circle(0, -72, 10, gradient=grad("#FF6A7A", "#B0001E", radial=True), line="#6E0012", lineWidth=1.2),
              poly([0, -80, 6, -96, 8, -94, 2, -80], fill="#3C8A2A"), circle(-3, -75, 2.5, fill="#FFFFFF",
                                                                            fillAlpha=0.8)]
    children.append({"frames": [9, 9], "children": cream})
    children.append({"frames": [10, 10], "children": cherry})
    return {"kind": "MovieClip", "frames": 10, "children": children}


def credits():
    """A reward's icon by its type: chips, coins, boosters, keys, then a gift for the others."""
    chip = [circle(0, 0, 14, fill="#E5493E", line="#FFFFFF", lineWidth=3), circle(0, 0, 7, fill="#FFFFFF")]
    coin = [circle(0, 0, 14, gradient=grad("#FFF1A8", "#E09A00", radial=True), line="#8A5A00", lineWidth=1.5),
            star(0, 0, 8, points=5, inner=0.45, fill="#FFF6C8")]
    boost = [circle(0, 0, 14, gradient=grad("#B58CFF", "#6A2FD2"), line="#FFFFFF", lineWidth=2),
             poly([2, -10, -6, 2, 0, 2, -2, 10, 6, -2, 0, -2], fill="#FFE27A")]
    key = [circle(-6, 0, 7, fill="#E09A00", fillAlpha=0, line="#E09A00", lineWidth=3), rrect(0, -2, 14, 4, 2, fill="#E09A00"),
           rrect(9, 2, 3, 5, 1, fill="#E09A00")]
    gift = [rrect(-12, -8, 24, 20, 4, gradient=grad(BERRY[0], BERRY[1])), rrect(-2, -8, 4, 20, 1, fill="#FFE27A"),
            ellipse(-10, -16, 10, 8, fill="#FFE27A"), ellipse(0, -16, 10, 8, fill="#FFE27A")]
    looks = [chip, coin, boost, key, gift, gift, star(0, 0, 14, points=5, inner=0.45, fill="#FFC933"), gift]
    children = []
    for f, parts in enumerate(looks, start=1):
        children.append({"frames": [f, f], "children": parts if isinstance(parts, list) else [parts]})
    return {"kind": "MovieClip", "frames": 8, "children": children}


def sub_reward_text():
    return {"kind": "MovieClip", "frames": 1, "children": [text("", 16, PLUM, -4, -12, 44, name="txt", align="left")]}


def how_to_play_popup():
    cup = [{"children": cream_cup()["children"][0]["children"]}, {"y": -8, "children": scoop(13, 0)},
           {"y": -20, "children": scoop(13, 1)}]
    full = cup + [{"y": -32, "children": scoop(13, 2)}, {"y": -32, "children": candies()["children"][0]["children"]}]
    sundae = [{"x": -12, "y": 0, "children": scoop(12, 0)}, {"x": 12, "y": 0, "children": scoop(12, 3)},
              {"x": 0, "y": -12, "children": scoop(12, 1)}]
    return how_to_play("HOW TO PLAY", [
        ("Every daub drops a scoop into its column's cup.", cup),
        ("A cup is full with 3 or 4 scoops: see its size!", full),
        ("Fill the cups the card asks for: BINGO!", sundae)],
        (MINT[1], "#3FA98A", "SplRm13_OkBtn"))


# ---- the background: an ice-cream parlour by the sea ----

W, H = 2048, 1536


def background():
    rng = random.Random(17)
    parts = [rect(0, 0, W, H, ["#8FE3FF", "#FFD6E6", "#FFB3CF"], ratios=[0, 150, 255])]
    parts.append(radial(1700, 220, 260, ["#FFF6C8", "#FFE27A"], [0.9, 0]))
    parts.append(rect(0, 760, W, 120, ["#3FA9F5", "#1F78C8"]))
    for k in range(20):
        parts.append(bg_ellipse(rng.uniform(0, W), rng.uniform(780, 860), rng.uniform(60, 160), 8, "#FFFFFF", 0.4))
    # The parlour's awning across the top and its counter at the bottom.
    for k in range(17):
        x = k * 128
        parts.append(poly([x, 0, x + 128, 0, x + 128, 170, x + 64, 210, x, 170],
                          fill="#D6246E" if k % 2 == 0 else "#FFFFFF", fillAlpha=0.95))
    parts.append(rect(0, 1180, W, H - 1180, ["#FFF1C8", "#F6C77A"]))
    parts.append(rect(0, 1180, W, 30, ["#C98A3A"]))
    for k in range(26):
        x = k * 80
        parts.append(rect(x, 1210, 40, H - 1210, ["#FFFFFF"], alpha=0.25))
    # Giant cones standing on the counter and sprinkles in the air.
    for x, s in [(140, 1.0), (1900, 1.1), (330, 0.7), (1720, 0.75)]:
        parts.append(poly([x - 70 * s, 1190 - 220 * s, x + 70 * s, 1190 - 220 * s, x, 1190], fill="#E0A050"))
        for i, col in enumerate(["#FF8CB8", "#8FE3C0", "#FFF1C8"]):
            parts.append(bg_ellipse(x + (i - 1) * 30 * s, 1190 - 240 * s - (i % 2) * 60 * s, 110 * s, 100 * s, col,
                                    0.95))
    for _ in range(70):
        x, y = rng.uniform(0, W), rng.uniform(220, 1150)
        parts.append(poly([x, y, x + 18, y + 6, x + 16, y + 12, x - 2, y + 6],
                          fill=["#FF4D4D", "#FFE27A", "#2D8CFF", "#3CC13B", "#FFFFFF"][rng.randrange(5)],
                          fillAlpha=0.5))
    return parts


def claim_button(w, h, size):
    """The green claim button; its label is each state's top child, where the popups write it."""
    def state(top, bottom, dy):
        return [rrect(0, dy, w, h, h * 0.66, gradient=grad(top, bottom), line="#FFFFFF", lineWidth=2,
                      shadow={"distance": 3, "alpha": 0.3, "blur": 4}),
                rrect(8, 4 + dy, w - 16, h * 0.3, h * 0.3, fill="#FFFFFF", fillAlpha=0.3),
                text("", size, "#FFFFFF", 0, h / 2 - size * 0.75 + dy, w, name="txt", outline="#1C6B20")]
    return {"kind": "SimpleButton", "states": {"up": state("#46C04A", "#2E9234", 0),
                                                "over": state("#5AD05E", "#38A23E", 0),
                                                "down": state("#3AAE3E", "#26802A", 2)}}


SYMBOLS = {
    "SplRm13_Card": card(),
    "SplRm13_NumberCell": number_cell(),
    "SplRm13_Dauber": dauber(),
    "SplRm13_CreamCup": cream_cup(),
    "SplRm13_Candies": candies(),
    "SplRm13_CardDesign": card_design(),
    "SplRm13_BingoAnim": bingo_anim(),
    "SplRm13_Collection": collection_popup(),
    "SplRm13_Cones": cones(),
    "SplRm13_Swirl": swirl(),
    "SplRm13_Credits": credits(),
    "SplRm13_SubRewardTxt": sub_reward_text(),
    "SplRm13_ClaimBtn": claim_button(160, 44, 20),
    "SplRm13_CloseBtn": close_button(),
    "SplRm13_ShareCheck": share_check(),
    "SplRm13_OkBtn": button("#1C6B20", "#46C04A", "#2E9234", 200, 56, size=24, label="OK"),
    "SplRm13_HowToPlay": how_to_play_popup(),
}
for _k in range(4):
    SYMBOLS["SplRm13_Scoop_%d" % (_k + 1)] = scoop_look(_k)
    SYMBOLS["SplRm13_Swirl_%d" % (_k + 1)] = swirl_look(_k)

LINKAGES = ["SplRm13_Card", "SplRm13_NumberCell", "SplRm13_Dauber", "SplRm13_CreamCup", "SplRm13_CardDesign",
            "SplRm13_BingoAnim", "SplRm13_Collection", "SplRm13_Cones", "SplRm13_Swirl", "SplRm13_Credits",
            "SplRm13_SubRewardTxt"]


def configuration():
    return {
        "package": PACKAGE,
        "contactClass": "SplRoom13IceCreamClasses",
        "classes": {"classRoomModel": "SplRoom13RoomModel", "classCardModel": "SplRoom13CardModel",
                    "classCardView": "SplRoom13CardView", "classBingoAnimGood": "SplRoom13BingoAnim",
                    "classPopupCollection": "SplRoom13Collection"},
        "models": [["::SplRoom13CardModel"]],
        "viewMediators": [["::SplRoom13CardView", "::SplRoom13CardMediator"],
                          ["::SplRoom13Collection", "::SplRoom13CollectionMediator"]],
        "assets": [{"id": "ast_rm_13", "linkages": LINKAGES}],
        "newAssets": {"card": "SplRm13_Card", "numberCell": "SplRm13_NumberCell", "dauber": "SplRm13_Dauber",
                      "creamCup": "SplRm13_CreamCup", "cardDesign": "SplRm13_CardDesign",
                      "goodBingoAnim": "SplRm13_BingoAnim", "collection": "SplRm13_Collection",
                      "cones": "SplRm13_Cones", "swirl": "SplRm13_Swirl", "credits": "SplRm13_Credits",
                      "sub-rewardTxt": "SplRm13_SubRewardTxt"},
        "howToPlayPopupAsset": "ast_rm_13_how_to_play",
        "numberChartColor": "0xD6246E",
        "otherScripts": {"cupAni_4": cup_script(4), "cupAni_3": cup_script(3)},
        "bingoScript": win_script(),
    }


def main():
    symbols = {}
    for name, definition in SYMBOLS.items():
        symbols[name] = scaled(definition, 1)
        symbols[name + "_2x"] = scaled(definition, 2)
    with open(os.path.join(ROOT, "assets", "art", "rm_13.json"), "w") as f:
        json.dump({"library": "rm_13", "symbols": symbols}, f, separators=(",", ":"))
        f.write("\n")
    with open(os.path.join(ROOT, "assets", "rooms", "rm_13.json"), "w") as f:
        f.write("// Sundae Scoops, the ice-cream room: written by scripts/art/rm_13_room.py.\n")
        json.dump(configuration(), f, separators=(",", ":"))
        f.write("\n")
    doc = {"library": "bg_room_13", "symbols": {"RoomBg13_2x": {"kind": "Sprite", "children": [
        {"name": "bg", "children": background()}]}}}
    with open(os.path.join(ROOT, "assets", "art", "bg_room_13.json"), "w") as f:
        json.dump(doc, f, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main()
