#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A large bot library, measured next to its floor on two cores (taskset -c 0,1).

Writes FILES bot files of 32 bots (bench/make_library.py; 3,125 files are 100,000 bots, about
38 MB) into a temporary folder, then alternates, ROUNDS times:
  - `zandor-roster deal` over the library into a copy of tests/fixtures/User.ini, next to
    `wc -l` over the same files (the floor of reading them); its peak memory next to the
    files' size;
  - the window with that library (bench/library_window_bench.cpp): its read next to `wc -l`,
    the longest stall of its event loop while it reads, the slowest filter keystroke, its peak
    memory next to the files' size.
Prints min/median/max of each. With --baseline BUILD, the same programs of another build (an
older commit) run in the same rounds, so that both meet the same load. The window runs on the
X display in $DISPLAY; scripts/bench.sh gives it one.

Usage: bench/library_scale.py BUILD [--baseline BUILD] [--files N] [--rounds N]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)
TWO_CORES = ["taskset", "-c", "0,1"]


def run(command, env=None, output=False):
    """Runs the command; returns (seconds, peak kilobytes, its output)."""
    start = time.perf_counter()
    process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL)
    out = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("library_scale.py: %s failed" % " ".join(command))
    return seconds, usage.ru_maxrss, out.decode() if output else ""


def figures(line):
    return {key: float(value) for key, value in (item.split("=") for item in line.split())}


def spread(values, unit, scale=1.0):
    values = [v * scale for v in values]
    return "%8.1f %s (min %.1f, max %.1f)" % (statistics.median(values), unit, min(values),
                                              max(values))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--baseline")
    parser.add_argument("--files", type=int, default=3125)
    parser.add_argument("--rounds", type=int, default=5)
    args = parser.parse_args()
    builds = {"now": args.build}
    if args.baseline:
        builds["before"] = args.baseline

    scratch = tempfile.mkdtemp(prefix="zandor-library-scale-")
    try:
        library = os.path.join(scratch, "data", "Zandor", "Bots")
        subprocess.run([sys.executable, os.path.join(HERE, "make_library.py"), library,
                        str(args.files)], check=True)
        files = sorted(os.path.join(library, name) for name in os.listdir(library))
        size = sum(os.path.getsize(path) for path in files)
        # The programs keep their settings and restore points in the scratch folder.
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(scratch, "data"),
                   XDG_CONFIG_HOME=os.path.join(scratch, "config"))
        roster = os.path.join(scratch, "User.ini")

        run(["wc", "-l"] + files)  # the files in the system's cache, as for every round after
        floor = {"seconds": [], "kb": []}
        measured = {name: {"deal": [], "deal_kb": [], "window": []} for name in builds}
        for _ in range(args.rounds):
            seconds, kb, _ = run(TWO_CORES + ["wc", "-l"] + files)
            floor["seconds"].append(seconds)
            for name, build in builds.items():
                shutil.copyfile(os.path.join(SOURCE, "tests", "fixtures", "User.ini"), roster)
                seconds, kb, _ = run(TWO_CORES + [os.path.join(build, "src", "zandor-roster"),
                                                  "deal", roster, library, "--seed", "1"], env)
                measured[name]["deal"].append(seconds)
                measured[name]["deal_kb"].append(kb)
                _, _, line = run(TWO_CORES + [os.path.join(build, "bench",
                                                           "zandor_library_window_bench")],
                                 env, output=True)
                measured[name]["window"].append(figures(line))

        load = os.getloadavg()[0]
        wc_median = statistics.median(floor["seconds"])
        print("library: %d files, %d bots, %.1f MB; %d rounds alternating, load %.1f" %
              (len(files), args.files * 32, size / 1e6, args.rounds, load))
        print("  floor: wc -l over the files     %s" % spread(floor["seconds"], "ms", 1000))
        for name, m in measured.items():
            window = m["window"]
            print("%s:" % name)
            deal = statistics.median(m["deal"])
            print("  deal, two cores                 %s   %.2fx wc -l" %
                  (spread(m["deal"], "ms", 1000), deal / wc_median))
            kb = statistics.median(m["deal_kb"])
            print("  deal, peak memory               %s   %.2fx the files" %
                  (spread(m["deal_kb"], "MB", 1024 / 1e6), kb * 1024 / size))
            read = [w["read_ms"] for w in window]
            print("  window: read, two cores         %s   %.2fx wc -l" %
                  (spread(read, "ms"), statistics.median(read) / 1000 / wc_median))
            print("  window: longest stall, reading  %s" %
                  spread([w["stall_ms"] for w in window], "ms"))
            print("  window: again, longest stall    %s" %
                  spread([w["reread_stall_ms"] for w in window], "ms"))
            print("  window: slowest keystroke       %s" %
                  spread([w["key_ms"] for w in window], "ms"))
            print("  window: median keystroke        %s" %
                  spread([w["key_med_ms"] for w in window], "ms"))
            peak = [w["peak_kb"] for w in window]
            print("  window: peak memory, shown      %s   %.2fx the files" %
                  (spread(peak, "MB", 1024 / 1e6), statistics.median(peak) * 1024 / size))
            print("  window: bots listed             %d" % window[0]["bots"])
    finally:
        shutil.rmtree(scratch)


if __name__ == "__main__":
    main()
