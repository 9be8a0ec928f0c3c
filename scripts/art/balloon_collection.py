#!/usr/bin/env python3
"""The balloon collection of the carnival rooms: its popup, the balloons, the boy who catches the
teddy bear and the keyframe scripts of the burst and of the boy. scripts/art/carnival_rooms.py
puts the symbols into the carnival rooms' shared library (asset 286) and the scripts into both
room configurations; run that script to write them.

A teddy bear floats over the fairground at dusk on a bunch of balloons, one for every carnival
bingo still to win at the level; each bingo bursts one. Once the last one bursts the teddy drops
into the arms of a boy waiting below and the congratulation panel shows the pot.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rm_07_room import circle, poly, rrect, star  # noqa: E402
from room_library import PLUM, grad, text  # noqa: E402
from walker_rooms import button, ellipse, sparkle  # noqa: E402

SLOTS = 24
# The colour of each of the five frames of a balloon clip: top and bottom of its gradient.
COLOURS = [("#FF6B5E", "#C8231B"), ("#6FB8FF", "#1F6FD1"), ("#7FE07A", "#2E9E34"), ("#FFE36A", "#E0A000"),
           ("#FF8AD0", "#C81E86")]
# The frame of balloon k (1 to 24).
FRAMES = [5, 2, 2, 2, 5, 4, 2, 5, 1, 1, 3, 1, 2, 5, 5, 1, 5, 5, 2, 3, 2, 3, 3, 3]
BALLOON_R = 22
SCENE = (124, 122, 540, 590)  # x, y, width, height of the evening sky
PAWS = (512, 352)  # where the teddy holds the strings
BUNCH = (500, 222)  # centre of the bunch


def balloon_clip():
    """Five frames, one colour each; the knot is at the origin, the balloon above it."""
    r = BALLOON_R
    children = []
    for f, (top, bottom) in enumerate(COLOURS, start=1):
        children.append({"frames": [f, f], "children": [
            poly([0, -2, -4, 3, 4, 3], fill=bottom),
            ellipse(-r, -2.5 * r, 2 * r, 2.4 * r, gradient=grad(top, bottom, radial=True), line="#FFFFFF",
                    lineWidth=1.2, shadow={"distance": 3, "alpha": 0.25, "blur": 5}),
            ellipse(-r * 0.62, -2.2 * r, r * 0.5, r * 0.85, fill="#FFFFFF", fillAlpha=0.5),
            circle(r * 0.38, -0.75 * r, r * 0.12, fill="#FFFFFF", fillAlpha=0.35)]})
    return {"kind": "MovieClip", "frames": len(COLOURS), "children": children}


def bunch_positions():
    """The knots of the 24 balloons, from the middle of the bunch outwards, so that any first few
    make a round bunch of their own."""
    spots = []
    for row in range(-3, 4):
        for col in range(-4, 5):
            x = BUNCH[0] + col * 42 + (21 if row % 2 else 0)
            y = BUNCH[1] + row * 38
            spots.append((math.hypot((x - BUNCH[0]) * 0.9, (y - BUNCH[1]) * 1.25), x, y))
    spots.sort()
    return [(x, y) for _, x, y in spots[:SLOTS]]


def thread(x0, y0, x1, y1, width=1.1, color="#FFFFFF", alpha=0.75):
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy) or 1
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    return poly([x0 + nx, y0 + ny, x1 + nx, y1 + ny, x1 - nx, y1 - ny, x0 - nx, y0 - ny], fill=color,
                fillAlpha=alpha)


def bunch(prefix, positions, paws, scale, symbol, spread=1):
    """The threads and the balloons of a bunch, named as the popup looks them up."""
    threads, balloons = [], []
    for k, (x, y) in enumerate(positions, start=1):
        # The strings of the bunch leave the paws and fan out; the balloons lean with them.
        kx, ky = paws[0] + (x - paws[0]) * spread, paws[1] + (y + 24 - paws[1]) * spread
        tilt = round((x - BUNCH[0]) * 0.12, 2)
        threads.append({"name": "thread_%d" % k, "children": [thread(paws[0], paws[1], kx, ky)]})
        balloons.append({"name": "balloon_%d" % k, "symbol": symbol, "x": round(kx, 2), "y": round(ky, 2),
                         "scaleX": scale, "scaleY": scale, "rotation": tilt})
    # Later balloons hide behind earlier ones: the middle of the bunch is in front.
    return {"name": prefix + "threads", "children": threads}, {"name": prefix + "balloons",
                                                                 "children": balloons[::-1]}


def limb(x0, y0, x1, y1, width, fill, line):
    part = thread(x0, y0, x1, y1, width, fill, 1)
    part.update({"line": line, "lineWidth": 1.2})
    return part


def teddy(cx, cy, s=1.0, holding=True):
    """A sitting teddy bear; holding, both paws meet over its head at (cx, cy - 72 s) on the strings."""
    fur, dark, light = "#B8743C", "#7A4520", "#F2D3A6"
    p = lambda v: round(v * s, 2)
    body = [
        ellipse(cx + p(-38), cy + p(38), p(30), p(24), fill=fur, line=dark, lineWidth=1.4),
        ellipse(cx + p(8), cy + p(38), p(30), p(24), fill=fur, line=dark, lineWidth=1.4),
        ellipse(cx + p(-31), cy + p(44), p(16), p(14), fill=light),
        ellipse(cx + p(15), cy + p(44), p(16), p(14), fill=light),
        ellipse(cx + p(-28), cy + p(-4), p(56), p(58), gradient=grad("#CC8748", fur), line=dark, lineWidth=1.6),
        ellipse(cx + p(-16), cy + p(8), p(32), p(36), fill=light)]
    if not holding:
        body += [ellipse(cx + p(-46), cy + p(0), p(24), p(16), fill=fur, line=dark, lineWidth=1.4),
                 ellipse(cx + p(22), cy + p(0), p(24), p(16), fill=fur, line=dark, lineWidth=1.4)]
    head = [
        circle(cx + p(-22), cy + p(-50), p(11), fill=fur, line=dark, lineWidth=1.4),
        circle(cx + p(22), cy + p(-50), p(11), fill=fur, line=dark, lineWidth=1.4),
        circle(cx + p(-22), cy + p(-50), p(6), fill=light),
        circle(cx + p(22), cy + p(-50), p(6), fill=light),
        circle(cx, cy + p(-32), p(28), gradient=grad("#CC8748", fur, radial=True), line=dark, lineWidth=1.6),
        ellipse(cx + p(-12), cy + p(-28), p(24), p(18), fill=light),
        ellipse(cx + p(-4.5), cy + p(-27), p(9), p(6.5), fill="#3A2010"),
        circle(cx + p(-10), cy + p(-38), p(3.4), fill="#2A1408"),
        circle(cx + p(10), cy + p(-38), p(3.4), fill="#2A1408"),
        circle(cx + p(-9), cy + p(-39.2), p(1.1), fill="#FFFFFF"),
        circle(cx + p(11), cy + p(-39.2), p(1.1), fill="#FFFFFF"),
        poly([cx - p(5), cy - p(19), cx, cy - p(15), cx + p(5), cy - p(19), cx, cy - p(16.5)], fill="#3A2010"),
        poly([cx, cy - p(4), cx - p(14), cy - p(11), cx - p(14), cy + p(3)], gradient=grad("#FF5FA8", "#C8125E"),
             line="#FFFFFF", lineWidth=0.8),
        poly([cx, cy - p(4), cx + p(14), cy - p(11), cx + p(14), cy + p(3)], gradient=grad("#FF5FA8", "#C8125E"),
             line="#FFFFFF", lineWidth=0.8),
        circle(cx, cy - p(4), p(3.5), fill="#C8125E")]
    arms, paws = [], []
    if holding:
        for side in (-1, 1):
            arms.append(limb(cx + side * p(26), cy + p(-2), cx + side * p(10), cy + p(-68), p(15), fur, dark))
            paws.append(circle(cx + side * p(9), cy + p(-70), p(8.5), fill=fur, line=dark, lineWidth=1.2))
    return body + arms + head + paws


def ferris_wheel(cx, cy, r):
    parts = [poly([cx - 6, cy, cx - r * 0.55, cy + r * 1.12, cx - r * 0.45, cy + r * 1.12, cx, cy + 8],
                  fill="#1C0E3A", fillAlpha=0.8),
             poly([cx + 6, cy, cx + r * 0.55, cy + r * 1.12, cx + r * 0.45, cy + r * 1.12, cx, cy + 8],
                  fill="#1C0E3A", fillAlpha=0.8),
             circle(cx, cy, r, line="#FFD36A", lineWidth=3, fillAlpha=0)]
    for i in range(8):
        a = math.pi * i / 4
        parts.append(thread(cx, cy, cx + math.cos(a) * r, cy + math.sin(a) * r, 1.6, "#FFD36A", 0.7))
    for i in range(8):
        a = math.pi * i / 4 + math.pi / 8
        x, y = cx + math.cos(a) * r, cy + math.sin(a) * r
        top, bottom = COLOURS[i % len(COLOURS)]
        parts.append(rrect(round(x - 9, 2), round(y - 2, 2), 18, 14, 6, gradient=grad(top, bottom), line="#1C0E3A",
                           lineWidth=1))
        parts.append(circle(round(x, 2), round(y - 2, 2), 2.2, fill="#FFF6C0",
                            glow={"color": "#FFC933", "blur": 5, "strength": 1.4}))
    parts.append(circle(cx, cy, 7, gradient=grad("#FFE27A", "#E09A00"), line="#7A4A00", lineWidth=1))
    return parts


def tent(x, y, w, h):
    parts = []
    stripes = 6
    for i in range(stripes):
        x0, x1 = x + w * i / stripes, x + w * (i + 1) / stripes
        parts.append(poly([x + w / 2, y, x0, y + h * 0.45, x1, y + h * 0.45],
                          fill="#E5372F" if i % 2 == 0 else "#FFF6E0"))
        parts.append(rrect(round(x0, 2), y + h * 0.45, round(w / stripes, 2), h * 0.55, 0,
                           fill="#C8231B" if i % 2 == 0 else "#F4E3B8"))
    parts.append(rrect(x + w * 0.38, y + h * 0.62, w * 0.24, h * 0.38, 10, fill="#3A1C6B"))
    parts.append(star(x + w / 2, y - 8, 8, points=5, gradient=grad("#FFE27A", "#E09A00")))
    return parts


def sky():
    x, y, w, h = SCENE
    parts = [rrect(x, y, w, h, 30, gradient={"type": "linear", "colors": ["#2B1055", "#5B3A9E", "#F08A6A"],
                                              "angle": 90}, line="#E8B949", lineWidth=4)]
    for i, (sx, sy, sr) in enumerate([(170, 160, 2), (232, 206, 1.6), (300, 150, 2.2), (380, 190, 1.4),
                                      (610, 170, 2), (640, 236, 1.5), (160, 268, 1.5), (268, 300, 1.8),
                                      (420, 140, 1.6), (580, 300, 1.3)]):
        parts.append(sparkle(sx, sy, sr * 3, alpha=0.75 if i % 2 else 0.55))
    parts.append(circle(210, 214, 26, gradient=grad("#FFF6E0", "#FFE9A8", radial=True), fillAlpha=0.9,
                        glow={"color": "#FFF6C0", "blur": 18, "strength": 1.2}))
    parts.append(circle(222, 206, 22, fill="#3E2277", fillAlpha=0.95))
    parts += ferris_wheel(238, 510, 82)
    parts += tent(318, 548, 120, 104)
    # The fairground's grass and a string of bulbs along it.
    parts.append(rrect(x, y + h - 70, w, 70, 30, gradient=grad("#4FAE4A", "#2E7A34")))
    parts.append(rrect(x, y + h - 70, w, 16, 0, fill="#6FCB5A", fillAlpha=0.6))
    for i in range(13):
        bx = x + 22 + i * (w - 44) / 12
        parts.append(circle(round(bx, 2), y + h - 78 + (6 if i % 2 else 0), 3.2,
                            fill=COLOURS[i % len(COLOURS)][0],
                            glow={"color": COLOURS[i % len(COLOURS)][0], "blur": 6, "strength": 1.3}))
    return parts


def chip(cx, cy, r):
    parts = [circle(cx, cy, r, gradient=grad("#FF5A4F", "#B52A22"), line="#FFFFFF", lineWidth=r * 0.18)]
    for i in range(6):
        a = math.pi * i / 3
        parts.append(circle(round(cx + math.cos(a) * r * 0.72, 2), round(cy + math.sin(a) * r * 0.72, 2), r * 0.16,
                            fill="#FFFFFF"))
    parts.append(circle(cx, cy, r * 0.45, fill="#FFFFFF", fillAlpha=0.9))
    return parts


def label(value, size, x, y, w, name, color=PLUM, align="center", outline=None, lines=1):
    return text(value, size, color, x, y, w, name=name, align=align, outline=outline, lines=lines)


def cong_panel():
    """Over the sky once the last balloon bursts: the pot the claim pays."""
    x, y, w = 194, 196, 400
    return {"name": "cong_popup", "children": [
        rrect(x, y, w, 236, 30, fill="#FFF6E0", line="#E8B949", lineWidth=6,
              shadow={"distance": 8, "alpha": 0.35, "blur": 12}),
        poly([x + 40, y - 22, x + w - 40, y - 22, x + w - 20, y + 14, x + w - 40, y + 50, x + 40, y + 50, x + 20,
              y + 14], gradient=grad("#D6246E", "#A8124F"), line="#FFFFFF", lineWidth=3),
        label("", 26, x + 40, y - 6, w - 80, "cngtxt", color="#FFFFFF", outline="#5C0A2A"),
        label("", 20, x + 20, y + 70, w - 40, "collCmpTxt", lines=2),
        label("", 22, x + 20, y + 70, w - 40, "wontxt"),
        *chip(x + 120, y + 150, 22),
        label("", 40, x + 152, y + 120, 140, "creditstxt", color="#D6246E", align="left", outline="#FFFFFF"),
        label("", 24, x + 208, y + 134, 140, "congCreditsTxt", align="left"),
        {"name": "chipIcon", "children": chip(x + 120, y + 150, 22)},
        *[sparkle(x + sx, y + sy, 9, "#FFC933") for sx, sy in [(30, 40), (w - 30, 40), (40, 206), (w - 40, 206)]],
    ]}


def next_preview():
    """The next level's bunch, small, in a round window."""
    cx, cy = 798, 618
    positions = bunch_positions()
    small = [(cx + (x - BUNCH[0]) * 0.5, cy - 46 + (y - BUNCH[1]) * 0.5) for x, y in positions]
    threads, balloons = bunch("", small, (cx, cy + 40), 0.42, "Cnvl_Balloon")
    return {"name": "nextBalloons", "children": [threads, balloons]}


def right_column():
    x, w = 684, 228
    return [
        rrect(x, 122, w, 590, 30, gradient=grad("#FFFDF4", "#F4E3B8"), line="#E8B949", lineWidth=4),
        label("", 18, x, 134, w, "collTxt"),
        {"name": "collectedTxt", "x": x + w / 2, "y": 196, "children": [
            rrect(-88, -32, 176, 64, 30, gradient=grad("#3A1C6B", "#1C0E3A"), line="#FFC933", lineWidth=3),
            {"x": -60, "y": 4, "scaleX": 0.55, "scaleY": 0.55, "symbol": "Cnvl_Balloon"},
            text("", 32, "#FFFFFF", -36, -24, 116, name="collected", outline="#1C0E3A")]},
        label("", 18, x, 240, w, "rewardtxt"),
        rrect(x + 18, 272, w - 36, 56, 26, fill="#FFFFFF", line="#E8B949", lineWidth=2.5),
        *chip(x + 46, 300, 17),
        label("", 28, x + 70, 282, 70, "creditstxt", color="#D6246E", align="left"),
        label("CHIPS", 18, x + 90, 290, 90, "creditsTxt1", align="left"),
        {"name": "claimBtn", "symbol": "Cnvl_ClaimBtn", "x": x + 24, "y": 344},
        rrect(x + 18, 414, w - 36, 84, 24, gradient=grad("#3A1C6B", "#1C0E3A"), line="#FFC933", lineWidth=2),
        label("", 16, x + 18, 424, w - 36, "resetTxt", color="#FFE27A"),
        label("", 21, x + 10, 454, w - 20, "durTxt", color="#FFFFFF", outline="#1C0E3A"),
        label("", 17, x, 508, w, "nextbaloontxt"),
        circle(798, 612, 76, gradient=grad("#8FC8FF", "#4A6FD1", radial=True), line="#E8B949", lineWidth=3),
        next_preview(),
        label("", 18, x + 24, 588, w - 48, "nextBaloonEndtxt", color="#FFFFFF", outline="#1C3A7A", lines=2),
    ]


def collection_popup():
    positions = bunch_positions()
    threads, balloons = bunch("", positions, PAWS, 1, "Cnvl_Balloon")
    ribbon = [poly([300, 4, 724, 4, 748, 42, 724, 80, 300, 80, 276, 42], gradient=grad("#D6246E", "#A8124F"),
                   line="#FFFFFF", lineWidth=3, shadow={"distance": 4, "alpha": 0.35, "blur": 6}),
              text("", 30, "#FFFFFF", 300, 20, 424, name="titleTxt", outline="#5C0A2A")]
    return {"children": [
        # The popup finds its parts by name among the art's own children.
        rrect(96, 34, 832, 722, 40, fill="#FFF6E0", line="#E8B949", lineWidth=6,
              shadow={"distance": 8, "alpha": 0.3, "blur": 12}),
        {"children": sky()},
        *ribbon,
        label("", 16, 124, 90, 788, "destxt"),
        threads,
        balloons,
        {"name": "teddy_1", "children": teddy(PAWS[0], PAWS[1] + 70)},
        *right_column(),
        cong_panel(),
        {"name": "shareCheck", "symbol": "Cnvl_ShareCheck", "x": 150, "y": 718},
        {"name": "closeBtn", "symbol": "Cnvl_CloseBtn", "x": 888, "y": 22},
    ]}


def boy_figure(hugging):
    """The boy, his head at the origin's right; arms up to catch, or round the teddy."""
    skin, shirt, shirt_dark, jeans = "#FFD2A8", "#3FA9F5", "#1F78C8", "#2E4A8A"
    arms = ([limb(6, 32, -4, -14, 11, skin, "#8A5A3A"), limb(38, 32, 48, -14, 11, skin, "#8A5A3A"),
             circle(-4, -16, 6, fill=skin, line="#8A5A3A", lineWidth=1),
             circle(48, -16, 6, fill=skin, line="#8A5A3A", lineWidth=1)] if not hugging else [])
    body = [
        rrect(4, 64, 15, 34, 7, fill=jeans, line="#1C2A50", lineWidth=1),
        rrect(24, 64, 15, 34, 7, fill=jeans, line="#1C2A50", lineWidth=1),
        ellipse(0, 94, 20, 9, fill="#E5372F", line="#7A1010", lineWidth=1),
        ellipse(24, 94, 20, 9, fill="#E5372F", line="#7A1010", lineWidth=1),
        rrect(0, 24, 44, 46, 16, gradient=grad(shirt, shirt_dark), line="#10406E", lineWidth=1.4),
        star(22, 44, 8, points=5, fill="#FFE27A"),
        circle(22, 8, 18, gradient=grad("#FFE0C0", skin, radial=True), line="#8A5A3A", lineWidth=1.2),
        poly([4, 2, 8, -10, 22, -14, 36, -10, 40, 2, 32, -4, 22, -6, 12, -4], fill="#7A4520"),
        circle(15, 8, 2.2, fill="#2A1408"), circle(29, 8, 2.2, fill="#2A1408"),
        poly([14, 16, 22, 22, 30, 16, 22, 19], fill="#C8231B"),
        circle(10, 14, 3, fill="#FF8A8A", fillAlpha=0.5), circle(34, 14, 3, fill="#FF8A8A", fillAlpha=0.5)]
    hug = ([limb(4, 34, 30, 56, 11, skin, "#8A5A3A"), limb(40, 34, 18, 58, 11, skin, "#8A5A3A")]
           if hugging else [])
    return {"children": arms + body + hug}


def boy():
    """Four parts the boy script moves: the falling teddy, the boy waiting, the boy holding it and
    a burst of light behind them."""
    return {"children": [
        {"children": teddy(0, 0, 0.42, holding=False)},
        boy_figure(False),
        boy_figure(True),
        {"children": [star(0, 0, 40, points=14, inner=0.45, gradient=grad("#FFFFFF", "#FFC933", radial=True,
                                                                             alphas=[0.95, 0])),
                      sparkle(-26, -22, 8, "#FFFFFF"), sparkle(28, -18, 7, "#FFE27A"), sparkle(4, 30, 6)]},
    ]}


def close_button():
    def state(dy, top):
        return [circle(22, 22 + dy, 22, gradient=grad(top, "#B52A22"), line="#FFFFFF", lineWidth=3,
                       shadow={"distance": 3, "alpha": 0.3, "blur": 4}),
                text("X", 22, "#FFFFFF", 0, 7 + dy, 44, outline="#7A1510")]
    return {"kind": "SimpleButton", "states": {"up": state(0, "#E5493E"), "down": state(2, "#B52A22")}}


def share_check():
    box = lambda ticked: [rrect(0, 0, 28, 28, 8, fill="#FFFFFF", line="#2E9234", lineWidth=2.5)] + (
        [poly([5, 14, 11, 21, 23, 6, 25, 9, 11, 25, 3, 16], fill="#2E9234")] if ticked else [])
    return {"kind": "MovieClip", "frames": 2, "children": [
        {"frames": [1, 1], "children": box(True)}, {"frames": [2, 2], "children": box(False)},
        text("", 15, PLUM, 36, 4, 360, name="shareRewardTxt", align="left")]}


def symbols():
    return {"Cnvl_Collections": collection_popup(), "Cnvl_Balloon": balloon_clip(), "Cnvl_Boy": boy(),
            "Cnvl_ClaimBtn": button("#1C6B20", "#46C04A", "#2E9234", 180, 52, size=22),
            "Cnvl_CloseBtn": close_button(), "Cnvl_ShareCheck": share_check()}


LINKAGES = ["Cnvl_Collections", "Cnvl_Boy"]


# ---- keyframe scripts ----

def pose(x=0, y=0, s=1, a=1, r=None):
    entry = {"x": round(x, 3), "y": round(y, 3), "sX": round(s, 3), "sY": round(s, 3), "a": round(a, 3)}
    if r is not None:
        entry["r"] = round(r, 3)
    return entry


def blast_script():
    sx = [2.79, 4.14, 5.49, 6.85, 8.2, 9.55, 9.88, 10.21, 10.54, 10.88, 11.21, 11.54, 11.88]
    sy = [2.79, 4.14, 5.49, 6.84, 8.19, 9.54, 9.87, 10.2, 10.53, 10.86, 11.2, 11.53, 11.86]
    alpha = [0, 0.15, 0.3, 0.45, 0.6, 0.75, 0.64, 0.54, 0.43, 0.32, 0.21, 0.11, 0]
    script = {}
    for f in range(13):
        script[str(f + 1)] = {"x": 0, "y": 0, "sX": 1, "sY": 1, "a": 1, "cF": f + 1,
                              "ch": [{"x": 0, "y": 0, "sX": sx[f], "sY": sy[f], "a": alpha[f]}]}
    return {"script": script, "totalFrames": 13}


def boy_script():
    grow = [0.37, 0.46, 0.55, 0.64, 0.73, 0.82, 0.91, 1, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7]
    fade = [0.07, 0.13, 0.2, 0.27, 0.33, 0.4, 0.46, 0.53, 0.46, 0.38, 0.3, 0.23, 0.15, 0.07, 0]
    script = {}
    for f in range(1, 38):
        if f == 1:
            teddy_pose = pose(40.25, -61.9, a=0, r=0)
        elif f == 2:
            teddy_pose = pose(40.25, -66.3, r=0)
        else:
            t = min(f, 26) - 3
            teddy_pose = pose(39.4 - 0.8326 * t, -61.3 + 5 * t, r=-2.5 - 2.5 * t)
        waiting = pose(-0.1, -0.05, a=0 if f >= 26 else 1)
        holding = pose(-0.1, -0.05, a=1 if f >= 26 else 0)
        light = pose(40.35, 17.4, s=0.28, a=0) if f <= 22 else pose(40.4, 17.4, grow[f - 23], fade[f - 23])
        script[str(f)] = {"x": 0, "y": 0, "sX": 1, "sY": 1, "a": 1, "cF": f,
                          "ch": [teddy_pose, waiting, holding, light]}
    return {"script": script, "totalFrames": 37}


def scripts():
    return {"balloon_blast": blast_script(), "balloon_boy": boy_script()}
