#!/usr/bin/env python3
"""Keeps the machine busy, as a loaded CI runner is: THREADS workers spin on the CPU at normal
priority until it is stopped, or, given a command, for as long as the command runs (its status is
the script's).

    tests/e2e/load.py THREADS [COMMAND ...]
"""

import multiprocessing
import signal
import subprocess
import sys


def spin():
    signal.signal(signal.SIGTERM, signal.SIG_DFL)
    value = 0
    while True:
        value = (value * 1103515245 + 12345) & 0xFFFFFFFF


def main():
    if len(sys.argv) < 2 or not sys.argv[1].isdigit():
        print(__doc__.strip())
        return 2
    workers = [multiprocessing.Process(target=spin, daemon=True) for _ in range(int(sys.argv[1]))]
    for worker in workers:
        worker.start()

    def stop(*_):
        for worker in workers:
            worker.terminate()
        sys.exit(0)

    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)
    try:
        if len(sys.argv) > 2:
            return subprocess.call(sys.argv[2:])
        signal.pause()
    finally:
        for worker in workers:
            worker.terminate()
    return 0


if __name__ == "__main__":
    sys.exit(main())
