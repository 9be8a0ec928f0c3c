#!/usr/bin/env python3
"""Writes the HUD's watch-an-advert buttons (assets/art/hud_watch_ad.json), the art the advert
configuration's "hud_icon_asset" names. Its main symbol holds "credits_mc" and "coins_mc", one
button each; each has "mc" with the label "txt" and "iconMc" (frame 1 chips, frame 2 coins).
The HUD scales a button by 1.4 and puts its origin at (70, 70) of the icon; a button drawn from
-35 to 72 across and -50 to 57 down lines up with the other HUD icons of the column.

    python3 scripts/art/hud_watch_ad_art.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_hud_popup_art import (  # noqa: E402
    WHITE, chip_icon, circle, coin_icon, group, lin, poly, rect, shifted, text, write)

LEFT, SIDE = -50, 107
# The other icons are centred on their bounds; this art is placed by its origin.
SHIFT_X = 15


def play_badge(cx, cy, r):
    """A small "video" badge: a white disc with a magenta play triangle."""
    return [circle(cx, cy + 2, r, "#000000", alpha=0.25),
            circle(cx, cy, r, WHITE, line="#A8124F", lw=3),
            poly([cx - r * 0.35, cy - r * 0.5, cx + r * 0.55, cy, cx - r * 0.35, cy + r * 0.5], "#D6246E")]


def currency_clip():
    """Frame 1 the chip, frame 2 the coin, centred in the button's picture."""
    cx, cy, r = LEFT + SIDE / 2, LEFT + 42, 28
    return {"kind": "MovieClip", "frames": 2, "children": [
        group(chip_icon(cx, cy, r), frames=[1, 1]),
        group(coin_icon(cx, cy, r), frames=[2, 2])]}


def watch_button():
    """A rounded square in the advert magenta, the reward's icon with a play badge, a label below."""
    body = [
        rect(LEFT, LEFT + 6, SIDE, SIDE, "#000000", corner=SIDE * 0.34, fill_alpha=0.25),
        rect(LEFT, LEFT, SIDE, SIDE, grad=lin("#E0409A", "#7B3FA0"), corner=SIDE * 0.34, line=WHITE, lw=4),
        rect(LEFT + 15, LEFT + 7, SIDE - 30, SIDE * 0.3, WHITE, corner=SIDE * 0.3, fill_alpha=0.22),
    ]
    mc = group([
        {"name": "iconMc", "symbol": "HUD_WatchAdCurrency_2x"},
        group(play_badge(LEFT + SIDE - 24, LEFT + 62, 14)),
        # The label stays inside the tile, as the other icons' labels do.
        text(LEFT + 2, LEFT + 80, SIDE - 4, 24, 15, "", name="txt", outline="#2B1055"),
    ], name="mc")
    return {"children": shifted(body + [mc], SHIFT_X, 0)}


def library():
    return {"library": "hud_watch_ad", "symbols": {
        "hud_watch_ad": {"children": [
            {"name": "credits_mc", "symbol": "HUD_WatchAdBtn_2x", "x": 70, "y": 70},
            {"name": "coins_mc", "symbol": "HUD_WatchAdBtn_2x", "x": 70, "y": 250}]},
        "HUD_WatchAdBtn_2x": watch_button(),
        "HUD_WatchAdCurrency_2x": currency_clip(),
    }}


if __name__ == "__main__":
    write("hud_watch_ad.json", library())
