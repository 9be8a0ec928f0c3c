#!/usr/bin/env python3
"""Writes the dice-match room Lucky Dice: its art library (assets/art/rm_06.json, asset 173, also
the room's how-to-play art, asset 175) and its room configuration (assets/rooms/rm_06.json) with
the keyframe script of the win.

The theme is a casino green-felt table: a felt card with a gold rail, numbers on ivory cells, five
red dice beside the card rows that tumble to each mark's value, a gold counter of matches, a win
of flying dice and chips, and the collection of the six faces with their rows of marks. Symbols
are drawn at art scale 1 and again with "_2x".

    python3 scripts/art/rm_06_room.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rm_03_room import claim_button, close_button, ok_button, share_check  # noqa: E402
from rm_07_room import PLUM, circle, frames, grad, lerp, poly, rrect, scaled, star, text  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PACKAGE = "com.torvik.bingo.roomextensions.special.rm_06"

# The card view puts cell (c, r) at (10 + 53 c, 44 + 53 r); the dice stand right of the grid.
CELL_X, CELL_Y, PITCH = 10, 44, 53
CARD_W, CARD_H = 344, 322
DIE_X = 308
DIE = 40
COLUMNS = ["#2D8CFF", "#FF4D4D", "#C9CED6", "#3CC13B", "#FFA31A"]
COLUMNS_DARK = ["#1A5FB8", "#C42C2C", "#8E949E", "#248A23", "#C97700"]
FELT = ["#1F8A4C", "#0E4F2A"]
GOLD = ["#FFE27A", "#E09A00"]
DIE_RED = ["#FF5A5A", "#B01E1E"]
ROLL_FRAMES = 10
# Pip places on a die of size 1, by face.
PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
        4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
        6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}


def die_body(size, top=DIE_RED[0], bottom=DIE_RED[1], turn=0):
    h = size / 2
    return {"rotation": turn, "children": [
        rrect(-h + 2, -h + 4, size, size, size * 0.3, fill="#000000", fillAlpha=0.25),
        rrect(-h, -h, size, size, size * 0.3, gradient=grad(top, bottom), line="#FFFFFF", lineWidth=1.5),
        rrect(-h + 4, -h + 3, size - 8, size * 0.28, size * 0.14, fill="#FFFFFF", fillAlpha=0.3)]}


def pips(face, size, color="#FFFFFF"):
    step = size * 0.27
    return [circle(x * step, y * step, size * 0.09, fill=color, line="#7A1010" if color == "#FFFFFF" else None,
                   lineWidth=0.6) for x, y in PIPS[face]]


def die_face():
    """Six frames: the pips of faces 1 to 6, centred on the origin."""
    return {"kind": "MovieClip", "frames": 6, "children": [
        {"frames": [f, f], "children": pips(f, DIE)} for f in range(1, 7)]}


def die():
    """Frame 1 the blank die, 2 to 9 its tumble, 10 settled; "mc" shows the face."""
    children = [{"frames": [1, 1], "children": [die_body(DIE, "#F4F4F4", "#C9CED6")]}]
    for f in range(2, ROLL_FRAMES):
        turn = (f - 1) * 41
        children.append({"frames": [f, f], "children": [die_body(DIE * 0.92, turn=turn)]})
    children.append({"frames": [ROLL_FRAMES, ROLL_FRAMES], "children": [die_body(DIE)]})
    children.append({"name": "mc", "symbol": "SplRm6_DieFace"})
    # Over the face: a question mark on the blank die, streaks while it tumbles.
    children.append({"frames": [1, 1], "children": [
        rrect(-DIE / 2 + 3, -DIE / 2 + 3, DIE - 6, DIE - 6, DIE * 0.25, fill="#F4F4F4"),
        text("?", 22, "#8E949E", -DIE / 2, -16, DIE)]})
    for f in range(2, ROLL_FRAMES):
        children.append({"frames": [f, f], "rotation": (f - 1) * 41, "children": [
            rrect(-DIE / 2 + 4, -DIE / 2 + 4, DIE - 8, DIE - 8, DIE * 0.25, fill=DIE_RED[0], fillAlpha=0.55),
            poly([-DIE * 0.5, -4, DIE * 0.5, -8, DIE * 0.5, -4, -DIE * 0.5, 0], fill="#FFFFFF", fillAlpha=0.5)]})
    return {"kind": "MovieClip", "frames": ROLL_FRAMES, "children": children}


# ---- card, cells, dauber, chart ----

def card():
    panel = [rrect(0, 0, CARD_W, CARD_H, 28, gradient=grad(GOLD[0], "#B07A10"), line="#7A5200", lineWidth=2,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 10}),
             rrect(6, 6, CARD_W - 12, CARD_H - 12, 22, gradient=grad(FELT[0], FELT[1], radial=True)),
             rrect(10, 10, CARD_W - 20, CARD_H - 20, 18, line="#FFE27A", lineWidth=1, fillAlpha=0)]
    heads = []
    for c in range(5):
        x = CELL_X + c * PITCH + 3
        heads.append(rrect(x, 12, PITCH - 6, 27, 13, gradient=grad(COLUMNS[c], COLUMNS_DARK[c]), line="#FFFFFF",
                           lineWidth=1.5))
        heads.append(text("BINGO"[c], 18, "#FFFFFF", x, 13, PITCH - 6, outline=PLUM))
    grid = [rrect(CELL_X - 2, CELL_Y - 2, 5 * PITCH + 4, 5 * PITCH + 4, 14, fill="#073A1E", fillAlpha=0.6)]
    for c in range(5):
        for r in range(5):
            grid.append(rrect(CELL_X + c * PITCH + 2, CELL_Y + r * PITCH + 2, PITCH - 4, PITCH - 4, 12,
                              gradient=grad("#FFFDF4", "#EFE6CC")))
    tray = [rrect(DIE_X - 28, CELL_Y - 2, 56, 5 * PITCH + 4, 18, gradient=grad("#0E4F2A", "#06301A"),
                  line="#FFE27A", lineWidth=1.5)]
    chips = []
    for k, (x, y, colour) in enumerate([(24, CARD_H - 12, "#D6246E"), (CARD_W - 26, CARD_H - 12, "#2D8CFF")]):
        chips += [circle(x, y, 9, fill=colour, line="#FFFFFF", lineWidth=2), circle(x, y, 4, fill="#FFFFFF")]
    counter = {"name": "counterMc", "x": DIE_X, "y": 25, "children": [
        rrect(-28, -15, 56, 30, 15, gradient=grad(GOLD[0], GOLD[1]), line="#FFFFFF", lineWidth=2),
        text("", 16, "#FFFFFF", -28, -11, 56, name="txt", outline="#7A5200")]}
    dice = [{"name": "dice_%d" % r, "symbol": "SplRm6_Die", "x": DIE_X, "y": CELL_Y + r * PITCH + PITCH / 2}
            for r in range(5)]
    return {"children": [{"name": "staticMc", "children": panel + heads + grid + tray + chips},
                         {"name": "cellsContainer"}, counter] + dice}


def number_cell():
    cy = PITCH / 2
    return {"kind": "MovieClip", "frames": 2, "children": [
        text("", 22, PLUM, 0, cy - 16.5, PITCH, name="txt", frames=[1, 1]),
        text("", 20, "#FFFFFF", 0, cy - 15, PITCH, name="txt", outline="#7A1010", frames=[2, 2])]}


def dauber():
    cx = cy = PITCH / 2
    return {"children": [circle(cx, cy + 1.5, 21, fill="#3A0A0A", fillAlpha=0.3),
                         circle(cx, cy, 21, gradient=grad("#FF7A7A", "#B01E1E", radial=True), line="#FFFFFF",
                                lineWidth=2, fillAlpha=0.92)] +
            [{"x": cx, "y": cy, "children": pips(5, 26)}]}


def number_chart():
    x0, y0, w, h = 7, 28, 33.7, 29.7
    parts = [rrect(0, 0, 183, 480, 20, gradient=grad("#FFFDF4", "#EFE6CC"), line=GOLD[1], lineWidth=3,
                   shadow={"distance": 4, "alpha": 0.3, "blur": 6})]
    for c in range(5):
        x = x0 + c * w
        parts.append(rrect(x + 1, 4, w - 2, 22, 10, gradient=grad(COLUMNS[c], COLUMNS_DARK[c])))
        parts.append(text("BINGO"[c], 15, "#FFFFFF", x, 5, w, outline=PLUM))
        parts.append(rrect(x + 1, y0, w - 2, 15 * h, 10, fill=FELT[0], fillAlpha=0.12))
        for r in range(15):
            parts.append(text(str(c * 15 + r + 1), 13, "#7F8F84", x, y0 + r * h + 6, w))
    return {"children": parts}


# ---- the win: nine parts ----

def bingo_anim():
    backdrop = [rrect(0, 0, CARD_W, CARD_H, 26, fill="#06301A")]
    glow = [circle(CARD_W / 2, CARD_H / 2, 120, gradient=grad("#FFF6A0", GOLD[1], radial=True, alphas=[0.9, 0]))]
    banner = [poly([-120, -26, 120, -26, 138, 0, 120, 26, -120, 26, -138, 0], gradient=grad("#D6246E", "#A8124F"),
                   line="#FFFFFF", lineWidth=3),
              text("BINGO!", 32, "#FFFFFF", -120, -24, 240, outline="#5C0A2A")]
    dice = [{"children": [die_body(34), {"children": pips(f, 34)}]} for f in (6, 5, 3, 1)]
    chip = lambda colour: {"children": [circle(0, 0, 13, fill=colour, line="#FFFFFF", lineWidth=3),
                                        circle(0, 0, 6, fill="#FFFFFF"), circle(0, 0, 3, fill=colour)]}
    return {"children": [{"children": backdrop}, {"children": glow}, {"children": banner}] + dice +
            [chip("#2D8CFF"), chip("#FFC933")]}


WIN_FRAMES = 40


def win_script():
    corners = [(40, 50), (CARD_W - 40, 50), (40, CARD_H - 40), (CARD_W - 40, CARD_H - 40)]
    starts = [(95.25, 111.15), (161.05, 107.6), (95.25, 111.15), (161.05, 107.6)]

    def pose(f):
        backdrop = {"x": 0, "y": 0, "sX": 1, "sY": 1, "a": lerp(0, 0.46, (f - 1) / 4)}
        glow = {"x": 0, "y": 0, "sX": 1, "sY": 1, "a": 0 if f < 5 else lerp(0.3, 1, (f - 5) / 6),
                "f": [{"type": "blur", "bX": 73, "bY": 73, "q": 1}]}
        if f < 5:
            banner = {"x": -44.55, "y": 142.4, "sX": 1.8, "sY": 1.8, "a": 0, "r": -37.36}
        else:
            u = min(1.0, (f - 5) / 8)
            s = lerp(1.8, 1.0, u)
            banner = {"x": lerp(-44.55, CARD_W / 2, u), "y": lerp(142.4, CARD_H / 2 - 30, u), "sX": s, "sY": s,
                      "a": 1, "r": lerp(-37.36, 0, u)}
        dice = []
        for k in range(4):
            sx, sy = starts[k]
            ex, ey = corners[k]
            u = max(0.0, min(1.0, (f - 3 - k) / 4))
            wobble = 0 if u < 1 else 8 * math.sin((f - 7 - k) / 3)
            dice.append({"x": lerp(sx, ex, u), "y": lerp(sy, ey, u), "sX": lerp(0.66, 1.24, u),
                         "sY": lerp(0.66, 1.24, u), "a": lerp(0, 1, u * 1.4), "r": round(u * 360 + wobble, 2)})
        chips = []
        for k, (x, y, s0) in enumerate([(CARD_W / 2 - 80, CARD_H / 2 + 40, 0.16), (CARD_W / 2 + 80, CARD_H / 2 + 40,
                                                                                   0.15)]):
            u = max(0.0, min(1.0, (f - 10 - 2 * k) / 6))
            s = lerp(s0, 1.1, u) if u < 0.8 else lerp(1.1, 1, (u - 0.8) / 0.2)
            chips.append({"x": x, "y": y - 10 * math.sin(u * math.pi), "sX": s, "sY": s, "a": 1 if u > 0 else 0})
        return [backdrop, glow, banner] + dice + chips
    return frames(WIN_FRAMES, pose)


# ---- the collection popup: six faces, each a row of marks ----

def check_mark():
    """Frame 1 an open mark with its face faint, 2 the ticked mark; "mc" shows the face."""
    return {"kind": "MovieClip", "frames": 2, "children": [
        {"frames": [1, 1], "children": [rrect(-20, -20, 40, 40, 12, fill="#FFFFFF", fillAlpha=0.35,
                                              line="#FFFFFF", lineWidth=2)]},
        {"frames": [2, 2], "children": [die_body(40)]},
        {"name": "mc", "symbol": "SplRm6_DieFace", "scaleX": 0.8, "scaleY": 0.8},
        {"frames": [1, 1], "children": [rrect(-18, -18, 36, 36, 10, fill="#0E4F2A", fillAlpha=0.45)]},
        {"frames": [2, 2], "x": 14, "y": 14, "children": [
            circle(0, 0, 10, gradient=grad("#46C04A", "#2E9234"), line="#FFFFFF", lineWidth=2),
            poly([-5, 0, -2, 4, 5, -4, 3, -6, -2, 1, -3, -2], fill="#FFFFFF")]}]}


def collection_popup():
    panel = [rrect(132, 60, 760, 630, 40, fill="#FFF6E0", line="#E8B949", lineWidth=6,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 12}),
             rrect(162, 196, 700, 330, 30, gradient=grad(FELT[0], FELT[1], radial=True), line=GOLD[1], lineWidth=3)]
    ribbon = [poly([300, 36, 724, 36, 746, 78, 724, 120, 300, 120, 278, 78], gradient=grad("#D6246E", "#A8124F"),
                   line="#FFFFFF", lineWidth=3),
              text("", 30, "#FFFFFF", 300, 56, 424, name="titleTxt", outline="#5C0A2A")]
    info = [text("", 18, PLUM, 172, 140, 680, name="infoTxt", lines=2)]
    groups = []
    for k in range(6):
        col, row = k % 2, k // 2
        gx, gy = 250 + col * 330, 262 + row * 100
        groups.append({"x": gx - 36, "y": gy, "children": [die_body(44), {"children": pips(k + 1, 44)}]})
        marks = [{"name": "mc%d" % i, "symbol": "SplRm6_CheckMark", "x": 22 + i * 50, "y": 0} for i in range(6)]
        groups.append({"name": "checkMc%d" % (k + 1), "x": gx, "y": gy, "children": marks})
    close = {"name": "closeBtn", "symbol": "SplRm6_CloseBtn", "x": 848, "y": 66}
    share = {"name": "shareCheck", "symbol": "SplRm6_ShareCheck", "x": 190, "y": 552}
    claim = {"name": "claimBtn", "symbol": "SplRm6_ClaimBtn", "x": 512, "y": 630}
    return {"children": [{"children": panel}] + ribbon + info + groups + [share, claim, close]}


# ---- how to play ----

def how_to_play():
    panel = [rrect(112, 85, 800, 600, 45, fill="#FFF6E0", line="#E8B949", lineWidth=6,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 10}),
             poly([277, 60, 747, 60, 772, 95, 747, 130, 277, 130, 252, 95], gradient=grad("#D6246E", "#A8124F"),
                  line="#FFFFFF", lineWidth=3),
             text("HOW TO PLAY", 30, "#FFFFFF", 277, 75, 470, outline="#5C0A2A")]
    captions = ["Daub a number: its row's die rolls", "Two dice the same score a match",
                "Five matches, or a full card: BINGO!"]
    steps = []
    for i, caption in enumerate(captions):
        x = 172 + i * 232
        steps.append(rrect(x, 170, 212, 300, 26, gradient=grad(FELT[0], FELT[1]), line="#FFFFFF", lineWidth=3))
        steps.append(circle(x + 30, 194, 20, gradient=grad(GOLD[0], GOLD[1]), line="#FFFFFF", lineWidth=2))
        steps.append(text(str(i + 1), 22, "#FFFFFF", x + 10, 179, 40, outline="#8A5A00"))
        if i == 0:
            steps.append(rrect(x + 30, 250, 70, 70, 14, gradient=grad("#FFFDF4", "#EFE6CC")))
            steps.append(circle(x + 65, 285, 30, gradient=grad("#FF7A7A", "#B01E1E", radial=True), fillAlpha=0.9))
            steps.append({"x": x + 160, "y": 285, "children": [die_body(56, turn=20), {"children": pips(4, 56)}]})
            steps.append(poly([x + 108, 280, x + 124, 280, x + 124, 272, x + 136, 285, x + 124, 298, x + 124, 290,
                               x + 108, 290], fill="#FFE27A"))
        elif i == 1:
            for k, f in enumerate((3, 3)):
                steps.append({"x": x + 70 + k * 72, "y": 285, "children": [die_body(56), {"children": pips(f, 56)}]})
            steps.append(star(x + 106, 370, 28, points=8, inner=0.5, gradient=grad(GOLD[0], GOLD[1])))
        else:
            steps.append(rrect(x + 46, 260, 120, 50, 25, gradient=grad(GOLD[0], GOLD[1]), line="#FFFFFF",
                               lineWidth=2))
            steps.append(text("5/5", 28, "#FFFFFF", x + 46, 266, 120, outline="#7A5200"))
            steps.append(text("BINGO!", 30, "#FFE27A", x, 340, 212, outline="#5C0A2A"))
        steps.append(text(caption, 17, "#FFFFFF", x + 6, 410, 200, outline="#06301A", lines=2))
    ok = {"name": "okBtn", "symbol": "SplRm6_OkBtn", "x": 512, "y": 610}
    return {"children": panel + steps + [ok]}


SYMBOLS = {
    "SplRm6_Card": card(),
    "SplRm6_NumberCell": number_cell(),
    "SplRm6_Dauber": dauber(),
    "SplRm6_NumberChart": number_chart(),
    "SplRm6_BingoAnim": bingo_anim(),
    "SplRm6_Collection": collection_popup(),
    "SplRm6_Die": die(),
    "SplRm6_DieFace": die_face(),
    "SplRm6_CheckMark": check_mark(),
    "SplRm6_ClaimBtn": claim_button(),
    "SplRm6_CloseBtn": close_button(),
    "SplRm6_ShareCheck": share_check(),
    "SplRm6_HowToPlay": how_to_play(),
    "SplRm6_OkBtn": ok_button(),
}


def configuration():
    return {
        "package": PACKAGE,
        "contactClass": "SplRoom06MatchItClasses",
        "classes": {
            "classRoomModel": "SplRoom06RoomModel",
            "classCardModel": "SplRoom06CardModel",
            "classCellModel": "SplRoom06CellModel",
            "classCardView": "SplRoom06CardView",
            "classBingoAnimGood": "SplRoom06BingoAnim",
            "classPopupCollection": "SplRoom06Collection",
        },
        "models": [["::SplRoom06CardModel"], ["::SplRoom06CellModel"]],
        "viewMediators": [["::SplRoom06CardView", "::SplRoom06CardMediator"],
                          ["::SplRoom06Collection", "::SplRoom06CollectionMediator"]],
        "assets": [{"id": "173", "linkages": ["SplRm6_Card", "SplRm6_NumberCell", "SplRm6_Dauber",
                                              "SplRm6_NumberChart", "SplRm6_BingoAnim", "SplRm6_Collection"]}],
        "newAssets": {"card": "SplRm6_Card", "numberCell": "SplRm6_NumberCell", "dauber": "SplRm6_Dauber",
                      "gameNumberChart": "SplRm6_NumberChart", "goodBingoAnim": "SplRm6_BingoAnim",
                      "collection": "SplRm6_Collection"},
        "howToPlayPopupAsset": "175",
        "bingoScript": win_script(),
    }


def main():
    symbols = {}
    for name, definition in SYMBOLS.items():
        symbols[name] = scaled(definition, 1)
        symbols[name + "_2x"] = scaled(definition, 2)
    with open(os.path.join(ROOT, "assets", "art", "rm_06.json"), "w") as f:
        json.dump({"library": "rm_06", "symbols": symbols}, f, separators=(",", ":"))
        f.write("\n")
    with open(os.path.join(ROOT, "assets", "rooms", "rm_06.json"), "w") as f:
        f.write("// Lucky Dice, the dice-match room: written by scripts/art/rm_06_room.py.\n")
        json.dump(configuration(), f, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main()
