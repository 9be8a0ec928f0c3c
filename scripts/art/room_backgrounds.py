#!/usr/bin/env python3
"""Writes the rooms' backgrounds, one art library each, under assets/art/:

    bg_room_classic.json  RoomBgClassic  the game's own evening sky with bingo balls drifting in it
    bg_room_garden.json   RoomBgGarden   Classic Garden: a spring sky over hills, flowers and a fence
    bg_room_beach.json    RoomBgBeach    Classic Beach: sun, sea and sand with a palm
    bg_room_07.json       RoomBg07       Treasure Walk: a treasure map on a wooden table
    bg_room_03.json       RoomBg03       Gem Blingo: a jeweller's velvet window with gems and light
    bg_room_08.json       RoomBg08       Blast Party: a sunny canyon quarry with strata, a mine cart and a rail
    bg_room_09.json       RoomBg09       Gold Rush: a mine under a sunset, timber props and gold veins
    bg_room_11.json       RoomBg11       Sleigh Road: a snowy night with a tree, lights and falling snow
    bg_room_14.json       RoomBg14       Sky Rockets: fireworks over a harbour at night, their light on the water
    bg_room_19.json       RoomBg19       Pearl Diver: a sunlit reef with light rays, coral, seaweed, fish and bubbles
    bg_room_21.json       RoomBg21       Say Cheese!: a photo studio with spotlights and snapshots on a line
    bg_room_22.json       RoomBg22       Merry Christmas: Santa's workshop with shelves of gifts and a conveyor
    bg_room_23.json       RoomBg23       Nut Cracker: an autumn wood with tree trunks and falling leaves
    bg_room_15.json       RoomBg15       Destination Bingo: a sunny sky over a world map, dotted flight routes and planes
    bg_room_18.json       RoomBg18       Bingo Tales: a castle on a hill under a starry night, a winding path and lanterns
    bg_room_06.json       RoomBg06       Lucky Dice: a casino's green-felt table under lamps, with dice and chips
    bg_room_04.json       RoomBg04       Ice Breaker: a glacier cave with ice pillars, icicles and falling snow
    bg_room_27.json       RoomBg27       Twinkle Lights: a snowy village square at night, a lit tree and garlands of bulbs
    bg_room_28.json       RoomBg28       Trick or Treat: a moonlit pumpkin patch with a spooky-friendly house and bats
    bg_room_24.json       RoomBg24       Sweethearts: a park at dusk with blossoming trees, lanterns and hearts
    bg_room_10.json       RoomBg10       Duck Hunt: a shooting gallery under a striped tent, targets and water
    bg_room_12.json       RoomBg12       Merry-Go-Round: a fairground at dusk, a carousel roof and bulb strings

Each library holds one symbol, the class name with the art-scale suffix, whose child "bg" (2048 x
1536) is what room entry puts behind the game screen. Random details use fixed seeds, so a
document only changes when this script does.
"""
import json
import math
import os
import random

W, H = 2048, 1536
COLUMNS = ["#2D8CFF", "#FF4D4D", "#C9CED6", "#3CC13B", "#FFA31A"]
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")


def rect(x, y, w, h, colors, angle=90, ratios=None, alpha=None):
    part = {"shape": "rect", "x": x, "y": y, "width": w, "height": h}
    if len(colors) == 1:
        part["fill"] = colors[0]
    else:
        part["gradient"] = {"type": "linear", "colors": colors, "angle": angle}
        if ratios:
            part["gradient"]["ratios"] = ratios
    if alpha is not None:
        part["fillAlpha"] = alpha
    return part


def ellipse(cx, cy, w, h, fill, alpha=None, **extra):
    part = {"shape": "ellipse", "x": round(cx - w / 2, 1), "y": round(cy - h / 2, 1), "width": round(w, 1),
            "height": round(h, 1), "fill": fill}
    if alpha is not None:
        part["fillAlpha"] = alpha
    part.update(extra)
    return part


def radial(cx, cy, r, colors, alphas):
    return {"shape": "circle", "x": round(cx - r, 1), "y": round(cy - r, 1), "width": round(2 * r, 1),
            "height": round(2 * r, 1), "gradient": {"type": "radial", "colors": colors, "alphas": alphas}}


def polygon(points, fill, alpha=None, **extra):
    part = {"shape": "polygon", "points": [round(v, 1) for v in points], "fill": fill}
    if alpha is not None:
        part["fillAlpha"] = alpha
    part.update(extra)
    return part


def bokeh(rng, count, colour, top=0, bottom=H, smallest=30, largest=140, alpha=0.12):
    return [radial(rng.uniform(0, W), rng.uniform(top, bottom), rng.uniform(smallest, largest), [colour, colour],
                   [alpha, 0]) for _ in range(count)]


def ball(cx, cy, r, colour, number, alpha=1.0):
    """A bingo ball as on the caller: its column's colour, a highlight, a white disc and the number."""
    return {"x": cx, "y": cy, "alpha": alpha, "children": [
        {"shape": "circle", "x": -r, "y": -r, "width": 2 * r, "height": 2 * r,
         "gradient": {"type": "radial", "colors": ["#FFFFFF", colour, colour], "ratios": [0, 90, 255]},
         "shadow": {"alpha": 0.3, "blur": 12, "distance": 8}},
        {"shape": "circle", "x": -r * 0.58, "y": -r * 0.58, "width": r * 1.16, "height": r * 1.16, "fill": "#FFFFFF"},
        {"text": str(number), "x": -r * 0.58, "y": -r * 0.36, "width": r * 1.16, "height": r * 0.8,
         "font": "Changa One", "size": round(r * 0.62), "bold": True, "color": "#3A2A4D", "align": "center"}]}


def confetti(rng, count, top=0, bottom=H, alpha=0.45):
    parts = []
    colours = COLUMNS + ["#E6007E", "#FFC933"]
    for i in range(count):
        x, y, c = rng.uniform(20, W - 40), rng.uniform(top, bottom), rng.choice(colours)
        if i % 3 == 0:
            parts.append({"shape": "circle", "x": x, "y": y, "width": 16, "height": 16, "fill": c, "fillAlpha": alpha})
        else:
            parts.append({"shape": "roundRect", "x": x, "y": y, "width": 30, "height": 12, "corner": 8, "fill": c,
                          "fillAlpha": alpha, "rotation": rng.uniform(0, 180)})
    return parts


def classic():
    rng = random.Random(1)
    parts = [rect(0, 0, W, H, ["#2B1055", "#4A6FD1"])]
    parts += bokeh(rng, 18, "#DDE6FF", alpha=0.1)
    # Spotlights from the top corners, as on a game-show stage.
    parts.append(polygon([0, 0, 380, 0, 1100, H, 500, H], "#FFFFFF", 0.05))
    parts.append(polygon([W, 0, W - 380, 0, W - 1100, H, W - 500, H], "#FFFFFF", 0.05))
    parts.append(ellipse(W / 2, H - 40, 1900, 380, "#9FB8FF", 0.12))
    for i, (x, y, r) in enumerate([(210, 260, 90), (1840, 330, 110), (330, 1220, 120), (1720, 1200, 95),
                                   (1030, 120, 70), (120, 760, 70), (1950, 820, 80)]):
        parts.append(ball(x, y, r, COLUMNS[i % 5], rng.randint(1, 15) + 15 * (i % 5), 0.55))
    parts += confetti(rng, 60)
    return parts


def flower(cx, cy, r, petal, centre="#FFC933"):
    parts = [ellipse(cx + math.cos(a) * r * 0.75, cy + math.sin(a) * r * 0.75, r, r, petal)
             for a in [k * math.pi * 2 / 5 - math.pi / 2 for k in range(5)]]
    parts.append(ellipse(cx, cy, r * 0.9, r * 0.9, centre, line="#E09A00", lineWidth=3))
    return parts


def garden():
    rng = random.Random(2)
    parts = [rect(0, 0, W, H, ["#4FA8F0", "#A9DDFB", "#E8F7FF"], ratios=[0, 170, 255])]
    parts.append(radial(1760, 230, 300, ["#FFF6C8", "#FFE27A"], [0.9, 0]))
    parts.append(ellipse(1760, 230, 170, 170, "#FFE066", glow={"color": "#FFF1A8", "blur": 40, "strength": 2}))
    for x, y, s in [(300, 220, 1.0), (980, 140, 0.8), (1380, 330, 0.65), (560, 420, 0.55)]:
        for dx, dy, r in [(-90, 20, 70), (0, 0, 95), (95, 20, 72), (40, 40, 80), (-40, 42, 78)]:
            parts.append(ellipse(x + dx * s, y + dy * s, 2 * r * s, 1.6 * r * s, "#FFFFFF", 0.95))
    # Three rows of hills, far to near.
    parts.append(ellipse(380, 1120, 1500, 700, "#8FD16A"))
    parts.append(ellipse(1650, 1080, 1600, 760, "#7CC45A"))
    parts.append(ellipse(1000, 1350, 2800, 700, "#5DB043"))
    parts.append(rect(0, 1320, W, 216, ["#5DB043", "#3F8F2E"]))
    # A white picket fence along the middle hill.
    for i in range(26):
        x = i * 80
        parts.append(polygon([x, 1190, x + 44, 1190, x + 44, 1060, x + 22, 1035, x, 1060], "#FFFFFF",
                             line="#D8D2C0", lineWidth=3))
    parts.append(rect(0, 1090, W, 18, ["#FFFFFF"]))
    parts.append(rect(0, 1150, W, 18, ["#FFFFFF"]))
    petals = ["#FF6FA8", "#FF4D4D", "#FFFFFF", "#B57BFF", "#FFA31A"]
    for i in range(34):
        x, y = rng.uniform(30, W - 30), rng.uniform(1230, 1500)
        parts.append(polygon([x - 3, y, x + 3, y, x + 3, y + 60, x - 3, y + 60], "#2E7D22"))
        parts += flower(x, y, rng.uniform(18, 30), petals[i % len(petals)])
    # Butterflies.
    for x, y, c in [(620, 760, "#FFA31A"), (1450, 700, "#2D8CFF"), (1880, 960, "#E6007E")]:
        parts.append(ellipse(x - 18, y, 36, 44, c, rotation=-15))
        parts.append(ellipse(x + 18, y, 36, 44, c, rotation=15))
        parts.append(ellipse(x, y + 4, 8, 40, "#3A2A4D"))
    return parts


def beach():
    rng = random.Random(3)
    parts = [rect(0, 0, W, 900, ["#FF9E6B", "#FFD08A", "#BDE9FF"], ratios=[0, 110, 255])]
    parts.append(radial(1024, 640, 420, ["#FFF3B0", "#FFD36B"], [0.8, 0]))
    parts.append(ellipse(1024, 640, 300, 300, "#FFD23F", glow={"color": "#FFE89A", "blur": 50, "strength": 2}))
    parts.append(rect(0, 760, W, 420, ["#1BB3D6", "#0E7FB8"]))
    for row in range(7):
        y = 800 + row * 52
        for k in range(10):
            x = (k * 230 + row * 70) % W
            parts.append(ellipse(x, y, 120 + row * 12, 8, "#FFFFFF", 0.35))
    parts.append(polygon([0, 1130, 500, 1060, 1100, 1110, 1600, 1050, W, 1100, W, H, 0, H], "#F5D9A0"))
    parts.append(polygon([0, 1170, 600, 1120, 1200, 1170, W, 1140, W, H, 0, H], "#F0CB85"))
    for _ in range(40):
        parts.append(ellipse(rng.uniform(0, W), rng.uniform(1200, 1520), 10, 6, "#D9AE66", 0.6))
    # A palm at the left: a curved trunk and six leaves.
    for i in range(10):
        t = i / 9
        parts.append(ellipse(260 + 120 * t * t, 1400 - 620 * t, 70 - 20 * t, 80, "#A0703C", line="#7A5028",
                             lineWidth=4))
    top_x, top_y = 380, 780
    for angle in [-160, -120, -70, -20, 25, 60]:
        a = math.radians(angle)
        ex, ey = top_x + math.cos(a) * 380, top_y + math.sin(a) * 200 + 120
        mx, my = (top_x + ex) / 2, (top_y + ey) / 2 - 90
        parts.append(polygon([top_x, top_y, mx, my - 40, ex, ey, mx, my + 30], "#2E9A3C", line="#1F6E2A", lineWidth=4))
    parts.append(ellipse(top_x - 30, top_y + 30, 50, 50, "#7A4A20"))
    parts.append(ellipse(top_x + 20, top_y + 40, 50, 50, "#6A3E18"))
    # A beach ball in the five columns' colours and a starfish.
    bx, by, r = 1720, 1330, 120
    for k, c in enumerate(COLUMNS):
        a0, a1 = k * 72, (k + 1) * 72
        pts = [bx, by]
        for s in range(7):
            a = math.radians(a0 + (a1 - a0) * s / 6)
            pts += [bx + math.cos(a) * r, by + math.sin(a) * r]
        parts.append(polygon(pts, c))
    parts.append(ellipse(bx, by, 60, 60, "#FFFFFF"))
    parts.append({"shape": "star", "points": 5, "inner": 0.45, "x": 1180, "y": 1330, "width": 130, "fill": "#FF7A45",
                  "line": "#D9531E", "lineWidth": 4, "rotation": 12})
    for x, y in [(620, 300), (700, 340), (1400, 260)]:
        parts.append(polygon([x - 30, y, x, y + 14, x + 30, y, x, y + 6], "#3A2A4D", 0.7))
    return parts


def treasure():
    rng = random.Random(7)
    parts = [rect(0, 0, W, H, ["#6B3F1F", "#4A2A12"])]
    for i in range(9):
        parts.append(rect(0, i * 172, W, 6, ["#3A200C"], alpha=0.6))
    for _ in range(30):
        parts.append(ellipse(rng.uniform(0, W), rng.uniform(0, H), rng.uniform(60, 200), 10, "#8A5A30", 0.35))
    # The map: parchment with a torn edge, lying a little askew.
    edge = []
    for k in range(24):
        edge += [130 + k * 78, 120 + rng.uniform(-14, 14)]
    for k in range(18):
        edge += [1940 + rng.uniform(-14, 14), 120 + k * 74]
    for k in range(24):
        edge += [1940 - k * 78, 1420 + rng.uniform(-14, 14)]
    for k in range(18):
        edge += [110 + rng.uniform(-14, 14), 1420 - k * 74]
    parts.append(polygon(edge, "#F3DDA6", rotation=-1.5, shadow={"alpha": 0.35, "blur": 20, "distance": 10},
                         line="#C9A15A", lineWidth=6))
    # Sea, an island and a dotted path to the X.
    parts.append(ellipse(1050, 820, 1250, 760, "#8FD3E0", 0.8))
    parts.append(polygon([640, 860, 720, 620, 980, 520, 1300, 560, 1470, 740, 1400, 1000, 1120, 1110, 800, 1060],
                         "#E9C77C", line="#B98B3C", lineWidth=5))
    parts.append(ellipse(1040, 760, 360, 220, "#6DBE58", 0.9))
    for x, y in [(900, 700), (1150, 720), (1030, 820)]:
        parts.append({"shape": "star", "points": 7, "inner": 0.4, "x": x - 40, "y": y - 40, "width": 80,
                      "fill": "#2E9234"})
    path = [(420, 1240), (560, 1160), (700, 1120), (820, 1010), (900, 930), (1010, 880), (1150, 860), (1270, 800)]
    for (x0, y0), (x1, y1) in zip(path, path[1:]):
        for s in range(4):
            t = s / 4
            parts.append(ellipse(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 18, 18, "#A8124F"))
    parts.append(polygon([1250, 760, 1270, 740, 1330, 800, 1310, 820], "#D6246E"))
    parts.append(polygon([1310, 740, 1330, 760, 1270, 820, 1250, 800], "#D6246E"))
    # A compass rose and a gold coin or two on the table.
    parts.append({"shape": "star", "points": 4, "inner": 0.3, "x": 1560, "y": 1080, "width": 260, "fill": "#A8124F",
                  "line": "#6B3F1F", "lineWidth": 4})
    parts.append({"x": 1690, "y": 1210, "rotation": 45, "children": [
        {"shape": "star", "points": 4, "inner": 0.3, "x": -85, "y": -85, "width": 170, "fill": "#FFC933"}]})
    parts.append(ellipse(1690, 1210, 36, 36, "#FFF6E0", line="#6B3F1F", lineWidth=4))
    for x, y in [(300, 300), (1780, 260), (240, 1340)]:
        parts.append(ellipse(x, y, 110, 110, "#FFC933", line="#E09A00", lineWidth=8,
                             shadow={"alpha": 0.35, "blur": 10, "distance": 6}))
        parts.append({"shape": "star", "points": 5, "inner": 0.45, "x": x - 30, "y": y - 30, "width": 60,
                      "fill": "#E09A00"})
    return parts


def gem(cx, cy, r, body, light, dark, rotation=0):
    """A cut diamond: crown, pavilion and two light facets."""
    crown = [cx - r, cy - r * 0.15, cx - r * 0.55, cy - r * 0.75, cx + r * 0.55, cy - r * 0.75, cx + r, cy - r * 0.15]
    return {"x": 0, "y": 0, "rotation": rotation, "children": [
        ellipse(cx, cy + r * 1.05, r * 1.8, r * 0.35, "#000000", 0.25),
        polygon(crown, light, line="#FFFFFF", lineWidth=3),
        polygon([cx - r, cy - r * 0.15, cx + r, cy - r * 0.15, cx, cy + r * 0.95], body, line="#FFFFFF", lineWidth=3),
        polygon([cx - r * 0.55, cy - r * 0.75, cx - r * 0.2, cy - r * 0.15, cx - r, cy - r * 0.15], "#FFFFFF", 0.4),
        polygon([cx - r * 0.2, cy - r * 0.15, cx + r * 0.2, cy - r * 0.15, cx, cy + r * 0.95], dark, 0.35),
        {"shape": "star", "points": 4, "inner": 0.2, "x": cx - r * 0.75, "y": cy - r * 1.05, "width": r * 0.5,
         "fill": "#FFFFFF"}]}


def gems():
    rng = random.Random(3)
    parts = [rect(0, 0, W, H, ["#3B0F4A", "#0F4F5A"])]
    parts += bokeh(rng, 26, "#FFD0F0", alpha=0.12)
    # The velvet window: a draped curtain at each side and a lit shelf under the game.
    for side in (0, 1):
        for k in range(7):
            x = (k * 46) if side == 0 else W - 46 - k * 46
            parts.append(rect(x, 0, 46, H, ["#6A0F52", "#2A0620"], angle=0 if side == 0 else 180, alpha=0.55))
    parts.append(radial(W / 2, 420, 900, ["#FFFFFF", "#FFFFFF"], [0.16, 0]))
    parts.append(rect(0, 1330, W, 206, ["#E8B949", "#8A5A10"]))
    parts.append(rect(0, 1330, W, 10, ["#FFF1A8"]))
    colours = [("#2D8CFF", "#9CD0FF", "#123E8C"), ("#FFC933", "#FFF1A8", "#C98A00"), ("#FF3B5C", "#FFB0BE", "#A0102E"),
               ("#2FC26B", "#A8F0C4", "#137A3C"), ("#FF6FCF", "#FFD0F0", "#B0238A")]
    for i, (x, y, r) in enumerate([(190, 260, 90), (1860, 300, 100), (330, 1180, 110), (1720, 1170, 95),
                                   (1010, 110, 60), (120, 760, 70), (1950, 800, 80), (620, 1290, 60),
                                   (1420, 1290, 70)]):
        body, light, dark = colours[i % 5]
        parts.append(gem(x, y, r, body, light, dark, rotation=rng.uniform(-12, 12)))
    for _ in range(40):
        x, y, size = rng.uniform(0, W), rng.uniform(0, 1300), rng.uniform(14, 40)
        parts.append({"shape": "star", "points": 4, "inner": 0.2, "x": x, "y": y, "width": size, "fill": "#FFFFFF",
                      "fillAlpha": rng.uniform(0.3, 0.8)})
    return parts


def mine():
    rng = random.Random(9)
    parts = [rect(0, 0, W, 330, ["#FF9E5E", "#D6246E"]), rect(0, 300, W, H - 300, ["#7A4A22", "#2A1606"])]
    parts.append(ellipse(1650, 230, 220, 220, "#FFE27A", 0.9))
    parts.append(polygon([0, 330, 300, 230, 620, 300, 980, 200, 1360, 290, 1720, 210, 2048, 300, 2048, 360, 0, 360],
                         "#5A3A22"))
    for i in range(6):
        y = 420 + i * 190
        parts.append(rect(0, y, W, 10, ["#1E120A"], alpha=0.35))
    for _ in range(40):
        x, y = rng.uniform(0, W), rng.uniform(400, H)
        parts.append(ellipse(x, y, rng.uniform(30, 90), rng.uniform(18, 40), "#9AA0AA", 0.35))
    for _ in range(26):
        x, y, r = rng.uniform(0, W), rng.uniform(420, H), rng.uniform(14, 30)
        parts.append(polygon([x - r, y, x - r / 2, y - r, x + r / 2, y - r, x + r, y, x + r / 2, y + r * 0.8,
                              x - r / 2, y + r * 0.8], "#FFC933", line="#A86E00", lineWidth=4))
    # Timber props of the shaft on both sides, with lanterns.
    for x in (60, 1900):
        parts.append(rect(x, 330, 88, H - 330, ["#A0683A", "#6B3F1E"], angle=0))
        for y in (520, 980, 1380):
            parts.append(rect(x - 30, y, 148, 40, ["#8A5A2B"]))
            parts.append(ellipse(x + 44, y + 80, 56, 66, "#FFE27A", 0.95,
                                 shadow={"alpha": 0.6, "blur": 40, "distance": 0, "color": "#FFC933"}))
    parts += bokeh(rng, 18, "#FFC933", top=400, alpha=0.1)
    return parts


def quarry():
    rng = random.Random(8)
    parts = [rect(0, 0, W, 700, ["#3FA9F5", "#BDE9FF"]), ellipse(330, 200, 240, 240, "#FFF6A0", 0.95,
                                                                 shadow={"alpha": 0.5, "blur": 60, "distance": 0,
                                                                         "color": "#FFE27A"})]
    for x, y, w in [(1300, 150, 300), (1620, 260, 220), (700, 120, 200)]:
        parts += [ellipse(x, y, w, w * 0.32, "#FFFFFF", 0.85), ellipse(x + w * 0.22, y - w * 0.1, w * 0.5, w * 0.34,
                                                                      "#FFFFFF", 0.85)]
    # Far mesas, then the canyon walls in strata of sand, stone and rock.
    parts.append(polygon([0, 640, 180, 480, 420, 470, 520, 560, 900, 560, 1000, 430, 1300, 420, 1420, 540, 1760, 530,
                          1880, 420, 2048, 430, 2048, 700, 0, 700], "#E7A86A"))
    bands = [("#F2C779", 640), ("#E0A85A", 780), ("#C98A4A", 930), ("#A0683A", 1080), ("#7A4A22", 1230),
             ("#5A3418", 1380)]
    for i, (colour, y) in enumerate(bands):
        wave = []
        for k in range(0, 9):
            wave += [k * 256, y + 30 * math.sin(k * 1.3 + i)]
        parts.append(polygon(wave + [W, H, 0, H], colour))
    for _ in range(34):
        x, y, r = rng.uniform(0, W), rng.uniform(760, H), rng.uniform(10, 26)
        parts.append(polygon([x - r, y, x - r / 2, y - r, x + r / 2, y - r, x + r, y, x + r / 2, y + r * 0.8,
                              x - r / 2, y + r * 0.8], "#FFC933", line="#A86E00", lineWidth=4))
    for _ in range(30):
        x, y = rng.uniform(0, W), rng.uniform(720, H)
        parts.append(ellipse(x, y, rng.uniform(30, 80), rng.uniform(16, 34), "#FFFFFF", 0.14))
    # A rail along the canyon floor with a mine cart of gold.
    parts.append(rect(0, 1440, W, 14, ["#8E949E"]))
    for x in range(0, W, 90):
        parts.append(rect(x, 1432, 40, 34, ["#6B3F1E"]))
    parts += [polygon([1600, 1330, 1840, 1330, 1810, 1430, 1630, 1430], "#8E949E", line="#4E535C", lineWidth=6),
              ellipse(1650, 1400, 60, 60, "#3A2A4D"), ellipse(1730, 1400, 60, 60, "#3A2A4D")]
    for i in range(6):
        parts.append(ellipse(1630 + i * 30, 1300 + (i % 2) * 12, 54, 40, "#FFC933", line="#E09A00", lineWidth=4))
    parts += bokeh(rng, 14, "#FFFFFF", top=0, bottom=700, alpha=0.12)
    return parts


def winter():
    rng = random.Random(11)
    parts = [rect(0, 0, W, H, ["#15265A", "#3A5CB0"])]
    parts.append(ellipse(1700, 220, 200, 200, "#FFF6E0", 0.95))
    parts.append(ellipse(1760, 190, 170, 170, "#15265A", 1.0))
    for _ in range(60):
        parts.append(ellipse(rng.uniform(0, W), rng.uniform(0, 900), 6, 6, "#FFFFFF", rng.uniform(0.4, 0.9)))
    parts.append(polygon([0, 1100, 400, 980, 900, 1060, 1400, 960, 2048, 1060, 2048, H, 0, H], "#DDEEFF"))
    parts.append(polygon([0, 1260, 500, 1180, 1100, 1250, 1600, 1170, 2048, 1240, 2048, H, 0, H], "#FFFFFF"))
    # Pines on the hills and a string of bulbs across the sky.
    for x, s in [(150, 1.0), (330, 0.7), (1750, 1.1), (1930, 0.8), (560, 0.55)]:
        for k, w in enumerate([120, 95, 70]):
            y = 1120 - k * 90 * s
            parts.append(polygon([x - w * s, y, x, y - 150 * s, x + w * s, y], "#1E6A20"))
            parts.append(polygon([x - w * s, y, x - w * s + 30, y - 14, x + w * s - 30, y - 14, x + w * s, y],
                                 "#FFFFFF", 0.85))
    for k in range(22):
        x = 40 + k * 95
        y = 120 + 60 * math.sin(k / 21 * math.pi)
        parts.append(ellipse(x, y, 30, 40, COLUMNS[k % 5], 1.0,
                             shadow={"alpha": 0.8, "blur": 24, "distance": 0, "color": COLUMNS[k % 5]}))
    for _ in range(90):
        r = rng.uniform(6, 16)
        parts.append(ellipse(rng.uniform(0, W), rng.uniform(0, H), r, r, "#FFFFFF", rng.uniform(0.35, 0.8)))
    return parts


def workshop():
    """Santa's workshop by night: warm wooden walls, a round window on the snow, shelves of gifts
    and a conveyor belt running across the floor."""
    rng = random.Random(22)
    parts = [rect(0, 0, W, H, ["#7A0A1A", "#3A0508"])]
    for x in range(0, W, 128):
        parts.append(rect(x, 0, 6, 1100, ["#5C0A0A", "#2A0306"], angle=0, alpha=0.6))
    parts.append(ellipse(1024, 360, 520, 520, "#FFE27A", 0.9))
    parts.append(ellipse(1024, 360, 480, 480, "#1B2A6B", 1.0))
    parts.append(polygon([800, 520, 950, 470, 1100, 500, 1250, 460, 1250, 620, 800, 620], "#FFFFFF", 0.9))
    for _ in range(26):
        parts.append(ellipse(rng.uniform(820, 1230), rng.uniform(150, 480), 7, 7, "#FFFFFF", rng.uniform(0.5, 0.95)))
    for y in (300, 620):
        for side in (0, 1):
            x0 = 120 if side == 0 else 1440
            parts.append(rect(x0, y, 490, 26, ["#C98A4A", "#8A5A2B"]))
            for k in range(5):
                colour = COLUMNS[(k + side + y // 300) % 5]
                gx = x0 + 20 + k * 94
                parts.append(rect(gx, y - 80, 74, 80, [colour, colour], alpha=0.9))
                parts.append(rect(gx + 32, y - 80, 10, 80, ["#FFE27A", "#FFE27A"]))
    parts.append(rect(0, 1100, W, 436, ["#8A5A2B", "#4A2A10"]))
    parts.append(rect(0, 1180, W, 70, ["#6E747E", "#2F333A"]))
    for k in range(22):
        parts.append(ellipse(46 + k * 96, 1215, 40, 40, "#D9DDE3", 0.9))
    for k in range(9):
        colour = COLUMNS[k % 5]
        parts.append(rect(90 + k * 220, 1100, 90, 80, [colour, colour], alpha=0.9))
        parts.append(rect(128 + k * 220, 1100, 14, 80, ["#FFFFFF", "#FFFFFF"], alpha=0.8))
    for k in range(22):
        x = 40 + k * 95
        y = 80 + 50 * math.sin(k / 21 * math.pi)
        parts.append(ellipse(x, y, 28, 38, COLUMNS[k % 5], 1.0,
                             shadow={"alpha": 0.8, "blur": 24, "distance": 0, "color": COLUMNS[k % 5]}))
    for _ in range(40):
        r = rng.uniform(5, 12)
        parts.append(ellipse(rng.uniform(0, W), rng.uniform(0, 1100), r, r, "#FFFFFF", rng.uniform(0.2, 0.5)))
    return parts


def fireworks():
    rng = random.Random(14)
    parts = [rect(0, 0, W, H, ["#060A22", "#1B2A6B", "#3C1A5A"], ratios=[0, 150, 255])]
    for _ in range(120):
        r = rng.uniform(2, 6)
        parts.append(ellipse(rng.uniform(0, W), rng.uniform(0, 1000), r, r, "#FFFFFF", rng.uniform(0.3, 0.9)))
    bursts = [(330, 300, 220, "#FF4FA3"), (1020, 220, 260, "#FFC933"), (1700, 330, 230, "#4FD8FF"),
              (620, 640, 150, "#8CFF6A"), (1420, 620, 170, "#C77DFF")]
    for x, y, r, colour in bursts:
        parts.append(radial(x, y, r * 1.3, [colour, colour], [0.22, 0]))
        for k in range(24):
            a = k / 24 * 2 * math.pi
            for t, size in ((0.45, 10), (0.7, 12), (0.95, 14)):
                parts.append(ellipse(x + r * t * math.cos(a), y + r * t * math.sin(a), size, size,
                                     colour if t < 0.9 else "#FFFFFF", round(1.05 - t * 0.5, 2)))
        parts.append(ellipse(x, y, 40, 40, "#FFF6E0", 0.95, shadow={"alpha": 0.9, "blur": 40, "distance": 0,
                                                                     "color": colour}))
    # Trails of the rockets that made them, rising from the harbour.
    for x0, (x, y, _, colour) in zip((260, 980, 1760, 700, 1380), bursts):
        for k in range(14):
            t = k / 14
            parts.append(ellipse(x0 + (x - x0) * t, 1150 + (y + 60 - 1150) * t, 9, 9, colour, round(0.15 + 0.5 * t, 2)))
    # The skyline and its reflection in the water.
    skyline = [0, 1180]
    x = 0
    while x < W:
        w, h = rng.uniform(60, 160), rng.uniform(60, 260)
        skyline += [x, 1180 - h, x + w, 1180 - h]
        x += w
    parts.append(polygon(skyline + [W, 1180, W, 1200, 0, 1200], "#070B24"))
    parts.append(rect(0, 1200, W, H - 1200, ["#101B4E", "#060A22"]))
    for x, y, r, colour in bursts:
        for k in range(6):
            parts.append(ellipse(x + rng.uniform(-80, 80), 1230 + k * 48, r * rng.uniform(0.6, 1.1), 10, colour, 0.25))
    for _ in range(40):
        parts.append(ellipse(rng.uniform(0, W), rng.uniform(1040, 1170), 8, 12, "#FFE27A", rng.uniform(0.5, 0.9)))
    return parts


def reef():
    rng = random.Random(19)
    parts = [rect(0, 0, W, H, ["#5FE0F0", "#1FA3C9", "#0B4F7A", "#06304F"], ratios=[0, 70, 170, 255])]
    # Sunlight falling through the surface in slanted rays, and the wavy surface itself.
    for x in (120, 520, 980, 1400, 1800):
        parts.append(polygon([x, 0, x + 150, 0, x + 420, H, x + 150, H], "#FFFFFF", 0.07))
    for k in range(18):
        parts.append(ellipse(k * 120 + 40, 30, 180, 40, "#FFFFFF", 0.12))
    parts += bokeh(rng, 16, "#BFF3FF", top=0, bottom=900, alpha=0.1)
    # Far rocks, then the sand, the coral and the seaweed in front.
    parts.append(polygon([0, 1180, 260, 1060, 520, 1140, 760, 1030, 1100, 1120, 1400, 1010, 1700, 1110, 2048, 1040,
                          2048, H, 0, H], "#0E5A7A", 0.8))
    parts.append(polygon([0, 1330, 400, 1280, 800, 1320, 1300, 1270, 1700, 1320, 2048, 1280, 2048, H, 0, H],
                         "#E9C98A"))
    parts.append(polygon([0, 1420, 500, 1390, 1000, 1430, 1500, 1380, 2048, 1420, 2048, H, 0, H], "#D9A85E"))
    for x, colour, s in [(150, "#FF6F91", 1.0), (420, "#FFA31A", 0.7), (1640, "#FF6F91", 0.9), (1880, "#C77DFF", 1.1),
                         (1220, "#FFA31A", 0.6)]:
        base = 1330
        for k in range(7):
            a = math.pi * (0.15 + 0.7 * k / 6)
            length = 200 * s * rng.uniform(0.7, 1.0)
            x2, y2 = x - math.cos(a) * length, base - math.sin(a) * length
            parts.append(polygon([x - 14 * s, base, x2 - 10 * s, y2, x2 + 10 * s, y2, x + 14 * s, base], colour))
            parts.append(ellipse(x2, y2, 34 * s, 34 * s, colour))
    for x, h, colour in [(60, 420, "#2FBF6A"), (300, 300, "#1E9A50"), (980, 260, "#2FBF6A"), (1500, 360, "#1E9A50"),
                         (1990, 460, "#2FBF6A")]:
        for k in range(3):
            dx = (k - 1) * 36
            pts = []
            for j in range(9):
                t = j / 8
                pts += [x + dx + 24 * math.sin(t * 4 + k) - 14 * (1 - t), 1380 - h * t]
            for j in range(8, -1, -1):
                t = j / 8
                pts += [x + dx + 24 * math.sin(t * 4 + k) + 14 * (1 - t), 1380 - h * t]
            parts.append(polygon(pts, colour, 0.95))
    # Shells and a sunken chest on the sand.
    for x, y in [(700, 1400), (1360, 1430), (1780, 1450)]:
        parts.append(ellipse(x, y, 90, 50, "#FF9AB8", line="#C8407E", lineWidth=5))
        parts.append(ellipse(x, y - 14, 26, 26, "#FFFFFF", shadow={"alpha": 0.8, "blur": 16, "distance": 0,
                                                                   "color": "#FFFFFF"}))
    parts += [polygon([860, 1420, 1080, 1420, 1080, 1300, 860, 1300], "#7A4A1A", line="#3A1A06", lineWidth=6),
              polygon([850, 1300, 1090, 1300, 1060, 1230, 880, 1230], "#5E3212", line="#3A1A06", lineWidth=6),
              polygon([860, 1340, 1080, 1340, 1080, 1356, 860, 1356], "#FFC933")]
    for k in range(9):
        parts.append(ellipse(890 + k * 22, 1226 - (k % 3) * 10, 30, 30, "#FFC933", line="#E09A00", lineWidth=4))
    # Fish in small shoals, and bubbles rising all over.
    for cx, cy, colour, n in [(380, 520, "#FFA31A", 5), (1560, 380, "#FFE27A", 6), (1180, 760, "#FF6F91", 4)]:
        for k in range(n):
            x, y = cx + rng.uniform(-160, 160), cy + rng.uniform(-90, 90)
            parts.append(ellipse(x, y, 70, 34, colour, line="#3A2A4D", lineWidth=3))
            parts.append(polygon([x + 32, y, x + 60, y - 20, x + 60, y + 20], colour, line="#3A2A4D", lineWidth=3))
            parts.append(ellipse(x - 18, y - 4, 9, 9, "#3A2A4D"))
    for _ in range(110):
        r = rng.uniform(6, 24)
        parts.append(ellipse(rng.uniform(0, W), rng.uniform(0, 1300), r, r, "#FFFFFF", rng.uniform(0.15, 0.45),
                             line="#FFFFFF", lineWidth=2))
    return parts


def studio():
    rng = random.Random(21)
    parts = [rect(0, 0, W, H, ["#3FA9F5", "#7A5CD6", "#2B1055"], ratios=[0, 140, 255])]
    parts += bokeh(rng, 20, "#FFFFFF", top=0, bottom=1000, alpha=0.1)
    # A paper backdrop curving onto the floor, lit by two spotlights on stands at its sides. Their
    # heads stand halfway up, at the screen's edges: higher up they would shine through the HUD's
    # top bar, which reaches over the picture's top quarter in a wide window.
    parts.append(polygon([260, 0, 1788, 0, 1788, 1180, 1700, 1260, 348, 1260, 260, 1180], "#FFF6E0", 0.18))
    parts.append(polygon([0, 1260, 2048, 1260, 2048, H, 0, H], "#2B1055", 0.6))
    lamp_y = 760
    for x, flip in ((80, 1), (1968, -1)):
        parts.append(polygon([x + flip * 50, lamp_y - 45, x + flip * 900, 380, x + flip * 900, 1180,
                              x + flip * 50, lamp_y + 45], "#FFFFFF", 0.07))
        parts.append(rect(x - 10, lamp_y + 50, 20, 1260 - lamp_y - 50, ["#3A3F48"]))
        parts.append(polygon([x - 70, 1260, x - 8, 1200, x + 8, 1200, x + 70, 1260], "#3A3F48"))
        parts.append(ellipse(x, lamp_y, 150, 110, "#3A3F48", line="#C9CED6", lineWidth=8))
        parts.append(ellipse(x + flip * 30, lamp_y + 10, 90, 70, "#FFF6A0", 0.95,
                             shadow={"alpha": 0.8, "blur": 40, "distance": 0, "color": "#FFF6A0"}))
    # Snapshots pegged along a line across the top.
    colours = ["#FF8C5A", "#3CC17A", "#3FA9F5", "#E0508A", "#FFC933", "#7A5CD6", "#FF4FA3"]
    for k in range(7):
        x = 330 + k * 230
        y = 260 + 50 * math.sin(k / 6 * math.pi)
        parts.append(polygon([x - 90, y, x + 90, y + 6, x + 86, y + 196, x - 94, y + 190], "#FFFFFF",
                             shadow={"alpha": 0.35, "blur": 16, "distance": 8}))
        parts.append(polygon([x - 76, y + 14, x + 76, y + 19, x + 73, y + 150, x - 79, y + 145], colours[k]))
        parts.append(ellipse(x - 10, y + 100, 70, 70, "#FFD7B0"))
        parts.append(ellipse(x - 10, y + 70, 76, 36, "#5A3212"))
        parts.append(rect(x - 6, y - 26, 14, 40, ["#C98A00"]))
    line = []
    for k in range(8):
        x = 100 + k * 264
        line += [x, 250 + 50 * math.sin((k - 0.5) / 6 * math.pi) - 20]
    for a, b in zip(range(0, len(line) - 2, 2), range(2, len(line), 2)):
        parts.append(polygon([line[a], line[a + 1], line[b], line[b + 1], line[b], line[b + 1] + 6,
                              line[a], line[a + 1] + 6], "#3A2A4D"))
    parts += confetti(rng, 60, top=500, bottom=1250, alpha=0.5)
    return parts


def autumn_wood():
    rng = random.Random(23)
    parts = [rect(0, 0, W, H, ["#FFB35A", "#E5702A", "#5A2A10"], ratios=[0, 130, 255])]
    parts += bokeh(rng, 24, "#FFF6A0", top=0, bottom=900, alpha=0.12)
    # Tree trunks at the sides and a hill of fallen leaves.
    for x, w in ((60, 220), (1780, 240), (380, 90), (1560, 110)):
        parts.append(rect(x, 0, w, H, ["#6B3F1E", "#3A1E0A"], angle=0))
        parts.append(rect(x + w * 0.2, 0, w * 0.12, H, ["#8A5A2B"], alpha=0.5))
    parts.append(polygon([0, 1250, 500, 1160, 1100, 1210, 1600, 1150, 2048, 1230, 2048, H, 0, H], "#8A3A10"))
    colours = ["#FFC933", "#E5702A", "#C8401E", "#FFA31A", "#B8692E"]
    for k in range(90):
        x, y = rng.uniform(0, W), rng.uniform(0, 1500)
        r = rng.uniform(14, 34)
        a = rng.uniform(0, math.pi)
        dx, dy = math.cos(a) * r, math.sin(a) * r
        parts.append(polygon([x - dx, y - dy, x - dy * 0.45, y + dx * 0.45, x + dx, y + dy, x + dy * 0.45,
                              y - dx * 0.45], colours[k % 5], rng.uniform(0.45, 0.9)))
    return parts


def travel():
    rng = random.Random(15)
    parts = [rect(0, 0, W, H, ["#8ED8FF", "#3FA9F5", "#1F78C8"], ratios=[0, 150, 255])]
    parts.append(radial(1700, 220, 260, ["#FFF6A0", "#FFC933"], [0.9, 0]))
    parts.append(ellipse(1700, 220, 150, 150, "#FFE27A", 0.95))
    # A world map of soft green land masses on the sea.
    lands = [[180, 420, 420, 330, 620, 380, 640, 520, 520, 640, 420, 700, 300, 620, 200, 540],
             [520, 760, 640, 740, 700, 880, 640, 1080, 560, 1120, 520, 960],
             [900, 360, 1120, 320, 1260, 400, 1220, 480, 1080, 500, 940, 460],
             [960, 540, 1140, 540, 1220, 680, 1160, 900, 1060, 960, 980, 780],
             [1280, 360, 1620, 330, 1820, 420, 1780, 600, 1560, 660, 1380, 600, 1300, 480],
             [1620, 860, 1820, 840, 1880, 960, 1760, 1020, 1640, 980]]
    for land in lands:
        parts.append(polygon([v + 6 for v in land], "#0E4F8F", 0.25))
        parts.append(polygon(land, "#7FD36B", 0.85, line="#FFFFFF", lineWidth=6))
    # Dotted flight routes arcing between cities, with a city pin at each end.
    cities = [(400, 480), (600, 900), (1060, 420), (1080, 700), (1560, 480), (1740, 920)]
    for (x0, y0), (x1, y1) in [(cities[0], cities[2]), (cities[2], cities[4]), (cities[1], cities[3]),
                               (cities[3], cities[5]), (cities[0], cities[1]), (cities[4], cities[5])]:
        lift = -0.25 * math.hypot(x1 - x0, y1 - y0)
        for k in range(1, 24):
            t = k / 24
            x = x0 + (x1 - x0) * t
            y = y0 + (y1 - y0) * t + lift * 4 * t * (1 - t)
            parts.append(ellipse(x, y, 12, 12, "#FFFFFF", 0.9))
    colours = ["#2D8CFF", "#E5493E", "#FFA31A", "#8E5BD6", "#3CC13B", "#FF7A3D"]
    for (x, y), colour in zip(cities, colours):
        parts.append(ellipse(x, y + 34, 50, 14, "#000000", 0.2))
        parts.append(ellipse(x, y, 56, 56, colour, line="#FFFFFF", lineWidth=8))
        parts.append(ellipse(x, y, 18, 18, "#FFFFFF"))
    # Clouds drifting in front of it all, and two planes on their routes.
    for _ in range(14):
        x, y, w = rng.uniform(0, W), rng.uniform(80, 1400), rng.uniform(180, 420)
        for dx, dy, k in ((0, 0, 1), (-w * 0.3, w * 0.08, 0.7), (w * 0.3, w * 0.06, 0.75)):
            parts.append(ellipse(x + dx, y + dy, w * k, w * k * 0.42, "#FFFFFF", 0.55))
    for x, y, r, s in [(820, 300, -18, 3.2), (1330, 1180, 12, 2.6)]:
        plane = [polygon([-60, -10, 30, -10, -30, -90, -56, -90], "#E5493E"),
                 polygon([-60, 10, 30, 10, -30, 90, -56, 90], "#B52A22"),
                 polygon([-80, -4, -60, -4, -80, -40, -94, -40], "#E5493E"),
                 ellipse(0, 0, 190, 44, "#FFFFFF", line="#3A2A4D", lineWidth=4),
                 ellipse(58, -6, 36, 20, "#3FA9F5")]
        parts.append({"x": x, "y": y, "rotation": r, "scaleX": s / 3, "scaleY": s / 3, "children": plane})
    return parts


def fairy_tale():
    rng = random.Random(18)
    parts = [rect(0, 0, W, H, ["#1A0A40", "#2B1055", "#4A6FD1"], ratios=[0, 140, 255])]
    for _ in range(140):
        r = rng.uniform(2, 7)
        parts.append(ellipse(rng.uniform(0, W), rng.uniform(0, 900), r, r, "#FFF6E0", rng.uniform(0.4, 0.95)))
    parts.append(radial(1640, 260, 240, ["#FFF6E0", "#FFF6E0"], [0.5, 0]))
    parts.append(ellipse(1640, 260, 190, 190, "#FFF6E0", 0.95))
    parts.append(ellipse(1690, 230, 170, 170, "#2B1055", 0.25))
    # Rolling hills and the castle on the highest.
    parts.append(polygon([0, 1100, 300, 980, 700, 1040, 1100, 900, 1500, 960, 2048, 860, 2048, H, 0, H], "#2E5A3A"))
    parts.append(polygon([0, 1250, 400, 1160, 900, 1220, 1300, 1120, 1700, 1180, 2048, 1100, 2048, H, 0, H],
                         "#3C8A2E"))
    cx = 1100
    parts.append(polygon([cx - 260, 920, cx - 260, 620, cx + 260, 620, cx + 260, 920], "#8E949E",
                         line="#4E535C", lineWidth=6))
    for dx in (-300, -90, 90, 300):
        parts.append(polygon([cx + dx - 60, 920, cx + dx - 60, 480, cx + dx + 60, 480, cx + dx + 60, 920], "#C9CED6",
                             line="#4E535C", lineWidth=6))
        parts.append(polygon([cx + dx - 80, 480, cx + dx, 320, cx + dx + 80, 480], "#D6246E", line="#8A0F48",
                             lineWidth=6))
        for wy in (560, 700):
            parts.append(ellipse(cx + dx, wy, 30, 50, "#FFC933", 0.9))
    parts.append(polygon([cx - 60, 920, cx - 60, 800, cx, 750, cx + 60, 800, cx + 60, 920], "#6B3F1E"))
    # A winding path of stepping stones and a few lanterns along it.
    for k in range(16):
        t = k / 15
        x = 200 + 900 * t + 160 * math.sin(t * 3 * math.pi)
        y = 1480 - 540 * t
        parts.append(ellipse(x, y, 120 - 60 * t, 34 - 16 * t, "#C9CED6", 0.9, line="#4E535C", lineWidth=3))
    for x, y in [(360, 1260), (820, 1140), (1500, 1120), (1800, 1240)]:
        parts.append(radial(x, y - 120, 90, ["#FFE27A", "#FFC933"], [0.5, 0]))
        parts.append(polygon([x - 6, y, x - 6, y - 110, x + 6, y - 110, x + 6, y], "#3A2A4D"))
        parts.append(ellipse(x, y - 126, 40, 48, "#FFE27A", 0.95, line="#A86E00", lineWidth=4))
    return parts


def casino():
    rng = random.Random(6)
    parts = [rect(0, 0, W, H, ["#3A0A14", "#6A1424", "#2A0610"], ratios=[0, 120, 255])]
    # Lamps over the table and their pools of light.
    for x in (420, 1024, 1628):
        parts.append(radial(x, 260, 520, ["#FFE9A8", "#FFE9A8"], [0.35, 0]))
        parts.append(polygon([x - 110, 150, x + 110, 150, x + 60, 60, x - 60, 60], "#1A0408"))
        parts.append(rect(x - 4, 0, 8, 62, ["#1A0408"]))
        parts.append(ellipse(x, 152, 200, 26, "#FFE27A", 0.9))
    # The table: a gold rail round the green felt.
    parts.append(ellipse(1024, 1230, 2600, 900, "#B07A10"))
    parts.append(ellipse(1024, 1240, 2480, 820, "#1F8A4C"))
    parts.append(radial(1024, 1150, 1000, ["#3CC16B", "#3CC16B"], [0.35, 0]))
    parts.append(ellipse(1024, 1240, 2300, 700, "#1F8A4C", 0, line="#FFE27A", lineWidth=6))
    # Dice and chips scattered on the felt.
    for x, y, s, turn in [(240, 1080, 90, 20), (380, 1180, 70, -15), (1760, 1100, 86, 35), (1880, 1220, 64, -30)]:
        parts.append({"x": x, "y": y, "rotation": turn, "children": [
            {"shape": "roundRect", "x": -s / 2 + 6, "y": -s / 2 + 10, "width": s, "height": s, "corner": s * 0.3,
             "fill": "#000000", "fillAlpha": 0.3},
            {"shape": "roundRect", "x": -s / 2, "y": -s / 2, "width": s, "height": s, "corner": s * 0.3,
             "gradient": {"type": "linear", "colors": ["#FF5A5A", "#B01E1E"], "angle": 90},
             "line": "#FFFFFF", "lineWidth": 3}] +
            [ellipse(dx * s * 0.27, dy * s * 0.27, s * 0.18, s * 0.18, "#FFFFFF") for dx, dy in [(-1, -1), (0, 0), (1, 1)]]})
    for k in range(14):
        x, y = rng.uniform(120, 1930), rng.uniform(1290, 1480)
        colour = ["#D6246E", "#2D8CFF", "#FFC933", "#3A2A4D"][k % 4]
        parts.append(ellipse(x, y + 8, 110, 40, "#000000", 0.25))
        parts.append(ellipse(x, y, 110, 40, colour, line="#FFFFFF", lineWidth=5))
        parts.append(ellipse(x, y, 50, 18, "#FFFFFF", 0.8))
    parts += bokeh(rng, 26, "#FFE9A8", top=0, bottom=900, alpha=0.12)
    return parts


def glacier():
    rng = random.Random(4)
    parts = [rect(0, 0, W, H, ["#0B2A5A", "#2B6FB8", "#9ED8F5"], ratios=[0, 150, 255])]
    parts.append(radial(1024, 520, 900, ["#E8F8FF", "#E8F8FF"], [0.35, 0]))
    # The cave's far wall of ice, two ranges of pillars and the frozen floor.
    parts.append(polygon([0, 900, 220, 620, 420, 860, 640, 560, 900, 820, 1120, 600, 1380, 850, 1620, 580, 1860, 820,
                          2048, 640, 2048, H, 0, H], "#BEE6FA", 0.55))
    for x, w, top in [(90, 150, 380), (430, 120, 520), (1560, 130, 470), (1880, 160, 340)]:
        parts.append(polygon([x - w / 2, H, x - w / 3, top + 80, x, top, x + w / 3, top + 60, x + w / 2, H], "#E8F8FF",
                             0.75, line="#FFFFFF", lineWidth=4))
        parts.append(polygon([x - w / 6, H, x - w / 10, top + 140, x + w / 12, top + 120, x + w / 8, H], "#FFFFFF",
                             0.45))
    parts.append(polygon([0, 1240, 520, 1180, 1040, 1230, 1560, 1170, 2048, 1230, 2048, H, 0, H], "#E8F8FF"))
    parts.append(polygon([0, 1330, 700, 1290, 1400, 1340, 2048, 1300, 2048, H, 0, H], "#BEE6FA"))
    # Icicles hanging from the roof.
    for k in range(26):
        x = 40 + k * 78 + rng.uniform(-20, 20)
        length = rng.uniform(60, 220)
        parts.append(polygon([x - 22, 0, x + 22, 0, x + 4, length * 0.7, x, length, x - 4, length * 0.7], "#E8F8FF",
                             0.85, line="#FFFFFF", lineWidth=2))
    parts.append(rect(0, 0, W, 40, ["#E8F8FF"], alpha=0.9))
    # Falling snow and sparkles of light.
    for _ in range(140):
        r = rng.uniform(3, 9)
        parts.append(ellipse(rng.uniform(0, W), rng.uniform(0, H), r, r, "#FFFFFF", rng.uniform(0.4, 0.9)))
    parts += bokeh(rng, 22, "#FFFFFF", top=100, bottom=1200, alpha=0.14)
    return parts


def twinkle():
    rng = random.Random(27)
    lights = ["#4FB6FF", "#5CE36B", "#FFE45C", "#FF7AC8"]
    parts = [rect(0, 0, W, H, ["#0B1238", "#1B2A6B", "#2B3A8B"], ratios=[0, 140, 255])]
    parts += bokeh(rng, 18, "#BFD4FF", top=0, bottom=900, alpha=0.08)
    for _ in range(80):
        r = rng.uniform(2, 5)
        parts.append(ellipse(rng.uniform(0, W), rng.uniform(0, 700), r, r, "#FFFFFF", rng.uniform(0.3, 0.8)))
    # Snowy roofs of the village with warm windows.
    for x, w, h, roof in [(0, 360, 420, "#5A3A6B"), (330, 300, 520, "#6B2A3A"), (1430, 320, 500, "#3A4A7A"),
                          (1720, 328, 440, "#5A3A6B")]:
        top = 1240 - h
        parts.append(polygon([x, 1240, x, top, x + w, top, x + w, 1240], "#2A1E4A"))
        parts.append(polygon([x - 20, top, x + w / 2, top - 140, x + w + 20, top], roof))
        parts.append(polygon([x - 24, top + 4, x + w / 2, top - 144, x + w + 24, top + 4, x + w / 2, top - 110],
                             "#FFFFFF", 0.9))
        for wx in range(int(x + 40), int(x + w - 60), 90):
            for wy in range(int(top + 60), 1160, 130):
                parts.append(polygon([wx, wy, wx + 54, wy, wx + 54, wy + 70, wx, wy + 70], "#FFC95C", 0.9,
                                     shadow={"alpha": 0.7, "blur": 30, "distance": 0, "color": "#FFC95C"}))
    # The big tree in the square, wrapped in strings of bulbs, with its star.
    cx = 1024
    for k, (w, y) in enumerate([(460, 1250), (380, 1030), (300, 830), (210, 640)]):
        parts.append(polygon([cx - w, y, cx, y - 330, cx + w, y], ["#1E7D2A", "#2FBF6A", "#1E7D2A", "#145A1E"][k]))
        parts.append(polygon([cx - w, y, cx - w + 40, y - 20, cx + w - 40, y - 20, cx + w, y], "#FFFFFF", 0.8))
    for row in range(7):
        y = 420 + row * 120
        half = 60 + row * 62
        for k in range(9):
            t = k / 8
            x = cx - half + 2 * half * t
            yy = y + 40 * math.sin(t * math.pi)
            colour = lights[(k + row) % 4]
            parts.append(ellipse(x, yy, 22, 30, colour, 1.0,
                                 shadow={"alpha": 0.9, "blur": 26, "distance": 0, "color": colour}))
    parts.append(ellipse(cx, 300, 120, 120, "#FFE45C", 0.25))
    parts.append(polygon([cx, 230, cx + 22, 285, cx + 80, 290, cx + 35, 325, cx + 50, 382, cx, 350, cx - 50, 382,
                          cx - 35, 325, cx - 80, 290, cx - 22, 285], "#FFE45C",
                         shadow={"alpha": 0.9, "blur": 40, "distance": 0, "color": "#FFE45C"}))
    # Snow on the ground, gifts under the tree, garlands swinging across the top.
    parts.append(polygon([0, 1230, 600, 1200, 1200, 1250, 2048, 1210, 2048, H, 0, H], "#DDEEFF"))
    parts.append(polygon([0, 1330, 700, 1300, 1400, 1350, 2048, 1310, 2048, H, 0, H], "#FFFFFF"))
    for x, w, body, ribbon in [(760, 150, "#E5493E", "#FFC933"), (930, 190, "#46C04A", "#E5493E"),
                               (1150, 140, "#3FA9F5", "#FFFFFF")]:
        top = 1270 - w
        parts.append(polygon([x, top, x + w, top, x + w, top + w, x, top + w], body, line="#FFFFFF", lineWidth=6))
        parts.append(polygon([x + w / 2 - 14, top, x + w / 2 + 14, top, x + w / 2 + 14, top + w, x + w / 2 - 14,
                              top + w], ribbon))
        parts.append(ellipse(x + w / 2 - 26, top - 12, 48, 30, ribbon))
        parts.append(ellipse(x + w / 2 + 26, top - 12, 48, 30, ribbon))
    for a, b, sag in [(0, 700, 110), (700, 1348, 90), (1348, 2048, 110)]:
        pts = []
        for k in range(17):
            t = k / 16
            pts.append((a + (b - a) * t, 40 + sag * 4 * t * (1 - t)))
        for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
            parts.append(polygon([xa, ya - 3, xb, yb - 3, xb, yb + 3, xa, ya + 3], "#1E4A2A"))
        for k, (x, y) in enumerate(pts[1:-1]):
            colour = lights[k % 4]
            parts.append(ellipse(x, y + 26, 26, 36, colour, 1.0,
                                 shadow={"alpha": 0.9, "blur": 28, "distance": 0, "color": colour}))
    for _ in range(120):
        r = rng.uniform(5, 14)
        parts.append(ellipse(rng.uniform(0, W), rng.uniform(0, H), r, r, "#FFFFFF", rng.uniform(0.35, 0.8)))
    return parts


def pumpkin_patch():
    rng = random.Random(28)
    parts = [rect(0, 0, W, H, ["#1A0B3A", "#3C1A6B", "#7A3A8A"], ratios=[0, 150, 255])]
    parts += bokeh(rng, 14, "#FFB347", top=0, bottom=900, alpha=0.06)
    for _ in range(70):
        r = rng.uniform(2, 5)
        parts.append(ellipse(rng.uniform(0, W), rng.uniform(0, 700), r, r, "#FFFFFF", rng.uniform(0.3, 0.8)))
    parts.append(ellipse(1640, 280, 420, 420, "#FFF6E0", 0.15))
    parts.append(ellipse(1640, 280, 300, 300, "#FFF6E0", 0.95,
                         shadow={"alpha": 0.8, "blur": 60, "distance": 0, "color": "#FFF6E0"}))
    # A crooked house on the hill, its windows glowing.
    parts.append(polygon([0, 1060, 500, 900, 1100, 980, 1600, 880, 2048, 980, 2048, H, 0, H], "#2A1450"))
    parts.append(polygon([260, 960, 260, 640, 520, 600, 520, 930], "#1A0B2A"))
    parts.append(polygon([230, 650, 390, 470, 550, 610], "#12081E"))
    for x, y in [(300, 700), (420, 690), (300, 810), (420, 800)]:
        parts.append(polygon([x, y, x + 70, y - 6, x + 70, y + 70, x, y + 76], "#FFC95C", 0.95,
                             shadow={"alpha": 0.8, "blur": 30, "distance": 0, "color": "#FFB347"}))
    # Bats across the moon.
    for x, y, s in [(1500, 200, 2.2), (1720, 330, 1.6), (1300, 380, 1.2), (1880, 180, 1.0), (900, 260, 1.4)]:
        parts.append(polygon([x, y - 6 * s, x + 12 * s, y - 12 * s, x + 24 * s, y - 20 * s, x + 40 * s, y - 8 * s,
                              x + 28 * s, y - 4 * s, x + 20 * s, y + 4 * s, x + 8 * s, y, x, y + 8 * s, x - 8 * s, y,
                              x - 20 * s, y + 4 * s, x - 28 * s, y - 4 * s, x - 40 * s, y - 8 * s, x - 24 * s,
                              y - 20 * s, x - 12 * s, y - 12 * s], "#12081E"))
    # The patch: vines and pumpkins, the near ones lit as lanterns.
    parts.append(polygon([0, 1250, 700, 1200, 1400, 1260, 2048, 1210, 2048, H, 0, H], "#1E4A2A"))
    parts.append(polygon([0, 1380, 800, 1340, 1500, 1390, 2048, 1350, 2048, H, 0, H], "#143A1E"))
    for x, y, r, lit in [(160, 1300, 90, True), (520, 1250, 60, False), (820, 1360, 110, True), (1200, 1270, 70, False),
                         (1480, 1380, 100, True), (1860, 1290, 80, False), (1040, 1460, 60, False),
                         (300, 1470, 70, False), (1720, 1480, 60, True)]:
        parts.append(ellipse(x, y, r * 2.3, r * 1.8, "#FF8A1F", line="#8A3A00", lineWidth=6))
        parts.append(ellipse(x, y, r * 1.0, r * 1.8, "#FFA347", 0.8))
        parts.append(polygon([x - 10, y - r * 0.9, x + 10, y - r * 0.9, x + 16, y - r * 1.3, x - 4, y - r * 1.3],
                             "#3C7A1E"))
        if lit:
            for dx in (-0.45, 0.45):
                parts.append(polygon([x + dx * r - 18, y - 12, x + dx * r + 18, y - 12, x + dx * r, y - 44], "#FFE45C",
                                     shadow={"alpha": 0.9, "blur": 24, "distance": 0, "color": "#FFB347"}))
            parts.append(polygon([x - r * 0.6, y + 14, x + r * 0.6, y + 14, x + r * 0.3, y + 46, x, y + 30,
                                  x - r * 0.3, y + 46], "#FFE45C",
                                 shadow={"alpha": 0.9, "blur": 24, "distance": 0, "color": "#FFB347"}))
    parts += confetti(rng, 40, top=600, bottom=1200, alpha=0.35)
    return parts


def sweethearts():
    rng = random.Random(24)
    parts = [rect(0, 0, W, H, ["#FFB3CF", "#8A1F6E"], angle=90)]
    parts.append(radial(1024, 1500, 1200, ["#FFE3EE", "#FFE3EE"], [0.55, 0]))
    # A park at dusk: hills, blossoming trees and lanterns along the path.
    parts.append(polygon([0, 1150, 500, 1040, 1000, 1120, 1500, 1030, 2048, 1120, 2048, H, 0, H], "#C8407E"))
    parts.append(polygon([0, 1300, 600, 1230, 1200, 1290, 2048, 1220, 2048, H, 0, H], "#A8124F"))
    for x, s in [(140, 1.0), (1900, 1.1), (360, 0.7), (1680, 0.75)]:
        parts.append(rect(x - 18 * s, 1160 - 300 * s, 36 * s, 320 * s, ["#7A3A2A", "#4A1A10"]))
        for k in range(9):
            a = k / 9 * 2 * math.pi
            parts.append(ellipse(x + 120 * s * math.cos(a), 1160 - 360 * s + 80 * s * math.sin(a), 180 * s, 150 * s,
                                 ["#FFD6E6", "#FF8CB8", "#FFB3CF"][k % 3], 0.95))
    for k in range(7):
        x = 300 + k * 240
        parts.append(rect(x - 5, 1000, 10, 200, ["#3A1A30"]))
        parts.append(ellipse(x, 990, 44, 54, "#FFE27A", 0.95,
                             shadow={"alpha": 0.7, "blur": 40, "distance": 0, "color": "#FFC933"}))
    for _ in range(40):
        x, y, r = rng.uniform(0, W), rng.uniform(0, 1000), rng.uniform(14, 40)
        parts.append(polygon([x, y + r, x - 1.6 * r, y - 0.2 * r, x - 0.8 * r, y - 1.2 * r, x, y - 0.5 * r,
                              x + 0.8 * r, y - 1.2 * r, x + 1.6 * r, y - 0.2 * r], "#FFFFFF", rng.uniform(0.15, 0.4)))
    parts += bokeh(rng, 24, "#FFFFFF", top=0, bottom=1100, alpha=0.12)
    return parts


def tent_top(parts, colours, depth=140):
    """A striped valance across the top with a string of marquee bulbs."""
    for k in range(16):
        x = k * 128
        parts.append(polygon([x, 0, x + 128, 0, x + 128, depth - 40, x + 64, depth, x, depth - 40],
                             colours[k % 2]))
    for k in range(32):
        x = 32 + k * 64
        parts.append(ellipse(x, depth - 60, 18, 18, "#FFE27A", 0.95,
                             shadow={"alpha": 0.8, "blur": 24, "distance": 0, "color": "#FFC933"}))


def gallery():
    rng = random.Random(10)
    parts = [rect(0, 0, W, H, ["#2B1055", "#6B1A4A", "#A81C1C"], ratios=[0, 150, 255])]
    parts += bokeh(rng, 30, "#FFC933", top=200, bottom=1000, alpha=0.1)
    tent_top(parts, ["#E5372F", "#FFF6E0"])
    for x, y, r in [(200, 520, 110), (1850, 480, 120), (330, 900, 80), (1720, 880, 90)]:
        for k, colour in enumerate(["#FFFFFF", "#E5372F", "#FFFFFF", "#E5372F"]):
            parts.append(ellipse(x, y, 2 * r * (1 - k * 0.24), 2 * r * (1 - k * 0.24), colour, 0.9))
    parts.append(rect(0, 1180, W, H - 1180, ["#4FB6F5", "#1F5FB0"]))
    for k in range(18):
        x = k * 120
        parts.append(polygon([x, 1180, x + 60, 1140, x + 120, 1180], "#4FB6F5"))
    for x in (160, 520, 1530, 1890):
        parts.append(ellipse(x, 1120, 150, 80, "#F2A900", 0.95))
        parts.append(ellipse(x + 60, 1060, 70, 70, "#F2A900", 0.95))
        parts.append(ellipse(x - 10, 1120, 34, 34, "#FFFFFF", 0.95))
    return parts


def carousel():
    rng = random.Random(12)
    parts = [rect(0, 0, W, H, ["#1C0E3A", "#5A1060", "#E5372F"], ratios=[0, 160, 255])]
    parts += bokeh(rng, 40, "#FFE27A", top=200, bottom=1300, alpha=0.12)
    tent_top(parts, ["#5A1060", "#FFC933"], depth=170)
    for x in range(0, W + 1, 256):
        for k in range(12):
            t = k / 11
            y = 260 + 120 * math.sin(t * math.pi)
            parts.append(ellipse(x + t * 256, y, 14, 14, "#FFF6E0", 0.9,
                                 shadow={"alpha": 0.7, "blur": 18, "distance": 0, "color": "#FFC933"}))
    parts.append(polygon([0, 1260, 1024, 1200, 2048, 1260, 2048, H, 0, H], "#3A0A30"))
    for x in (180, 1868):
        parts.append(rect(x - 10, 420, 20, 860, ["#FFE27A", "#E09A00"], angle=0))
    return parts


ROOMS = [("bg_room_classic", "RoomBgClassic", classic), ("bg_room_garden", "RoomBgGarden", garden),
         ("bg_room_beach", "RoomBgBeach", beach), ("bg_room_07", "RoomBg07", treasure),
         ("bg_room_03", "RoomBg03", gems), ("bg_room_08", "RoomBg08", quarry),
         ("bg_room_09", "RoomBg09", mine), ("bg_room_11", "RoomBg11", winter),
         ("bg_room_14", "RoomBg14", fireworks), ("bg_room_15", "RoomBg15", travel),
         ("bg_room_18", "RoomBg18", fairy_tale), ("bg_room_19", "RoomBg19", reef),
         ("bg_room_21", "RoomBg21", studio), ("bg_room_22", "RoomBg22", workshop), ("bg_room_23", "RoomBg23", autumn_wood),
         ("bg_room_24", "RoomBg24", sweethearts), ("bg_room_10", "RoomBg10", gallery),
         ("bg_room_27", "RoomBg27", twinkle), ("bg_room_28", "RoomBg28", pumpkin_patch),
         ("bg_room_12", "RoomBg12", carousel), ("bg_room_04", "RoomBg04", glacier),
         ("bg_room_06", "RoomBg06", casino)]


def main():
    for file, cls, draw in ROOMS:
        doc = {"library": file, "symbols": {cls + "_2x": {"kind": "Sprite", "children": [
            {"name": "bg", "children": draw()}]}}}
        with open(os.path.join(OUT, file + ".json"), "w") as f:
            json.dump(doc, f, separators=(",", ":"))
            f.write("\n")


if __name__ == "__main__":
    main()
