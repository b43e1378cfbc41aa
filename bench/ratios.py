#!/usr/bin/env python3
"""Prints the benchmark results and the instruction counts as Markdown
tables; with --readme, also writes them as a Markdown page, and with --plot
draws each road's cost per operation against its floor's, by capacity, with
gnuplot.

    ratios.py --road NAME=RESULTS.json... --constructions RESULTS.json
              --instructions COUNTS.json [--readme OUT.md] [--compiler TEXT]
              [--plot OUT.svg|OUT.png] [--gnuplot PATH]

A figure is the median of its repetitions, and its noise (the "±") half
their interquartile range: the spread a quiet moment or a busy one puts on
it. A ratio's noise is the sum of its two figures' shares.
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
# The roads by which a program takes the stack, as bench/CMakeLists.txt
# builds them.
ROADS = {
    "built-in": "Built in with link-time optimisation (`Verem.cpp` compiled into the program)",
    "header-only": "Header-only as `verem::verem-header-only` (no link-time optimisation)",
    "linked": "Linked as `verem::verem` (a call for each push and pop)",
}
# The instruction count's programs (bench/instructions).
COUNTED = {
    "header-only": "`verem::verem-header-only` from the installed package",
    "plain-header-only": "`Verem.h` and `-DVEREM_HEADER_ONLY` alone, no `Verem.cpp` compiled",
    "linked": "`verem::verem` from the installed package",
}
# A road reaches the floor when Verem costs at most this many times the
# floor, within the noise, on every measurement.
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


def at_the_floor(ns):
    return all(r.value * (1 - r.noise) <= AT_THE_FLOOR for r in verem_ratios(ns))


def beaten_floors(roads, stack):
    """Every measurement where the stack beats its floor beyond the noise."""
    found = []
    for road, ns in roads.items():
        for capacity, figure in ns[name(stack)].items():
            r = figure / ns[name(FLOOR)][capacity]
            if r.value * (1 + r.noise) < 1:
                found.append(f"{road}, at {capacity:,}: {r.ratio()}")
        r = ns[f"PushPop<{stack}>"][None] / ns[f"PushPop<{FLOOR}>"][None]
        if r.value * (1 + r.noise) < 1:
            found.append(f"{road}, push and pop: {r.ratio()}")
    return found


def summary_table(roads):
    lines = ["Verem against the checked array built the same way, on each road; a road "
             f"reaches the floor when every ratio is at most {AT_THE_FLOOR:.2f} within its "
             "noise:\n",
             "| road | Verem / floor, fill and drain | Verem / floor, push and pop at 1,024 "
             "| reaches the floor |",
             "|---|---:|---:|---|"]
    for road, ns in roads.items():
        ratios = verem_ratios(ns)
        fill = sorted(r.value for r in ratios[:-1])
        lines.append(f"| {road} | {fill[0]:.2f} to {fill[-1]:.2f} | {ratios[-1].ratio()} | "
                     f"{'yes' if at_the_floor(ns) else 'no'} |")
    # Verem is the like-for-like stack: an index into storage of its own, as
    # the floor. A peer may differ: a vector keeps its top as a pointer.
    beaten = beaten_floors(roads, "VeremAdapter")
    lines.append("\n" + ("Verem beats the floor of no road beyond the noise."
                         if not beaten else
                         "Verem beats the floor beyond the noise: " + "; ".join(beaten) + "."))
    for peer in STACKS[2:]:
        beaten = beaten_floors(roads, peer)
        if beaten:
            lines.append(f"\nThe {LABELS[peer]} beats the floor beyond the noise: "
                         + "; ".join(beaten) + ".")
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


def instruction_table(counts):
    lines = ["Instructions per push or pop, counted by callgrind: filling a stack of 1,024 "
             "and draining it, in programs built `-O2` without link-time optimisation, "
             "each with the checked array built the same way:\n",
             "| road | checked array (floor) | Verem | Verem / floor |",
             "|---|---:|---:|---:|"]
    for road, label in COUNTED.items():
        floor, verem = (per_operation(counts, road, s) for s in ("floor", "verem"))
        lines.append(f"| {label} | {floor:.2f} | {verem:.2f} | {verem / floor:.2f} |")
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


def method(roads):
    repetitions = min(f.repetitions for ns in roads.values() for by_arg in ns.values()
                      for f in by_arg.values())
    return ("Each time is the median of its benchmark's "
            f"{repetitions} short repetitions, run interleaved at random with every other "
            "benchmark's of the same program; the ± after it is half the interquartile "
            "range of the repetitions, and a ratio's ± the sum of its two figures' shares. "
            "The same benchmark source is built once for each road by which a program takes "
            "the stack, with the floor (a hand-written checked array) and the peers built "
            "the same way beside it.")


def readme(roads, constructions, counts, context, compiler):
    sections = ["# Benchmark results",
                "Written by `cmake --workflow --preset bench` with the plot `scaling.svg`; "
                "do not edit by hand. The main README discusses them.",
                machine(context, compiler),
                method(roads),
                summary_table(roads),
                "![Verem and its peers against the floor of their road, by capacity]"
                "(scaling.svg)"]
    for road, ns in roads.items():
        sections += [f"## {road}: {ROADS[road]}", scaling_table(ns), fixed_table(ns)]
    sections += ["## Instructions", instruction_table(counts),
                 "## Making a stack", construction_table(constructions)]
    return "\n\n".join(sections) + "\n"


STYLES = ['lc "#1b7837" pt 7 lw 2', 'lc "#7b3294" pt 5 lw 2', 'lc "#d6604d" pt 9 lw 2',
          'lc "#4393c3" pt 6', 'lc "#e08214" pt 4']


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
    parser.add_argument("--road", action="append", required=True, metavar="NAME=RESULTS.json",
                        help="a road's Google Benchmark JSON file, once for each road")
    parser.add_argument("--constructions", required=True,
                        help="the constructions' Google Benchmark JSON file")
    parser.add_argument("--instructions", required=True,
                        help="the instruction counts of count_instructions.cmake")
    parser.add_argument("--readme", help="write the tables to this Markdown file")
    parser.add_argument("--compiler", default="an unnamed compiler",
                        help="the compiler the benchmark was built with, for --readme")
    parser.add_argument("--plot", help="write the scaling plot to this SVG or PNG file")
    parser.add_argument("--gnuplot", default="gnuplot")
    args = parser.parse_args()
    roads, context = {}, {}
    for road in args.road:
        road_name, _, path = road.partition("=")
        data = load(path)
        roads[road_name] = summarize(data["benchmarks"])
        context = data["context"]
    roads = {road: roads[road] for road in ROADS if road in roads}
    constructions = summarize(load(args.constructions)["benchmarks"])
    counts = load(args.instructions)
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
