#!/usr/bin/env python3
"""Writes the art libraries of the general popups (JSON art documents, see src/platform/art/FORMAT.md).

    python3 scripts/art/make_general_popups_art.py

It draws with the helpers of make_hud_popup_art.py, so the popups share the HUD popups' look.
Libraries written under assets/art/ (settings asset id in brackets):
  popups_general.json   [2101]  settings, patterns (popup and slot card), login bonus contents
  popup_retention.json  [2102]  the come-back bonus popup and its day slot
  popup_intros.json     [129, 130, 150]  how-to-play (general tutorial), welcome, tournament intro
  popup_rating.json     [197]   the ask-to-rate popup

Everything is drawn for the 2048 x 1536 stage ("_2x" linkage names).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_hud_popup_art as base  # noqa: E402
from make_hud_popup_art import (CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, PLUM, WHITE, booster_icon, chip_icon,  # noqa: E402
                                circle, coin_icon, group, key_icon, lin, panel, pill_button, poly, rad, rect, star,
                                text)

GREEN = ("#46C04A", "#2E9234")
SKY = ("#3FA9F5", "#1F78C8")
RED = ("#E5493E", "#B52A22")
ORANGE = ("#FFB84D", "#E07800")
LILAC = "#D9CCF0"
PATTERN_COLOUR = "#720094"

CLOSE = "RsPC_GP_CloseBtn_2x"
SHARE = "RsPC_GP_ShareCheck_2x"


def at(symbol, name, x, y):
    return {"name": name, "symbol": symbol, "x": x, "y": y}


def shared_symbols():
    return {CLOSE: base.close_button(), SHARE: base.share_check_symbol()}


def framed_panel(x, y, w, h, title_name="titleTxt", title=""):
    """A cream panel with its ribbon title, drawn on the whole stage."""
    return [group(panel(w, h), x=x, y=y),
            text(x + w / 2 - 460, y + 14, 920, 100, 64, title, name=title_name, outline="#5A0A2E")]


def link_button(label, w=300):
    def state(dy, colour):
        return [rect(0, dy, w, 70, "#FFFFFF", corner=70, fill_alpha=0.0),
                text(0, dy + 12, w, 50, 32, label, color=colour, bold=True),
                rect(w * 0.15, dy + 60, w * 0.7, 4, colour, corner=4)]
    return {"kind": "SimpleButton", "states": {"up": state(0, "#1F78C8"), "over": state(0, "#3FA9F5"),
                                               "down": state(2, "#1F5FA8")}}


# ---------------------------------------------------------------- settings

def speaker(cx, cy, s, note=False):
    if note:
        return [circle(cx - 26 * s, cy + 30 * s, 22 * s, WHITE), circle(cx + 30 * s, cy + 18 * s, 22 * s, WHITE),
                rect(cx - 10 * s, cy - 44 * s, 12 * s, 76 * s, WHITE), rect(cx + 46 * s, cy - 56 * s, 12 * s, 76 * s, WHITE),
                poly([cx - 10 * s, cy - 44 * s, cx + 58 * s, cy - 56 * s, cx + 58 * s, cy - 36 * s,
                      cx - 10 * s, cy - 24 * s], WHITE)]
    return [rect(cx - 50 * s, cy - 20 * s, 30 * s, 40 * s, WHITE, corner=8 * s),
            poly([cx - 24 * s, cy - 20 * s, cx + 12 * s, cy - 48 * s, cx + 12 * s, cy + 48 * s,
                  cx - 24 * s, cy + 20 * s], WHITE),
            group([rect(-4 * s, -28 * s, 8 * s, 56 * s, WHITE, corner=8 * s)], x=cx + 32 * s, y=cy),
            group([rect(-4 * s, -40 * s, 8 * s, 80 * s, WHITE, corner=8 * s)], x=cx + 50 * s, y=cy)]


def microphone(cx, cy, s):
    return [rect(cx - 20 * s, cy - 54 * s, 40 * s, 70 * s, WHITE, corner=40 * s),
            rect(cx - 34 * s, cy - 4 * s, 68 * s, 36 * s, line=WHITE, lw=8 * s, corner=36 * s),
            rect(cx - 4 * s, cy + 28 * s, 8 * s, 24 * s, WHITE), rect(cx - 24 * s, cy + 48 * s, 48 * s, 8 * s, WHITE, corner=8 * s)]


def help_bubble(cx, cy, s):
    return [rect(cx - 56 * s, cy - 50 * s, 112 * s, 86 * s, WHITE, corner=40 * s),
            poly([cx - 30 * s, cy + 30 * s, cx - 4 * s, cy + 30 * s, cx - 36 * s, cy + 58 * s], WHITE),
            text(cx - 56 * s, cy - 50 * s, 112 * s, 86 * s, 64 * s, "?", color="#2E9234")]


def sparkle(cx, cy, s):
    return [star(cx, cy, 56 * s, WHITE, inner=0.32, points=4), star(cx + 40 * s, cy - 38 * s, 20 * s, WHITE, inner=0.3, points=4),
            star(cx - 38 * s, cy + 36 * s, 16 * s, WHITE, inner=0.3, points=4)]


SETTING_ICONS = [
    ("Sound FX", ("#3FA9F5", "#1F5FA8"), lambda c, s: speaker(c, c, s)),
    ("Music", ("#E0409A", "#A8124F"), lambda c, s: speaker(c, c, s, note=True)),
    ("Voice", ("#7B3FA0", "#4A2070"), lambda c, s: microphone(c, c, s)),
    ("Support", ("#46C04A", "#2E9234"), lambda c, s: help_bubble(c, c, s)),
    ("HD Graphics", ("#FFA31A", "#E07800"), lambda c, s: sparkle(c, c, s)),
]


def settings_icon():
    """One clip, a frame per icon kind; the label is the "txt" child."""
    size = 200
    children = [rect(0, 10, size, size, "#000000", corner=70, fill_alpha=0.22)]
    for i, (_, (top, bottom), draw) in enumerate(SETTING_ICONS):
        frame = [i + 1, i + 1]
        children.append(rect(0, 0, size, size, grad=lin(top, bottom), corner=70, line=WHITE, lw=8, frames=frame))
        children.append(rect(26, 14, size - 52, 60, WHITE, corner=60, fill_alpha=0.25, frames=frame))
        children.append(group(draw(size / 2, 1.3), frames=frame))
    children.append(text(-40, size + 18, size + 80, 56, 36, "", name="txt", color=PLUM))
    return {"kind": "MovieClip", "frames": len(SETTING_ICONS), "children": children}


def settings_popup():
    x, y, w, h = 224, 170, 1600, 1200
    names = ["sfxMc", "musicMc", "voiceMc", "supportMc", "graphicMc"]
    icons = [at("RsPC_GP_SettingsIcon_2x", n, x + 170 + i * 270, y + 250) for i, n in enumerate(names)]
    links = [at("RsPC_GP_Link%d_2x" % i, "linkBtn%d" % i, x + 100 + i * 360, y + 860) for i in range(4)]
    return {"children": framed_panel(x, y, w, h, title="Settings") + [
        rect(x + 90, y + 190, w - 180, 360, "#F3E4C2", corner=60, line=GOLD, lw=4),
    ] + icons + [
        # One row: the id at the left, the build's mark and version at the right, so the box
        # has no empty line whatever the build leaves out.
        rect(x + 90, y + 590, w - 180, 120, WHITE, corner=50, fill_alpha=0.6, line=LILAC, lw=4),
        text(x + 130, y + 620, 900, 60, 38, "Player ID", name="userIdTxt", color=PLUM, align="left"),
        text(x + w - 430, y + 620, 300, 60, 38, "v17.0", name="versionTxt", color=PLUM, align="right"),
        text(x + w - 650, y + 620, 200, 60, 34, "", name="descTxt", color="#A8124F", align="right"),
        text(x + 130, y + 730, w - 260, 60, 34, "", name="mergeAccountTxt", color="#6A5A7D", align="left",
             bold=False),
    ] + links + [
        at("RsPC_GP_LobbyBtn_2x", "lobbyBtn", x + w / 2 - 260, y + 990),
        at(CLOSE, "closeBtn", x + w - 70, y - 30),
    ]}


# ---------------------------------------------------------------- patterns

def pattern_slot():
    r, sx, sy, px, py = 15.5, 36.8, 36.8, 12.6, 15.2
    cells = [circle(px + r + c * sx, py + r + rr * sy, r, LILAC, fill_alpha=0.85) for c in range(5) for rr in range(5)]
    return {"children": [rect(-6, -4, 216, 222, "#000000", corner=40, fill_alpha=0.18),
                         rect(-8, -10, 216, 220, WHITE, corner=40, line="#B59BE0", lw=5)] + cells}


def pattern_popup():
    x, y, w, h = 324, 248, 1400, 1040
    return {"children": [
        text(x + w / 2 - 460, y + 14, 920, 100, 64, "", name="titleTxt", outline="#5A0A2E"),
        text(x + 80, y + 860, w - 160, 56, 38, "", name="infoTxt", color=PLUM),
        text(x + 80, y + 930, w - 160, 56, 32, "", name="descTxt", color="#6A5A7D", bold=False),
    ]}


# ---------------------------------------------------------------- login bonus

def bonus_row(y, label_name, count_name, icon):
    return [rect(420, y, 1208, 130, "#F3E4C2", corner=130, line=GOLD, lw=5),
            group(icon, x=440, y=y + 5),
            text(590, y + 34, 700, 64, 46, "", name=label_name, color=PLUM, align="left"),
            text(1290, y + 30, 300, 70, 54, "0", name=count_name, color=PLUM, align="right")]


def daily_bonus():
    star_badge = [circle(60, 60, 56, grad=lin("#9B4DFF", "#4B1690"), line=WHITE, lw=4),
                  star(60, 60, 36, grad=lin("#FFF1A0", GOLD_DARK), inner=0.5)]
    book = [circle(60, 60, 56, grad=lin("#3CD66B", "#168A3A"), line=WHITE, lw=4),
            rect(34, 34, 52, 52, WHITE, corner=10), rect(42, 46, 36, 6, "#168A3A"), rect(42, 60, 36, 6, "#168A3A")]
    return {"children": [
        text(524, 36, 1000, 110, 76, "", name="titleTxt", outline="#5A0A2E"),
        text(240, 200, 1568, 70, 44, "", name="infoTxt", color=PLUM),
    ] + bonus_row(300, "BaseBonusTxt", "countTxt3", chip_icon(60, 60, 56))
      + bonus_row(450, "LevelBonusTxt", "countTxt1", star_badge)
      + bonus_row(600, "CollectionBonusTxt", "countTxt2", book) + [
        rect(420, 770, 1208, 170, grad=lin("#FFE680", GOLD_LIGHT), corner=170, line=GOLD_DARK, lw=6),
        text(470, 815, 500, 80, 56, "", name="TotalTxt", color="#5A3A00", align="left"),
        group(chip_icon(60, 60, 60), x=1050, y=795),
        text(1180, 800, 420, 100, 80, "0", name="chipsTxt", color="#5A3A00", align="left"),
        text(240, 970, 1568, 60, 38, "", name="info1Txt", color="#6A5A7D", bold=False),
        text(240, 1040, 1568, 60, 36, "Complete room collections to earn a bigger bonus!", name="tipTxt",
             color="#A8124F", bold=False),
        at("RsPC_GP_ClaimBtn_2x", "claimBtn", 774, 1130),
        at(SHARE, "shareCheck", 780, 1300),
    ]}


def general_library():
    symbols = shared_symbols()
    symbols.update({
        "RsPC_GP_SettingsIcon_2x": settings_icon(),
        "RsPC_GP_LobbyBtn_2x": pill_button(520, 120, "BACK TO LOBBY", *SKY, size=44),
        "RsPC_GP_ClaimBtn_2x": pill_button(500, 130, "CLAIM", *GREEN, size=52),
        "RsPC_PopupSettings_1_2x": settings_popup(),
        "RsPC_PopupPattern_2x": pattern_popup(),
        "RsPC_PopupPattern_Slot_2x": pattern_slot(),
        "RsPC_PopupDailyBonus_2x": daily_bonus(),
    })
    for i, label in enumerate(["Fan page", "Privacy", "Terms", "Help & FAQ"]):
        symbols["RsPC_GP_Link%d_2x" % i] = link_button(label)
    return {"library": "popups_general", "symbols": symbols}


# ---------------------------------------------------------------- come-back bonus

DAY_COLOURS = [("#3FA9F5", "#1F5FA8"), ("#46C04A", "#2E9234"), ("#FFA31A", "#E07800"), ("#E0409A", "#A8124F"),
               ("#9B4DFF", "#4B1690")]


def tick(cx, cy, s, colour="#2E9234"):
    return [circle(cx, cy, 44 * s, WHITE, line=colour, lw=6 * s),
            poly([cx - 24 * s, cy, cx - 8 * s, cy + 18 * s, cx + 26 * s, cy - 20 * s, cx + 32 * s, cy - 12 * s,
                  cx - 8 * s, cy + 32 * s, cx - 32 * s, cy + 8 * s], colour)]


# The layout row puts five slots of 0.85 scale from x 124 with a pitch of 358, a row that on its own
# would sit left of the stage's centre; the slot draws its card this far right of its origin so that
# the row is centred on the panel.
SLOT_SHIFT = 51.5


def retention_slot():
    w, h, ox = 330, 520, SLOT_SHIFT
    children = [rect(ox, 10, w, h, "#000000", corner=60, fill_alpha=0.2)]
    for day, (top, bottom) in enumerate(DAY_COLOURS, start=1):
        frame = [day, day]
        children += [rect(ox, 0, w, h, CREAM, corner=60, line=GOLD, lw=8, frames=frame),
                     rect(ox, 0, w, 120, grad=lin(top, bottom), corner=60, frames=frame),
                     rect(ox, 60, w, 60, grad=lin(bottom, bottom), frames=frame)]
        icon = [coin_icon, chip_icon, coin_icon, lambda cx, cy, r: [circle(cx, cy, r, grad=lin("#7B3FA0", "#4A2070"))]
                + key_icon(cx, cy, r * 0.86), booster_icon][day - 1]
        children.append(group(icon(ox + w / 2, 220, 70), frames=frame))
    children += [
        text(ox, 28, w, 70, 48, "Day 1", name="dayTxt", outline="#2B1055"),
        text(ox + 10, 320, w - 20, 50, 32, "", name="rwrd0Txt", color=PLUM),
        text(ox + 10, 370, w - 20, 50, 32, "", name="rwrd1Txt", color=PLUM),
        text(ox + 10, 420, w - 20, 50, 32, "", name="rwrd2Txt", color=PLUM),
        at("RsPC_GP_SlotStatus_2x", "statusMc", ox, 0),
    ]
    return {"kind": "MovieClip", "frames": 5, "children": children}


def slot_status():
    w, h = 330, 520
    return {"kind": "MovieClip", "frames": 4, "children": [
        rect(0, 0, w, h, WHITE, corner=60, fill_alpha=0.45, frames=[1, 1]),
        group(tick(w - 60, h - 60, 1.0), frames=[1, 1]),
        rect(-8, -8, w + 16, h + 16, corner=68, line=GOLD_LIGHT, lw=14, frames=[3, 3]),
        text(0, h - 70, w, 56, 34, "TODAY", color="#A8124F", frames=[3, 3]),
        rect(0, 0, w, h, WHITE, corner=60, fill_alpha=0.3, frames=[4, 4]),
        {"name": "tickAni", "symbol": "RsPC_GP_TickAni_2x", "x": w / 2, "y": 220, "frames": [4, 4]},
    ]}


def tick_animation():
    frames = 8
    children = []
    for f in range(1, frames + 1):
        s = 0.4 + 0.8 * min(f, 6) / 6 - (0.2 if f == 6 else 0)
        children.append(group(tick(0, 0, s * 1.6), frames=[f, f]))
    return {"kind": "MovieClip", "frames": frames, "children": children}


def retention_popup():
    # Centred on the 2048 x 1536 stage, as the row of slots is.
    x, y, w, h = 124, 248, 1800, 1040
    return {"children": framed_panel(x, y, w, h) + [
        text(x + 100, y + 150, w - 200, 70, 44, "Come back every day for a bigger reward!", color=PLUM),
        at("RsPC_GP_ClaimBtn_2x", "claimBtn", x + w / 2 - 250, y + h - 230),
        at(CLOSE, "closeBtn", x + w - 70, y - 30),
    ]}


def retention_library():
    symbols = shared_symbols()
    symbols.update({
        "RsPC_GP_ClaimBtn_2x": pill_button(500, 130, "CLAIM", *GREEN, size=52),
        "RsPC_GP_TickAni_2x": tick_animation(),
        "RsPC_GP_SlotStatus_2x": slot_status(),
        "RsPC_PopupRetentionBonus_2x": retention_popup(),
        "RsPC_PopupRetentionBonus_Slot_2x": retention_slot(),
    })
    return {"library": "popup_retention", "symbols": symbols}


# ---------------------------------------------------------------- intros

def mini_card(x, y, s, daubed=()):
    cells = []
    for c in range(5):
        for r in range(5):
            cx, cy = x + 30 * s + c * 56 * s, y + 80 * s + r * 56 * s
            cells.append(rect(cx - 24 * s, cy - 24 * s, 48 * s, 48 * s, WHITE, corner=12 * s, line=LILAC, lw=2))
            if (c, r) in daubed:
                cells.append(circle(cx, cy, 22 * s, "#E6007E", fill_alpha=0.8))
    header = [rect(x + (6 + i * 56) * s, y + 8 * s, 48 * s, 44 * s, col, corner=12 * s)
              for i, col in enumerate(["#2D8CFF", "#FF4D4D", "#C9CED6", "#3CC13B", "#FFA31A"])]
    return [rect(x, y, 292 * s, 370 * s, CREAM, corner=30 * s, line=GOLD, lw=5)] + header + cells


def how_to_play():
    steps = [
        ("1. Buy your cards", [], "Pick one to four cards before the round starts."),
        ("2. Daub the numbers", [(0, 0), (1, 1), (3, 2)], "Tap a called number on your card to daub it."),
        ("3. Fill the meter", [(0, 0), (1, 1), (3, 2), (2, 4), (4, 0)], "Daubs fill the meter: tap a ready booster."),
        ("4. Call BINGO!", [(0, 0), (1, 1), (2, 2), (3, 3), (4, 4)], "Complete a pattern and tap BINGO to win."),
    ]
    children = framed_panel(224, 170, 1600, 1200, title="How to play")
    for f, (title, daubed, line) in enumerate(steps, start=1):
        frame = [f * 6 - 5, f * 6]
        children += [group(mini_card(0, 0, 1.5, daubed), x=300, y=360, frames=frame),
                     text(800, 420, 960, 90, 62, title, color="#A8124F", align="left", frames=frame),
                     text(800, 540, 960, 200, 42, line, color=PLUM, align="left", bold=False, frames=frame)]
    children += [rect(800, 800, 860, 60, "#F3E4C2", corner=60)]
    for f in range(1, 5):
        children.append(rect(800, 800, 215 * f, 60, grad=lin(GOLD_LIGHT, GOLD_DARK), corner=60,
                             frames=[f * 6 - 5, f * 6]))
    children.append(at("RsPC_GP_OkBtn_2x", "okBtn", 774, 1130))
    return {"kind": "MovieClip", "frames": 24, "children": children}


def welcome():
    return {"children": framed_panel(324, 268, 1400, 1000, title="Welcome!") + [
        group(mini_card(0, 0, 1.1, [(0, 0), (1, 1), (2, 2)]), x=440, y=430),
        text(840, 460, 800, 90, 56, "Ready to play bingo?", color="#A8124F", align="left"),
        text(840, 570, 800, 200, 40, "Watch a short tour of the game, or jump straight in.", color=PLUM,
             align="left", bold=False),
        at("RsPC_GP_TourBtn_2x", "tutorialBtn", 520, 1040),
        at("RsPC_GP_SkipBtn_2x", "skipBtn", 1030, 1040),
    ]}


def tournament_intro():
    trophy = [rect(-90, -150, 180, 150, grad=lin(GOLD_LIGHT, GOLD_DARK), corner=60, line="#B87800", lw=6),
              rect(-20, 0, 40, 70, GOLD_DARK), rect(-80, 70, 160, 40, grad=lin(GOLD_LIGHT, GOLD_DARK), corner=16),
              star(0, -80, 44, WHITE, inner=0.5)]
    return {"children": framed_panel(224, 170, 1600, 1200, title="") + [
        group([circle(0, -60, 200, grad=rad("#FFF6C8", "#FFE27A"), fill_alpha=0.5)] + trophy, x=1024, y=560),
        text(360, 760, 1328, 100, 48, "", name="descTxt", color=PLUM, bold=False),
        text(360, 880, 1328, 80, 40, "Three rounds. One champion.", color="#A8124F"),
        at("RsPC_GP_PlayBtn_2x", "playBtn", 774, 1110),
        at(CLOSE, "closeBtn", 224 + 1600 - 70, 140),
    ]}


def intros_library():
    symbols = shared_symbols()
    symbols.update({
        "RsPC_GP_OkBtn_2x": pill_button(500, 130, "GOT IT", *GREEN, size=52),
        "RsPC_GP_TourBtn_2x": pill_button(500, 130, "SHOW ME", *GREEN, size=52),
        "RsPC_GP_SkipBtn_2x": pill_button(500, 130, "SKIP", *RED, size=52),
        "RsPC_GP_PlayBtn_2x": pill_button(500, 130, "PLAY NOW", *SKY, size=52),
        "HowToPlayTutorial_2x": how_to_play(),
        "WelcomePopup_2x": welcome(),
        "TournIntroPopup_2x": tournament_intro(),
    })
    return {"library": "popup_intros", "symbols": symbols}


# ---------------------------------------------------------------- ask to rate

def rating():
    stars = [star(260 + i * 170, 360, 70, grad=lin("#FFF1A0", GOLD_DARK), inner=0.5, line="#B87800", lw=5)
             for i in range(5)]
    inner = {"name": "popup", "children": [group(panel(1200, 860), x=0, y=0),
                                          text(140, 14, 920, 100, 60, "Enjoying the game?", outline="#5A0A2E"),
                                          text(100, 170, 1000, 80, 44, "Tell us with a rating in the store!",
                                               color=PLUM)] + stars + [
        text(100, 480, 1000, 120, 38, "It only takes a moment and helps us a lot.", color="#6A5A7D", bold=False),
        at("RsPC_GP_RateBtn_2x", "okBtn", 350, 640),
        at(CLOSE, "closeBtn", 1130, -30),
    ]}
    return {"children": [dict(inner, x=354, y=280)]}


def rating_library():
    symbols = shared_symbols()
    symbols.update({
        "RsPC_GP_RateBtn_2x": pill_button(500, 130, "RATE NOW", *GREEN, size=52),
        "AskToRatePopup_2x": rating(),
    })
    return {"library": "popup_rating", "symbols": symbols}


if __name__ == "__main__":
    base.write("popups_general.json", general_library())
    base.write("popup_retention.json", retention_library())
    base.write("popup_intros.json", intros_library())
    base.write("popup_rating.json", rating_library())
