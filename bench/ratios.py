#!/usr/bin/env python3
"""Prints the benchmark results as Markdown tables; with --readme, also writes
them as a Markdown page, and with --plot draws the cost per operation against
capacity with gnuplot.

    ratios.py RESULTS.json... [--readme OUT.md] [--compiler TEXT]
              [--plot OUT.svg|OUT.png] [--gnuplot PATH]

A stack's figure is the fastest of its repetitions: the one the machine
disturbed least. A construction's is the median: past a few hundred KiB its
cost is the kernel's page faults, which a lucky repetition can skip.
"""

import argparse
import json
import statistics
import subprocess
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


def summarize(benchmarks):
    """ns per item by name and by argument: the fastest repetition of each, or
    the median for the constructions."""
    runs = defaultdict(lambda: defaultdict(list))
    for b in benchmarks:
        if b["run_type"] == "iteration":
            name, _, arg = b["run_name"].partition("/")
            runs[name][int(arg) if arg else None].append(1e9 / b["items_per_second"])
    return {
        name: {arg: (statistics.median if name in CONSTRUCTIONS else min)(values)
               for arg, values in by_arg.items()}
        for name, by_arg in runs.items()
    }


def fixed_table(ns):
    lines = ["ns per operation at a fixed size: a push and a pop on a half-full stack of "
             "1,024, and a rejected push, caught as an exception or reported by a bool; "
             "ratios to the reference of each:\n",
             "| Benchmark | ns per operation | ratio to reference |", "|---|---:|---:|"]
    for name, floor in FIXED.items():
        value = ns[name][None]
        lines.append(f"| `{name}` | {value:.3f} | {value / ns[floor][None]:.2f} |")
    return "\n".join(lines)


def scaling_table(ns):
    fill = {s: ns[name(s)] for s in STACKS}
    sweep = ns[name("Sweep")]
    others = STACKS[1:]
    lines = ["ns per push or pop, filling to capacity and draining; ratios to the "
             "checked-array floor and to the plain sweep:\n",
             "| capacity | " + " | ".join(LABELS[s] for s in STACKS + ["Sweep"])
             + " | " + " | ".join(f"{LABELS[s]} / floor" for s in others)
             + " | " + " | ".join(f"{LABELS[s]} / sweep" for s in STACKS) + " |",
             "|" + "---:|" * (1 + len(STACKS) + 1 + len(others) + len(STACKS))]
    for capacity in sorted(sweep):
        floor = fill[FLOOR][capacity]
        cells = [f"{capacity:,}"]
        cells += [f"{fill[s][capacity]:.3f}" for s in STACKS]
        cells.append(f"{sweep[capacity]:.3f}")
        cells += [f"{fill[s][capacity] / floor:.2f}" for s in others]
        cells += [f"{fill[s][capacity] / sweep[capacity]:.2f}" for s in STACKS]
        lines.append("| " + " | ".join(cells) + " |")
    return "\n".join(lines)


def construction_table(ns):
    lines = ["ns per element to make and destroy a container of that capacity:\n",
             "| capacity | raw allocation | checked array (floor) | Verem | std::vector<int>(n) |",
             "|---:|---:|---:|---:|---:|"]
    for capacity in sorted(ns[CONSTRUCTIONS[0]]):
        cells = [f"{capacity:,}"] + [f"{ns[c][capacity]:.3f}" for c in CONSTRUCTIONS]
        lines.append("| " + " | ".join(cells) + " |")
    return "\n".join(lines)


def machine(context, compiler):
    """One line on what the figures were measured on."""
    caches = ", ".join(
        f'L{c["level"]}{"d" if c["type"] == "Data" else ""} '
        + (f'{c["size"] >> 20} MiB' if c["size"] >= 1 << 20 else f'{c["size"] >> 10} KiB')
        + (f' shared by {c["num_sharing"]}' if c.get("num_sharing", 1) > 1 else "")
        for c in context.get("caches", []) if c["type"] != "Instruction")
    return (f'Measured {context["date"][:10]} with {compiler}, on {context["num_cpus"]} '
            f'CPUs at {context["mhz_per_cpu"]} MHz; caches: {caches or "not reported"}.')


def readme(ns, context, compiler):
    return "\n\n".join([
        "# Benchmark results",
        "Written by `cmake --workflow --preset bench` with the plot `scaling.svg`; "
        "do not edit by hand. The main README discusses them.",
        machine(context, compiler),
        "![ns per push or pop against capacity](scaling.svg)",
        scaling_table(ns),
        construction_table(ns),
        fixed_table(ns),
    ]) + "\n"


STYLES = {
    FLOOR: 'lc "#7b3294" pt 1',
    "VeremAdapter": 'lc "#1b7837" pt 7 lw 2',
    "ReservedVectorStack": 'lc "#4393c3" pt 6',
    "StdStack": 'lc "#e08214" pt 4',
    "Sweep": 'lc "black" dt 2 pt 2',
}


def plot(ns, caches, out, gnuplot):
    series = STACKS + ["Sweep"]
    capacities = sorted(ns["Sweep"])
    rows = [" ".join([str(c)] + [f"{ns[name(s)][c]:.4f}" for s in series]) for c in capacities]
    # A stack of n ints fills 4n bytes: a cache of S bytes holds S / 4 of them.
    marks, beyond = [], []
    for cache in caches:
        if cache["type"] == "Instruction":
            continue
        size = cache["size"]
        label = f'L{cache["level"]} {size >> 20} MiB' if size >= 1 << 20 else \
            f'L{cache["level"]} {size >> 10} KiB'
        if size // 4 > capacities[-1]:
            beyond.append(label)
            continue
        marks.append(f'set arrow from {size // 4}, graph 0 to {size // 4}, graph 1 '
                     'nohead dt 3 lc "gray50"')
        marks.append(f'set label "{label}" at {size // 4}, graph 0.98 rotate by 90 right '
                     'offset -0.7, 0 font ",9" tc "gray40"')
    if beyond:
        marks.append(f'set label "{", ".join(beyond)}: past the right edge" '
                     'at graph 0.99, graph 0.04 right font ",9" tc "gray40"')
    plots = ", ".join(f'$d using 1:{i + 2} with linespoints {STYLES[s]} title "{LABELS[s]}"'
                      for i, s in enumerate(series))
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
        'set ylabel "ns per push or pop"',
        "set yrange [0:*]",
        "set key top left box opaque",
        "set grid ytics",
        'set title "Fill to capacity, then drain: fastest of the repetitions"',
        *marks,
        f"plot {plots}",
    ])
    subprocess.run([gnuplot], input=script, text=True, check=True)
    print(f"\nPlot: {out}")


def name(series):
    return "Sweep" if series == "Sweep" else f"FillDrain<{series}>"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("results", nargs="+", help="Google Benchmark JSON files")
    parser.add_argument("--readme", help="write the tables to this Markdown file")
    parser.add_argument("--compiler", default="an unnamed compiler",
                        help="the compiler the benchmark was built with, for --readme")
    parser.add_argument("--plot", help="write the scaling plot to this SVG or PNG file")
    parser.add_argument("--gnuplot", default="gnuplot")
    args = parser.parse_args()
    benchmarks, context = [], {}
    for path in args.results:
        with open(path, encoding="utf-8") as results:
            data = json.load(results)
        benchmarks += data["benchmarks"]
        context = data["context"]
    ns = summarize(benchmarks)
    print("\n\n".join([fixed_table(ns), scaling_table(ns), construction_table(ns)]))
    if args.readme:
        with open(args.readme, "w", encoding="utf-8") as out:
            out.write(readme(ns, context, args.compiler))
        print(f"\nTables: {args.readme}")
    if args.plot:
        plot(ns, context.get("caches", []), args.plot, args.gnuplot)


if __name__ == "__main__":
    main()
