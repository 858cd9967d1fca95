#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Whole-process save next to its floor, alternated in one run.

Times `zandor-roster copy ROSTER.kbo BIG.ini` against a minimal C program that reads the same
file once and replaces it through a temporary file, fsync, rename and an fsync of the folder.
BIG.ini is the fixture grown to about 1 MiB and to about 10 MiB: its other sections repeated,
each time with an archive of its bot section, and the bot section last. The restore points go
to a history of the run's own (XDG_DATA_HOME in the temporary folder), so that the player's
is never touched and every run starts alike.

Usage: whole_process_save.py ZANDOR_ROSTER SAVE_FLOOR FIXTURE [ROUNDS] [--against OTHER]
  --against OTHER  also time another build of zandor-roster, alternated with the others
"""
import argparse
import os
import statistics
import subprocess
import shutil
import tempfile
import time

BOT_HEADER = b"[Botpack.ChallengeBotInfo]"
MIB = 1024 * 1024
SIZES = [("1 MiB", MIB), ("10 MiB", 10 * MIB)]


def big_user_ini(fixture: bytes, size: int) -> bytes:
    """The fixture grown to about `size` bytes, its bot section last."""
    start = fixture.index(BOT_HEADER)
    end = fixture.index(b"\n[", start) + 1
    others = fixture[:start] + fixture[end:]
    bots = fixture[start:end]
    archive = bots.replace(BOT_HEADER, b"[Botpack.ChallengeBotInfoArchive]")
    block = others + b"\n" + archive
    last = others + b"\n" + bots
    repeats = max(0, round((size - len(last)) / len(block)))
    return block * repeats + last


def timed(command, env):
    start = time.perf_counter()
    subprocess.run(command, check=True, env=env)
    return time.perf_counter() - start


def load():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def spread(values, scale=1.0):
    return (f"{min(values) * scale:7.2f} {statistics.median(values) * scale:7.2f} "
            f"{max(values) * scale:7.2f}")


def run_size(label, size, programs, fixture, kbo, work, rounds, env):
    big = os.path.join(work, "User.ini")
    with open(big, "wb") as f:
        f.write(big_user_ini(fixture, size))
    commands = {name: command(big) for name, command in programs}
    for _ in range(3):  # warm the caches; the first save keeps the restore points
        for command in commands.values():
            timed(command, env)
    times = {name: [] for name in commands}
    before = load()
    for _ in range(rounds):
        for name, command in commands.items():
            times[name].append(timed(command, env))
    size = os.path.getsize(big)
    print(f"{label} User.ini ({size / MIB:.2f} MiB), {rounds} alternated rounds, "
          f"load {before} -> {load()}:")
    print(f"  {'':28} {'min':>7} {'median':>7} {'max':>7}")
    floors = times["floor (C program)"]
    for name, values in times.items():
        print(f"  {name:28} {spread(values, 1e3)} ms")
    for name, values in times.items():
        if name == "floor (C program)":
            continue
        pairs = [s / f for s, f in zip(values, floors)]
        print(f"  {name + ' / floor':28} {spread(pairs)} x  "
              f"(medians: {statistics.median(values) / statistics.median(floors):.2f}x)")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("roster_bin")
    parser.add_argument("floor_bin")
    parser.add_argument("fixture")
    parser.add_argument("rounds", nargs="?", type=int, default=40)
    parser.add_argument("--against")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(dir=os.environ.get("ZANDOR_BENCH_DIR")) as work:
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(work, "data"))
        # Every program runs from a copy in the work folder: where a binary lies (its path, its
        # folder's place on disk) was seen to shift its start by a quarter of a millisecond.
        for name in ("roster_bin", "floor_bin", "against"):
            if getattr(args, name):
                copy = os.path.join(work, name)
                shutil.copy2(getattr(args, name), copy)
                setattr(args, name, copy)
        kbo = os.path.join(work, "roster.kbo")
        with open(args.fixture, "rb") as f:
            fixture = f.read()
        subprocess.run([args.roster_bin, "copy", args.fixture, kbo], check=True, env=env)
        programs = [("zandor-roster copy", lambda big: [args.roster_bin, "copy", kbo, big]),
                    ("floor (C program)", lambda big: [args.floor_bin, big])]
        if args.against:
            programs.append(("other build copy", lambda big: [args.against, "copy", kbo, big]))
        for label, size in SIZES:
            run_size(label, size, programs, fixture, kbo, work, args.rounds, env)


if __name__ == "__main__":
    main()
