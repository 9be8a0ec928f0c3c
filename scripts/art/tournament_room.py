#!/usr/bin/env python3
"""Writes the tournament room's art library (assets/art/tournament.json: settings asset "243" for
the buy-card screen RsPC_BuyCard_Tournament and the round summary RsPC_Popup_TrnType1GameSummary,
asset "132" for the tips popup TrnRoomType1_Tips) and its room configuration
(assets/rooms/tournament.json; pack it with scripts/packed/pack_documents.py).

Every symbol is drawn at art scale 1 and written twice: under its linkage name for the
1024 x 768 game and under the name with "_2x" for the 2048 x 1536 one, every length doubled.

    python3 scripts/art/tournament_room.py
"""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rm_07_room import rrect  # noqa: E402
from room_library import FONT, grad, scaled  # noqa: E402
from room_library import text as library_text  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
TITLE = "Changa One"
PLUM = "#3A2A4D"
CREAM = "#FFF6E0"
GOLD = "#E8B949"
WHITE = "#FFFFFF"
PANEL_W, PANEL_H = 894, 560
# The medal of each prize row, lowest slab first: bronze, silver, gold, ruby, diamond.
MEDALS = [("#E0A36A", "#9A5A2A"), ("#E6EAF0", "#8E949E"), ("#FFE27A", "#E09A00"), ("#FF6B9A", "#A8124F"),
          ("#9FE8FF", "#2D8CFF")]
# How the game server scores a round: its cards carry no chest or coin squares, so no row
# promises points for them.
TIPS = [["Points per daub", "1 point"],
        ["1st Place BINGO", "350 points"], ["2nd Place BINGO", "300 points"], ["3rd Place BINGO", "275 points"],
        ["4th Place BINGO", "250 points"], ["5th Place BINGO", "225 points"], ["6th Place BINGO", "200 points"],
        ["7th Place BINGO", "175 points"], ["8th Place BINGO", "150 points"], ["9th Place BINGO", "140 points"],
        ["10th Place BINGO", "130 points"], ["11th Place BINGO", "120 points"]]


def text(value, size, color, x, y, w, align="center", name=None, outline=None, font=FONT, frames=None):
    """The shared text node, in the given font: the titles use the title face."""
    node = library_text(value, size, color, x, y, w, align=align, name=name, outline=outline, frames=frames)
    node["font"] = font
    return node


def circle(x, y, d, **style):
    return dict({"shape": "circle", "x": x, "y": y, "width": d, "height": d}, **style)


def group(children, **place):
    return dict({"children": children}, **place)


def moved(parts, dx, dy):
    """The parts placed dx, dy further, each one a direct child: code finds them by name there."""
    return [dict(p, x=p.get("x", 0) + dx, y=p.get("y", 0) + dy) for p in parts]


def panel(w, h, corner=44):
    return [rrect(0, 10, w, h, corner, fill="#000000", fillAlpha=0.3), rrect(0, 0, w, h, corner, fill=GOLD),
            rrect(7, 7, w - 14, h - 14, corner - 6, gradient=grad("#FFF9EA", "#F6E6C2"))]


def ribbon(x, y, w, h, name=None, value=""):
    return [{"shape": "polygon", "points": [x + 30, y, x + w - 30, y, x + w, y + h / 2, x + w - 30, y + h, x + 30, y + h,
                                             x, y + h / 2],
             "gradient": grad("#E8337F", "#A8124F"), "line": WHITE, "lineWidth": 3,
             "shadow": {"distance": 4, "alpha": 0.3, "blur": 6}},
            text(value, h * 0.5, WHITE, x + 30, y + h * 0.14, w - 60, name=name, outline="#5A0A2A", font=TITLE)]


def chip(x, y, d):
    return [circle(x, y, d, fill="#E5493E", line=WHITE, lineWidth=d * 0.08),
            circle(x + d * 0.2, y + d * 0.2, d * 0.6, fill=WHITE),
            circle(x + d * 0.3, y + d * 0.3, d * 0.4, fill="#E5493E")]


def coin(x, y, d):
    return [circle(x, y, d, gradient=grad("#FFE680", "#E09A00"), line="#B87800", lineWidth=d * 0.06),
            {"shape": "star", "x": x + d * 0.22, "y": y + d * 0.2, "width": d * 0.56, "points": 5, "inner": 0.45,
             "fill": "#FFF6C8"}]


def booster(x, y, d):
    return [circle(x, y, d, gradient=grad("#9B5BD6", "#4A2070"), line=GOLD, lineWidth=d * 0.06),
            {"shape": "polygon", "points": [x + d * 0.55, y + d * 0.12, x + d * 0.28, y + d * 0.55, x + d * 0.48,
                                             y + d * 0.55, x + d * 0.4, y + d * 0.9, x + d * 0.74, y + d * 0.42,
                                             x + d * 0.53, y + d * 0.42],
             "fill": "#FFC933", "line": WHITE, "lineWidth": d * 0.03}]


def key(x, y, d):
    return [circle(x + d * 0.08, y + d * 0.2, d * 0.46, fill="#FFC933", line="#E09A00", lineWidth=d * 0.06),
            circle(x + d * 0.22, y + d * 0.34, d * 0.18, fill="#7A4A00"),
            rrect(x + d * 0.48, y + d * 0.38, d * 0.48, d * 0.16, d * 0.06, fill="#FFC933", line="#E09A00",
                  lineWidth=d * 0.04),
            rrect(x + d * 0.78, y + d * 0.5, d * 0.12, d * 0.22, d * 0.04, fill="#FFC933")]


def xp_star(x, y, d):
    return [{"shape": "star", "x": x, "y": y, "width": d, "points": 5, "inner": 0.5,
             "gradient": grad("#FFF3A0", "#FFB300"), "line": "#E09A00", "lineWidth": d * 0.05},
            text("XP", d * 0.26, "#8A4A00", x, y + d * 0.34, d)]


def icon_symbol(d):
    """One frame per reward type: 1 chips, 2 coins, 3 boosters, 4 keys, 7 experience."""
    frames = {1: chip, 2: coin, 3: booster, 4: key, 7: xp_star}
    children = [group(draw(0, 0, d), frames=[f, f]) for f, draw in frames.items()]
    return {"kind": "MovieClip", "frames": 7, "children": children}


def use(symbol, name=None, **place):
    part = dict({"symbol": symbol}, **place)
    if name:
        part["name"] = name
    return part


def pill(w, h, top, bottom, edge):
    return [rrect(0, 6, w, h, h * 0.66, fill="#000000", fillAlpha=0.25),
            rrect(0, 0, w, h, h * 0.66, gradient=grad(top, bottom), line=edge, lineWidth=3),
            rrect(8, 5, w - 16, h * 0.36, h * 0.4, fill=WHITE, fillAlpha=0.28)]


def button(w, h, top, bottom, edge):
    up = pill(w, h, top, bottom, edge)
    # Each state its own parts: the writer scales every part it meets.
    return {"kind": "SimpleButton", "states": {
        "up": up, "over": copy.deepcopy(up) + [rrect(0, 0, w, h, h * 0.66, fill=WHITE, fillAlpha=0.12)],
        "down": [dict(copy.deepcopy(p), y=p.get("y", 0) + 2) for p in up]}}


def share_check_symbol():
    return {"kind": "MovieClip", "frames": 2, "children": [
        rrect(0, 0, 26, 26, 8, fill=WHITE, line="#8A6A3A", lineWidth=2),
        group([{"shape": "polygon", "points": [5, 13, 11, 20, 22, 5, 24, 8, 11, 25, 3, 16], "fill": "#2E9234"}],
              frames=[1, 1]),
        text("", 13, PLUM, 32, 3, 190, align="left", name="shareRewardTxt")]}


def states_clip():
    """Frame 1 enter free or play the next round, 2 waiting for the round, 3 collect the reward, 4
    enter for the fee."""
    w = 250
    return {"kind": "MovieClip", "frames": 4, "children": [
        use("TrnRoomType1_BtnGreen", "btn", frames=[1, 1]),
        use("TrnRoomType1_BtnWait", "btn", frames=[2, 2]),
        use("TrnRoomType1_BtnGold", "btn", frames=[3, 3]),
        use("TrnRoomType1_BtnBlue", "btn", frames=[4, 4]),
        # The hourglass of the wait.
        group([{"shape": "polygon", "points": [0, 0, 30, 0, 18, 22, 30, 44, 0, 44, 12, 22], "fill": WHITE,
                "fillAlpha": 0.9, "line": "#4A3A70", "lineWidth": 2}], x=26, y=20, frames=[2, 2]),
        text("", 28, WHITE, 10, 20, w - 20, name="txt", outline="#1E4A1E", font=TITLE, frames=[1, 1]),
        text("WAITING...", 28, WHITE, 60, 20, w - 70, name="txt", outline="#2B1055", font=TITLE, frames=[2, 2]),
        text("", 30, WHITE, 86, 18, w - 100, name="txt", align="left", outline="#7A3A00", font=TITLE,
             frames=[3, 3]),
        text("", 30, WHITE, 86, 18, w - 100, name="txt", align="left", outline="#0E3A6B", font=TITLE,
             frames=[4, 4]),
        use("TrnRoomType1_IconBig", "iconMc", x=22, y=15, frames=[3, 4]),
        text("COLLECT YOUR PRIZE!", 15, "#A8124F", 0, -30, w, frames=[3, 3]),
        text("ENTER FOR", 15, "#1F5FB0", 0, -30, w, frames=[4, 4]),
        use("TrnRoomType1_ShareCheck", "shareCheck", x=20, y=100, frames=[3, 3])]}


def slab_row():
    w, h = 262, 50
    children = []
    for f, (light, dark) in enumerate(MEDALS, start=1):
        children.append(group([
            rrect(0, 0, w, h, 24, gradient=grad("#FFFFFF", "#F3ECFF"), line=dark, lineWidth=2.5),
            circle(6, 5, 40, gradient=grad(light, dark), line=WHITE, lineWidth=2),
            {"shape": "star", "x": 14, "y": 12, "width": 24, "points": 5, "inner": 0.45, "fill": WHITE,
             "fillAlpha": 0.85}], frames=[f, f]))
    children += [text("", 17, PLUM, 50, 6, 74, align="left", name="pointsTxt", font=TITLE),
                 text("PTS", 10, "#8A6A3A", 50, 30, 60, align="left"),
                 use("TrnRoomType1_IconSmall", "iconMc", x=128, y=8),
                 text("", 19, "#A8124F", 166, 10, 90, align="left", name="rewardTxt", font=TITLE)]
    return {"kind": "MovieClip", "frames": 5, "children": children}


def info_clip():
    return {"kind": "MovieClip", "frames": 2, "children": [
        rrect(0, 0, 250, 64, 24, gradient=grad("#3B2370", "#241450"), line=GOLD, lineWidth=2.5),
        text("", 26, "#FFC933", 6, 12, 44, name="info1Txt", align="right", outline="#7A3A00", font=TITLE,
             frames=[1, 1]),
        text("", 12, WHITE, 56, 22, 190, name="info2Txt", align="left", frames=[1, 1]),
        text("NEXT ROUND IN", 12, WHITE, 0, 6, 250, frames=[2, 2]),
        text("", 24, "#FFC933", 0, 24, 250, name="info2Txt", outline="#7A3A00", font=TITLE, frames=[2, 2]),
        text("", 10, WHITE, 0, 0, 8, name="info1Txt", frames=[2, 2])]}


def buy_card_screen():
    w, h = PANEL_W, PANEL_H
    big = lambda name, value, colour: {"name": name, "children": [
        text(value, 150, colour, -200, -113, 400, name="txt", outline="#3A0A2A", font=TITLE)]}
    points = [rrect(30, 200, 262, 250, 30, fill="#2B1055", fillAlpha=0.08, line="#E3D3A8", lineWidth=2),
              text("YOUR POINTS", 20, "#A8124F", 30, 210, 262, font=TITLE)]
    for i in range(3):
        y = 250 + i * 46
        points += [rrect(44, y, 234, 38, 18, fill=WHITE, line="#E3D3A8", lineWidth=1.5),
                   text("ROUND %d" % (i + 1), 15, "#8A6A3A", 58, y + 9, 110, align="left"),
                   text("", 19, PLUM, 150, y + 6, 116, align="right", name="pointsTxt%d" % i, font=TITLE)]
    points += [rrect(44, 392, 234, 46, 22, gradient=grad("#E8337F", "#A8124F"), line=WHITE, lineWidth=2),
               text("TOTAL", 17, WHITE, 58, 404, 100, align="left", outline="#5A0A2A"),
               text("", 23, "#FFE27A", 140, 398, 126, align="right", name="pointsTotalTxt", outline="#5A0A2A",
                    font=TITLE)]
    prizes = [rrect(592, 76, 282, 370, 30, fill="#2B1055", fillAlpha=0.08, line="#E3D3A8", lineWidth=2),
              text("PRIZES", 20, "#A8124F", 592, 84, 282, font=TITLE)]
    prizes += [use("TrnRoomType1_SlabRow", "rwMc%d" % i, x=602, y=380 - i * 62) for i in range(5)]
    timer = [rrect(322, 300, 250, 74, 26, fill=WHITE, fillAlpha=0.8, line="#E3D3A8", lineWidth=2),
             text("NEXT FREE ENTRY IN", 13, "#8A6A3A", 322, 308, 250),
             text("00:00:00", 26, "#2E9234", 322, 328, 250, name="tournamentTimerTxt", font=TITLE)]
    trophy = group([
        rrect(-30, 62, 60, 14, 6, fill="#B87800"), rrect(-20, 48, 40, 16, 4, fill="#E09A00"),
        {"shape": "polygon", "points": [-34, -20, 34, -20, 26, 20, 8, 34, 8, 48, -8, 48, -8, 34, -26, 20],
         "gradient": grad("#FFF3A0", "#E09A00"), "line": "#B87800", "lineWidth": 2},
        {"shape": "ellipse", "x": -50, "y": -14, "width": 24, "height": 30, "line": "#E09A00", "lineWidth": 5},
        {"shape": "ellipse", "x": 26, "y": -14, "width": 24, "height": 30, "line": "#E09A00", "lineWidth": 5},
        {"shape": "star", "x": -12, "y": -10, "width": 24, "points": 5, "inner": 0.45, "fill": WHITE}],
        x=447, y=96)
    round_button = lambda name, x, top, bottom, children: {"name": name, "x": x, "children": [
        rrect(0, 0, 76, 76, 24, gradient=grad(top, bottom), line=WHITE, lineWidth=2.5,
              shadow={"distance": 3, "alpha": 0.3, "blur": 4})] + children}
    return {"children": panel(w, h) + ribbon(160, -18, w - 320, 80, name="titleTxt") + [
        rrect(38, 76, 168, 113, 22, gradient=grad("#3B2370", "#241450"), line=GOLD, lineWidth=3)] + points +
        prizes + [trophy, use("TrnRoomType1_States", "statesMc", x=322, y=192)] + timer + [
        use("TrnRoomType1_Info", "infoMc", x=322, y=384),
        big("timerEndAnimNumMc", "3", "#FFC933"),
        big("timerEndAnimNumGoMc", "GO!", "#46C04A"),
        {"name": "buttons", "x": 0, "y": h - 104, "children": [
            round_button("patternMc", 196, "#FFFFFF", "#F1E2C0", []),
            text("", 15, PLUM, 150, 80, 168, name="patternTxt"),
            use("TrnRoomType1_InfoBtn", "infoBtn", x=520),
            text("", 15, PLUM, 474, 80, 168, name="collectionsTxt")]}]}


def summary_popup():
    """The round summary, drawn on the 1024 x 768 grid like the rest of this library."""
    w, h = 800, 668
    rows = []
    for i, (name, label, draw) in enumerate([("chipsTxt", "Chips", chip), ("xpTxt", "XP", None),
                                             ("coinsTxt", "Coins", None), ("collectionsTxt", "Items", item)]):
        y = 115 + i * 92
        rows += [rrect(40, y, 300, 76, 38, fill="#F3E4C2", line=GOLD, lineWidth=2.5),
                 text(label, 15, "#8A6A3A", 128, y + 6, 190, align="left"),
                 text("0", 32, PLUM, 128, y + 24, 190, align="left", name=name, font=TITLE)]
        if draw:
            rows.append(group(draw(56, y + 12, 52)))
    icons = group(name="iconsAnimation", children=[use("TrnRoomType1_XpIcon", "xpMc", x=56, y=219),
                                                   use("TrnRoomType1_CoinIcon", "coinMc", x=56, y=311)])
    table = [rrect(370, 110, 390, 380, 36, fill="#2B1055", fillAlpha=0.9, line=GOLD, lineWidth=3),
             text("", 24, "#FFE27A", 370, 124, 390, name="titleScoreTxt", outline="#5A0A2A", font=TITLE)]
    for i in range(3):
        y = 182 + i * 74
        table += [rrect(392, y, 346, 60, 28, gradient=grad("#4A2C8A", "#341A6B"), line="#7B5BC0", lineWidth=2),
                  circle(402, y + 8, 44, gradient=grad(*MEDALS[i + 1]), line=WHITE, lineWidth=2),
                  text(str(i + 1), 22, WHITE, 402, y + 14, 44, outline="#3A2A4D", font=TITLE),
                  text("", 17, WHITE, 454, y + 17, 130, align="left", name="RoundText_%d" % (i + 1)),
                  text("", 20, "#FFE27A", 570, y + 15, 156, align="right", name="roundPointsTxt%d" % i,
                       font=TITLE)]
    table += [rrect(392, 410, 346, 64, 30, gradient=grad("#E8337F", "#A8124F"), line=WHITE, lineWidth=2.5),
              text("", 19, WHITE, 412, 428, 150, align="left", name="totalTxt", outline="#5A0A2A"),
              text("", 24, "#FFE27A", 540, 424, 184, align="right", name="roundPointsTxtTotal",
                   outline="#5A0A2A", font=TITLE)]
    return {"children": moved(panel(w, h) + ribbon(220, 20, 360, 80, value="ROUND OVER") + rows + [icons] + table + [
            text("", 15, PLUM, 40, 490, 300, name="infoTxt"), use("TrnRoomType1_Continue", "continueBtn", x=440, y=540),
            use("TrnRoomType1_ShareCheck", "shareCheck", x=60, y=565)], 112, 50)}


def tips_popup():
    w, h = 860, 620
    rows = []
    for i in range(len(TIPS)):
        y = 120 + i * 32
        rows += [rrect(40, y, 460, 28, 12, fill="#FFFFFF" if i % 2 == 0 else "#F3E4C2", fillAlpha=0.9),
                 text("", 14, PLUM, 54, y + 5, 300, align="left", name="leftMsg%d" % i),
                 text("", 14, "#A8124F", 340, y + 5, 146, align="right", name="rightMsg%d" % i, font=TITLE)]
    close = use("TrnRoomType1_CloseBtn", "closeBtn", x=w - 58, y=-14)
    prizes = [rrect(530, 110, 290, 350, 30, fill="#2B1055", fillAlpha=0.08, line="#E3D3A8", lineWidth=2),
              text("PRIZES", 20, "#A8124F", 530, 118, 290, font=TITLE)]
    prizes += [use("TrnRoomType1_SlabRow", "rwMc%d" % i, x=544, y=400 - i * 62) for i in range(5)]
    note = text("Three rounds of four cards. Your points decide your prize!", 15, PLUM, 530, 480, 290)
    note["height"], note["wrap"] = 70, True
    return {"children": moved(panel(w, h) + ribbon(170, -22, w - 340, 84, value="HOW TO SCORE") +
                              [text("Score points in each round:", 17, "#8A6A3A", 40, 84, 460, align="left")] +
                              rows + prizes + [note, close], 82, 90)}


def item(x, y, d):
    return [rrect(x + 2, y + 2, d - 4, d - 4, 12, gradient=grad("#C08BFF", "#6C2FB0"), line=WHITE, lineWidth=2),
            {"shape": "star", "x": x + d * 0.23, "y": y + d * 0.21, "width": d * 0.54, "points": 5, "inner": 0.45,
             "fill": "#FFE27A"}]


def with_label(up, label, w, outline):
    return {k: v + [text(label, 27, WHITE, 0, 16, w, outline=outline, font=TITLE)] for k, v in up.items()}


def parts():
    close_up = [circle(0, 0, 64, gradient=grad("#E5493E", "#B52A22"), line=WHITE, lineWidth=4),
                {"shape": "polygon", "points": [18, 14, 32, 28, 46, 14, 50, 18, 36, 32, 50, 46, 46, 50, 32, 36, 18,
                                                50, 14, 46, 28, 32, 14, 18], "fill": WHITE}]
    info_up = [rrect(0, 0, 76, 76, 24, gradient=grad("#3FA9F5", "#1F78C8"), line=WHITE, lineWidth=2.5,
                     shadow={"distance": 3, "alpha": 0.3, "blur": 4}),
               circle(24, 10, 28, fill=WHITE), text("i", 20, "#1F78C8", 24, 11, 28, font=TITLE),
               rrect(31, 42, 14, 24, 6, fill=WHITE)]
    cont = button(280, 70, "#5ED062", "#2E9234", "#1E6B22")
    cont["states"] = with_label(cont["states"], "CONTINUE", 280, "#1E6B22")
    return {
        "TrnRoomType1_BtnGreen": button(250, 84, "#5ED062", "#2E9234", "#1E6B22"),
        "TrnRoomType1_BtnGold": button(250, 84, "#FFD54A", "#E08A00", "#A85A00"),
        "TrnRoomType1_BtnBlue": button(250, 84, "#6FC3FF", "#1F78C8", "#0E4F8F"),
        "TrnRoomType1_BtnWait": button(250, 84, "#B8A6D9", "#6C5A94", "#4A3A70"),
        "TrnRoomType1_IconBig": icon_symbol(54),
        "TrnRoomType1_IconSmall": icon_symbol(34),
        "TrnRoomType1_ShareCheck": share_check_symbol(),
        "TrnRoomType1_States": states_clip(),
        "TrnRoomType1_SlabRow": slab_row(),
        "TrnRoomType1_Info": info_clip(),
        "TrnRoomType1_InfoBtn": {"kind": "SimpleButton", "states": {"up": info_up}},
        "TrnRoomType1_CloseBtn": {"kind": "SimpleButton", "states": {"up": close_up}},
        "TrnRoomType1_Continue": cont,
        "TrnRoomType1_XpIcon": {"kind": "MovieClip", "frames": 1, "children": [group(xp_star(0, 0, 52))]},
        "TrnRoomType1_CoinIcon": {"kind": "MovieClip", "frames": 2, "children": [
            group(coin(0, 0, 52)),
            group([circle(26, 26, 30, gradient=grad("#FF6B5E", "#C0271C"), line=WHITE, lineWidth=2),
                   text("x2", 14, WHITE, 26, 32, 30)], frames=[2, 2])]},
    }


SYMBOLS = dict(parts(), **{
    "RsPC_BuyCard_Tournament": buy_card_screen(),
    "RsPC_Popup_TrnType1GameSummary": summary_popup(),
    "TrnRoomType1_Tips": tips_popup(),
})


def config():
    return {"package": "com.torvik.bingo.roomextensions.tournament.type_1", "contactClass": "TrnRoomType1Classes",
            "classes": {"classRoomModel": "TrnRoomType1RoomModel", "classBuyCard": "TrnRoomType1BuyCard",
                        "classPopupGameSummary": "TrnRoomType1GameSummary"},
            "models": [],
            "viewMediators": [["::TrnRoomType1BuyCard", "::TrnRoomType1BuyCardMediator"],
                              ["::TrnRoomType1GameSummary", "::TrnRoomType1GameSummaryMediator"],
                              ["::TrnRoomType1TipPopup", "::TrnRoomType1TipPopupMediator"]],
            "assets": [{"id": "243", "linkages": ["RsPC_BuyCard_Tournament", "RsPC_Popup_TrnType1GameSummary"]}],
            "newAssets": {"roomBuyCard": "RsPC_BuyCard_Tournament",
                          "popupGameSummary": "RsPC_Popup_TrnType1GameSummary"},
            "tipsMsg": TIPS}


def main():
    symbols = {}
    for name, definition in SYMBOLS.items():
        symbols[name] = scaled(definition, 1)
        symbols[name + "_2x"] = scaled(definition, 2)
    with open(os.path.join(ROOT, "assets", "art", "tournament.json"), "w", encoding="utf-8") as f:
        json.dump({"library": "tournament", "symbols": symbols}, f, separators=(",", ":"))
        f.write("\n")
    with open(os.path.join(ROOT, "assets", "rooms", "tournament.json"), "w", encoding="utf-8") as f:
        f.write("// The tournament room: written by scripts/art/tournament_room.py.\n")
        json.dump(config(), f, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main()
