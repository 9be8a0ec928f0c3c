#!/usr/bin/env python3
"""Writes the store's art libraries (JSON art documents, see src/platform/art/FORMAT.md).

    python3 scripts/art/store_art.py

Libraries written under assets/art/ (settings asset id in brackets):
  popup_store.json          [25]  the store popup, its pack tile and the pack pictures of the four tabs
  popup_boosters_info.json  [97]  the boosters info popup
  sales/sale_direct_buy.json      the direct-buy sale offer (loaded by the record's "swf_url")
  sales/sale_launch_store.json    the sale offer that opens the store

Drawn for the 2048 x 1536 stage ("_2x" linkage names); the shapes and icons come from
make_hud_popup_art.py so the store looks like the rest of the game.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_hud_popup_art import (  # noqa: E402
    CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, PLUM, SHADOW, WHITE, booster_icon, chip_icon, circle, coin_icon, group,
    key_icon, lin, poly, rad, rect, star, text, write)

TILE_W, TILE_H = 500, 540
PICTURE_TOP, PICTURE_BOTTOM = 24, 248
BTN_W, BTN_H = 412, 104
TAB_LABELS = ["Chips", "Coins", "Boosters", "Keys"]
TAB_X, TAB_STEP = 170, 330


def close_button():
    def state(dy, top):
        return [circle(46, dy + 50, 46, "#000000", fill_alpha=0.25),
                circle(46, dy + 46, 46, grad=lin(top, "#B52A22"), line=WHITE, lw=6),
                group([rect(-30, -7, 60, 14, WHITE, corner=7)], x=46, y=dy + 46, rotation=45),
                group([rect(-30, -7, 60, 14, WHITE, corner=7)], x=46, y=dy + 46, rotation=-45)]
    return {"kind": "SimpleButton", "states": {"up": state(0, "#E5493E"), "over": state(0, "#F2635A"),
                                               "down": state(3, "#C93A30")}}


def pill(w, h, label, top, bottom, size=48, outline="#1A4A1A"):
    def state(dy, shine):
        return [rect(0, dy + 8, w, h, "#000000", corner=h * 0.66, fill_alpha=0.25),
                rect(0, dy, w, h, grad=lin(top, bottom), corner=h * 0.66, line=WHITE, lw=4),
                rect(h * 0.3, dy + 8, w - h * 0.6, h * 0.34, WHITE, corner=h * 0.34, fill_alpha=shine),
                text(0, dy + h / 2 - size * 0.7, w, size * 1.4, size, label, outline=outline)]
    return {"kind": "SimpleButton", "states": {"up": state(0, 0.28), "over": state(0, 0.4), "down": state(4, 0.18)}}


def currency_icon(currency, cx, cy, r):
    if currency == 2:
        return chip_icon(cx, cy, r)
    if currency == 3:
        return coin_icon(cx, cy, r)
    return []


def buy_button(currency):
    """The price button of a tile: the price sprite (text first) is the second child from the top."""
    top, bottom = ("#46C04A", "#2E9234") if currency == 1 else ("#3FA9F5", "#1F78C8")

    def state(dy, shine):
        left = 80 if currency != 1 else 0
        price = group([text(left, dy + 18, 300, 70, 54, "0", outline="#123A12", align="left")]
                      + currency_icon(currency, 36, dy + BTN_H / 2, 34))
        return [rect(0, dy + 8, BTN_W, BTN_H, "#000000", corner=BTN_H * 0.66, fill_alpha=0.25),
                rect(0, dy, BTN_W, BTN_H, grad=lin(top, bottom), corner=BTN_H * 0.66, line=WHITE, lw=5),
                price,
                rect(BTN_H * 0.3, dy + 8, BTN_W - BTN_H * 0.6, BTN_H * 0.3, WHITE, corner=BTN_H * 0.3,
                     fill_alpha=shine)]
    return {"kind": "SimpleButton", "states": {"up": state(0, 0.3), "over": state(0, 0.42), "down": state(4, 0.18)}}


def ribbon_clip():
    """Frames: 1 none, 2 discount, 3 more, 4 most popular, 5 best seller, 6 amount more."""
    looks = [None, ("SALE", "#E5493E", "#B52A22"), ("MORE", "#3CC13B", "#1E7A2A"),
             ("MOST POPULAR", "#D6246E", "#A8124F"), ("BEST SELLER", "#FFA31A", "#C0560E"),
             ("MORE", "#7B3FA0", "#4B1F70")]
    children = []
    for frame, look in enumerate(looks, start=1):
        if not look:
            continue
        label, a, b = look
        children.append(group([
            poly([0, 0, 380, 0, 410, 36, 380, 72, 0, 72], grad=lin(a, b), line=WHITE, lw=4),
            poly([0, 72, 24, 72, 24, 96], "#5A0A24", alpha=0.8),
        ], x=-24, y=24, frames=[frame, frame]))
        children.append(text(-10, 36, 380, 50, 34, label, outline="#3A0A1A", name="txt", frames=[frame, frame]))
    return {"kind": "MovieClip", "frames": 6, "children": children}


def count_plate():
    """The count of units a pack gives: frames by currency, the figure alone in txt (the plate is
    the tile's, so that centring the clip centres the figure)."""
    return {"kind": "MovieClip", "frames": 3,
            "children": [text(0, 0, 260, 76, 62, "0", color=GOLD_LIGHT, outline="#5A3A00", align="left", name="txt")]}


def old_count():
    return {"kind": "MovieClip", "frames": 3,
            "children": [text(0, 0, 200, 50, 40, "0", color=WHITE, outline="#2B1055", align="left", name="txt")]}


def tile():
    """A pack tile; frames by sale type: 1 regular, 2 more, 3 discount."""
    def body(frame, top, glow):
        parts = [rect(0, 8, TILE_W, TILE_H, "#000000", corner=60, fill_alpha=0.22, frames=[frame, frame]),
                 rect(0, 0, TILE_W, TILE_H, CREAM, corner=60, line=GOLD, lw=10, frames=[frame, frame]),
                 rect(24, PICTURE_TOP, TILE_W - 48, PICTURE_BOTTOM - PICTURE_TOP, grad=rad(glow, top), corner=44,
                      frames=[frame, frame]),
                 rect(100, 314, 300, 80, "#3A2A4D", corner=60, fill_alpha=0.85, frames=[frame, frame])]
        for i in range(8):
            parts.append(group([poly([0, 0, -26, -100, 26, -100], WHITE, alpha=0.12)], x=TILE_W / 2,
                               y=(PICTURE_TOP + PICTURE_BOTTOM) / 2,
                               rotation=i * 45, frames=[frame, frame]))
        return parts
    children = body(1, "#4A6FD1", "#9FD3FF") + body(2, "#1E7A2A", "#9BEA8A") + body(3, "#A8124F", "#FF9AC0")
    # The plate under the struck-through figure the sale compares with, between the picture and the count.
    children.append(rect(150, PICTURE_BOTTOM + 6, 200, 52, "#2B1055", corner=52, fill_alpha=0.7, frames=[2, 3]))
    children += [
        {"name": "saleCountMc", "symbol": "RsPC_StoreOldCount_2x", "x": 160, "y": PICTURE_BOTTOM + 8, "frames": [2, 3]},
        {"name": "rewardMc", "symbol": "RsPC_StoreCountPlate_2x", "x": 130, "y": 316},
        {"name": "btn", "symbol": "RsPC_StoreBuyBtn_2x", "x": (TILE_W - BTN_W) / 2, "y": 414},
        {"name": "ribbonMc", "symbol": "RsPC_StoreRibbon_2x", "x": 0, "y": 0},
    ]
    return {"kind": "MovieClip", "frames": 3, "children": children}


def buy_clip():
    return {"kind": "MovieClip", "frames": 3,
            "children": [{"name": "btn", "symbol": "RsPC_StoreBuyBtn%d_2x" % c, "frames": [c, c]} for c in (1, 2, 3)]}


def pictures(draw):
    """Six frames of one tab's pack pictures, growing with the pack; drawn in tile space."""
    children = []
    for frame in range(1, 7):
        children.append(group(draw(frame), frames=[frame, frame]))
    return {"kind": "MovieClip", "frames": 6, "children": children}


def pile(icon, frame, r=56):
    # The pile stays inside the picture area (PICTURE_TOP to PICTURE_BOTTOM), clear of the old price below.
    spots = [(0, 0), (-70, 30), (70, 30), (-35, -50), (35, -50), (0, 60), (-110, -20), (110, -20), (0, -100)]
    k = 0.8
    cy = PICTURE_BOTTOM - 98
    parts = [circle(250, cy, 96, WHITE, fill_alpha=0.18)]
    for dx, dy in spots[:min(len(spots), frame + 2)]:
        parts += icon(250 + dx * k, cy + 4 + dy * k, r * k)
    if frame >= 5:
        parts += [star(250 + 150, PICTURE_TOP + 40, 22, WHITE, inner=0.4),
                  star(250 - 160, PICTURE_TOP + 66, 16, WHITE, inner=0.4)]
    return parts


def chips_pictures():
    return pictures(lambda f: pile(chip_icon, f))


def coins_pictures():
    return pictures(lambda f: pile(coin_icon, f))


def booster_pictures():
    return pictures(lambda f: pile(booster_icon, f, 52))


def keys_pictures():
    return pictures(lambda f: pile(lambda cx, cy, r: key_icon(cx, cy, r, -30), f, 64))


def awning(w):
    """The shop's striped awning along the panel's top."""
    parts = []
    stripes = 14
    sw = w / stripes
    for i in range(stripes):
        colour = "#E5493E" if i % 2 == 0 else WHITE
        parts.append(rect(i * sw, 0, sw + 1, 80, colour))
        parts.append(circle(i * sw + sw / 2, 80, sw / 2, colour))
    parts.append(rect(0, -10, w, 22, grad=lin("#B52A22", "#7A1A14"), corner=10))
    return parts


def tab_button(index, label):
    icon = [chip_icon, coin_icon, booster_icon, lambda cx, cy, r: key_icon(cx, cy, r, -30)][index]
    w, h = 310, 120

    def state(dy, top, bottom):
        return ([rect(0, dy + 8, w, h, "#000000", corner=60, fill_alpha=0.25),
                 rect(0, dy, w, h, grad=lin(top, bottom), corner=60, line=WHITE, lw=5)]
                + icon(62, dy + h / 2, 40)
                + [text(100, dy + 32, 204, 56, 40, label, outline="#2B1055", align="left")])
    return {"kind": "SimpleButton", "states": {"up": state(0, "#7B3FA0", "#4B1F70"),
                                               "over": state(0, "#9556BC", "#5B2A88"),
                                               "down": state(4, "#6A3290", "#3E1760")}}


def store_popup():
    x0, y0, w, h = 110, 40, 1828, 1456
    children = [group([rect(0, 0, w, h, CREAM, corner=90, line=GOLD, lw=12, shadow=SHADOW),
                       rect(30, 150, w - 60, h - 180, "#FFFDF5", corner=64, fill_alpha=0.7)], x=x0, y=y0),
                group(awning(w - 120), x=x0 + 60, y=y0 + 14),
                poly([1024 - 300, 20, 1024 + 300, 20, 1024 + 340, 80, 1024 + 300, 140, 1024 - 300, 140, 1024 - 340, 80],
                     grad=lin("#D6246E", "#A8124F"), line="#7A0C38", lw=6),
                text(1024 - 300, 42, 600, 80, 64, "SHOP", outline="#5A0A24"),
                {"kind": "MovieClip", "name": "tabselectionMc", "symbol": "RsPC_StoreTabSelection_2x"},
                text(160, 1438, 1728, 48, 34, "", color=PLUM, bold=True, name="promotionTopTxt")]
    for i, label in enumerate(TAB_LABELS):
        children.append({"name": "tab%dBtn" % i, "symbol": "RsPC_StoreTab%d_2x" % i, "x": TAB_X + i * TAB_STEP, "y": 160})
    children += [
        {"name": "infoBtn", "symbol": "RsPC_StoreInfoBtn_2x", "x": 1496, "y": 170},
        {"name": "chipsToCoinsBtn", "symbol": "RsPC_StoreSwapBtn_2x", "x": 1400, "y": 176},
        {"name": "closeBtn", "symbol": "RsPC_StoreCloseBtn_2x", "x": x0 + w - 80, "y": y0 - 20},
    ]
    return {"children": children}


def tab_selection():
    children = []
    for i in range(4):
        children.append(group([rect(-14, -14, 338, 148, GOLD_LIGHT, corner=74, fill_alpha=0.95),
                               rect(-6, -6, 322, 132, WHITE, corner=66, fill_alpha=0.6)],
                              x=TAB_X + i * TAB_STEP, y=160, frames=[i + 1, i + 1]))
    return {"kind": "MovieClip", "frames": 4, "children": children}


def info_button():
    def state(dy, top):
        return [circle(50, dy + 54, 50, "#000000", fill_alpha=0.25),
                circle(50, dy + 50, 50, grad=lin(top, "#1F78C8"), line=WHITE, lw=6),
                text(0, dy + 12, 100, 76, 64, "i", outline="#0A2A5A")]
    return {"kind": "SimpleButton", "states": {"up": state(0, "#3FA9F5"), "over": state(0, "#5CB8F8"),
                                               "down": state(3, "#2F90DA")}}


def store_library():
    return {"library": "popup_store", "symbols": {
        "RsPC_PopupStore_2x": store_popup(),
        "RsPC_StoreTabSelection_2x": tab_selection(),
        "RsPC_StoreTab0_2x": tab_button(0, "Chips"),
        "RsPC_StoreTab1_2x": tab_button(1, "Coins"),
        "RsPC_StoreTab2_2x": tab_button(2, "Boosters"),
        "RsPC_StoreTab3_2x": tab_button(3, "Keys"),
        "RsPC_StoreInfoBtn_2x": info_button(),
        "RsPC_StoreSwapBtn_2x": pill(200, 90, "SWAP", "#FFA31A", "#C0560E", 40, "#5A2A00"),
        "RsPC_StoreCloseBtn_2x": close_button(),
        "RsPC_PopupStore_Slot_2x": tile(),
        "RsPC_StoreRibbon_2x": ribbon_clip(),
        "RsPC_StoreCountPlate_2x": count_plate(),
        "RsPC_StoreOldCount_2x": old_count(),
        "RsPC_StoreBuyBtn_2x": buy_clip(),
        "RsPC_StoreBuyBtn1_2x": buy_button(1),
        "RsPC_StoreBuyBtn2_2x": buy_button(2),
        "RsPC_StoreBuyBtn3_2x": buy_button(3),
        "RsPC_PopupStore_ChipsPacks_2x": chips_pictures(),
        "RsPC_PopupStore_CoinsPacks_2x": coins_pictures(),
        "RsPC_PopupStore_PPPacks_2x": booster_pictures(),
        "RsPC_PopupStore_KeysPack_2x": keys_pictures(),
    }}


BOOSTER_COLOURS = ["#FF4D4D", "#2D8CFF", "#3CC13B", "#FFA31A", "#D6246E", "#7B3FA0", "#3FA9F5", "#C98A00",
                   "#1E7A2A"]


def boosters_info():
    x0, y0, w, h = 224, 120, 1600, 1300
    children = [group([rect(0, 0, w, h, CREAM, corner=90, line=GOLD, lw=12, shadow=SHADOW)], x=x0, y=y0),
                poly([1024 - 380, y0 - 30, 1024 + 380, y0 - 30, 1024 + 420, y0 + 40, 1024 + 380, y0 + 110,
                      1024 - 380, y0 + 110, 1024 - 420, y0 + 40], grad=lin("#D6246E", "#A8124F"), line="#7A0C38",
                     lw=6),
                text(1024 - 380, y0 - 10, 760, 80, 60, "", outline="#5A0A24", name="titleTxt")]
    for i in range(9):
        col, row = i % 3, i // 3
        x, y = x0 + 60 + col * 500, y0 + 170 + row * 360
        children += [rect(x, y, 470, 330, WHITE, corner=50, line="#E6D6F2", lw=4),
                     group(booster_icon(x + 80, y + 80, 56)),
                     circle(x + 80, y + 80, 24, BOOSTER_COLOURS[i], fill_alpha=0.0),
                     text(x + 146, y + 50, 316, 60, 34, "", color=PLUM, align="left", name="titleTxt%d" % (i + 1)),
                     text(x + 30, y + 160, 410, 150, 30, "", color=PLUM, bold=False, align="left",
                          name="descTxt%d" % (i + 1))]
    children.append({"name": "closeBtn", "symbol": "RsPC_BoostersInfoCloseBtn_2x", "x": x0 + w - 80, "y": y0 - 20})
    return {"children": children}


def boosters_library():
    return {"library": "popup_boosters_info", "symbols": {
        "RsPC_PopupBoostersInfo_2x": boosters_info(),
        "RsPC_BoostersInfoCloseBtn_2x": close_button(),
    }}


def reward_slot():
    """Frames by reward type 1 chips, 2 coins, 3 boosters, 4 keys; the quantity in txt."""
    icons = [chip_icon, coin_icon, booster_icon, lambda cx, cy, r: key_icon(cx, cy, r, -30)]
    children = [circle(110, 110, 110, WHITE, fill_alpha=0.9), circle(110, 110, 96, grad=rad("#FFF6E0", "#FFE2A8"))]
    for frame, icon in enumerate(icons, start=1):
        children.append(group(icon(110, 100, 62), frames=[frame, frame]))
    children.append(text(-20, 200, 260, 70, 52, "0", color=WHITE, outline="#2B1055", name="txt"))
    return {"kind": "MovieClip", "frames": 4, "children": children}


def sale_frame(w, h, title_colours):
    a, b = title_colours
    return [rect(0, 0, w, h, grad=lin("#2B1055", "#4A6FD1"), corner=90, line=GOLD, lw=12, shadow=SHADOW),
            circle(220, 260, 180, WHITE, fill_alpha=0.06), circle(w - 200, h - 220, 240, WHITE, fill_alpha=0.06),
            poly([w / 2 - 520, -30, w / 2 + 520, -30, w / 2 + 570, 50, w / 2 + 520, 130, w / 2 - 520, 130,
                  w / 2 - 570, 50], grad=lin(a, b), line="#7A0C38", lw=6)]


def direct_buy_offer():
    x0, y0, w, h = 274, 170, 1500, 1200
    children = [group(sale_frame(w, h, ("#D6246E", "#A8124F")), x=x0, y=y0),
                text(x0 + 200, y0 - 10, w - 400, 90, 66, "", outline="#5A0A24", name="txt1"),
                text(x0 + 100, y0 + 150, w - 200, 70, 50, "", color=GOLD_LIGHT, outline="#2B1055", name="txt2"),
                text(x0 + 100, y0 + 230, w - 200, 60, 36, "", bold=False, name="txt3")]
    for i in range(4):
        children.append({"name": "pack%d" % i, "symbol": "RsPC_SaleRewardSlot_2x", "x": x0 + 140 + i * 320,
                         "y": y0 + 340})
    children += [
        group([star(0, 0, 120, grad=lin("#FFE066", GOLD_DARK), inner=0.72, points=16, line="#B87800", lw=4)],
              x=x0 + w - 130, y=y0 + 200),
        text(x0 + w - 240, y0 + 176, 220, 50, 30, "", color=PLUM, name="txt4"),
        text(x0 + 100, y0 + 700, w - 200, 80, 56, "", color=WHITE, outline="#2B1055", name="txt5"),
        {"name": "buyBtn", "symbol": "RsPC_SaleBuyBtn_2x", "x": x0 + w / 2 - 260, "y": y0 + 860},
        {"name": "closeBtn", "symbol": "RsPC_SaleCloseBtn_2x", "x": x0 + w - 80, "y": y0 - 20},
    ]
    return {"children": children}


def launch_store_offer():
    x0, y0, w, h = 374, 220, 1300, 1100
    icon = {"kind": "MovieClip", "frames": 1, "children": pile(chip_icon, 6, 64)}
    children = [group(sale_frame(w, h, ("#FFA31A", "#C0560E")), x=x0, y=y0),
                text(x0 + 150, y0 - 10, w - 300, 90, 66, "", outline="#5A2A00", name="txt1"),
                {"name": "packIconMc", "symbol": "RsPC_SalePackIcon_2x", "x": x0 + w / 2 - 250, "y": y0 + 130},
                text(x0 + 80, y0 + 560, w - 160, 80, 54, "", color=GOLD_LIGHT, outline="#2B1055", name="txt2"),
                text(x0 + 80, y0 + 660, w - 160, 100, 38, "", bold=False, name="txt3"),
                {"name": "openStoreBtn", "symbol": "RsPC_SaleOpenStoreBtn_2x", "x": x0 + w / 2 - 260, "y": y0 + 820},
                {"name": "closeBtn", "symbol": "RsPC_SaleCloseBtn_2x", "x": x0 + w - 80, "y": y0 - 20}]
    return {"children": children}, icon


def sale_library(kind):
    if kind == "direct":
        return {"library": "sale_direct_buy", "symbols": {
            "RsPC_SaleDirectBuy_2x": direct_buy_offer(),
            "RsPC_SaleRewardSlot_2x": reward_slot(),
            "RsPC_SaleBuyBtn_2x": pill(520, 130, "BUY NOW", "#46C04A", "#2E9234", 60),
            "RsPC_SaleCloseBtn_2x": close_button(),
        }}
    offer, icon = launch_store_offer()
    return {"library": "sale_launch_store", "symbols": {
        "RsPC_SaleLaunchStore_2x": offer,
        "RsPC_SalePackIcon_2x": icon,
        "RsPC_SaleOpenStoreBtn_2x": pill(520, 130, "OPEN SHOP", "#46C04A", "#2E9234", 56),
        "RsPC_SaleCloseBtn_2x": close_button(),
    }}


if __name__ == "__main__":
    os.makedirs(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", "sales"), exist_ok=True)
    write("popup_store.json", store_library())
    write("popup_boosters_info.json", boosters_library())
    write(os.path.join("sales", "sale_direct_buy.json"), sale_library("direct"))
    write(os.path.join("sales", "sale_launch_store.json"), sale_library("launch"))
