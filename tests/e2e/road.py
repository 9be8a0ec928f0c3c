#!/usr/bin/env python3
"""The main road in a real window: the built `bingo` under Xvfb, driven with xdotool, against the
loopback back end started by scripts/start-backend (as ./scripts/play starts it). A new guest logs
in, plays offline rounds until level 5 (the summary, its level-up popups), follows level 5's PLAY
NOW into the room it unlocks, Treasure Walk, and plays its round online together with a second
player speaking the game server's wire (tests/e2e/peer.py), who chats and wins; then the settings popup mutes the sound and closing the window ends the game. Checks what the
screen shows (crops of the screen against tests/e2e/expected/, with a tolerance), what the game
logged of its rounds and what the back end recorded in its database.

    tests/e2e/road.py BUILD_DIR [--keep DIR] [--size WxH] [--load THREADS]

The game runs with --check-frames: the road fails on any frame whose pixels differ from a whole
repaint. At another size than 1024x768 the clicks and crops are placed where the game puts its
1024x768 view in the window, scaled and centred; on a window wider than 4:3 the parts the game
lays along the window's edges (the columns of the game screen, the home button) move out with
them. The crops are scaled back to their pictures' size before they are compared.
--load keeps that many threads busy for the run (tests/e2e/load.py).

Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
"""

import argparse
import ctypes
import json
import os
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

from peer import Peer, PeerError, room_patterns

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
EXPECTED = os.path.join(SOURCE, "tests", "e2e", "expected")
SKIP = 77
# The size the clicks and crops below are given in.
WIDTH, HEIGHT = 1024, 768
# A crop or a click may name the window's edge its part keeps to: on a window wider than 4:3 the
# game moves such parts out by the band beside its view, at most MAX_BAND of the view's width.
LEFT, RIGHT = "left", "right"
MAX_BAND = 0.2
# How the game's log tells a frame that differs from a whole repaint, and its summary at exit.
FRAME_DIFFERS = "frame check: frame "
FRAME_SUMMARY = re.compile(r"^frame check: (\d+) frames, (\d+) differing$", re.M)
# Crops of the screen that show a stage of the road: (expected picture, left, top). A crop matches
# when its normalised RMSE against the picture is below TOLERANCE, so the text rendering and the
# particles behind may differ a little.
LOGIN_GUEST = ("login_guest.png", 271, 469)
TERMS_OK = ("terms_ok.png", 393, 521)
LOBBY_ROOM = ("lobby_room.png", 310, 445)
SALE_POPUP = ("sale_popup.png", 300, 70)
# The first buy-card screen lies under the tutorial's shade; later ones do not. The lower half of
# its title: on a wide window the stretched top bar covers the upper one.
BUY_CARDS = ("buy_cards.png", 230, 118)
BUY_CARDS_OPEN = ("buy_cards_open.png", 230, 118)
# The number chart's head in the game screen's right column.
GAME_SCREEN = ("game_screen.png", 833, 282, RIGHT)
LEVEL_UP = ("level_up.png", 362, 70)
LEVEL_UP_PLAY_NOW = ("levelup_play_now.png", 512, 588)
# Level 5's popup with its art: the level, the picture of the room it unlocks and its text.
LEVEL_UP_FIVE = ("levelup_five.png", 330, 118)
SUMMARY_TITLE = ("summary_title.png", 376, 73)
# The tutorial's hint over the first summary's chest, which the keys of a new player open: its
# message, which stands on the popup (the tap line below it stands over the room's picture, whose
# flowers and butterflies differ from run to run and from size to size).
KEYS_HINT = ("keys_hint.png", 505, 522)
TAP_SPOT = (60, 740)
SUMMARY_CONTINUE = ("summary_continue.png", 505, 578)
NO_KEYS = ("no_keys.png", 427, 194)
COLLECTION = ("collection_title.png", 296, 88)
# The themed rooms' collection popups differ in size and title; each has the same close button
# near the screen's top right corner, searched for in this region.
COLLECTION_CLOSES = ("tour_collection_close.png", "tour_collection_close_carnival.png")
CLOSE_REGION = (820, 0, 204, 140)
# The title ribbon of a special room's how-to-play popup, which opens on the room's first entry.
HOW_TO_PLAY = ("how_to_play_title.png", 312, 70)
CHAT_LINE = ("chat_line.png", 12, 376, LEFT)
WINNERS_LIST = ("winners_list.png", 12, 328, LEFT)
SETTINGS_TITLE = ("settings_title.png", 432, 92)
# The sound effects, music and voice icons, all three greyed.
SETTINGS_MUTED = ("settings_muted.png", 192, 205)
# Where to click (the game screen's columns and home button keep to the window's edges).
GUEST_BUTTON = (381, 501)
TERMS_BUTTON = (512, 552)
SALE_CLOSE = (869, 98)
LOBBY_FIRST_ROOM = (512, 477)
ONE_CARD = (192, 440)
CONTINUE_BUTTON = (638, 607)
CLAIM_ALONE = (511, 615)
CLAIM_BESIDE_PLAY_NOW = (401, 615)
PLAY_NOW_BUTTON = (622, 615)
HOW_TO_PLAY_OK = (512, 630)
NO_KEYS_CLOSE = (853, 228)
COLLECTION_CLOSE = (933, 97)
WINNERS_TAB = (138, 300, LEFT)
HOME_BUTTON = (28, 28, LEFT)
SOUND_ICONS = ((247, 260), (382, 260), (517, 260))
SETTINGS_CLOSE = (899, 93)
# The local store's sound switches: "1" is off.
SOUND_SWITCHES = ("sfxEnabled", "musicEnabled", "voiceEnabled")
# The one card of a round: the centres of its cells (the card's numbers run column after column),
# and the bingo button.
CELL_XS = (344, 428, 511, 594, 677)
CELL_YS = (287, 370, 453, 536, 619)
# The bomb room's card sits lower on its game screen, with smaller cells.
BOMB_CELL_XS = (355, 433, 512, 590, 668)
BOMB_CELL_YS = (326, 404, 482, 560, 638)
BINGO_BUTTON = (510, 703)
# The back end's level ladder for the run: level L starts at 3 x L(L-1)/2 experience, so a new
# player (1) starts at level 1 and reaches level 5 (30) in more than one offline round (12 to 25
# experience each), playing the rounds after the tutorial's too.
LEVEL_STEP = "3"
ONLINE_LEVEL = 5
# Classic Garden: its settings id and its game-server room.
FIRST_ROOM = "1"
FIRST_ROOM_GAME = "room_1_card4"
# Treasure Walk, the bomb room that level 5 unlocks: its settings id and its game-server room.
BOMB_ROOM = "7"
BOMB_ROOM_GAME = "room_7_special"
# The online round's pace: short count-downs and quick calls, so the round takes a minute or two.
ROUND_FLAGS = ["--start-countdown", "10", "--end-countdown", "8", "--call-interval-ms", "1500",
               "--round-pause-ms", "2000"]
TOLERANCE = 0.08
# Crops of a window of another size, scaled back, blur their edges a little more, and text drawn
# at another size is shaped a little otherwise (a chat line at 1280x720 comes to 0.146).
SCALED_TOLERANCE = 0.16
# A crop of the window spread this little against its picture's spread is a flat area, the
# loading overlay's black say: a dark picture's difference from it lies within a scaled window's
# tolerance (the buy-card screen's title comes to 0.152), yet it shows nothing of the picture.
BLANK_SPREAD = 0.25
# The back end's starting purse for a new player, and the price of one card in the first room.
START_CHIPS = 2000
CARD_PRICE = 10
CHAT_TEXT = "good luck from the road"
# Generous deadlines: the road runs beside other builds.
SCREEN_SECONDS = 90
CLICK_SECONDS = 20
ROUND_SECONDS = 420


class RoadError(Exception):
    pass


class GameLog:
    """The round messages in the game's log: what the offline game server sent the game and what the
    game received from the game server, each {"aevt": CODE, ...fields}."""

    MARKERS = ("Sending To Client - ", "Received From Server - ")

    def __init__(self, path):
        self.path = path

    def mark(self):
        return os.path.getsize(self.path)

    def messages(self, since=0):
        with open(self.path, "rb") as log:
            log.seek(since)
            text = log.read().decode(errors="replace")
        found = []
        for line in text.splitlines():
            for marker in self.MARKERS:
                at = line.find(marker)
                if at < 0:
                    continue
                try:
                    message = json.loads(line[at + len(marker):])
                except ValueError:
                    continue
                payload = message.get("data") if isinstance(message.get("data"), dict) else message
                found.append(dict(payload, aevt=message.get("aevt")))
        return found

    def text(self, since=0):
        with open(self.path, "rb") as log:
            log.seek(since)
            return log.read().decode(errors="replace")


class Road:
    def __init__(self, build, work, size=(WIDTH, HEIGHT), load=0, full_repaint=False):
        self.size = size
        self.full_repaint = full_repaint
        self.load = load
        self.load_process = None
        self.game_logs = []
        # The 4:3 view in the window: its scale, its top left corner and the side bands beside it.
        self.scale = min(size[0] / WIDTH, size[1] / HEIGHT)
        self.view = ((size[0] - round(WIDTH * self.scale)) // 2, (size[1] - round(HEIGHT * self.scale)) // 2)
        self.band = min(self.view[0], MAX_BAND * WIDTH * self.scale)
        self.tolerance = TOLERANCE if size == (WIDTH, HEIGHT) else SCALED_TOLERANCE
        self.spreads = {}
        self.build = build
        self.work = work
        self.data = os.path.join(work, "backend")
        self.client_data = os.path.join(work, "client")
        self.processes = []
        self.display = None
        self.env = dict(os.environ)
        self.shots = 0
        self.stage = "the start"
        self.peer = None
        self.entered_unlocked_room = False

    # -- processes ---------------------------------------------------------------------------
    def start_display(self):
        read, write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{self.size[0]}x{self.size[1]}x24",
                                 "-nolisten", "tcp"], pass_fds=[write], stdout=subprocess.DEVNULL,
                                stderr=open(os.path.join(self.work, "xvfb.log"), "w"))
        os.close(write)
        self.processes.append(xvfb)
        number = b""
        deadline = time.time() + 20
        while not number.endswith(b"\n") and time.time() < deadline:
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        if not number.strip():
            raise RoadError("Xvfb did not start")
        self.display = ":" + number.decode().strip()
        self.env["DISPLAY"] = self.display
        if self.load:
            self.load_process = subprocess.Popen([sys.executable, os.path.join(SOURCE, "tests", "e2e", "load.py"),
                                                  str(self.load)])
            self.processes.append(self.load_process)

    def start_backend(self, flags=()):
        out = subprocess.run([os.path.join(SOURCE, "scripts", "start-backend"), self.build, self.data, *flags],
                             cwd=SOURCE, env=self.env, capture_output=True, text=True, timeout=60)
        if out.returncode != 0:
            raise RoadError("the back end did not start: " + out.stderr)
        values = dict(line.split("=", 1) for line in out.stdout.splitlines() if "=" in line)
        self.backend_pid = int(values["backend_pid"])
        self.http_port = int(values["http_port"])
        self.zone_password = values["BINGO_ZONE_PASSWORD"]
        self.env["BINGO_ZONE_PASSWORD"] = self.zone_password

    def start_game(self):
        env = dict(self.env)
        env["SDL_VIDEODRIVER"] = "x11"
        # SDL's disk driver plays into a file, which the road reads back at the end.
        env["SDL_AUDIODRIVER"] = "disk"
        env["SDL_DISKAUDIOFILE"] = self.audio_capture = os.path.join(self.work, "audio.raw")
        env.setdefault("LSAN_OPTIONS", "suppressions=" + os.path.join(SOURCE, "scripts", "lsan.supp"))
        # Each start of the game keeps its own terminal log, for its frame check.
        name = "bingo-terminal.log" if not self.game_logs else f"bingo-terminal-{len(self.game_logs) + 1}.log"
        self.game_logs.append(os.path.join(self.work, name))
        self.game_log_file = open(self.game_logs[-1], "w")
        self.game = subprocess.Popen([os.path.join(self.build, "bingo"), "--size", f"{self.size[0]}x{self.size[1]}",
                                      "--check-frames", *(["--full-repaint"] if self.full_repaint else []),
                                      "--bootup-url", f"http://127.0.0.1:{self.http_port}/bootup",
                                      "--data-dir", self.client_data],
                                     cwd=SOURCE, env=env, stdout=self.game_log_file, stderr=subprocess.STDOUT)
        self.processes.append(self.game)
        # The game writes its whole log under its data folder; the terminal gets only its problems.
        self.log = GameLog(os.path.join(self.client_data, "bingo.log"))
        self.patterns = room_patterns(f"http://127.0.0.1:{self.http_port}", FIRST_ROOM)

    def stop(self):
        if self.peer:
            self.peer.close()
            with open(os.path.join(self.work, "peer.json"), "w") as kept:
                json.dump(self.peer.received, kept, indent=1)
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        if getattr(self, "backend_pid", None):
            try:
                os.kill(self.backend_pid, signal.SIGTERM)
            except ProcessLookupError:
                pass

    def frame_check(self, closed):
        """Fails on any frame that differed from a whole repaint; a game closed cleanly must also
        have told its summary. With `frames_may_differ` the differences are only told."""
        try:
            self.strict_frame_check(closed)
        except RoadError as differing:
            if not getattr(self, "frames_may_differ", False):
                raise
            print(f"note: {differing}")

    def strict_frame_check(self, closed):
        for path in self.game_logs:
            with open(path, errors="replace") as log:
                text = log.read()
            differing = [line for line in text.splitlines() if line.startswith("bingo: " + FRAME_DIFFERS)]
            if differing:
                shown = "\n".join(text[text.find(differing[0]):].splitlines()[:40])
                raise RoadError(f"{len(differing)} frame(s) differed from a whole repaint ({path}); the first:\n" + shown)
        if closed:
            summary = FRAME_SUMMARY.findall(open(self.game_logs[-1], errors="replace").read())
            told = f"{summary[-1][0]} frames, {summary[-1][1]} differing" if summary else "no summary at exit"
            if not (summary and summary[-1][1] == "0"):
                raise RoadError("frame check: " + told)
            print("ok: frame check: " + told)

    def alive(self):
        if self.game.poll() is not None:
            raise RoadError(f"the game ended (status {self.game.returncode}) during {self.stage}")

    # -- the screen --------------------------------------------------------------------------
    def screenshot(self, name=None):
        self.shots += 1
        path = os.path.join(self.work, name or f"screen-{self.shots:03d}.png")
        subprocess.run(["import", "-display", self.display, "-window", "root", path], check=True,
                       capture_output=True, timeout=30)
        return path

    def place(self, x, y, side=None):
        """Where a point given at 1024x768 stands in the window."""
        shift = {LEFT: -self.band, RIGHT: self.band}.get(side, 0)
        return self.view[0] + shift + x * self.scale, self.view[1] + y * self.scale

    def cut(self, screen, left, top, width, height, out, side=None):
        """Writes the region of the screen given at 1024x768 to `out`, at that size."""
        x, y = self.place(left, top, side)
        region = f"{round(width * self.scale)}x{round(height * self.scale)}+{round(x)}+{round(y)}"
        scaled = ["-resize", f"{width}x{height}!"] if self.scale != 1 else []
        subprocess.run(["convert", screen, "-crop", region, "+repage", *scaled, out], check=True, timeout=30)

    @staticmethod
    def spread(picture):
        out = subprocess.run(["identify", "-format", "%[fx:standard_deviation]", picture], capture_output=True,
                             text=True, check=True, timeout=30)
        return float(out.stdout)

    def difference(self, crop, screen, blank_differs=False):
        """The crop's difference from its picture; with `blank_differs`, 1 where the window shows
        a flat area there."""
        picture, left, top, *side = crop
        expected = os.path.join(EXPECTED, picture)
        size = subprocess.run(["identify", "-format", "%w %h", expected], capture_output=True, text=True,
                              check=True).stdout.split()
        cropped = os.path.join(self.work, "crop.png")
        self.cut(screen, left, top, *(int(v) for v in size), cropped, *side)
        if blank_differs:
            if expected not in self.spreads:
                self.spreads[expected] = self.spread(expected)
            if self.spread(cropped) < BLANK_SPREAD * self.spreads[expected]:
                return 1.0
        # compare prints "absolute (normalised)" on stderr and exits 1 when the pictures differ.
        out = subprocess.run(["compare", "-metric", "RMSE", cropped, expected, "null:"], capture_output=True,
                             text=True)
        try:
            return float(out.stderr.split("(")[1].split(")")[0])
        except (IndexError, ValueError):
            raise RoadError("compare failed: " + out.stderr)

    def shows(self, crop, screen):
        return self.difference(crop, screen, blank_differs=True) < self.tolerance

    def wait_for(self, crop, what, seconds=SCREEN_SECONDS):
        return self.wait_for_any([(crop, what)], seconds)[1]

    def wait_for_any(self, crops, seconds=SCREEN_SECONDS, also=()):
        """Waits until one of [(crop, what)] shows, or one of `also`, [(test, what)], holds of the
        screen; answers its index (those of `also` after the crops') and the screen."""
        deadline = time.time() + seconds
        best = [1.0] * len(crops)
        while time.time() < deadline:
            self.alive()
            screen = self.screenshot()
            for index, (crop, what) in enumerate(crops):
                best[index] = min(best[index], self.difference(crop, screen, blank_differs=True))
                if best[index] < self.tolerance:
                    print(f"ok: {what} (difference {best[index]:.3f})")
                    return index, screen
            for index, (test, what) in enumerate(also):
                if test(screen):
                    print(f"ok: {what}")
                    return len(crops) + index, screen
            time.sleep(0.5)
        closest = ", ".join(f"{what} {b:.3f}" for (_, what), b in zip(crops, best))
        raise RoadError(f"during {self.stage}: none showed (closest differences: {closest}; screens in {self.work})")

    def search(self, picture, region, screen):
        """Where in the region of the screen (left, top, width, height) the picture matches best:
        its difference there and its top left corner."""
        left, top, width, height = region
        cut = os.path.join(self.work, "search_region.png")
        self.cut(screen, left, top, width, height, cut)
        # compare prints "absolute (normalised) @ x,y" on stderr.
        out = subprocess.run(["compare", "-metric", "RMSE", "-dissimilarity-threshold", "1", "-subimage-search", cut,
                              os.path.join(EXPECTED, picture), "null:"], capture_output=True, text=True)
        try:
            difference = float(out.stderr.split("(")[1].split(")")[0])
            x, y = (int(v) for v in out.stderr.split("@")[1].split(","))
        except (IndexError, ValueError):
            raise RoadError("compare failed: " + out.stderr)
        return difference, left + x, top + y

    def collection_close(self, screen):
        """Where the close button of a collection popup on the screen is, or None."""
        for button in COLLECTION_CLOSES:
            difference, x, y = self.search(button, CLOSE_REGION, screen)
            if difference < self.tolerance:
                return (x + 15, y + 15)
        return None

    def wait_until(self, condition, what, seconds=SCREEN_SECONDS):
        deadline = time.time() + seconds
        while time.time() < deadline:
            self.alive()
            if condition(self.screenshot()):
                print(f"ok: {what}")
                return
            time.sleep(0.5)
        raise RoadError(f"during {self.stage}: {what} never happened (screens in {self.work})")

    def sound_switches(self):
        with open(os.path.join(self.client_data, "radudarove.json")) as store:
            data = json.load(store)
        return {name: data.get(name) for name in SOUND_SWITCHES}

    def click(self, x, y, side=None):
        # xdotool once hung on a click for ten minutes: a click that does not end is made again.
        x, y = (round(v) for v in self.place(x, y, side))
        command = ["xdotool", "mousemove", str(x), str(y), "click", "1"]
        try:
            subprocess.run(command, env=self.env, check=True, timeout=CLICK_SECONDS)
        except subprocess.TimeoutExpired:
            print(f"note: a click at {x},{y} did not end in {CLICK_SECONDS} s; made again")
            subprocess.run(command, env=self.env, check=True, timeout=CLICK_SECONDS)

    def close_window(self):
        """Asks the window to close as a window manager would: WM_DELETE_WINDOW."""
        window = subprocess.run(["xdotool", "search", "--name", "Bingo Party"], env=self.env, capture_output=True,
                                text=True).stdout.split()
        if not window:
            raise RoadError("no game window to close")
        x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

        class Event(ctypes.Union):
            _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]

        display = x11.XOpenDisplay(self.display.encode())
        if not display:
            raise RoadError("cannot open " + self.display)
        event = Event()
        event.message.type = 33  # ClientMessage
        event.message.window = int(window[0])
        event.message.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.message.format = 32
        event.message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        x11.XSendEvent(display, int(window[0]), 0, 0, ctypes.byref(event))
        x11.XFlush(display)
        x11.XCloseDisplay(display)

    # -- the back end's records --------------------------------------------------------------
    def query(self, sql, *args):
        with sqlite3.connect(os.path.join(self.data, "backend.sqlite"), timeout=10) as db:
            db.row_factory = sqlite3.Row
            return [dict(row) for row in db.execute(sql, args)]

    def guest(self):
        rows = self.query("SELECT * FROM players ORDER BY id LIMIT 1")
        if not rows:
            raise RoadError("the back end has no player")
        return rows[0]

    def recorded_rounds(self, player_id):
        """The rounds the back end holds for a player: the game's summary records it keeps."""
        rounds = []
        for row in self.query("SELECT fields FROM logs ORDER BY id"):
            try:
                record = json.loads(row["fields"])
                data = json.loads(record.get("data") or "{}")
            except (ValueError, TypeError, AttributeError):
                continue
            if str(record.get("user_id")) == str(player_id) and isinstance(data, dict) and \
                    data.get("name") == "gameSummary":
                rounds.append(data.get("properties", {}))
        return rounds

    # -- a round -----------------------------------------------------------------------------
    def play_round(self, since, claim=True, on_tick=None, cells=(CELL_XS, CELL_YS)):
        """Daubs the called numbers of the round whose cards the log shows after `since` (the card's
        cells at the `cells` columns and rows of the screen), presses BINGO when the daubs the
        server accepted complete one of the room's patterns (when `claim`), and answers the
        round's messages once its summary ("rae25") has come."""
        deadline = time.time() + ROUND_SECONDS
        card, marks, claimed, tapped = None, set(), False, set()
        while time.time() < deadline:
            self.alive()
            messages = self.log.messages(since)
            deals = [m for m in messages if m["aevt"] == "rae19"]
            if deals and card is None:
                first = deals[-1]["cards"]
                first = first[0] if isinstance(first, list) else first[sorted(first)[0]]
                card = [int(n) for n in first["card_nums"]]
            called = [int(m["new_number"]) for m in messages if m["aevt"] == "rae05"]
            if on_tick:
                on_tick(messages)
            if card:
                marks = {int(m["pos"]) for m in messages
                         if m["aevt"] == "rae11" and m.get("mrk_status") and int(m.get("cid", 0)) == 0}
                for pos, number in enumerate(card):
                    # The free centre is tapped too: its daub is wild.
                    if (number in called or pos == 12) and pos not in tapped | marks:
                        tapped.add(pos)
                        self.click(cells[0][pos // 5], cells[1][pos % 5])
                if claim and not claimed and any(all(p in marks for p in pattern) for pattern in self.patterns):
                    claimed = True
                    self.click(*BINGO_BUTTON)
            if any(m["aevt"] == "rae25" for m in messages):
                return messages
            time.sleep(0.5)
        raise RoadError(f"during {self.stage}: the round did not end (screens in {self.work})")

    def buy_one_card(self, bought=None):
        since = self.log.mark()
        self.click(*ONE_CARD)
        if bought:
            bought()
        self.wait_for(GAME_SCREEN, f"the game screen of {self.stage}")
        return since

    def after_summary(self, play_now=False):
        """From the summary to the next buy-card screen: CONTINUE, then each level-up popup claimed
        (level 5's through PLAY NOW when `play_now`, which enters the room it unlocks and shows that
        room's how-to-play first) and the offer of keys closed. Answers the levels shown."""
        shown, screen = self.wait_for_any([(SUMMARY_TITLE, f"the summary of {self.stage}"),
                                           (KEYS_HINT, f"the hint on keys over the chest of {self.stage}")])
        if shown == 1:
            shutil.copy(screen, os.path.join(self.work, "road_first_chest.png"))
            self.click(*TAP_SPOT)

            # On a busy machine the hint may show before it takes a tap: it is tapped again while
            # it stays.
            def hint_ended(screen):
                if self.shows(KEYS_HINT, screen):
                    self.click(*TAP_SPOT)
                    return False
                return self.shows(SUMMARY_TITLE, screen)

            self.wait_until(hint_ended, f"the summary of {self.stage}, the hint ended")
        screen = self.wait_for(SUMMARY_CONTINUE, "its CONTINUE button")
        shutil.copy(screen, os.path.join(self.work, "road_summary.png"))
        self.press_continue()
        levels = 0
        while True:
            shown, screen = self.wait_for_any([(LEVEL_UP, "a level-up popup"), (NO_KEYS, "the offer of keys"),
                                               (COLLECTION, "the room's collection"),
                                               (HOW_TO_PLAY, "the entered room's how-to-play"),
                                               (BUY_CARDS_OPEN, "the next buy-card screen")],
                                              also=[(self.collection_close, "a themed room's collection")])
            if shown == 0:
                levels += 1
                shows_play_now = self.shows(LEVEL_UP_PLAY_NOW, screen)
                if shows_play_now:
                    screen = self.wait_for(LEVEL_UP_FIVE, "level 5's popup with the room it unlocks")
                    shutil.copy(screen, os.path.join(self.work, "road_levelup.png"))
                if shows_play_now and play_now:
                    self.click(*PLAY_NOW_BUTTON)
                    self.entered_unlocked_room = True
                else:
                    self.click(*(CLAIM_BESIDE_PLAY_NOW if shows_play_now else CLAIM_ALONE))
                self.wait_gone(LEVEL_UP, screen)
            elif shown == 1:
                self.click(*NO_KEYS_CLOSE)
                self.wait_gone(NO_KEYS, screen)
            elif shown == 2:
                self.click(*COLLECTION_CLOSE)
                self.wait_gone(COLLECTION, screen)
            elif shown == 3:
                shutil.copy(screen, os.path.join(self.work, "road_how_to_play.png"))
                self.click(*HOW_TO_PLAY_OK)
                self.wait_gone(HOW_TO_PLAY, screen)
            elif shown == 5:
                # A piece won online in a themed room (the bomb room's treasure) shows its collection.
                self.click(*self.collection_close(screen))
                self.wait_until(lambda now: not self.collection_close(now), "the themed room's collection closed")
            else:
                # The buy-card screen may show beneath a popup that is still to come.
                time.sleep(1.5)
                later = self.screenshot()
                if self.shows(BUY_CARDS_OPEN, later) and not any(self.shows(popup, later)
                                                            for popup in (LEVEL_UP, NO_KEYS, COLLECTION, HOW_TO_PLAY)):
                    return levels

    def press_continue(self):
        """Clicks the round summary's CONTINUE. On a busy machine the button may show before it
        takes a click: it is clicked again while the summary stays."""
        self.click(*CONTINUE_BUTTON)
        deadline = time.time() + SCREEN_SECONDS
        while time.time() < deadline:
            time.sleep(2)
            if not self.shows(SUMMARY_CONTINUE, self.screenshot()):
                break
            print("note: the summary stayed after CONTINUE; clicked again")
            self.click(*CONTINUE_BUTTON)

    def wait_gone(self, crop, before, seconds=20):
        """Waits until the popup of `crop` has closed, or another one of its kind shows."""
        deadline = time.time() + seconds
        first = self.difference(crop, before)
        while time.time() < deadline:
            screen = self.screenshot()
            if not self.shows(crop, screen) or abs(self.difference(crop, screen) - first) > 0.002:
                return
            time.sleep(0.3)
        raise RoadError(f"during {self.stage}: {crop[0]} did not close (screens in {self.work})")


def check(condition, message):
    if not condition:
        raise RoadError(message)
    print("ok: " + message)


def start(road):
    road.stage = "the start"
    road.start_display()
    road.start_backend(["--level-step", LEVEL_STEP, *ROUND_FLAGS])
    road.start_game()

    road.wait_for(LOGIN_GUEST, "the login choice after the splash")
    road.click(*GUEST_BUTTON)
    road.wait_for(TERMS_OK, "the terms popup")
    road.click(*TERMS_BUTTON)
    # The lobby may open with an offer in front of it.
    shown, lobby = road.wait_for_any([(LOBBY_ROOM, "the lobby with the first room"), (SALE_POPUP, "a sale offer")])
    if shown == 1:
        road.click(*SALE_CLOSE)
        lobby = road.wait_for(LOBBY_ROOM, "the lobby with the first room, the offer closed")
    shutil.copy(lobby, os.path.join(road.work, "road_lobby.png"))

    players = road.query("SELECT * FROM players")
    check(len(players) == 1, "the back end recorded one guest")
    guest = players[0]
    # One experience point marks the player whose first round is the tutorial's.
    check(guest["level"] == 1 and guest["xp"] == 1, "a new guest starts at level 1 with the tutorial's experience")
    check(guest["chips"] == START_CHIPS, f"with the starting {START_CHIPS} chips")
    check(guest["consented"] == 1, "and the accepted terms")
    return guest


def offline_rounds(road, guest):
    road.click(*LOBBY_FIRST_ROOM)
    road.wait_for(BUY_CARDS, "the buy-card screen of Classic Garden")
    played = 0
    while road.guest()["level"] < ONLINE_LEVEL:
        played += 1
        road.stage = f"offline round {played}"
        before = road.guest()
        since = road.buy_one_card()
        if played == 1:
            shutil.copy(road.screenshot(), os.path.join(road.work, "road_round.png"))
        messages = road.play_round(since)
        calls = [m for m in messages if m["aevt"] == "rae05"]
        check(len(calls) > 0, f"{road.stage} called numbers ({len(calls)})")
        summary = [m for m in messages if m["aevt"] == "rae25"][-1]
        levels = road.after_summary(play_now=True)
        after = road.guest()
        rounds = road.recorded_rounds(guest["id"])
        check(len(rounds) == played, f"the back end holds {played} round(s) of the guest")
        check(after["xp"] == before["xp"] + int(summary["xp"]),
              f"and credited the {summary['xp']} experience of {road.stage} ({before['xp']} -> {after['xp']})")
        check(after["level"] - before["level"] == levels,
              f"each of the {levels} level(s) gained showed its level-up popup (level {after['level']})")
        if played > 6:
            raise RoadError("six offline rounds did not reach level 5")
    check(played >= 1, f"level {ONLINE_LEVEL} after {played} offline round(s)")
    check(road.entered_unlocked_room, "level 5's PLAY NOW entered Treasure Walk")
    return played


def level_chips(level):
    """The chips the back end pays for completing `level` (levels 49 and 99 pay a bundle)."""
    return 5000 if level + 1 in (50, 100) else 100 * level


def mute_sound(road):
    """The game screen's home button opens the settings; the three sound switches go off, are kept
    in the local store at once, and the popup closes."""
    road.stage = "the settings popup"
    road.click(*HOME_BUTTON)
    road.wait_for(SETTINGS_TITLE, "the settings popup from the game screen")
    for icon in SOUND_ICONS:
        road.click(*icon)
    screen = road.wait_for(SETTINGS_MUTED, "the sound effects, music and voice switched off")
    shutil.copy(screen, os.path.join(road.work, "road_settings.png"))
    check(road.sound_switches() == {name: "1" for name in SOUND_SWITCHES},
          "the local store keeps the sound switched off")
    road.click(*SETTINGS_CLOSE)
    road.wait_until(lambda screen: not road.shows(SETTINGS_TITLE, screen), "the settings popup closed")


def online_round(road, guest, offline_played):
    road.stage = "the online round in Treasure Walk"
    before = road.guest()
    road.patterns = room_patterns(f"http://127.0.0.1:{road.http_port}", BOMB_ROOM)
    peer = road.peer = Peer(road.http_port, road.zone_password, road.patterns)
    peer.sign_in()
    # The peer is a new player too: it is raised to the room's level, as the guest has played to it.
    road.query("UPDATE players SET level = ? WHERE id = ?", ONLINE_LEVEL, int(peer.user_id))
    peer.join(BOMB_ROOM_GAME)
    seen = {}

    def on_tick(messages):
        # A line in the chat once the round runs, so the game's chat box has it to show; once the
        # peer has won, the chat box and then the winners list as the window shows them.
        if "chat" not in seen and any(m["aevt"] == "rae05" for m in messages):
            seen["chat"] = True
            peer.chat(CHAT_TEXT)
        if "winners" not in seen and any(m["aevt"] == "rae16" for m in messages) and \
                any(m["aevt"] == "rae23" for m in messages):
            seen["winners"] = True
            shutil.copy(road.wait_for(CHAT_LINE, "the peer's chat line in the game's chat box", 6),
                        os.path.join(road.work, "road_chat.png"))
            road.click(*WINNERS_TAB)
            shutil.copy(road.wait_for(WINNERS_LIST, "the peer alone in the game's winners list", 6),
                        os.path.join(road.work, "road_winners.png"))

    # Both buy while the round counts down; the game screen comes when the round starts.
    since = road.buy_one_card(bought=lambda: peer.buy(1))
    mute_sound(road)
    road.stage = "the online round in Treasure Walk"
    # The game daubs but leaves the claim to the peer, so the winners list is the peer alone.
    messages = road.play_round(since, claim=False, on_tick=on_tick, cells=(BOMB_CELL_XS, BOMB_CELL_YS))
    check("winners" in seen, "the window showed the chat line and the winners")
    text = road.log.text(since)
    check("Received From Server" in text and "Sending To Client" not in text,
          "the round at level 5 was played on the game server, not the offline one")
    check(any(m["aevt"] == "rae19" and any(c.get("bhid_set1") for c in
                                            (m["cards"] if isinstance(m["cards"], list) else m["cards"].values()))
              for m in messages), "the game server dealt the bomb room's hidden sets")
    game_calls = [int(m["new_number"]) for m in messages if m["aevt"] == "rae05"]
    peer.wait(lambda: peer.last("rae25"), "the round's end at the peer")
    check(len(game_calls) > 0 and game_calls == peer.called[-len(game_calls):],
          f"the game and the peer saw the same {len(game_calls)} called numbers")
    game_winners = [(m.get("usr_id"), m.get("game_rank")) for m in messages if m["aevt"] == "rae23"]
    peer_winners = [(m.get("usr_id"), m.get("game_rank")) for m in peer.all("rae23")]
    check(game_winners and game_winners == peer_winners, f"and the same winners {game_winners}")
    check(any(m["aevt"] == "rae16" and m.get("message") == CHAT_TEXT for m in messages),
          "the game received the peer's chat line")

    levels = road.after_summary()
    after = road.guest()
    rounds = road.recorded_rounds(guest["id"])
    check(len(rounds) == offline_played + 1, f"the back end holds {offline_played + 1} rounds of the guest")
    check(after["level"] - before["level"] == levels,
          f"each of the {levels} level(s) gained showed its level-up popup (level {after['level']})")
    summary = [m for m in messages if m["aevt"] == "rae25"][-1]
    # The round's experience may complete a level; claiming its popup pays the level's chips.
    rewards = sum(level_chips(level) for level in range(before["level"], after["level"]))
    check(after["chips"] == before["chips"] - CARD_PRICE + int(summary.get("chips", 0)) + rewards,
          f"the card cost {CARD_PRICE} chips, the round paid {summary.get('chips', 0)} and its level-ups "
          f"{rewards} ({after['chips']} left)")
    check(after["xp"] == before["xp"] + int(summary.get("xp", 0)),
          f"and the round's {summary.get('xp', 0)} experience ({after['xp']})")
    peer_summary = peer.last("rae25")
    peer_record = road.query("SELECT * FROM players WHERE id = ?", int(peer.user_id))[0]
    check(peer_record["chips"] == START_CHIPS - CARD_PRICE + int(peer_summary.get("chips", 0)),
          f"the peer paid its card and was credited its {peer_summary.get('chips', 0)} chips of the win "
          f"({peer_record['chips']})")


def close(road):
    road.stage = "closing the window"
    road.close_window()
    try:
        status = road.game.wait(30)
    except subprocess.TimeoutExpired:
        raise RoadError("closing the window did not end the game")
    check(status == 0, f"closing the window ends the game cleanly (status {status})")
    check(road.sound_switches() == {name: "1" for name in SOUND_SWITCHES},
          "and the sound stays off in the local store")
    check(heard(road.audio_capture), "the rounds were heard: the audio capture is not all zero")
    road.frame_check(closed=True)


def heard(capture):
    if not os.path.exists(capture):
        return False
    with open(capture, "rb") as samples:
        while block := samples.read(1 << 20):
            if block.count(0) != len(block):
                return True
    return False


def walk(road):
    guest = start(road)
    played = offline_rounds(road, guest)
    online_round(road, guest, played)
    close(road)


def window_size(text):
    try:
        width, height = (int(v) for v in text.split("x"))
    except ValueError:
        raise argparse.ArgumentTypeError("WxH")
    return width, height


def add_run_options(parser):
    parser.add_argument("--size", type=window_size, default=(WIDTH, HEIGHT), metavar="WxH",
                        help="the window's size (default 1024x768)")
    parser.add_argument("--load", type=int, default=0, metavar="THREADS",
                        help="keep this many threads busy for the run")
    parser.add_argument("--full-repaint", action="store_true", help="the game draws every frame whole")
    parser.add_argument("--frames-may-differ", action="store_true",
                        help="tell the frames that differ from a whole repaint without failing on them")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", help="the build folder with bingo and bingo-backend")
    parser.add_argument("--keep", help="keep the screens, logs and database in this folder")
    add_run_options(parser)
    args = parser.parse_args()

    missing = [tool for tool in ("Xvfb", "xdotool", "import", "compare", "convert", "identify")
               if shutil.which(tool) is None]
    if missing:
        print("skipped: the end-to-end road needs " + ", ".join(missing))
        return SKIP
    build = os.path.abspath(args.build)
    for program in ("bingo", "bingo-backend"):
        if not os.access(os.path.join(build, program), os.X_OK):
            print(f"{build}/{program} is not built")
            return 1

    work = os.path.abspath(args.keep) if args.keep else tempfile.mkdtemp(prefix="bingo-road-")
    os.makedirs(work, exist_ok=True)
    road = Road(build, work, args.size, args.load, args.full_repaint)
    road.frames_may_differ = args.frames_may_differ
    try:
        walk(road)
    except (RoadError, PeerError) as error:
        print(f"FAILED during {road.stage}: {error}")
        try:
            road.frame_check(closed=False)
        except RoadError as differing:
            print(differing)
        print("screens and logs kept in " + work)
        return 1
    finally:
        road.stop()
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
