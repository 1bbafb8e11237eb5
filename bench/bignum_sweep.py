#!/usr/bin/env python3
"""The big-number operations over a sweep of sizes, Mathivo beside GMP.

For every size (digits of the largest number of the operation) and operation, each program
reads the same decimal operands and prints the same decimal results (checked equal), and reports
on stderr the time from the operands as text to the results as text (elapsed_s=):
  fresh     one run in a new process (the median of --repeats processes, taking turns);
  repeated  the median time of one run in a process that repeats the operation.
Operands: mul, two numbers of half the size; divmod, the size by half the size; isqrt, the size;
pow, 12345678 to the exponent that gives about the size (2 at least).

  python3 bignum_sweep.py --app CLI --gmp ANCHOR --gmp-repeat LOOP [--repeats 5] [--out TSV]
"""
import argparse
import math
import os
import random
import statistics
import subprocess
import sys
import tempfile

SIZES = [10, 100, 1000, 10000, 40000, 80000]
OPS = ["mul", "divmod", "isqrt", "pow"]
POWER_BASE = 12345678


def digits(label, count):
    rng = random.Random(f"bignum-sweep/{label}")
    first = str(rng.randint(1, 9))
    return first + "".join(str(rng.randint(0, 9)) for _ in range(count - 1))


def operands(op, size):
    if op == "mul":
        return [digits(f"mul/{size}/a", size // 2), digits(f"mul/{size}/b", size - size // 2)]
    if op == "divmod":
        return [digits(f"div/{size}/a", size), digits(f"div/{size}/b", size // 2)]
    if op == "isqrt":
        return [digits(f"sqrt/{size}", size)]
    # The whole power stays within the window's 80000 digits (its base's limbs included).
    exponent = max(2, int((size - 8) / math.log10(POWER_BASE)))
    return [str(POWER_BASE), str(exponent)]


def elapsed(cmd, stdin):
    p = subprocess.run(cmd, input=stdin, capture_output=True, timeout=120)
    if p.returncode != 0:
        raise RuntimeError(f"{' '.join(cmd)}: exit {p.returncode}: {p.stderr.decode()[-300:]}")
    for line in p.stderr.decode().splitlines():
        if line.startswith("elapsed_s="):
            return float(line.split("=", 1)[1]), p.stdout
    raise RuntimeError(f"{' '.join(cmd)}: no elapsed_s")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--app", required=True, help="mathivo-bench-cli")
    ap.add_argument("--gmp", required=True, help="the shared benchmark's GMP program")
    ap.add_argument("--gmp-repeat", required=True, help="GMP in a repeating process")
    ap.add_argument("--repeats", type=int, default=5)
    ap.add_argument("--sizes", default=",".join(map(str, SIZES)))
    ap.add_argument("--ops", default=",".join(OPS))
    ap.add_argument("--out", default=os.path.join(tempfile.gettempdir(), "bignum-sweep.tsv"))
    args = ap.parse_args()
    sys.set_int_max_str_digits(0) if hasattr(sys, "set_int_max_str_digits") else None

    rows, mismatches = [], 0
    load_start = os.getloadavg()
    header = (f"{'digits':>7} {'op':<7} {'fresh app':>11} {'fresh gmp':>11} {'ratio':>6}   "
              f"{'rep. app':>11} {'rep. gmp':>11} {'ratio':>6}   load")
    print(header)
    for size in map(int, args.sizes.split(",")):
        for op in args.ops.split(","):
            stdin = "".join(x + "\n" for x in operands(op, size)).encode()
            fresh = {"app": [], "gmp": []}
            outputs = set()
            for _ in range(args.repeats):  # the two take turns, so drift hits both alike
                for name, cmd in (("app", [args.app, op]), ("gmp", [args.gmp, op])):
                    t, out = elapsed(cmd, stdin)
                    fresh[name].append(t)
                    outputs.add(out)
            rep_app, out_app = elapsed([args.app, "--repeat", op], stdin)
            rep_gmp, out_gmp = elapsed([args.gmp_repeat, op], stdin)
            outputs |= {out_app, out_gmp}
            same = len(outputs) == 1
            mismatches += not same
            fa, fg = statistics.median(fresh["app"]), statistics.median(fresh["gmp"])
            load = os.getloadavg()[0]
            rows.append((size, op, fa, fg, rep_app, rep_gmp, load, same))
            print(f"{size:>7} {op:<7} {fa * 1e6:>9.2f}us {fg * 1e6:>9.2f}us {fa / fg:>6.2f}   "
                  f"{rep_app * 1e6:>9.3f}us {rep_gmp * 1e6:>9.3f}us {rep_app / rep_gmp:>6.2f}   "
                  f"{load:.2f}{'' if same else '  OUTPUTS DIFFER'}", flush=True)
    load_end = os.getloadavg()
    print(f"# load average (1, 5, 15 min) at start {load_start[0]:.2f} {load_start[1]:.2f} "
          f"{load_start[2]:.2f}, at end {load_end[0]:.2f} {load_end[1]:.2f} {load_end[2]:.2f}; "
          f"{os.cpu_count()} cpus; fresh: median of {args.repeats} processes each")
    with open(args.out, "w") as f:
        f.write("digits\top\tfresh_app_s\tfresh_gmp_s\trepeated_app_s\trepeated_gmp_s\tload1\tsame\n")
        for r in rows:
            f.write("\t".join(str(x) for x in r) + "\n")
    print(f"# table in {args.out}")
    if mismatches:
        print(f"# {mismatches} cells where the outputs differ")
        sys.exit(1)


if __name__ == "__main__":
    main()
