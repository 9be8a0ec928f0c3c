#!/usr/bin/env python3
"""The main road in a real window: the built `bingo` under Xvfb, driven with xdotool, against the
loopback back end started by scripts/start-backend (as ./scripts/play starts it). Checks what the
screen shows (crops of the screen against tests/e2e/expected/, with a tolerance) and what the back
end recorded in its database.

    tests/e2e/road.py BUILD_DIR [--keep DIR]

Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
"""

import argparse
import ctypes
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
EXPECTED = os.path.join(SOURCE, "tests", "e2e", "expected")
SKIP = 77
WIDTH, HEIGHT = 1024, 768
# Crops of the screen that show a stage of the road: (expected picture, left, top). A crop matches
# when its normalised RMSE against the picture is below TOLERANCE, so the text rendering and the
# particles behind may differ a little.
LOGIN_GUEST = ("login_guest.png", 271, 469)
TERMS_OK = ("terms_ok.png", 393, 521)
LOBBY_ROOM = ("lobby_room.png", 310, 445)
SALE_POPUP = ("sale_popup.png", 300, 70)
BUY_CARDS = ("buy_cards.png", 230, 88)
GAME_SCREEN = ("game_screen.png", 833, 282)
LEVEL_UP = ("level_up.png", 362, 70)
# The one card of a round: the centres of its cells, and the bingo button.
CELL_XS = (344, 428, 511, 594, 677)
CELL_YS = (287, 370, 453, 536, 619)
BINGO_BUTTON = (510, 703)
# The back end's level ladder for the run: level L starts at 2 x L(L-1)/2 experience, so a new
# player (1) starts at level 1 and the first rounds (15 to 25 experience each) reach level 5 (20).
LEVEL_STEP = "2"
TOLERANCE = 0.08
# The back end's starting purse for a new player.
START_CHIPS = 2000


class RoadError(Exception):
    pass


class Road:
    def __init__(self, build, work):
        self.build = build
        self.work = work
        self.data = os.path.join(work, "backend")
        self.processes = []
        self.display = None
        self.env = dict(os.environ)
        self.shots = 0

    # -- processes ---------------------------------------------------------------------------
    def start_display(self):
        read, write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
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

    def start_backend(self, flags=()):
        out = subprocess.run([os.path.join(SOURCE, "scripts", "start-backend"), self.build, self.data, *flags],
                             cwd=SOURCE, env=self.env, capture_output=True, text=True, timeout=60)
        if out.returncode != 0:
            raise RoadError("the back end did not start: " + out.stderr)
        values = dict(line.split("=", 1) for line in out.stdout.splitlines() if "=" in line)
        self.backend_pid = int(values["backend_pid"])
        self.http_port = int(values["http_port"])
        self.env["BINGO_ZONE_PASSWORD"] = values["BINGO_ZONE_PASSWORD"]

    def start_game(self):
        env = dict(self.env)
        env["SDL_VIDEODRIVER"] = "x11"
        env["SDL_AUDIODRIVER"] = "dummy"
        env.setdefault("LSAN_OPTIONS", "suppressions=" + os.path.join(SOURCE, "scripts", "lsan.supp"))
        self.game_log = open(os.path.join(self.work, "bingo.log"), "w")
        self.game = subprocess.Popen([os.path.join(self.build, "bingo"), "--size", f"{WIDTH}x{HEIGHT}",
                                      "--bootup-url", f"http://127.0.0.1:{self.http_port}/bootup",
                                      "--data-dir", os.path.join(self.work, "client")],
                                     cwd=SOURCE, env=env, stdout=self.game_log, stderr=subprocess.STDOUT)
        self.processes.append(self.game)

    def stop(self):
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

    def backend_alive(self):
        try:
            os.kill(self.backend_pid, 0)
            return True
        except ProcessLookupError:
            return False

    # -- the screen --------------------------------------------------------------------------
    def screenshot(self, name=None):
        self.shots += 1
        path = os.path.join(self.work, name or f"screen-{self.shots:03d}.png")
        subprocess.run(["import", "-display", self.display, "-window", "root", path], check=True,
                       capture_output=True, timeout=30)
        return path

    def difference(self, crop, screen):
        picture, left, top = crop
        expected = os.path.join(EXPECTED, picture)
        size = subprocess.run(["identify", "-format", "%wx%h", expected], capture_output=True, text=True,
                              check=True).stdout.strip()
        cropped = os.path.join(self.work, "crop.png")
        subprocess.run(["convert", screen, "-crop", f"{size}+{left}+{top}", "+repage", cropped], check=True)
        # compare prints "absolute (normalised)" on stderr and exits 1 when the pictures differ.
        out = subprocess.run(["compare", "-metric", "RMSE", cropped, expected, "null:"], capture_output=True,
                             text=True)
        try:
            return float(out.stderr.split("(")[1].split(")")[0])
        except (IndexError, ValueError):
            raise RoadError("compare failed: " + out.stderr)

    def wait_for(self, crop, what, seconds=90):
        return self.wait_for_any([(crop, what)], seconds)[1]

    def wait_for_any(self, crops, seconds=90):
        """Waits until one of [(crop, what)] shows; answers its index and the screen."""
        deadline = time.time() + seconds
        best = [1.0] * len(crops)
        while time.time() < deadline:
            if self.game.poll() is not None:
                raise RoadError(f"the game ended (status {self.game.returncode}) waiting for {crops[0][1]}")
            screen = self.screenshot()
            for index, (crop, what) in enumerate(crops):
                best[index] = min(best[index], self.difference(crop, screen))
                if best[index] < TOLERANCE:
                    print(f"ok: {what} (difference {best[index]:.3f})")
                    return index, screen
            time.sleep(1)
        closest = ", ".join(f"{what} {b:.3f}" for (_, what), b in zip(crops, best))
        raise RoadError(f"none showed (closest differences: {closest}; screens in {self.work})")

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=self.env, check=True)

    def play_until(self, done, what, seconds=480):
        """Taps every cell of the card and the bingo button, round after round, until done()."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            if self.game.poll() is not None:
                raise RoadError(f"the game ended (status {self.game.returncode}) while playing")
            for y in CELL_YS:
                for x in CELL_XS:
                    self.click(x, y)
            self.click(*BINGO_BUTTON)
            if done():
                print(f"ok: {what}")
                return
        raise RoadError(f"{what} never happened while playing (screens in {self.work})")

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
    def players(self):
        with sqlite3.connect(os.path.join(self.data, "backend.sqlite"), timeout=10) as db:
            db.row_factory = sqlite3.Row
            return [dict(row) for row in db.execute("SELECT * FROM players")]


def check(condition, message):
    if not condition:
        raise RoadError(message)
    print("ok: " + message)


def walk(road):
    road.start_display()
    road.start_backend(["--level-step", LEVEL_STEP])
    road.start_game()

    road.wait_for(LOGIN_GUEST, "the login choice after the splash")
    road.click(381, 501)
    road.wait_for(TERMS_OK, "the terms popup")
    road.click(512, 552)
    # The lobby may open with an offer in front of it.
    shown, lobby = road.wait_for_any([(LOBBY_ROOM, "the lobby with the first room"), (SALE_POPUP, "a sale offer")])
    if shown == 1:
        road.click(869, 98)
        lobby = road.wait_for(LOBBY_ROOM, "the lobby with the first room, the offer closed")
    shutil.copy(lobby, os.path.join(road.work, "road_lobby.png"))

    players = road.players()
    check(len(players) == 1, "the back end recorded one guest")
    guest = players[0]
    # One experience point marks the player whose first round is the tutorial's.
    check(guest["level"] == 1 and guest["xp"] == 1, "a new guest starts at level 1 with the tutorial's experience")
    check(guest["chips"] == START_CHIPS, f"with the starting {START_CHIPS} chips")
    check(guest["consented"] == 1, "and the accepted terms")

    road.click(512, 477)
    road.wait_for(BUY_CARDS, "the buy-card screen of Classic Garden")
    road.click(192, 440)
    round_screen = road.wait_for(GAME_SCREEN, "the first round's game screen")
    shutil.copy(round_screen, os.path.join(road.work, "road_round.png"))
    # The taps stop once the back end has granted level 5, so they leave the queued level-up
    # popups (and the level-5 popup's way into a room) alone.
    road.play_until(lambda: road.players()[0]["level"] >= 5, "the first round played until level 5")
    road.wait_for(LEVEL_UP, "a level-up popup")
    guest = road.players()[0]
    check(guest["level"] >= 5, f"the back end levelled the guest up to {guest['level']} from its own record")
    check(guest["xp"] >= 10, f"with the experience the offline round reported ({guest['xp']})")

    road.close_window()
    try:
        status = road.game.wait(30)
    except subprocess.TimeoutExpired:
        raise RoadError("closing the window did not end the game")
    check(status == 0, f"closing the window ends the game cleanly (status {status})")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", help="the build folder with bingo and bingo-backend")
    parser.add_argument("--keep", help="keep the screens, logs and database in this folder")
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
    road = Road(build, work)
    try:
        walk(road)
    except RoadError as error:
        print("FAILED: " + str(error))
        print("screens and logs kept in " + work)
        return 1
    finally:
        road.stop()
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
