#!/usr/bin/python3
"""Flies helixar-orbit with random command lines built around its generator
options and reports every run that crashed, hung, printed a sanitizer's
report, broke the refusal's form (one line, status 2, nothing on standard
output) or left its output unfinished.

Usage: fuzz_orbit.py HELIXAR_ORBIT [COUNT] [SEED] [JOBS] [TIMEOUT_S]
"""

import json
import os
import re
import random
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

# Numbers at the edges: the ranges' ends and just past them, what a float
# cannot hold, what is not a number at all.
EDGES = [
    "0", "-0", "1", "-1", "+5", ".5", "5.", "010", "0x10", "1e", "e5", "", "abc", "nan", "-inf", "inf",
    "1e-45", "1e-46", "3.4e38", "3.5e38", "1e20", "-1e20", "1e308", "1e-320",
    "100000", "99999.99", "1e8", "100000001", "180", "-180", "180.0001", "-180.0001", "720",
    "1e-8", "9.99e-9", "0.001", "0.0010001", "0.0001", "2e-5",
    "0.05", "2", "0.002", "0.04", "0.1", "1", "5000", "20000", "95659000", "3e8", "1e12",
]
CHOICES = {
    "--generator": ["follow", "sine", "dc", "square", "SINE", ""],
    "--field-profile": ["uniform", "isochronous", "radial"],
    "--frequency-programme": ["fixed", "synchro", "sweep"],
    "--particle": ["proton", "deuteron", "alpha", "electron"],
}
SVG = "@figure@"  # a fresh file name in the scratch folder
GENERATOR = ["--frequency", "--phase", "--time-limit"]
APPARATUS = ["--field", "--voltage", "--gap", "--radius", "--qm"]


def number(rng):
    r = rng.random()
    if r < 0.4:
        return rng.choice(EDGES)
    if r < 0.7:  # anywhere, any sign
        return f"{rng.choice(['', '-']) if rng.random() < 0.1 else ''}{10 ** rng.uniform(-12, 12):.6g}"
    return None  # a value that makes sense for the option


def sensible(rng, option):
    return {
        "--frequency": lambda: f"{rng.uniform(1e5, 1e8):.6g}",
        "--phase": lambda: f"{rng.uniform(-180, 180):.4g}",
        "--time-limit": lambda: f"{10 ** rng.uniform(-8, -4.5):.3g}",
        "--field": lambda: f"{rng.uniform(0.05, 2):.3g}",
        "--voltage": lambda: f"{10 ** rng.uniform(2, 5):.4g}",
        "--gap": lambda: rng.choice(["0.002", "0.01", "0.04"]),
        "--radius": lambda: f"{rng.uniform(0.1, 1):.3g}",
        "--qm": lambda: f"{10 ** rng.uniform(7, 8.3):.6g}",
        "--slider": lambda: str(rng.randint(-1, 11)),
    }[option]()


def command_line(rng):
    # Most lines are sensible but for one value at most, so that flights are
    # flown and not only refused.
    wild = rng.random() < 0.3
    odd = {rng.choice(GENERATOR + APPARATUS)} if rng.random() < 0.5 else set()

    def value(option):
        return (number(rng) if wild or option in odd else None) or sensible(rng, option)

    def choice(option, sensible):
        return rng.choice(CHOICES[option] if wild or rng.random() < 0.05 else sensible)

    args = []
    if rng.random() < 0.9:
        args += ["--generator", choice("--generator", ["sine"] * 6 + ["dc", "follow"])]
    for option in GENERATOR:
        if rng.random() < 0.5:
            args += [option, value(option)]
    if rng.random() < 0.4:
        args.append("--relativistic" if rng.random() < 0.95 else rng.choice(["--relativistic=1", "--relativistic"]))
    for option in ("--field-profile", "--frequency-programme"):
        if rng.random() < 0.3:
            args += [option, choice(option, CHOICES[option][:2])]
    for option in APPARATUS:
        if rng.random() < 0.3:
            args += [option, value(option)]
    if rng.random() < 0.2 and "--qm" not in args:
        args += ["--particle", choice("--particle", CHOICES["--particle"][:3])]
    if rng.random() < 0.1 and "--field" not in args:
        args += ["--slider", sensible(rng, "--slider")]
    if rng.random() < 0.05 and args:  # an option given as option=value, or twice
        i = rng.randrange(len(args))
        if args[i].startswith("--") and i + 1 < len(args) and not args[i + 1].startswith("--"):
            args[i : i + 2] = [args[i] + "=" + args[i + 1]]
        else:
            args.append(args[i])
    fmt = rng.random()
    if fmt < 0.4:
        args.append("--json")
    elif fmt < 0.5:
        # A CSV row a step: only for flights short enough to read whole.
        args += ["--csv", "--time-limit", "1e-6"]
    elif fmt < 0.55:
        args += ["--svg", SVG]
    return args


def check(orbit, args, timeout, scratch):
    svg = None
    if SVG in args:
        svg = os.path.join(scratch, f"f{time.monotonic_ns()}-{id(args)}.svg")
        args = [svg if a == SVG else a for a in args]
    started = time.monotonic()
    try:
        run = subprocess.run([orbit] + args, capture_output=True, timeout=timeout, env=dict(os.environ, LC_ALL="C.UTF-8"))
    except subprocess.TimeoutExpired:
        return "hang", f"no end after {timeout} s"
    seconds = time.monotonic() - started
    out, err = run.stdout.decode("utf-8", "replace"), run.stderr.decode("utf-8", "replace")
    if run.returncode < 0:
        return "crash", f"signal {-run.returncode}: {err[-400:]}"
    for mark in ("runtime error:", "AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer"):
        if mark in err:
            return "sanitizer", err[-1500:]
    if run.returncode == 2:
        if out:
            return "refusal", f"refused with output: {out[:200]!r}"
        if err.count("\n") != 1 or not err.endswith("\n") or not err.startswith("helixar-orbit: "):
            return "refusal", f"not one line: {err[:400]!r}"
        return "refused", err.strip()
    if run.returncode != 0:
        return "status", f"status {run.returncode}: {err[:400]!r}"
    if err:
        return "stderr", f"status 0 with {err[:400]!r}"
    if "--json" in args:
        try:
            report = json.loads(out)
        except ValueError as e:
            return "partial", f"JSON does not parse ({e}): ...{out[-200:]!r}"
        if "final" not in report:
            return "partial", "JSON without final"
    elif "--csv" in args:
        lines = out.splitlines()
        if not lines or not lines[0].startswith("step,region"):
            return "partial", f"CSV without its header: {out[:100]!r}"
        real = lines[0].endswith(",time,energy")
        if real and not lines[-1].startswith("# end: "):
            return "partial", f"CSV without its end: {lines[-1][:100]!r}"
    elif "gap passages" not in out:
        return "partial", f"report without its passages: ...{out[-200:]!r}"
    if svg:
        try:
            with open(svg, encoding="utf-8") as f:
                text = f.read()
            os.remove(svg)
        except OSError as e:
            return "partial", f"no figure: {e}"
        if not text.rstrip().endswith("</svg>"):
            return "partial", "figure cut short"
    return "ok", f"{seconds:.2f}"


def main():
    orbit = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 2000
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    jobs = int(sys.argv[4]) if len(sys.argv) > 4 else 4
    timeout = float(sys.argv[5]) if len(sys.argv) > 5 else 60
    rng = random.Random(seed)
    lines = [command_line(rng) for _ in range(count)]
    kinds = {}
    refusals = {}
    slowest = (0.0, None)
    with tempfile.TemporaryDirectory() as scratch, ThreadPoolExecutor(jobs) as pool:
        for args, (kind, detail) in zip(lines, pool.map(lambda a: check(orbit, a, timeout, scratch), lines)):
            kinds[kind] = kinds.get(kind, 0) + 1
            if kind == "ok" and float(detail) > slowest[0]:
                slowest = (float(detail), args)
            if kind == "refused":
                reason = re.sub(r"'[^']*'|-?[0-9][0-9.e+-]*", "#", detail)
                refusals[reason] = refusals.get(reason, 0) + 1
            if kind not in ("ok", "refused"):
                print(f"{kind}: {' '.join(repr(a) for a in args)}\n    {detail}", flush=True)
    print(f"{count} command lines, seed {seed}: " + ", ".join(f"{k} {v}" for k, v in sorted(kinds.items())))
    for reason, n in sorted(refusals.items(), key=lambda r: -r[1]):
        print(f"  {n:5d} {reason}")
    if slowest[1]:
        print(f"slowest accepted run {slowest[0]:.2f} s: {' '.join(slowest[1])}")
    return 0 if set(kinds) <= {"ok", "refused"} else 1


if __name__ == "__main__":
    sys.exit(main())
