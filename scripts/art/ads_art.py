#!/usr/bin/env python3
"""Writes the advert art: the ad network stand-in's creatives (assets/art/ad_network.json: two
rewarded videos and two interstitials, full-screen 2048 x 1536 animated panels with a
"countdownTxt" and a "closeBtn") and the two advert offer popups, one file each as an offer's "url" names them
(assets/art/popup_ad_type1.json with "rewardXTxt", "btnWatch" and "closeBtn";
assets/art/popup_ad_type2.json with three packs "pack_0" to "pack_2", each with "icons_1" to
"icons_4"; the advert and dismiss packs with "qtyTxt" and "btn", the store pack a store tile as the
store draws it, with its sale frames, ribbon, count and priced buy button). Run: python3 scripts/art/ads_art.py"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import store_art  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ART = os.path.join(ROOT, "assets", "art")
W, H = 2048, 1536


def grad(colors, angle=90, kind="linear"):
    return {"type": kind, "colors": colors, "angle": angle}


def rrect(x, y, w, h, corner, fill=None, gradient=None, line=None, lw=0, **extra):
    part = {"shape": "roundRect", "x": x, "y": y, "width": w, "height": h, "corner": corner}
    if gradient:
        part["gradient"] = gradient
    else:
        part["fill"] = fill
    if line:
        part.update({"line": line, "lineWidth": lw})
    part.update(extra)
    return part


def label(t, x, y, w, h, size, color="#FFFFFF", outline="#3A0E3A", **extra):
    part = {"text": t, "x": x, "y": y, "width": w, "height": h, "size": size, "bold": True, "color": color,
            "align": "center", "font": "Changa One"}
    if outline:
        part["glow"] = {"color": outline, "alpha": 1, "blur": 6, "strength": 8}
    part.update(extra)
    return part


def button(w, h, top, bottom, text, size=54):
    up = [rrect(0, 6, w, h, h * 0.66, "#000000", fillAlpha=0.25),
          rrect(0, 0, w, h, h * 0.66, gradient=grad([top, bottom]), line="#FFFFFF", lw=5),
          rrect(12, 6, w - 24, h * 0.4, h * 0.4, "#FFFFFF", fillAlpha=0.25),
          label(text, 0, (h - size * 1.3) / 2, w, size * 1.3, size)]
    return {"kind": "SimpleButton", "states": {
        "up": up,
        "over": up + [rrect(0, 0, w, h, h * 0.66, "#FFFFFF", fillAlpha=0.12)],
        "down": [dict(p, y=p.get("y", 0) + 2) for p in up] + [rrect(0, 2, w, h, h * 0.66, "#000000", fillAlpha=0.1)],
    }}


def close_button():
    up = [{"shape": "circle", "x": 0, "y": 6, "width": 110, "height": 110, "fill": "#000000", "fillAlpha": 0.3},
          {"shape": "circle", "x": 0, "y": 0, "width": 110, "height": 110, "gradient": grad(["#E5493E", "#B52A22"]),
           "line": "#FFFFFF", "lineWidth": 6},
        {"shape": "polygon", "points": [32, 40, 40, 32, 78, 70, 70, 78], "fill": "#FFFFFF"},
        {"shape": "polygon", "points": [70, 32, 78, 40, 40, 78, 32, 70], "fill": "#FFFFFF"}]
    return {"kind": "SimpleButton", "states": {"up": up, "down": [dict(p, alpha=0.85) for p in up]}}


def chip(x, y, size):
    """A red and white poker chip: white notches round the rim, a white ring and a red centre."""
    import math
    notches = []
    for i in range(6):
        a = i * math.pi / 3
        cx, cy = size / 2 + math.cos(a) * size * 0.4, size / 2 + math.sin(a) * size * 0.4
        notches.append({"shape": "circle", "x": cx - size * 0.08, "y": cy - size * 0.08, "width": size * 0.16,
                        "height": size * 0.16, "fill": "#FFFFFF"})
    return {"x": x, "y": y, "children": [
        {"shape": "circle", "x": 0, "y": 0, "width": size, "height": size, "fill": "#E5302A", "line": "#A01830",
         "lineWidth": size * 0.04}] + notches + [
        {"shape": "circle", "x": size * 0.22, "y": size * 0.22, "width": size * 0.56, "height": size * 0.56,
         "fill": "#FFFFFF"},
        {"shape": "circle", "x": size * 0.3, "y": size * 0.3, "width": size * 0.4, "height": size * 0.4,
         "fill": "#E5302A"}]}


def coin(x, y, size):
    return {"x": x, "y": y, "children": [
        {"shape": "circle", "x": 0, "y": 0, "width": size, "height": size, "gradient": grad(["#FFE27A", "#FFC933"]),
         "line": "#E09A00", "lineWidth": size * 0.07},
        {"shape": "star", "x": size * 0.22, "y": size * 0.22, "width": size * 0.56, "points": 5, "fill": "#E09A00"}]}


def bolt(x, y, size):
    return {"x": x, "y": y, "children": [
        {"shape": "circle", "x": 0, "y": 0, "width": size, "height": size, "fill": "#7B3FD1", "line": "#FFFFFF",
         "lineWidth": size * 0.06},
        {"shape": "polygon", "points": [size * .55, size * .12, size * .28, size * .56, size * .48, size * .56,
                                        size * .4, size * .88, size * .72, size * .42, size * .52, size * .42],
         "fill": "#FFC933"}]}


def key(x, y, size):
    return {"x": x, "y": y, "children": [
        {"shape": "circle", "x": 0, "y": size * 0.25, "width": size * 0.5, "height": size * 0.5, "fill": "#FFC933",
         "line": "#E09A00", "lineWidth": size * 0.06},
        {"shape": "rect", "x": size * 0.42, "y": size * 0.44, "width": size * 0.55, "height": size * 0.13,
         "fill": "#FFC933"},
        {"shape": "rect", "x": size * 0.78, "y": size * 0.5, "width": size * 0.1, "height": size * 0.22,
         "fill": "#FFC933"}]}


ICONS = [chip, coin, bolt, key]


def confetti(seed, count, colors, frames):
    """Little shapes drifting down: each present on a run of frames at a lower place."""
    parts = []
    for i in range(count):
        x = (seed * 97 + i * 263) % W
        for f in range(0, frames, 2):
            y = ((seed * 53 + i * 181) + f * 18) % H
            parts.append({"shape": "star" if i % 3 == 0 else "circle", "x": x + (f % 6) * 3, "y": y,
                          "width": 26 + (i % 4) * 8, "height": 26 + (i % 4) * 8, "points": 5,
                          "fill": colors[i % len(colors)], "fillAlpha": 0.75, "frames": [f + 1, f + 2]})
    return parts


def creative(title, tagline, top, bottom, accent, rewarded, seed):
    frames = 24
    children = [
        {"shape": "rect", "x": 0, "y": 0, "width": W, "height": H, "gradient": grad([top, bottom])},
        {"shape": "circle", "x": -300, "y": -300, "width": 1100, "height": 1100, "fill": "#FFFFFF", "fillAlpha": 0.08},
        {"shape": "circle", "x": 1400, "y": 900, "width": 900, "height": 900, "fill": "#FFFFFF", "fillAlpha": 0.06},
    ] + confetti(seed, 18, ["#FFC933", "#FFFFFF", accent, "#3CC13B"], frames) + [
        # The product card in the middle, pulsing gently.
        {"x": 424, "y": 330, "children": [
            rrect(0, 14, 1200, 760, 90, "#000000", fillAlpha=0.3),
            rrect(0, 0, 1200, 760, 90, "#FFF6E0", line="#E8B949", lw=10),
            rrect(60, 60, 1080, 380, 60, gradient=grad([accent, bottom])),
            {"shape": "star", "x": 470, "y": 120, "width": 260, "points": 5, "gradient": grad(["#FFE27A", "#FFA31A"]),
             "line": "#FFFFFF", "lineWidth": 8},
            label(title, 60, 470, 1080, 130, 104, "#D6246E", "#FFFFFF"),
            label(tagline, 60, 610, 1080, 80, 52, "#3A2A4D", None),
        ]},
        {"x": 524, "y": 1150, "children": [
            rrect(0, 0, 1000, 150, 100, gradient=grad(["#46C04A", "#2E9234"]), line="#FFFFFF", lw=6),
            label("PLAY FREE NOW", 0, 30, 1000, 90, 70)]},
        {"x": 40, "y": 36, "children": [
            rrect(0, 0, 330, 90, 45, "#000000", fillAlpha=0.45),
            label("REWARDED VIDEO" if rewarded else "ADVERTISEMENT", 0, 22, 330, 50, 34, "#FFFFFF", None)]},
        # The countdown ring at the top right, beside the close button.
        {"shape": "circle", "x": 1700, "y": 30, "width": 130, "height": 130, "fill": "#000000", "fillAlpha": 0.45,
         "line": "#FFC933", "lineWidth": 8},
        {"name": "countdownTxt", "text": "", "x": 1700, "y": 60, "width": 130, "height": 70, "size": 60,
         "bold": True, "color": "#FFFFFF", "align": "center", "font": "Changa One"},
        {"name": "closeBtn", "symbol": "AdNet_CloseBtn_2x", "x": 1880, "y": 40},
    ]
    return {"kind": "MovieClip", "frames": frames, "children": children}


def network_library():
    return {"library": "ad_network", "symbols": {
        "AdNet_CloseBtn_2x": close_button(),
        "AdNet_RewardedSunny_2x": creative("SUNNY FARM", "Grow, harvest and share with friends!", "#FF8A3D",
                                           "#D6246E", "#FFC933", True, 3),
        "AdNet_RewardedCandy_2x": creative("CANDY POP", "Match three and win sweet prizes!", "#7B3FD1", "#2B1055",
                                           "#FF4D9A", True, 5),
        "AdNet_InterstitialFruit_2x": creative("FRUIT RUSH", "The juiciest puzzle of the summer", "#3CC13B",
                                               "#1E7D2A", "#FFA31A", False, 7),
        "AdNet_InterstitialSpace_2x": creative("STAR RACERS", "Race across the galaxy tonight", "#2D8CFF",
                                               "#123C8C", "#9FD8FF", False, 11),
    }}


def panel(w, h, title):
    return [rrect(0, 12, w, h, 80, "#000000", fillAlpha=0.3),
            rrect(0, 0, w, h, 80, "#FFF6E0", line="#E8B949", lw=6),
            {"x": w / 2 - 380, "y": -60, "children": [
                rrect(0, 0, 760, 130, 60, gradient=grad(["#D6246E", "#A8124F"]), line="#FFFFFF", lw=5),
                label(title, 0, 24, 760, 90, 70)]}]


def icon_symbol(index, size=180):
    """Frame 1 plain, 2 lit for an advert pack, 3 lit for a store pack (whose tile carries its own
    ribbon and count, so the icon adds none)."""
    draw = ICONS[index - 1]
    glow = {"shape": "circle", "x": -20, "y": -20, "width": size + 40, "height": size + 40, "fill": "#FFC933",
            "fillAlpha": 0.35}
    return {"kind": "MovieClip", "frames": 3, "children": [
        dict(draw(0, 0, size), frames=[1, 1]),
        dict(glow, frames=[2, 3]),
        dict(draw(0, 0, size), frames=[2, 3])]}


def placed(children, dx, dy):
    """The parts moved by (dx, dy), kept direct children so that code finds them by name."""
    return [dict(c, x=c.get("x", 0) + dx, y=c.get("y", 0) + dy) for c in children]


def type1():
    w, h = 1300, 900
    children = panel(w, h, "DOUBLE IT!") + [
        label("Watch a short video for the whole reward,", 60, 130, w - 120, 70, 44, "#3A2A4D", None),
        label("or close and take half of it now.", 60, 200, w - 120, 70, 44, "#3A2A4D", None),
        {"x": w / 2 - 160, "y": 300, "children": [
            {"shape": "circle", "x": 0, "y": 0, "width": 320, "height": 320, "fill": "#FFC933", "fillAlpha": 0.3},
            chip(50, 50, 220)]},
        {"name": "rewardXTxt", "text": "", "x": w / 2 + 150, "y": 400, "width": 400, "height": 130, "size": 110,
         "bold": True, "color": "#D6246E", "align": "left", "font": "Changa One",
         "glow": {"color": "#FFFFFF", "alpha": 1, "blur": 6, "strength": 8}},
        {"name": "btnWatch", "symbol": "PopupAds_WatchBtn_2x", "x": w / 2 - 330, "y": 680},
        {"name": "closeBtn", "symbol": "AdNet_CloseBtn_2x", "x": w - 80, "y": -40},
    ]
    return {"children": placed(children, (W - w) / 2, (H - h) / 2)}


def pack_piece(i, x, title, color):
    children = [rrect(0, 10, 440, 560, 50, "#000000", fillAlpha=0.25),
                rrect(0, 0, 440, 560, 50, "#FFFFFF", line=color, lw=8),
                rrect(20, 20, 400, 70, 35, color),
                label(title, 20, 30, 400, 56, 40)]
    children += [{"name": "icons_%d" % n, "symbol": "PopupAds_Icon%d_2x" % n, "x": 130, "y": 130}
                 for n in range(1, 5)]
    children += [{"name": "qtyTxt", "text": "", "x": 20, "y": 330, "width": 400, "height": 80, "size": 64,
                  "bold": True, "color": "#3A2A4D", "align": "center", "font": "Changa One"},
                 {"name": "btn", "symbol": "PopupAds_PackBtn_2x", "x": 45, "y": 440}]
    return {"name": "pack_%d" % i, "x": x, "y": 200, "children": children}


# The store's tile parts, under names of this library so that both libraries can be loaded at once.
STORE_PARTS = {"RsPC_StoreOldCount_2x": "PopupAds_StoreOldCount_2x",
               "RsPC_StoreCountPlate_2x": "PopupAds_StoreCountPlate_2x",
               "RsPC_StoreBuyBtn_2x": "PopupAds_StoreBuyBtn_2x",
               "RsPC_StoreRibbon_2x": "PopupAds_StoreRibbon_2x"}
STORE_PARTS.update({"RsPC_StoreBuyBtn%d_2x" % c: "PopupAds_StoreBuyBtn%d_2x" % c for c in (1, 2, 3)})


def renamed(symbol):
    """The symbol with the store's part names replaced by this library's."""
    text = json.dumps(symbol)
    for old, new in STORE_PARTS.items():
        text = text.replace('"%s"' % old, '"%s"' % new)
    return json.loads(text)


def store_tile_piece(i, x):
    """A store tile as the store draws it, with the four reward icons over its picture window."""
    tile = renamed(store_art.tile())
    tile["children"] = tile["children"][:-1] + [
        {"name": "icons_%d" % n, "symbol": "PopupAds_Icon%d_2x" % n, "x": 160, "y": 60} for n in range(1, 5)
    ] + tile["children"][-1:]
    return {"name": "pack_%d" % i, "symbol": "PopupAds_StoreTile_2x", "x": x, "y": 190}, tile


def store_symbols():
    symbols = {"PopupAds_StoreOldCount_2x": store_art.old_count(),
               "PopupAds_StoreCountPlate_2x": store_art.count_plate(),
               "PopupAds_StoreBuyBtn_2x": renamed(store_art.buy_clip()),
               "PopupAds_StoreRibbon_2x": store_art.ribbon_clip()}
    symbols.update({"PopupAds_StoreBuyBtn%d_2x" % c: store_art.buy_button(c) for c in (1, 2, 3)})
    symbols["PopupAds_StoreTile_2x"] = store_tile_piece(2, 0)[1]
    return symbols


def type2():
    w, h = 1600, 900
    children = panel(w, h, "OUT OF CHIPS?") + [
        label("Pick an offer to keep playing", 60, 110, w - 120, 70, 48, "#3A2A4D", None),
        pack_piece(0, 70, "WATCH & WIN", "#46C04A"),
        pack_piece(1, 570, "NO THANKS", "#3FA9F5"),
        store_tile_piece(2, 1050)[0],
        {"name": "closeBtn", "symbol": "AdNet_CloseBtn_2x", "x": w - 80, "y": -40},
    ]
    return {"children": placed(children, (W - w) / 2, (H - h) / 2)}


def popup_library(name, main):
    """One file per popup, as the offer's "url" names it; its main symbol bears the library's name."""
    symbols = {name: main, "AdNet_CloseBtn_2x": close_button(),
               "PopupAds_WatchBtn_2x": button(660, 150, "#46C04A", "#2E9234", "WATCH VIDEO"),
               "PopupAds_PackBtn_2x": button(350, 100, "#3FA9F5", "#1F78C8", "GET IT", 44)}
    symbols.update({"PopupAds_Icon%d_2x" % n: icon_symbol(n) for n in range(1, 5)})
    if name == "popup_ad_type2":
        symbols.update(store_symbols())
    return {"library": name, "symbols": symbols}


for name, library in (("ad_network.json", network_library()),
                      ("popup_ad_type1.json", popup_library("popup_ad_type1", type1())),
                      ("popup_ad_type2.json", popup_library("popup_ad_type2", type2()))):
    with open(os.path.join(ART, name), "w") as out:
        json.dump(library, out, indent=1)
        out.write("\n")
