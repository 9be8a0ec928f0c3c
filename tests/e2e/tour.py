#!/usr/bin/env python3
"""The tour of the themed rooms in a real window: the built `bingo` under Xvfb, driven with
xdotool, against the loopback back end (as tests/e2e/road.py drives it). A guest that the back end
starts at level 3 plays the one themed room open at that level offline; a second guest, started at
the level that opens every room, then enters each room of the lobby's special tab and the
Tournament room from the lobby, buys a card, daubs the called numbers on screen, plays the round
online to its summary and goes back to the lobby. A window screenshot is taken mid-round in each
room (ROOM_round.png in the kept folder, or docs/screens/window_ROOM.png with --screens).

    tests/e2e/tour.py BUILD_DIR [--keep DIR] [--screens DIR] [--rooms rm_07,rm_10,...]

Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from peer import PeerError
import road as base
from road import Road, RoadError, check

# The rounds are quick: a count-down of a second or two and a number called every 250 ms, so a
# round in which nobody wins ends after its last call within half a minute.
ROUND_FLAGS = ["--start-countdown", "3", "--end-countdown", "2", "--countdown-step-ms", "500",
               "--call-interval-ms", "250", "--round-pause-ms", "1000"]
OFFLINE_LEVEL = 3
# An offline round calls at the game's own pace, a number every few seconds.
ROUND_SECONDS = 420


class Room:
    """A room of the tour: its configuration's name, its title in the lobby, the lobby tab that
    shows it, its card on the game screen (the centres of the columns and rows of its cells; the
    card's numbers run column after column) and how it is played: a bingo round, the
    tournament's or the carnival's solo game."""

    def __init__(self, name, title, tab, xs=(), ys=(), kind="bingo"):
        self.name, self.title, self.tab, self.xs, self.ys, self.kind = name, title, tab, xs, ys, kind


# The special tab's carousel, in the order of the settings document's lobby.
SPECIAL = "special"
TOURNEY = "tournament"
CARNIVAL = "carnival"
TOURNAMENT = "tournament"
ROOMS = [
    Room("rm_07", "Treasure Walk", SPECIAL, base.BOMB_CELL_XS, base.BOMB_CELL_YS),
    Room("rm_03", "Gem Blingo", SPECIAL, (342, 425, 509, 592, 675), (271, 354, 437, 520, 603)),
    Room("rm_08", "Blast Party", SPECIAL, (388, 452, 516, 580, 644), (288, 352, 416, 480, 544)),
    Room("rm_09", "Gold Rush", SPECIAL, (340, 424, 510, 596, 680), (298, 386, 474, 562, 648)),
    Room("rm_11", "Sleigh Road", SPECIAL, (348, 432, 516, 600, 686), (314, 398, 482, 566, 644)),
    Room("rm_14", "Sky Rockets", SPECIAL, (424, 504, 588, 664), (384, 464, 544, 624)),
    Room("rm_15", "Destination Bingo", SPECIAL, (358, 440, 522, 602), (330, 412, 494, 576)),
    Room("rm_18", "Bingo Tales", SPECIAL, (326, 410, 496, 580), (348, 430, 512, 594, 678)),
    Room("rm_19", "Pearl Diver", SPECIAL, (362, 454, 544, 636), (304, 388, 470, 552, 634)),
    Room("rm_20", "Say Cheese!", SPECIAL, (441, 519, 597, 675), (358, 435, 512, 589, 665)),
    Room("rm_17", "Merry Christmas", SPECIAL, (338, 420, 501, 582), (323, 406, 489, 572)),
    Room("rm_21", "Nut Cracker", SPECIAL, (357, 441, 525, 608, 692), (314, 398, 481, 565)),
    Room("rm_04", "Ice Breaker", SPECIAL, (372, 452, 536, 616), (306, 390, 474, 558, 642)),
    Room("rm_06", "Lucky Dice", SPECIAL, (350, 434, 518, 602, 686), (300, 382, 466, 550, 634)),
    Room("rm_05", "Lucky Reels", SPECIAL, (340, 414, 490, 572, 646), (298, 374, 450, 524, 598)),
    Room("rm_13", "Sundae Scoops", SPECIAL, (358, 434, 514, 594, 672), (274, 354, 432, 514, 592)),
    Room("rm_22", "Twinkle Lights", SPECIAL, (339, 424, 508, 593, 677), (297, 380, 462, 545, 628)),
    Room("rm_16", "Trick or Treat", SPECIAL, (360, 438, 517, 596, 675), (300, 380, 460, 540, 620)),
    Room("romance_2014", "Sweethearts", SPECIAL, (344, 427, 510, 593, 676), (270, 353, 436, 519)),
    Room("xmas_2014", "Stocking Stuffers", SPECIAL, (359, 441, 523, 605), (292, 375, 458, 541)),
    Room("rm_10", "Duck Hunt", SPECIAL, (353, 431, 509, 587, 665), (316, 395, 474, 553, 632), CARNIVAL),
    Room("rm_12", "Merry-Go-Round", SPECIAL, (350, 432, 512, 592, 672), (322, 398, 472, 544, 618), CARNIVAL),
    Room("tournament", "Tournament", TOURNEY, (259, 311, 363, 415, 467), (135, 187, 239, 291, 343),
         TOURNAMENT),
]
OFFLINE_ROOMS = {"romance_2014"}
# The socks room's collection is a gift shop: twelve gifts in rows of four, each with its buy
# button, bought with the money the room's rounds win (collection item "14").
SHOP_ROOM = "xmas_2014"
# The shop's title, searched for around its place: on a wide window the shop stands a few pixels
# otherwise.
GIFT_SHOP = "tour_gift_shop.png"
GIFT_SHOP_REGION = (332, 17, 380, 56)
SHOP_MONEY = "14"
FIRST_BUY_BUTTON, BUY_STEP = (200, 272), (213, 190)
MONEY_LEFT = (230, 95, 150, 32)
# "$900" and "$400" in that crop differ by about 0.06, under the screens' tolerance; a settled
# crop moves by less than 0.002.
MONEY_CHANGED = 0.02
COLLECTION_BUTTON = (511, 600)
# The rounds a guest plays in the socks room at most before its money buys a gift.
SHOP_ROUNDS = 3


def lobby_size(kind):
    """How many rooms the settings document's lobby of this type lists: the carousel turns at
    most that many times."""
    with open(os.path.join(base.SOURCE, "assets", "settings", "game_setup.xml"), encoding="utf-8") as f:
        document = f.read()
    found = re.search(r'<lobby [^>]*type="%s"[^>]*lobby_info=\'(\[[^\']*\])\'' % kind, document)
    return len(json.loads(found.group(1)))


def settings_id(name):
    """The settings document's id of the room of this configuration name."""
    with open(os.path.join(base.SOURCE, "assets", "settings", "game_setup.xml"), encoding="utf-8") as f:
        return re.search(r'<room id="(\d+)"[^>]* config="cfg_%s"' % name, f.read()).group(1)


def shop_room():
    """The socks room's settings id and its shop's prices, {gift id: price}, from its collection's
    first level."""
    with open(os.path.join(base.SOURCE, "assets", "settings", "game_setup.xml"), encoding="utf-8") as f:
        document = f.read()
    room = settings_id(SHOP_ROOM)
    block = re.search(r'<room id="%s".*?</room>' % room, document, re.S).group(0)
    levels = json.loads(re.search(r"level_info='([^']*)'", block).group(1))
    return room, {gift: int(price) for gift, price in levels["1"]["store_info"].items()}


def opening_level():
    """The level at which every room of the settings document is open."""
    with open(os.path.join(base.SOURCE, "assets", "settings", "game_setup.xml"), encoding="utf-8") as f:
        return max(int(level) for level in re.findall(r'<room id="[^"]*"[^>]* unk_lvl="(\d+)"', f.read()))


CAROUSEL_SIZE = {SPECIAL: lobby_size("special"), TOURNEY: lobby_size("tournament")}
SHOP_ID, GIFT_PRICES = shop_room()
ONLINE_LEVEL = opening_level()

# Where to click in the lobby: its tabs, the carousel's arrow and the room in its middle.
TABS = {SPECIAL: (512, 680), TOURNEY: (690, 680)}
RIGHT_ARROW = (842, 458)
CENTRE_ROOM = (512, 400)
# The room's title under the middle picture of the carousel.
TITLE_AT = (332, 456)
# The lobby's tab bar: it shows bright only when no popup lies over the lobby.
TAB_BAR = ("tour_tab_bar.png", 268, 610)
# The popups that may cover the lobby: their title and where they close.
LOBBY_POPUPS = [
    (("tour_comeback.png", 330, 150), (512, 541)),
    (("tour_login_bonus.png", 332, 70), (512, 564)),
    (base.SALE_POPUP, base.SALE_CLOSE),
    (("tour_chips_sale.png", 300, 100), (819, 123)),
]
# The lower half of the buy-card screen's title (as the road's), without the room's background
# around it, and right of where a wide window's stretched top bar shows its timer.
BUY_CARDS = ("tour_buy_cards.png", 460, 118)
# The tournament's entry screen by its prizes panel: a wide window's stretched top bar covers the
# screen's title and its timer stands there.
TOURNAMENT_BUY = ("tour_tournament_prizes.png", 668, 184)
TOURNAMENT_SUMMARY = ("tour_tournament_summary.png", 376, 90)
TOURNAMENT_PLAY = (512, 330)
TOURNAMENT_CONTINUE = (683, 606)
CARNIVAL_ENTRY = ("tour_carnival_entry.png", 360, 300)
CARNIVAL_PLAY = (475, 628)
CARNIVAL_CONTINUE_CROP = ("tour_carnival_continue.png", 380, 655)
CARNIVAL_CONTINUE = (510, 682)
# The how-to-play popups, of lines or of three pictures, and their OK button.
HOW_TO_PLAY = base.HOW_TO_PLAY
HOW_TO_PLAY_PANELS = ("tour_how_to_play_panels.png", 392, 94)
HOW_TO_PLAY_ROMANCE = ("tour_how_to_play_romance.png", 392, 94)
HOW_TO_PLAY_OK = (512, 615)
# The game's log line for a how-to-play popup put in the popup queue.
HOW_TO_PLAY_QUEUED = "queue: bingo::PopupHowToPlay"
SUMMARY = base.SUMMARY_TITLE
LOBBY_BUTTON = (67, 60, base.LEFT)
# The ice-cream room's collection pays a finished cone in a popup of its own.
CONE_COMPLETE = ("tour_cone_complete.png", 392, 192)
CONE_CLAIM = (512, 450)
ROOM_POPUPS = [base.LEVEL_UP, base.NO_KEYS, CONE_COMPLETE]
BACK_TO_LOBBY = (512, 608)


class Tour(Road):
    def __init__(self, build, work, screens, size=(base.WIDTH, base.HEIGHT), load=0, full_repaint=False):
        super().__init__(build, work, size, load, full_repaint)
        self.screens = screens
        self.seen = []
        self.gift = None

    def restart(self, level, tag):
        """A new guest at `level`: the back end started afresh for it, the game on its own data."""
        if getattr(self, "game", None) and self.game.poll() is None:
            self.game.terminate()
            self.game.wait(20)
        if getattr(self, "backend_pid", None):
            os.kill(self.backend_pid, 15)
            self.backend_pid = None
        self.data = os.path.join(self.work, f"backend-{tag}")
        self.client_data = os.path.join(self.work, f"client-{tag}")
        self.env.pop("BINGO_ZONE_PASSWORD", None)
        self.start_backend(["--start-level", str(level), *ROUND_FLAGS])
        self.start_game()
        self.stage = f"the login at level {level}"
        self.wait_for(base.LOGIN_GUEST, "the login choice after the splash")
        self.click(*base.GUEST_BUTTON)
        self.wait_for(base.TERMS_OK, "the terms popup")
        self.click(*base.TERMS_BUTTON)
        self.to_lobby()
        check(self.guest()["level"] == level, f"the back end started the guest at level {level}")

    def finish(self):
        """Closes the window, so that the game tells its frame check, and fails on any frame that
        differed from a whole repaint."""
        self.stage = "closing the window"
        self.close_window()
        try:
            self.game.wait(60)
        except subprocess.TimeoutExpired:
            raise RoadError("closing the window did not end the game")
        self.frame_check(closed=True)

    def to_lobby(self, seconds=base.SCREEN_SECONDS):
        """Closes the popups over the lobby until its tab bar shows clear."""
        crops = [(TAB_BAR, "the lobby")] + [(crop, crop[0]) for crop, _ in LOBBY_POPUPS]
        deadline = time.time() + seconds
        while True:
            shown, screen = self.wait_for_any(crops, max(1, deadline - time.time()))
            if shown == 0:
                # A popup may still be on its way in.
                time.sleep(1.0)
                if self.shows(TAB_BAR, self.screenshot()):
                    return
                continue
            self.click(*LOBBY_POPUPS[shown - 1][1])
            self.wait_gone(crops[shown][0], screen)

    def settled(self, region=(*TITLE_AT, 360, 40), name="title.png"):
        """Answers the screen once the region (the carousel's middle title) has stopped moving; the
        work folder keeps its last look as NAME.before.png."""
        left, top, width, height = region
        title = os.path.join(self.work, name)
        before = None
        deadline = time.time() + base.SCREEN_SECONDS
        while time.time() < deadline:
            screen = self.screenshot()
            self.cut(screen, left, top, width, height, title)
            if before is not None and self.difference((before, left, top), screen) < 0.002:
                return screen
            before = title + ".before.png"
            shutil.copy(title, before)
        raise RoadError(f"during {self.stage}: {name} never came to rest (screens in {self.work})")

    def centre(self, room):
        """Turns the carousel of the room's tab until the room's title stands in its middle."""
        self.click(*TABS[room.tab])
        title = (f"tour_title_{room.name}.png", *TITLE_AT)
        screen = self.settled()
        for _ in range(CAROUSEL_SIZE[room.tab] + 1):
            if self.shows(title, screen):
                print(f"ok: {room.title} in the middle of the lobby")
                return
            shown = os.path.join(self.work, "title.png.before.png")
            self.click(*RIGHT_ARROW)
            self.wait_until(lambda now: not self.shows((shown, *TITLE_AT), now), "the carousel turned")
            screen = self.settled()
        raise RoadError(f"{room.title} never came to the middle of the lobby (screens in {self.work})")

    def play_room(self, room):
        self.stage = f"entering {room.title}"
        self.centre(room)
        entered = self.log.mark()
        self.click(*CENTRE_ROOM)
        ready = {"bingo": BUY_CARDS, TOURNAMENT: TOURNAMENT_BUY, CARNIVAL: CARNIVAL_ENTRY}[room.kind]
        how_to_play = [(HOW_TO_PLAY, f"the how-to-play of {room.title}"),
                       (HOW_TO_PLAY_PANELS, f"the how-to-play of {room.title}"),
                       (HOW_TO_PLAY_ROMANCE, f"the how-to-play of {room.title}")]
        shown, screen = self.wait_for_any([(ready, f"the first screen of {room.title}")] + how_to_play)
        # A themed room opens its how-to-play by itself on a guest's first visit, just after its
        # buy-card screen shows: a tap before it would land on the popup.
        if shown == 0 and room.kind == "bingo" and room.tab == SPECIAL and room.name not in self.seen:
            shown, screen = self.wait_for_any(how_to_play)
            shown += 1
        elif shown == 0:
            check(HOW_TO_PLAY_QUEUED not in self.log.text(entered), f"{room.title} opens no how-to-play")
        if shown > 0:
            shutil.copy(screen, os.path.join(self.work, f"{room.name}_how_to_play.png"))
            self.click(*HOW_TO_PLAY_OK)
            screen = self.wait_for(ready, f"the first screen of {room.title}")
        self.stage = f"the round in {room.title}"
        if room.kind == CARNIVAL:
            self.carnival(room)
        else:
            since = self.log.mark()
            if room.kind == TOURNAMENT:
                # The free entry gives the rounds; the same button, relabelled, then joins the first.
                button = os.path.join(self.work, "tournament_button.png")
                self.cut(screen, 400, 305, 220, 50, button)
                self.click(*TOURNAMENT_PLAY)
                self.wait_until(lambda now: not self.shows((button, 400, 305), now), "the free entry's rounds")
                self.click(*TOURNAMENT_PLAY)
            else:
                self.click(*base.ONE_CARD)
            messages = self.round(room, since)
            check(any(m["aevt"] == "rae25" for m in messages), f"{room.title}: the round reached its summary")
            text = self.log.text(since)
            online = "Sending To Client" not in text
            check(online == (room.name not in OFFLINE_ROOMS),
                  f"{room.title}: the round was played {'online' if online else 'offline'}")
            if room.kind == TOURNAMENT:
                self.wait_for(TOURNAMENT_SUMMARY, f"the summary of {room.title}")
                self.click(*TOURNAMENT_CONTINUE)
            else:
                self.wait_for(SUMMARY, f"the summary of {room.title}")
                # The button takes no click while the won chests open.
                self.wait_for(base.SUMMARY_CONTINUE, f"the CONTINUE of {room.title}'s summary")
                self.press_continue()
        self.leave(room, ready)
        if room.name not in self.seen:
            self.seen.append(room.name)

    def shoot(self, room):
        screen = self.screenshot(f"{room.name}_round.png")
        if self.screens:
            shutil.copy(screen, os.path.join(self.screens, f"window_{room.name}.png"))

    def carnival_game(self, room):
        """Whether the back end holds a solo game of the carnival room for the guest: from the card's
        sale until the game is judged."""
        return bool(self.query("SELECT 1 FROM carnival_games WHERE player_id = ? AND room_id = ?",
                               self.guest()["id"], settings_id(room.name)))

    def carnival(self, room):
        """The carnival's solo game: bought from its entry panel, then every cell daubed in turn until
        the back end has judged the game and its result shows. The back end's record tells the sale
        and the judgement: the game's log shortens the calls it sends, and a claim sent together with
        a save is cut off there."""
        self.click(*CARNIVAL_PLAY)
        self.wait_until(lambda screen: not self.shows(CARNIVAL_ENTRY, screen), "the carnival card after its entry")
        self.wait_until(lambda _: self.carnival_game(room), f"the back end sold the card of {room.title}")
        # A daub while the card is busy with the last one is not taken: the cells are gone over
        # again until the back end has judged the game. A tap after that could close the result and
        # buy another card on the entry panel; one slowed by a screenshot each, on a busy machine,
        # let the game's connection watch give up on the card.
        cells = [(x, y) for x in room.xs for y in room.ys]
        deadline = time.time() + ROUND_SECONDS
        index = 0
        while self.carnival_game(room):
            self.alive()
            if time.time() > deadline:
                raise RoadError(f"during {self.stage}: the back end never judged the game, {index} taps on its "
                                f"cells later (screens in {self.work})")
            if index == 8:
                self.shoot(room)
            self.click(*cells[index % len(cells)])
            index += 1
            time.sleep(0.5)
        print(f"ok: the back end judged the game of {room.title}")
        self.wait_for(CARNIVAL_CONTINUE_CROP, f"the result of {room.title}")
        self.click(*CARNIVAL_CONTINUE)

    def round(self, room, since):
        deadline = time.time() + ROUND_SECONDS
        card, tapped, shot = None, set(), False
        while time.time() < deadline:
            self.alive()
            messages = self.log.messages(since)
            deals = [m for m in messages if m["aevt"] == "rae19"]
            if deals and card is None:
                first = deals[-1]["cards"]
                first = first[0] if isinstance(first, list) else first[sorted(first)[0]]
                card = [int(n) for n in first["card_nums"]]
            called = {int(m["new_number"]) for m in messages if m["aevt"] == "rae05"}
            if card and room.xs:
                rows = len(room.ys)
                for pos, number in enumerate(card):
                    if number in called and pos not in tapped:
                        tapped.add(pos)
                        self.click(room.xs[pos // rows], room.ys[pos % rows])
            # Mid-round, or at the claim of a card that wins within its first dozen calls.
            if not shot and (len(called) >= 12 or any(m["aevt"] == "rae12" for m in messages)):
                shot = True
                self.shoot(room)
            if any(m["aevt"] == "rae25" for m in messages):
                return messages
            time.sleep(0.4)
        raise RoadError(f"during {self.stage}: the round did not end (screens in {self.work})")

    def closes_soon(self, close):
        """Whether the collection popup whose close button is at close goes within a few seconds."""
        deadline = time.time() + 3
        while time.time() < deadline:
            if self.collection_close(self.screenshot()) != close:
                return True
            time.sleep(0.3)
        return False

    def shop_items(self):
        """The back end's record of the guest's gift shop: {item id: count}, the money as item 14."""
        rows = self.query("SELECT items FROM collections WHERE player_id = ? AND room_id = ?", self.guest()["id"],
                          SHOP_ID)
        return {key: int(count) for key, count in json.loads(rows[0]["items"]).items()} if rows else {}

    def shop(self, room, ready):
        """Opens the gift shop from the buy-card screen and, when the money the back end holds pays
        for one, buys the cheapest gift not owned with its button: the back end's answer and its
        record must show the purchase, the shop the money left."""
        self.stage = f"the gift shop of {room.title}"
        items = self.shop_items()
        money = items.get(SHOP_MONEY, 0)
        gifts = [gift for gift, price in sorted(GIFT_PRICES.items(), key=lambda entry: entry[1])
                 if price <= money and not items.get(gift)]
        if not gifts:
            print(f"ok: the shop's money, {money}, buys no gift yet")
            return
        self.click(*COLLECTION_BUTTON)
        self.wait_until(lambda now: self.search(GIFT_SHOP, GIFT_SHOP_REGION, now)[0] < self.tolerance, "the gift shop")
        self.settled(MONEY_LEFT, "money.png")
        gift, at = gifts[0], int(gifts[0]) - 1
        since = self.log.mark()
        self.click(FIRST_BUY_BUTTON[0] + BUY_STEP[0] * (at % 4), FIRST_BUY_BUTTON[1] + BUY_STEP[1] * (at // 4))
        deadline = time.time() + base.SCREEN_SECONDS
        while self.shop_items().get(gift) != 1:
            self.alive()
            if time.time() > deadline:
                raise RoadError(f"during {self.stage}: the back end never recorded gift {gift} bought")
            time.sleep(0.5)
        price = GIFT_PRICES[gift]
        check(self.shop_items().get(SHOP_MONEY, 0) == money - price,
              f"the back end took the gift's price, {price}, from the shop's money, {money}")
        # The back end books the gift before its answer reaches the game's log.
        def answered():
            answer = self.log.text(since)
            return "Collections.shop" in answer and "Recieved" in answer.split("Collections.shop", 1)[1]
        deadline = time.time() + base.SCREEN_SECONDS
        while not answered() and time.time() < deadline:
            self.alive()
            time.sleep(0.5)
        check(answered(), "the back end answered the gift's purchase")
        paid_before = os.path.join(self.work, "money_before_purchase.png")
        shutil.copy(os.path.join(self.work, "money.png.before.png"), paid_before)
        money_shown = (paid_before, MONEY_LEFT[0], MONEY_LEFT[1])

        def new_money(now):
            # A passing snowflake changes the crop too: the new figure must stay once it settles.
            return (self.difference(money_shown, now) > MONEY_CHANGED and
                    self.difference(money_shown, self.settled(MONEY_LEFT, "money.png")) > MONEY_CHANGED)

        self.wait_until(new_money, "the shop shows the money left")
        screen = self.settled(MONEY_LEFT, "money.png")
        shutil.copy(screen, os.path.join(self.work, f"{room.name}_shop.png"))
        if self.screens:
            shutil.copy(screen, os.path.join(self.screens, f"window_{room.name}_shop.png"))
        self.gift = gift
        close = self.collection_close(screen)
        check(close is not None, "the gift shop has its close button")
        self.click(*close)
        self.wait_for(ready, f"the first screen of {room.title} after the shop")

    def leave(self, room, ready):
        """From after the summary back to the lobby: the room's popups closed, then the lobby
        button and the settings popup's BACK TO LOBBY."""
        self.stage = f"leaving {room.title}"
        deadline = time.time() + base.SCREEN_SECONDS
        tapped = False
        while time.time() < deadline:
            self.alive()
            screen = self.screenshot()
            if self.shows(base.LEVEL_UP, screen):
                self.click(*base.CLAIM_ALONE)
                self.wait_gone(base.LEVEL_UP, screen)
            elif self.shows(base.NO_KEYS, screen):
                self.click(*base.NO_KEYS_CLOSE)
                self.wait_gone(base.NO_KEYS, screen)
            elif self.shows(CONE_COMPLETE, screen):
                shutil.copy(screen, os.path.join(self.work, f"{room.name}_cone.png"))
                self.click(*CONE_CLAIM)
                self.wait_gone(CONE_COMPLETE, screen)
            elif close := self.collection_close(screen):
                if not tapped:
                    print(f"ok: the collection of {room.title}")
                    shutil.copy(screen, os.path.join(self.work, f"{room.name}_collection.png"))
                # The popup takes no taps for a second while a new item bursts in: its close is
                # tapped again while it stays.
                self.click(*close)
                tapped = True
                if self.closes_soon(close):
                    print("ok: the collection closed")
                    tapped = False
            elif self.shows(ready, screen):
                # The room's screen may show beneath a popup that is still to come.
                time.sleep(1.5)
                later = self.screenshot()
                if self.shows(ready, later) and not self.collection_close(later) and \
                        not any(self.shows(popup, later) for popup in ROOM_POPUPS):
                    print(f"ok: the first screen of {room.title} again")
                    if room.name == SHOP_ROOM and not self.gift:
                        self.shop(room, ready)
                    break
            else:
                time.sleep(0.5)
        else:
            raise RoadError(f"during {self.stage}: the room's screen never came back (screens in {self.work})")
        self.click(*LOBBY_BUTTON)
        self.wait_for(base.SETTINGS_TITLE, "the settings popup")
        self.click(*BACK_TO_LOBBY)
        self.to_lobby()


def walk(tour, names):
    offline = [r for r in ROOMS if r.name in OFFLINE_ROOMS and r.name in names]
    online = [r for r in ROOMS if r.name not in OFFLINE_ROOMS and r.name in names]
    tour.start_display()
    if offline:
        tour.restart(OFFLINE_LEVEL, "offline")
        for room in offline:
            tour.play_room(room)
    if online:
        tour.restart(ONLINE_LEVEL, "online")
        for room in online:
            tour.play_room(room)
            # A round's money may not pay for a gift yet.
            for _ in range(SHOP_ROUNDS - 1):
                if room.name != SHOP_ROOM or tour.gift:
                    break
                tour.play_room(room)
    check(tour.seen == [r.name for r in offline + online], f"the tour played {len(tour.seen)} rooms")
    check(SHOP_ROOM not in names or tour.gift, "the gift shop sold a gift")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", help="the build folder with bingo and bingo-backend")
    parser.add_argument("--keep", help="keep the screens, logs and databases in this folder")
    parser.add_argument("--screens", help="copy the mid-round screenshots here as window_ROOM.png")
    parser.add_argument("--rooms", help="only these rooms, by configuration name, comma-separated")
    base.add_run_options(parser)
    args = parser.parse_args()

    missing = [tool for tool in ("Xvfb", "xdotool", "import", "compare", "convert", "identify")
               if shutil.which(tool) is None]
    if missing:
        print("skipped: the tour needs " + ", ".join(missing))
        return base.SKIP
    build = os.path.abspath(args.build)
    for program in ("bingo", "bingo-backend"):
        if not os.access(os.path.join(build, program), os.X_OK):
            print(f"{build}/{program} is not built")
            return 1
    names = args.rooms.split(",") if args.rooms else [r.name for r in ROOMS]
    unknown = set(names) - {r.name for r in ROOMS}
    if unknown:
        print("unknown rooms: " + ", ".join(sorted(unknown)))
        return 2

    work = os.path.abspath(args.keep) if args.keep else tempfile.mkdtemp(prefix="bingo-tour-")
    os.makedirs(work, exist_ok=True)
    tour = Tour(build, work, os.path.abspath(args.screens) if args.screens else None, args.size, args.load,
                args.full_repaint)
    tour.frames_may_differ = args.frames_may_differ
    started = time.time()
    try:
        walk(tour, names)
        tour.finish()
    except (RoadError, PeerError) as error:
        print(f"FAILED during {tour.stage}: {error}")
        try:
            tour.frame_check(closed=False)
        except RoadError as differing:
            print(differing)
        print("screens and logs kept in " + work)
        return 1
    finally:
        tour.stop()
        print(f"the tour took {time.time() - started:.0f} s")
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
