#!/usr/bin/env python3
"""Writes the shared room art library (assets/art/room.json) from the tables below.

The class-pool keys of the room's art cache and the linkages behind them: "card" RsPC_Card_1,
"numberCell" RsPC_NumberCell_1, "dauber" RsPC_Dauber_1, "gamePowerupMeter" RsPC_PowerupMeter_1,
"scrollbar1" RsPC_Scrollbar_1, "numberCallingBallText" RsPC_NumberCallingBallText_1, the balls
"numberCallingBallPink" (Blue, Green, Yellow, Red) RsPC_NumberCallingBallPink_1 (and so on),
"gameRoomInfo" RsPC_RoomInfo_1, "gameChatAndWinners" RsPC_ChatAndWinners_1, "gameWinnersSlot"
RsPC_WinnersSlot_1, "gameNumberChart" RsPC_NumberChart_1, "gameCollectionPatternButtons"
RsPC_CollectionPatternButtons_1 and the flying experience text RsPC_FlyingXPText_1.

Every symbol is drawn at art scale 1 and written twice: under its linkage name for the
1024 x 768 game and under the name with "_2x" for the 2048 x 1536 one, every length doubled.

    python3 scripts/art/room_library.py
"""
import copy
import json
import os

FONT = "DejaVu Sans"
PLUM = "#3A2A4D"
COLUMNS = ["#2D8CFF", "#FF4D4D", "#C9CED6", "#3CC13B", "#FFA31A"]
COLUMNS_DARK = ["#1A5FB8", "#C42C2C", "#8E949E", "#248A23", "#C97700"]
LETTERS = "BINGO"
# The grid of the card, as the layout table gives it: cell (0, 0) and the column and row pitch.
CELL_X, CELL_Y, PITCH_X, PITCH_Y = 5.55, 38.1, 52.4, 52.2
CARD_W, CARD_H = 272, 313
# Where the card's title shows each column letter (its centre).
TITLE_X = [31.15, 82.65, 135.5, 188.2, 240.9]
TITLE_Y = 19.6
LENGTHS = ("x", "y", "width", "height", "corner", "size", "lineWidth")


def grad(top, bottom, angle=90, radial=False, alphas=None):
    g = {"type": "radial" if radial else "linear", "colors": [top, bottom], "angle": angle}
    if alphas:
        g["alphas"] = alphas
    return g


def text(value, size, color, x, y, w, align="center", name=None, outline=None, frames=None):
    node = {"text": value, "x": x, "y": y, "width": w, "height": round(size * 1.5, 2), "size": size,
            "color": color, "bold": True, "align": align, "font": FONT}
    if name:
        node["name"] = name
    if outline:
        node["glow"] = {"color": outline, "blur": 2, "strength": 6}
    if frames:
        node["frames"] = frames
    return node


def card():
    panel = [
        {"shape": "roundRect", "width": CARD_W, "height": CARD_H, "corner": 28, "fill": "#FFF6E0",
         "line": "#E8B949", "lineWidth": 5, "shadow": {"distance": 8, "alpha": 0.3, "blur": 10}},
        {"shape": "roundRect", "x": 4, "y": 4, "width": CARD_W - 8, "height": 32, "corner": 18,
         "fill": "#F4E3B8"},
    ]
    heads = []
    for c in range(5):
        x = CELL_X + c * PITCH_X + 2
        heads.append({"shape": "roundRect", "x": x, "y": 5, "width": PITCH_X - 4, "height": 30, "corner": 14,
                      "gradient": grad(COLUMNS[c], COLUMNS_DARK[c]), "line": "#FFFFFF", "lineWidth": 1.5})
    grid = [{"shape": "roundRect", "x": CELL_X - 1, "y": CELL_Y - 1, "width": 5 * PITCH_X + 2,
             "height": 5 * PITCH_Y + 2, "corner": 14, "fill": "#D9CCF0"}]
    for c in range(5):
        for r in range(5):
            grid.append({"shape": "roundRect", "x": round(CELL_X + c * PITCH_X + 1.5, 2),
                         "y": round(CELL_Y + r * PITCH_Y + 1.5, 2), "width": PITCH_X - 3, "height": PITCH_Y - 3,
                         "corner": 12, "gradient": grad("#FFFFFF", "#F1ECFA")})
    title = []
    for c in range(5):
        # Each letter and each drawn value is centred on its own origin: the script places them.
        title.append({"name": "preState%d" % c, "x": TITLE_X[c], "y": TITLE_Y,
                      "children": [text(LETTERS[c], 22, "#FFFFFF", -24, -17, 48, name="txt", outline=PLUM)]})
        title.append({"name": "postState%d" % c, "x": TITLE_X[c], "y": TITLE_Y, "alpha": 0,
                      "children": [{"shape": "circle", "x": -15, "y": -15, "width": 30, "fill": "#FFFFFF",
                                    "line": "#FFC933", "lineWidth": 2},
                                   text("", 15, PLUM, -24, -11.5, 48, name="txt")]})
    button = {"name": "bingoBtn", "symbol": "RsPC_BingoButton_1", "x": CARD_W / 2 - 85, "y": CARD_H - 8}
    return {"children": [
        {"name": "staticMc", "children": panel + heads + grid},
        {"name": "titleMc", "children": title},
        {"name": "cellsContainer"},
        button]}


def bingo_button():
    def state(top, bottom, dy):
        return [{"shape": "roundRect", "y": dy + 3, "width": 170, "height": 40, "corner": 40, "fill": "#8A4A00",
                 "fillAlpha": 0.45},
                {"shape": "roundRect", "y": dy, "width": 170, "height": 40, "corner": 40,
                 "gradient": grad(top, bottom), "line": "#FFFFFF", "lineWidth": 2.5},
                {"shape": "roundRect", "x": 14, "y": dy + 4, "width": 142, "height": 12, "corner": 12,
                 "fill": "#FFFFFF", "fillAlpha": 0.3},
                text("BINGO!", 22, "#FFFFFF", 0, dy + 3.5, 170, outline="#8A4A00")]
    return {"kind": "SimpleButton", "states": {
        "up": state("#FFC24D", "#FF8A00", 0),
        "over": state("#FFD070", "#FF9A1A", 0),
        "down": state("#F0A830", "#E07400", 2),
        "hit": [{"shape": "roundRect", "width": 170, "height": 42, "corner": 40, "fill": "#000000"}]}}


def number_cell():
    cx, cy = PITCH_X / 2, PITCH_Y / 2
    return {"kind": "MovieClip", "frames": 2, "stops": ["glow"], "children": [
        {"name": "glow", "symbol": "RsPC_CellGlow_1", "x": cx, "y": cy},
        text("", 24, PLUM, 0, cy - 18, PITCH_X, name="txt", frames=[1, 1]),
        text("", 24, "#FFFFFF", 0, cy - 18, PITCH_X, name="txt", outline="#8C004C", frames=[2, 2])]}


def cell_glow():
    parts = []
    for f, (scale, alpha) in enumerate([(0.8, 0.5), (0.9, 0.7), (1.0, 0.9), (1.05, 1), (1.0, 0.9), (0.9, 0.7),
                                        (0.85, 0.6), (0.9, 0.7), (1.0, 0.9), (0.9, 0.6), (0.8, 0.4)], start=2):
        parts.append({"frames": [f, f], "scaleX": scale, "scaleY": scale, "alpha": alpha, "children": [
            {"shape": "circle", "x": -25, "y": -25, "width": 50,
             "gradient": {"type": "radial", "colors": ["#FFE680", "#FFC933"], "alphas": [0.9, 0]}}]})
    return {"kind": "MovieClip", "frames": 12, "children": parts}


def dauber():
    cx, cy = PITCH_X / 2, PITCH_Y / 2 + 1
    return {"children": [
        {"shape": "circle", "x": cx - 21, "y": cy - 21, "width": 42, "fill": "#E6007E", "fillAlpha": 0.8,
         "shadow": {"distance": 2, "alpha": 0.25, "blur": 3}},
        {"shape": "ellipse", "x": cx - 12, "y": cy - 17, "width": 14, "height": 8, "fill": "#FFFFFF",
         "fillAlpha": 0.45, "rotation": -20}]}


def powerup_meter():
    r = 46
    wedge = lambda rot: {"shape": "polygon", "points": [0, 0, 0, -r - 4, r + 4, -r - 4, r + 4, 0], "fill": "#000000",
                         "rotation": rot}
    return {"kind": "MovieClip", "frames": 2, "stops": ["arrowBtn"], "children": [
        {"name": "bg", "children": [{"shape": "circle", "x": -r - 6, "y": -r - 6, "width": 2 * r + 12,
                                      "gradient": grad("#3B2370", "#1C0F3D"), "line": "#E8B949", "lineWidth": 4,
                                      "shadow": {"distance": 4, "alpha": 0.35, "blur": 6}},
                                     text("", 14, "#FFFFFF", -70, -r - 34, 140, name="txt", outline=PLUM)]},
        {"name": "colorMc", "symbol": "RsPC_MeterColor_1"},
        {"name": "maskMc", "children": [wedge(0), wedge(90), wedge(180), wedge(270), wedge(270)]},
        {"name": "rast0", "children": [{"shape": "circle", "x": -r + 8, "y": -r + 8, "width": 2 * r - 16,
                                         "fill": "#FFFFFF", "fillAlpha": 0.12}]},
        {"name": "icon", "children": [{"name": "mc"}] + [
            {"shape": "star", "x": -7, "y": -7, "width": 14, "points": 4, "inner": 0.3, "fill": "#FFF6C8",
             "glow": {"color": "#66FFFF", "blur": 4, "strength": 1.2}} for _ in range(5)]},
        {"name": "noteMc", "y": r + 10, "children": [
            {"shape": "roundRect", "x": -44, "y": 0, "width": 88, "height": 26, "corner": 26, "fill": "#D6246E",
             "line": "#FFFFFF", "lineWidth": 2},
            text("TAP!", 15, "#FFFFFF", -44, 1.5, 88)]},
        {"name": "arrowBtn", "symbol": "RsPC_MeterArrow_1", "x": r + 14, "y": 0}]}


def meter_color():
    # Frame 1 fills in violet; playing on turns it to the charged gold of the last frame.
    r = 46
    steps = [("#B86BFF", "#6A1FC2"), ("#C97FE0", "#8A3FB0"), ("#DB96B8", "#A8607E"), ("#EDB07A", "#C8803C"),
             ("#FFD23F", "#E09A00")]
    return {"kind": "MovieClip", "frames": len(steps), "children": [
        {"frames": [i + 1, i + 1], "shape": "circle", "x": -r, "y": -r, "width": 2 * r,
         "gradient": grad(top, bottom, radial=True)} for i, (top, bottom) in enumerate(steps)]}


def room_info():
    return {"children": [
        {"shape": "roundRect", "x": 0, "y": 0, "width": 206, "height": 120, "corner": 24,
         "gradient": grad("#3B2370", "#241450"), "line": "#E8B949", "lineWidth": 3,
         "shadow": {"distance": 4, "alpha": 0.3, "blur": 6}},
        {"shape": "roundRect", "x": 42, "y": -3, "width": 122, "height": 60, "corner": 16, "fill": "#FFFFFF",
         "fillAlpha": 0.08},
        text("", 13, "#FFFFFF", 8, 64, 190, name="playersTxt"),
        {"name": "bingoMc", "x": 103, "y": 98, "children": [
            {"shape": "roundRect", "x": -90, "y": -13, "width": 180, "height": 26, "corner": 26,
             "gradient": grad("#E8337F", "#A8124F")},
            text("", 14, "#FFFFFF", -88, -11, 40, name="bingoTxt", align="right"),
            text("", 13, "#FFFFFF", -44, -10, 130, name="nameTxt", align="left")]}]}


def chat_and_winners():
    panel = lambda name, inner, children: {"name": name, "visible": name == "chatContainer", "children": [
        {"name": inner, "children": children}]}
    return {"children": [
        {"shape": "roundRect", "width": 230, "height": 330, "corner": 24, "gradient": grad("#3B2370", "#241450"),
         "line": "#E8B949", "lineWidth": 3, "shadow": {"distance": 4, "alpha": 0.3, "blur": 6}},
        {"name": "btn", "symbol": "RsPC_ChatToggle_1", "x": 15, "y": 8},
        panel("chatContainer", "chatMc", [
            text("", 14, "#FFC933", 10, 48, 210, name="roomTxt"),
            {"name": "bodyMc", "x": 10, "y": 72, "children": [
                {"shape": "roundRect", "width": 210, "height": 200, "corner": 14, "fill": "#000000", "fillAlpha": 0.25}]},
            {"shape": "roundRect", "x": 10, "y": 282, "width": 150, "height": 34, "corner": 17, "fill": "#FFFFFF"},
            text("", 13, PLUM, 18, 287, 136, name="inputTxt", align="left"),
            {"name": "smileyBtn", "x": 132, "y": 286, "children": [
                {"shape": "circle", "width": 26, "fill": "#FFC933"}]},
            {"name": "sendBtn", "symbol": "RsPC_SendButton_1", "x": 166, "y": 282}]),
        panel("winnersListContainer", "winnersMc", [
            {"shape": "roundRect", "x": 10, "y": 48, "width": 210, "height": 268, "corner": 14, "fill": "#000000",
             "fillAlpha": 0.25}])]}


def chat_toggle():
    def tab(left, right):
        return [{"shape": "roundRect", "width": 200, "height": 32, "corner": 32, "fill": "#1C0F3D"},
                {"shape": "roundRect", "x": 0 if left else 100, "width": 100, "height": 32, "corner": 32,
                 "gradient": grad("#46C04A", "#2E9234")},
                text("CHAT", 13, "#FFFFFF", 0, 6, 100), text("WINNERS", 13, "#FFFFFF", 100, 6, 100)]
    return {"kind": "MovieClip", "frames": 2, "children": [
        {"frames": [1, 1], "children": tab(True, False)}, {"frames": [2, 2], "children": tab(False, True)}]}


def send_button():
    return {"kind": "SimpleButton", "states": {"up": [
        {"shape": "roundRect", "width": 54, "height": 34, "corner": 17, "gradient": grad("#46C04A", "#2E9234")},
        text("SEND", 13, "#FFFFFF", 0, 7, 54)]}}


def winners_slot():
    medals = [("#FFE066", "#E09A00"), ("#E8EDF2", "#9AA3AE"), ("#F0B27A", "#A8612B"), ("#8FA8FF", "#4A6FD1")]
    return {"children": [
        {"shape": "roundRect", "width": 206, "height": 52, "corner": 16, "fill": "#FFFFFF", "fillAlpha": 0.12},
        {"name": "badgeMc", "symbol": "RsPC_WinnerBadge_1", "x": 6, "y": 10},
        {"name": "picMc", "x": 42, "y": 6, "children": [
            {"shape": "roundRect", "width": 40, "height": 40, "corner": 12, "fill": "#FFFFFF", "line": "#9B9B9B",
             "lineWidth": 1.5}]},
        text("", 14, "#FFFFFF", 90, 14, 112, name="nameTxt", align="left")]}


def winner_badge():
    medals = [("#FFE066", "#E09A00"), ("#E8EDF2", "#9AA3AE"), ("#F0B27A", "#A8612B"), ("#8FA8FF", "#4A6FD1")]
    return {"kind": "MovieClip", "frames": len(medals), "children": [
        {"frames": [i + 1, i + 1], "children": [
            {"shape": "circle", "width": 32, "gradient": grad(top, bottom), "line": "#FFFFFF", "lineWidth": 1.5},
            text(str(i + 1), 14, PLUM, 0, 5, 32)]} for i, (top, bottom) in enumerate(medals)]}


def number_chart():
    rows = []
    for c in range(5):
        rows.append({"shape": "roundRect", "x": 4, "y": 6 + c * 29.7, "width": 24, "height": 26, "corner": 10,
                     "gradient": grad(COLUMNS[c], COLUMNS_DARK[c])})
        rows.append(text(LETTERS[c], 14, "#FFFFFF", 4, 10 + c * 29.7, 24, outline=PLUM))
    return {"children": [
        {"shape": "roundRect", "width": 540, "height": 160, "corner": 20, "gradient": grad("#FFF6E0", "#F4E3B8"),
         "line": "#E8B949", "lineWidth": 3, "shadow": {"distance": 4, "alpha": 0.3, "blur": 6}}] + rows}


def collection_pattern_buttons():
    def button(name, x, label, top, bottom):
        return {"name": name, "x": x, "children": [
            {"shape": "roundRect", "width": 96, "height": 96, "corner": 24, "gradient": grad(top, bottom),
             "line": "#FFFFFF", "lineWidth": 2.5, "shadow": {"distance": 3, "alpha": 0.3, "blur": 4}},
            text(label, 13, "#FFFFFF", 0, 72, 96, outline=PLUM)]}
    pattern = button("patternMc", 0, "PATTERN", "#3B2370", "#241450")
    collection = button("collectionMc", 106, "COLLECTION", "#3FA9F5", "#1F78C8")
    collection["children"].append({"shape": "star", "x": 28, "y": 14, "width": 40, "points": 5, "inner": 0.45,
                                   "gradient": grad("#FFE680", "#E09A00")})
    how = button("howToPlayMc", 212, "HOW TO", "#46C04A", "#2E9234")
    how["children"].append(text("?", 36, "#FFFFFF", 0, 10, 96, outline=PLUM))
    return {"children": [pattern, collection, how]}


def meter_arrow():
    parts = []
    for f in range(1, 11):
        dx = [0, 2, 4, 6, 8, 8, 6, 4, 2, 0][f - 1]
        parts.append({"frames": [f, f], "x": dx, "children": [
            {"shape": "polygon", "points": [0, -12, 16, 0, 0, 12, 4, 0], "fill": "#FFC933", "line": "#E09A00",
             "lineWidth": 1.5}]})
    return {"kind": "MovieClip", "frames": 10, "children": parts}


def ball(color, dark):
    return {"children": [
        {"shape": "circle", "width": 60, "gradient": grad(color, dark, radial=True), "line": "#FFFFFF",
         "lineWidth": 2, "shadow": {"distance": 3, "alpha": 0.35, "blur": 4}},
        {"shape": "circle", "x": 11, "y": 11, "width": 38, "fill": "#FFFFFF"},
        {"shape": "ellipse", "x": 10, "y": 5, "width": 18, "height": 9, "fill": "#FFFFFF", "fillAlpha": 0.5,
         "rotation": -25}]}


def ball_text():
    return {"children": [text("B", 13, PLUM, 0, 9, 60, name="letterTxt"),
                         text("", 20, PLUM, 0, 22, 60, name="numberTxt")]}


def flying_xp():
    return {"children": [text("+2XP", 20, "#FFC933", 0, 0, 90, name="txt", outline="#7A3A00")]}


def scrollbar():
    return {"children": [
        {"name": "scrollBase", "shape": "roundRect", "x": 0, "y": 20, "width": 14, "height": 200, "corner": 14,
         "fill": "#1C0F3D", "fillAlpha": 0.5},
        {"name": "dragMc", "shape": "roundRect", "x": 1, "y": 20, "width": 12, "height": 60, "corner": 12,
         "gradient": grad("#FFD070", "#E09A00")},
        {"name": "upBtn", "symbol": "RsPC_ScrollArrow_1", "x": 0, "y": 0},
        {"name": "downBtn", "symbol": "RsPC_ScrollArrow_1", "x": 14, "y": 240, "rotation": 180}]}


def scroll_arrow():
    return {"kind": "SimpleButton", "states": {"up": [
        {"shape": "roundRect", "width": 14, "height": 18, "corner": 6, "fill": "#3FA9F5"},
        {"shape": "polygon", "points": [3, 12, 7, 5, 11, 12], "fill": "#FFFFFF"}]}}


SYMBOLS = {
    "RsPC_Card_1": card(),
    "RsPC_BingoButton_1": bingo_button(),
    "RsPC_NumberCell_1": number_cell(),
    "RsPC_CellGlow_1": cell_glow(),
    "RsPC_Dauber_1": dauber(),
    "RsPC_PowerupMeter_1": powerup_meter(),
    "RsPC_MeterArrow_1": meter_arrow(),
    "RsPC_MeterColor_1": meter_color(),
    "RsPC_RoomInfo_1": room_info(),
    "RsPC_ChatAndWinners_1": chat_and_winners(),
    "RsPC_ChatToggle_1": chat_toggle(),
    "RsPC_SendButton_1": send_button(),
    "RsPC_WinnersSlot_1": winners_slot(),
    "RsPC_WinnerBadge_1": winner_badge(),
    "RsPC_NumberChart_1": number_chart(),
    "RsPC_CollectionPatternButtons_1": collection_pattern_buttons(),
    "RsPC_NumberCallingBallText_1": ball_text(),
    "RsPC_NumberCallingBallPink_1": ball("#FF7AC6", "#C2187A"),
    "RsPC_NumberCallingBallBlue_1": ball(COLUMNS[0], COLUMNS_DARK[0]),
    "RsPC_NumberCallingBallGreen_1": ball(COLUMNS[3], COLUMNS_DARK[3]),
    "RsPC_NumberCallingBallYellow_1": ball("#FFC233", "#E08A00"),
    "RsPC_NumberCallingBallRed_1": ball(COLUMNS[1], COLUMNS_DARK[1]),
    "RsPC_Scrollbar_1": scrollbar(),
    "RsPC_ScrollArrow_1": scroll_arrow(),
    "RsPC_FlyingXPText_1": flying_xp(),
}


def scaled(node, s):
    node = copy.deepcopy(node)

    def walk(n):
        for key in LENGTHS:
            if key in n and isinstance(n[key], (int, float)):
                n[key] = round(n[key] * s, 3)
        if n.get("shape") == "polygon":
            n["points"] = [round(p * s, 3) for p in n["points"]]
        for f in ("glow", "shadow"):
            if f in n:
                for key in ("blur", "distance"):
                    if key in n[f]:
                        n[f][key] = n[f][key] * s
        if "symbol" in n and s != 1:
            n["symbol"] += "_2x"
        for child in n.get("children", []):
            walk(child)
        for state in n.get("states", {}).values():
            for child in state:
                walk(child)

    walk(node)
    return node


def main():
    symbols = {}
    for name, definition in SYMBOLS.items():
        symbols[name] = scaled(definition, 1)
        symbols[name + "_2x"] = scaled(definition, 2)
    out = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", "room.json")
    with open(out, "w") as f:
        json.dump({"library": "room", "symbols": symbols}, f, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main()
