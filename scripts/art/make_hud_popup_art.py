#!/usr/bin/env python3
"""Writes the HUD and game-popup art libraries (JSON art documents, see src/platform/art/FORMAT.md).

    python3 scripts/art/make_hud_popup_art.py

Libraries written under assets/art/ (settings asset id in brackets):
  hud.json            [21]  the HUD: counters, experience bar, side-column icons, gift badge
                            (its RsPC_Lobby_* symbols are lobby_art.py's: they are kept as they are)
  popup_summary.json  [24]  the round's summary and its opening chest
  popups_common.json  [26]  popup backgrounds of kinds 1 and 2, the collection popup (collection_art.py)
  popup_levelup.json  [75]  popup background of kind 3, the level-up popups
  levelup_art.json    [27]  the level-up picture of levels that unlock no room
  room_promos.json    [ast_pro_*]  each room's logo and promoted-room icon, from ROOMS below

Everything is drawn for the 2048 x 1536 stage ("_2x" linkage names).
"""

import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "art")

FONT = "DejaVu Sans"
PLUM = "#3A2A4D"
CREAM = "#FFF6E0"
GOLD = "#E8B949"
GOLD_LIGHT = "#FFC933"
GOLD_DARK = "#E09A00"
WHITE = "#FFFFFF"

# Each room's promo art: settings room id, name, colour pair.
ROOMS = [
    ("1", "Classic Garden", "#3CC13B", "#1E7A2A"),
    ("2", "Classic Beach", "#3FA9F5", "#1F5FA8"),
    ("3", "Classic City", "#FFA31A", "#C0560E"),
    ("4", "Classic Snow", "#9FD3FF", "#4A6FD1"),
    ("7", "Treasure Walk", "#D6246E", "#7A1040"),
    ("8", "Blast Party", "#FF4D4D", "#A8124F"),
    ("13", "Gem Blingo", "#15808A", "#3B0F4A"),
    ("20", "Tournament", "#7B3FA0", "#2B1055"),
    ("9", "Gold Rush", "#C98A4A", "#5A3418"),
    ("11", "Sleigh Road", "#3F6FD1", "#14234F"),
    ("14", "Sky Rockets", "#4A3FA0", "#120B3A"),
    ("19", "Pearl Diver", "#1FA3C8", "#0B3F6B"),
    ("21", "Say Cheese!", "#FF7A3C", "#B83A1E"),
    ("15", "Destination Bingo", "#3FA9F5", "#1E5A2A"),
    ("18", "Bingo Tales", "#A86BE0", "#4A1F7A"),
    ("16", "Ice Breaker", "#9FE3FF", "#2F7FC8"),
    ("6", "Lucky Dice", "#3CC13B", "#0F5A2A"),
    ("5", "Lucky Reels", "#FFC933", "#C0560E"),
    ("17", "Sundae Scoops", "#FF8FC8", "#C8246E"),
    ("24", "Sweethearts", "#FF4D8F", "#8A0F3F"),
    ("10", "Duck Hunt", "#D6246E", "#4A0F2A"),
    ("12", "Merry-Go-Round", "#7B3FA0", "#D6246E"),
    ("22", "Merry Christmas", "#C8102E", "#1B6B2F"),
    ("23", "Nut Cracker", "#E5702A", "#5A3212"),
    ("25", "Stocking Stuffers", "#D8262E", "#14602A"),
    ("27", "Twinkle Lights", "#1B2A6B", "#0B1238"),
    ("28", "Trick or Treat", "#3C1A6B", "#1A0B3A"),
]


# ---------------------------------------------------------------- parts

def part(**kw):
    return {k: v for k, v in kw.items() if v is not None}


def rect(x, y, w, h, fill=None, corner=None, line=None, lw=None, grad=None, alpha=None, name=None, frames=None,
         shadow=None, fill_alpha=None):
    shape = "roundRect" if corner else "rect"
    return part(name=name, shape=shape, x=x, y=y, width=w, height=h, corner=corner, fill=fill, line=line,
                lineWidth=lw, gradient=grad, alpha=alpha, frames=frames, shadow=shadow, fillAlpha=fill_alpha)


def circle(cx, cy, r, fill=None, line=None, lw=None, grad=None, alpha=None, name=None, frames=None, fill_alpha=None):
    return part(name=name, shape="circle", x=cx - r, y=cy - r, width=2 * r, fill=fill, line=line, lineWidth=lw,
                gradient=grad, alpha=alpha, frames=frames, fillAlpha=fill_alpha)


def ellipse(x, y, w, h, fill=None, alpha=None, grad=None, frames=None):
    return part(shape="ellipse", x=x, y=y, width=w, height=h, fill=fill, alpha=alpha, gradient=grad, frames=frames)


def star(cx, cy, r, fill=None, inner=0.5, points=5, line=None, lw=None, grad=None, alpha=None, frames=None,
         rotation=None):
    return part(shape="star", x=cx - r, y=cy - r, width=2 * r, points=points, inner=inner, fill=fill, line=line,
                lineWidth=lw, gradient=grad, alpha=alpha, frames=frames, rotation=rotation)


def poly(points, fill=None, line=None, lw=None, grad=None, x=0, y=0, alpha=None, frames=None):
    return part(shape="polygon", points=points, x=x, y=y, fill=fill, line=line, lineWidth=lw, gradient=grad,
                alpha=alpha, frames=frames)


def text(x, y, w, h, size, value="", color=WHITE, align="center", name=None, bold=True, outline=None,
         frames=None, wrap=None):
    glow = {"color": outline, "alpha": 0.9, "blur": 4, "strength": 8} if outline else None
    return part(name=name, text=value, x=x, y=y, width=w, height=h, size=size, color=color, align=align, bold=bold,
                font=FONT, glow=glow, frames=frames, wrap=wrap)


def group(children, x=0, y=0, name=None, scale=None, frames=None, rotation=None, alpha=None):
    return part(name=name, x=x, y=y, scaleX=scale, scaleY=scale, children=children, frames=frames, rotation=rotation,
                alpha=alpha)


def lin(*colors, angle=None):
    return part(colors=list(colors), angle=angle)


def rad(*colors, alphas=None):
    return part(type="radial", colors=list(colors), alphas=alphas)


SHADOW = {"color": "#000000", "alpha": 0.3, "distance": 8, "angle": 90, "blur": 10}


# ---------------------------------------------------------------- icons

def chip_icon(cx, cy, r):
    dashes = []
    for i in range(8):
        a = math.pi * 2 * i / 8
        dashes.append(group([rect(-r * 0.13, -r * 0.2, r * 0.26, r * 0.4, WHITE, corner=r * 0.1)],
                            x=cx + math.cos(a) * r * 0.8, y=cy + math.sin(a) * r * 0.8,
                            rotation=math.degrees(a) + 90))
    return [circle(cx, cy, r, grad=lin("#FF6B5E", "#C0271C"), line="#8E1A12", lw=r * 0.06)] + dashes + [
        circle(cx, cy, r * 0.58, WHITE),
        circle(cx, cy, r * 0.46, grad=lin("#FF6B5E", "#D23427")),
        star(cx, cy, r * 0.3, WHITE, inner=0.45),
    ]


def coin_icon(cx, cy, r):
    return [
        circle(cx, cy, r, grad=lin(GOLD_LIGHT, GOLD_DARK), line="#B87800", lw=r * 0.07),
        circle(cx, cy, r * 0.76, line="#FFF1B0", lw=r * 0.06, grad=lin("#FFD95A", "#F0A800")),
        star(cx, cy, r * 0.5, grad=lin("#FFF6C8", "#FFC933"), inner=0.45, line="#C98A00", lw=r * 0.04),
    ]


def booster_icon(cx, cy, r):
    bolt = [0.15, -0.95, -0.55, 0.15, -0.05, 0.15, -0.25, 0.95, 0.55, -0.2, 0.05, -0.2, 0.35, -0.95]
    pts = [cx + v * r * 0.75 if i % 2 == 0 else cy + v * r * 0.75 for i, v in enumerate(bolt)]
    return [
        circle(cx, cy, r, grad=lin("#A46BE0", "#5B2A9A"), line="#3E1B6E", lw=r * 0.07),
        circle(cx, cy, r * 0.8, grad=rad("#B98AF0", "#6E36B0")),
        poly(pts, grad=lin("#FFF6A0", "#FFC933"), line="#C98A00", lw=r * 0.05),
    ]


def key_icon(cx, cy, r, angle=-35):
    s = r / 50.0
    body = [
        circle(-22 * s, 0, 24 * s, grad=lin(GOLD_LIGHT, GOLD_DARK), line="#B87800", lw=4 * s),
        circle(-22 * s, 0, 10 * s, "#5B3A1A"),
        rect(-2 * s, -8 * s, 68 * s, 16 * s, grad=lin(GOLD_LIGHT, GOLD_DARK), line="#B87800", lw=3 * s, corner=6 * s),
        rect(40 * s, 6 * s, 10 * s, 18 * s, GOLD_DARK),
        rect(54 * s, 6 * s, 10 * s, 24 * s, GOLD_DARK),
    ]
    return [group(body, x=cx - 10 * s, y=cy, rotation=angle)]


def xp_star_icon(cx, cy, r):
    return [
        star(cx, cy, r, grad=lin("#FFF1A0", GOLD_DARK), inner=0.5, line="#B87800", lw=r * 0.07),
        star(cx, cy - r * 0.05, r * 0.55, grad=lin("#FFFBE0", GOLD_LIGHT), inner=0.5),
    ]


def item_icon(cx, cy, r):
    # A collection item: a bright flower.
    petals = [circle(cx + math.cos(a) * r * 0.55, cy + math.sin(a) * r * 0.55, r * 0.45, "#FF7BC0")
              for a in [math.pi * 2 * i / 5 - math.pi / 2 for i in range(5)]]
    return petals + [circle(cx, cy, r * 0.42, grad=lin("#FFE066", "#FFA31A"))]


# ---------------------------------------------------------------- buttons

def pill_button(w, h, label, top, bottom, size=44):
    def state(dy, lighten):
        t, b = (top, bottom)
        return [
            rect(0, dy + 6, w, h, "#000000", corner=h * 0.66, fill_alpha=0.25),
            rect(0, dy, w, h, grad=lin(t, b), corner=h * 0.66, line="#FFFFFF", lw=3,
                 alpha=1 if lighten == 0 else None),
            rect(h * 0.25, dy + 6, w - h * 0.5, h * 0.36, WHITE, corner=h * 0.36, fill_alpha=0.28 + lighten),
            text(0, dy + h / 2 - size * 0.68, w, size * 1.4, size, label, outline="#1A4A1A"),
        ]
    return {"kind": "SimpleButton", "states": {"up": state(0, 0), "over": state(0, 0.12), "down": state(4, -0.1)}}


def icon_button(w, draw, label, top, bottom):
    """A rounded square HUD button with a picture and a small label under it."""
    def state(dy, shine):
        return [
            rect(0, dy + 8, w, w, "#000000", corner=w * 0.34, fill_alpha=0.25),
            rect(0, dy, w, w, grad=lin(top, bottom), corner=w * 0.34, line=WHITE, lw=5),
            rect(w * 0.14, dy + 10, w * 0.72, w * 0.3, WHITE, corner=w * 0.3, fill_alpha=shine),
            group(draw(w), y=dy),
            text(-20, dy + w * 0.72, w + 40, 40, 27, label, outline="#2B1055"),
        ]
    return {"kind": "SimpleButton", "states": {"up": state(0, 0.22), "over": state(0, 0.34), "down": state(4, 0.12)}}


def gear(w):
    c, r = w / 2, w * 0.22
    teeth = [group([rect(-w * 0.055, -r * 1.55, w * 0.11, r * 0.7, WHITE, corner=6)], x=c, y=c - 8,
                   rotation=i * 45) for i in range(8)]
    return teeth + [circle(c, c - 8, r * 1.05, WHITE), circle(c, c - 8, r * 0.45, "#1F78C8")]


def house(w):
    s = w / 150
    return [poly([75 * s, 24 * s, 128 * s, 68 * s, 22 * s, 68 * s], WHITE),
            rect(38 * s, 64 * s, 74 * s, 42 * s, WHITE),
            rect(66 * s, 80 * s, 18 * s, 26 * s, "#1F78C8", corner=6 * s)]


def bag(w):
    s = w / 150
    return [circle(75 * s, 52 * s, 24 * s, line=WHITE, lw=8 * s),
            rect(34 * s, 52 * s, 82 * s, 56 * s, WHITE, corner=16 * s),
            circle(75 * s, 80 * s, 13 * s, grad=lin(GOLD_LIGHT, GOLD_DARK))]


def gift(w):
    s = w / 150
    return [rect(32 * s, 54 * s, 86 * s, 54 * s, WHITE, corner=8 * s),
            rect(26 * s, 42 * s, 98 * s, 20 * s, "#FFE0F0", corner=6 * s),
            rect(68 * s, 42 * s, 14 * s, 66 * s, GOLD_LIGHT),
            ellipse(46 * s, 22 * s, 30 * s, 24 * s, GOLD_LIGHT), ellipse(74 * s, 22 * s, 30 * s, 24 * s, GOLD_LIGHT)]


def friends(w):
    s = w / 150
    return [circle(56 * s, 46 * s, 17 * s, WHITE), ellipse(30 * s, 66 * s, 52 * s, 44 * s, WHITE),
            circle(96 * s, 50 * s, 15 * s, "#E6F4FF"), ellipse(74 * s, 68 * s, 46 * s, 40 * s, "#E6F4FF"),
            circle(116 * s, 34 * s, 14 * s, "#46C04A"), text(102 * s, 18 * s, 28 * s, 30 * s, 26, "+")]


def social(w):
    s = w / 150
    return [circle(75 * s, 58 * s, 36 * s, WHITE), text(45 * s, 20 * s, 60 * s, 80 * s, 64, "f", color="#3B5998")]


def sale_tag(w):
    s = w / 150
    return [poly([30 * s, 40 * s, 96 * s, 40 * s, 124 * s, 72 * s, 96 * s, 104 * s, 30 * s, 104 * s], WHITE),
            circle(100 * s, 72 * s, 7 * s, "#E5493E"),
            text(22 * s, 52 * s, 80 * s, 40 * s, 28, "SALE", color="#E5493E")]


# ---------------------------------------------------------------- library 21: the HUD

def counter(icon, with_timer=False):
    children = [
        rect(40, 8, 290, 76, "#1A0B3A", corner=76, fill_alpha=0.55, line="#FFFFFF", lw=3),
    ] + icon + [
        text(96, 16, 170, 60, 44, "0", name="valueTxt", outline="#2B1055"),
        {"name": "plusBtn", "symbol": "RsPC_HUD_PlusBtn_2x", "x": 262, "y": 10},
    ]
    if with_timer:
        children.append(text(70, 88, 220, 40, 28, "", name="timerTxt", color="#FFE27A", outline="#2B1055"))
    return {"children": children}


def plus_button():
    def state(dy, top):
        return [circle(36, dy + 36, 36, grad=lin(top, "#2E9234"), line=WHITE, lw=4),
                rect(17, dy + 30, 38, 12, WHITE, corner=6), rect(30, dy + 17, 12, 38, WHITE, corner=6)]
    return {"kind": "SimpleButton", "states": {"up": state(0, "#46C04A"), "over": state(0, "#5CD460"),
                                               "down": state(3, "#3AA63E")}}


def xp_bar():
    return {"children": [
        rect(96, 20, 250, 76, "#1A0B3A", corner=76, fill_alpha=0.55, line=WHITE, lw=3),
        group(name="progressBar", x=144, y=34, children=[
            rect(0, 0, 186, 48, "#2B1055", corner=48, fill_alpha=0.85),
            rect(0, 0, 186, 48, name="msk", grad=lin("#FFE27A", GOLD_DARK), corner=48),
            rect(14, 6, 158, 14, WHITE, corner=14, fill_alpha=0.3),
            text(0, 4, 186, 44, 28, "0/0", name="txt", outline="#5A3A00"),
        ]),
        circle(70, 58, 66, grad=lin("#FFFFFF", "#D9D2F0"), line=GOLD, lw=6),
        group(name="picMc", x=10, y=-2, children=[
            circle(60, 46, 24, "#B7A6E0"), ellipse(22, 74, 76, 56, "#B7A6E0")]),
        star(108, 96, 40, grad=lin("#FFF1A0", GOLD_DARK), inner=0.62, points=8, line="#B87800", lw=4),
        text(68, 76, 80, 44, 30, "1", name="levelTxt", color=WHITE, outline="#8A5A00"),
    ]}


def gift_badge():
    return {"children": [circle(26, 26, 26, grad=lin("#FF6B5E", "#C0271C"), line=WHITE, lw=4),
                         text(0, 6, 52, 40, 28, "0", name="txt")]}


def hud_library():
    symbols = {
        "RsPC_HUD_PlusBtn_2x": plus_button(),
        "RsPC_HUD_Chips_2x": counter(chip_icon(48, 46, 46), with_timer=True),
        "RsPC_HUD_Coins_2x": counter(coin_icon(48, 46, 46)),
        "RsPC_HUD_PowerUps_2x": counter(booster_icon(48, 46, 46)),
        "RsPC_HUD_Keys_2x": counter([circle(48, 46, 46, grad=lin("#7B3FA0", "#4A2070"), line=GOLD, lw=4)] +
                                    key_icon(48, 46, 40)),
        "RsPC_HUD_XPBar_2x": xp_bar(),
        "RsPC_HUD_Settings_2x": icon_button(150, gear, "Settings", "#3FA9F5", "#1F78C8"),
        "RsPC_HUD_Home_2x": icon_button(150, house, "Menu", "#3FA9F5", "#1F78C8"),
        "RsPC_HUD_Shop_2x": icon_button(150, bag, "Shop", "#46C04A", "#2E9234"),
        "RsPC_HUD_Gifts_2x": icon_button(150, gift, "Gifts", "#E0409A", "#A8124F"),
        "RsPC_HUD_Invite_2x": icon_button(150, friends, "Invite", "#3FA9F5", "#1F5FA8"),
        "RsPC_HUD_Sales_2x": icon_button(150, sale_tag, "Offers", "#FFA31A", "#E5493E"),
        "RsPC_HUD_FbConnect_2x": icon_button(150, social, "Connect", "#5B7BC8", "#3B5998"),
        "RsPC_HUD_FbDisconnect_2x": icon_button(150, social, "Log out", "#8A9BC0", "#5A6B8C"),
        "RsPC_HUD_GiftsCounter_2x": gift_badge(),
    }
    return {"library": "hud", "symbols": symbols}


# ---------------------------------------------------------------- popups: backgrounds

def close_button():
    def state(dy, top):
        return [circle(46, dy + 50, 46, "#000000", fill_alpha=0.25),
                circle(46, dy + 46, 46, grad=lin(top, "#B52A22"), line=WHITE, lw=6),
                group([rect(-30, -7, 60, 14, WHITE, corner=7)], x=46, y=dy + 46, rotation=45),
                group([rect(-30, -7, 60, 14, WHITE, corner=7)], x=46, y=dy + 46, rotation=-45)]
    return {"kind": "SimpleButton", "states": {"up": state(0, "#E5493E"), "over": state(0, "#F2635A"),
                                               "down": state(3, "#C93A30")}}


def panel(w, h, ribbon=True):
    parts = [
        rect(0, 0, w, h, CREAM, corner=90, line=GOLD, lw=12, shadow=SHADOW),
        rect(30, 30, w - 60, h - 60, "#FFFDF5", corner=64, fill_alpha=0.7),
    ]
    for i in range(6):
        parts.append(circle(120 + i * (w - 240) / 5, h - 44, 10, GOLD, fill_alpha=0.35))
    if ribbon:
        parts += [
            poly([w / 2 - 470, -10, w / 2 + 470, -10, w / 2 + 520, 60, w / 2 + 470, 130, w / 2 - 470, 130,
                  w / 2 - 520, 60], grad=lin("#D6246E", "#A8124F"), line="#7A0C38", lw=6),
            rect(w / 2 - 440, 4, 880, 30, WHITE, corner=30, fill_alpha=0.18),
        ]
    return parts


def popup_bg(w, h, x=0, y=0, ribbon=True):
    return {"children": [group(panel(w, h, ribbon), x=x, y=y),
                         {"name": "closeBtn", "symbol": "RsPC_PopupCloseBtn_2x", "x": x + w - 70, "y": y - 30}]}


def common_library():
    import collection_art
    bg1 = popup_bg(1600, 1200, 224, 168)
    bg1["children"].append(text(274, 300, 1500, 56, 36, "", name="descTxt", color=PLUM))
    return {"library": "popups_common", "symbols": {
        "RsPC_PopupCloseBtn_2x": close_button(),
        "RsPC_PopupBgType1_1024_2x": bg1,
        "RsPC_PopupBgType2_1024_2x": popup_bg(1400, 1040, 324, 248),
        "RsPC_ShareCheck_2x": share_check_symbol(),
        **collection_art.symbols(),
    }}


# ---------------------------------------------------------------- library 75: level-up

def share_check(x, y):
    return {"name": "shareCheck", "symbol": "RsPC_ShareCheck_2x", "x": x, "y": y}


def share_check_symbol():
    return {"kind": "MovieClip", "frames": 2, "children": [
        rect(0, 0, 64, 64, WHITE, corner=18, line="#A8124F", lw=5),
        poly([12, 32, 26, 48, 54, 12, 58, 18, 27, 58, 7, 37], "#2E9234", frames=[1, 1]),
        text(80, 10, 520, 48, 32, "Share with friends", name="shareRewardTxt", color=PLUM, align="left"),
    ]}


def levelup_library():
    green = ("#46C04A", "#2E9234")
    sky = ("#3FA9F5", "#1F78C8")

    def ribbon_title():
        return text(524, 36, 1000, 110, 80, "LEVEL UP!", name="levelUpTxt", outline="#5A0A2E")

    def mc(frame, with_room):
        children = [
            group(x=1024, y=300, children=[
                circle(0, 0, 170, grad=rad("#FFF6C8", "#FFE27A"), fill_alpha=0.6),
                star(0, 0, 150, grad=lin("#FFF1A0", GOLD_DARK), inner=0.58, points=10, line="#B87800", lw=8),
                star(0, -6, 96, grad=lin("#FFFBE0", GOLD_LIGHT), inner=0.58, points=10),
            ]),
            text(894, 240, 260, 120, 96, "5", name="nextLevelTxt", outline="#8A5A00"),
            rect(700, 1070, 648, 140, "#F3E4C2", corner=140, line=GOLD, lw=5),
            text(740, 1110, 200, 60, 36, "REWARD", color=PLUM, align="left"),
            {"name": "rewardIcon", "symbol": "RsPC_LevelupRewardIcon_2x", "x": 960, "y": 1080},
            text(1100, 1096, 230, 90, 64, "x0", name="rewardTxt", color=PLUM, align="left"),
        ]
        if with_room:
            children += [
                {"name": "claimBtn", "symbol": "RsPC_LevelupClaimBtn_2x", "x": 560, "y": 1250},
                {"name": "enterRoomBtn", "symbol": "RsPC_LevelupPlayBtn_2x", "x": 1080, "y": 1250},
            ]
            return group(children, name="mc", x=-46, frames=[frame, frame])
        children.append({"name": "claimBtn", "symbol": "RsPC_LevelupClaimBtn_2x", "x": 774, "y": 1250})
        return group(children, name="mc", frames=[frame, frame])

    def picture_frame(y, frame):
        """The box the level's picture is loaded into: a night-sky card with a few lights, so that
        the popup looks finished while the picture is on its way (and around a picture that does
        not fill the box)."""
        w, h = 880, 476
        f = [frame, frame]
        return [
            rect(600, y, w, h, grad=lin("#4A6FD1", "#2B1055"), corner=60, line=GOLD, lw=6, frames=f),
            circle(600 + 0.22 * w, y + 0.34 * h, 120, WHITE, fill_alpha=0.08, frames=f),
            circle(600 + 0.78 * w, y + 0.68 * h, 120, WHITE, fill_alpha=0.06, frames=f),
            circle(600 + 0.5 * w, y + 0.5 * h, 140, "#FFE27A", fill_alpha=0.18, frames=f),
            star(600 + 0.5 * w, y + 0.5 * h, 110, grad=lin("#FFF1A0", GOLD_DARK), inner=0.45, alpha=0.9, frames=f),
            star(600 + 0.16 * w, y + 0.22 * h, 22, WHITE, inner=0.35, points=4, alpha=0.8, frames=f),
            star(600 + 0.86 * w, y + 0.26 * h, 16, WHITE, inner=0.35, points=4, alpha=0.7, frames=f),
            star(600 + 0.3 * w, y + 0.8 * h, 14, WHITE, inner=0.35, points=4, alpha=0.6, frames=f),
        ]

    levelup = {"kind": "MovieClip", "frames": 2, "children": [
        ribbon_title(),
    ] + picture_frame(450, 2) + picture_frame(410, 1) + [
        text(240, 940, 1568, 120, 50, "", name="descTxt", color=PLUM),
        mc(1, False),
        mc(2, True),
        share_check(780, 1410),
    ]}

    def reward_row(x, y, icon):
        return group(x=x, y=y, children=[rect(0, 0, 560, 130, "#F3E4C2", corner=130, line=GOLD, lw=5)] + icon)

    special = {"children": [
        ribbon_title(),
        text(224, 190, 1600, 110, 76, "CONGRATULATIONS", name="titleTxt", color="#A8124F", outline=WHITE),
        text(224, 310, 1600, 70, 46, "You reached level", name="levelTxt", color=PLUM),
        star(1024, 520, 150, grad=lin("#FFF1A0", GOLD_DARK), inner=0.6, points=12, line="#B87800", lw=8),
        text(884, 458, 280, 124, 100, "50", name="valueTxt", outline="#8A5A00"),
        reward_row(420, 720, chip_icon(70, 65, 50)),
        text(560, 754, 400, 70, 48, "0", name="creditsTxt", color=PLUM, align="left"),
        reward_row(1068, 720, coin_icon(70, 65, 50)),
        text(1208, 754, 400, 70, 48, "0", name="coinsTxt", color=PLUM, align="left"),
        reward_row(420, 890, booster_icon(70, 65, 50)),
        text(560, 924, 400, 70, 48, "0", name="boosterTxt", color=PLUM, align="left"),
        reward_row(1068, 890, [circle(70, 65, 50, grad=lin("#7B3FA0", "#4A2070"))] + key_icon(70, 65, 44)),
        text(1208, 924, 400, 70, 48, "0", name="keysTxt", color=PLUM, align="left"),
        {"name": "claimBtn", "symbol": "RsPC_LevelupClaimBtn_2x", "x": 774, "y": 1110},
        share_check(780, 1290),
    ]}

    reward_icon = {"kind": "MovieClip", "frames": 2, "children": [
        group(coin_icon(60, 60, 56), frames=[1, 1]),
        group(chip_icon(60, 60, 56), frames=[2, 2]),
    ]}
    bg3 = popup_bg(1856, 1440)
    return {"library": "popup_levelup", "symbols": {
        "RsPC_PopupCloseBtn_2x": close_button(),
        "RsPC_ShareCheck_2x": share_check_symbol(),
        "RsPC_LevelupClaimBtn_2x": pill_button(500, 130, "CLAIM", *green, size=52),
        "RsPC_LevelupPlayBtn_2x": pill_button(500, 130, "PLAY NOW", *sky, size=52),
        "RsPC_LevelupRewardIcon_2x": reward_icon,
        "RsPC_PopupBgType3_1024_2x": bg3,
        "RsPC_PopupLevelup_2x": levelup,
        "RspC_PopupSpecialLevelup_2x": special,
    }}


def with_loader_names(symbols):
    """The symbols also under the art-scale suffix: loaded by settings asset id, the game asks for
    the class name with "_2x"; the plain names stay for the readers that take them as they are."""
    return dict(symbols, **{name + "_2x": symbol for name, symbol in symbols.items()})


def levelup_picture_library():
    rays = [group([poly([0, 0, -40, -220, 40, -220], "#FFE27A", alpha=0.35)], x=440, y=250, rotation=i * 30)
            for i in range(12)]
    trophy = [
        ellipse(300, 380, 280, 60, "#2B1055", alpha=0.25),
        rect(380, 300, 120, 70, grad=lin(GOLD_LIGHT, GOLD_DARK), corner=20),
        rect(340, 360, 200, 40, grad=lin("#A46BE0", "#5B2A9A"), corner=16),
        poly([300, 70, 580, 70, 540, 230, 470, 300, 410, 300, 340, 230], grad=lin("#FFF1A0", GOLD_DARK),
             line="#B87800", lw=8),
        circle(300, 130, 50, line=GOLD_DARK, lw=16), circle(580, 130, 50, line=GOLD_DARK, lw=16),
        star(440, 170, 60, grad=lin("#FFFBE0", GOLD_LIGHT), inner=0.5),
    ]
    sparkles = [star(x, y, r, "#FFFFFF", inner=0.3, points=4) for x, y, r in
                [(150, 90, 26), (740, 120, 32), (690, 360, 22), (200, 340, 20)]]
    return {"library": "levelup_art", "symbols": with_loader_names({
        "LevelUpNoRoom": {"children": [rect(0, 0, 880, 476, grad=lin("#4A6FD1", "#2B1055"), corner=60)] + rays +
                          trophy + sparkles},
    })}


# ---------------------------------------------------------------- room promos

def room_promo(room_id, name, top, bottom):
    balls = []
    colours = ["#2D8CFF", "#FF4D4D", "#C9CED6", "#3CC13B", "#FFA31A"]
    for i, c in enumerate(colours):
        bx, by = 160 + i * 140, 250 + (i % 2) * 40
        balls += [circle(bx, by, 56, c, line=WHITE, lw=5), circle(bx, by, 36, WHITE),
                  text(bx - 40, by - 22, 80, 44, 34, str(5 + i * 15 + int(room_id) % 7), color=PLUM)]
    bokeh = [circle(x, y, r, WHITE, fill_alpha=0.15) for x, y, r in [(90, 90, 50), (770, 110, 70), (700, 400, 40)]]
    logo = group(name="logo", children=[rect(0, 0, 880, 476, grad=lin(top, bottom), corner=60, line=WHITE, lw=8)] +
                 bokeh + balls + [
                     poly([90, 360, 790, 360, 830, 410, 790, 460, 90, 460, 50, 410], grad=lin("#D6246E", "#A8124F"),
                          line="#7A0C38", lw=5),
                     text(90, 374, 700, 76, 54, name, outline="#5A0A2E"),
                 ])
    icon = group(name="promoIcon", x=1000, children=[
        rect(0, 0, 700, 700, grad=lin(top, bottom), corner=180, line=WHITE, lw=20),
        # Long last words (Merry-Go-Round) get a smaller size so they stay inside the icon.
        text(40, 60, 620, 140, min(96, int(620 / (0.7 * len(name.split()[-1])))), name.split()[-1], name="titleTxt",
             outline="#2B1055"),
        group(name="mc", y=480, children=[text(40, 0, 620, 120, 72, "", name="txt", outline="#2B1055")]),
    ])
    return {"children": [logo, icon]}


def promo_library():
    return {"library": "room_promos",
            "symbols": with_loader_names({"RoomPromo_" + rid: room_promo(rid, name, top, bottom)
                                          for rid, name, top, bottom in ROOMS})}


# ---------------------------------------------------------------- library 24: the round's summary

def chest_body(open_lid=False):
    wood = lin("#A0642C", "#6B3A16")
    if not open_lid:
        return [
            rect(10, 70, 180, 100, grad=wood, corner=14, line="#4A2508", lw=5),
            rect(4, 30, 192, 56, grad=lin("#B87436", "#7A4418"), corner=28, line="#4A2508", lw=5),
            rect(30, 30, 20, 140, grad=lin(GOLD_LIGHT, GOLD_DARK)),
            rect(150, 30, 20, 140, grad=lin(GOLD_LIGHT, GOLD_DARK)),
            rect(82, 70, 36, 44, grad=lin(GOLD_LIGHT, GOLD_DARK), corner=8, line="#B87800", lw=3),
            circle(100, 88, 6, "#4A2508"),
        ]
    return [
        poly([8, 60, 192, 60, 176, -40, 24, -40], grad=lin("#7A4418", "#B87436"), line="#4A2508", lw=5),
        rect(14, 62, 172, 26, "#2A1404"),
        ellipse(30, 40, 140, 56, grad=rad("#FFFBE0", "#FFC933"), alpha=0.9),
        rect(10, 80, 180, 90, grad=wood, corner=14, line="#4A2508", lw=5),
        rect(30, 80, 20, 90, grad=lin(GOLD_LIGHT, GOLD_DARK)),
        rect(150, 80, 20, 90, grad=lin(GOLD_LIGHT, GOLD_DARK)),
    ]


# The chest's keyframe script (POP_GAME_SUMMARY_CHEST) puts the chest at (28.45, 26.15) and each of
# its five parts at a pose of its own, in base units (doubled on this 2x art); each part is drawn
# so that the posed chest stands where the summary places it.
CHEST_AT = (56.9, 52.3)


def shifted(children, dx, dy):
    return [dict(c, x=c.get("x", 0) + dx, y=c.get("y", 0) + dy) for c in children]


def reward_clip():
    coin_spin = {"kind": "MovieClip", "frames": 2, "children": [group(coin_icon(100, 0, 44))]}
    # The coin spins on its own timeline; the popup stops it on its face. The script raises the
    # clip from (37.6, -32.2) to (37.6, -84.2): drawn so that it ends just above the open chest.
    return {"kind": "MovieClip", "frames": 4, "children": shifted([
        text(-60, -100, 320, 44, 30, "", name="txt", outline="#2B1055"),
        group(chip_icon(100, 0, 44), frames=[1, 1]),
        group([{"symbol": "RsPC_SummaryCoinSpin_2x"}], frames=[2, 2]),
        group(booster_icon(100, 0, 44), frames=[3, 3]),
        group([circle(100, 0, 44, grad=lin("#7B3FA0", "#4A2070"), line=GOLD, lw=4)] + key_icon(100, 0, 40),
              frames=[4, 4]),
    ], 100 - CHEST_AT[0] - 37.6 - 100, -60 - CHEST_AT[1] + 84.2)}, coin_spin


def chest_clip():
    """The five parts the script poses, in order: the shut chest (frames 1-25), the key that slides
    into its lock (19-25), the chest opening (26-45), the open chest in its burst of light (46-80)
    and the reward "mc" rising out of it (48-80)."""
    ox, oy = CHEST_AT
    shut = group(shifted(chest_body(False), -ox, -oy))
    # Posed at (-11.8, 119.1) turned by -15 degrees when it reaches the lock at (100, 88).
    key = group(key_icon(53.5, -42.6, 28, angle=-41.7))
    opening = group(shifted([circle(100, 60, 70, grad=rad("#FFFBE0", "#FFC933"), alpha=0.6),
                             group(chest_body(False), y=-6, rotation=-3)], -ox, -oy))
    # Gold strong enough to read as light on the violet stage, not as grey.
    rays = [group([poly([0, 0, -28, -190, 28, -190], "#FFD54A", alpha=0.8)], x=100, y=60, rotation=i * 30)
            for i in range(12)]
    sparkles = [star(x, y, 14, WHITE, inner=0.3, points=4) for x, y in [(10, -10), (180, -30), (30, 120),
                                                                        (190, 110)]]
    # Posed at (-72.1, -74.4).
    burst = group(shifted([group(rays),
                           circle(100, 60, 110, grad=rad("#FFFBE0", "#FFC933", alphas=[1, 0]), alpha=0.55),
                           group(chest_body(True))] + sparkles, -ox + 72.1, -oy + 74.4))
    return {"children": [shut, key, opening, burst, {"name": "mc", "symbol": "RsPC_SummaryRewardClip_2x"}]}


def summary_library():
    green = ("#46C04A", "#2E9234")
    rows = []
    labels = [("chipsTxt", "Chips"), ("xpTxt", "XP"), ("coinsTxt", "Coins"), ("collectionsTxt", "Items")]
    for i, (name, label) in enumerate(labels):
        y = 330 + i * 190
        rows += [rect(300, y, 560, 150, "#F3E4C2", corner=150, line=GOLD, lw=5),
                 text(450, y + 12, 380, 44, 30, label, color="#8A6A3A", align="left"),
                 text(450, y + 50, 380, 80, 64, "0", name=name, color=PLUM, align="left")]
    icons = group(name="iconsAnimation", children=[
        group(chip_icon(380, 405, 58)),
        {"name": "xpMc", "symbol": "RsPC_SummaryXpIcon_2x", "x": 322, "y": 537},
        {"name": "coinMc", "symbol": "RsPC_SummaryCoinIcon_2x", "x": 322, "y": 727},
        group(item_icon(380, 975, 54)),
    ])
    summary = {"children": [
        group(panel(1600, 1336), x=224, y=100),
        text(524, 118, 1000, 100, 72, "ROUND OVER", outline="#5A0A2E"),
        # The chests' stage: a night-violet panel the chests' gold and rays stand out on.
        rect(900, 300, 860, 820, corner=80, grad=lin("#5B3A9E", "#2B1055", angle=90), line=GOLD, lw=5),
        text(930, 316, 800, 60, 40, "Your chests", color=WHITE),
    ] + rows + [icons,
                text(960, 560, 760, 360, 44, "", name="infoTxt", color=WHITE),
                {"name": "continueBtn", "symbol": "RsPC_SummaryContinueBtn_2x", "x": 1010, "y": 1170},
                share_check(330, 1200)]}
    coin_icon2 = {"kind": "MovieClip", "frames": 2, "children": [
        group(coin_icon(58, 58, 58)),
        group([circle(100, 100, 30, grad=lin("#FF6B5E", "#C0271C"), line=WHITE, lw=4),
               text(70, 80, 60, 40, 28, "x2")], frames=[2, 2]),
    ]}
    xp_icon = {"kind": "MovieClip", "frames": 1, "children": [group(xp_star_icon(58, 58, 60))]}
    reward, spin = reward_clip()
    return {"library": "popup_summary", "symbols": {
        "RsPC_ShareCheck_2x": share_check_symbol(),
        "RsPC_SummaryContinueBtn_2x": pill_button(560, 140, "CONTINUE", *green, size=54),
        "RsPC_SummaryXpIcon_2x": xp_icon,
        "RsPC_SummaryCoinIcon_2x": coin_icon2,
        "RsPC_SummaryCoinSpin_2x": spin,
        "RsPC_SummaryRewardClip_2x": reward,
        "RsPC_SummaryChest_2x": chest_clip(),
        "RsPC_Popup_GameSummary_2x": summary,
        "RsPC_GameSummaryChestAnim_2x": {"children": [{"name": "chest", "symbol": "RsPC_SummaryChest_2x"}]},
    }}


def write(name, doc):
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, separators=(",", ":"))
        f.write("\n")
    print("wrote", os.path.relpath(path, ROOT))


def with_lobby_symbols(doc):
    """The HUD library also holds lobby_art.py's RsPC_Lobby_* symbols: keep those on file, in the
    name order lobby_art.py writes, so that either script may run alone."""
    path = os.path.join(OUT, "hud.json")
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            on_file = json.load(f).get("symbols", {})
        doc["symbols"].update({k: v for k, v in on_file.items() if k.startswith("RsPC_Lobby_")})
    doc["symbols"] = dict(sorted(doc["symbols"].items()))
    return doc


if __name__ == "__main__":
    write("hud.json", with_lobby_symbols(hud_library()))
    write("popups_common.json", common_library())
    write("popup_levelup.json", levelup_library())
    write("levelup_art.json", levelup_picture_library())
    write("room_promos.json", promo_library())
    write("popup_summary.json", summary_library())
