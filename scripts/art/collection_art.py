#!/usr/bin/env python3
"""The collection popup's art: the popup and its item cell, the achievements popup and its row
(part of library 26, merged in by make_hud_popup_art.py) and the collection-complete animation
(asset 76).

    python3 scripts/art/collection_art.py      # writes collection_complete.json [76]

The popup's parts are drawn in the popup's own space: the popup sits at (68, 8) on the
2048 x 1536 stage over the type-1 background, the item grid at (160, 210) with steps of
336 x 326.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

from make_hud_popup_art import (GOLD, GOLD_DARK, GOLD_LIGHT, PLUM, WHITE, chip_icon, circle, group, lin,  # noqa: E402
                                pill_button, poly, rad, rect, star, text, write)

BERRY = ("#D6246E", "#A8124F")
GREEN = ("#46C04A", "#2E9234")


def flower(cx, cy, r, petals, centre, alpha=None):
    parts = [circle(cx + r * 0.55 * dx, cy + r * 0.55 * dy, r * 0.48, grad=lin(*petals), line=WHITE, lw=3,
                    fill_alpha=alpha)
             for dx, dy in ((0, -1), (0.95, -0.31), (0.59, 0.81), (-0.59, 0.81), (-0.95, -0.31))]
    parts.append(circle(cx, cy, r * 0.36, grad=rad(*centre), line=WHITE, lw=3, fill_alpha=alpha))
    return parts


def item_cell():
    """Frames: 1 done, 2 started, 3 not yet found."""
    x, y, w, h = 10, 150, 220, 320
    done = [
        rect(x, y + 6, w, h, "#000000", corner=40, fill_alpha=0.22),
        rect(x, y, w, h, grad=lin("#FFF1A0", GOLD_LIGHT), corner=40, line=GOLD_DARK, lw=6),
        group(flower(120, y + 104, 46, ("#FF8FB8", "#D6246E"), ("#FFF6C8", GOLD_DARK))),
        circle(196, y + 30, 26, grad=lin(*GREEN), line=WHITE, lw=4),
        poly([184, y + 30, 193, y + 40, 210, y + 20, 214, y + 25, 193, y + 48, 180, y + 35], WHITE),
    ]
    started = [
        rect(x, y + 6, w, h, "#000000", corner=40, fill_alpha=0.22),
        rect(x, y, w, h, "#FFFDF5", corner=40, line=GOLD, lw=6),
        group(flower(120, y + 104, 46, ("#FFB3CF", "#E0558E"), ("#FFF6C8", GOLD))),
    ]
    missing = [
        rect(x, y + 6, w, h, "#000000", corner=40, fill_alpha=0.18),
        rect(x, y, w, h, "#E9E2F2", corner=40, line="#B9AECB", lw=6),
        group(flower(120, y + 104, 46, ("#C9C0D6", "#A59BB5"), ("#DCD5E6", "#B9AECB"))),
        text(x, y + 80, w, 50, 40, "?", color=WHITE, outline="#8C80A0"),
    ]
    return {"kind": "MovieClip", "frames": 3, "stops": ["patternMc"], "children": [
        group(done, frames=[1, 1]),
        group(started, frames=[2, 2]),
        group(missing, frames=[3, 3]),
        group([circle(120, y + 104, 100, grad=rad("#FFFFFF", "#FFE27A"), fill_alpha=0.9)], name="blurredMC", alpha=0),
        group([star(120, y + 104, 130, grad=rad("#FFFFFF", GOLD_LIGHT), inner=0.45, points=12)], name="glowingMC",
              alpha=0),
        group([text(0, 0, 220, 50, 40, "", name="txt", color=PLUM, outline=WHITE)], name="countTxt", x=10, y=y + 8),
        {"name": "patternMc", "symbol": "RsPC_CollectionPatternBox_2x", "x": 46, "y": y + 158},
    ]}


def pattern_box():
    """Frame 1 holds the drawn pattern, frame 2 the lucky bingo."""
    return {"kind": "MovieClip", "frames": 2, "children": [
        rect(0, 0, 148, 154, WHITE, corner=18, line="#C9B3E6", lw=3, frames=[1, 1]),
        rect(0, 0, 148, 154, grad=lin("#7B3FA0", "#4A2070"), corner=18, line=WHITE, lw=3, frames=[2, 2]),
        text(0, 46, 148, 60, 32, "LUCKY", frames=[2, 2], outline="#2B1055"),
    ]}


def level_clip():
    """Frame k shows level k of a ladder; the last frame a fully claimed collection."""
    frames = 5
    parts = [rect(0, 0, 240, 80, grad=lin("#7B3FA0", "#4A2070"), corner=80, line=WHITE, lw=5)]
    for k in range(1, frames):
        parts.append(text(0, 14, 240, 56, 40, "LEVEL %d" % k, frames=[k, k], outline="#2B1055"))
    parts += [rect(0, 0, 240, 80, grad=lin(GOLD_LIGHT, GOLD_DARK), corner=80, line=WHITE, lw=5, frames=[frames, frames]),
              text(0, 16, 240, 50, 34, "COMPLETE!", frames=[frames, frames], outline="#8A5A00")]
    return {"kind": "MovieClip", "frames": frames, "children": parts}


def arrow_clip():
    """The tutorial's arrow, pointing down: hidden on frame 1, then bouncing. The popup turns it toward
    what the player can press."""
    frames = 24
    parts = []
    for f in range(2, frames + 1):
        dy = 18 * abs(((f - 2) % 12) - 6) / 6
        parts.append(group([poly([0, 0, 80, 0, 80, 90, 130, 90, 40, 160, -50, 90, 0, 90],
                                 grad=lin("#FFE27A", GOLD_DARK), line="#8A5A00", lw=5)],
                           y=dy, frames=[f, f]))
    return {"kind": "MovieClip", "frames": frames, "children": parts}


def reward_icon():
    return {"kind": "MovieClip", "frames": 2, "children": [
        group([star(60, 60, 58, grad=lin("#FFF1A0", GOLD_DARK), inner=0.55, points=8, line="#B87800", lw=4)],
              frames=[1, 1]),
        group(chip_icon(60, 60, 56), frames=[2, 2]),
    ]}


def progress_bar(w, h):
    return {"children": [
        rect(0, 0, w, h, "#2B1055", corner=h, fill_alpha=0.8, name="track"),
        rect(0, 0, w, h, name="msk", grad=lin("#9BE86A", "#2E9234"), corner=h),
        rect(16, 6, w - 32, h * 0.28, WHITE, corner=h, fill_alpha=0.3),
        text(0, h * 0.12, w, h * 0.8, h * 0.55, "0/0", name="txt", outline="#1A4A1A"),
    ]}


def popup():
    footer = [
        rect(224, 982, 1464, 340, "#F3E4C2", corner=60, line=GOLD, lw=6),
        text(264, 1000, 760, 64, 46, "", name="nameTxt", color="#A8124F", align="left"),
        text(264, 1066, 760, 96, 32, "", name="descTxt", color=PLUM, align="left"),
        dict(progress_bar(700, 64), name="progressBarMc", x=264, y=1176),
        {"name": "shareCheck", "symbol": "RsPC_ShareCheck_2x", "x": 264, "y": 1256},
        rect(1060, 1004, 580, 120, WHITE, corner=120, fill_alpha=0.65, line=GOLD, lw=4),
        {"name": "rewardIcon", "symbol": "RsPC_CollectionRewardIcon_2x", "x": 1076, "y": 1006},
        text(1196, 1036, 430, 60, 44, "", name="chipsRewardTxt", color=PLUM, align="left"),
        {"name": "rewardBtn", "symbol": "RsPC_CollectionClaimBtn_2x", "x": 1130, "y": 1160},
    ]
    return {"kind": "MovieClip", "frames": 1, "stops": ["arrowBtn"], "children": [
        text(486, 168, 940, 100, 60, "", name="titleTxt", outline="#5A0A2E"),
        {"name": "levelProgressMc", "symbol": "RsPC_CollectionLevelClip_2x", "x": 202, "y": 182},
        group(footer, name="footerMc"),
        {"name": "arrowBtn", "symbol": "RsPC_CollectionArrow_2x", "x": 1330, "y": 1000},
    ]}


def achievement_row():
    """Drawn at a third of the stage scale: the popup scales its rows up. Three looks, one a frame."""
    medals = [("#E3A76F", "#A8642E"), ("#E6E9EF", "#9AA3B2"), ("#FFE27A", GOLD_DARK)]
    parts = [rect(70, 46, 550, 66, "#000000", corner=24, fill_alpha=0.18),
             rect(70, 40, 550, 66, "#FFFDF5", corner=24, line=GOLD, lw=2)]
    for frame, (top, bottom) in enumerate(medals, start=1):
        parts += [circle(108, 73, 24, grad=lin(top, bottom), line=WHITE, lw=2, frames=[frame, frame]),
                  star(108, 73, 14, WHITE, inner=0.5, frames=[frame, frame])]
    parts += [
        text(144, 44, 300, 26, 17, "", name="nameTxt", color="#A8124F", align="left"),
        text(144, 72, 320, 30, 11, "", name="descTxt", color=PLUM, align="left"),
        group(chip_icon(486, 58, 10)),
        text(500, 48, 110, 22, 14, "", name="chipsTxt", color=PLUM, align="left"),
        circle(486, 88, 10, grad=lin(GOLD_LIGHT, GOLD_DARK), line=WHITE, lw=1),
        text(500, 78, 110, 22, 14, "", name="coinsTxt", color=PLUM, align="left"),
    ]
    return {"kind": "MovieClip", "frames": 3, "children": parts}


def achievements_popup():
    return {"children": [
        text(486, 168, 940, 100, 60, "Achievements", outline="#5A0A2E"),
        text(224, 270, 1500, 46, 30, "", name="footerTxt", color=PLUM),
    ]}


def symbols():
    """The collection popup's symbols of library 26."""
    return {
        "RsPC_CollectionClaimBtn_2x": pill_button(440, 130, "CLAIM", *GREEN, size=52),
        "RsPC_CollectionPatternBox_2x": pattern_box(),
        "RsPC_CollectionRewardIcon_2x": reward_icon(),
        "RsPC_CollectionLevelClip_2x": level_clip(),
        "RsPC_CollectionArrow_2x": arrow_clip(),
        "RsPC_PopupCollections_1_1024_2x": popup(),
        "RsPC_PopupCollectionPatternSlot_1024_2x": item_cell(),
        "RsPC_PopupAchievement_1_1024_2x": achievements_popup(),
        "RsPC_PopupAchievement_Slot_1024_2x": achievement_row(),
    }


def complete_library():
    rays = [poly([0, 0, -90, -900, 90, -900], WHITE, alpha=None) for _ in range(1)]
    burst = group([group(rays, rotation=a) for a in range(0, 360, 30)], x=1024, y=640, alpha=0.25)
    anim = {"children": [
        rect(0, 0, 2048, 1536, "#1A0B3A", fill_alpha=0.72),
        burst,
        circle(1024, 640, 330, grad=rad("#FFF6C8", "#FFE27A"), fill_alpha=0.55),
        star(1024, 640, 280, grad=lin("#FFF1A0", GOLD_DARK), inner=0.55, points=12, line="#B87800", lw=10),
        group(flower(1024, 630, 150, ("#FF8FB8", "#D6246E"), ("#FFF6C8", GOLD_DARK))),
        text(324, 170, 1400, 140, 100, "COLLECTION COMPLETE!", name="titleTxt", outline="#5A0A2E"),
        text(224, 1010, 1600, 120, 46, "", name="infoTxt", outline="#2B1055"),
        {"name": "claimBtn", "symbol": "RsPC_CollectionCompleteClaimBtn_2x", "x": 774, "y": 1190},
    ]}
    return {"library": "collection_complete", "symbols": {
        "RsPC_CollectionCompleteClaimBtn_2x": pill_button(500, 150, "CLAIM", *GREEN, size=58),
        "AnimCollectionComplete": anim,
        # Loaded by settings asset id, the animation is asked for under the art-scale suffix.
        "AnimCollectionComplete_2x": anim,
    }}


if __name__ == "__main__":
    write("collection_complete.json", complete_library())
