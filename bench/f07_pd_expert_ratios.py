#!/usr/bin/env python3
"""Runs the positive-definite expert benchmark and its vendor anchor program
one after the other and prints ours/vendor speed ratios (vendor time over
ours: above 1 means faster than the vendor).

    bench/f07_pd_expert_ratios.py BUILD_DIR [extra benchmark flags]

The inverse, the expert driver and the condition estimate pair with the
anchor process (which does not load this library); the thin refinement
engines pair with the vendor call timed in the same process as them."""
import sys

from ratios import paired


def main():
    build = sys.argv[1]
    paired(f"{build}/bench/f07_pd_expert_bench", f"{build}/bench/f07_pd_expert_anchor", sys.argv[2:])


if __name__ == "__main__":
    main()
