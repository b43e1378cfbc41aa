#!/usr/bin/env python3
"""Prints each benchmark's fastest repetition as time per operation and as a
ratio to the floor of the same workload, since absolute times vary between
machines. The fastest repetition is the one the machine disturbed least."""

import json
import sys

# The reference each workload is measured against.
FLOORS = {
    "FillDrain": "FillDrain<CheckedArrayStack>",
    "PushPop": "PushPop<CheckedArrayStack>",
    "RejectedPush": "RejectedPushBool",
}


def workload(name):
    return next(prefix for prefix in FLOORS if name.startswith(prefix))


def main(path):
    with open(path, encoding="utf-8") as results:
        benchmarks = json.load(results)["benchmarks"]
    ns_per_op = {}
    for b in benchmarks:
        if b["run_type"] == "iteration":
            ns = 1e9 / b["items_per_second"]
            ns_per_op[b["run_name"]] = min(ns, ns_per_op.get(b["run_name"], ns))
    print("| Benchmark | ns per operation | ratio to floor |")
    print("|---|---:|---:|")
    prefixes = list(FLOORS)
    # Each workload together, its floor first.
    order = sorted(
        ns_per_op, key=lambda n: (prefixes.index(workload(n)), n != FLOORS[workload(n)], n)
    )
    for name in order:
        ns = ns_per_op[name]
        floor = ns_per_op[FLOORS[workload(name)]]
        print(f"| `{name}` | {ns:.3f} | {ns / floor:.2f} |")


if __name__ == "__main__":
    main(sys.argv[1])
