#!/usr/bin/env python3
"""Fails unless every number of the main README's Performance section is the
figure the tables of bench/README.md give for its place, in order, and unless
those tables bear out the README's claim: the roads that can inline take at
most AT_THE_FLOOR times the floor's instructions. The words around the
numbers are free; each number that differs is named beside the tables' own.

    check_figures.py README.md bench/README.md
"""

import difflib
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ratios import AT_THE_FLOOR, COUNTED, INLINED, ROADS  # noqa: E402

# A number as prose writes it: 0.51, 1,636, 2^24; not a digit of a name
# (int32_t, -O2, C++17).
NUMBER = re.compile(r"(?<![\w.^+/-])\d+(?:,\d{3})*(?:\.\d+)?(?:\^\d+)?(?![\w^])")


def tables(text):
    """Each Markdown table of the text as (section, rows), each row a dict by
    column heading; the section is the heading above the table, without its
    hashes."""
    found, heading, section = [], None, ""
    for line in text.splitlines():
        if line.startswith("#"):
            section = line.lstrip("#").strip()
        if not line.startswith("|"):
            heading = None
            continue
        cells = [c.strip() for c in line.strip("|").split("|")]
        if heading is None:
            heading = cells
            found.append((section, []))
        elif not set("".join(cells)) <= set("-:"):
            found[-1][1].append(dict(zip(heading, cells)))
    return found


def number(cell):
    """A cell's figure, without its noise."""
    return float(cell.split()[0].replace(",", ""))


def column(table, name):
    return [number(row[name]) for row in table]


def span(values, what):
    """The lowest and the highest value, as the README gives a range."""
    return [(f"{min(values):.2f}", f"{what}, lowest"), (f"{max(values):.2f}", f"{what}, highest")]


def capacities(values):
    """The measured capacities as the README gives them: their number, the
    first, then the second to the last, a constant factor apart."""
    first, rest = values[0], values[1:]
    factor = rest[1] / rest[0]
    if any(b / a != factor for a, b in zip(rest, rest[1:])):
        sys.exit(f"bench/README.md: capacities {values} are not evenly spaced")
    last = int(rest[-1])
    if last & (last - 1):
        sys.exit(f"bench/README.md: the largest capacity {last} is not a power of 2")
    return [(f"{len(values)}", "the number of capacities"), (f"{first:.0f}", "the first capacity"),
            (f"{rest[0]:.0f}", "the second capacity"),
            (f"2^{last.bit_length() - 1}", "the largest capacity"),
            (f"{factor:.0f}", "the factor between capacities")]


def expected_figures(bench):
    """The figures of the README's Performance section, in its order, each
    with what it is."""
    scaling, fixed, counts = {}, {}, None
    for section, table in tables(bench):
        road = section.split(":")[0]
        if table and "Verem / floor" in table[0] and road in ROADS:
            scaling[road] = table
        elif table and "Benchmark" in table[0] and road in ROADS:
            fixed[road] = {row["Benchmark"].strip("`"): row for row in table}
        elif table and "Verem / floor" in table[0] and section == "Instructions":
            counts = {row["road"]: number(row["Verem / floor"]) for row in table}
    timed = [road for road in ROADS if road in scaling]
    if not timed or set(fixed) != set(timed) or "built-in" not in timed or counts is None:
        sys.exit("bench/README.md lacks the built-in road's tables, a road's table of "
                 "operations or the instruction counts")
    missing = [label for label in COUNTED.values() if label not in counts]
    if missing:
        sys.exit("bench/README.md lacks the instruction counts of " + "; ".join(missing))

    figures = [(f"{AT_THE_FLOOR:.2f}", "the floor's limit, in instructions")]
    for road, label in COUNTED.items():
        ratio = counts[label]
        if road in INLINED and ratio > AT_THE_FLOOR:
            sys.exit(f"bench/README.md: {label} takes {ratio:.2f} times the floor's "
                     f"instructions, more than {AT_THE_FLOOR:.2f}")
        figures.append((f"{ratio:.2f}", f"{road}: Verem / floor, instructions"))
    figures += capacities(column(scaling["built-in"], "capacity"))
    for road in timed:
        table = scaling[road]
        figures += span(column(table, "Verem"), f"{road}: Verem, ns a push or pop")
        for name in ("Verem", "reserved std::vector", "std::stack"):
            figures += span(column(table, f"{name} / floor"), f"{road}: {name} / floor, time")
    rejected = fixed["built-in"]
    exception = number(rejected["RejectedPushException"]["ns per operation"])
    ratio = number(rejected["RejectedPushException"]["ratio to reference"])
    boolean = number(rejected["RejectedPushBool"]["ns per operation"])
    figures += [(f"{exception:.0f}", "built-in: a rejected push as an exception, ns"),
                (f"{ratio:,.0f}", "built-in: an exception / a bool check"),
                (f"{boolean:.3f}", "built-in: a rejected push as a bool, ns")]
    return figures


def performance_section(readme):
    """The text of the section headed ## Performance."""
    found = re.search(r"^## Performance\n(.*?)(?=^## |\Z)", readme, re.S | re.M)
    if not found:
        sys.exit("README.md has no section ## Performance")
    return found.group(1)


def differences(written, expected):
    """Each place where the README's numbers and the tables' figures part."""
    plain = [n.replace(",", "") for n in written]
    wanted = [f.replace(",", "") for f, _ in expected]
    found = []
    matcher = difflib.SequenceMatcher(a=plain, b=wanted, autojunk=False)
    for tag, i1, i2, j1, j2 in matcher.get_opcodes():
        if tag == "equal":
            continue
        pairs = max(i2 - i1, j2 - j1)
        for k in range(pairs):
            ours = written[i1 + k] if i1 + k < i2 else None
            theirs = expected[j1 + k] if j1 + k < j2 else None
            if ours is None:
                found.append(f"README: nothing, bench/README.md: {theirs[0]} ({theirs[1]})")
            elif theirs is None:
                found.append(f"README: {ours}, bench/README.md: nothing (a number that is "
                             "no figure of the tables)")
            else:
                found.append(f"README: {ours}, bench/README.md: {theirs[0]} ({theirs[1]})")
    return found


def main():
    readme_path, bench_path = sys.argv[1:3]
    with open(readme_path, encoding="utf-8") as f:
        written = NUMBER.findall(performance_section(f.read()))
    with open(bench_path, encoding="utf-8") as f:
        expected = expected_figures(f.read())
    found = differences(written, expected)
    for difference in found:
        print(f"{readme_path}, Performance: {difference}")
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
