#!/usr/bin/env python3
"""Fails unless every performance figure of the main README is read off the
tables of bench/README.md, as the benchmark run wrote them, and unless those
tables bear out the README's claims: which roads reach the floor, that
Verem beats no floor beyond the noise, and that the header-only ways take
at most AT_THE_FLOOR times the floor's instructions.

    check_figures.py README.md bench/README.md
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ratios import AT_THE_FLOOR, COUNTED, ROADS  # noqa: E402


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


def span(values):
    return f"{min(values):.2f} to {max(values):.2f}"


def capacities_phrase(capacities):
    """The measured capacities as words: 8, and 16 to 2^24, 4 times apart."""
    first, rest = capacities[0], capacities[1:]
    factor = rest[1] / rest[0]
    if any(b / a != factor for a, b in zip(rest, rest[1:])):
        sys.exit(f"bench/README.md: capacities {capacities} are not evenly spaced")
    return (f"at {len(capacities)} capacities: {first:,.0f}, and {rest[0]:,.0f} to "
            f"2^{int(rest[-1]).bit_length() - 1} ints, {factor:.0f} times apart")


def joined(words):
    return " and ".join(words) if len(words) < 3 else \
        ", ".join(words[:-1]) + " and " + words[-1]


def expected_phrases(bench):
    found = tables(bench)
    scaling, fixed, summary, counts = {}, {}, None, None
    for section, table in found:
        road = section.split(":")[0]
        if table and "Verem / floor" in table[0] and road in ROADS:
            scaling[road] = table
        elif table and "Benchmark" in table[0] and road in ROADS:
            fixed[road] = {row["Benchmark"].strip("`"): row for row in table}
        elif table and "reaches the floor" in table[0]:
            summary = {row["road"]: row["reaches the floor"] for row in table}
        elif table and "Verem / floor" in table[0] and section == "Instructions":
            counts = {row["road"]: number(row["Verem / floor"]) for row in table}
    if set(scaling) != set(ROADS) or set(fixed) != set(ROADS) or summary is None or not counts:
        sys.exit("bench/README.md lacks a table of a road, the summary or the instructions")

    phrases = [capacities_phrase(column(scaling["built-in"], "capacity"))]
    for road, label in ROADS.items():
        table = scaling[road]
        phrases.append(
            f"{label}: {span(column(table, 'Verem'))} ns a push or pop, "
            f"{span(column(table, 'Verem / floor'))} times the floor; a reserved "
            f"`std::vector` {span(column(table, 'reserved std::vector / floor'))} times, "
            f"`std::stack` {span(column(table, 'std::stack / floor'))} times")
    reach = [road for road in ROADS if summary[road] == "yes"]
    miss = [road for road in ROADS if summary[road] != "yes"]
    if reach:
        phrases.append(f"The {joined(reach)} road{'s' if len(reach) > 1 else ''} "
                       f"reach{'' if len(reach) > 1 else 'es'} the floor")
    if miss:
        phrases.append(f"the {joined(miss)} road{'s' if len(miss) > 1 else ''} "
                       f"{'do' if len(miss) > 1 else 'does'} not")
    if "Verem beats the floor of no road beyond the noise." not in bench:
        sys.exit("bench/README.md: Verem beats its floor beyond the noise: the two are "
                 "not doing the same work, or the method keeps noise")
    phrases.append("beats the floor of no road beyond the noise")
    for road, label in COUNTED.items():
        ratio = counts[label]
        if road != "linked" and ratio > AT_THE_FLOOR:
            sys.exit(f"bench/README.md: {label} takes {ratio:.2f} times the floor's "
                     f"instructions, more than {AT_THE_FLOOR:.2f}")
        phrases.append(f"{label}: {ratio:.2f} times")
    rejected = fixed["built-in"]
    exception = number(rejected["RejectedPushException"]["ns per operation"])
    ratio = number(rejected["RejectedPushException"]["ratio to reference"])
    boolean = number(rejected["RejectedPushBool"]["ns per operation"])
    phrases.append(f"A rejected push costs {exception:.0f} ns as an exception, "
                   f"{ratio:,.0f} times a `bool` check ({boolean:.3f} ns)")
    return phrases


def main():
    readme_path, bench_path = sys.argv[1:3]
    with open(readme_path, encoding="utf-8") as f:
        readme = re.sub(r"\s+", " ", f.read())
    with open(bench_path, encoding="utf-8") as f:
        bench = f.read()
    missing = [p for p in expected_phrases(bench) if p not in readme]
    for phrase in missing:
        print(f"{readme_path} lacks, from {bench_path}: {phrase}")
    sys.exit(1 if missing else 0)


if __name__ == "__main__":
    main()
