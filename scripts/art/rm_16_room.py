#!/usr/bin/env python3
"""Writes the gems-and-baskets room Trick or Treat: its art library (assets/art/rm_16.json, asset
1028, with the how-to-play popup as asset 1128) and its room configuration (assets/rooms/rm_16.json)
with the keyframe script of the win.

The theme is a friendly Halloween night: a violet card with a pumpkin-orange rim and bats, gems in
four colours that daubs reveal, a woven trick-or-treat basket per column that glows when three
gems fill it, a win of jack-o'-lanterns and sparkling gems, and a collection path through a
moonlit pumpkin patch walked by a little ghost. Symbols are drawn at art scale 1 and again with
"_2x".

    python3 scripts/art/rm_16_room.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rm_07_room import circle, frames, lerp, poly, rrect, star  # noqa: E402
from room_library import COLUMNS, COLUMNS_DARK, PLUM, grad, scaled, text  # noqa: E402
from walker_rooms import button, close_button, ellipse, how_to_play, share_check, sparkle  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PACKAGE = "com.torvik.bingo.roomextensions.special.rm_16"

# The card view puts cell (c, r) at (16.8 + 49.6 c, 45.75 + 50.4 r).
CELL_X, CELL_Y, PITCH_X, PITCH_Y = 16.8, 45.75, 49.6, 50.4
CARD_W, CARD_H = 282, 340
CX, CY = PITCH_X / 2, PITCH_Y / 2
GRID_BOTTOM = CELL_Y + 5 * PITCH_Y
ORANGE, ORANGE_DARK = "#FF8A1F", "#C85A00"
# Gem kinds 1 to 4: (light, colour, dark).
GEMS = [("#BFE6FF", "#2D8CFF", "#1A4FA0"), ("#C8FFC4", "#3CC13B", "#1E7D2A"), ("#FFC4E8", "#E0508A", "#8A1F4E"),
        ("#FFF2B0", "#FFC933", "#C98A00")]


# ---- gems, baskets and pumpkins ----

def gem_shape(kind, cx=CX, cy=CY, r=15):
    light, colour, dark = GEMS[kind - 1]
    top = [cx - r, cy - r * 0.3, cx - r * 0.55, cy - r * 0.85, cx + r * 0.55, cy - r * 0.85, cx + r, cy - r * 0.3]
    return [poly(top + [cx, cy + r], gradient=grad(light, colour), line=dark, lineWidth=1.5,
                 shadow={"distance": 2, "alpha": 0.3, "blur": 3}),
            poly([cx - r, cy - r * 0.3, cx + r, cy - r * 0.3, cx, cy + r], gradient=grad(colour, dark), fillAlpha=0.6),
            poly([cx - r * 0.55, cy - r * 0.85, cx - r * 0.1, cy - r * 0.3, cx - r * 0.35, cy - r * 0.3],
                 fill="#FFFFFF", fillAlpha=0.7),
            sparkle(cx + r * 0.45, cy - r * 0.55, r * 0.3)]


def gems():
    """A gem over a cell (its top-left at the cell's), one frame per kind."""
    return {"kind": "MovieClip", "frames": 4,
            "children": [{"frames": [k, k], "children": gem_shape(k)} for k in range(1, 5)]}


def basket():
    """A woven basket over its cell: "glowBG" behind it once full, "GemContainer" for the gems."""
    weave = []
    for k in range(5):
        weave.append(rrect(8, 22 + k * 4.6, PITCH_X - 16, 2.2, 1, fill="#8A5A2B", fillAlpha=0.6))
    for k in range(6):
        weave.append(rrect(10 + k * 5.8, 21, 2, 22, 1, fill="#E8B070", fillAlpha=0.6))
    return {"kind": "MovieClip", "frames": 1, "children": [
        {"name": "glowBG", "children": [
            circle(CX, CY + 2, 27, gradient=grad("#FFF6A0", "#FFC933", radial=True, alphas=[0.95, 0])),
            star(CX, CY + 2, 26, points=10, inner=0.6, fill="#FFF6A0", fillAlpha=0.5)]},
        {"children": [
            ellipse(10, 6, PITCH_X - 20, 30, fillAlpha=0, line="#8A5A2B", lineWidth=3.5),
            poly([5, 20, PITCH_X - 5, 20, PITCH_X - 10, 45, 10, 45], gradient=grad("#D99A55", "#8A5A2B"),
                 line="#5A3210", lineWidth=1.5)] + weave},
        {"name": "GemContainer", "x": 4, "y": 8},
        {"children": [rrect(3, 18, PITCH_X - 6, 6, 3, gradient=grad("#E8B070", "#A86A30"), line="#5A3210",
                            lineWidth=1)]}]}


def pumpkin(cx, cy, r, face=True):
    parts = [ellipse(cx - r * 1.15, cy - r * 0.85, r * 2.3, r * 1.8, gradient=grad("#FFB347", ORANGE_DARK),
                     line="#8A3A00", lineWidth=2),
             ellipse(cx - r * 0.55, cy - r * 0.85, r * 1.1, r * 1.8, gradient=grad("#FFC36A", ORANGE), line="#C85A00",
                     lineWidth=1.2),
             rrect(cx - r * 0.15, cy - r * 1.15, r * 0.3, r * 0.45, r * 0.1, fill="#3C7A1E")]
    if face:
        parts += [poly([cx - r * 0.6, cy - r * 0.2, cx - r * 0.25, cy - r * 0.2, cx - r * 0.42, cy - r * 0.5],
                       fill="#FFE45C"),
                  poly([cx + r * 0.25, cy - r * 0.2, cx + r * 0.6, cy - r * 0.2, cx + r * 0.42, cy - r * 0.5],
                       fill="#FFE45C"),
                  poly([cx - r * 0.7, cy + r * 0.15, cx + r * 0.7, cy + r * 0.15, cx + r * 0.4, cy + r * 0.5,
                        cx, cy + r * 0.3, cx - r * 0.4, cy + r * 0.5], fill="#FFE45C")]
    return parts


def bat(cx, cy, s=1.0, colour="#2A1A3A"):
    return poly([cx, cy - 3 * s, cx + 6 * s, cy - 6 * s, cx + 12 * s, cy - 10 * s, cx + 20 * s, cy - 4 * s,
                 cx + 14 * s, cy - 2 * s, cx + 10 * s, cy + 2 * s, cx + 4 * s, cy, cx, cy + 4 * s, cx - 4 * s, cy,
                 cx - 10 * s, cy + 2 * s, cx - 14 * s, cy - 2 * s, cx - 20 * s, cy - 4 * s, cx - 12 * s, cy - 10 * s,
                 cx - 6 * s, cy - 6 * s], fill=colour)


def ghost_shape(cx, cy, s=1.0):
    body = [cx - 18 * s, cy + 20 * s, cx - 18 * s, cy - 6 * s]
    for k in range(13):
        a = math.pi + math.pi * k / 12
        body += [cx + 18 * s * math.cos(a), cy - 6 * s + 18 * s * math.sin(a)]
    body += [cx + 18 * s, cy + 20 * s, cx + 12 * s, cy + 14 * s, cx + 6 * s, cy + 20 * s, cx, cy + 14 * s,
             cx - 6 * s, cy + 20 * s, cx - 12 * s, cy + 14 * s]
    return [ellipse(cx - 16 * s, cy + 20 * s, 32 * s, 8 * s, fill="#000000", fillAlpha=0.2),
            poly(body, gradient=grad("#FFFFFF", "#DDE3F5"), line="#8E949E", lineWidth=1.5,
                 glow={"color": "#FFFFFF", "blur": 6, "strength": 1}),
            ellipse(cx - 9 * s, cy - 10 * s, 6 * s, 9 * s, fill=PLUM), ellipse(cx + 3 * s, cy - 10 * s, 6 * s, 9 * s,
                                                                            fill=PLUM),
            ellipse(cx - 4 * s, cy + 1 * s, 8 * s, 6 * s, fill=PLUM),
            circle(cx - 12 * s, cy - 1 * s, 3 * s, fill="#FF8CA8", fillAlpha=0.6),
            circle(cx + 12 * s, cy - 1 * s, 3 * s, fill="#FF8CA8", fillAlpha=0.6)]


# ---- card and cells ----

def card():
    frame = [rrect(-4, -4, CARD_W + 8, CARD_H + 8, 30, gradient=grad(ORANGE, ORANGE_DARK), line="#5C2A00",
                   lineWidth=3, shadow={"distance": 8, "alpha": 0.3, "blur": 10}),
             rrect(2, 2, CARD_W - 4, CARD_H - 4, 26, gradient=grad("#5A2A8A", "#2B1055"))]
    frame += [circle(248, 20, 13, fill="#FFF6E0", glow={"color": "#FFF6E0", "blur": 10, "strength": 1.5}),
              circle(254, 16, 11, fill="#4A2278"), bat(40, 18, 0.7), bat(200, 24, 0.5)]
    heads = []
    for c in range(5):
        x = CELL_X + c * PITCH_X + 2
        heads.append(rrect(round(x, 2), 8, PITCH_X - 4, 30, 14, gradient=grad(COLUMNS[c], COLUMNS_DARK[c]),
                           line="#FFFFFF", lineWidth=1.5))
    grid = [rrect(CELL_X - 1, CELL_Y - 1, 5 * PITCH_X + 2, 5 * PITCH_Y + 2, 14, fill="#D9CCF0", fillAlpha=0.6)]
    for c in range(5):
        for r in range(5):
            grid.append(rrect(round(CELL_X + c * PITCH_X + 1.5, 2), round(CELL_Y + r * PITCH_Y + 1.5, 2),
                              PITCH_X - 3, PITCH_Y - 3, 12, gradient=grad("#FFFFFF", "#F1ECFA")))
    title = {"name": "titleMc", "children": [
        text("BINGO"[c], 22, "#FFFFFF", round(CELL_X + c * PITCH_X, 2), 10, PITCH_X, outline=PLUM) for c in range(5)]}
    foot_y = GRID_BOTTOM + 6
    footer = [rrect(66, foot_y, 150, 32, 16, gradient=grad("#FFF6E0", "#F4E3B8"), line="#E8B949", lineWidth=2.5,
                    shadow={"distance": 2, "alpha": 0.3, "blur": 3}),
              {"x": 72, "y": foot_y - 10, "scaleX": 0.62, "scaleY": 0.62, "children": basket()["children"][1]["children"]},
              text("BASKETS", 11, ORANGE_DARK, 100, foot_y + 9, 60),
              text("", 18, PLUM, 152, foot_y + 4, 60, name="counterTxt")]
    deco = pumpkin(28, foot_y + 17, 11) + pumpkin(CARD_W - 28, foot_y + 17, 11)
    return {"children": frame + heads + grid + [title] + footer + deco}


def number_cell():
    return {"kind": "MovieClip", "frames": 2, "children": [
        text("", 22, PLUM, 0, CY - 16, PITCH_X, name="txt", outline="#FFFFFF", frames=[1, 1]),
        text("", 22, "#FFFFFF", 0, CY - 16, PITCH_X, name="txt", outline="#8C004C", frames=[2, 2])]}


def dauber():
    return {"children": [circle(CX, CY + 1, 20, fill="#E6007E", fillAlpha=0.8,
                                shadow={"distance": 2, "alpha": 0.25, "blur": 3}),
                         ellipse(CX - 12, CY - 15, 14, 8, fill="#FFFFFF", fillAlpha=0.45, rotation=-20)]}


# ---- the win: jack-o'-lanterns bounce in, gems sparkle around the title ----

WIN_FRAMES = 40


def bingo_anim():
    veil = {"children": [rrect(0, 0, CARD_W, CARD_H, 28, fill="#2B1055", fillAlpha=0.6)]}
    lanterns = [{"children": pumpkin(0, 0, 30)} for _ in range(2)]
    gems_round = [{"children": gem_shape(k % 4 + 1, 0, 0, 16)} for k in range(4)]
    title = {"children": [poly([-110, -26, 110, -26, 126, 0, 110, 26, -110, 26, -126, 0],
                               gradient=grad("#D6246E", "#A8124F"), line="#FFE27A", lineWidth=3),
                          text("BINGO!", 32, "#FFFFFF", -110, -22, 220, outline="#5C0A2A")]}
    return {"children": [veil] + lanterns + gems_round + [title]}


def win_script():
    def pose(f):
        out = [{"x": 0, "y": 0, "sX": 1, "sY": 1, "a": lerp(0, 1, (f - 1) / 6)}]
        for i, x in enumerate((60, CARD_W - 60)):
            y = lerp(CARD_H + 40, 270, (f - 2 - i * 3) / 8) - abs(math.sin(f / 3 + i)) * 10
            out.append({"x": x, "y": y, "sX": 1, "sY": 1, "a": 1 if f > 1 else 0})
        for k in range(4):
            a = f / 5 + k * math.pi / 2
            out.append({"x": CARD_W / 2 + math.cos(a) * 100, "y": 150 + math.sin(a) * 60,
                        "sX": lerp(0, 1, (f - 6) / 6), "sY": lerp(0, 1, (f - 6) / 6), "a": 1 if f >= 6 else 0})
        pop = lerp(0, 1.15, (f - 6) / 6) if f <= 12 else lerp(1.15, 1, (f - 12) / 4)
        out.append({"x": CARD_W / 2, "y": 150, "sX": pop, "sY": pop, "a": 1 if f >= 6 else 0})
        return out
    return frames(WIN_FRAMES, pose)


# ---- the collection: a path through the pumpkin patch, walked by the ghost ----

# The levels' required counts as the settings give them: the path has a point per gem of the last.
LEVEL_COUNTS = [5, 10, 15]
LEVEL_REWARDS = [500, 1000, 2000]


def path_points():
    """Points 0 to 15 on a winding path from the bottom left to the top right."""
    pts = []
    for n in range(LEVEL_COUNTS[-1] + 1):
        t = n / LEVEL_COUNTS[-1]
        x = 130 + 770 * t
        y = 560 - 300 * t + 70 * math.sin(t * math.pi * 3)
        pts.append((round(x, 1), round(y, 1)))
    return pts


def collection_popup():
    pts = path_points()
    panel = [rrect(30, 40, 970, 690, 40, fill="#FFF6E0", line="#E8B949", lineWidth=6,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 12}),
             rrect(50, 130, 930, 500, 28, gradient=grad("#2B1055", "#5A2A8A"), line="#FFFFFF", lineWidth=3),
             circle(860, 210, 46, fill="#FFF6E0", glow={"color": "#FFF6E0", "blur": 20, "strength": 1.5}),
             circle(876, 200, 40, fill="#3A1A6B"),
             poly([50, 600, 300, 560, 600, 600, 980, 560, 980, 630, 50, 630], fill="#1E4A2A")]
    for k, (x, y, s) in enumerate([(160, 190, 0.9), (330, 170, 0.6), (620, 200, 0.8), (740, 160, 0.5)]):
        panel.append(bat(x, y, s, "#1A0E2A"))
    for k in range(len(pts) - 1):
        (xa, ya), (xb, yb) = pts[k], pts[k + 1]
        dx, dy = xb - xa, yb - ya
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length * 9, dx / length * 9
        panel.append(poly([xa + nx, ya + ny, xb + nx, yb + ny, xb - nx, yb - ny, xa - nx, ya - ny],
                          fill="#C98A3A", fillAlpha=0.8))
    ribbon = [poly([282, 18, 742, 18, 762, 56, 742, 94, 282, 94, 262, 56], gradient=grad("#D6246E", "#A8124F"),
                   line="#FFE27A", lineWidth=3)]
    parts = [{"children": panel}, {"children": ribbon},
             text("", 30, "#FFFFFF", 282, 33, 460, name="titileTxt", outline="#5C0A2A"),
             text("", 17, PLUM, 80, 98, 860, name="DescTxt")]
    for n, (x, y) in enumerate(pts):
        parts.append({"name": "path_%d" % n, "x": x, "y": y, "children": [
            circle(0, 0, 13, gradient=grad("#FFFFFF", "#E8D8FF"), line="#8A5A2B", lineWidth=2.5),
            text(str(n), 12, PLUM, -13, -9, 26)]})
    for i, count in enumerate(LEVEL_COUNTS, start=1):
        x, y = pts[count]
        parts.append({"name": "pumpkin_%d" % i, "x": x, "y": y - 48, "children": pumpkin(0, 0, 22)})
        parts.append({"name": "reward_%d" % i, "x": x - 50, "y": y - 100, "children": [
            rrect(0, 0, 100, 30, 15, gradient=grad("#FFE27A", "#E09A00"), line="#FFFFFF", lineWidth=2),
            circle(16, 15, 10, fill="#E5493E", line="#FFFFFF", lineWidth=2),
            text("", 16, PLUM, 26, 5, 72, name="txt")]})
    parts.append({"name": "ghost", "x": pts[0][0], "y": pts[0][1], "children": ghost_shape(0, -22, 1.4)})
    parts += [{"name": "claimBtn", "symbol": "SplRm16_ClaimBtn", "x": 440, "y": 646},
              {"name": "shareCheck", "symbol": "SplRm16_ShareCheck", "x": 80, "y": 676},
              {"name": "closeBtn", "symbol": "SplRm16_CloseBtn", "x": 960, "y": 26}]
    return {"children": parts}


def how_to_play_popup():
    reveal = [{"x": -CX, "y": -CY, "children": [rrect(1.5, 1.5, PITCH_X - 3, PITCH_Y - 3, 12,
                                                      gradient=grad("#FFFFFF", "#F1ECFA"))] + gem_shape(3)}]
    fill = [{"x": -CX, "y": -CY, "children": basket()["children"]}] + [
        {"x": -CX + 12 + 10.5 * k - 2, "y": -CY + 16, "scaleX": 0.35, "scaleY": 0.35, "children": gem_shape(k + 1)}
        for k in range(3)]
    return how_to_play("HOW TO PLAY", [
        ("Daub cells to reveal gems and baskets.", reveal),
        ("Gems fly into their column's basket: 3 fill it.", fill),
        ("Fill enough baskets for an automatic BINGO!", pumpkin(0, 0, 18))],
        ("#FF8A1F", "#C85A00", "SplRm16_OkBtn"))


SYMBOLS = {
    "SplRm16_Card": card(),
    "SplRm16_NumberCell": number_cell(),
    "SplRm16_Dauber": dauber(),
    "SplRm16_Gems": gems(),
    "SplRm16_Basket": basket(),
    "SplRm16_BingoAnim": bingo_anim(),
    "SplRm16_Collection": collection_popup(),
    "SplRm16_ClaimBtn": button("#1C6B20", "#46C04A", "#2E9234", 150, 44, size=18),
    "SplRm16_CloseBtn": close_button(),
    "SplRm16_ShareCheck": share_check(),
    "SplRm16_OkBtn": button("#1C6B20", "#46C04A", "#2E9234", 200, 56, size=24, label="OK"),
    "SplRm16_HowToPlay": how_to_play_popup(),
}

LINKAGES = ["SplRm16_Card", "SplRm16_NumberCell", "SplRm16_Dauber", "SplRm16_Gems", "SplRm16_Basket",
            "SplRm16_BingoAnim", "SplRm16_Collection"]


def configuration():
    return {
        "package": PACKAGE,
        "contactClass": "SplRoom16TrickOrTreatClasses",
        "classes": {"classRoomModel": "SplRoom16RoomModel", "classCardModel": "SplRoom16CardModel",
                    "classCardView": "SplRoom16CardView", "classCellView": "SplRoom16CellView",
                    "classBingoAnimGood": "SplRoom16BingoAnim", "classPopupCollection": "SplRoom16Collection"},
        "models": [["::SplRoom16CardModel"]],
        "viewMediators": [["::SplRoom16CardView", "::SplRoom16CardMediator"],
                          ["::SplRoom16CellView", "::SplRoom16CellMediator"],
                          ["::SplRoom16Collection", "::SplRoom16CollectionMediator"]],
        "assets": [{"id": "1028", "linkages": LINKAGES}],
        "newAssets": {"card": "SplRm16_Card", "numberCell": "SplRm16_NumberCell", "dauber": "SplRm16_Dauber",
                      "gems": "SplRm16_Gems", "basket": "SplRm16_Basket", "goodBingoAnim": "SplRm16_BingoAnim",
                      "collection": "SplRm16_Collection"},
        "howToPlayPopupAsset": "1128",
        "numberChartColor": "0xFF8A1F",
        "bingoScript": win_script(),
    }


def main():
    symbols = {}
    for name, definition in SYMBOLS.items():
        symbols[name] = scaled(definition, 1)
        symbols[name + "_2x"] = scaled(definition, 2)
    with open(os.path.join(ROOT, "assets", "art", "rm_16.json"), "w") as f:
        json.dump({"library": "rm_16", "symbols": symbols}, f, separators=(",", ":"))
        f.write("\n")
    with open(os.path.join(ROOT, "assets", "rooms", "rm_16.json"), "w") as f:
        f.write("// Trick or Treat, the gems-and-baskets room: written by scripts/art/rm_16_room.py.\n")
        json.dump(configuration(), f, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main()
