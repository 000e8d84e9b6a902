"""Shared driver of the ratio scripts: runs a benchmark program and its vendor
anchor program (which does not load this library) alternately and prints
ours/vendor speed ratios (vendor time over ours: above 1 means faster than
the vendor)."""
import os
import re
import json
import subprocess


def run(exe, flags, one_thread=False):
    env = dict(os.environ, OMP_NUM_THREADS="1", OPENBLAS_NUM_THREADS="1") if one_thread else None
    out = subprocess.run([exe, "--benchmark_format=json"] + flags, check=True, capture_output=True, text=True, env=env)
    return {b["name"]: b for b in json.loads(out.stdout)["benchmarks"]}


def best(acc, new):
    for name, b in new.items():
        old = acc.get(name)
        if old is None:
            acc[name] = b
        elif "ratio" in b:
            old["ours_us"] = min(old["ours_us"], b["ours_us"])
            old["vendor_us"] = min(old["vendor_us"], b["vendor_us"])
        else:
            old["real_time"] = min(old["real_time"], b["real_time"])


def paired(bench, anchor, flags, rounds=3, one_thread=False):
    """Prints one line per case of program `bench`: a case carrying its own
    vendor time (a thin engine and its vendor routine, same process) pairs
    with it, any other with the case of the same name in program `anchor`."""
    # Alternate runs, best time of each: a shared machine's load then hits
    # both programs alike and the ratios hold still.
    ours, vendor = {}, {}
    for _ in range(rounds):
        best(ours, run(bench, flags, one_thread))
        best(vendor, run(anchor, flags, one_thread))
    print(f"{'case':55s} {'ours':>12s} {'vendor':>12s} {'ratio':>7s}")
    for name, b in ours.items():
        if "ratio" in b:  # a thin engine and its vendor routine, same process
            t, v = b["ours_us"], b["vendor_us"]
        elif name in vendor:
            t, v = b["real_time"], vendor[name]["real_time"]
        else:
            continue
        print(f"{name:55s} {t:12.4g} {v:12.4g} {v / t:7.3f}")


def alternating(program, argv):
    """Runs `program` (cases named .../ours/... and .../vendor/..., n and the
    thread flag last) three times and prints the best time of each side and
    their ratio per case; argv is BUILD_DIR [extra benchmark flags]."""
    build, flags = argv[1], argv[2:]
    out = subprocess.run([f"{build}/bench/{program}", "--benchmark_format=json",
                          "--benchmark_repetitions=3"] + flags, check=True, capture_output=True, text=True)
    best = {}
    for b in json.loads(out.stdout)["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        name = b["run_name"]
        best[name] = min(best.get(name, float("inf")), b["real_time"])
    print(f"{'case':32s} {'ours ms':>10s} {'vendor ms':>10s} {'ratio':>7s}")
    for name, t in best.items():
        if "/ours/" not in name:
            continue
        v = best.get(name.replace("/ours/", "/vendor/"))
        if v is None:
            continue
        case = re.sub(r"/min_time:.*", "", name.replace("/ours", ""))
        n, th = case.split("/")[-2:]
        case = "/".join(case.split("/")[:-2]) + f" n={n} " + ("all threads" if th == "1" else "1 thread")
        print(f"{case:32s} {t:10.2f} {v:10.2f} {v / t:7.3f}")

