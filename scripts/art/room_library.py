#!/usr/bin/env python3
"""Writes the shared room art library (assets/art/room.json, asset 22) from the tables below.

The class-pool keys of the room's art cache and the linkages behind them: "card" RsPC_Card_1,
"numberCell" RsPC_NumberCell_1, "dauber" RsPC_Dauber_1, "scrollbar1" RsPC_Scrollbar_1_1024,
"numberCallingBallGlow" RsPC_NumberCallingBalGlowBg, "numberCallingBallText"
RsPC_NumberCallingBallText, the balls "numberCallingBallPink" (B), "...Blue" (I), "...Green" (N),
"...Yellow" (G) and "...Red" (O) RsPC_NumberCallingBall_pink (blue, green, yellow, red), drawn in
their columns' colours, "gameRoomInfo" RsPC_GameRoomInfoLeft, "gameChatAndWinners"
RsPC_GameWinnersChat, "gameWinnersSlot" RsPC_GameWinnersChat_Winner, "gameCollectionPatternButtons"
RsPC_GameRightButtons, "gameNumberChart" RsPC_GameNumberChart, "gamePowerupMeter"
RsPC_PowerupMeter_1 and "gameCellXpFly" RsPC_NumberDaub_XPAnim_1.

Every symbol is drawn at art scale 1 and written twice: under its linkage name for the
1024 x 768 game and under the name with "_2x" for the 2048 x 1536 one, every length doubled.

    python3 scripts/art/room_library.py
"""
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


def text(value, size, color, x, y, w, align="center", name=None, outline=None, frames=None, lines=1):
    node = {"text": value, "x": x, "y": y, "width": w, "height": round(size * 1.5 * lines, 2), "size": size,
            "color": color, "bold": True, "align": align, "font": FONT}
    if lines > 1:
        node["wrap"] = True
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
        # A white rim keeps the number readable over a booster's icon (coins, chest, chips).
        text("", 24, PLUM, 0, cy - 18, PITCH_X, name="txt", outline="#FFFFFF", frames=[1, 1]),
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


def daub_mark(cx, cy, r):
    """The themed rooms' daub over an opaque cell tile: the magenta disc with its highlight, drawn
    in the number cell's daubed frame between the tile and the number."""
    return [{"shape": "circle", "x": round(cx - r, 2), "y": round(cy - r + 1.5, 2), "width": round(2 * r, 2),
             "height": round(2 * r, 2), "fill": "#7A0040", "fillAlpha": 0.3},
            {"shape": "circle", "x": round(cx - r, 2), "y": round(cy - r, 2), "width": round(2 * r, 2),
             "height": round(2 * r, 2), "gradient": grad("#FF3FA4", "#E6007E", radial=True), "fillAlpha": 0.85,
             "line": "#FFFFFF", "lineWidth": 2},
            {"shape": "ellipse", "x": round(cx - 0.6 * r, 2), "y": round(cy - 0.8 * r, 2), "width": round(0.65 * r, 2),
             "height": round(0.38 * r, 2), "fill": "#FFFFFF", "fillAlpha": 0.5, "rotation": -20}]


def panel_bg(w, h, corner=22):
    """The components' dark violet panel with its gold rim."""
    return {"shape": "roundRect", "width": w, "height": h, "corner": corner, "gradient": grad("#3B2370", "#241450"),
            "line": "#E8B949", "lineWidth": 3, "shadow": {"distance": 4, "alpha": 0.3, "blur": 6}}


def powerup_meter():
    # Centred on its origin; the label sits on a ribbon under the dial.
    r = 46
    wedge = lambda rot: {"shape": "polygon", "points": [0, 0, 0, -r - 4, r + 4, -r - 4, r + 4, 0], "fill": "#000000",
                         "rotation": rot}
    return {"kind": "MovieClip", "frames": 2, "stops": ["arrowBtn"], "children": [
        {"name": "bg", "children": [
            {"shape": "circle", "x": -r - 7, "y": -r - 7, "width": 2 * r + 14, "gradient": grad("#3B2370", "#1C0F3D"),
             "line": "#E8B949", "lineWidth": 4, "shadow": {"distance": 4, "alpha": 0.35, "blur": 6}},
            {"shape": "roundRect", "x": -84, "y": r + 2, "width": 168, "height": 28, "corner": 28,
             "gradient": grad("#E8337F", "#A8124F"), "line": "#FFFFFF", "lineWidth": 2},
            text("", 15, "#FFFFFF", -84, r + 6, 168, name="txt", outline=PLUM)]},
        {"name": "colorMc", "symbol": "RsPC_MeterColor_1"},
        {"name": "maskMc", "children": [wedge(0), wedge(90), wedge(180), wedge(270), wedge(270)]},
        {"name": "rast0", "children": [
            {"shape": "circle", "x": -r + 10, "y": -r + 10, "width": 2 * r - 20, "fill": "#1C0F3D", "fillAlpha": 0.55},
            {"shape": "star", "x": -22, "y": -24, "width": 44, "points": 5, "inner": 0.45, "fill": "#FFFFFF",
             "fillAlpha": 0.25}]},
        {"name": "icon", "children": [{"name": "mc"}] + [
            {"shape": "star", "x": -7, "y": -7, "width": 14, "points": 4, "inner": 0.3, "fill": "#FFF6C8",
             "glow": {"color": "#66FFFF", "blur": 4, "strength": 1.2}} for _ in range(5)]},
        {"name": "arrowBtn", "symbol": "RsPC_MeterArrow_1", "x": r + 16, "y": 0}]}


def meter_color():
    # Frame 1 fills in violet; playing on turns it to the charged gold of the last frame.
    r = 46
    steps = [("#C58BFF", "#7A2FD2"), ("#D08FE6", "#9344B8"), ("#E0A0C0", "#B0688A"), ("#F0B882", "#D08A44"),
             ("#FFD94F", "#E09A00")]
    return {"kind": "MovieClip", "frames": len(steps), "children": [
        {"frames": [i + 1, i + 1], "shape": "circle", "x": -r, "y": -r, "width": 2 * r,
         "gradient": grad(top, bottom, radial=True)} for i, (top, bottom) in enumerate(steps)]}


def room_info():
    # The slot is 203 x 128; the panel stands at (0, 8), the logo box at (42, -3) 122 x 60.
    return {"children": [
        panel_bg(203, 118),
        {"shape": "roundRect", "x": 40, "y": -5, "width": 126, "height": 64, "corner": 18, "fill": "#FFFFFF",
         "fillAlpha": 0.1},
        {"shape": "circle", "x": 12, "y": 64, "width": 20, "gradient": grad("#FFE680", "#E09A00")},
        text("", 14, "#FFFFFF", 36, 62, 160, name="playersTxt", align="left"),
        {"name": "bingoMc", "x": 101, "y": 101, "children": [
            {"shape": "roundRect", "x": -92, "y": -14, "width": 184, "height": 28, "corner": 28,
             "gradient": grad("#E8337F", "#A8124F"), "line": "#FFFFFF", "lineWidth": 1.5},
            text("", 16, "#FFC933", -90, -12, 44, name="bingoTxt", align="right", outline="#5A0A2A"),
            text("", 14, "#FFFFFF", -40, -10.5, 130, name="nameTxt", align="left")]}]}


def chat_and_winners():
    # Component coordinates: the panel stands at (7.5, 13). The chat list opens at y 77, the
    # winners list at y 15; both are clipped to their windows, and this frame lies over them.
    chat = {"name": "chatContainer", "visible": False, "children": [{"name": "chatMc", "children": [
        {"shape": "roundRect", "width": 180, "height": 398, "corner": 18, "fill": "#FFF6E0"},
        text("", 14, "#A8124F", 6, 3, 168, name="roomTxt"),
        {"name": "bodyMc", "x": 6, "y": 28, "children": [
            {"shape": "roundRect", "width": 168, "height": 330, "corner": 12, "fill": "#FFFFFF"}]},
        {"shape": "roundRect", "x": 6, "y": 364, "width": 116, "height": 28, "corner": 14, "fill": "#FFFFFF",
         "line": "#C8B6E2", "lineWidth": 1.5},
        text("", 13, "#8A7A9E", 12, 368, 106, name="inputTxt", align="left"),
        {"name": "smileyBtn", "x": 98, "y": 366, "children": [
            {"shape": "circle", "width": 24, "fill": "#FFC933"}]},
        {"name": "sendBtn", "symbol": "RsPC_SendButton_1", "x": 126, "y": 364}]}]}
    winners = {"name": "winnersListContainer", "visible": False, "children": [{"name": "winnersMc", "children": [
        {"shape": "roundRect", "width": 181, "height": 414, "corner": 18, "fill": "#FFF6E0"},
        {"shape": "roundRect", "x": 3, "y": 42, "width": 175, "height": 366, "corner": 12, "fill": "#FFFFFF"}]}]}
    frame = {"shape": "roundRect", "x": -4, "y": -4, "width": 189, "height": 482, "corner": 22, "line": "#E8B949",
             "lineWidth": 3}
    return {"children": [chat, winners, frame, {"name": "btn", "symbol": "RsPC_ChatToggle_1", "x": 10, "y": 4}]}


def chat_toggle():
    def tab(left):
        return [{"shape": "roundRect", "width": 160, "height": 34, "corner": 34, "fill": "#1C0F3D",
                 "line": "#E8B949", "lineWidth": 2},
                {"shape": "roundRect", "x": 2 if left else 80, "y": 2, "width": 78, "height": 30, "corner": 30,
                 "gradient": grad("#46C04A", "#2E9234")},
                text("CHAT", 13, "#FFFFFF", 0, 8, 80), text("WINNERS", 13, "#FFFFFF", 80, 8, 80)]
    return {"kind": "MovieClip", "frames": 2, "children": [
        {"frames": [1, 1], "children": tab(True)}, {"frames": [2, 2], "children": tab(False)}]}


def send_button():
    return {"kind": "SimpleButton", "states": {"up": [
        {"shape": "roundRect", "width": 48, "height": 28, "corner": 14, "gradient": grad("#46C04A", "#2E9234")},
        text("SEND", 13, "#FFFFFF", 0, 5, 48)]}}


def winners_slot():
    # The row fits the list's window (160 wide, the layout's winners value 5); the picture
    # (50 square) sits in a gold ring.
    return {"children": [
        {"shape": "roundRect", "x": 1, "y": 3, "width": 157, "height": 55, "corner": 16,
         "gradient": grad("#F4EEFF", "#E3D8F7"), "line": "#C8B6E2", "lineWidth": 1.5},
        {"name": "badgeMc", "symbol": "RsPC_WinnerBadge_1", "x": 4, "y": 14},
        {"shape": "roundRect", "x": 37, "y": 4, "width": 54, "height": 54, "corner": 16, "fill": "#E8B949"},
        {"name": "picMc", "x": 39, "y": 6},
        text("", 14, PLUM, 94, 20, 62, name="nameTxt", align="left")]}


def winner_badge():
    medals = [("#FFE066", "#E09A00"), ("#E8EDF2", "#9AA3AE"), ("#F0B27A", "#A8612B"), ("#8FA8FF", "#4A6FD1")]
    return {"kind": "MovieClip", "frames": len(medals), "children": [
        {"frames": [i + 1, i + 1], "children": [
            {"shape": "circle", "width": 32, "gradient": grad(top, bottom), "line": "#FFFFFF", "lineWidth": 1.5},
            text(str(i + 1) if i < 3 else "#", 14, PLUM, 0, 6, 32)]} for i, (top, bottom) in enumerate(medals)]}


def number_chart():
    # Five columns of fifteen: B I N G O side by side, the numbers faint until called.
    x0, y0, w, h = 7, 28, 33.7, 29.7
    parts = [{"shape": "roundRect", "width": 183, "height": 480, "corner": 20, "gradient": grad("#FFF6E0", "#F4E3B8"),
              "line": "#E8B949", "lineWidth": 3, "shadow": {"distance": 4, "alpha": 0.3, "blur": 6}}]
    for c in range(5):
        x = x0 + c * w
        parts.append({"shape": "roundRect", "x": x + 1, "y": 4, "width": w - 2, "height": 22, "corner": 10,
                      "gradient": grad(COLUMNS[c], COLUMNS_DARK[c])})
        parts.append(text(LETTERS[c], 15, "#FFFFFF", x, 5, w, outline=PLUM))
        parts.append({"shape": "roundRect", "x": x + 1, "y": y0, "width": w - 2, "height": 15 * h, "corner": 10,
                      "fill": COLUMNS[c], "fillAlpha": 0.16})
        for r in range(15):
            parts.append(text(str(c * 15 + r + 1), 13, "#9A8CAE", x, y0 + r * h + 6, w))
    return {"children": parts}


def collection_pattern_buttons():
    # The slot is 203 x 95; the art stands at (14, 14). The pattern and how-to-play buttons share
    # the first place: a room shows one of them.
    def button(name, x, width, top, bottom, extra):
        return {"name": name, "x": x, "children": [
            {"shape": "roundRect", "width": width, "height": 66, "corner": 22, "gradient": grad(top, bottom),
             "line": "#FFFFFF", "lineWidth": 2.5, "shadow": {"distance": 3, "alpha": 0.3, "blur": 4}}] + extra}
    pattern = button("patternMc", 0, 58, "#FFF6E0", "#F1E2C0", [])
    pattern["children"][0]["line"] = "#E8B949"
    how = button("howToPlayMc", 0, 58, "#46C04A", "#2E9234", [text("?", 34, "#FFFFFF", 0, 8, 58, outline=PLUM)])
    collection = button("collectionMc", 68, 108, "#3FA9F5", "#1F78C8", [
        {"shape": "star", "x": 36, "y": 6, "width": 36, "points": 5, "inner": 0.45,
         "gradient": grad("#FFE680", "#E09A00"), "line": "#FFFFFF", "lineWidth": 1.5},
        text("COLLECTION", 13, "#FFFFFF", 0, 44, 108, outline=PLUM)])
    return {"children": [pattern, how, collection]}


def meter_arrow():
    parts = []
    for f in range(1, 11):
        dx = [0, 2, 4, 6, 8, 8, 6, 4, 2, 0][f - 1]
        parts.append({"frames": [f, f], "x": dx, "children": [
            {"shape": "polygon", "points": [16, -12, 0, 0, 16, 12, 12, 0], "fill": "#FFC933", "line": "#E09A00",
             "lineWidth": 1.5}]})
    return {"kind": "MovieClip", "frames": 10, "children": parts}


# The called ball's diameter: the caller shows it whole at its big-ball point and at 0.675 in the
# row beside it, where the layout's 70.25 spacing lines the small balls up side by side.
BALL = 100


def ball(color, dark):
    k = BALL / 60
    return {"children": [
        {"shape": "circle", "width": BALL, "gradient": {"type": "radial", "colors": ["#FFFFFF", color, dark],
                                                        "ratios": [0, 90, 255]},
         "line": "#FFFFFF", "lineWidth": 3, "shadow": {"distance": 4, "alpha": 0.35, "blur": 5}},
        {"shape": "circle", "x": 11 * k, "y": 11 * k, "width": 38 * k, "fill": "#FFFFFF", "line": dark, "lineWidth": 2},
        {"shape": "ellipse", "x": 10 * k, "y": 5 * k, "width": 18 * k, "height": 9 * k, "fill": "#FFFFFF",
         "fillAlpha": 0.55, "rotation": -25}]}


def ball_glow():
    return {"children": [{"shape": "circle", "x": -BALL * 0.13, "y": -BALL * 0.13, "width": BALL * 1.26,
                          "gradient": {"type": "radial", "colors": ["#FFF6C8", "#FFC933"], "alphas": [0.8, 0]}}]}


def ball_text():
    return {"children": [text("B", 20, PLUM, 0, 18, BALL, name="letterTxt"),
                         text("", 34, PLUM, 0, 36, BALL, name="numberTxt")]}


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
    "RsPC_GameRoomInfoLeft": room_info(),
    "RsPC_GameWinnersChat": chat_and_winners(),
    "RsPC_ChatToggle_1": chat_toggle(),
    "RsPC_SendButton_1": send_button(),
    "RsPC_GameWinnersChat_Winner": winners_slot(),
    "RsPC_WinnerBadge_1": winner_badge(),
    "RsPC_GameNumberChart": number_chart(),
    "RsPC_GameRightButtons": collection_pattern_buttons(),
    "RsPC_NumberCallingBalGlowBg": ball_glow(),
    "RsPC_NumberCallingBallText": ball_text(),
    # The colour keys stand for the columns B, I, N, G and O, in the columns' colours.
    "RsPC_NumberCallingBall_pink": ball(COLUMNS[0], COLUMNS_DARK[0]),
    "RsPC_NumberCallingBall_blue": ball(COLUMNS[1], COLUMNS_DARK[1]),
    "RsPC_NumberCallingBall_green": ball(COLUMNS[2], COLUMNS_DARK[2]),
    "RsPC_NumberCallingBall_yellow": ball(COLUMNS[3], COLUMNS_DARK[3]),
    "RsPC_NumberCallingBall_red": ball(COLUMNS[4], COLUMNS_DARK[4]),
    "RsPC_Scrollbar_1_1024": scrollbar(),
    "RsPC_ScrollArrow_1": scroll_arrow(),
    "RsPC_NumberDaub_XPAnim_1": flying_xp(),
}


def scaled(node, s):
    # A JSON round trip, not a deep copy: a part used twice must be scaled once per use.
    node = json.loads(json.dumps(node))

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
