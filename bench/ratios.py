#!/usr/bin/env python3
"""Prints the benchmark results and the instruction counts as Markdown
tables; with --readme, also writes them as a Markdown page, and with --plot
draws each road's cost per operation against its floor's, by capacity, with
gnuplot. Given the instruction counts alone, it prints their table and, with
--readme, rewrites that page's instruction table only. Either way it fails
where a road that can inline takes more than AT_THE_FLOOR times the floor's
instructions.

    ratios.py --road NAME=RESULTS.json... --constructions RESULTS.json
              --instructions COUNTS.json [--readme OUT.md] [--compiler TEXT]
              [--plot OUT.svg|OUT.png] [--gnuplot PATH]
    ratios.py --instructions COUNTS.json [--readme OUT.md]

A figure is the median of its repetitions, and its noise (the "±") half
their interquartile range: the spread a quiet moment or a busy one puts on
it. A ratio's noise is the sum of its two figures' shares. The times and
their noise are information; the floor is judged by the instruction counts,
which do not depend on the machine's load.
"""

import argparse
import json
import re
import statistics
import subprocess
import sys
from collections import defaultdict

FLOOR = "CheckedArrayStack"
STACKS = [FLOOR, "VeremAdapter", "ReservedVectorStack", "StdStack"]
LABELS = {
    FLOOR: "checked array (floor)",
    "VeremAdapter": "Verem",
    "ReservedVectorStack": "reserved std::vector",
    "StdStack": "std::stack",
    "Sweep": "plain sweep",
}
# The roads by which a program takes the stack, as bench/CMakeLists.txt
# builds them.
ROADS = {
    "built-in": "Built in with link-time optimisation (`Verem.cpp` compiled into the program)",
    "header-only": "Header-only as `verem::verem-header-only` (no link-time optimisation)",
    "linked": "Linked as `verem::verem` (a call for each push and pop)",
    "shared": "Linked as a shared `verem::verem` (a call into the shared library for each "
              "push and pop)",
}
# The instruction count's programs (bench/count_instructions.cmake), the
# roads that can inline first.
COUNTED = {
    "built-in": "`Verem.cpp` built into the program, with link-time optimisation",
    "header-only": "`verem::verem-header-only` from the installed package",
    "plain-header-only": "`Verem.h` and `-DVEREM_HEADER_ONLY` alone, no `Verem.cpp` compiled",
    "linked": "`verem::verem` from the installed package, a static library",
    "shared": "`verem::verem` from the installed package, a shared library",
}
# The roads on which the compiler sees each push and pop, and can inline it.
INLINED = ["built-in", "header-only", "plain-header-only"]
# A road that can inline reaches the floor: Verem takes at most this many
# times the floor's instructions, as the tables give the ratio.
AT_THE_FLOOR = 1.15
CONSTRUCTIONS = ["ConstructRawAllocation", f"Construct<{FLOOR}>", "Construct<Verem>",
                 "Construct<std::vector<int>>"]
# Fixed-size benchmarks, each with the reference it is measured against.
FIXED = {
    "PushPop<CheckedArrayStack>": "PushPop<CheckedArrayStack>",
    "PushPop<VeremAdapter>": "PushPop<CheckedArrayStack>",
    "PushPop<ReservedVectorStack>": "PushPop<CheckedArrayStack>",
    "PushPop<StdStack>": "PushPop<CheckedArrayStack>",
    "RejectedPushBool": "RejectedPushBool",
    "RejectedPushException": "RejectedPushBool",
}


class Figure:
    """The median of the repetitions and their spread, as a share of it."""

    def __init__(self, values):
        self.value = statistics.median(values)
        quartiles = statistics.quantiles(values, n=4) if len(values) > 1 else [self.value] * 3
        self.noise = (quartiles[2] - quartiles[0]) / 2 / self.value
        self.repetitions = len(values)

    def __truediv__(self, other):
        ratio = Figure([self.value / other.value])
        ratio.noise = self.noise + other.noise
        return ratio

    def ratio(self):
        """A ratio with its noise, in the ratio's units."""
        return f"{self.value:.2f} ±{self.value * self.noise:.2f}"


def summarize(benchmarks):
    """A Figure of ns per item by name and by argument."""
    runs = defaultdict(lambda: defaultdict(list))
    for b in benchmarks:
        if b["run_type"] == "iteration":
            name, _, arg = b["run_name"].partition("/")
            runs[name][int(arg) if arg else None].append(1e9 / b["items_per_second"])
    return {name: {arg: Figure(values) for arg, values in by_arg.items()}
            for name, by_arg in runs.items()}


def name(series):
    return "Sweep" if series == "Sweep" else f"FillDrain<{series}>"


def verem_ratios(ns):
    """Verem against the floor on every measurement of a road."""
    fill = [ns[name("VeremAdapter")][c] / ns[name(FLOOR)][c] for c in ns[name(FLOOR)]]
    return fill + [ns["PushPop<VeremAdapter>"][None] / ns[f"PushPop<{FLOOR}>"][None]]


def summary_table(roads):
    lines = ["Verem's time against the checked array built the same way, on each road, "
             "with its noise; whether a road reaches the floor is told by the instruction "
             "counts below, not by these:\n",
             "| road | Verem / floor, fill and drain | Verem / floor, push and pop at 1,024 |",
             "|---|---:|---:|"]
    for road, ns in roads.items():
        ratios = verem_ratios(ns)
        fill = sorted(r.value for r in ratios[:-1])
        lines.append(f"| {road} | {fill[0]:.2f} to {fill[-1]:.2f} | {ratios[-1].ratio()} |")
    return "\n".join(lines)


def fixed_table(ns):
    lines = ["ns per operation at a fixed size: a push and a pop on a half-full stack of "
             "1,024, and a rejected push, caught as an exception or reported by a bool; "
             "ratios to the reference of each:\n",
             "| Benchmark | ns per operation | ± | ratio to reference |",
             "|---|---:|---:|---:|"]
    for bench, reference in FIXED.items():
        figure = ns[bench][None]
        ratio = figure / ns[reference][None]
        lines.append(f"| `{bench}` | {figure.value:.3f} | {figure.value * figure.noise:.3f} | "
                     f"{ratio.ratio()} |")
    return "\n".join(lines)


def scaling_table(ns):
    fill = {s: ns[name(s)] for s in STACKS}
    sweep = ns[name("Sweep")]
    others = STACKS[1:]
    lines = ["ns per push or pop, filling to capacity and draining, beside the plain sweep; "
             "ratios to the checked-array floor:\n",
             "| capacity | " + " | ".join(LABELS[s] for s in STACKS + ["Sweep"])
             + " | " + " | ".join(f"{LABELS[s]} / floor" for s in others) + " |",
             "|" + "---:|" * (1 + len(STACKS) + 1 + len(others))]
    for capacity in sorted(sweep):
        floor = fill[FLOOR][capacity]
        cells = [f"{capacity:,}"]
        cells += [f"{fill[s][capacity].value:.3f}" for s in STACKS]
        cells.append(f"{sweep[capacity].value:.3f}")
        cells += [(fill[s][capacity] / floor).ratio() for s in others]
        lines.append("| " + " | ".join(cells) + " |")
    return "\n".join(lines)


def construction_table(ns):
    lines = ["ns per element to make and destroy a container of that capacity, on the "
             "built-in road:\n",
             "| capacity | raw allocation | checked array (floor) | Verem | std::vector<int>(n) |",
             "|---:|---:|---:|---:|---:|"]
    for capacity in sorted(ns[CONSTRUCTIONS[0]]):
        cells = [f"{capacity:,}"] + [f"{ns[c][capacity].value:.3f}" for c in CONSTRUCTIONS]
        lines.append("| " + " | ".join(cells) + " |")
    return "\n".join(lines)


def per_operation(counts, road, stack):
    """Instructions per push or pop: those of the longer run's extra work."""
    run = counts[road][stack]
    (low, high), (fewer, more) = run["instructions"], run["operations"]
    return (high - low) / (more - fewer)


def instruction_ratio(counts, road):
    floor, verem = (per_operation(counts, road, s) for s in ("floor", "verem"))
    return floor, verem, verem / floor


def instruction_table(counts):
    lines = ["Instructions per push or pop, counted by callgrind: filling a stack of 1,024 "
             "and draining it, in programs built `-O2`, with link-time optimisation on the "
             "built-in road alone, each with the checked array built the same way. A road "
             f"that can inline reaches the floor at {AT_THE_FLOOR:.2f} times its instructions "
             "or fewer; the test suite counts them afresh and fails above that "
             "(`bench.InlinedRoadsReachTheFloor`):\n",
             "| road | checked array (floor) | Verem | Verem / floor |",
             "|---|---:|---:|---:|"]
    for road, label in COUNTED.items():
        floor, verem, ratio = instruction_ratio(counts, road)
        lines.append(f"| {label} | {floor:.2f} | {verem:.2f} | {ratio:.2f} |")
    return "\n".join(lines)


def above_the_floor(counts):
    """The roads that can inline but take more than AT_THE_FLOOR times the
    floor's instructions, each with its ratio as the tables give it."""
    ratios = {road: round(instruction_ratio(counts, road)[2], 2) for road in INLINED}
    return [f"{COUNTED[road]}: {ratio:.2f} times" for road, ratio in ratios.items()
            if ratio > AT_THE_FLOOR]


def replace_instructions(path, counts):
    """Rewrites the instruction table of the page at path, and nothing else."""
    with open(path, encoding="utf-8") as page:
        text = page.read()
    section = re.compile(r"(## Instructions\n\n).*?(\n\n## |\Z)", re.S)
    if not section.search(text):
        sys.exit(f"{path} has no section ## Instructions")
    text = section.sub(lambda m: m.group(1) + instruction_table(counts) + m.group(2), text,
                       count=1)
    with open(path, "w", encoding="utf-8") as page:
        page.write(text)


def machine(context, compiler):
    """One line on what the figures were measured on."""
    caches = ", ".join(
        f'L{c["level"]}{"d" if c["type"] == "Data" else ""} '
        + (f'{c["size"] >> 20} MiB' if c["size"] >= 1 << 20 else f'{c["size"] >> 10} KiB')
        + (f' shared by {c["num_sharing"]}' if c.get("num_sharing", 1) > 1 else "")
        for c in context.get("caches", []) if c["type"] != "Instruction")
    return (f'Measured {context["date"][:10]} with {compiler}, on {context["num_cpus"]} '
            f'CPUs at {context["mhz_per_cpu"]} MHz; caches: {caches or "not reported"}.')


def method(roads):
    repetitions = min(f.repetitions for ns in roads.values() for by_arg in ns.values()
                      for f in by_arg.values())
    return ("The same benchmark source is built once for each road by which a program "
            "takes the stack, with the floor (a hand-written checked array) and the peers, "
            "which make the same full and empty checks, built the same way beside it. Each "
            f"time is the median of its benchmark's {repetitions} short repetitions, run "
            "interleaved at random with every other benchmark's of the same program; the ± "
            "after it is half the interquartile range of the repetitions, and a ratio's ± "
            "the sum of its two figures' shares. On a busy machine that noise is large, so "
            "the times inform and the instruction counts decide whether a road reaches the "
            "floor.")


# Why the figures are what they are: true of every run.
READING = ("The linked and shared roads make a call into the library for each push and "
           "pop: the library holds machine code only, so neither the compiler nor "
           "link-time optimisation can inline it, and they stay above the floor. A "
           "reserved `std::vector` keeps its top as a pointer, not an index: where each "
           "push and pop waits for the one before, its next address is ready a step "
           "sooner, which can put it under the floor there.")


def readme(roads, constructions, counts, context, compiler):
    sections = ["# Benchmark results",
                "Written by `cmake --workflow --preset bench` with the plot `scaling.svg`, "
                "the instruction table alone by `cmake --workflow --preset bench-instructions`; "
                "do not edit by hand.",
                machine(context, compiler),
                method(roads),
                summary_table(roads),
                READING,
                "![Verem and its peers against the floor of their road, by capacity]"
                "(scaling.svg)"]
    for road, ns in roads.items():
        sections += [f"## {road}: {ROADS[road]}", scaling_table(ns), fixed_table(ns)]
    sections += ["## Instructions", instruction_table(counts),
                 "## Making a stack", construction_table(constructions)]
    return "\n\n".join(sections) + "\n"


STYLES = ['lc "#1b7837" pt 7 lw 2', 'lc "#7b3294" pt 5 lw 2', 'lc "#d6604d" pt 9 lw 2',
          'lc "#b2182b" pt 11 lw 2', 'lc "#4393c3" pt 6', 'lc "#e08214" pt 4']


def plot(roads, out, gnuplot):
    series = [(f"Verem, {road}", ns, "VeremAdapter") for road, ns in roads.items()]
    series += [(f"{LABELS[s]}, built-in", roads["built-in"], s) for s in STACKS[2:]]
    capacities = sorted(roads["built-in"]["Sweep"])
    rows = [" ".join([str(c)] + [f"{(ns[name(s)][c] / ns[name(FLOOR)][c]).value:.4f}"
                                 for _, ns, s in series]) for c in capacities]
    plots = ", ".join(f'$d using 1:{i + 2} with linespoints {STYLES[i]} title "{title}"'
                      for i, (title, _, _) in enumerate(series))
    script = "\n".join([
        "set terminal " + ('pngcairo size 800,480 font "sans,10"' if out.endswith(".png")
                           else 'svg size 800,480 dynamic font "sans,11" background "white"'),
        f'set output "{out}"',
        "$d << EOD", *rows, "EOD",
        "set logscale x 2",
        f"set xrange [{capacities[0]}:{capacities[-1]}]",
        "set xtics 8",
        'set format x "2^{%L}"',
        'set xlabel "capacity (ints)"',
        'set ylabel "time / checked array of the same road"',
        "set yrange [0:*]",
        "set key below",
        "set grid ytics",
        'set title "Fill to capacity, then drain: median of the repetitions"',
        f"plot {plots}, 1 with lines dt 2 lc \"black\" title \"checked array (floor)\"",
    ])
    subprocess.run([gnuplot], input=script, text=True, check=True)
    print(f"\nPlot: {out}")


def load(path):
    with open(path, encoding="utf-8") as results:
        return json.load(results)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--road", action="append", metavar="NAME=RESULTS.json",
                        help="a road's Google Benchmark JSON file, once for each road")
    parser.add_argument("--constructions",
                        help="the constructions' Google Benchmark JSON file")
    parser.add_argument("--instructions", required=True,
                        help="the instruction counts of count_instructions.cmake")
    parser.add_argument("--readme", help="write the tables to this Markdown file")
    parser.add_argument("--compiler", default="an unnamed compiler",
                        help="the compiler the benchmark was built with, for --readme")
    parser.add_argument("--plot", help="write the scaling plot to this SVG or PNG file")
    parser.add_argument("--gnuplot", default="gnuplot")
    args = parser.parse_args()
    counts = load(args.instructions)
    if not args.road:
        print(instruction_table(counts))
        if args.readme:
            replace_instructions(args.readme, counts)
            print(f"\nInstruction table: {args.readme}")
    else:
        if not args.constructions:
            parser.error("--road needs --constructions")
        timed(args, counts)
    above = above_the_floor(counts)
    if above:
        sys.exit(f"Above the floor's instructions ({AT_THE_FLOOR:.2f} times): "
                 + "; ".join(above))


def timed(args, counts):
    """The tables of a timing run, with the instruction counts."""
    roads, context = {}, {}
    for road in args.road:
        road_name, _, path = road.partition("=")
        data = load(path)
        roads[road_name] = summarize(data["benchmarks"])
        context = data["context"]
    roads = {road: roads[road] for road in ROADS if road in roads}
    constructions = summarize(load(args.constructions)["benchmarks"])
    tables = [summary_table(roads)]
    for road, ns in roads.items():
        tables += [f"{road}: {ROADS[road]}", scaling_table(ns), fixed_table(ns)]
    tables += [instruction_table(counts), construction_table(constructions)]
    print("\n\n".join(tables))
    if args.readme:
        with open(args.readme, "w", encoding="utf-8") as out:
            out.write(readme(roads, constructions, counts, context, args.compiler))
        print(f"\nTables: {args.readme}")
    if args.plot:
        plot(roads, args.plot, args.gnuplot)


if __name__ == "__main__":
    main()
