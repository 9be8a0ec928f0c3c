#!/usr/bin/env python3
"""A start with no back end, in a real window: the built `bingo` under Xvfb, its boot-up address a
port that nothing listens on. On the real clock the splash gives way to "No Internet!" within 60 s
of wall time, with a Reload button; Reload starts the game again, which ends in the same message.

    tests/e2e/no_backend.py BUILD_DIR [--keep DIR]

Exits 77 (skipped) when Xvfb or ImageMagick is missing.
"""

import argparse
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

from road import HEIGHT, SKIP, SOURCE, WIDTH, Road, RoadError

# The popup's title and its Reload button: (expected picture, left, top).
NO_INTERNET = ("no_internet.png", 362, 192)
RELOAD = ("no_internet_reload.png", 438, 430)
RELOAD_BUTTON = (513, 452)
# What a player waits at most for a word from a start that cannot finish.
LIMIT_SECONDS = 60


def unused_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def start_game(road, port):
    """The game as the road starts it, without what the road reads from a back end."""
    env = dict(road.env, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
    env.setdefault("LSAN_OPTIONS", "suppressions=" + os.path.join(SOURCE, "scripts", "lsan.supp"))
    log = open(os.path.join(road.work, "bingo-terminal.log"), "w")
    road.game = subprocess.Popen([os.path.join(road.build, "bingo"), "--size", f"{WIDTH}x{HEIGHT}",
                                  "--bootup-url", f"http://127.0.0.1:{port}/bootup", "--data-dir", road.client_data],
                                 cwd=SOURCE, env=env, stdout=log, stderr=subprocess.STDOUT)
    road.processes.append(road.game)


def told_no_internet(road):
    """How many failed starts the game's log has told."""
    try:
        with open(os.path.join(road.client_data, "bingo.log"), errors="replace") as log:
            return log.read().count("ERROR NO_INTERNET")
    except FileNotFoundError:
        return 0


def wait_for_message(road, what):
    started = time.time()
    screen = road.wait_for(NO_INTERNET, what, seconds=LIMIT_SECONDS)
    waited = time.time() - started
    if waited > LIMIT_SECONDS:
        raise RoadError(f"{what} came after {waited:.0f} s")
    print(f"ok: after {waited:.0f} s of wall time")
    if not road.shows(RELOAD, screen):
        screen = road.wait_for(RELOAD, "its Reload button", seconds=5)
    return screen


def walk(road):
    road.stage = "a start with no back end"
    road.start_display()
    # Nothing listens there: every boot-up fetch fails at once, as with no network.
    start_game(road, unused_port())
    screen = wait_for_message(road, '"No Internet!" over the splash')
    shutil.copy(screen, os.path.join(road.work, "no_internet.png"))

    road.stage = "the reload"
    told = told_no_internet(road)
    road.click(*RELOAD_BUTTON)
    # The new start fails as fast as the first: the game's log tells the reload and the new failure.
    road.wait_until(lambda screen: told_no_internet(road) > told, "the reload's start told its failure",
                    seconds=LIMIT_SECONDS)
    wait_for_message(road, '"No Internet!" again after Reload')
    road.alive()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", help="the build folder with bingo")
    parser.add_argument("--keep", help="keep the screens and logs in this folder")
    args = parser.parse_args()

    missing = [tool for tool in ("Xvfb", "xdotool", "import", "compare", "convert", "identify")
               if shutil.which(tool) is None]
    if missing:
        print("skipped: the start with no back end needs " + ", ".join(missing))
        return SKIP
    build = os.path.abspath(args.build)
    if not os.access(os.path.join(build, "bingo"), os.X_OK):
        print(f"{build}/bingo is not built")
        return 1

    work = os.path.abspath(args.keep) if args.keep else tempfile.mkdtemp(prefix="bingo-no-backend-")
    os.makedirs(work, exist_ok=True)
    road = Road(build, work)
    try:
        walk(road)
    except RoadError as error:
        print(f"FAILED during {road.stage}: {error}")
        print("screens and logs kept in " + work)
        return 1
    finally:
        road.stop()
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
