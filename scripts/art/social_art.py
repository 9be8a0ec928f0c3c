#!/usr/bin/env python3
"""Writes the social popups' art libraries (JSON art documents, see src/platform/art/FORMAT.md).

    python3 scripts/art/social_art.py

Libraries written under assets/art/ (settings asset id in brackets):
  popup_gifts.json    [77]   the gifts popup: frame with its two tabs, an accept slot, a send slot
  popup_friends.json  [198]  the friends selector: 60 friend cells with check boxes, select-all,
                             the send button and the scroll bar

Drawn for the 2048 x 1536 stage: the popup classes carry the "_2x" suffix; the friends selector
file is loaded by its class name, which the library holds with and without the suffix. Shapes and icons come from make_hud_popup_art.py.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

from make_hud_popup_art import (CREAM, GOLD, PLUM, SHADOW, WHITE, booster_icon, chip_icon, circle, group,  # noqa: E402
                                key_icon, lin, poly, rect, star, text, write)

GREEN = ("#46C04A", "#2E9234")
SKY = ("#3FA9F5", "#1F78C8")
MAGENTA = ("#D6246E", "#A8124F")

# The popup's frame in stage coordinates (it is scaled to 0.9 about the stage's centre). It is as
# wide as an accept slot's row of twelve sender pictures needs (the layout's 2x count).
FRAME_X, FRAME_Y, FRAME_W, FRAME_H = 10, 150, 2028, 1250
# The band inside the frame that the slots stand in, from the frame's left and right edges.
BAND_INSET = 44


def close_button():
    def state(dy, top):
        return [circle(46, dy + 50, 46, "#000000", fill_alpha=0.25),
                circle(46, dy + 46, 46, grad=lin(top, "#B52A22"), line=WHITE, lw=6),
                group([rect(-30, -7, 60, 14, WHITE, corner=7)], x=46, y=dy + 46, rotation=45),
                group([rect(-30, -7, 60, 14, WHITE, corner=7)], x=46, y=dy + 46, rotation=-45)]
    return {"kind": "SimpleButton", "states": {"up": state(0, "#E5493E"), "over": state(0, "#F2635A"),
                                               "down": state(3, "#C93A30")}}


def button(w, h, label, colours, size=40, outline="#1A4A1A"):
    """A pill button; its label is the second part from the top, where button texts are written."""
    top, bottom = colours

    def state(dy, shine):
        return [
            rect(0, dy + 6, w, h, "#000000", corner=h * 0.66, fill_alpha=0.25),
            rect(0, dy, w, h, grad=lin(top, bottom), corner=h * 0.66, line=WHITE, lw=3),
            rect(h * 0.25, dy + 6, w - h * 0.5, h * 0.34, WHITE, corner=h * 0.34, fill_alpha=shine),
            text(0, dy + h / 2 - size * 0.68, w, size * 1.4, size, label, outline=outline),
            rect(w / 2 - 1, dy + h - 2, 2, 2, WHITE, fill_alpha=0.01),
        ]
    return {"kind": "SimpleButton", "states": {"up": state(0, 0.28), "over": state(0, 0.4), "down": state(4, 0.16)}}


def gift_box(cx, cy, r, top="#E0409A", bottom="#A8124F"):
    return [
        rect(cx - r, cy - r * 0.3, 2 * r, r * 1.2, grad=lin(top, bottom), corner=r * 0.15, line=WHITE, lw=r * 0.06),
        rect(cx - r * 1.1, cy - r * 0.6, 2.2 * r, r * 0.4, grad=lin("#FF7BC0", top), corner=r * 0.1, line=WHITE,
             lw=r * 0.05),
        rect(cx - r * 0.14, cy - r * 0.6, r * 0.28, r * 1.5, grad=lin("#FFE27A", "#E09A00")),
        poly([cx, cy - r * 0.6, cx - r * 0.7, cy - r * 1.1, cx - r * 0.5, cy - r * 0.6], "#FFC933"),
        poly([cx, cy - r * 0.6, cx + r * 0.7, cy - r * 1.1, cx + r * 0.5, cy - r * 0.6], "#FFC933"),
    ]


def kind_icon(r):
    """The three gift kinds, one a frame: chips, boosters, keys."""
    c = r
    return {"kind": "MovieClip", "frames": 3, "children": [
        group(chip_icon(c, c, r), frames=[1, 1]),
        group(booster_icon(c, c, r), frames=[2, 2]),
        group([circle(c, c, r, grad=lin("#7B3FA0", "#4A2070"), line=GOLD, lw=6)] + key_icon(c, c, r * 0.85),
              frames=[3, 3]),
    ]}


def tab_title(w, h, current):
    colours = MAGENTA if current else ("#B9A8D6", "#7C6A9E")
    return [
        rect(0, 0, w, h, grad=lin(*colours), corner=40, line=WHITE, lw=5),
        rect(30, 8, w - 60, 22, WHITE, corner=22, fill_alpha=0.25 if current else 0.12),
    ]


def gift_popup():
    w, h = FRAME_W, FRAME_H
    x, y = FRAME_X, FRAME_Y
    panel = [
        rect(0, 0, w, h, CREAM, corner=90, line=GOLD, lw=12, shadow=SHADOW),
        rect(30, 30, w - 60, h - 60, "#FFFDF5", corner=64, fill_alpha=0.7),
    ]
    for i in range(7):
        panel.append(circle(140 + i * (w - 280) / 6, h - 40, 10, GOLD, fill_alpha=0.35))
    ribbon = [
        poly([w / 2 - 420, -20, w / 2 + 420, -20, w / 2 + 470, 55, w / 2 + 420, 130, w / 2 - 420, 130,
              w / 2 - 470, 55], grad=lin(*MAGENTA), line="#7A0C38", lw=6),
        rect(w / 2 - 390, -6, 780, 28, WHITE, corner=28, fill_alpha=0.18),
    ] + gift_box(w / 2 - 330, 70, 46) + gift_box(w / 2 + 330, 70, 46, "#3FA9F5", "#1F5FA8")
    tabs_x = w / 2 - 540
    strip = {"name": "tabTitleMc", "symbol": "RsPC_PopupGift_TabStrip_2x", "x": x + tabs_x, "y": y + 150}
    return {"children": [
        group(panel, x=x, y=y),
        rect(x + BAND_INSET, y + 236, w - 2 * BAND_INSET, h - 300, "#F6E7C8", corner=50, line="#E8D2A0",
             lw=4),
        group(ribbon, x=x, y=y),
        text(x + w / 2 - 300, y + 20, 600, 90, 64, "Gifts", name="titleTxt", outline="#5A0A2E"),
        strip,
        {"name": "closeBtn", "symbol": "RsPC_PopupGift_CloseBtn_2x", "x": x + w - 80, "y": y - 34},
    ]}


def tab_strip():
    """Frame 1 shows the accept tab in front, frame 2 the send tab; the two title clips stay."""
    tab_w, tab_h = 520, 96
    second = tab_w + 40
    return {"kind": "MovieClip", "frames": 2, "children": [
        group(tab_title(tab_w, tab_h, True), x=0, y=0, frames=[1, 1]),
        group(tab_title(tab_w, tab_h, False), x=second, y=10, frames=[1, 1]),
        group(tab_title(tab_w, tab_h, False), x=0, y=10, frames=[2, 2]),
        group(tab_title(tab_w, tab_h, True), x=second, y=0, frames=[2, 2]),
        {"name": "titleMc0", "symbol": "RsPC_PopupGift_TabTitle_2x", "x": 0, "y": 0},
        {"name": "titleMc1", "symbol": "RsPC_PopupGift_TabTitle_2x", "x": second, "y": 0},
    ]}


def tab_title_symbol():
    """A tab's title: its text over a clear area that takes the clicks."""
    tab_w, tab_h = 520, 96
    return {"kind": "MovieClip", "frames": 1, "children": [
        rect(0, 0, tab_w, tab_h, WHITE, corner=40, fill_alpha=0.01),
        text(0, tab_h / 2 - 30, tab_w, 60, 42, "", name="txt", outline="#5A0A2E"),
    ]}


# An accept slot stands at x 220 of the popup and places its sender pictures from x 256, 124 apart
# and 112 wide, twelve at most: the row ends at x 1732.
SLOT_X = 220
PICTURES_X, PICTURES_END = 256, 1732


def accept_slot():
    # The card starts left of the slot's origin so that it stands centred in the frame's band.
    x = FRAME_X + BAND_INSET + 20 - SLOT_X
    w, h = FRAME_W - 2 * (BAND_INSET + 20), 250
    strip_x = x + 224
    assert PICTURES_END + 10 <= x + w - 12, "the strip holds the row of twelve"
    return {"children": [
        rect(x, 0, w, h, WHITE, corner=60, line="#E8B949", lw=6, shadow={"color": "#000000", "alpha": 0.18,
                                                                         "distance": 6, "angle": 90, "blur": 8}),
        rect(x + 14, 14, 190, h - 28, "#FFF1D0", corner=48),
        {"name": "iconMc", "symbol": "RsPC_PopupGift_KindIcon_2x", "x": x + 34, "y": 50, "scaleX": 1.0,
         "scaleY": 1.0},
        text(x + 230, 24, 1100, 56, 38, "", name="txt", color=PLUM, align="left", bold=True),
        # The senders' row starts with a wrapped gift, so that a row of one or two faces still looks
        # full, and holds a whole row of twelve after it.
        rect(strip_x, 88, x + w - 12 - strip_x, 140, grad=lin("#F6ECFF", "#FFE3F1", angle=0), corner=40,
             fill_alpha=0.9),
        circle((strip_x + PICTURES_X) / 2, 158, 62, WHITE, fill_alpha=0.6),
    ] + gift_box((strip_x + PICTURES_X) / 2, 166, 44) + [
        star(strip_x + 18, 116, 16, "#FFC933", inner=0.45),
        star(PICTURES_X - 14, 204, 12, "#FFC933", inner=0.45),
        {"name": "acceptBtn", "symbol": "RsPC_PopupGift_AcceptBtn_2x", "x": x + w - 330, "y": 12},
    ]}


# The send tab places slots 412 apart from x 402 (centred as if there were four); a slot's card is
# drawn from SEND_X so that the three stand centred in the frame.
SEND_W, SEND_X = 400, 10


def send_slot():
    w, h, x = SEND_W, 560, SEND_X
    return {"children": [
        rect(x, 0, w, h, WHITE, corner=60, line="#E8B949", lw=6, shadow={"color": "#000000", "alpha": 0.18,
                                                                         "distance": 6, "angle": 90, "blur": 8}),
        rect(x + 20, 20, w - 40, 250, "#FFF1D0", corner=48),
        circle(x + w / 2, 145, 120, "#FFFFFF", fill_alpha=0.6),
        {"name": "iconMc", "symbol": "RsPC_PopupGift_KindIcon_2x", "x": x + w / 2 - 90, "y": 55, "scaleX": 1.8,
         "scaleY": 1.8},
        text(x + 20, 292, w - 40, 110, 34, "", name="txt", color=PLUM, wrap=True),
        {"name": "sendBtn", "symbol": "RsPC_PopupGift_SendBtn_2x", "x": x + 50, "y": 430},
        {"name": "requestBtn", "symbol": "RsPC_PopupGift_RequestBtn_2x", "x": x + 50, "y": 430},
    ]}


def gifts_library():
    return {"library": "popup_gifts", "symbols": {
        "RsPC_PopupGift_CloseBtn_2x": close_button(),
        "RsPC_PopupGift_KindIcon_2x": kind_icon(50),
        "RsPC_PopupGift_AcceptBtn_2x": button(300, 72, "ACCEPT", GREEN, size=36),
        "RsPC_PopupGift_SendBtn_2x": button(300, 96, "SEND", GREEN, size=40),
        "RsPC_PopupGift_RequestBtn_2x": button(300, 96, "ASK", SKY, size=40, outline="#103A6A"),
        "RsPC_PopupGift_TabTitle_2x": tab_title_symbol(),
        "RsPC_PopupGift_TabStrip_2x": tab_strip(),
        "RsPC_PopupGift_2x": gift_popup(),
        "RsPC_PopupGift_AcceptSlot_2x": accept_slot(),
        "RsPC_PopupGift_SendGiftSlot_2x": send_slot(),
    }}


# ---------------------------------------------------------------- library 198: friends selector

CELL_W, CELL_H = 350, 150
PITCH_X, PITCH_Y = 370, 168
GRID_X, GRID_Y = 70, 250
VISIBLE_ROWS = 3


def check_box(size=56):
    return {"kind": "MovieClip", "frames": 2, "children": [
        rect(0, 0, size, size, WHITE, corner=size * 0.3, line="#A8124F", lw=5),
        poly([size * 0.18, size * 0.5, size * 0.4, size * 0.75, size * 0.84, size * 0.18, size * 0.92, size * 0.28,
              size * 0.42, size * 0.92, size * 0.1, size * 0.58], "#2E9234", frames=[2, 2]),
    ]}


def friend_cell():
    return {"children": [
        rect(0, 0, CELL_W, CELL_H, WHITE, corner=44, line="#E8D2A0", lw=4),
        circle(130, 55, 56, "#EFE6FF"),
        {"name": "checkBox", "symbol": "RsPC_FriendsSelector_Check_2x", "x": 14, "y": 30},
        text(14, 108, CELL_W - 28, 38, 28, "", name="nameTxt", color=PLUM),
    ]}


def scrollbar_art(height):
    arrow = 64

    def arrow_button(up):
        tip = [arrow / 2, 16, arrow - 14, arrow - 18, 14, arrow - 18] if up else \
              [14, 18, arrow - 14, 18, arrow / 2, arrow - 16]

        def state(shade):
            return [circle(arrow / 2, arrow / 2, arrow / 2, grad=lin(*shade), line=WHITE, lw=4),
                    poly(tip, WHITE)]
        return {"kind": "SimpleButton", "states": {"up": state(SKY), "over": state(("#5CB8F7", "#2A86D6")),
                                                   "down": state(("#2F8FD8", "#175F9F"))}}

    return {
        "arrows": (arrow_button(True), arrow_button(False)),
        "part": {"name": "scrollbar", "x": GRID_X + 4 * PITCH_X + 10, "y": GRID_Y, "children": [
            {"name": "scrollBase", "children": [rect(arrow / 2 - 14, 0, 28, height, "#E8D2A0", corner=28)]},
            {"name": "dragMc", "children": [rect(arrow / 2 - 20, 0, 40, 100, grad=lin(*MAGENTA), corner=40,
                                                 line=WHITE, lw=3)]},
            {"name": "upBtn", "symbol": "RsPC_FriendsSelector_Up_2x"},
            {"name": "downBtn", "symbol": "RsPC_FriendsSelector_Down_2x"},
        ]},
    }


def friends_library():
    mask_h = VISIBLE_ROWS * PITCH_Y - (PITCH_Y - CELL_H)
    bar = scrollbar_art(mask_h - 64)
    cells = [{"symbol": "RsPC_FriendsSelector_Cell_2x"} for _ in range(60)]
    w, h = 1700, 1060
    x, y = 174, 200
    invite = {"name": "inviteMc", "x": x, "y": y, "children": [
        text(70, 150, w - 140, 60, 36, "", name="desc_txt", color=PLUM),
        {"name": "slotsPool", "x": GRID_X, "y": GRID_Y, "children": cells},
        {"name": "slotsMask", "children": [rect(GRID_X - 6, GRID_Y - 6, 4 * PITCH_X + 2, mask_h + 12, "#000000")]},
        bar["part"],
        {"name": "selectAllCheckBox", "symbol": "RsPC_FriendsSelector_Check_2x", "x": 80, "y": h - 180},
        text(150, h - 176, 400, 50, 34, "Select all", color=PLUM, align="left"),
        {"name": "sendBtn", "symbol": "RsPC_FriendsSelector_SendBtn_2x", "x": w - 420, "y": h - 200},
    ]}
    panel = [
        rect(0, 0, w, h, CREAM, corner=90, line=GOLD, lw=12, shadow=SHADOW),
        rect(30, 30, w - 60, h - 60, "#FFFDF5", corner=64, fill_alpha=0.7),
        rect(GRID_X - 20, GRID_Y - 20, 4 * PITCH_X + 110, mask_h + 40, "#F6E7C8", corner=40),
        poly([w / 2 - 420, -20, w / 2 + 420, -20, w / 2 + 470, 55, w / 2 + 420, 130, w / 2 - 420, 130,
              w / 2 - 470, 55], grad=lin(*MAGENTA), line="#7A0C38", lw=6),
        rect(w / 2 - 390, -6, 780, 28, WHITE, corner=28, fill_alpha=0.18),
        text(w / 2 - 400, 20, 800, 90, 60, "Invite Friends", outline="#5A0A2E"),
    ]
    mc = {"children": [
        group(panel, x=x, y=y),
        invite,
        {"name": "closeBtn", "symbol": "RsPC_FriendsSelector_CloseBtn_2x", "x": x + w - 80, "y": y - 34},
    ]}
    return {"library": "popup_friends", "symbols": {
        "RsPC_FriendsSelector_CloseBtn_2x": close_button(),
        "RsPC_FriendsSelector_Check_2x": check_box(),
        "RsPC_FriendsSelector_Cell_2x": friend_cell(),
        "RsPC_FriendsSelector_SendBtn_2x": button(340, 100, "INVITE", GREEN, size=42),
        "RsPC_FriendsSelector_Up_2x": bar["arrows"][0],
        "RsPC_FriendsSelector_Down_2x": bar["arrows"][1],
        "RsPC_FriendsSelector_Mc_2x": mc,
        # The file's class, under its plain name and with the resolution suffix the class
        # loader adds.
        "FriendsSelectorFile": {"children": [{"name": "mc", "symbol": "RsPC_FriendsSelector_Mc_2x"}]},
        "FriendsSelectorFile_2x": {"children": [{"name": "mc", "symbol": "RsPC_FriendsSelector_Mc_2x"}]},
    }}


if __name__ == "__main__":
    write("popup_gifts.json", gifts_library())
    write("popup_friends.json", friends_library())
