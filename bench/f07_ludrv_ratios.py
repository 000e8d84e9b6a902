#!/usr/bin/env python3
"""Runs the general-system driver benchmark and its vendor anchor program
alternately, case by case, and prints ours/vendor speed ratios (vendor time over ours:
above 1 means faster than the vendor).

    bench/f07_ludrv_ratios.py BUILD_DIR [extra benchmark flags]

Both drivers pair with the anchor process (which does not load this library:
the vendor's DSGESV calls DGETRS by name)."""
import sys

from ratios import run


ROUNDS = 5
CASES = ["gesv/1000", "dsgesv/1000", "gesv/4000", "dsgesv/4000"]


def main():
    build = sys.argv[1]
    flags = sys.argv[2:]
    # Case by case, the two programs alternately, best time of each: a
    # shared machine's load then hits both alike and the ratios hold still.
    print(f"{'case':40s} {'ours ms':>10s} {'vendor ms':>10s} {'ratio':>7s} {'ITER':>5s}")
    for case in CASES:
        sel = [f"--benchmark_filter=^{case}/"] + flags
        ours = vendor = None
        for _ in range(ROUNDS):
            for exe in ("f07_ludrv_bench", "f07_ludrv_anchor"):
                (b,) = run(f"{build}/bench/{exe}", sel).values()
                if exe.endswith("bench"):
                    ours = b if ours is None or b["real_time"] < ours["real_time"] else ours
                else:
                    vendor = b if vendor is None or b["real_time"] < vendor["real_time"] else vendor
        t, v = ours["real_time"], vendor["real_time"]
        iters = f"{int(ours['ITER'])}/{int(vendor['ITER'])}" if "ITER" in ours else ""
        print(f"{case:40s} {t:10.4g} {v:10.4g} {v / t:7.3f} {iters:>5s}", flush=True)


if __name__ == "__main__":
    main()
