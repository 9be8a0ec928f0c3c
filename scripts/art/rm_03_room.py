#!/usr/bin/env python3
"""Writes the gem room Gem Blingo: its art library (assets/art/rm_03.json, asset 146, also the
room's how-to-play art, asset 151) and its room configuration (assets/rooms/rm_03.json) with the
keyframe scripts that drive that art.

The theme is a jeweller's velvet tray: a deep teal card with a gold filigree frame, numbers on
pearl-white cells, five cut gems (a blue sapphire, a yellow topaz, a red ruby, a green emerald, a
pink diamond) under some numbers, a shower of light that sweeps a blasted row, and the five gems
again as the collection. Every symbol is drawn at art scale 1 and written again with "_2x", every
length doubled, as the shared room library is.

    python3 scripts/art/rm_03_room.py
"""
import json
import math
import os

from rm_07_room import circle, frames, grad, lerp, poly, rrect, scaled, star, text
from room_library import daub_mark

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PLUM = "#3A2A4D"
TEAL, TEAL_DARK = "#0F6E78", "#083F4A"
GOLD, GOLD_DARK = "#FFC933", "#E09A00"
COLUMNS = ["#2D8CFF", "#FF4D4D", "#C9CED6", "#3CC13B", "#FFA31A"]
COLUMNS_DARK = ["#1A5FB8", "#C42C2C", "#8E949E", "#248A23", "#C97700"]
# The card grid: first cell and the column and row pitch.
CELL_X, CELL_Y, PITCH_X, PITCH_Y = 4.35, 28.1, 52.4, 52.2
CARD_W, CARD_H = 271, 298
PACKAGE = "com.torvik.bingo.roomextensions.special.rm_03"
# The five gems: body colour, light facet, dark facet, outline.
GEMS = [
    ("#2D8CFF", "#9CD0FF", "#123E8C", "#0B2A63"),  # 1 blue sapphire
    ("#FFC933", "#FFF1A8", "#C98A00", "#7A5200"),  # 2 yellow topaz
    ("#FF3B5C", "#FFB0BE", "#A0102E", "#5E0718"),  # 3 red ruby
    ("#2FC26B", "#A8F0C4", "#137A3C", "#0A4A24"),  # 4 green emerald
    ("#FF6FCF", "#FFD0F0", "#B0238A", "#6A0F52"),  # 5 pink diamond
]


# ---- the gems, centred on their origin, r their outer radius ----

def ring(n, r, turn=0.0, sx=1.0, sy=1.0):
    return [p for k in range(n) for p in (round(r * sx * math.cos(turn + 2 * math.pi * k / n), 2),
                                          round(r * sy * math.sin(turn + 2 * math.pi * k / n), 2))]


def gem(kind, r):
    body, light, dark, edge = GEMS[kind - 1]
    sparkle = star(-r * 0.35, -r * 0.45, r * 0.28, points=4, inner=0.25, fill="#FFFFFF")
    shadow = {"shape": "ellipse", "x": round(-r * 0.9, 2), "y": round(r * 0.72, 2), "width": round(r * 1.8, 2),
              "height": round(r * 0.4, 2), "fill": "#000000", "fillAlpha": 0.22}
    if kind == 1:  # round brilliant: an octagon with a table and a star of facets
        outer = poly(ring(8, r, math.pi / 8), gradient=grad(light, dark, angle=60), line=edge, lineWidth=1.5)
        table = poly(ring(8, r * 0.5, math.pi / 8), gradient=grad("#FFFFFF", body, angle=60), fillAlpha=0.9)
        facets = [poly([0, 0] + ring(8, r, math.pi / 8)[2 * k:2 * k + 4], fill=body, fillAlpha=0.35)
                  for k in range(0, 7, 2)]
        return [shadow, outer] + facets + [table, sparkle]
    if kind == 2:  # cushion: a rounded diamond
        outer = rrect(-r * 0.78, -r * 0.78, r * 1.56, r * 1.56, r * 0.6, gradient=grad(light, dark, angle=45),
                      line=edge, lineWidth=1.5)
        inner = rrect(-r * 0.45, -r * 0.45, r * 0.9, r * 0.9, r * 0.3, gradient=grad("#FFFFFF", body, angle=45),
                      fillAlpha=0.85)
        cuts = [poly([-r * 0.78, 0, -r * 0.45, -r * 0.2, -r * 0.45, r * 0.2], fill=dark, fillAlpha=0.4),
                poly([r * 0.78, 0, r * 0.45, -r * 0.2, r * 0.45, r * 0.2], fill="#FFFFFF", fillAlpha=0.35)]
        return [shadow, {"rotation": 45, "children": [outer] + cuts + [inner]}, sparkle]
    if kind == 3:  # oval ruby
        outer = {"shape": "ellipse", "x": -r, "y": round(-r * 0.78, 2), "width": 2 * r, "height": round(r * 1.56, 2),
                 "gradient": grad(light, dark, angle=70), "line": edge, "lineWidth": 1.5}
        table = poly(ring(6, r * 0.55, 0, 1, 0.8), gradient=grad("#FFFFFF", body, angle=70), fillAlpha=0.85)
        facets = [poly([0, 0] + ring(6, r * 0.95, 0, 1, 0.76)[2 * k:2 * k + 4], fill=body, fillAlpha=0.3)
                  for k in (0, 2, 4)]
        return [shadow, outer] + facets + [table, sparkle]
    if kind == 4:  # emerald cut: a rectangle with cut corners and stepped facets
        w, h, c = r * 0.85, r * 0.95, r * 0.32
        outer = poly([-w + c, -h, w - c, -h, w, -h + c, w, h - c, w - c, h, -w + c, h, -w, h - c, -w, -h + c],
                     gradient=grad(light, dark, angle=80), line=edge, lineWidth=1.5)
        step = poly([-w * 0.6 + c * 0.5, -h * 0.62, w * 0.6 - c * 0.5, -h * 0.62, w * 0.6, -h * 0.62 + c * 0.5,
                     w * 0.6, h * 0.62 - c * 0.5, w * 0.6 - c * 0.5, h * 0.62, -w * 0.6 + c * 0.5, h * 0.62,
                     -w * 0.6, h * 0.62 - c * 0.5, -w * 0.6, -h * 0.62 + c * 0.5], fill=body, fillAlpha=0.6)
        table = rrect(-w * 0.35, -h * 0.35, w * 0.7, h * 0.7, 2, gradient=grad("#FFFFFF", body), fillAlpha=0.8)
        return [shadow, outer, step, table, sparkle]
    # pink diamond: crown and pavilion
    crown = poly([-r, -r * 0.15, -r * 0.55, -r * 0.75, r * 0.55, -r * 0.75, r, -r * 0.15],
                 gradient=grad(light, body), line=edge, lineWidth=1.5)
    pavilion = poly([-r, -r * 0.15, r, -r * 0.15, 0, r * 0.95], gradient=grad(body, dark), line=edge, lineWidth=1.5)
    cuts = [poly([-r * 0.55, -r * 0.75, -r * 0.2, -r * 0.15, -r, -r * 0.15], fill="#FFFFFF", fillAlpha=0.35),
            poly([r * 0.55, -r * 0.75, r * 0.2, -r * 0.15, r, -r * 0.15], fill=dark, fillAlpha=0.3),
            poly([-r * 0.2, -r * 0.15, r * 0.2, -r * 0.15, 0, r * 0.95], fill="#FFFFFF", fillAlpha=0.3)]
    return [shadow, crown, pavilion] + cuts + [sparkle]


# ---- card and cells ----

def filigree(x, y, w, h):
    """Gold corner curls and dots along a frame."""
    parts = []
    for cx, cy in [(x, y), (x + w, y), (x, y + h), (x + w, y + h)]:
        parts.append(star(cx, cy, 9, points=8, inner=0.4, gradient=grad("#FFE27A", GOLD_DARK)))
        parts.append(circle(cx, cy, 3, fill="#FFF6E0"))
    for i in range(1, 8):
        parts.append(circle(x + w * i / 8, y + h + 0.5, 1.8, fill=GOLD, fillAlpha=0.8))
    return parts


def card():
    panel = [
        rrect(0, 0, CARD_W, CARD_H, 28, gradient=grad("#15808A", TEAL_DARK), line=GOLD, lineWidth=5,
              shadow={"distance": 8, "alpha": 0.3, "blur": 10}),
        rrect(5, 5, CARD_W - 10, CARD_H - 10, 22, line="#FFE27A", lineWidth=1.2, fillAlpha=0),
    ]
    # Velvet sheen.
    panel.append({"shape": "ellipse", "x": 20, "y": 8, "width": CARD_W - 40, "height": 60, "fill": "#FFFFFF",
                  "fillAlpha": 0.08})
    heads = []
    for c in range(5):
        x = CELL_X + c * PITCH_X + 3
        heads.append(rrect(round(x, 2), 3, PITCH_X - 6, 23, 12, gradient=grad(COLUMNS[c], COLUMNS_DARK[c]),
                           line="#FFFFFF", lineWidth=1.2))
    grid = [rrect(CELL_X - 1.5, CELL_Y - 1.5, round(5 * PITCH_X + 3, 2), round(5 * PITCH_Y + 3, 2), 14,
                  fill="#052A32", fillAlpha=0.55)]
    for c in range(5):
        for r in range(5):
            grid.append(rrect(round(CELL_X + c * PITCH_X + 2, 2), round(CELL_Y + r * PITCH_Y + 2, 2),
                              PITCH_X - 4, PITCH_Y - 4, 12, gradient=grad("#FFFFFF", "#E6F1F2")))
    deco = filigree(10, CARD_H - 9, CARD_W - 20, 0)
    title = []
    for c in range(5):
        cx = CELL_X + c * PITCH_X + PITCH_X / 2
        title.append({"name": "preState%d" % c, "x": round(cx, 2), "y": 14.5,
                      "children": [text("BINGO"[c], 17, "#FFFFFF", -24, -13, 48, name="txt", outline=PLUM)]})
        title.append({"name": "postState%d" % c, "x": round(cx, 2), "y": 14.5, "alpha": 0,
                      "children": [circle(0, 0, 11.5, fill="#FFFFFF", line=GOLD, lineWidth=2),
                                   text("", 12, PLUM, -24, -9, 48, name="txt")]})
    # No bingo button: the card calls bingo by itself on a blackout.
    return {"children": [{"name": "staticMc", "children": panel + heads + grid + deco},
                         {"name": "titleMc", "children": title}, {"name": "cellsContainer"}]}


def number_cell():
    """Frame 1 the plain number, frames 2 to 6 the number over its gem, frame 7 daubed."""
    cx, cy = PITCH_X / 2, PITCH_Y / 2
    children = [text("", 22, PLUM, 0, cy - 16.5, PITCH_X, name="txt", frames=[1, 1])]
    for kind in range(1, 6):
        f = kind + 1
        children.append({"x": cx, "y": cy, "frames": [f, f], "children": gem(kind, 20)})
        children.append(text("", 20, "#FFFFFF", 0, cy - 15, PITCH_X, name="txt", outline=GEMS[kind - 1][3],
                             frames=[f, f]))
    children.append(text("", 20, "#FFFFFF", 0, cy - 15, PITCH_X, name="txt", frames=[7, 7]))
    return {"kind": "MovieClip", "frames": 7, "children": children}


def dauber():
    """The daub hides the cell's number art, so it carries the number itself ("txt", set by the cell)."""
    cx, cy = PITCH_X / 2, PITCH_Y / 2
    return {"children": daub_mark(cx, cy, 21) + [
        star(cx + 13, cy - 14, 5, points=4, inner=0.3, fill="#FFFFFF", fillAlpha=0.9),
        text("", 20, "#FFFFFF", 0, cy - 15, PITCH_X, name="txt", outline="#5C0A2A")]}


# ---- the row blast: a sweep of light along one row, anchored at its first cell + (7, 7) ----

ROW_W = 5 * PITCH_X
ROW_MID = PITCH_Y / 2 - 7
BLAST_FRAMES = 60


def blast_anim():
    beam = [rrect(0, -21, ROW_W - 6, 42, 21, gradient={"type": "linear", "colors": ["#FFFFFF", "#FFD0F0", "#FF6FCF"],
                                                         "alphas": [0.95, 0.8, 0.2], "angle": 0},
                  glow={"color": "#FFFFFF", "blur": 8, "strength": 2})]
    comet = [star(0, 0, 22, points=8, inner=0.35, gradient=grad("#FFFFFF", "#FFE27A", radial=True),
                  glow={"color": "#FFC933", "blur": 10, "strength": 2}),
             circle(0, 0, 7, fill="#FFFFFF")]
    sparks = []
    for c in range(5):
        body = GEMS[c][0]
        sparks.append({"children": [star(0, 0, 16, points=4, inner=0.22, fill="#FFFFFF",
                                         glow={"color": body, "blur": 6, "strength": 3}),
                                    star(0, 0, 8, points=4, inner=0.3, fill=body)]})
    return {"children": [{"children": beam}, {"children": comet}] + sparks}


def blast_script():
    def pose(f):
        sweep = min(1.0, f / 24)
        beam = {"x": -7, "y": ROW_MID, "sX": lerp(0.04, 1, sweep), "sY": lerp(0.5, 1, sweep),
                "a": lerp(1, 0, (f - 30) / 30) if f > 30 else lerp(0.3, 1, f / 8)}
        comet = {"x": lerp(-7, ROW_W - 10, sweep), "y": ROW_MID, "sX": 1, "sY": 1, "r": round(f * 12, 2),
                 "a": 1 if f <= 24 else lerp(1, 0, (f - 24) / 10)}
        sparks = []
        for c in range(5):
            start = 3 + c * 4.5
            u = max(0.0, min(1.0, (f - start) / 24))
            size = 0 if u <= 0 else (lerp(0.2, 1.4, u / 0.35) if u < 0.35 else lerp(1.4, 0.2, (u - 0.35) / 0.65))
            sparks.append({"x": round(PITCH_X * c + PITCH_X / 2 - 7, 2), "y": round(ROW_MID - 6 * math.sin(u * 3), 2),
                           "sX": round(size, 3), "sY": round(size, 3), "a": round(0 if u <= 0 else 1 - u * 0.6, 3),
                           "r": round(45 + u * 180, 2)})
        return [beam, comet] + sparks
    return frames(BLAST_FRAMES, pose)


# ---- the win: ten animated parts over the card ----

WIN_FRAMES = 72


def bingo_anim():
    cx, cy = CARD_W / 2, CARD_H / 2
    cushion = [rrect(-118, -92, 236, 184, 40, gradient=grad("#3B0F4A", "#1A0626"), fillAlpha=0.92,
                     line=GOLD, lineWidth=3)]
    crown_gems = []
    for k, (dx, dy, kind, r) in enumerate([(-46, 10, 1, 20), (46, 10, 4, 20), (0, -4, 5, 30),
                                           (-24, 30, 2, 16), (24, 30, 3, 16)]):
        crown_gems.append({"x": dx, "y": dy, "children": gem(kind, r)})
    ribbon = [poly([-120, -24, 120, -24, 136, 0, 120, 24, -120, 24, -136, 0], gradient=grad("#D6246E", "#A8124F"),
                   line="#FFFFFF", lineWidth=3),
              text("BINGO!", 32, "#FFFFFF", -120, -23, 240, outline="#5C0A2A")]
    frame = [rrect(3, 3, CARD_W - 6, CARD_H - 6, 26, line="#FFE27A", lineWidth=4, fillAlpha=0,
                   glow={"color": GOLD, "blur": 8, "strength": 2})]
    parts = [
        {"children": [{"x": cx, "y": cy, "children": cushion}]},      # 0 the glowing velvet cushion
        {"children": crown_gems},                                       # 1 the gems, growing in
        {"children": ribbon},                                           # 2 the ribbon
        {"children": frame},                                            # 3 the gold frame, static
    ]
    colours = ["#FFFFFF", GOLD, "#FF6FCF", "#9CD0FF", "#FFFFFF", "#A8F0C4"]
    for i, colour in enumerate(colours):                                # 4 to 9 sparkles
        parts.append({"children": [star(0, 0, 12 if i % 2 else 16, points=4, inner=0.22, fill=colour,
                                        glow={"color": "#FFFFFF", "blur": 4, "strength": 2})]})
    return {"children": parts}


def win_script():
    cx, cy = CARD_W / 2, CARD_H / 2
    spots = [(40, 60), (230, 52), (28, 200), (244, 228), (140, 40), (120, 262)]

    def glow(f):
        u = min(1.0, (f - 1) / 10)
        red, pink = (0xFF, 0x00, 0x00), (0xFF, 0x99, 0xFF)
        colour = sum(int(round(lerp(a, b, u))) << s for a, b, s in zip(red, pink, (16, 8, 0)))
        return [{"type": "glow", "a": 1, "c": colour, "bX": round(36 * u, 2), "bY": round(36 * u, 2), "q": 1,
                 "s": round(u, 2), "i": 0, "k": 0}]

    def pose(f):
        cushion = {"x": 0, "y": 0, "sX": 1, "sY": 1, "a": lerp(0, 1, (f - 1) / 10), "f": glow(f)}
        if f < 7:
            gems = {"x": cx, "y": cy + 30, "sX": 0.22, "sY": 0.22, "a": 0}
        elif f <= 11:
            u = (f - 7) / 4
            gems = {"x": lerp(cx + 12, cx, u), "y": lerp(cy + 40, cy + 8, u), "sX": lerp(0.22, 0.66, u),
                    "sY": lerp(0.22, 0.66, u), "a": lerp(0, 1, u)}
        else:
            u = min(1.0, (f - 11) / 14)
            s = lerp(0.66, 1.08, u) if u < 0.7 else lerp(1.08, 1, (u - 0.7) / 0.3)
            gems = {"x": cx, "y": lerp(cy + 8, cy + 22, u), "sX": s, "sY": s, "a": 1}
        if f < 12:
            ribbon = {"x": cx, "y": cy - 52, "sX": 0.3, "sY": 0.3, "a": 0}
        else:
            u = min(1.0, (f - 12) / 10)
            s = lerp(0.3, 1.15, u / 0.7) if u < 0.7 else lerp(1.15, 1, (u - 0.7) / 0.3)
            ribbon = {"x": cx, "y": cy - 52, "sX": s, "sY": s, "a": lerp(0, 1, u * 1.5)}
        frame_pose = {"x": 0, "y": 0, "sX": 1, "sY": 1, "a": 1}
        sparks = []
        order = [0, 2, 3, 4, 1, 5]  # children 4 and 9 first
        for i, (sx, sy) in enumerate(spots):
            start = 12 + order[i] * 5
            u = max(0.0, (f - start) / 20)
            if u <= 0:
                sparks.append({"x": sx, "y": sy, "sX": 0.28, "sY": 0.28, "a": 0, "r": 135})
                continue
            twinkle = 0.55 + 0.45 * abs(math.sin(u * math.pi * 1.5))
            sparks.append({"x": sx, "y": sy, "sX": round(twinkle, 3), "sY": round(twinkle, 3),
                           "a": round(min(1.0, u * 4), 3), "r": round(135 + u * 90, 2)})
        return [cushion, gems, ribbon, frame_pose] + sparks
    return frames(WIN_FRAMES, pose)


# ---- the collection popup: five gems on a velvet tray ----

SLOT_X0, SLOT_DX, SLOT_Y = 232, 140, 352


def collection_popup():
    panel = [rrect(132, 70, 760, 600, 40, fill="#FFF6E0", line="#E8B949", lineWidth=6,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 12}),
             rrect(162, 228, 700, 248, 30, gradient=grad("#15808A", TEAL_DARK), line=GOLD, lineWidth=3)]
    panel += filigree(180, 470, 664, 0)
    ribbon = [poly([300, 46, 724, 46, 746, 88, 724, 130, 300, 130, 278, 88], gradient=grad("#D6246E", "#A8124F"),
                   line="#FFFFFF", lineWidth=3),
              text("", 30, "#FFFFFF", 300, 66, 424, name="titleTxt", outline="#5C0A2A")]
    level = [text("", 19, PLUM, 260, 150, 380, name="msgTxt1", align="right"),
             circle(672, 164, 24, gradient=grad("#FFE27A", GOLD_DARK), line="#A86E00", lineWidth=2),
             text("", 22, "#FFFFFF", 648, 149, 48, name="levelTxt", outline="#8A5A00"),
             text("", 17, PLUM, 172, 190, 680, name="msgTxt2")]
    slots = []
    for i in range(5):
        x = SLOT_X0 + i * SLOT_DX
        n = str(i + 1)
        slots.append(rrect(x - 56, SLOT_Y - 100, 112, 150, 26, fill="#FFFFFF", fillAlpha=0.14, line="#FFE27A",
                           lineWidth=1.5))
        body = GEMS[i][0]
        slots.append({"name": "mc" + n, "x": x, "y": SLOT_Y - 30, "children": [
            {"name": "glowingMC", "children": [circle(0, 0, 48, gradient=grad("#FFFFFF", body, radial=True,
                                                                              alphas=[0.5, 0]))]},
            {"name": "blurredMC", "children": gem(i + 1, 38)},
            {"children": gem(i + 1, 38)}]})
        slots.append({"name": "countTxt" + n, "x": x, "y": SLOT_Y + 60, "children": [
            rrect(-50, -17, 100, 34, 17, gradient=grad("#3B0F4A", "#1A0626"), line=GOLD, lineWidth=2),
            text("", 18, "#FFFFFF", -50, -13, 100, name="countTxt")]})
        slots.append({"name": "tickMc" + n, "x": x + 40, "y": SLOT_Y - 78, "children": [
            circle(0, 0, 16, gradient=grad("#46C04A", "#2E9234"), line="#FFFFFF", lineWidth=2.5),
            poly([-8, 0, -3, 6, 8, -6, 5, -9, -3, 1, -5, -3], fill="#FFFFFF")]})
    close = {"name": "closeBtn", "symbol": "SplRm3_CloseBtn", "x": 848, "y": 76}
    share = {"name": "shareCheck", "symbol": "SplRm3_ShareCheck", "x": 190, "y": 512}
    claim = {"name": "claimBtn", "symbol": "SplRm3_ClaimBtn", "x": 512, "y": 610}
    # The popup finds its parts by name among the art's own children: they are not grouped.
    return {"children": [{"children": panel}] + ribbon + level + slots + [share, claim, close]}


def claim_button():
    def state(top, bottom, dy):
        return [rrect(-120, -30 + dy, 240, 60, 40, gradient=grad(top, bottom), line="#FFFFFF", lineWidth=3),
                rrect(-108, -25 + dy, 216, 16, 16, fill="#FFFFFF", fillAlpha=0.3),
                text("", 26, "#FFFFFF", -120, -20 + dy, 240, name="txt", outline="#1C6B20")]
    return {"kind": "SimpleButton", "states": {"up": state("#46C04A", "#2E9234", 0),
                                                "over": state("#5AD05E", "#38A23E", 0),
                                                "down": state("#3AAE3E", "#26802A", 2),
                                                "hit": [rrect(-120, -30, 240, 62, 40, fill="#000000")]}}


def close_button():
    def state(dy, top):
        return [circle(22, 22 + dy, 22, gradient=grad(top, "#B52A22"), line="#FFFFFF", lineWidth=3),
                text("X", 22, "#FFFFFF", 0, 7 + dy, 44, outline="#7A1510")]
    return {"kind": "SimpleButton", "states": {"up": state(0, "#E5493E"), "down": state(2, "#B52A22")}}


def share_check():
    def box(ticked):
        tick = [poly([5, 14, 11, 21, 23, 6, 25, 9, 11, 25, 3, 16], fill="#2E9234")] if ticked else []
        return [rrect(0, 0, 28, 28, 8, fill="#FFFFFF", line="#2E9234", lineWidth=2.5)] + tick
    return {"kind": "MovieClip", "frames": 2, "children": [
        {"frames": [1, 1], "children": box(True)}, {"frames": [2, 2], "children": box(False)},
        text("", 15, PLUM, 36, 4, 360, name="shareRewardTxt", align="left")]}


# ---- how to play: a card row before and after its gem blasts ----

def how_to_play():
    panel = [rrect(112, 85, 800, 600, 45, fill="#FFF6E0", line="#E8B949", lineWidth=6,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 10}),
             poly([277, 60, 747, 60, 772, 95, 747, 130, 277, 130, 252, 95], gradient=grad("#D6246E", "#A8124F"),
                  line="#FFFFFF", lineWidth=3),
             text("HOW TO PLAY", 30, "#FFFFFF", 277, 75, 470, outline="#5C0A2A")]
    steps = []
    captions = ["Daub a called number that hides a gem...", "...and the gem blasts its whole row!",
                "Daub every number: the card calls BINGO by itself."]
    for k in range(2):
        y = 180 + k * 150
        steps.append(rrect(190, y, 5 * 60 + 20, 80, 20, gradient=grad("#15808A", TEAL_DARK), line=GOLD, lineWidth=2))
        for c in range(5):
            x = 200 + c * 60
            steps.append(rrect(x, y + 10, 56, 60, 12, gradient=grad("#FFFFFF", "#E6F1F2")))
            daubed = k == 1 or c == 2
            if c == 2 and k == 0:
                steps.append({"x": x + 28, "y": y + 40, "children": gem(3, 22)})
            if daubed:
                steps.append(circle(x + 28, y + 40, 23, gradient=grad("#FF7AD9", "#B0127A", radial=True),
                                    line="#FFFFFF", lineWidth=2))
                steps.append(star(x + 28, y + 40, 13, points=4, inner=0.3, fill="#FFFFFF"))
            else:
                steps.append(text(str(5 + c * 15 + k), 22, PLUM, x, y + 25, 56))
        if k == 1:
            steps.append(rrect(196, y + 30, 308, 20, 10, fill="#FFFFFF", fillAlpha=0.45,
                               glow={"color": "#FFFFFF", "blur": 10, "strength": 2}))
        steps.append(text(captions[k], 20, PLUM, 530, y + 10, 350, align="left", lines=2))
    steps.append(poly([340, 272, 360, 272, 360, 300, 372, 300, 350, 322, 328, 300, 340, 300], fill="#D6246E"))
    steps.append(text(captions[2], 20, PLUM, 160, 505, 704))
    ok = {"name": "okBtn", "symbol": "SplRm3_OkBtn", "x": 512, "y": 610}
    return {"children": panel + steps + [ok]}


def ok_button():
    def state(top, bottom, dy):
        return [rrect(-110, -30 + dy, 220, 60, 40, gradient=grad(top, bottom), line="#FFFFFF", lineWidth=3),
                text("OK", 28, "#FFFFFF", -110, -20 + dy, 220, outline="#1C6B20")]
    return {"kind": "SimpleButton", "states": {"up": state("#46C04A", "#2E9234", 0),
                                                "down": state("#3AAE3E", "#26802A", 2)}}


SYMBOLS = {
    "SplRm3_Card": card(),
    "SplRm3_NumberCell": number_cell(),
    "SplRm3_Dauber": dauber(),
    "SplRm3_BlastAnim": blast_anim(),
    "SplRm3_Collection": collection_popup(),
    "SplRm3_BingoAnim": bingo_anim(),
    "SplRm3_ClaimBtn": claim_button(),
    "SplRm3_CloseBtn": close_button(),
    "SplRm3_ShareCheck": share_check(),
    "SplRm3_HowToPlay": how_to_play(),
    "SplRm3_OkBtn": ok_button(),
}


def configuration():
    linkages = ["SplRm3_Card", "SplRm3_NumberCell", "SplRm3_Dauber", "SplRm3_BlastAnim", "SplRm3_Collection",
                "SplRm3_BingoAnim"]
    return {
        "package": PACKAGE,
        "contactClass": "SplRoom03BlingoClasses",
        "classes": {
            "classRoomModel": "SplRoom03RoomModel",
            "classCardModel": "SplRoom03CardModel",
            "classCellModel": "SplRoom03CellModel",
            "classCardView": "SplRoom03CardView",
            "classCellView": "SplRoom03CellView",
            "classBingoAnimGood": "SplRoom03BingoAnim",
            "classPopupCollection": "SplRoom03Collection",
        },
        "models": [["::SplRoom03CardModel"], ["::SplRoom03CellModel"]],
        "viewMediators": [["::SplRoom03CardView", "::SplRoom03CardMediator"],
                          ["::SplRoom03CellView", "::SplRoom03CellMediator"],
                          ["::SplRoom03Collection", "::SplRoom03CollectionMediator"]],
        "assets": [{"id": "146", "linkages": linkages}],
        "newAssets": {"card": "SplRm3_Card", "numberCell": "SplRm3_NumberCell", "dauber": "SplRm3_Dauber",
                      "blastAnim": "SplRm3_BlastAnim", "collection": "SplRm3_Collection",
                      "goodBingoAnim": "SplRm3_BingoAnim"},
        "howToPlayPopupAsset": "151",
        "bingoScript": win_script(),
        "blastAnimScript": blast_script(),
    }


def main():
    symbols = {}
    for name, definition in SYMBOLS.items():
        symbols[name] = scaled(definition, 1)
        symbols[name + "_2x"] = scaled(definition, 2)
    with open(os.path.join(ROOT, "assets", "art", "rm_03.json"), "w") as f:
        json.dump({"library": "rm_03", "symbols": symbols}, f, separators=(",", ":"))
        f.write("\n")
    with open(os.path.join(ROOT, "assets", "rooms", "rm_03.json"), "w") as f:
        f.write("// Gem Blingo, the gem room: written by scripts/art/rm_03_room.py.\n")
        json.dump(configuration(), f, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main()
