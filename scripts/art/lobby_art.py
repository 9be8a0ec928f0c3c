#!/usr/bin/env python3
"""Writes the lobby's art: the carousel arrow, the tab highlight and the coming-soon overlay into
the lobby and HUD library (assets/art/hud.json, settings asset "21"; only the RsPC_Lobby_*
symbols are touched, the HUD's stay as they are, so run it after make_hud_popup_art.py), the tab
pictures (assets/art/lobby_tabs.json) and one open and one locked picture per room of the settings
(assets/art/rooms/*.png, drawn with ImageMagick)."""
import json
import os
import re
import subprocess
import xml.etree.ElementTree as ET

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ART = os.path.join(ROOT, "assets", "art")
W, H = 924, 692  # the picture's size on the 2048 x 1536 stage
FONT = "DejaVu-Sans-Bold"

# Per room: its colours and motif. Rooms the table does not know get one by their id.
LOOKS = {
    "1": ("#3CC13B", "#1E7D2A", "flowers"),
    "2": ("#3FA9F5", "#1F5FB0", "waves"),
    "3": ("#FFA31A", "#C05A00", "towers"),
    "4": ("#9FD8FF", "#3C74C8", "snow"),
    "7": ("#E8B949", "#8A5A10", "stars"),
    "8": ("#5FC0F5", "#D9A54E", "blocks"),
    "13": ("#15808A", "#3B0F4A", "gems"),
    "9": ("#C98A3A", "#4A2A10", "nuggets"),
    "11": ("#3A5CB0", "#15265A", "gifts"),
    "14": ("#1B2A6B", "#3C1A5A", "rockets"),
    "19": ("#1FB5C9", "#0B4F7A", "reef"),
    "21": ("#3FA9F5", "#7A5CD6", "photos"),
    "22": ("#C8102E", "#1B6B2F", "gifts"),
    "23": ("#E5702A", "#5A3212", "nuts"),
    "10": ("#3A1C6B", "#A81C1C", "ducks"),
    "12": ("#5A1060", "#E5372F", "horses"),
    "15": ("#8ED8FF", "#1F78C8", "planes"),
    "18": ("#2B1055", "#C2186B", "castle"),
    "16": ("#9ED8F5", "#1F5FB0", "ice"),
    "6": ("#1F8A4C", "#0E4F2A", "dice"),
    "5": ("#C8102E", "#4A0620", "reels"),
    "17": ("#FFD0E2", "#D6246E", "scoops"),
    "27": ("#1B2A6B", "#0B1238", "lights"),
    "28": ("#3C1A6B", "#1A0B3A", "pumpkins"),
    "24": ("#FF8CB8", "#A8124F", "hearts"),
    "20": ("#D6246E", "#5A1060", "crowns"),
}
SPARE = [("#2D8CFF", "#123C8C", "dots"), ("#3CC13B", "#1C6A20", "stars"), ("#FFA31A", "#A04800", "waves")]


def rounded(x, y, w, h, corner, fill, alpha=1.0, line=None, lw=0):
    part = {"shape": "roundRect", "x": x, "y": y, "width": w, "height": h, "corner": corner, "fill": fill,
            "fillAlpha": alpha}
    if line:
        part.update({"line": line, "lineWidth": lw})
    return part


def lobby_symbols():
    # Drawn around its origin: the lobby places it by its centre.
    arrow_up = [
        {"shape": "circle", "x": -70, "y": -66, "width": 140, "height": 140, "fill": "#000000", "fillAlpha": 0.3},
        {"shape": "circle", "x": -70, "y": -72, "width": 140, "height": 140, "fill": "#1F78C8", "line": "#FFFFFF",
         "lineWidth": 6},
        {"shape": "circle", "x": -56, "y": -66, "width": 112, "height": 70, "fill": "#3FA9F5"},
        # A plain arrow pointing left; the right-hand button is this one mirrored.
        {"shape": "polygon", "x": 0, "y": 0, "points": [-40, -2, -2, -40, -2, -18, 36, -18, 36, 14, -2, 14, -2, 36],
         "fill": "#FFFFFF", "line": "#0E4F8F", "lineWidth": 3},
    ]
    arrow = {"kind": "SimpleButton", "states": {
        "up": arrow_up,
        "over": [dict(p, alpha=0.95) for p in arrow_up] + [
            {"shape": "circle", "x": -70, "y": -72, "width": 140, "height": 140, "fill": "#FFFFFF", "fillAlpha": 0.15}],
        "down": [dict(p, y=p["y"] + 4) for p in arrow_up],
    }}
    side = 289
    highlight = {"children": [
        rounded(-14, -14, side + 28, side + 28, 48, "#FFC933", 0.25),
        rounded(-6, -6, side + 12, side + 12, 40, "#FFC933", 0.0, "#FFC933", 10),
        {"shape": "roundRect", "x": side / 2 - 40, "y": -46, "width": 80, "height": 30, "corner": 14, "fill": "#FFC933",
         "line": "#E09A00", "lineWidth": 4},
    ]}
    soon = {"children": [
        rounded(0, 0, 262, 262, 30, "#1A0A33", 0.55),
        {"shape": "roundRect", "x": -8, "y": 96, "width": 278, "height": 70, "corner": 20, "fill": "#D6246E",
         "line": "#A8124F", "lineWidth": 4, "rotation": -8},
        {"text": "COMING SOON", "x": 8, "y": 112, "width": 246, "height": 44, "size": 28, "bold": True,
         "color": "#FFFFFF", "align": "center", "rotation": -8},
    ]}
    return {"RsPC_Lobby_Arrow_2x": arrow, "RsPC_Lobby_RoomTypesArrow_2x": highlight,
            "RsPC_Lobby_RoomType_ComingSoon_2x": soon}


def tab_picture(title, top, bottom, motif):
    parts = [rounded(0, 0, 262, 262, 30, bottom), rounded(0, 0, 262, 180, 30, top)]
    if motif == "balls":
        for i, c in enumerate(["#2D8CFF", "#FF4D4D", "#3CC13B"]):
            parts.append({"shape": "circle", "x": 30 + i * 70, "y": 50 + (i % 2) * 20, "width": 70, "height": 70,
                          "fill": c, "line": "#FFFFFF", "lineWidth": 5})
    elif motif == "star":
        for i in range(5):
            parts.append({"shape": "roundRect", "x": 96, "y": 40, "width": 70, "height": 70, "corner": 10,
                          "fill": "#FFC933", "rotation": i * 18, "line": "#E09A00", "lineWidth": 3})
    else:
        parts += [{"shape": "rect", "x": 96, "y": 110, "width": 70, "height": 30, "fill": "#E09A00"},
                  {"shape": "roundRect", "x": 66, "y": 30, "width": 130, "height": 90, "corner": 60, "fill": "#FFC933",
                   "line": "#E09A00", "lineWidth": 5}]
    parts.append({"text": title, "x": 0, "y": 190, "width": 262, "height": 56, "size": 40, "bold": True,
                  "color": "#FFFFFF", "align": "center"})
    return {"children": parts}


def write_json(path, doc):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, separators=(",", ":"))
        f.write("\n")


def update_library():
    path = os.path.join(ART, "hud.json")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    # The document may carry // comments; they are dropped on rewrite except the leading ones.
    body = re.sub(r"^\s*//.*$", "", text, flags=re.M)
    doc = json.loads(body)
    doc.setdefault("library", "hud")
    symbols = {k: v for k, v in doc.get("symbols", {}).items() if not k.startswith("RsPC_Lobby_")}
    symbols.update(lobby_symbols())
    doc["symbols"] = dict(sorted(symbols.items()))
    write_json(path, doc)


def motif_draw(motif, top):
    d = []
    if motif == "flowers":
        for x, y in [(150, 150), (760, 140), (300, 420), (660, 460), (480, 120)]:
            for k in range(6):
                d.append(f"fill #FFFFFF circle {x + 34 * [1, .5, -.5, -1, -.5, .5][k]},{y + 30 * [0, .87, .87, 0, -.87, -.87][k]} "
                         f"{x + 34 * [1, .5, -.5, -1, -.5, .5][k] + 22},{y + 30 * [0, .87, .87, 0, -.87, -.87][k]}")
            d.append(f"fill #FFC933 circle {x},{y} {x + 20},{y}")
    elif motif == "waves":
        for i in range(6):
            y = 120 + i * 90
            d.append(f"fill none stroke #FFFFFF stroke-width 14 stroke-opacity 0.5 path 'M 0,{y} Q 115,{y - 50} 231,{y} T 462,{y} T 693,{y} T 924,{y}'")
            d.append("stroke none")
    elif motif == "towers":
        for i, (x, h) in enumerate([(60, 300), (190, 420), (330, 260), (470, 380), (610, 300), (740, 440)]):
            d.append(f"fill #FFFFFF fill-opacity 0.35 roundrectangle {x},{H - h} {x + 110},{H} 12,12")
            for wy in range(H - h + 30, H - 20, 60):
                d.append(f"fill #FFF6E0 fill-opacity 0.8 rectangle {x + 25},{wy} {x + 50},{wy + 25}")
                d.append(f"fill #FFF6E0 fill-opacity 0.8 rectangle {x + 65},{wy} {x + 90},{wy + 25}")
            d.append("fill-opacity 1")
    elif motif == "snow":
        for i in range(40):
            x, y = (i * 197) % W, (i * 131) % H
            r = 6 + i % 4 * 4
            d.append(f"fill #FFFFFF fill-opacity 0.8 circle {x},{y} {x + r},{y}")
        d.append(f"fill #FFFFFF fill-opacity 1 path 'M 0,{H} L 0,{H - 120} Q 230,{H - 200} 462,{H - 130} T 924,{H - 150} L 924,{H} Z'")
    elif motif in ("stars", "crowns"):
        for i, (x, y, s) in enumerate([(160, 150, 60), (760, 170, 70), (470, 110, 45), (250, 470, 50), (700, 480, 55)]):
            pts = []
            import math
            for k in range(10):
                rr = s if k % 2 == 0 else s * 0.45
                a = math.pi / 2 + k * math.pi / 5
                pts.append(f"{x + rr * math.cos(a):.0f},{y - rr * math.sin(a):.0f}")
            colour = "#FFC933" if motif == "stars" else "#FFE27A"
            d.append(f"fill {colour} stroke #E09A00 stroke-width 4 polygon {' '.join(pts)}")
        d.append("stroke none")
    elif motif == "gems":
        colours = ["#2D8CFF", "#FFC933", "#FF3B5C", "#2FC26B", "#FF6FCF"]
        for i, (x, y, s) in enumerate([(150, 170, 70), (770, 160, 80), (470, 120, 55), (260, 440, 60), (690, 450, 65)]):
            c = colours[i]
            crown = f"{x - s},{y - s * 0.15:.0f} {x - s * 0.55:.0f},{y - s * 0.75:.0f} {x + s * 0.55:.0f},{y - s * 0.75:.0f} {x + s},{y - s * 0.15:.0f}"
            d.append(f"fill {c} stroke #FFFFFF stroke-width 5 polygon {crown} {x},{y + s * 0.95:.0f}")
            d.append(f"fill #FFFFFF fill-opacity 0.45 stroke none polygon {x - s * 0.55:.0f},{y - s * 0.75:.0f} {x - s * 0.2:.0f},{y - s * 0.15:.0f} {x - s},{y - s * 0.15:.0f}")
            d.append("fill-opacity 1")
        d.append("stroke none")
    elif motif == "bursts":
        import math
        for x, y in [(200, 180), (720, 200), (460, 470)]:
            for k in range(12):
                a = k * math.pi / 6
                d.append(f"stroke #FFC933 stroke-width 12 line {x},{y} {x + 90 * math.cos(a):.0f},{y + 90 * math.sin(a):.0f}")
            d.append(f"stroke none fill #FFFFFF circle {x},{y} {x + 30},{y}")
    elif motif == "nuggets":
        # Earth layers with gold nuggets and a pickaxe.
        for i, y in enumerate([200, 330, 460]):
            d.append(f"fill #2A1606 fill-opacity 0.25 path 'M 0,{y} Q 230,{y - 40} 462,{y} T 924,{y} L 924,{y + 40} L 0,{y + 40} Z'")
        d.append("fill-opacity 1")
        for x, y, r in [(170, 260, 34), (700, 220, 42), (420, 400, 30), (780, 420, 26), (260, 470, 22)]:
            d.append(f"fill #FFC933 stroke #A86E00 stroke-width 5 polygon {x - r},{y} {x - r // 2},{y - r} {x + r // 2},{y - r} {x + r},{y} {x + r // 2},{y + r * 3 // 4} {x - r // 2},{y + r * 3 // 4}")
            d.append(f"stroke none fill #FFF6E0 circle {x - r // 3},{y - r // 3} {x - r // 3 + r // 5},{y - r // 3}")
        d.append("stroke #8A5A2B stroke-width 18 line 520,130 640,330")
        d.append("stroke #C9CED6 stroke-width 16 line 470,170 600,110")
        d.append("stroke none")
    elif motif == "hearts":
        # A sweetheart evening: floating hearts and a blue and a pink heart side by side.
        def heart(cx, cy, r, colour, opacity):
            return (f"fill {colour} fill-opacity {opacity} path 'M {cx},{cy + r} C {cx - 2 * r},{cy - r * 0.2} "
                    f"{cx - r * 0.9},{cy - 1.6 * r} {cx},{cy - r * 0.55} C {cx + r * 0.9},{cy - 1.6 * r} "
                    f"{cx + 2 * r},{cy - r * 0.2} {cx},{cy + r} Z'")
        for i in range(26):
            x, y = (i * 173) % W, (i * 97) % (H - 200)
            d.append(heart(x, y, 18 + (i % 4) * 9, "#FFFFFF", 0.35))
        d.append("stroke #FFFFFF stroke-width 10")
        d.append(heart(370, 330, 150, "#3FA9F5", 1))
        d.append(heart(560, 350, 150, "#FF3F7F", 1))
        d.append("stroke none")
        d.append("fill #FFFFFF fill-opacity 0.5 ellipse 300,250 46,26 0,360")
        d.append("fill #FFFFFF fill-opacity 0.5 ellipse 490,270 46,26 0,360")
        d.append("fill-opacity 1")
    elif motif == "dice":
        # Five red dice tumbling over the felt, two showing the same face, and a stack of chips.
        for i, (x, y, turn, face) in enumerate([(160, 140, -15, 3), (330, 300, 20, 3), (560, 120, 10, 5),
                                                 (700, 330, -25, 1), (460, 420, 35, 6)]):
            d.append(f"fill #B01E1E stroke #FFFFFF stroke-width 8 roundrectangle {x - 70},{y - 70} {x + 70},{y + 70} 36,36")
            d.append(f"stroke none fill #FF6A6A roundrectangle {x - 58},{y - 62} {x + 58},{y - 30} 16,16")
            pips = {1: [(0, 0)], 3: [(-1, -1), (0, 0), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
                    6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}[face]
            for px, py in pips:
                cx, cy = x + px * 36, y + py * 36
                d.append(f"fill #FFFFFF circle {cx},{cy} {cx + 13},{cy}")
        for k in range(5):
            y = 470 - k * 26
            d.append(f"fill #FFC933 stroke #FFFFFF stroke-width 5 ellipse 800,{y} 80,26 0,360")
        d.append("stroke none")
    elif motif == "ice":
        # A tower of ice blocks, the lower ones cracked and one shattering, a marble dropping through.
        for i in range(30):
            x, y = (i * 211) % W, (i * 97) % H
            d.append(f"fill #FFFFFF fill-opacity 0.7 circle {x},{y} {x + 5 + i % 3 * 3},{y}")
        d.append("fill-opacity 1")
        d.append(f"fill #E8F8FF path 'M 0,{H} L 0,{H - 140} Q 230,{H - 200} 462,{H - 150} T 924,{H - 170} L 924,{H} Z'")
        for k in range(4):
            y = 60 + k * 130
            d.append(f"fill #CFEFFF fill-opacity 0.85 stroke #FFFFFF stroke-width 8 roundrectangle 560,{y} 780,{y + 118} 24,24")
            d.append(f"stroke none fill #FFFFFF fill-opacity 0.6 roundrectangle 578,{y + 12} 762,{y + 34} 10,10")
            if k >= 2:
                d.append(f"stroke #2B6FB8 stroke-width 6 fill none path 'M 590,{y + 20} L 640,{y + 60} L 620,{y + 80} L 670,{y + 110}'")
                d.append(f"stroke #2B6FB8 stroke-width 6 fill none path 'M 760,{y + 16} L 720,{y + 50} L 740,{y + 60} L 700,{y + 100}'")
            d.append("stroke none fill-opacity 1")
        for x, y, r in [(300, 140, 26), (380, 250, 20), (230, 300, 16), (420, 110, 14)]:
            d.append(f"fill #E8F8FF stroke #FFFFFF stroke-width 4 polygon {x - r},{y} {x},{y - r} {x + r},{y} {x},{y + r * 2}")
        d.append("stroke #7A0F1E stroke-width 5 fill #FF4D6D circle 670,470 670,520")
        d.append("stroke none fill #FFC2CE circle 652,452 652,468")
        d.append("fill #FFFFFF circle 648,448 648,456")
    elif motif == "blocks":
        # A sunny canyon: a row of sand, stone and rock blocks, a pickaxe and flying nuggets.
        d.append(f"fill #F2C779 path 'M 0,{H} L 0,300 Q 230,250 462,300 T 924,290 L 924,{H} Z'")
        d.append(f"fill #E0A85A path 'M 0,{H} L 0,380 Q 230,340 462,380 T 924,370 L 924,{H} Z'")
        d.append("fill #FFF6A0 circle 780,110 830,110")
        for i, (fill, edge) in enumerate([("#F6D58A", "#8A5A2B"), ("#F6D58A", "#8A5A2B"), ("#C9CED6", "#4E535C"),
                                          ("#8A6A5A", "#2A1606")]):
            x = 110 + i * 180
            d.append(f"fill {fill} stroke {edge} stroke-width 8 roundrectangle {x},250 {x + 150},{400} 22,22")
            d.append(f"stroke none fill #FFFFFF fill-opacity 0.35 roundrectangle {x + 18},262 {x + 132},285 10,10")
            d.append("fill-opacity 1")
        d.append("stroke #2A1606 stroke-width 6 fill none path 'M 560,256 L 584,300 L 568,330 L 596,380'")
        d.append("stroke #8A5A2B stroke-width 18 line 150,90 290,220")
        d.append("stroke #C9CED6 stroke-width 16 line 100,150 230,60")
        d.append("stroke none")
        for x, y, r in [(420, 130, 34), (560, 80, 26), (680, 170, 30)]:
            d.append(f"fill #FFC933 stroke #A86E00 stroke-width 5 polygon {x - r},{y} {x - r // 2},{y - r} {x + r // 2},{y - r} {x + r},{y} {x + r // 2},{y + r * 3 // 4} {x - r // 2},{y + r * 3 // 4}")
            d.append(f"stroke none fill #FFF6E0 circle {x - r // 3},{y - r // 3} {x - r // 3 + r // 5},{y - r // 3}")
    elif motif == "scoops":
        # A waffle cone stacked high with scoops, a cherry on top, sprinkles falling round it.
        d.append("stroke #8A5A20 stroke-width 6 fill #E0A050 polygon 370,330 554,330 462,520")
        for k in range(5):
            d.append(f"stroke #8A5A20 stroke-width 3 fill none line {380 + k * 38},340 {440 + k * 10},500")
        for x, y, r, fill, edge in [(462, 300, 100, "#FF8CB8", "#C8407E"), (462, 200, 88, "#8FE3C0", "#3FA98A"),
                                    (462, 112, 74, "#FFF1C8", "#E0C080")]:
            d.append(f"stroke {edge} stroke-width 6 fill {fill} ellipse {x},{y} {r},{int(r * 0.8)} 0,360")
            d.append(f"stroke none fill #FFFFFF ellipse {x - r // 3},{y - r // 3} {r // 4},{r // 7} 0,360")
        d.append("stroke #6E0012 stroke-width 4 fill #D0102E circle 462,36 462,62")
        d.append("stroke #3C8A2A stroke-width 6 fill none path 'M 462,12 Q 480,-10 500,-4'")
        for i, (x, y) in enumerate([(170, 120), (240, 300), (700, 160), (780, 330), (150, 420), (760, 470),
                                    (300, 80), (640, 60)]):
            colour = ["#FF4D4D", "#FFE27A", "#2D8CFF", "#3CC13B"][i % 4]
            d.append(f"stroke none fill {colour} roundrectangle {x},{y} {x + 34},{y + 12} 6,6")
        d.append("stroke none")
    elif motif == "reels":
        # A slot machine's window of three reels, marquee bulbs round it, coins spilling below.
        d.append("stroke #FFE27A stroke-width 10 fill #5A0010 roundrectangle 120,90 804,440 50,50")
        for k in range(18):
            x = 150 + k * 37
            d.append(f"stroke none fill {'#FFF6A0' if k % 2 else '#E09A00'} circle {x},110 {x + 9},110")
            d.append(f"stroke none fill {'#E09A00' if k % 2 else '#FFF6A0'} circle {x},420 {x + 9},420")
        for i, x in enumerate((170, 380, 590)):
            d.append(f"stroke #3A0010 stroke-width 4 fill #FFFDF4 roundrectangle {x},140 {x + 164},390 24,24")
            # a red seven on each reel, the middle one gold-framed
            d.append(f"stroke #FFFFFF stroke-width 6 fill #D0102E polygon {x + 40},200 {x + 124},200 {x + 124},222 "
                     f"{x + 84},330 {x + 56},330 {x + 96},226 {x + 40},226")
            if i == 1:
                d.append(f"stroke #FFC933 stroke-width 10 fill none roundrectangle {x - 8},132 {x + 172},398 30,30")
        for x, y in [(210, 480), (290, 500), (650, 486), (730, 470), (470, 500)]:
            d.append(f"stroke #8A5A00 stroke-width 4 fill #FFC933 ellipse {x},{y} 34,22 0,360")
            d.append(f"stroke none fill #FFF1A8 ellipse {x - 6},{y - 6} 14,7 0,360")
        d.append("stroke none")
    elif motif == "rockets":
        # Fireworks over a harbour skyline, and a striped rocket climbing on its trail.
        import math
        for x, y, r, colour in [(190, 170, 120, "#FF4FA3"), (700, 140, 110, "#FFC933"), (470, 300, 90, "#4FD8FF"),
                                (820, 360, 70, "#8CFF6A")]:
            for k in range(16):
                a = k * math.pi / 8
                x1, y1 = x + r * 0.35 * math.cos(a), y + r * 0.35 * math.sin(a)
                x2, y2 = x + r * math.cos(a), y + r * math.sin(a)
                d.append(f"stroke {colour} stroke-width 9 line {x1:.0f},{y1:.0f} {x2:.0f},{y2:.0f}")
                d.append(f"stroke none fill #FFFFFF circle {x2:.0f},{y2:.0f} {x2 + 7:.0f},{y2:.0f}")
            d.append(f"stroke none fill #FFF6E0 circle {x},{y} {x + 18},{y}")
        d.append(f"fill #060A22 polygon 0,{H} 0,470 90,470 90,430 170,430 170,490 300,490 300,450 360,450 360,400 "
                 f"420,400 420,480 600,480 600,440 700,440 700,500 924,500 924,{H}")
        d.append("stroke #FFC933 stroke-width 10 fill none path 'M 560,470 Q 600,380 640,300'")
        d.append("stroke #7A0F1E stroke-width 4 fill #FF5A4A polygon 630,300 690,230 712,250 660,322")
        d.append("fill #FFFFFF polygon 648,282 684,240 692,248 656,290")
        d.append("fill #FFE27A polygon 690,230 726,212 712,250")
        d.append("stroke none")
    elif motif == "reef":
        # Light rays through the water, a diver in his brass helmet, a chest of coins and pearls.
        for x in (80, 330, 600):
            d.append(f"fill #FFFFFF fill-opacity 0.1 polygon {x},0 {x + 90},0 {x + 260},{H} {x + 90},{H}")
        d.append("fill-opacity 1 fill #E9C98A polygon 0,520 300,480 620,520 924,470 924,692 0,692")
        for x, colour in [(90, "#FF6F91"), (820, "#C77DFF")]:
            for k in range(5):
                d.append(f"stroke {colour} stroke-width 18 line {x},520 {x - 70 + 35 * k},{390 + abs(k - 2) * 30}")
        d.append("stroke none fill #7A4A1A polygon 470,520 640,520 640,430 470,430")
        d.append("fill #5E3212 polygon 460,430 650,430 625,380 485,380")
        for k in range(6):
            d.append(f"fill #FFC933 stroke #E09A00 stroke-width 4 circle {490 + k * 28},{378 - (k % 2) * 10} {506 + k * 28},{378 - (k % 2) * 10}")
        d.append("stroke #B7A9D9 stroke-width 3 fill #FFFFFF circle 700,470 722,470")
        d.append("fill #E8A200 stroke #6B4A00 stroke-width 5 roundrectangle 300,230 370,330 24,24")
        d.append("fill #FFD23F circle 320,200 370,200")
        d.append("fill #8FE8FF stroke #6B4A00 stroke-width 5 circle 305,200 330,200")
        d.append("fill #3FA9F5 stroke #0E3A70 stroke-width 4 roundrectangle 215,260 300,290 12,12")
        d.append("fill #2FBF6A stroke #0B4A2A polygon 320,330 350,330 390,380 330,380")
        for x, y, r in [(250, 140, 14), (200, 90, 10), (170, 40, 7), (420, 120, 12), (760, 160, 16), (800, 90, 10)]:
            d.append(f"stroke #FFFFFF stroke-width 4 fill #FFFFFF fill-opacity 0.25 circle {x},{y} {x + r},{y}")
        d.append("stroke none fill-opacity 1")
    elif motif == "nuts":
        # Autumn leaves falling on a branch, three nuts on it, one cracked open with a star.
        for i, (x, y, c) in enumerate([(120, 90, "#FFC933"), (300, 60, "#C8401E"), (820, 110, "#FFA31A"),
                                       (700, 40, "#FFC933"), (60, 300, "#C8401E"), (860, 300, "#FFC933")]):
            d.append(f"fill {c} fill-opacity 0.85 stroke none translate {x},{y} rotate {i * 37} "
                     f"ellipse 0,0 34,18 0,360 translate 0,0 rotate 0")
        d.append("fill-opacity 1")
        d.append("fill #6B3F1E stroke #3A1E0A stroke-width 6 roundrectangle 40,430 884,480 24,24")
        for x, body, cap in [(230, "#C98A3A", "#6B3F1E"), (460, "#B8692E", "#8A5A2B"), (690, "#D9A05A", "#5A3212")]:
            d.append(f"fill {body} stroke #3A1E0A stroke-width 6 path 'M {x - 66},{316} C {x - 70},{400} "
                     f"{x - 30},{440} {x},{452} C {x + 30},{440} {x + 70},{400} {x + 66},{316} Z'")
            d.append(f"fill {cap} stroke #3A1E0A stroke-width 6 path 'M {x - 80},{320} C {x - 80},{250} "
                     f"{x + 80},{250} {x + 80},{320} Q {x},{340} {x - 80},{320} Z'")
            for k in range(6):
                d.append(f"stroke none fill #C98A3A fill-opacity 0.7 circle {x - 50 + k * 20},{296 + (k % 2) * 10} "
                         f"{x - 45 + k * 20},{296 + (k % 2) * 10}")
            d.append(f"fill-opacity 1 fill #3A1E0A roundrectangle {x - 6},{240} {x + 6},{276} 5,5")
            d.append(f"stroke none fill #FFFFFF fill-opacity 0.35 ellipse {x - 34},{370} 12,30 0,360")
            d.append("fill-opacity 1")
        d.append("stroke #3A1E0A stroke-width 7 fill none polyline 460,300 474,340 452,372 470,410")
        d.append("stroke #E09A00 stroke-width 5 fill #FFC933 polygon 600,150 622,200 676,204 634,238 648,292 "
                 "600,262 552,292 566,238 524,204 578,200")
        d.append("stroke none")
    elif motif == "photos":
        # Snapshots fanned out on the table and a camera flashing over them.
        for k, (x, y, rot, colour) in enumerate([(150, 120, -14, "#FF8C5A"), (330, 90, 6, "#3CC17A"),
                                                 (520, 130, -4, "#E0508A"), (690, 100, 12, "#FFC933")]):
            d.append(f"fill #FFFFFF stroke #C9CED6 stroke-width 4 translate {x},{y} rotate {rot} "
                     f"roundrectangle 0,0 170,210 10,10 fill {colour} stroke none rectangle 14,14 156,160 "
                     f"fill #FFD7B0 circle 85,110 85,140 fill #5A3212 ellipse 85,86 34,18 0,360")
        d.append("fill #2A2F38 stroke #C9CED6 stroke-width 6 roundrectangle 330,300 600,470 30,30")
        d.append("fill #3A3F48 roundrectangle 400,270 480,310 10,10")
        d.append("fill #E5493E roundrectangle 520,280 570,300 6,6")
        d.append("fill #2E4FA8 stroke #C9CED6 stroke-width 8 circle 465,385 465,445")
        d.append("fill #BFF3FF stroke none circle 445,365 445,380")
        d.append("fill #FFF6A0 fill-opacity 0.9 polygon 640,250 700,200 690,260 760,250 700,290 740,340 680,300 650,360 640,300 580,320 620,280 570,240")
        d.append("fill-opacity 1 stroke none")
    elif motif == "planes":
        # A world map under a dotted route, a red and white plane flying it.
        d.append("fill #7FD36B stroke #FFFFFF stroke-width 8 polygon 80,170 300,120 380,220 300,330 160,320")
        d.append("fill #7FD36B stroke #FFFFFF stroke-width 8 polygon 560,110 800,90 860,210 760,300 600,260")
        d.append("fill #7FD36B stroke #FFFFFF stroke-width 8 polygon 420,330 560,320 600,470 500,520 430,450")
        for k in range(1, 20):
            t = k / 20
            x = (1 - t) ** 2 * 200 + 2 * (1 - t) * t * 460 + t * t * 700
            y = (1 - t) ** 2 * 240 + 2 * (1 - t) * t * 0 + t * t * 190
            d.append(f"stroke none fill #FFFFFF circle {x:.0f},{y:.0f} {x + 6:.0f},{y:.0f}")
        for x, y, colour in [(200, 240, "#2D8CFF"), (700, 190, "#E5493E"), (500, 420, "#FFA31A")]:
            d.append(f"fill {colour} stroke #FFFFFF stroke-width 8 circle {x},{y} {x + 30},{y}")
        d.append("stroke #7A1410 stroke-width 4 fill #E5493E polygon 430,150 520,150 470,60 440,60")
        d.append("fill #B52A22 polygon 430,190 520,190 470,280 440,280")
        d.append("fill #FFFFFF stroke #3A2A4D stroke-width 5 ellipse 470,170 110,26 0,360")
        d.append("fill #3FA9F5 stroke none ellipse 548,162 24,12 0,360")
        d.append("fill #E5493E polygon 370,160 400,160 372,110 352,110")
        d.append("stroke none")
    elif motif == "castle":
        # A castle under the stars, a heart rising over its gate.
        for x, y in [(80, 60), (200, 120), (760, 80), (860, 170), (620, 40), (330, 50)]:
            d.append(f"fill #FFF6A0 circle {x},{y} {x + 6},{y}")
        d.append("fill #3C8A2E polygon 0,520 220,420 460,470 700,400 924,460 924,692 0,692")
        d.append("fill #C9CED6 stroke #4E535C stroke-width 6 rectangle 300,200 620,440")
        for x in (270, 420, 580):
            d.append(f"fill #C9CED6 stroke #4E535C stroke-width 6 rectangle {x},150 {x + 70},440")
            d.append(f"fill #D6246E stroke #8A0F48 stroke-width 5 polygon {x - 12},150 {x + 35},60 {x + 82},150")
            d.append(f"fill #FFC933 stroke none ellipse {x + 35},230 12,20 0,360")
        d.append("fill #6B3F1E stroke none polygon 430,440 430,360 460,330 490,360 490,440")
        d.append("fill #FF4FA3 stroke #FFFFFF stroke-width 6 path 'M 460,300 C 400,240 420,190 460,220 C 500,190 520,240 460,300 Z'")
        d.append("stroke none")
    elif motif == "lights":
        # A lit tree on a snowy night, strings of coloured bulbs across the top, a gift below.
        bulbs = ["#4FB6FF", "#5CE36B", "#FFE45C", "#FF7AC8"]
        for i in range(30):
            x, y = (i * 197) % W, (i * 131) % (H - 260)
            d.append(f"fill #FFFFFF fill-opacity 0.6 circle {x},{y} {x + 3 + i % 3 * 2},{y}")
        d.append(f"fill #FFFFFF fill-opacity 1 path 'M 0,{H} L 0,{H - 170} Q 300,{H - 230} 462,{H - 190} T 924,{H - 200} L 924,{H} Z'")
        for k, (w, y) in enumerate([(230, 560), (185, 450), (140, 350)]):
            d.append(f"fill {['#1E7D2A', '#2FBF6A', '#1E7D2A'][k]} polygon 462,{y - 180} {462 - w},{y} {462 + w},{y}")
        for row in range(4):
            y = 250 + row * 95
            half = 50 + row * 45
            for k in range(6):
                x = int(462 - half + 2 * half * k / 5)
                d.append(f"fill {bulbs[(k + row) % 4]} stroke #FFFFFF stroke-width 2 circle {x},{y + 12} {x + 11},{y + 12}")
        d.append("stroke none fill #FFE45C polygon 462,130 478,172 522,174 488,200 500,244 462,218 424,244 436,200 402,174 446,172")
        for k in range(14):
            x = 30 + k * 66
            y = int(30 + 40 * (1 - abs(k - 6.5) / 6.5))
            d.append(f"fill {bulbs[k % 4]} stroke #1E4A2A stroke-width 3 ellipse {x},{y} 12,17 0,360")
        d.append("stroke #FFFFFF stroke-width 5 fill #E5493E roundrectangle 600,440 720,560 12,12")
        d.append("stroke none fill #FFC933 rectangle 648,440 672,560")
        d.append("stroke none fill-opacity 1")
    elif motif == "pumpkins":
        # A moonlit patch: the moon with bats, jack-o'-lanterns and a basket of gems.
        d.append("fill #FFF6E0 circle 720,150 800,150")
        for x, y in [(600, 110), (820, 240), (540, 220)]:
            d.append(f"fill #12081E polygon {x},{y} {x + 30},{y - 18} {x + 50},{y - 4} {x + 20},{y + 2} {x},{y + 14} "
                     f"{x - 20},{y + 2} {x - 50},{y - 4} {x - 30},{y - 18}")
        d.append(f"fill #1E4A2A path 'M 0,{H} L 0,{H - 220} Q 300,{H - 280} 462,{H - 230} T 924,{H - 240} L 924,{H} Z'")
        for x, y, r in [(200, 420, 110), (470, 470, 80), (720, 430, 100)]:
            d.append(f"fill #FF8A1F stroke #8A3A00 stroke-width 6 ellipse {x},{y} {int(r * 1.15)},{int(r * 0.9)} 0,360")
            d.append(f"stroke none fill #FFE45C polygon {x - 50},{y - 10} {x - 20},{y - 10} {x - 35},{y - 40}")
            d.append(f"fill #FFE45C polygon {x + 20},{y - 10} {x + 50},{y - 10} {x + 35},{y - 40}")
            d.append(f"fill #FFE45C polygon {x - 55},{y + 20} {x + 55},{y + 20} {x + 25},{y + 50} {x},{y + 35} {x - 25},{y + 50}")
            d.append(f"fill #3C7A1E rectangle {x - 8},{y - r + 4} {x + 8},{y - r + 30}")
        for k, colour in enumerate(["#2D8CFF", "#3CC13B", "#E0508A", "#FFC933"]):
            x = 380 + k * 40
            d.append(f"fill {colour} stroke #FFFFFF stroke-width 3 polygon {x},{300} {x + 16},{284} {x + 32},{300} {x + 16},{326}")
        d.append("stroke none fill-opacity 1")
    elif motif == "gifts":
        # A snowy night: snowflakes, a hill and wrapped gifts.
        for i in range(34):
            x, y = (i * 197) % W, (i * 131) % (H - 220)
            r = 5 + i % 4 * 3
            d.append(f"fill #FFFFFF fill-opacity 0.75 circle {x},{y} {x + r},{y}")
        d.append(f"fill #FFFFFF fill-opacity 1 path 'M 0,{H} L 0,{H - 230} Q 230,{H - 300} 462,{H - 240} T 924,{H - 250} L 924,{H} Z'")
        for x, w, body, ribbon in [(180, 150, "#E5493E", "#FFC933"), (390, 180, "#46C04A", "#E5493E"), (640, 140, "#3FA9F5", "#FFFFFF")]:
            top = H - 420
            d.append(f"fill {body} stroke #FFFFFF stroke-width 6 roundrectangle {x},{top} {x + w},{top + w} 16,16")
            d.append(f"stroke none fill {ribbon} rectangle {x + w // 2 - 14},{top} {x + w // 2 + 14},{top + w}")
            d.append(f"fill {ribbon} circle {x + w // 2 - 28},{top - 12} {x + w // 2 - 4},{top - 12}")
            d.append(f"fill {ribbon} circle {x + w // 2 + 28},{top - 12} {x + w // 2 + 52},{top - 12}")
    elif motif in ("ducks", "horses"):
        # A fairground at dusk: a striped tent valance with marquee bulbs, and the room's figures
        # riding below it: tin ducks on blue water, or carousel horses on their brass poles.
        for k in range(9):
            x = k * 103
            fill = "#E5372F" if k % 2 == 0 else "#FFF6E0"
            d.append(f"fill {fill} stroke #7A1010 stroke-width 3 path 'M {x},0 L {x + 103},0 L {x + 103},60 "
                     f"Q {x + 51},150 {x},60 Z'")
        d.append("stroke none")
        for k in range(18):
            x = 26 + k * 52
            d.append(f"fill #FFC933 circle {x},34 {x + 9},34")
            d.append(f"fill #FFFFFF circle {x - 2},31 {x + 2},31")
        if motif == "ducks":
            d.append(f"fill #1F5FB0 rectangle 0,{H - 250} {W},{H}")
            for i in range(8):
                x = i * 120
                d.append(f"fill #4FB6F5 path 'M {x},{H - 250} Q {x + 30},{H - 285} {x + 60},{H - 250} "
                         f"T {x + 120},{H - 250} Z'")
            for x in (130, 390, 650):
                y = H - 300
                d.append(f"fill #F2A900 stroke #A86E00 stroke-width 6 ellipse {x},{y} 90,52 0,360")
                d.append(f"fill #F2A900 stroke #A86E00 stroke-width 6 ellipse {x + 70},{y - 60} 42,42 0,360")
                d.append(f"stroke #B34A00 fill #FF7A1A polygon {x + 106},{y - 70} {x + 150},{y - 58} {x + 106},{y - 46}")
                d.append(f"stroke none fill #1C0E3A circle {x + 80},{y - 70} {x + 88},{y - 70}")
                d.append(f"fill #FFFFFF stroke #E5372F stroke-width 8 circle {x - 10},{y} {x + 14},{y}")
                d.append("stroke none")
            for x, y in [(760, 220), (860, 330)]:
                d.append(f"fill #FFFFFF stroke #E5372F stroke-width 14 circle {x},{y} {x + 54},{y}")
                d.append(f"fill #E5372F stroke none circle {x},{y} {x + 22},{y}")
        else:
            for i, (x, body) in enumerate([(170, "#FFFFFF"), (462, "#E5372F"), (754, "#FFFFFF")]):
                y = 330 + (40 if i == 1 else 0)
                d.append(f"stroke #E09A00 stroke-width 14 line {x},90 {x},{H - 130}")
                d.append(f"stroke #7A1010 stroke-width 6 fill {body} ellipse {x},{y} 110,54 0,360")
                d.append(f"stroke #7A1010 stroke-width 6 fill {body} polygon {x + 60},{y - 30} {x + 110},{y - 110} "
                         f"{x + 150},{y - 90} {x + 110},{y + 10}")
                d.append(f"stroke #7A1010 stroke-width 6 fill {body} ellipse {x + 145},{y - 100} 48,28 30,390")
                d.append(f"stroke #7A1010 stroke-width 6 fill {body} polygon {x + 112},{y - 128} {x + 120},{y - 160} "
                         f"{x + 134},{y - 126}")
                mane = "#7A1010" if body != "#FFFFFF" else "#C9A8E8"
                d.append(f"stroke none fill {mane} polygon {x + 60},{y - 34} {x + 108},{y - 116} {x + 96},{y - 120} "
                         f"{x + 48},{y - 40}")
                d.append(f"stroke #7A1010 stroke-width 4 fill {mane} polygon {x - 104},{y - 10} {x - 150},{y + 20} "
                         f"{x - 140},{y + 70} {x - 100},{y + 10}")
                d.append(f"stroke none fill #1C0E3A circle {x + 160},{y - 108} {x + 168},{y - 108}")
                d.append(f"stroke #7A1010 stroke-width 10 line {x - 70},{y + 40} {x - 90},{y + 130}")
                d.append(f"stroke #7A1010 stroke-width 10 line {x + 60},{y + 40} {x + 80},{y + 130}")
                d.append(f"stroke none fill #FFC933 polygon {x - 40},{y - 52} {x + 30},{y - 52} {x + 10},{y - 20} {x - 30},{y - 20}")
            d.append("stroke none")
    else:
        for i in range(30):
            x, y = (i * 173) % W, (i * 89) % H
            d.append(f"fill #FFFFFF fill-opacity 0.4 circle {x},{y} {x + 24},{y}")
    return d


def room_picture(path, name, top, bottom, motif, locked_level=None):
    cmd = ["convert", "-size", f"{W}x{H}", f"gradient:{top}-{bottom}"]
    for d in motif_draw(motif, top):
        cmd += ["-draw", d]
    # The name ribbon; a locked room's goes on after the dimming, so that its name stays readable.
    ribbon = ["-fill", "#D6246E", "-stroke", "#A8124F", "-strokewidth", "6", "-draw", f"roundrectangle 60,{H - 170} {W - 60},{H - 50} 40,40",
              "-stroke", "none", "-fill", "#FFFFFF", "-font", FONT, "-pointsize", "66", "-gravity", "south",
              "-annotate", "+0+68", name, "-gravity", "northwest"]
    if locked_level is None:
        cmd += ribbon
    else:
        cmd += ["-modulate", "100,45", "-fill", "#1A0A33", "-colorize", "0",
                "-fill", "rgba(26,10,51,0.55)", "-draw", f"rectangle 0,0 {W},{H}",
                "-fill", "none", "-stroke", "#FFC933", "-strokewidth", "26",
                "-draw", f"roundrectangle {W / 2 - 70},{130} {W / 2 + 70},{300} 70,70",
                "-stroke", "#E09A00", "-strokewidth", "6", "-fill", "#FFC933",
                "-draw", f"roundrectangle {W / 2 - 120},{230} {W / 2 + 120},{430} 30,30",
                "-stroke", "none", "-fill", "#3A2A4D", "-draw", f"circle {W / 2},{310} {W / 2 + 24},{310}",
                "-draw", f"rectangle {W / 2 - 10},{310} {W / 2 + 10},{380}",
                "-fill", "#FFFFFF", "-font", FONT, "-pointsize", "60", "-gravity", "north",
                "-annotate", "+0+450", ("NEVER OPEN" if locked_level < 0 else f"LEVEL {locked_level}"),
                "-gravity", "northwest"]
        cmd += ribbon
    cmd += ["-alpha", "set", "(", "-size", f"{W}x{H}", "xc:none", "-fill", "white",
            "-draw", f"roundrectangle 0,0 {W - 1},{H - 1} 60,60", ")", "-compose", "DstIn", "-composite",
            "-strip", "-define", "png:exclude-chunks=date,time", path]
    subprocess.run(cmd, check=True)


def rooms_and_tabs():
    tree = ET.parse(os.path.join(ROOT, "assets", "settings", "game_setup.xml"))
    os.makedirs(os.path.join(ART, "rooms"), exist_ok=True)
    for i, room in enumerate(tree.getroot().iter("room")):
        rid = room.get("id")
        top, bottom, motif = LOOKS.get(rid, SPARE[i % len(SPARE)])
        level = int(room.get("unk_lvl", "0"))
        room_picture(os.path.join(ART, "rooms", f"room_{rid}.png"), room.get("name", ""), top, bottom, motif)
        room_picture(os.path.join(ART, "rooms", f"room_{rid}_lck.png"), room.get("name", ""), top, bottom, motif, level)
    tabs = {
        "LobbyTabClassic_2x": tab_picture("CLASSIC", "#3FA9F5", "#1F78C8", "balls"),
        "LobbyTabSpecial_2x": tab_picture("SPECIAL", "#D6246E", "#A8124F", "star"),
        "LobbyTabTournament_2x": tab_picture("TOURNEY", "#46C04A", "#2E9234", "cup"),
    }
    write_json(os.path.join(ART, "lobby_tabs.json"), {"library": "lobby_tabs", "symbols": tabs})


if __name__ == "__main__":
    update_library()
    rooms_and_tabs()
