#!/usr/bin/env python3
"""Writes the carnival rooms: the art the carnival rooms share (assets/art/carnival.json, asset
286: the screen's daub counter, top band and rewards table, the balloon collection with its
burst and its boy, drawn by scripts/art/balloon_collection.py), the duck-hunt room Duck Hunt (assets/art/rm_10.json, asset 291, how to play
asset 292, and assets/rooms/rm_10.json) and the merry-go-round room (assets/art/rm_12.json,
asset 295, how to play asset 296, and assets/rooms/rm_12.json), with their keyframe scripts.

The theme is a fairground at dusk: red and cream tent stripes, gold marquee bulbs, a ticket
booth where the card's price is chosen. The duck hunt is a shooting gallery: tin ducks ride on
blue water under the card and fall over when shot. The merry-go-round is a carousel of white and
red horses behind a brass window; a red box marks the winning slot. Symbols are drawn at art
scale 1 and again with "_2x".

    python3 scripts/art/carnival_rooms.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rm_07_room import circle, frames, lerp, poly, rrect, star  # noqa: E402
from room_library import PLUM, grad, scaled, text  # noqa: E402
from walker_rooms import button, ellipse, how_to_play, sparkle, win_anim, win_script  # noqa: E402
import balloon_collection  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
RED = ["#E5372F", "#A81C1C"]
CREAM = "#FFF6E0"
GOLD = ["#FFE27A", "#E09A00"]
MAGENTA = ["#D6246E", "#A8124F"]
NIGHT = ["#3A1C6B", "#1C0E3A"]


# ---- shared pieces ----

def bulbs(x0, y, x1, count, r=3.2):
    out = []
    for i in range(count):
        x = x0 + (x1 - x0) * i / max(1, count - 1)
        out.append(circle(round(x, 2), y, r, gradient=grad("#FFFFFF", "#FFC933", radial=True),
                          glow={"color": "#FFC933", "blur": 6, "strength": 1.5}))
    return out


def scallops(x, y, w, count, depth, colors):
    """A tent valance: alternating red and cream scallops hanging from y."""
    out = []
    step = w / count
    for i in range(count):
        c = colors[i % 2]
        left = x + i * step
        pts = [left, y, left + step, y]
        for k in range(7, -1, -1):
            a = math.pi * k / 7
            pts += [left + step / 2 + math.cos(a) * step / 2, y + math.sin(a) * depth]
        out.append(poly(pts, fill=c, line="#7A1010", lineWidth=0.8))
    return out


def chip_icon(cx, cy, r):
    parts = [circle(cx, cy, r, gradient=grad("#FF5A4F", "#B52A22"), line="#FFFFFF", lineWidth=r * 0.18)]
    for i in range(6):
        a = math.pi * i / 3
        parts.append(circle(round(cx + math.cos(a) * r * 0.72, 2), round(cy + math.sin(a) * r * 0.72, 2), r * 0.16,
                            fill="#FFFFFF"))
    parts.append(circle(cx, cy, r * 0.45, fill="#FFFFFF", fillAlpha=0.9))
    return parts


def xp_icon(cx, cy, r):
    return [star(cx, cy, r, points=5, inner=0.48, gradient=grad(*GOLD), line="#A86E00", lineWidth=1.2)]


def balloon_shape(cx, cy, r, top, bottom):
    return [poly([cx, cy + r * 1.25, cx - 3, cy + r * 1.45, cx + 3, cy + r * 1.45], fill=bottom),
            ellipse(cx - r, cy - r * 1.2, 2 * r, 2.4 * r, gradient=grad(top, bottom), line="#FFFFFF", lineWidth=1),
            ellipse(cx - r * 0.55, cy - r * 0.85, r * 0.45, r * 0.8, fill="#FFFFFF", fillAlpha=0.45)]


def field(name, x, y, w, size, color="#FFFFFF", outline="#5C0A2A", lines=1, align="center"):
    return {"name": name, "x": x, "y": y,
            "children": [text("", size, color, 0, 0, w, name="txt", outline=outline, lines=lines, align=align)]}


# ---- the carnival screen's components (shared) ----

def daubs_info():
    # Placed at (12, 5) in a 203 x 138 slot.
    return {"children": [
        rrect(0, 0, 179, 126, 22, gradient=grad("#FFFDF4", "#F4E3B8"), line=GOLD[1], lineWidth=4,
              shadow={"distance": 5, "alpha": 0.3, "blur": 6}),
        rrect(10, -6, 159, 34, 16, gradient=grad(*MAGENTA), line="#FFFFFF", lineWidth=2),
        field("Daubs_title", 10, 0, 159, 18),
        rrect(30, 42, 119, 66, 18, gradient=grad(*NIGHT), line=GOLD[0], lineWidth=2.5),
        text("", 38, "#FFFFFF", 30, 48, 119, name="daubed_info_txt", outline="#1C0E3A"),
    ] + bulbs(24, 117, 155, 7, 2.6)}


def game_desc():
    # The band over the card: x from 201, y 88.
    return {"children": [
        {"name": "bg", "children": [rrect(0, 0, 606, 58, 26, gradient=grad(*RED), line=GOLD[0], lineWidth=3,
                                          shadow={"distance": 4, "alpha": 0.35, "blur": 6})]},
        rrect(8, 6, 590, 14, 7, fill="#FFFFFF", fillAlpha=0.2),
        text("", 17, "#FFFFFF", 20, 16, 566, name="txt", outline="#5C0A0A"),
    ] + bulbs(22, 3, 584, 16, 2.4) + bulbs(22, 55, 584, 16, 2.4)}


def right_rewards():
    # Placed at (6, 0) over the table the screen draws: title band 0-80, rows at 85, 159, 233, 307.
    parts = [rrect(-4, 2, 197, 38, 18, gradient=grad(*MAGENTA), line="#FFFFFF", lineWidth=2),
             field("Rewards", -4, 8, 197, 19),
             field("Daub", -6, 50, 62, 14, color=GOLD[0], outline="#3A1C00"),
             field("Credits", 67, 50, 126, 14, color=GOLD[0], outline="#3A1C00")]
    for n, (y, h) in enumerate([(85, 68), (159, 68), (233, 68), (307, 82)], start=1):
        parts += [rrect(-3, y + 4, 56, h - 8, 14, gradient=grad("#FFFDF4", "#F4E3B8"), line=GOLD[1], lineWidth=2),
                  field("Daub_Rew_%d" % n, -6, y + h / 2 - 15, 62, 20, color=PLUM, outline="#FFFFFF"),
                  rrect(70, y + 4, 120, h - 8, 14, gradient=grad(*NIGHT), line=GOLD[0], lineWidth=2)]
        parts += chip_icon(88, y + h / 2, 11)
        parts.append(field("Credits_Rew_%d" % n, 100, y + h / 2 - 13, 88, 18))
    return {"children": parts}


def balloon_blast():
    return {"children": [{"children": [star(0, 0, 4, points=12, inner=0.45, gradient=grad("#FFFFFF", "#FFC933",
                                                                                          radial=True))]}]}


# ---- duck hunt ----

D_W, D_H = 273, 345
D_CELL_X, D_CELL_Y, D_PITCH_X, D_PITCH_Y = 14.5, 45.65, 48.85, 49.65
D_CELL = 46


def duck_body(facing=1):
    """A tin shooting-gallery duck drawn about its feet (0, 0), 46 wide, 44 high."""
    f = facing
    return [ellipse(-21, -6, 42, 8, fill="#000000", fillAlpha=0.25),
            rrect(-5, -10, 10, 10, 3, fill="#8A5A2B", line="#4A2A10", lineWidth=1),
            ellipse(-20, -30, 36, 22, gradient=grad("#FFE27A", "#F2A900"), line="#A86E00", lineWidth=1.5),
            poly([-20 * f, -22, -26 * f, -30, -17 * f, -26], fill="#F2A900", line="#A86E00", lineWidth=1),
            circle(9 * f, -34, 10, gradient=grad("#FFE27A", "#F2A900"), line="#A86E00", lineWidth=1.5),
            poly([17 * f, -36, 27 * f, -33, 17 * f, -29], fill="#FF7A1A", line="#B34A00", lineWidth=1),
            circle(11 * f, -37, 2.2, fill="#1C0E3A"), circle(11.6 * f, -37.8, 0.8, fill="#FFFFFF"),
            ellipse(-12, -26, 16, 9, fill="#FFFFFF", fillAlpha=0.35),
            circle(-3, -19, 5.5, fill="#FFFFFF", line="#E5372F", lineWidth=2.2),
            circle(-3, -19, 2, fill="#E5372F")]


def d_duck():
    # The script moves the one child about the duck's feet.
    return {"children": [{"x": 23, "y": 88, "children": duck_body()}]}


def duck_script():
    def pose(f):
        t = (f - 1) / 11
        return [{"x": 23, "y": 88, "sX": 1, "sY": round(lerp(1, 0.15, t), 3), "a": round(lerp(1, 0, (f - 5) / 7), 3),
                 "r": round(lerp(0, -35, t), 1)}]
    return frames(12, pose)


def d_card():
    static = [rrect(0, 0, D_W, D_H, 30, gradient=grad("#FFFDF4", "#F4E3B8"), line=GOLD[1], lineWidth=5,
                    shadow={"distance": 8, "alpha": 0.3, "blur": 10}),
              rrect(5, 5, D_W - 10, 36, 18, gradient=grad(*RED), line="#FFFFFF", lineWidth=2)]
    static += bulbs(18, 9, D_W - 18, 12, 2.2)
    static += [text("DUCKS TO GO", 15, "#FFFFFF", 18, 16, 150, outline="#5C0A0A", align="left"),
               rrect(D_W - 76, 11, 62, 26, 13, gradient=grad(*NIGHT), line=GOLD[0], lineWidth=2)]
    static.append(rrect(D_CELL_X - 3, D_CELL_Y - 3, 5 * D_PITCH_X + 3, 5 * D_PITCH_Y + 3, 16,
                        gradient=grad("#E8DDF7", "#CFC0EA")))
    # The gallery's water under the grid, where the ducks ride.
    water_y = 298
    static += [rrect(8, water_y, D_W - 16, 42, 16, gradient=grad("#4FB6F5", "#1F5FB0"), line="#FFFFFF",
                     lineWidth=2)]
    for i in range(9):
        x = 14 + i * 28
        static.append(poly([x, water_y + 30, x + 7, water_y + 24, x + 14, water_y + 30, x + 21, water_y + 24,
                            x + 28, water_y + 30, x + 28, water_y + 34, x, water_y + 34], fill="#FFFFFF",
                           fillAlpha=0.35))
    return {"children": [{"name": "staticMc", "children": static},
                         text("", 18, "#FFFFFF", D_W - 76, 13, 62, name="counterTxt", outline="#1C0E3A"),
                         {"name": "cellsContainer"}]}


def target_mark():
    return [circle(35, 11, 9, fill="#FFFFFF", line="#E5372F", lineWidth=2.5), circle(35, 11, 5, fill="#E5372F"),
            circle(35, 11, 2, fill="#FFFFFF"), sparkle(41, 5, 4, "#FFE27A")]


def miss_mark():
    return [circle(35, 11, 7, fill="#8E949E", fillAlpha=0.5),
            poly([31, 7, 33, 5, 35, 9, 37, 5, 39, 7, 37, 11, 39, 15, 37, 17, 35, 13, 33, 17, 31, 15, 33, 11],
                 fill="#FFFFFF", fillAlpha=0.8)]


def d_number_cell():
    plain = [rrect(0, 0, D_CELL, D_CELL, 13, gradient=grad("#FFFFFF", "#F1ECFA"), line="#B9A8DA", lineWidth=1.2)]
    mark = {"kind": "MovieClip", "frames": 2, "children": [{"frames": [1, 1], "children": target_mark()},
                                                           {"frames": [2, 2], "children": miss_mark()}]}
    return {"kind": "MovieClip", "frames": 2, "children": [
        {"frames": [1, 1], "children": plain},
        text("", 20, PLUM, 0, 10, D_CELL, name="txt", frames=[1, 1]),
        text("", 20, "#FFFFFF", 0, 10, D_CELL, name="txt", outline="#7A0040", frames=[2, 2]),
        {"name": "mc", "symbol": "SplRm10_CellMark", "frames": [2, 2]}]}, mark


def d_dauber():
    # Under the daubed number: the cell and its magenta daub.
    return {"children": [rrect(0, 0, D_CELL, D_CELL, 13, gradient=grad("#FFFFFF", "#F1ECFA"), line="#B9A8DA",
                               lineWidth=1.2),
                         circle(23, 23, 21, fill="#E6007E", fillAlpha=0.8),
                         ellipse(12, 8, 14, 8, fill="#FFFFFF", fillAlpha=0.45)]}


def d_info_left():
    # The how-to-play column, placed at (15, 3) in a 204 x 564 slot.
    parts = [rrect(0, 0, 175, 556, 24, gradient=grad("#FFFDF4", "#F4E3B8"), line=GOLD[1], lineWidth=4),
             rrect(8, 8, 159, 40, 18, gradient=grad(*MAGENTA), line="#FFFFFF", lineWidth=2),
             field("howtoplay", 8, 16, 159, 18)]
    pictures = [
        [rrect(-23, -23, 46, 46, 13, gradient=grad("#FFFFFF", "#F1ECFA"), line="#B9A8DA", lineWidth=1.2),
         circle(0, 0, 20, fill="#E6007E", fillAlpha=0.8), text("37", 18, "#FFFFFF", -23, -12, 46, outline="#7A0040")],
        [{"x": 0, "y": 22, "children": duck_body()}, circle(30, -20, 9, fill="#FFFFFF", line="#E5372F", lineWidth=2.5),
         circle(30, -20, 4, fill="#E5372F")],
        [{"x": -34, "y": 22, "scaleX": 0.7, "scaleY": 0.7, "children": duck_body()},
         {"x": 34, "y": 22, "scaleX": 0.7, "scaleY": 0.7, "children": duck_body(-1)},
         poly([-46, -20, 46, -20, 52, -6, 46, 8, -46, 8, -52, -6], gradient=grad(*MAGENTA), line="#FFFFFF",
              lineWidth=2), text("BINGO!", 15, "#FFFFFF", -46, -16, 92, outline="#5C0A2A")]]
    for i, picture in enumerate(pictures):
        y = 62 + i * 164
        parts += [rrect(10, y, 155, 150, 20, fill="#FFFFFF", fillAlpha=0.6, line="#E8B949", lineWidth=1.5),
                  circle(26, y + 16, 12, gradient=grad(*GOLD), line="#FFFFFF", lineWidth=1.5),
                  text(str(i + 1), 14, "#FFFFFF", 14, y + 7, 24, outline="#8A5A00"),
                  {"x": 88, "y": y + 52, "children": picture},
                  field("info%d" % (i + 1), 14, y + 92, 147, 12, color=PLUM, outline=None, lines=3)]
    return {"children": parts}


def flip_card(accent, mascot):
    """The ticket booth where the price is chosen, in the card's place."""
    parts = [rrect(0, 0, D_W, D_H, 30, gradient=grad(*NIGHT), line=GOLD[0], lineWidth=5,
                   shadow={"distance": 8, "alpha": 0.3, "blur": 10})]
    parts += scallops(8, 8, D_W - 16, 9, 22, [RED[0], CREAM])
    parts += bulbs(22, 46, D_W - 22, 11, 2.6)
    parts += [rrect(24, 58, D_W - 48, 54, 18, gradient=grad("#FFFDF4", "#F4E3B8"), line=GOLD[1], lineWidth=3),
              text("", 15, PLUM, 32, 64, D_W - 64, name="txt", lines=2),
              {"x": D_W / 2, "y": 196, "children": mascot},
              {"name": "timerEndAnimNumMc", "x": 0, "y": 118,
               "children": [text("", 70, "#FFE27A", 0, 0, D_W, name="txt", outline=accent)]}]
    parts += [sparkle(30, 140, 6, "#FFE27A"), sparkle(D_W - 34, 128, 5, "#FFFFFF"), sparkle(D_W - 52, 220, 4)]
    return {"children": parts}


def play_button():
    return button("#1C6B20", "#46C04A", "#2E9234", 160, 40, size=17)


def drop_button():
    def state(t, b, dy):
        return [circle(20, 20 + dy, 19, gradient=grad(t, b), line="#FFFFFF", lineWidth=2),
                poly([11, 25 + dy, 20, 13 + dy, 29, 25 + dy], fill="#FFFFFF")]
    return {"kind": "SimpleButton", "states": {"up": state("#FFC933", "#E09A00", 0),
                                                "down": state("#E09A00", "#E09A00", 2)}}


def login_btn(room):
    return {"children": [{"name": "Ply", "symbol": room + "_PlayBtn", "x": 0, "y": 0},
                         {"name": "DropUP", "symbol": room + "_DropBtn", "x": 164, "y": 0}]}


def login_btn2():
    # Closed, the list lies hidden behind the Play button; open, it stacks above it.
    return {"kind": "Sprite", "children": [
        rrect(0, 0, 136, 30, 15, gradient=grad("#FFFDF4", "#F4E3B8"), line=GOLD[1], lineWidth=2.5,
              shadow={"distance": 3, "alpha": 0.3, "blur": 4})] + chip_icon(16, 15, 9) + [
        text("", 14, PLUM, 26, 6, 106, name="txtt")]}


def summary(accent, room):
    """The game's result over the card: chips, experience and balloon, and the continue button."""
    parts = [{"name": "bg", "children": [rrect(0, 0, D_W, D_H, 30, gradient=grad("#FFFDF4", "#F4E3B8"),
                                               line=GOLD[1], lineWidth=5)]},
             poly([40, 18, 233, 18, 247, 40, 233, 62, 40, 62, 26, 40], gradient=grad(*MAGENTA), line="#FFFFFF",
                  lineWidth=3, shadow={"distance": 4, "alpha": 0.35, "blur": 6}),
             text("YOU WON", 24, "#FFFFFF", 40, 24, 193, outline="#5C0A2A")]
    rows = [(chip_icon(62, 110, 20), "chipsCount"), (xp_icon(62, 170, 22), "xpCount"),
            (balloon_shape(62, 226, 15, "#FF6FB1", "#D6246E"), "BalloonCount")]
    for i, (icon, name) in enumerate(rows):
        y = 86 + i * 60
        parts += [rrect(30, y, 213, 48, 22, gradient=grad(*NIGHT), line=accent, lineWidth=2)] + icon
        parts.append(text("0", 26, "#FFFFFF", 96, y + 6, 132, name=name, outline="#1C0E3A", align="left"))
    parts.append({"name": "continueBtn", "symbol": room + "_ContinueBtn", "x": 46, "y": 276})
    return {"children": parts}


def continue_button():
    cont = button("#1C6B20", "#46C04A", "#2E9234", 180, 48, size=20)
    for state in cont["states"].values():
        for part in state:
            if part.get("name") == "txt":
                part["text"] = "CONTINUE"
                part.pop("name")
    return cont


def duck_win():
    treasure = [{"x": 0, "y": 30, "scaleX": 2.1, "scaleY": 2.1, "children": duck_body()},
                circle(0, -58, 22, fill="#FFFFFF", line="#E5372F", lineWidth=5), circle(0, -58, 12, fill="#E5372F"),
                circle(0, -58, 4, fill="#FFFFFF")]
    anim, _ = win_anim(D_W, D_H, treasure, {"veil": "#1C0E3A", "ray": "#FFE27A"})
    return anim


def duck_htp():
    return how_to_play("HOW TO PLAY", [
        ("Pick a price and daub any numbers", [rrect(-22, -22, 44, 44, 12, fill="#FFFFFF", line="#B9A8DA",
                                                     lineWidth=1.2), circle(0, 0, 18, fill="#E6007E", fillAlpha=0.8)]),
        ("Hidden targets shoot the ducks", [{"x": 0, "y": 20, "children": duck_body()},
                                            circle(26, -18, 8, fill="#FFFFFF", line="#E5372F", lineWidth=2.5)]),
        ("Shoot enough ducks to win!", [poly([-42, -16, 42, -16, 48, -2, 42, 12, -42, 12, -48, -2],
                                             gradient=grad(*MAGENTA), line="#FFFFFF", lineWidth=2),
                                        text("BINGO!", 14, "#FFFFFF", -42, -12, 84, outline="#5C0A2A")])],
        ("#E5372F", "#A81C1C", "SplRm10_OkBtn"))


def duck_symbols():
    cell, mark = d_number_cell()
    return {
        "SplRm10_Card": d_card(),
        "SplRm10_NumberCell": cell,
        "SplRm10_CellMark": mark,
        "SplRm10_Dauber": d_dauber(),
        "SplRm10_Duck": d_duck(),
        "SplRm10_Bingo": duck_win(),
        "SplRm10_Info_Left": d_info_left(),
        "SplRm10_FlipCard": flip_card("#A81C1C", [{"x": 0, "y": 30, "scaleX": 1.4, "scaleY": 1.4,
                                                    "children": duck_body()}]),
        "SplRm10_PlayBtn": play_button(),
        "SplRm10_DropBtn": drop_button(),
        "SplRm10_LoginBtn": login_btn("SplRm10"),
        "SplRm10_LoginBtn2": login_btn2(),
        "SplRm10_Summary": summary(GOLD[0], "SplRm10"),
        "SplRm10_ContinueBtn": continue_button(),
        "SplRm10_OkBtn": button("#1C6B20", "#46C04A", "#2E9234", 200, 56, size=24, label="OK"),
        "SplRm10_HowToPlay": duck_htp(),
    }


SHARED_LINKAGES = ["Cnvl_Daubs_info", "Cnvl_Game_Desc", "Cnvl_Right_Rewards", "Cnvl_balloon_blast"] + \
    balloon_collection.LINKAGES
# The balloon collection's art keys, the same in both rooms.
BALLOON_ASSETS = {"collection": "Cnvl_Collections", "boy": "Cnvl_Boy"}


def shared_symbols():
    symbols = {"Cnvl_Daubs_info": daubs_info(), "Cnvl_Game_Desc": game_desc(), "Cnvl_Right_Rewards": right_rewards(),
               "Cnvl_balloon_blast": balloon_blast()}
    symbols.update(balloon_collection.symbols())
    return symbols


GENERIC = "com.torvik.bingo.roomextensions.carnival.generic"


def duck_configuration():
    new_assets = {"card": "SplRm10_Card", "numberCell": "SplRm10_NumberCell", "dauber": "SplRm10_Dauber",
                  "goodBingoAnim": "SplRm10_Bingo", "duck": "SplRm10_Duck", "compHTP": "SplRm10_Info_Left",
                  "flipcard": "SplRm10_FlipCard", "loginbtn": "SplRm10_LoginBtn", "loginbtn2": "SplRm10_LoginBtn2",
                  "summary": "SplRm10_Summary", "compDaubsCounter": "Cnvl_Daubs_info", "compTopInfo": "Cnvl_Game_Desc",
                  "compRewards": "Cnvl_Right_Rewards", "blast": "Cnvl_balloon_blast"}
    new_assets.update(BALLOON_ASSETS)
    room = [v for v in new_assets.values() if v.startswith("SplRm10")]
    return {
        "package": "com.torvik.bingo.roomextensions.carnival.rm_10",
        "contactClass": "SplRoom10DuckHuntClasses",
        "classes": {"classRoomModel": "SplRoom10RoomModel", "classRoomView": "SplRoom10RoomView",
                    "classGameScreenView": "SplRoom10GSView", "classCardModel": "SplRoom10CardModel",
                    "classCardView": "SplRoom10CardView", "classCellView": "SplRoom10CellView",
                    "classBingoAnimGood": "SplRoom10BingoAnim", "classPopupCollection": "SplRoom10Collection"},
        "models": [["::SplRoom10RoomModel"], ["::SplRoom10CardModel"]],
        "viewMediators": [["::SplRoom10RoomView", "com.torvik.bingo.view.room::RoomMediator"],
                          ["::SplRoom10GSView", GENERIC + "::CarnivalGameScreenMediator"],
                          ["::SplRoom10CardView", GENERIC + "::CarnivalCardMediator"],
                          ["::SplRoom10CellView", "com.torvik.bingo.view.room.card::CellMediator"],
                          ["::SplRoom10Collection", "::SplRoom10CollectionMediator"]],
        "assets": [{"id": "291", "linkages": room}, {"id": "286", "linkages": SHARED_LINKAGES}],
        "newAssets": new_assets,
        "howToPlayPopupAsset": "292",
        "bingoScript": win_script(D_W, D_H),
        "otherScripts": dict(duck_vanish=duck_script(), **balloon_collection.scripts()),
    }


# ---- merry-go-round ----

M_W, M_H = 275, 352
M_CELL_X, M_CELL_Y, M_PITCH_X, M_PITCH_Y = 8.8, 48.65, 50.8, 46.5
M_CELL_W, M_CELL_H = 48, 43
# The carousel window under the fifth row, where the card view places the strip.
WIN_X, WIN_Y, WIN_W, WIN_H = 8.95, 289.95, 257.35, 54.1


def horse_body(coat, mane, saddle):
    """A carousel horse facing right, about its pole at (23, 0), 46 wide, 40 high, legs mid-gallop."""
    line = "#5A1060"
    return [rrect(21.5, -8, 3, 56, 1.5, gradient=grad(*GOLD)),
            ellipse(4, 12, 34, 16, gradient=grad("#FFFFFF", coat), line=line, lineWidth=1.2),
            poly([30, 16, 36, 4, 42, 2, 46, 8, 40, 12, 36, 20], gradient=grad("#FFFFFF", coat), line=line,
                 lineWidth=1.2),
            poly([31, 6, 36, 0, 39, 4, 34, 12], fill=mane),
            poly([4, 16, -2, 14, -4, 24, 2, 22], fill=mane, line=line, lineWidth=0.8),
            rrect(8, 26, 4, 12, 2, fill=coat, line=line, lineWidth=0.8),
            rrect(30, 26, 4, 12, 2, fill=coat, line=line, lineWidth=0.8),
            poly([12, 26, 6, 34, 4, 32, 10, 24], fill=coat, line=line, lineWidth=0.8),
            poly([30, 26, 38, 32, 36, 34, 28, 28], fill=coat, line=line, lineWidth=0.8),
            ellipse(14, 9, 16, 8, fill=saddle, line="#7A5200", lineWidth=0.8),
            circle(42, 6, 1.2, fill="#1C0E3A")]


def horse(red):
    coat, mane, saddle = ("#E5372F", "#7A1010", "#FFC933") if red else ("#F4F0FA", "#C9A8E8", "#3FA9F5")
    # Drawn below the strip's origin, so that the horse rides in the window.
    return {"children": [{"x": 0, "y": 24, "children": horse_body(coat, mane, saddle)}]}


def horse_script():
    def pose(f):
        a = 2 * math.pi * (f - 1) / 30
        return [{"x": 0, "y": round(24 - 4 * math.sin(a), 2), "sX": 1, "sY": 1, "a": 1,
                 "r": round(2.5 * math.sin(a + 0.6), 2)}]
    return frames(30, pose)


def m_card():
    static = [rrect(0, 0, M_W, M_H, 30, gradient=grad("#FFFDF4", "#F4E3B8"), line=GOLD[1], lineWidth=5,
                    shadow={"distance": 8, "alpha": 0.3, "blur": 10})]
    static += scallops(6, 5, M_W - 12, 9, 18, [RED[0], CREAM])
    static += bulbs(18, 30, M_W - 18, 12, 2.2)
    static.append(rrect(M_CELL_X - 3, M_CELL_Y - 3, 5 * M_PITCH_X + 3, 5 * M_PITCH_Y + 3, 16,
                        gradient=grad("#E8DDF7", "#CFC0EA")))
    static.append(rrect(WIN_X - 2, WIN_Y - 2, WIN_W + 4, WIN_H + 4, 14, gradient=grad("#5A1060", "#2B0830")))
    for k in range(6):
        static.append(rrect(round(WIN_X + 4 + k * 43, 2), WIN_Y + 4, 36, WIN_H - 8, 10, fill="#FFFFFF",
                            fillAlpha=0.06))
    return {"children": [{"name": "staticMc", "children": static}, {"name": "cellsContainer"}]}


def m_number_cell():
    plain = [rrect(0, 0, M_CELL_W, M_CELL_H, 12, gradient=grad("#FFFFFF", "#F1ECFA"), line="#B9A8DA",
                   lineWidth=1.2)]
    return {"kind": "MovieClip", "frames": 2, "children": [
        {"frames": [1, 1], "children": plain},
        text("", 19, PLUM, 0, 9, M_CELL_W, name="txt", frames=[1, 1]),
        text("", 19, "#FFFFFF", 0, 9, M_CELL_W, name="txt", outline="#7A0040", frames=[2, 2])]}


def m_dauber():
    return {"children": [rrect(0, 0, M_CELL_W, M_CELL_H, 12, gradient=grad("#FFFFFF", "#F1ECFA"), line="#B9A8DA",
                               lineWidth=1.2),
                         ellipse(3, 1, 42, 41, fill="#E6007E", fillAlpha=0.8),
                         ellipse(11, 6, 14, 8, fill="#FFFFFF", fillAlpha=0.45)]}


def m_red_box():
    return {"children": [rrect(0, 0, 52, 50, 12, fill="#E5372F", fillAlpha=0.25, line="#E5372F", lineWidth=4,
                               glow={"color": "#FF7A6A", "blur": 8, "strength": 2})]}


def m_card_design():
    # Over the strip at (-7, 274.25): the brass frame round the window and the carousel's canopy.
    x0, y0 = WIN_X + 7, WIN_Y - 274.25
    frame = [rrect(x0 - 8, y0 - 6, WIN_W + 16, 8, 4, gradient=grad(*GOLD), line="#A86E00", lineWidth=1),
             rrect(x0 - 8, y0 + WIN_H - 2, WIN_W + 16, 8, 4, gradient=grad(*GOLD), line="#A86E00", lineWidth=1),
             rrect(x0 - 8, y0 - 6, 8, WIN_H + 12, 4, gradient=grad(*GOLD, angle=0), line="#A86E00", lineWidth=1),
             rrect(x0 + WIN_W, y0 - 6, 8, WIN_H + 12, 4, gradient=grad(*GOLD, angle=0), line="#A86E00",
                   lineWidth=1)]
    frame += bulbs(x0 + 4, y0 - 2, x0 + WIN_W - 4, 14, 2)
    return {"children": frame}


def m_info_left():
    info = d_info_left()
    pictures = [
        [rrect(-23, -21, 46, 42, 12, gradient=grad("#FFFFFF", "#F1ECFA"), line="#B9A8DA", lineWidth=1.2),
         circle(0, 0, 19, fill="#E6007E", fillAlpha=0.8), text("52", 18, "#FFFFFF", -23, -12, 46, outline="#7A0040")],
        [{"x": -46, "y": -30, "children": horse(False)["children"]},
         {"x": 0, "y": -30, "children": horse(True)["children"]}],
        [rrect(-28, -26, 56, 52, 12, fill="#E5372F", fillAlpha=0.25, line="#E5372F", lineWidth=4),
         {"x": -23, "y": -30, "children": horse(True)["children"]}]]
    out, k = [], 0
    for part in info["children"]:
        if "x" in part and part.get("x") == 88 and "children" in part and k < 3:
            part = {"x": 88, "y": part["y"], "children": pictures[k]}
            k += 1
        out.append(part)
    return {"children": out}


def mgr_win():
    treasure = [{"x": -46, "y": -20, "scaleX": 2, "scaleY": 2, "children": horse(True)["children"]}]
    anim, _ = win_anim(M_W, M_H, treasure, {"veil": "#2B0830", "ray": "#FFC933"})
    return anim


def mgr_htp():
    return how_to_play("HOW TO PLAY", [
        ("Pick a price and daub any numbers", [rrect(-22, -20, 44, 40, 12, fill="#FFFFFF", line="#B9A8DA",
                                                     lineWidth=1.2), circle(0, 0, 17, fill="#E6007E", fillAlpha=0.8)]),
        ("Every daub turns the carousel", [{"x": -23, "y": -28, "children": horse(False)["children"]}]),
        ("A red horse in the red box wins!", [rrect(-28, -26, 56, 52, 12, fill="#E5372F", fillAlpha=0.25,
                                                    line="#E5372F", lineWidth=4),
                                              {"x": -23, "y": -30, "children": horse(True)["children"]}])],
        ("#5A1060", "#2B0830", "SplRm12_OkBtn"))


def mgr_symbols():
    mascot = [{"x": -46, "y": -36, "scaleX": 2, "scaleY": 2, "children": horse(True)["children"]}]
    return {
        "SplRm12_Card": m_card(),
        "SplRm12_NumberCell": m_number_cell(),
        "SplRm12_Dauber": m_dauber(),
        "SplRm12_Bingo": mgr_win(),
        "SplRm12_Redbox": m_red_box(),
        "SplRm12_Info_Left": m_info_left(),
        "SplRm12_FlipCard": flip_card("#5A1060", mascot),
        "SplRm12_PlayBtn": play_button(),
        "SplRm12_DropBtn": drop_button(),
        "SplRm12_LoginBtn": login_btn("SplRm12"),
        "SplRm12_LoginBtn2": login_btn2(),
        "SplRm12_RedHorse": horse(True),
        "SplRm12_WhiteHorse": horse(False),
        "SplRm12_Summary": summary("#FFC933", "SplRm12"),
        "SplRm12_ContinueBtn": continue_button(),
        "SplRm12_Card_Design": m_card_design(),
        "SplRm12_OkBtn": button("#1C6B20", "#46C04A", "#2E9234", 200, 56, size=24, label="OK"),
        "SplRm12_HowToPlay": mgr_htp(),
    }


def mgr_configuration():
    new_assets = {"card": "SplRm12_Card", "numberCell": "SplRm12_NumberCell", "dauber": "SplRm12_Dauber",
                  "goodBingoAnim": "SplRm12_Bingo", "redBox": "SplRm12_Redbox", "compHTP": "SplRm12_Info_Left",
                  "flipcard": "SplRm12_FlipCard", "loginbtn": "SplRm12_LoginBtn", "loginbtn2": "SplRm12_LoginBtn2",
                  "redHorse": "SplRm12_RedHorse", "whiteHorse": "SplRm12_WhiteHorse", "summary": "SplRm12_Summary",
                  "cardDesign": "SplRm12_Card_Design", "compDaubsCounter": "Cnvl_Daubs_info",
                  "compTopInfo": "Cnvl_Game_Desc", "compRewards": "Cnvl_Right_Rewards", "blast": "Cnvl_balloon_blast"}
    new_assets.update(BALLOON_ASSETS)
    room = [v for v in new_assets.values() if v.startswith("SplRm12")]
    package = "com.torvik.bingo.roomextensions.carnival.rm_12"
    return {
        "package": package,
        "contactClass": "SplRoom12MerryGoRoundClasses",
        "classes": {"classRoomModel": "SplRoom12RoomModel", "classRoomView": "SplRoom12RoomView",
                    "classGameScreenView": "SplRoom12GSView", "classCardModel": "SplRoom12CardModel",
                    "classCardView": "SplRoom12CardView", "classCellView": "SplRoom12CellView",
                    "classBingoAnimGood": "SplRoom12BingoAnim", "classPopupCollection": "SplRoom12Collection"},
        "models": [["::SplRoom12RoomModel"], ["::SplRoom12CardModel"]],
        "viewMediators": [["::SplRoom12RoomView", "com.torvik.bingo.view.room::RoomMediator"],
                          ["::SplRoom12GSView", GENERIC + "::CarnivalGameScreenMediator"],
                          ["::SplRoom12CardView", GENERIC + "::CarnivalCardMediator"],
                          ["::SplRoom12CellView", "com.torvik.bingo.view.room.card::CellMediator"],
                          ["::SplRoom12Collection", "::SplRoom12CollectionMediator"]],
        "assets": [{"id": "295", "linkages": room}, {"id": "286", "linkages": SHARED_LINKAGES}],
        "newAssets": new_assets,
        "howToPlayPopupAsset": "296",
        "bingoScript": win_script(M_W, M_H),
        "otherScripts": dict(red_Horse=horse_script(), white_Horse=horse_script(), **balloon_collection.scripts()),
    }


def write_library(name, symbols):
    out = {}
    for key, definition in symbols.items():
        out[key] = scaled(definition, 1)
        out[key + "_2x"] = scaled(definition, 2)
    with open(os.path.join(ROOT, "assets", "art", name + ".json"), "w") as f:
        json.dump({"library": name, "symbols": out}, f, separators=(",", ":"))
        f.write("\n")


def write_room(room, configuration, title):
    with open(os.path.join(ROOT, "assets", "rooms", room + ".json"), "w") as f:
        f.write("// %s: written by scripts/art/carnival_rooms.py.\n" % title)
        json.dump(configuration, f, separators=(",", ":"))
        f.write("\n")


def main():
    write_library("carnival", shared_symbols())
    write_library("rm_10", duck_symbols())
    write_room("rm_10", duck_configuration(), "Duck Hunt, the duck-hunt carnival room")
    write_library("rm_12", mgr_symbols())
    write_room("rm_12", mgr_configuration(), "Merry-Go-Round, the merry-go-round carnival room")


if __name__ == "__main__":
    main()
