#!/usr/bin/env python3
"""Writes the photo room Say Cheese!: its art library (assets/art/rm_20.json, asset 1021, with the
how-to-play popup as asset 1121) and its room configuration (assets/rooms/rm_20.json) with the
keyframe script of the win.

The theme is a holiday photo studio: a sky-blue card with a film-strip rim and a camera, a
shutter that flashes over the card with every daub and opens on a snapshot, thirty collectible
snapshots of a cheerful traveller at the sights (beach, mountains, city, fair, snow...), each on
a polaroid, and a collection that shows them on a strip of stands, collected ones in colour and
the others as negatives. Symbols are drawn at art scale 1 and again with "_2x".

    python3 scripts/art/rm_20_room.py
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
PACKAGE = "com.torvik.bingo.roomextensions.special.rm_20"

CARD_W, CARD_H = 300, 345
# The card view puts cell (c, r) at (68.45 + 49.05 c, 84.55 + 48.05 r) and the shutter at (55, 15).
CELL_X, CELL_Y, PITCH_X, PITCH_Y = 68.45, 84.55, 49.05, 48.05
SHUTTER_X, SHUTTER_Y = 55, 15
SHOT_W, SHOT_H = 226, 318
CX, CY = PITCH_X / 2, PITCH_Y / 2
PIC = 150  # a snapshot's square

SKIES = [("#8FD8FF", "#3FA9F5"), ("#FFD08A", "#FF8C5A"), ("#C9B8FF", "#7A5CD6"), ("#A8F0C8", "#3CC17A"),
         ("#FFB3CF", "#E0508A"), ("#1B2A6B", "#3C1A5A")]
HAIR = ["#5A3212", "#E8B949", "#2A1A10", "#C8401E", "#8A5A2B"]
SHIRTS = ["#E5493E", "#2D8CFF", "#3CC13B", "#FFA31A", "#C77DFF", "#FF4FA3"]
SCENES = ["beach", "mountains", "city", "balloons", "snow", "fair"]


# ---- the thirty snapshots ----

def scenery(kind, sky):
    top, bottom = sky
    parts = [rrect(0, 0, PIC, PIC, 10, gradient=grad(top, bottom))]
    if kind == "beach":
        parts += [circle(118, 30, 16, fill="#FFE27A", glow={"color": "#FFE27A", "blur": 8, "strength": 1.5}),
                  rrect(0, 96, PIC, 24, 2, gradient=grad("#3FC3E8", "#1F78C8")),
                  poly([0, 120, PIC, 112, PIC, PIC, 0, PIC], gradient=grad("#F6DDA0", "#D9A85E")),
                  rrect(22, 62, 5, 58, 2, fill="#8A5A2B"),
                  poly([24, 62, 2, 70, 24, 56, 46, 70], fill="#2FBF6A", line="#1E7D2A", lineWidth=1)]
    elif kind == "mountains":
        parts += [poly([0, 120, 40, 60, 70, 100, 104, 44, 150, 112, 150, 150, 0, 150], fill="#5A6FB0"),
                  poly([92, 60, 104, 44, 116, 60, 108, 56, 100, 62], fill="#FFFFFF"),
                  poly([0, 130, 60, 112, 150, 126, 150, 150, 0, 150], fill="#3CC13B")]
    elif kind == "city":
        for k, (x, h) in enumerate([(4, 60), (30, 84), (58, 50), (86, 96), (116, 70)]):
            parts.append(rrect(x, PIC - h, 26, h, 2, fill=["#3A2A4D", "#4A3A6D", "#2B1055"][k % 3]))
            for wy in range(int(PIC - h + 8), PIC - 6, 12):
                parts.append(rrect(x + 5, wy, 5, 6, 1, fill="#FFE27A", fillAlpha=0.85))
                parts.append(rrect(x + 15, wy, 5, 6, 1, fill="#FFE27A", fillAlpha=0.6))
    elif kind == "balloons":
        for x, y, c in [(24, 40, "#E5493E"), (118, 30, "#FFA31A"), (132, 70, "#2D8CFF"), (16, 84, "#3CC13B")]:
            parts += [ellipse(x - 10, y - 13, 20, 26, fill=c, line="#FFFFFF", lineWidth=1),
                      poly([x, y + 13, x - 1, y + 40, x + 1, y + 40], fill="#FFFFFF")]
        parts.append(poly([0, 136, PIC, 130, PIC, PIC, 0, PIC], fill="#3CC13B"))
    elif kind == "snow":
        parts += [poly([0, 116, 50, 104, 100, 114, 150, 100, 150, 150, 0, 150], fill="#FFFFFF"),
                  poly([118, 104, 130, 70, 142, 104], fill="#1E7D2A"), poly([120, 88, 130, 60, 140, 88], fill="#2FBF6A")]
        for k in range(14):
            parts.append(circle((k * 37) % PIC, (k * 23) % 100, 2.2, fill="#FFFFFF", fillAlpha=0.9))
    else:  # fair
        parts += [circle(118, 64, 30, line="#FFFFFF", lineWidth=3, fillAlpha=0),
                  poly([118, 64, 104, 140, 132, 140], fill="#FFFFFF", fillAlpha=0.8)]
        for k in range(8):
            a = k * math.pi / 4
            parts.append(circle(118 + math.cos(a) * 30, 64 + math.sin(a) * 30, 5, fill=SHIRTS[k % 6]))
        parts.append(poly([0, 134, PIC, 134, PIC, PIC, 0, PIC], fill="#8A5A2B"))
    return parts


def traveller(hair, shirt, look):
    """A smiling traveller from the chest up, in the frame's lower left."""
    x, y = 60, 92
    parts = [ellipse(x - 30, y + 22, 60, 50, gradient=grad(shirt, shirt), line="#3A2A4D", lineWidth=1.5),
             circle(x, y, 22, fill="#FFD7B0", line="#8A5A2B", lineWidth=1.2),
             ellipse(x - 23, y - 24, 46, 24, fill=hair)]
    if look % 3 == 0:  # a sun hat
        parts += [ellipse(x - 32, y - 22, 64, 12, fill="#FFE27A", line="#C98A00", lineWidth=1),
                  ellipse(x - 16, y - 34, 32, 20, fill="#FFE27A", line="#C98A00", lineWidth=1)]
    elif look % 3 == 1:  # pigtails
        parts += [circle(x - 24, y + 4, 7, fill=hair), circle(x + 24, y + 4, 7, fill=hair)]
    if look % 2 == 0:  # sunglasses
        parts += [rrect(x - 16, y - 5, 13, 8, 4, fill="#2A1A10"), rrect(x + 3, y - 5, 13, 8, 4, fill="#2A1A10"),
                  rrect(x - 3, y - 3, 6, 2, 1, fill="#2A1A10")]
    else:
        parts += [circle(x - 8, y - 2, 2.5, fill="#3A2A4D"), circle(x + 8, y - 2, 2.5, fill="#3A2A4D")]
    parts += [poly([x - 9, y + 8, x, y + 14, x + 9, y + 8, x, y + 11], fill="#C8401E"),
              circle(x - 13, y + 6, 3.5, fill="#FF8CA8", fillAlpha=0.6), circle(x + 13, y + 6, 3.5, fill="#FF8CA8",
                                                                           fillAlpha=0.6)]
    if look % 4 == 3:  # a peace sign
        parts += [rrect(x + 26, y + 6, 6, 18, 3, fill="#FFD7B0", rotation=-10),
                  rrect(x + 34, y + 6, 6, 18, 3, fill="#FFD7B0", rotation=10)]
    return parts


def snapshot(p):
    """Picture p (1 to 30)."""
    k = p - 1
    return scenery(SCENES[k % 6], SKIES[(k // 6 + k) % 6]) + traveller(HAIR[k % 5], SHIRTS[(k * 7) % 6], k)


def pictures():
    return {"kind": "MovieClip", "frames": 30,
            "children": [{"frames": [p, p], "children": snapshot(p)} for p in range(1, 31)]}


# ---- the shutter over the card: "bg" the print, "girl" the snapshot, then the flash and iris ----

SHUTTER_FRAMES = 12


def print_bg():
    """Frame 1 a blurred shot, 2 a photo, 3 the photo of a card that has won."""
    def polaroid(rim, line, ribbon=None):
        parts = [rrect(0, 0, SHOT_W, SHOT_H, 14, fill=rim, line=line, lineWidth=3,
                       shadow={"distance": 5, "alpha": 0.35, "blur": 8}),
                 rrect(12, 40, SHOT_W - 24, SHOT_W - 24, 6, fill="#1A1A2A")]
        if ribbon:
            parts += [poly([20, 262, SHOT_W - 20, 262, SHOT_W - 8, 284, SHOT_W - 20, 306, 20, 306, 8, 284],
                           gradient=grad("#D6246E", "#8A0F48"), line="#FFE27A", lineWidth=2),
                      text(ribbon, 20, "#FFFFFF", 20, 270, SHOT_W - 40, outline="#5C0A2A")]
        return parts
    blurred = polaroid("#DDE6F0", "#8E949E") + [text("Oops, it moved!", 16, "#5A6FB0", 12, 272, SHOT_W - 24)]
    photo = polaroid("#FFFFFF", "#C9CED6") + [text("SAY CHEESE!", 20, "#D6246E", 12, 272, SHOT_W - 24,
                                                   outline="#FFFFFF")]
    won = polaroid("#FFF6E0", "#E8B949", "MY SNAPSHOT")
    return {"kind": "MovieClip", "frames": 3, "children": [
        {"frames": [1, 1], "children": blurred}, {"frames": [2, 2], "children": photo},
        {"frames": [3, 3], "children": won}]}


def curtain(x, y, w, h, rising):
    """One shutter curtain: slats of brushed metal, the edge that meets the other curtain lit."""
    parts = [rrect(x, y, w, h, 4, gradient=grad("#2A2F38", "#12141C"), line="#5A606A", lineWidth=1)]
    slat = 9
    for k in range(1, int(h // slat) + 1):
        ly = y + h - k * slat if rising else y + k * slat
        if y + 2 < ly < y + h - 2:
            parts += [rrect(x + 3, round(ly, 2), w - 6, 1.2, 0.6, fill="#000000", fillAlpha=0.55),
                      rrect(x + 3, round(ly + 1.2, 2), w - 6, 1, 0.5, fill="#8E949E", fillAlpha=0.35)]
    edge = y if rising else y + h - 3
    if h > 4:
        parts.append(rrect(x + 2, round(edge, 2), w - 4, 3, 1.5, gradient=grad("#E6E9EE", "#8E949E")))
    return parts


def shutter():
    size = SHOT_W - 24
    children = [{"name": "bg", "symbol": "SplRm20_Print"},
                {"name": "girl", "symbol": "SplRm20_Pictures", "x": 12, "y": 40,
                 "scaleX": round(size / PIC, 4), "scaleY": round(size / PIC, 4)}]
    for f in range(1, SHUTTER_FRAMES + 1):
        parts = []
        if 3 <= f <= 9:
            # The flash lights the print from the middle; the shutter's blades stay dark over it.
            a = round(lerp(0.9, 0, (f - 3) / 6), 3)
            parts.append(rrect(0, 0, SHOT_W, SHOT_H, 14, gradient=grad("#FFFFFF", "#FFF6E0", radial=True,
                                                                          alphas=[a, round(a * 0.35, 3)])))
        if f <= 6:
            # The focal-plane shutter: two curtains of metal slats close from top and bottom over
            # the picture and open again, each with a bright leading edge.
            t = 1 - abs(f - 3.5) / 3.5
            h = round(size / 2 * t, 2)
            if h > 0:
                parts += curtain(12, 40, size, h, False) + curtain(12, 40 + size - h, size, h, True)
        if f >= 8:
            parts.append(sparkle(SHOT_W - 24, 30, 10 - (f - 8), "#FFFFFF"))
        children.append({"frames": [f, f], "children": parts})
    return {"kind": "MovieClip", "frames": SHUTTER_FRAMES, "stops": ["bg", "girl"], "children": children}


# ---- card and cells ----

def camera(x, y, s=1.0):
    return {"x": x, "y": y, "scaleX": s, "scaleY": s, "children": [
        rrect(-22, -12, 44, 30, 8, gradient=grad("#3A3F48", "#1A1A2A"), line="#6E747E", lineWidth=1.5),
        rrect(-8, -18, 16, 8, 3, fill="#3A3F48"), rrect(10, -16, 8, 5, 2, fill="#E5493E"),
        circle(0, 3, 11, gradient=grad("#BFF3FF", "#2E4FA8", radial=True), line="#C9CED6", lineWidth=2),
        circle(-3, 0, 3, fill="#FFFFFF", fillAlpha=0.8)]}


def card():
    frame = [rrect(-4, -4, CARD_W + 8, CARD_H + 8, 34, gradient=grad("#FF7ABD", "#D6246E"), line="#5C0A2A",
                   lineWidth=3, shadow={"distance": 8, "alpha": 0.3, "blur": 10}),
             rrect(3, 3, CARD_W - 6, CARD_H - 6, 28, gradient=grad("#BFE9FF", "#5FB8F5"))]
    strip = [rrect(10, 60, 44, 270, 8, fill="#1A1A2A", fillAlpha=0.85)]
    for k in range(11):
        strip += [rrect(14, 66 + k * 24, 8, 10, 2, fill="#FFFFFF", fillAlpha=0.9),
                  rrect(42, 66 + k * 24, 8, 10, 2, fill="#FFFFFF", fillAlpha=0.9)]
    for k, p in enumerate((3, 14, 26)):
        strip.append({"x": 24, "y": 96 + k * 80, "scaleX": 0.11, "scaleY": 0.11, "children": snapshot(p)})
    grid = [rrect(CELL_X - 5, CELL_Y - 5, 4 * PITCH_X + 10, 5 * PITCH_Y + 10, 16, fill="#FFFFFF", fillAlpha=0.55,
                  line="#FFFFFF", lineWidth=2)]
    ribbon = [poly([70, 12, 272, 12, 286, 34, 272, 56, 70, 56, 56, 34], gradient=grad("#D6246E", "#8A0F48"),
                   line="#FFE27A", lineWidth=2.5, shadow={"distance": 3, "alpha": 0.4, "blur": 4}),
              text("SAY CHEESE!", 22, "#FFFFFF", 70, 17, 202, outline="#5C0A2A")]
    return {"children": frame + strip + grid + ribbon + [camera(32, 30, 1.0)] +
            [sparkle(290, 70, 6, "#FFFFFF"), sparkle(282, 90, 4, "#FFF6A0")]}


def number_cell():
    tile = [rrect(3, 3, PITCH_X - 6, PITCH_Y - 6, 12, gradient=grad("#FFFFFF", "#E3F2FF"), line="#9FC8F0",
                  lineWidth=1.5)]
    # The tile covers the dauber under it, so the daubed frame carries the daub itself.
    return {"kind": "MovieClip", "frames": 2, "children": [
        {"frames": [1, 2], "children": tile}, {"frames": [2, 2], "children": daub_mark(CX, CY, 19)},
        text("", 19, PLUM, 0, CY - 14, PITCH_X, name="txt", frames=[1, 1]),
        text("", 19, "#FFFFFF", 0, CY - 14, PITCH_X, name="txt", outline="#5C0A2A", frames=[2, 2])]}


def dauber():
    return {"children": [circle(CX, CY, 19, fill="#E6007E", fillAlpha=0.8),
                         circle(CX - 7, CY - 7, 4.5, fill="#FFFFFF", fillAlpha=0.7),
                         star(CX + 9, CY - 9, 5, points=4, inner=0.3, fill="#FFFFFF", fillAlpha=0.9)]}


# ---- the win: camera flashes all round and the card's snapshot pinned in the middle ----

WIN_FRAMES = 40


def bingo_anim():
    veil = {"children": [rrect(0, 0, CARD_W, CARD_H, 30, fill="#2B1055", fillAlpha=0.55)]}
    flashes = [{"children": [star(0, 0, 34, points=8, inner=0.3, gradient=grad("#FFFFFF", "#FFF6A0", radial=True,
                                                                                  alphas=[1, 0]))]}
               for _ in range(4)]
    cams = [camera(0, 0, 1.2) for _ in range(2)]
    title = {"children": [poly([-110, -26, 110, -26, 126, 0, 110, 26, -110, 26, -126, 0],
                               gradient=grad("#D6246E", "#8A0F48"), line="#FFE27A", lineWidth=3),
                          text("BINGO!", 32, "#FFFFFF", -110, -22, 220, outline="#5C0A2A")]}
    return {"children": [veil] + flashes + cams + [title]}


def win_script():
    spots = [(60, 80), (240, 90), (70, 250), (232, 240)]

    def pose(f):
        out = [{"x": 0, "y": 0, "sX": 1, "sY": 1, "a": lerp(0, 1, (f - 1) / 6)}]
        for i, (x, y) in enumerate(spots):
            start = 3 + 4 * i
            t = (f - start) % 16
            s = lerp(0.2, 1.6, t / 5) if f >= start else 0
            out.append({"x": x, "y": y, "sX": s, "sY": s, "a": 0 if f < start else lerp(1, 0, (t - 2) / 6)})
        out.append({"x": lerp(-40, 40, (f - 1) / 10), "y": 40, "sX": 1, "sY": 1, "a": 1 if f > 1 else 0})
        out.append({"x": lerp(CARD_W + 40, CARD_W - 40, (f - 1) / 10), "y": 300, "sX": -1, "sY": 1,
                    "a": 1 if f > 1 else 0})
        pop = lerp(0, 1.15, (f - 10) / 6) if f <= 16 else lerp(1.15, 1, (f - 16) / 4)
        out.append({"x": CARD_W / 2, "y": 172, "sX": pop, "sY": pop, "a": 1 if f >= 10 else 0})
        return out
    return frames(WIN_FRAMES, pose)


# ---- the collection popup: a strip of thirty stands, five in view ----

STRIP_X, STRIP_Y = 55, 150
STEP = 183


def platform_stand():
    return {"children": [ellipse(8, 6, 150, 26, fill="#000000", fillAlpha=0.2),
                         rrect(6, -14, 154, 22, 10, gradient=grad("#FFE27A", "#E09A00"), line="#8A5A00", lineWidth=2),
                         rrect(18, -10, 130, 6, 3, fill="#FFFFFF", fillAlpha=0.45)]}


PLACES = {"beach": "At the beach", "mountains": "In the mountains", "city": "Downtown", "balloons": "Balloon day",
          "snow": "Snow holiday", "fair": "At the fair"}


def framed_pictures():
    """The snapshot on a tall polaroid standing on its stand, with its number and place."""
    children = [rrect(0, 40, 166, 364, 14, fill="#FFFFFF", line="#C9CED6", lineWidth=3,
                      shadow={"distance": 5, "alpha": 0.3, "blur": 8}),
                rrect(60, 28, 46, 22, 6, fill="#E8B949", line="#8A5A00", lineWidth=1.5)]
    for p in range(1, 31):
        children.append({"frames": [p, p], "x": 8, "y": 70, "children": snapshot(p)})
        children.append({"frames": [p, p], "x": 8, "y": 80 + PIC, "children": [
            rrect(0, 0, PIC, 70, 8, gradient=grad(*SKIES[((p - 1) // 6 + p - 1) % 6]), fillAlpha=0.35)]})
        children.append(text("#%d" % p, 30, "#D6246E", 8, 250, 150, frames=[p, p]))
        children.append(text(PLACES[SCENES[(p - 1) % 6]], 15, PLUM, 8, 300, 150, frames=[p, p]))
    return {"kind": "MovieClip", "frames": 30, "children": children}


def arrow_button(flip):
    def state(top, dy):
        return [circle(0, dy, 34, gradient=grad(top, "#1F78C8"), line="#FFFFFF", lineWidth=4,
                       shadow={"distance": 3, "alpha": 0.3, "blur": 4}),
                poly([flip * 14, dy - 18, flip * 14, dy + 18, flip * -16, dy], fill="#FFFFFF")]
    return {"kind": "SimpleButton", "states": {"up": state("#3FA9F5", 0), "down": state("#1F78C8", 2)}}


def collection_popup():
    panel = [rrect(30, 40, 970, 690, 40, fill="#FFF6E0", line="#E8B949", lineWidth=6,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 12}),
             rrect(50, 130, 930, 480, 28, gradient=grad("#BFE9FF", "#5FB8F5"), line="#FFFFFF", lineWidth=3)]
    for k in range(20):
        panel.append(circle(70 + k * 47, 600, 6, fill=SHIRTS[k % 6], fillAlpha=0.8))
    ribbon = [poly([282, 18, 742, 18, 762, 56, 742, 94, 282, 94, 262, 56], gradient=grad("#D6246E", "#A8124F"),
                   line="#FFE27A", lineWidth=3)]
    viewport = rrect(0, 0, 5 * STEP, 450, 20, fill="#FFFFFF", fillAlpha=1)
    parts = [{"children": panel}, {"children": ribbon}, camera(140, 70, 1.2),
             text("", 30, "#FFFFFF", 282, 33, 460, name="titleTxt", outline="#5C0A2A"),
             text("", 17, PLUM, 80, 98, 860, name="descTxt"),
             {"name": "container", "x": STRIP_X + 10, "y": STRIP_Y - 12, "children": [
                 {"name": "viewport", "children": [viewport]}]},
             rrect(800, 622, 180, 46, 23, fill="#FFFFFF", line="#D6246E", lineWidth=3),
             text("", 24, "#D6246E", 800, 629, 180, name="counterTxt"),
             text("", 15, PLUM, 80, 630, 300, name="infoTxt", align="left", lines=2),
             {"name": "left", "symbol": "SplRm20_ArrowLeft", "x": 60, "y": 370},
             {"name": "right", "symbol": "SplRm20_ArrowRight", "x": 970, "y": 370},
             {"name": "claimBtn", "symbol": "SplRm20_ClaimBtn", "x": 440, "y": 624},
             {"name": "shareCheck", "symbol": "SplRm20_ShareCheck", "x": 80, "y": 682},
             {"name": "closeBtn", "symbol": "SplRm20_CloseBtn", "x": 960, "y": 26}]
    return {"children": parts}


def how_to_play_popup():
    shot = [{"x": -40, "y": -40, "scaleX": 0.53, "scaleY": 0.53, "children": snapshot(7)}]
    blurred = [{"x": -40, "y": -40, "scaleX": 0.53, "scaleY": 0.53, "alpha": 0.6, "children": snapshot(12)},
               rrect(-40, -40, 80, 80, 6, fill="#FFFFFF", fillAlpha=0.45)]
    return how_to_play("HOW TO PLAY", [
        ("Every daub clicks the camera.", [camera(0, 0, 1.6)]),
        ("The first shots come out blurred...", blurred),
        ("...until a sharp snapshot: BINGO! Collect all 30.", shot)],
        ("#3FA9F5", "#1F78C8", "SplRm20_OkBtn"))


SYMBOLS = {
    "SplRm20_Card": card(),
    "SplRm20_NumberCell": number_cell(),
    "SplRm20_Dauber": dauber(),
    "SplRm20_Pictures": pictures(),
    "SplRm20_Print": print_bg(),
    "SplRm20_Shutter": shutter(),
    "SplRm20_Girls": framed_pictures(),
    "SplRm20_Platform": platform_stand(),
    "SplRm20_BingoAnim": bingo_anim(),
    "SplRm20_Collection": collection_popup(),
    "SplRm20_ArrowLeft": arrow_button(1),
    "SplRm20_ArrowRight": arrow_button(-1),
    "SplRm20_ClaimBtn": button("#1C6B20", "#46C04A", "#2E9234", 150, 44, size=18),
    "SplRm20_CloseBtn": close_button(),
    "SplRm20_ShareCheck": share_check(),
    "SplRm20_OkBtn": button("#1C6B20", "#46C04A", "#2E9234", 200, 56, size=24, label="OK"),
    "SplRm20_HowToPlay": how_to_play_popup(),
}

LINKAGES = ["SplRm20_Card", "SplRm20_NumberCell", "SplRm20_Dauber", "SplRm20_Shutter", "SplRm20_Girls",
            "SplRm20_Platform", "SplRm20_BingoAnim", "SplRm20_Collection"]


def configuration():
    return {
        "package": PACKAGE,
        "contactClass": "SplRoom20SelfieClasses",
        "classes": {"classRoomModel": "SplRoom20RoomModel", "classCardModel": "SplRoom20CardModel",
                    "classCardView": "SplRoom20CardView", "classCellView": "SplRoom20CellView",
                    "classBingoAnimGood": "SplRoom20BingoAnim", "classPopupCollection": "SplRoom20Collection"},
        "models": [["::SplRoom20CardModel"]],
        "viewMediators": [["::SplRoom20CardView", "::SplRoom20CardMediator"],
                          ["::SplRoom20CellView", "::SplRoom20CellMediator"],
                          ["::SplRoom20Collection", "::SplRoom20CollectionMediator"]],
        "assets": [{"id": "1021", "linkages": LINKAGES}, {"id": "101", "linkages": ["Spl2014Xmas_NumberChart"]}],
        "newAssets": {"card": "SplRm20_Card", "gameNumberChart": "Spl2014Xmas_NumberChart", "numberCell": "SplRm20_NumberCell", "dauber": "SplRm20_Dauber",
                      "shutter": "SplRm20_Shutter", "girls": "SplRm20_Girls", "platform": "SplRm20_Platform",
                      "goodBingoAnim": "SplRm20_BingoAnim", "collection": "SplRm20_Collection"},
        "howToPlayPopupAsset": "1121",
        "numberChartColor": "0xD6246E",
        "bingoScript": win_script(),
    }


def main():
    symbols = {}
    for name, definition in SYMBOLS.items():
        symbols[name] = scaled(definition, 1)
        symbols[name + "_2x"] = scaled(definition, 2)
    with open(os.path.join(ROOT, "assets", "art", "rm_20.json"), "w") as f:
        json.dump({"library": "rm_20", "symbols": symbols}, f, separators=(",", ":"))
        f.write("\n")
    with open(os.path.join(ROOT, "assets", "rooms", "rm_20.json"), "w") as f:
        f.write("// Say Cheese!, the photo room: written by scripts/art/rm_20_room.py.\n")
        json.dump(configuration(), f, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main()
