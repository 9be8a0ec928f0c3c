#!/usr/bin/env python3
"""Writes the bomb room Treasure Walk: its art library (assets/art/rm_07.json, asset 203, also the
room's how-to-play art, asset 201) and its room configuration (assets/rooms/rm_07.json) with the
keyframe scripts that drive that art.

The theme is the room's treasure map: a parchment card with a rope frame, black bombs with lit
fuses marked by the way they blast (an orange row band, a blue column band, a red cross), a red
plunger box as the detonator with its count, and treasure (coins, rubies, crowns, pearls, keys)
as the collection. Every symbol is drawn at art scale 1 and written again with "_2x", every
length doubled, as the shared room library is.

    python3 scripts/art/rm_07_room.py
"""
import json
import math
import os

from room_library import COLUMNS, COLUMNS_DARK, PLUM, grad, scaled, text

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
# The card grid: first cell and the column and row pitch.
CELL_X, CELL_Y, PITCH_X, PITCH_Y = 14.2, 64.4, 49.2, 49
CARD_W, CARD_H = 274, 340
PACKAGE = "com.torvik.bingo.roomextensions.special.rm_07"


def circle(cx, cy, r, **paint):
    node = {"shape": "circle", "x": round(cx - r, 2), "y": round(cy - r, 2), "width": round(2 * r, 2),
            "height": round(2 * r, 2)}
    node.update(paint)
    return node


def rrect(x, y, w, h, corner, **paint):
    node = {"shape": "roundRect", "x": x, "y": y, "width": w, "height": h, "corner": corner}
    node.update(paint)
    return node


def star(cx, cy, r, points=5, inner=0.5, **paint):
    node = {"shape": "star", "x": round(cx - r, 2), "y": round(cy - r, 2), "width": round(2 * r, 2),
            "points": points, "inner": inner}
    node.update(paint)
    return node


def poly(points, **paint):
    node = {"shape": "polygon", "points": [round(p, 2) for p in points]}
    node.update(paint)
    return node


# Where the game's title script (the draw-five title) puts each title letter's clip, before and
# after the draw: it sets them at scale 1 and overrides the title clip's own scale and place.
TITLE_SCRIPT = [((31.15, 19.6), (30.8, 19.95)), ((82.65, 19.95), (82.65, 19.95)), ((135.5, 19.95), (135.5, 19.95)),
                ((188.2, 19.95), (188.2, 19.95)), ((240.9, 19.95), (240.9, 19.95))]


def title_letters(centers, size, post_size, post_radius, width_scale=1.0):
    """The title clip's letters, each centred on its column tab at centers[c] (capitals sit a little
    below the middle of their text box) while its clip stands where the title script puts it;
    width_scale is the width the card view gives the title."""
    title = []
    for c, (cx, cy) in enumerate(centers):
        (px, py), (qx, qy) = TITLE_SCRIPT[c]
        cx = cx / width_scale
        dx, dy = round(cx - px, 2), round(cy - py, 2)
        title.append({"name": "preState%d" % c, "x": px, "y": py, "children": [
            text("BINGO"[c], size, "#FFFFFF", round(dx - 24, 2), round(dy - size * 0.67, 2), 48, name="txt",
                 outline=PLUM)]})
        dx, dy = round(cx - qx, 2), round(cy - qy, 2)
        title.append({"name": "postState%d" % c, "x": qx, "y": qy, "alpha": 0, "children": [
            circle(dx, dy, post_radius, fill="#FFFFFF", line="#FFC933", lineWidth=2),
            text("", post_size, PLUM, round(dx - 24, 2), round(dy - post_size * 0.75, 2), 48, name="txt")]})
    return title


# ---- card and cells ----

def card():
    panel = [
        rrect(0, 0, CARD_W, CARD_H, 30, gradient=grad("#F8E7C0", "#E9CF96"), line="#8A5A2B", lineWidth=5,
              shadow={"distance": 8, "alpha": 0.3, "blur": 10}),
        rrect(6, 6, CARD_W - 12, CARD_H - 12, 24, fill="#FFF6E0", fillAlpha=0.35, line="#C9974F", lineWidth=1.5),
    ]
    # A dotted treasure trail and a compass rose on the parchment.
    for i in range(9):
        panel.append(circle(22 + i * 29, CARD_H - 22, 2.4, fill="#B5773A", fillAlpha=0.6))
    panel += [star(CARD_W - 30, 30, 15, points=4, inner=0.3, fill="#B5773A", fillAlpha=0.5),
              circle(CARD_W - 30, 30, 4, fill="#8A5A2B")]
    heads = []
    for c in range(5):
        x = CELL_X + c * PITCH_X + 2
        heads.append(rrect(round(x, 2), 4, PITCH_X - 4, 32, 16, gradient=grad(COLUMNS[c], COLUMNS_DARK[c]),
                           line="#FFFFFF", lineWidth=1.5))
    grid = [rrect(CELL_X - 2, CELL_Y - 2, round(5 * PITCH_X + 4, 2), 5 * PITCH_Y + 4, 14, fill="#8A5A2B",
                  fillAlpha=0.35)]
    for c in range(5):
        for r in range(5):
            grid.append(rrect(round(CELL_X + c * PITCH_X + 1.5, 2), round(CELL_Y + r * PITCH_Y + 1.5, 2),
                              PITCH_X - 3, PITCH_Y - 3, 12, gradient=grad("#FFFDF6", "#F6EAD0"), fillAlpha=0.72))
    # The room's winning shape, where a player looks before the first daub: only a full card wins
    # here, though blasts complete whole lines on the way.
    badge = full_card_badge(CARD_W / 2, 39)
    # The card view narrows the title to 0.953 of its width.
    title = title_letters([(CELL_X + c * PITCH_X + PITCH_X / 2, 20) for c in range(5)], 22, 15, 15, 0.953)
    # Frame 2: the card carries a treasure: a golden rope frame and a glow.
    bg = {"name": "bgMc", "symbol": "SplRm7_CardBg"}
    # No bingo button: the card calls bingo by itself on a blackout.
    return {"children": [bg, {"name": "staticMc", "children": panel + heads + grid + [badge]},
                         {"name": "titleMc", "children": title}, {"name": "cellsContainer"}]}


def full_card_badge(cx, y):
    """A magenta ribbon, centred on cx, with the pattern: a 5 x 5 grid all lit, and its words."""
    w, h = 172, 22
    x = cx - w / 2
    parts = [rrect(round(x, 2), y, w, h, 11, gradient=grad("#D6246E", "#A8124F"), line="#FFE27A", lineWidth=1.5,
                   shadow={"distance": 2, "alpha": 0.3, "blur": 3}),
             rrect(round(x + 7, 2), y + 2.5, 17, 17, 3, fill="#5C0A2A", line="#FFE27A", lineWidth=1)]
    for c in range(5):
        for r in range(5):
            parts.append(rrect(round(x + 8.5 + c * 2.9, 2), round(y + 4 + r * 2.9, 2), 2.3, 2.3, 0.6, fill="#FFC933"))
    parts.append(text("FULL CARD WINS", 13, "#FFFFFF", round(x + 26, 2), y + 1, w - 32, outline="#5C0A2A"))
    return {"name": "winShapeMc", "children": parts}


def card_bg():
    return {"kind": "MovieClip", "frames": 2, "children": [
        rrect(-4, -4, CARD_W + 8, CARD_H + 8, 34, fill="#5C3A1E", fillAlpha=0.5, frames=[1, 1]),
        rrect(-6, -6, CARD_W + 12, CARD_H + 12, 36, gradient=grad("#FFE27A", "#E09A00"),
              glow={"color": "#FFC933", "blur": 14, "strength": 2}, frames=[2, 2])]}


def number_cell():
    cy = PITCH_Y / 2
    return {"kind": "MovieClip", "frames": 2, "children": [
        text("", 22, PLUM, 0, cy - 16.5, PITCH_X, name="txt", frames=[1, 1]),
        text("", 22, "#FFFFFF", 0, cy - 16.5, PITCH_X, name="txt", outline="#5C1030", frames=[2, 2])]}


def dauber():
    cx, cy = PITCH_X / 2, PITCH_Y / 2
    return {"children": [circle(cx, cy + 1, 20, fill="#7A0040", fillAlpha=0.35),
                         circle(cx, cy, 20, gradient=grad("#FF3FA4", "#C8006A", radial=True), fillAlpha=0.85),
                         {"shape": "ellipse", "x": cx - 11, "y": cy - 15, "width": 14, "height": 8,
                          "fill": "#FFFFFF", "fillAlpha": 0.45}]}


# ---- bombs and the detonator (centred on their origin) ----

def bomb(band, band_parts):
    parts = [circle(0, 2, 15, fill="#000000", fillAlpha=0.25),
             circle(0, 0, 15, gradient=grad("#5A5A6E", "#15151F", radial=True), line="#0B0B12", lineWidth=1.5),
             rrect(-5, -19, 10, 6, 3, fill="#8E949E", line="#3A3A48", lineWidth=1),
             poly([2, -19, 6, -24, 9, -23, 5, -18], fill="#C9974F"),
             star(10, -25, 5.5, points=8, inner=0.4, fill="#FFC933", glow={"color": "#FF8A00", "blur": 4,
                                                                            "strength": 2}),
             {"shape": "ellipse", "x": -9, "y": -10, "width": 8, "height": 5, "fill": "#FFFFFF", "fillAlpha": 0.5}]
    return {"children": parts + band_parts}


def bomb_row():
    arrows = [poly([-14, 0, -9, -4, -9, 4], fill="#FFFFFF"), poly([14, 0, 9, -4, 9, 4], fill="#FFFFFF")]
    return bomb("#FFA31A", [rrect(-12, -3, 24, 6, 6, fill="#FFA31A", line="#FFFFFF", lineWidth=1)] + arrows)


def bomb_column():
    arrows = [poly([0, -13, -4, -8, 4, -8], fill="#FFFFFF"), poly([0, 13, -4, 8, 4, 8], fill="#FFFFFF")]
    return bomb("#2D8CFF", [rrect(-3, -11, 6, 22, 6, fill="#2D8CFF", line="#FFFFFF", lineWidth=1)] + arrows)


def bomb_cross():
    return bomb("#FF4D4D", [rrect(-11, -3, 22, 6, 6, fill="#FF4D4D", line="#FFFFFF", lineWidth=1),
                            rrect(-3, -11, 6, 22, 6, fill="#FF4D4D", line="#FFFFFF", lineWidth=1)])


def detonator_body():
    return [rrect(-15, -8, 30, 22, 6, gradient=grad("#E5493E", "#9E1F18"), line="#5C0F0A", lineWidth=1.5),
            rrect(-2.5, -20, 5, 13, 2, fill="#8E949E", line="#3A3A48", lineWidth=1),
            rrect(-11, -23, 22, 5, 3, gradient=grad("#FFE27A", "#E09A00"), line="#8A5A00", lineWidth=1)]


def icon_detonator():
    return {"children": [circle(0, 2, 17, fill="#000000", fillAlpha=0.2)] + detonator_body() + [
        text("3", 14, "#FFFFFF", -15, -7, 30, name="txt", outline="#5C0F0A")]}


def anim_detonation():
    spent = [rrect(-15, -8, 30, 22, 6, fill="#4A3A36", line="#201614", lineWidth=1.5),
             rrect(-2.5, -14, 5, 7, 2, fill="#5A5A6E"),
             circle(-4, -14, 5, fill="#8E949E", fillAlpha=0.5), circle(5, -18, 4, fill="#C9CED6", fillAlpha=0.4)]
    burst = [star(0, 0, 26, points=12, inner=0.45, gradient=grad("#FFFFFF", "#FFA31A", radial=True),
                  glow={"color": "#FF8A00", "blur": 10, "strength": 2}),
             star(0, 0, 14, points=8, inner=0.5, fill="#FFF6E0")]
    return {"children": [
        {"children": detonator_body()},
        {"children": spent},
        {"children": [circle(21, 23, 21, gradient=grad("#FFE27A", "#FFE27A", radial=True, alphas=[0.85, 0]))]},
        {"children": burst}]}


def anim_blast():
    light = [circle(0, 0, 24, gradient=grad("#FFFFFF", "#FFC933", radial=True, alphas=[1, 0.2]))]
    ring = [circle(0, 0, 26, line="#FFFFFF", lineWidth=5), circle(0, 0, 22, line="#FFC933", lineWidth=2)]
    puff = [circle(0, 0, 30, fill="#C9CED6", fillAlpha=0.8), circle(18, -8, 22, fill="#FFFFFF", fillAlpha=0.6)]
    colours = ["#FFC933", "#FF8A00", "#FF4D4D", "#FFC933", "#FFFFFF", "#FF8A00", "#FFC933", "#FF4D4D"]
    fragments = [{"children": [star(0, 0, 7, points=4, inner=0.35, fill=colours[i],
                                    line="#FFFFFF", lineWidth=0.8)]} for i in range(8)]
    return {"children": [{"children": light}, {"children": ring}, {"children": puff}] + fragments}


# ---- treasure: the collection item (one picture a frame, centred on the origin) ----

def treasure():
    coin = [circle(0, 0, 26, gradient=grad("#FFE27A", "#E09A00"), line="#A86E00", lineWidth=2.5),
            circle(0, 0, 18, line="#FFF6E0", lineWidth=1.5), star(0, 0, 12, fill="#FFF6E0")]
    ruby = [poly([0, -26, 22, -8, 14, 22, -14, 22, -22, -8], gradient=grad("#FF6B8A", "#A8124F"),
                 line="#6E0A33", lineWidth=2),
            poly([0, -26, 8, -8, -8, -8], fill="#FFFFFF", fillAlpha=0.45)]
    crown = [poly([-26, 18, -26, -12, -13, 2, 0, -20, 13, 2, 26, -12, 26, 18], gradient=grad("#FFE27A", "#E09A00"),
                  line="#A86E00", lineWidth=2),
             circle(0, 8, 5, fill="#FF4D4D"), circle(-14, 10, 4, fill="#2D8CFF"), circle(14, 10, 4, fill="#3CC13B")]
    pearl = [{"shape": "ellipse", "x": -28, "y": -8, "width": 56, "height": 30, "gradient": grad("#F0E0C8", "#B08A5A"),
              "line": "#6E4A24", "lineWidth": 2},
             circle(0, -2, 13, gradient=grad("#FFFFFF", "#C9CED6", radial=True), line="#8E949E", lineWidth=1)]
    key = [circle(-12, 0, 13, fill="#E09A00", line="#A86E00", lineWidth=2),
           circle(-12, 0, 6, fill="#FFF6E0"),
           rrect(-1, -4, 30, 8, 4, gradient=grad("#FFE27A", "#E09A00"), line="#A86E00", lineWidth=1.5),
           rrect(18, 3, 5, 9, 2, fill="#E09A00"), rrect(25, 3, 4, 7, 2, fill="#E09A00")]
    children = []
    for frame, parts in enumerate([coin, ruby, crown, pearl, key], start=1):
        children.append({"frames": [frame, frame], "children": [circle(0, 3, 27, fill="#000000", fillAlpha=0.15)]
                         + parts})
    return {"kind": "MovieClip", "frames": 5, "children": children}


def claim_button():
    def state(top, bottom, dy):
        return [rrect(-36, -16 + dy, 72, 32, 22, gradient=grad(top, bottom), line="#FFFFFF", lineWidth=2),
                rrect(-30, -13 + dy, 60, 9, 9, fill="#FFFFFF", fillAlpha=0.3),
                text("", 14, "#FFFFFF", -36, -11 + dy, 72, name="txt", outline="#1C6B20")]
    return {"kind": "SimpleButton", "states": {"up": state("#46C04A", "#2E9234", 0),
                                                "over": state("#5AD05E", "#38A23E", 0),
                                                "down": state("#3AAE3E", "#26802A", 2),
                                                "hit": [rrect(-36, -16, 72, 34, 22, fill="#000000")]}}


def glow():
    return {"children": [star(0, 0, 44, points=16, inner=0.6, gradient=grad("#FFF6E0", "#FFC933", radial=True,
                                                                           alphas=[0.9, 0]))]}


BOARD_X, BOARD_Y, SLOT_W, SLOT_H = 200, 196, 89.7, 87.15


def collection_popup():
    panel = [rrect(110, 40, 804, 700, 40, fill="#FFF6E0", line="#E8B949", lineWidth=6,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 12}),
             rrect(150, 142, 724, 540, 26, gradient=grad("#F4DDA8", "#E2BF7C"), line="#8A5A2B", lineWidth=3)]
    for i in range(14):
        panel.append(circle(170 + i * 50, 670, 2.5, fill="#B5773A", fillAlpha=0.6))
    slots = []
    for r in range(6):
        for c in range(8):
            slots.append(rrect(round(BOARD_X + c * SLOT_W - 38, 2), round(BOARD_Y + r * SLOT_H - 38, 2), 76, 76, 18,
                               fill="#FFF6E0", fillAlpha=0.55, line="#B5773A", lineWidth=1.5))
    ribbon = [poly([300, 20, 724, 20, 744, 58, 724, 96, 300, 96, 280, 58], gradient=grad("#D6246E", "#A8124F"),
                   line="#FFFFFF", lineWidth=3),
              text("", 30, "#FFFFFF", 300, 34, 424, name="titleTxt", outline="#5C0A2A")]
    close = {"name": "closeBtn", "symbol": "SplRm7_CloseBtn", "x": 870, "y": 46}
    cover = {"name": "coverMc", "children": [
        rrect(150, 142, 724, 540, 26, fill="#2B1055", fillAlpha=0.55),
        star(512, 380, 120, points=12, inner=0.55, gradient=grad("#FFF6E0", "#FFC933", radial=True)),
        text("COMPLETE!", 40, "#FFFFFF", 312, 350, 400, outline="#8A5A00")]}
    share = {"name": "shareCheck", "symbol": "SplRm7_ShareCheck", "x": 160, "y": 694}
    return {"children": [
        # The popup finds its parts by name among the art's own children: the title is not grouped.
        {"children": panel + slots}, *ribbon,
        text("", 17, PLUM, 150, 104, 724, name="infoTxt"),
        {"name": "containerMc"}, cover, share,
        {"name": "resetBtn", "symbol": "SplRm7_ResetBtn", "x": 640, "y": 690}, close]}


def close_button():
    def state(dy, top):
        return [circle(22, 22 + dy, 22, gradient=grad(top, "#B52A22"), line="#FFFFFF", lineWidth=3),
                text("X", 22, "#FFFFFF", 0, 7 + dy, 44, outline="#7A1510")]
    return {"kind": "SimpleButton", "states": {"up": state(0, "#E5493E"), "down": state(2, "#B52A22")}}


def reset_button():
    def state(t, b, dy):
        return [rrect(0, dy, 200, 40, 26, gradient=grad(t, b), line="#FFFFFF", lineWidth=2),
                text("", 17, "#FFFFFF", 0, 9 + dy, 200, name="txt", outline="#10406E")]
    return {"kind": "SimpleButton", "states": {"up": state("#3FA9F5", "#1F78C8", 0),
                                                "down": state("#1F78C8", "#1F78C8", 2)}}


def share_check():
    box = lambda ticked: [rrect(0, 0, 28, 28, 8, fill="#FFFFFF", line="#2E9234", lineWidth=2.5)] + (
        [poly([5, 14, 11, 21, 23, 6, 25, 9, 11, 25, 3, 16], fill="#2E9234")] if ticked else [])
    return {"kind": "MovieClip", "frames": 2, "children": [
        {"frames": [1, 1], "children": box(True)}, {"frames": [2, 2], "children": box(False)},
        text("", 15, PLUM, 36, 4, 360, name="shareRewardTxt", align="left")]}


# ---- the win: a treasure-chest banner with twenty animated parts ----

def bingo_anim():
    parts = [
        # 0: the dark veil over the card
        {"children": [rrect(0, 0, CARD_W, CARD_H, 30, fill="#2B1055", fillAlpha=0.6)]},
        # 1: the sun burst behind the banner
        {"x": CARD_W / 2, "y": 150, "children": [star(0, 0, 130, points=16, inner=0.55,
                                                      gradient=grad("#FFF6E0", "#FFC933", radial=True,
                                                                    alphas=[0.95, 0]))]},
        # 2: the banner ribbon
        {"x": CARD_W / 2, "y": 150, "children": [
            poly([-130, -30, 130, -30, 145, 0, 130, 30, -130, 30, -145, 0], gradient=grad("#D6246E", "#A8124F"),
                 line="#FFFFFF", lineWidth=3),
            text("BINGO!", 38, "#FFFFFF", -130, -27, 260, outline="#5C0A2A")]},
        # 3: the open chest
        {"x": CARD_W / 2, "y": 245, "children": [
            rrect(-55, -10, 110, 50, 10, gradient=grad("#A8652E", "#6E3A14"), line="#3E1E08", lineWidth=2),
            rrect(-55, -40, 110, 30, 12, gradient=grad("#C07A3A", "#8A4E1E"), line="#3E1E08", lineWidth=2),
            rrect(-58, -14, 116, 8, 4, gradient=grad("#FFE27A", "#E09A00")),
            rrect(-8, -6, 16, 18, 4, gradient=grad("#FFE27A", "#E09A00"), line="#8A5A00", lineWidth=1)]},
        # 4: the treasure won, over the chest
        {"name": "iconMc", "x": CARD_W / 2, "y": 215, "children": [{"name": "mc", "symbol": "SplRm7_Coll_Item"}]},
    ]
    colours = ["#FFC933", "#FFFFFF", "#FF8A00", "#FFC933", "#2D8CFF", "#FFFFFF", "#FF4D4D", "#3CC13B",
               "#FFC933", "#FFFFFF", "#FFA31A", "#FFC933", "#FFFFFF", "#D6246E", "#FFC933"]
    for i, colour in enumerate(colours):
        parts.append({"children": [star(0, 0, 9 if i % 3 else 13, points=5 if i % 2 else 4, inner=0.45,
                                        fill=colour, glow={"color": "#FFFFFF", "blur": 3, "strength": 1})]})
    return {"children": parts}


# ---- how to play: arm the bombs, set the detonator, watch the blasts ----

def how_to_play():
    panel = [rrect(112, 85, 800, 600, 45, fill="#FFF6E0", line="#E8B949", lineWidth=6,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 10}),
             poly([277, 60, 747, 60, 772, 95, 747, 130, 277, 130, 252, 95], gradient=grad("#D6246E", "#A8124F"),
                  line="#FFFFFF", lineWidth=3),
             text("HOW TO PLAY", 30, "#FFFFFF", 277, 75, 470, outline="#5C0A2A")]
    steps = []
    captions = [("Daub a number with a bomb: the bomb is armed.", "SplRm7_IconBomb_H"),
                ("Daub a plain number: it becomes the detonator and counts down three draws.", "SplRm7_IconDet"),
                ("Boom! Every armed bomb blasts its row, its column or its cross.", "SplRm7_IconBomb_C")]
    for k, (caption, icon) in enumerate(captions):
        y = 170 + k * 130
        steps.append(rrect(180, y, 96, 96, 22, gradient=grad("#FFFDF6", "#F6EAD0"), line="#8A5A2B", lineWidth=3))
        steps.append({"symbol": icon, "x": 228, "y": y + 50, "scaleX": 1.6, "scaleY": 1.6})
        steps.append(text(caption, 20, PLUM, 300, y + 18, 560, align="left", lines=2))
    steps.append(text("Mark every number and the card calls BINGO by itself.", 20, "#A8124F", 160, 565, 704))
    ok = {"name": "okBtn", "symbol": "SplRm7_OkBtn", "x": 512, "y": 630}
    return {"children": panel + steps + [ok]}


def ok_button():
    def state(top, bottom, dy):
        return [rrect(-110, -30 + dy, 220, 60, 40, gradient=grad(top, bottom), line="#FFFFFF", lineWidth=3),
                text("OK", 28, "#FFFFFF", -110, -20 + dy, 220, outline="#1C6B20")]
    return {"kind": "SimpleButton", "states": {"up": state("#46C04A", "#2E9234", 0),
                                                "down": state("#3AAE3E", "#26802A", 2)}}


SYMBOLS = {
    "SplRm7_Card": card(),
    "SplRm7_CardBg": card_bg(),
    "SplRm7_NumberCell": number_cell(),
    "SplRm7_Dauber": dauber(),
    "SplRm7_IconDet": icon_detonator(),
    "SplRm7_IconBomb_C": bomb_cross(),
    "SplRm7_IconBomb_H": bomb_row(),
    "SplRm7_IconBomb_V": bomb_column(),
    "SplRm7_Anim_Det": anim_detonation(),
    "SplRm7_Anim_Blast": anim_blast(),
    "SplRm7_BingoAnim": bingo_anim(),
    "SplRm7_CollPopup": collection_popup(),
    "SplRm7_Coll_Item": treasure(),
    "SplRm7_Coll_Claim": claim_button(),
    "SplRm7_Coll_Glow": glow(),
    "SplRm7_CloseBtn": close_button(),
    "SplRm7_ResetBtn": reset_button(),
    "SplRm7_ShareCheck": share_check(),
    "SplRm7_HowToPlay": how_to_play(),
    "SplRm7_OkBtn": ok_button(),
}


# ---- keyframe scripts (short-key format; positions in base units) ----

def frames(total, pose_of):
    """A script of total frames; pose_of(frame) gives the list of child entries."""
    script = {}
    for f in range(1, total + 1):
        script[str(f)] = {"x": 0, "y": 0, "sX": 1, "sY": 1, "a": 1, "cF": f, "ch": pose_of(f)}
    return {"script": script, "totalFrames": total}


def lerp(a, b, t):
    return round(a + (b - a) * max(0.0, min(1.0, t)), 3)


def glow_filter(blur, strength, alpha=1):
    return [{"type": "glow", "a": alpha, "c": 16777215, "bX": blur, "bY": blur, "q": 1, "s": strength, "i": 0,
             "k": 0}]


def detonation_script():
    def pose(f):
        body = {"x": 0, "y": 0, "sX": 1, "sY": 1, "a": 1 if f <= 24 else 0}
        spent = {"x": 0, "y": 0, "sX": 1, "sY": 1, "a": 1 if 25 <= f <= 30 else 0}
        cycle = [1, 1.1, 1.2, 1.1][(f - 1) % 4]
        shift = (cycle - 1) * 22
        hi = {"x": round(-21 - shift, 2), "y": round(-23 - shift, 2), "sX": cycle, "sY": cycle,
              "a": 1 if f <= 23 else (0.5 if f == 24 else 0)}
        if f <= 19:
            burst = {"x": 1.25, "y": 0.65, "sX": 0.11, "sY": 0.11, "a": 0}
        elif f <= 23:
            s = [0.11, 0.48, 0.84, 1.2][f - 20]
            burst = {"x": 1.25, "y": 0.65, "sX": s, "sY": s, "a": 1}
        elif f <= 28:
            burst = {"x": 1.25, "y": 0.65, "sX": 1, "sY": 1, "a": 1}
        else:
            s, a = [(0.7, 0.67), (0.41, 0.33), (0.11, 0)][f - 29]
            burst = {"x": 1.25, "y": 0.65, "sX": s, "sY": s, "a": a}
        return [body, spent, hi, burst]
    return frames(31, pose)


DIRECTIONS = [(0, -1), (0.71, -0.71), (1, 0), (0.71, 0.71), (0, 1), (-0.71, 0.71), (-1, 0), (-0.71, -0.71)]
CENTRE = (21.9, 26.65)


def blast_script():
    def pose(f):
        if f <= 6:
            s = lerp(0.17, 1, (f - 1) / 5)
            light = {"x": CENTRE[0], "y": CENTRE[1], "sX": s, "sY": s, "a": 1,
                     "f": glow_filter(lerp(14, 10, (f - 1) / 5), 10)}
        elif f <= 11:
            t = (f - 7) / 4
            light = {"x": CENTRE[0], "y": CENTRE[1], "sX": lerp(0.96, 0.82, t), "sY": lerp(0.96, 0.82, t),
                     "a": lerp(0.8, 0, t), "f": glow_filter(lerp(10, 0, t), lerp(10, 0, t))}
        else:
            light = {"x": CENTRE[0], "y": CENTRE[1], "sX": 0.82, "sY": 0.82, "a": 0}
        if f <= 2:
            ring = {"x": 22.6, "y": 25.5, "sX": 0.63, "sY": 0.63, "a": 0}
        elif f <= 7:
            t = (f - 3) / 4
            ring = {"x": 22.6, "y": 25.5, "sX": lerp(0.63, 1, t), "sY": lerp(0.63, 1, t), "a": lerp(0.2, 1, t),
                    "f": glow_filter(lerp(20, 12, t), lerp(1.39, 7, t))}
        else:
            ring = {"x": 22.6, "y": 25.5, "sX": 1, "sY": 1, "a": lerp(0.75, 0, (f - 8) / 3)}
        if f <= 5 or f >= 10:
            puff = {"x": 8.35 if f >= 10 else 14.35, "y": 16.35 if f >= 10 else 17.55, "sX": 0.05, "sY": 0.05,
                    "a": 0}
        elif f <= 8:
            t = (f - 6) / 2
            puff = {"x": lerp(14.35, -13.6, t), "y": lerp(17.55, -4.15, t), "sX": lerp(0.05, 0.22, t),
                    "sY": lerp(0.05, 0.22, t), "a": lerp(0.3, 0.7, t), "f": glow_filter(lerp(8, 24, t), lerp(1, 5, t))}
        else:
            puff = {"x": 8.35, "y": 16.35, "sX": 0.15, "sY": 0.15, "a": 0.3}
        pieces = []
        for i, (dx, dy) in enumerate(DIRECTIONS):
            reach = 35 + (i * 25) // 7
            if f <= 5:
                p = {"x": CENTRE[0], "y": CENTRE[1], "sX": 0.13 + i * 0.01, "sY": 0.13 + i * 0.01, "a": 0}
            elif f <= 8:
                t = (f - 5) / 3
                d = reach * 0.2 * t
                p = {"x": round(CENTRE[0] + dx * d, 2), "y": round(CENTRE[1] + dy * d, 2), "sX": lerp(0.2, 1.1, t),
                     "sY": lerp(0.2, 1.1, t), "a": lerp(0.3, 1, t)}
            elif f <= 15:
                t = min(1.0, (f - 8) / 5)
                d = reach * (0.2 + 0.8 * t)
                s = lerp(1.1, 0.32 + i * 0.038, t)
                a = 0.62 if f <= 13 else (0.81 if f == 14 else 1)
                if i == 0 and f > 13:
                    a = 0.62
                p = {"x": round(CENTRE[0] + dx * d, 2), "y": round(CENTRE[1] + dy * d, 2), "sX": s, "sY": s, "a": a}
                if f >= 14 and i > 0:
                    p["f"] = glow_filter(2.5 if f == 14 else 5, 0.5 if f == 14 else 1)
            else:
                p = {"x": CENTRE[0] if i else round(CENTRE[0] + dx * reach, 2),
                     "y": CENTRE[1] if i else round(CENTRE[1] + dy * reach, 2), "sX": 0.3, "sY": 0.3, "a": 0}
            pieces.append(p)
        return [light, ring, puff] + pieces
    return frames(16, pose)


WIN_FRAMES = 120


def win_script():
    cx = CARD_W / 2

    def pose(f):
        t = f / WIN_FRAMES
        veil = {"x": 0, "y": 0, "sX": 1, "sY": 1, "a": lerp(0, 1, f / 12)}
        burst_s = lerp(0.2, 1, f / 24)
        burst = {"x": cx, "y": 150, "sX": burst_s, "sY": burst_s, "a": lerp(0, 1, f / 16), "r": round(f * 1.5, 2)}
        pop = lerp(0.3, 1.15, (f - 8) / 14) if f < 22 else lerp(1.15, 1, (f - 22) / 8)
        banner = {"x": cx, "y": 150, "sX": pop, "sY": pop, "a": lerp(0, 1, (f - 8) / 8)}
        chest = {"x": cx, "y": lerp(300, 245, (f - 16) / 16), "sX": 1, "sY": 1, "a": lerp(0, 1, (f - 16) / 10)}
        rise = lerp(0, 1, (f - 30) / 20)
        item = {"x": cx, "y": lerp(235, 200, rise), "sX": lerp(0.2, 1.2, rise), "sY": lerp(0.2, 1.2, rise),
                "a": lerp(0, 1, rise)}
        if rise >= 1:
            item["f"] = [{"type": "glow", "a": 1, "c": 16763955, "bX": 16, "bY": 16, "q": 1, "s": 2, "i": 0, "k": 0}]
        sparks = []
        for i in range(15):
            angle = 2 * math.pi * i / 15
            start = 20 + (i % 5) * 4
            u = max(0.0, min(1.0, (f - start) / 40))
            radius = 40 + 90 * u
            twinkle = 0.6 + 0.4 * math.sin((f + i * 7) / 4)
            sparks.append({"x": round(cx + math.cos(angle) * radius, 2), "y": round(150 + math.sin(angle) * radius * 0.8, 2),
                           "sX": round(twinkle * (0.28 + 0.9 * u), 3), "sY": round(twinkle * (0.28 + 0.9 * u), 3),
                           "a": round(0 if u <= 0 else min(1.0, u * 3) * (1 - max(0, u - 0.85) * 3), 3),
                           "r": round(135 + f * 4, 2)})
        return [veil, burst, banner, chest, item] + sparks
    return frames(WIN_FRAMES, pose)


def configuration():
    return {
        "package": PACKAGE,
        "contactClass": "SplRoom07BingoBlastClasses",
        "classes": {
            "classRoomModel": "SplRoom07RoomModel",
            "classCardModel": "SplRoom07CardModel",
            "classCellModel": "SplRoom07CellModel",
            "classCardView": "SplRoom07CardView",
            "classCellView": "SplRoom07CellView",
            "classBingoAnimGood": "SplRoom07BingoAnim",
            "classPopupCollection": "SplRoom07Collection",
        },
        "models": [["::SplRoom07CardModel"], ["::SplRoom07CellModel"]],
        "viewMediators": [["::SplRoom07CardView", "::SplRoom07CardMediator"],
                          ["::SplRoom07CellView", "::SplRoom07CellMediator"],
                          ["::SplRoom07Collection", "::SplRoom07CollectionMediator"]],
        "assets": [{"id": "203", "linkages": [
            "SplRm7_Card", "SplRm7_NumberCell", "SplRm7_Dauber", "SplRm7_IconDet", "SplRm7_IconBomb_C",
            "SplRm7_IconBomb_H", "SplRm7_IconBomb_V", "SplRm7_Anim_Det", "SplRm7_Anim_Blast", "SplRm7_BingoAnim",
            "SplRm7_CollPopup", "SplRm7_Coll_Item", "SplRm7_Coll_Claim", "SplRm7_Coll_Glow"]}],
        "newAssets": {
            "card": "SplRm7_Card", "numberCell": "SplRm7_NumberCell", "dauber": "SplRm7_Dauber",
            "iconDet": "SplRm7_IconDet", "iconBombC": "SplRm7_IconBomb_C", "iconBombH": "SplRm7_IconBomb_H",
            "iconBombV": "SplRm7_IconBomb_V", "animDet": "SplRm7_Anim_Det", "animBlast": "SplRm7_Anim_Blast",
            "goodBingoAnim": "SplRm7_BingoAnim", "collection": "SplRm7_CollPopup", "colItem": "SplRm7_Coll_Item",
            "colClaim": "SplRm7_Coll_Claim", "colGlow": "SplRm7_Coll_Glow"},
        "howToPlayPopupAsset": "201",
        "bingoScript": win_script(),
        "otherScripts": {"detonation": detonation_script(), "blast": blast_script()},
    }


def main():
    symbols = {}
    for name, definition in SYMBOLS.items():
        symbols[name] = scaled(definition, 1)
        symbols[name + "_2x"] = scaled(definition, 2)
    with open(os.path.join(ROOT, "assets", "art", "rm_07.json"), "w") as f:
        json.dump({"library": "rm_07", "symbols": symbols}, f, separators=(",", ":"))
        f.write("\n")
    with open(os.path.join(ROOT, "assets", "rooms", "rm_07.json"), "w") as f:
        f.write("// Treasure Walk, the bomb room: written by scripts/art/rm_07_room.py.\n")
        json.dump(configuration(), f, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main()
