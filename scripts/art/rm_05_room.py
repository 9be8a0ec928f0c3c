#!/usr/bin/env python3
"""Writes the slot-reels room Lucky Reels: its art library (assets/art/rm_05.json, asset 163, with
the how-to-play popup as asset 165), its room configuration (assets/rooms/rm_05.json) with the
keyframe script of the win, and its background (assets/art/bg_room_05.json, RoomBg05).

The theme is a casino night: a ruby-red slot machine card with a chrome and gold rim and marquee
bulbs, five reels over the columns that spin through five lucky symbols (a cherry, a lemon, a
bell, a seven, a diamond), the card's target symbol in a gold window under the grid, a jackpot of
coins and stars as the win, and the five symbols as the collection. Symbols are drawn at art
scale 1 and again with "_2x".

    python3 scripts/art/rm_05_room.py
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
PACKAGE = "com.torvik.bingo.roomextensions.special.rm_05"

# The card view puts cell (c, r) at (3 + 48.6 c, 45 + 47.08 r).
CELL_X, CELL_Y, PITCH_X, PITCH_Y = 3, 45, 48.6, 47.08
CARD_W, CARD_H = 252, 336
# A reel's window and the step between symbols on its strip.
REEL_W, STEP = 42, 37.25
REEL_Y = 5
TARGET_X, TARGET_Y = (CARD_W - REEL_W) / 2, 290
RUBY = ["#C8102E", "#6E0618"]
GOLD = ["#FFE27A", "#E09A00"]


# ---- the five symbols, drawn about the centre of a 42 x 37 window ----

def cherry(s=1.0):
    return [poly([-2 * s, -12 * s, 4 * s, -4 * s, 9 * s, 2 * s, 7 * s, 3 * s, 3 * s, -3 * s, -3 * s, -10 * s],
                 fill="#3C8A2A"),
            poly([-2 * s, -12 * s, -7 * s, -2 * s, -8 * s, 2 * s, -6 * s, 2 * s, -5 * s, -2 * s, 0, -11 * s],
                 fill="#3C8A2A"),
            ellipse(-1 * s, -15 * s, 12 * s, 6 * s, fill="#5CC13B", line="#2A6A1A", lineWidth=0.8, rotation=-20),
            circle(-7 * s, 6 * s, 7.5 * s, gradient=grad("#FF6A7A", "#B0001E", radial=True), line="#6E0012",
                   lineWidth=1),
            circle(7 * s, 8 * s, 7.5 * s, gradient=grad("#FF6A7A", "#B0001E", radial=True), line="#6E0012",
                   lineWidth=1),
            ellipse(-10 * s, 2 * s, 4 * s, 2.6 * s, fill="#FFFFFF", fillAlpha=0.7),
            ellipse(4 * s, 4 * s, 4 * s, 2.6 * s, fill="#FFFFFF", fillAlpha=0.7)]


def lemon(s=1.0):
    return [ellipse(-14 * s, -10 * s, 28 * s, 21 * s, gradient=grad("#FFF27A", "#F0B400", radial=True),
                    line="#A87A00", lineWidth=1.2),
            circle(-14 * s, 0, 2.6 * s, fill="#F0C400", line="#A87A00", lineWidth=0.8),
            circle(14 * s, 0, 2.6 * s, fill="#F0C400", line="#A87A00", lineWidth=0.8),
            ellipse(-8 * s, -7 * s, 9 * s, 4 * s, fill="#FFFFFF", fillAlpha=0.6),
            ellipse(2 * s, -15 * s, 10 * s, 5 * s, fill="#5CC13B", line="#2A6A1A", lineWidth=0.8, rotation=15)]


def bell(s=1.0):
    return [poly([-3 * s, -14 * s, 3 * s, -14 * s, 9 * s, -8 * s, 11 * s, 4 * s, 15 * s, 9 * s, -15 * s, 9 * s,
                  -11 * s, 4 * s, -9 * s, -8 * s], gradient=grad("#FFE27A", "#D08A00"), line="#7A5200",
                 lineWidth=1.2),
            circle(0, -15 * s, 2.8 * s, fill="#FFC933", line="#7A5200", lineWidth=0.8),
            circle(0, 11.5 * s, 3.6 * s, fill="#C98A00", line="#7A5200", lineWidth=0.8),
            poly([-6 * s, -8 * s, -3 * s, -8 * s, -6 * s, 5 * s, -9 * s, 5 * s], fill="#FFFFFF", fillAlpha=0.55)]


def seven(s=1.0):
    shape = [-11, -14, 11, -14, 11, -9, -1, 15, -8, 15, 3, -8, -11, -8]
    return [poly([p * s + 1.5 for p in shape], fill="#5A0010", fillAlpha=0.5),
            poly([p * s for p in shape], gradient=grad("#FF5A5A", "#B0001E"), line="#FFFFFF", lineWidth=1.8),
            poly([p * s for p in [-9, -12.5, 9, -12.5, 9, -11, -9, -11]], fill="#FFFFFF", fillAlpha=0.6)]


def diamond(s=1.0):
    return [poly([p * s for p in [-14, -5, -8, -13, 8, -13, 14, -5, 0, 15]], gradient=grad("#BDF4FF", "#2D8CFF"),
                 line="#0B3A7A", lineWidth=1.2),
            poly([p * s for p in [-14, -5, 14, -5, 0, 15]], fill="#1F6FC8", fillAlpha=0.45),
            poly([p * s for p in [-8, -13, -3, -5, 3, -5, 8, -13]], fill="#FFFFFF", fillAlpha=0.55),
            sparkle(9 * s, -11 * s, 5 * s, "#FFFFFF", 0.95)]


SYMBOLS_ART = [cherry, lemon, bell, seven, diamond]
SYMBOL_NAMES = ["cherry", "lemon", "bell", "seven", "diamond"]


def reel_tile(k):
    """One strip tile: the symbol on the reel's ivory drum."""
    return {"x": REEL_W / 2, "y": round(k * STEP + STEP / 2, 2), "children": SYMBOLS_ART[k % 5](0.92)}


def strip():
    # The drum: ivory with a shade toward the top and bottom, so it reads as a turning cylinder.
    drum = [rrect(0, 0, REEL_W, STEP * 10, 4, gradient=grad("#FFFDF4", "#F2E6C8", angle=0))]
    dividers = [rrect(3, round(k * STEP - 0.6, 2), REEL_W - 6, 1.2, 1, fill="#D9C7A0") for k in range(1, 10)]
    return {"children": drum + dividers + [reel_tile(k) for k in range(10)]}


def reel(lit_color="#FFE27A"):
    """A reel: the strip "mc" seen through "maskMc", glass and shade over it, the lock "fillMc"."""
    window = rrect(0, 0, REEL_W, STEP, 8, fill="#000000")
    shade = [rrect(0, 0, REEL_W, 9, 6, gradient=grad("#3A0010", "#3A0010", alphas=[0.55, 0])),
             rrect(0, STEP - 9, REEL_W, 9, 6, gradient=grad("#3A0010", "#3A0010", alphas=[0, 0.55])),
             rrect(3, 2, REEL_W - 6, 6, 4, fill="#FFFFFF", fillAlpha=0.25)]
    frame = rrect(-2.5, -2.5, REEL_W + 5, STEP + 5, 10, line="#FFE27A", lineWidth=2.2, fillAlpha=0)
    lit = {"name": "fillMc", "children": [
        rrect(-4, -4, REEL_W + 8, STEP + 8, 12, line=lit_color, lineWidth=3.5, fillAlpha=0,
              glow={"color": lit_color, "blur": 8, "strength": 2.5}),
        rrect(0, 0, REEL_W, STEP, 8, fill=lit_color, fillAlpha=0.18)]}
    return {"children": [rrect(-4, -4, REEL_W + 8, STEP + 8, 12, gradient=grad("#5A0010", "#2A0008")),
                         {"name": "mc", "symbol": "SplRm5_Strip"},
                         {"name": "maskMc", "children": [window]},
                         {"children": shade}, frame, lit]}


def bulbs(x0, y0, x1, y1, n, phase=0):
    """Marquee bulbs from (x0, y0) to (x1, y1), every other one lit."""
    out = []
    for k in range(n):
        t = k / max(1, n - 1)
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        if (k + phase) % 2 == 0:
            out.append(circle(x, y, 2.8, gradient=grad("#FFFFFF", "#FFC933", radial=True),
                              glow={"color": "#FFE27A", "blur": 4, "strength": 1.5}))
        else:
            out.append(circle(x, y, 2.4, fill="#C98A00", line="#7A5200", lineWidth=0.6))
    return out


def card():
    body = [rrect(-5, -5, CARD_W + 10, CARD_H + 10, 32, gradient=grad("#F4F6FA", "#8E949E"), line="#4E535C",
                  lineWidth=2, shadow={"distance": 8, "alpha": 0.35, "blur": 10}),
            rrect(-1, -1, CARD_W + 2, CARD_H + 2, 28, gradient=grad(GOLD[0], GOLD[1]), line="#7A5200",
                  lineWidth=1.5),
            rrect(3, 3, CARD_W - 6, CARD_H - 6, 24, gradient=grad(RUBY[0], RUBY[1]))]
    # Marquee bulbs along the sides and a velvet sheen.
    body += bulbs(9, 60, 9, 280, 9) + bulbs(CARD_W - 9, 60, CARD_W - 9, 280, 9, 1)
    body.append(rrect(10, 6, CARD_W - 20, 22, 14, fill="#FFFFFF", fillAlpha=0.08))
    grid = [rrect(CELL_X + 1, CELL_Y - 1, round(5 * PITCH_X - 2, 2), round(5 * PITCH_Y + 2, 2), 14,
                  fill="#3A0010", fillAlpha=0.65, line="#FFE27A", lineWidth=1.5)]
    for c in range(5):
        for r in range(5):
            grid.append(rrect(round(CELL_X + c * PITCH_X + 2.5, 2), round(CELL_Y + r * PITCH_Y + 2, 2),
                              PITCH_X - 5, PITCH_Y - 4, 12, gradient=grad("#FFFDF4", "#F3E4C2")))
    # The reels' bezel and the target's plate under the grid.
    bezel = [rrect(CELL_X + 1, 1, round(5 * PITCH_X - 2, 2), 43, 14, gradient=grad("#2A0008", "#5A0010"),
                   line="#FFE27A", lineWidth=1.2)]
    plate = [rrect(24, 283, CARD_W - 48, 48, 22, gradient=grad("#5A0010", "#2A0008"), line="#FFE27A",
                   lineWidth=2),
             text("MATCH", 12, "#FFE27A", 24, 292, 62, outline="#3A0010"),
             text("5 TO WIN", 12, "#FFE27A", CARD_W - 90, 292, 68, outline="#3A0010"),
             poly([90, 300, 97, 306, 90, 312], fill="#FFE27A"), poly([162, 300, 155, 306, 162, 312], fill="#FFE27A")]
    reels = [{"name": "reel%d" % c, "symbol": "SplRm5_Reel", "x": round(CELL_X + c * PITCH_X + (PITCH_X - REEL_W) / 2, 2),
              "y": REEL_Y} for c in range(5)]
    target = {"name": "cardSymbol", "symbol": "SplRm5_TargetReel", "x": TARGET_X, "y": TARGET_Y}
    return {"children": [{"name": "staticMc", "children": body + bezel + grid + plate}] + reels +
            [target, {"name": "cellsContainer"}]}


def number_cell():
    cy = PITCH_Y / 2
    return {"kind": "MovieClip", "frames": 2, "children": [
        text("", 21, PLUM, 0, cy - 16, PITCH_X, name="txt", frames=[1, 1]),
        text("", 21, "#FFFFFF", 0, cy - 16, PITCH_X, name="txt", outline="#6E0618", frames=[2, 2])]}


# ---- the win: a jackpot of coins and stars, sixteen parts ----

WIN_FRAMES = 18
JACK_X, JACK_Y = 117.75, 160.6


def coin(r=9):
    return [circle(0, 0, r, gradient=grad("#FFF1A8", "#E09A00", radial=True), line="#8A5A00", lineWidth=1),
            star(0, 0, r * 0.55, points=5, inner=0.45, fill="#FFF6C8", line="#C98A00", lineWidth=0.6)]


def bingo_anim():
    dim = {"children": [rrect(0, 0, CARD_W, CARD_H, 28, fill="#2A0008")]}
    sign = {"children": [rrect(-64, -20, 128, 40, 20, gradient=grad(GOLD[0], GOLD[1]), line="#FFFFFF", lineWidth=2.5),
                         text("JACKPOT", 19, "#FFFFFF", -64, -14, 128, outline="#7A3A00")]}
    halo = {"children": [circle(0, 0, 36, gradient=grad("#FFFFFF", "#FFC933", radial=True, alphas=[0.9, 0]))]}
    comet = {"children": [star(0, 0, 12, points=4, inner=0.3, fill="#FFFFFF"),
                          circle(0, 0, 6, fill="#FFE27A", fillAlpha=0.8)]}
    coins = [{"children": coin(10)} for _ in range(6)]
    stars = [{"children": [star(0, 0, 16, points=5, inner=0.45, gradient=grad(GOLD[0], GOLD[1]),
                                line="#FFFFFF", lineWidth=1.5)]} for _ in range(4)]
    burst = {"children": [star(0, 0, 70, points=16, inner=0.55, gradient=grad("#FFF6A0", "#FF8A00", radial=True,
                                                                              alphas=[0.95, 0.1]))] +
             [{"x": 0, "y": 0, "children": seven(1.8)}]}
    ribbon = {"children": [poly([-100, -24, 100, -24, 114, 0, 100, 24, -100, 24, -114, 0],
                                gradient=grad("#D6246E", "#8A0F48"), line="#FFE27A", lineWidth=3),
                           text("BINGO!", 28, "#FFFFFF", -100, -20, 200, outline="#5C0A2A")]}
    return {"children": [dim, sign, halo, comet] + coins + stars + [burst, ribbon]}


def win_script():
    corners = [(-20, -20), (CARD_W + 20, -20), (-20, CARD_H + 20), (CARD_W + 20, CARD_H + 20)]
    tops = [(20, -30), (70, -40), (120, -46), (170, -40), (220, -30), (250, -20)]

    def pose(f):
        dim = {"x": 0, "y": 0, "sX": 1, "sY": 1, "a": lerp(0, 0.47, (f - 1) / 4)}
        if f <= 6:
            sign = {"x": 123, "y": lerp(62, 43, (f - 1) / 5), "sX": 1, "sY": 1, "a": lerp(0, 1, (f - 1) / 5), "r": 0}
        elif f < 11:
            sign = {"x": 123, "y": 43, "sX": 1, "sY": 1, "a": 1, "r": 0}
        else:
            flip = (f - 11) % 2 == 1 and f <= 16
            sign = {"x": 246 - 123 if not flip else 123, "y": 43 if not flip else 43, "sX": 1, "sY": 1, "a": 1,
                    "r": 180 if flip else 0}
        pulse = [0, 0.5, 1][(f - 6) % 3] if 6 <= f <= 15 else (lerp(0, 1, (f - 1) / 5) if f < 6 else 1)
        halo = {"x": 123, "y": 134, "sX": 2.2, "sY": 2.2, "a": pulse,
                "f": [{"type": "blur", "bX": 73, "bY": 73, "q": 1}]}
        t = (f - 7) / 9
        a = 2 * math.pi * max(0.0, min(1.0, t))
        comet = {"x": round(123 + 110 * math.sin(a), 2), "y": round(160 - 140 * math.cos(a), 2), "sX": 1, "sY": 1,
                 "a": 1 if 7 <= f <= 16 else 0, "r": round(360 * max(0.0, min(1.0, t)), 2)}
        coins = []
        for i, (tx, ty) in enumerate(tops):
            start = 4 + i
            u = (f - start) / 8
            alpha = 0 if f < start else (1 if f < start + 6 else lerp(1, 0, (f - start - 6) / 2))
            s = lerp(0.5, 1.2, u)
            coins.append({"x": lerp(JACK_X, tx, u), "y": lerp(JACK_Y, ty, u), "sX": s, "sY": s, "a": alpha,
                          "r": round(lerp(0, 540, u), 2)})
        stars = []
        for i, (tx, ty) in enumerate(corners):
            start = 6 + i
            u = (f - start) / 8
            s = lerp(0.34, 0.91, u)
            stars.append({"x": lerp(135.3, tx, u), "y": lerp(144.65, ty, u), "sX": s, "sY": s,
                          "a": 0 if f < start else lerp(0, 1, (f - start + 1) / 4), "r": round(lerp(0, 270, u), 2)})
        g = lerp(0.09, 0.94, (f - 7) / 3)
        burst = {"x": 123, "y": 134, "sX": g, "sY": g, "a": 1 if f >= 7 else 0}
        ribbon = {"x": 123.3, "y": 243.45, "sX": 1, "sY": 1, "a": lerp(0, 1, (f - 10) / 2)}
        return [dim, sign, halo, comet] + coins + stars + [burst, ribbon]
    return frames(WIN_FRAMES, pose)


# ---- the collection popup: the five symbols in a row ----

SLOT_X0, SLOT_DX, SLOT_Y = 272, 120, 390


def collection_popup():
    panel = [rrect(132, 70, 760, 600, 40, fill="#FFF6E0", line="#E8B949", lineWidth=6,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 12}),
             rrect(162, 228, 700, 248, 30, gradient=grad(RUBY[0], RUBY[1]), line="#FFE27A", lineWidth=3)]
    panel += bulbs(182, 240, 842, 240, 23) + bulbs(182, 464, 842, 464, 23, 1)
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
        slots.append(rrect(x - 54, SLOT_Y - 130, 108, 132, 24, gradient=grad("#FFFDF4", "#F3E4C2"), line="#FFE27A",
                           lineWidth=2))
        slots.append({"name": "mc" + n, "x": x, "y": SLOT_Y - 64, "children": [
            {"name": "glowingMC", "children": [circle(0, 0, 50, gradient=grad("#FFFFFF", "#FFC933", radial=True,
                                                                              alphas=[0.7, 0]))]},
            {"name": "blurredMC", "scaleX": 2.3, "scaleY": 2.3, "alpha": 0.35, "children": SYMBOLS_ART[i]()},
            {"scaleX": 2.3, "scaleY": 2.3, "children": SYMBOLS_ART[i]()}]})
        slots.append({"name": "countTxt" + n, "x": x, "y": SLOT_Y + 36, "children": [
            rrect(-50, -17, 100, 34, 17, gradient=grad("#3A0010", "#1A0006"), line="#FFE27A", lineWidth=2),
            text("", 18, "#FFFFFF", -50, -13, 100, name="countTxt")]})
        slots.append({"name": "tickMc" + n, "x": x + 40, "y": SLOT_Y - 122, "children": [
            circle(0, 0, 16, gradient=grad("#46C04A", "#2E9234"), line="#FFFFFF", lineWidth=2.5),
            poly([-8, 0, -3, 6, 8, -6, 5, -9, -3, 1, -5, -3], fill="#FFFFFF")]})
    close = {"name": "closeBtn", "symbol": "SplRm5_CloseBtn", "x": 848, "y": 76}
    share = {"name": "shareCheck", "symbol": "SplRm5_ShareCheck", "x": 190, "y": 512}
    claim = {"name": "claimBtn", "symbol": "SplRm5_ClaimBtn", "x": 412, "y": 588}
    # The popup finds its parts by name among the art's own children: they are not grouped.
    return {"children": [{"children": panel}] + ribbon + level + slots + [share, claim, close]}


def how_to_play_popup():
    spin = [{"x": -14, "y": 0, "children": cherry(0.9)}, {"x": 14, "y": 0, "children": bell(0.9)},
            poly([-4, -22, 4, -22, 0, -16], fill="#C8102E")]
    lock = [rrect(-20, -18, 40, 36, 8, fill="#FFF6C8", line="#E09A00", lineWidth=3,
                  glow={"color": "#FFE27A", "blur": 6, "strength": 2}), {"children": seven(0.9)}]
    win = [{"x": -12, "y": -6, "children": coin(9)}, {"x": 12, "y": 2, "children": coin(9)},
           {"x": 0, "y": -14, "children": coin(8)}]
    return how_to_play("HOW TO PLAY", [
        ("Every daub spins the reel over its column.", spin),
        ("Land the card's symbol and the reel locks!", lock),
        ("Lock all five reels for BINGO!", win)],
        (RUBY[0], RUBY[1], "SplRm5_OkBtn"))


# ---- the room's background: a casino floor at night ----

W, H = 2048, 1536


def background():
    rng = random.Random(5)
    parts = [rect(0, 0, W, H, ["#2B0A24", "#5A0A2E", "#2B1055"], ratios=[0, 140, 255])]
    # Spotlights from the ceiling.
    for x in (300, 1024, 1750):
        parts.append(poly([x - 40, 0, x + 40, 0, x + 360, 1300, x - 360, 1300], fill="#FFE8B0", fillAlpha=0.06))
    # Rows of slot machines along the back wall, their screens glowing.
    for row, (y, s, alpha) in enumerate([(700, 0.8, 0.55), (860, 1.0, 0.8)]):
        n = 9 if row == 0 else 7
        for k in range(n):
            x = (k + 0.5) * W / n
            w, h = 170 * s, 300 * s
            parts.append(rrect(x - w / 2, y - h, w, h, 30 * s, gradient=grad("#8A1030", "#3A0010"),
                               fillAlpha=alpha))
            parts.append(rrect(x - w / 2 + 18 * s, y - h + 60 * s, w - 36 * s, 90 * s, 14 * s,
                               fill="#FFF6E0", fillAlpha=alpha * 0.8))
            parts.append(radial(x, y - h + 105 * s, 120 * s, ["#FFC933", "#FFC933"], [0.35 * alpha, 0]))
            for b in range(5):
                parts.append(circle(x - w / 2 + 20 * s + b * (w - 40 * s) / 4, y - h + 22 * s, 6 * s,
                                    fill=["#FF4D4D", "#FFC933", "#3CC13B", "#2D8CFF", "#FFA31A"][b], fillAlpha=alpha))
    # The carpet in the front with its pattern of gold diamonds.
    parts.append(rect(0, 860, W, H - 860, ["#4A0820", "#1A0210"]))
    for k in range(60):
        x, y = rng.uniform(0, W), rng.uniform(900, H)
        r = rng.uniform(10, 22)
        parts.append(poly([x, y - r, x + r * 0.7, y, x, y + r, x - r * 0.7, y], fill="#E09A00", fillAlpha=0.18))
    # Marquee bulbs across the top and soft confetti of light.
    for k in range(40):
        x = 30 + k * (W - 60) / 39
        parts.append(bg_ellipse(x, 60, 22, 22, "#FFE27A", 0.9 if k % 2 else 0.5,
                                shadow={"alpha": 0.8, "blur": 20, "distance": 0, "color": "#FFC933"}))
    for _ in range(50):
        x, y, r = rng.uniform(0, W), rng.uniform(100, 800), rng.uniform(10, 40)
        parts.append(radial(x, y, r, ["#FFFFFF", "#FFFFFF"], [rng.uniform(0.08, 0.2), 0]))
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
    "SplRm5_Card": card(),
    "SplRm5_NumberCell": number_cell(),
    "SplRm5_Strip": strip(),
    "SplRm5_Reel": reel(),
    "SplRm5_TargetReel": reel("#FFFFFF"),
    "SplRm5_BingoAnim": bingo_anim(),
    "SplRm5_Collection": collection_popup(),
    "SplRm5_ClaimBtn": claim_button(200, 48, 22),
    "SplRm5_CloseBtn": close_button(),
    "SplRm5_ShareCheck": share_check(),
    "SplRm5_OkBtn": button("#1C6B20", "#46C04A", "#2E9234", 200, 56, size=24, label="OK"),
    "SplRm5_HowToPlay": how_to_play_popup(),
}

LINKAGES = ["SplRm5_Card", "SplRm5_NumberCell", "SplRm5_BingoAnim", "SplRm5_Collection"]


def configuration():
    return {
        "package": PACKAGE,
        "contactClass": "SplRoom05ReelsClasses",
        "classes": {"classRoomModel": "SplRoom05RoomModel", "classCardModel": "SplRoom05CardModel",
                    "classCellModel": "SplRoom05CellModel", "classCardView": "SplRoom05CardView",
                    "classCellView": "SplRoom05CellView", "classBingoAnimGood": "SplRoom05BingoAnim",
                    "classPopupCollection": "SplRoom05Collection"},
        "models": [["::SplRoom05CardModel"], ["::SplRoom05CellModel"]],
        "viewMediators": [["::SplRoom05CardView", "::SplRoom05CardMediator"],
                          ["::SplRoom05CellView", "::SplRoom05CellMediator"],
                          ["::SplRoom05Collection", "::SplRoom05CollectionMediator"]],
        "assets": [{"id": "163", "linkages": LINKAGES}],
        "newAssets": {"card": "SplRm5_Card", "numberCell": "SplRm5_NumberCell", "goodBingoAnim": "SplRm5_BingoAnim",
                      "collection": "SplRm5_Collection"},
        "howToPlayPopupAsset": "165",
        "numberChartColor": "0xC8102E",
        "bingoScript": win_script(),
    }


def main():
    symbols = {}
    for name, definition in SYMBOLS.items():
        symbols[name] = scaled(definition, 1)
        symbols[name + "_2x"] = scaled(definition, 2)
    with open(os.path.join(ROOT, "assets", "art", "rm_05.json"), "w") as f:
        json.dump({"library": "rm_05", "symbols": symbols}, f, separators=(",", ":"))
        f.write("\n")
    with open(os.path.join(ROOT, "assets", "rooms", "rm_05.json"), "w") as f:
        f.write("// Lucky Reels, the slot-reels room: written by scripts/art/rm_05_room.py.\n")
        json.dump(configuration(), f, separators=(",", ":"))
        f.write("\n")
    doc = {"library": "bg_room_05", "symbols": {"RoomBg05_2x": {"kind": "Sprite", "children": [
        {"name": "bg", "children": background()}]}}}
    with open(os.path.join(ROOT, "assets", "art", "bg_room_05.json"), "w") as f:
        json.dump(doc, f, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main()
