#!/usr/bin/env python3
"""Fails unless every performance figure of the main README is read off the
tables of bench/README.md, as the benchmark run wrote them.

    check_figures.py README.md bench/README.md
"""

import re
import sys


def tables(text):
    """Each Markdown table of the text as a list of rows, each row a dict by
    column heading."""
    found, heading = [], None
    for line in text.splitlines():
        if not line.startswith("|"):
            heading = None
            continue
        cells = [c.strip() for c in line.strip("|").split("|")]
        if heading is None:
            heading = cells
            found.append([])
        elif not set("".join(cells)) <= set("-:"):
            found[-1].append(dict(zip(heading, cells)))
    return found


def column(table, name):
    return [float(row[name].replace(",", "")) for row in table]


def expected_phrases(bench):
    scaling, fixed = None, None
    for table in tables(bench):
        if table and "Verem / floor" in table[0]:
            scaling = table
        if table and "Benchmark" in table[0]:
            fixed = {row["Benchmark"].strip("`"): row for row in table}
    if scaling is None or fixed is None:
        sys.exit("bench/README.md lacks the scaling table or the fixed-size table")
    verem = column(scaling, "Verem")
    capacities = column(scaling, "capacity")
    vector = column(scaling, "reserved std::vector / floor")
    stack = column(scaling, "std::stack / floor")
    exception = float(fixed["RejectedPushException"]["ns per operation"])
    exception_ratio = float(fixed["RejectedPushException"]["ratio to reference"])
    boolean = float(fixed["RejectedPushBool"]["ns per operation"])
    return [
        f"costs {min(verem):.2f} to {max(verem):.2f} ns a push or pop at every capacity "
        f"from {capacities[0]:.0f} to 2^{int(capacities[-1]).bit_length() - 1} ints",
        f"at most {max(column(scaling, 'Verem / floor')):.2f} times a hand-written checked array",
        f"a reserved `std::vector` ({min(vector):.2f} to {max(vector):.2f} times the array)",
        f"`std::stack` ({min(stack):.2f} to {max(stack):.2f} times)",
        f"A rejected push costs {exception:.0f} ns as an exception, "
        f"{exception_ratio:,.0f} times a `bool` check ({boolean:.3f} ns)",
    ]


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
