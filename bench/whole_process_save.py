#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Whole-process save next to its floor, alternated in one run.

Times `zandor-roster copy ROSTER.kbo BIG.ini` against a minimal C program that reads the same
file once and replaces it through a temporary file, fsync, rename and an fsync of the folder.
BIG.ini is the fixture's sections repeated 100 times with the bot section last (about 1.1 MB).
Usage: whole_process_save.py ZANDOR_ROSTER SAVE_FLOOR FIXTURE [ROUNDS]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

BOT_HEADER = b"[Botpack.ChallengeBotInfo]"


def big_user_ini(fixture: bytes) -> bytes:
    start = fixture.index(BOT_HEADER)
    end = fixture.index(b"\n[", start) + 1
    others = fixture[:start] + fixture[end:]
    bots = fixture[start:end]
    archive = bots.replace(BOT_HEADER, b"[Botpack.ChallengeBotInfoArchive]")
    return b"".join(others + b"\n" + archive for _ in range(99)) + others + b"\n" + bots


def timed(command):
    start = time.perf_counter()
    subprocess.run(command, check=True)
    return time.perf_counter() - start


def main():
    roster_bin, floor_bin, fixture_path = sys.argv[1:4]
    rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 40
    with tempfile.TemporaryDirectory(dir=os.environ.get("ZANDOR_BENCH_DIR")) as work:
        big = os.path.join(work, "User.ini")
        kbo = os.path.join(work, "roster.kbo")
        with open(fixture_path, "rb") as f:
            fixture = f.read()
        with open(big, "wb") as f:
            f.write(big_user_ini(fixture))
        subprocess.run([roster_bin, "copy", fixture_path, kbo], check=True)
        save = [roster_bin, "copy", kbo, big]
        floor = [floor_bin, big]
        for _ in range(3):  # warm the caches
            timed(save)
            timed(floor)
        saves, floors = [], []
        for _ in range(rounds):
            saves.append(timed(save))
            floors.append(timed(floor))
        size = os.path.getsize(big)
    s, f = statistics.median(saves), statistics.median(floors)
    print(f"whole-process save of a {size / 1e6:.2f} MB User.ini, median of {rounds} alternated runs:")
    print(f"  zandor-roster copy  {s * 1e3:7.2f} ms")
    print(f"  floor (C program)   {f * 1e3:7.2f} ms")
    print(f"  ratio               {s / f:7.2f}x")


if __name__ == "__main__":
    main()
