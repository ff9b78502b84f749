#!/usr/bin/env python3
"""Fails when source units include each other in a circle.

A unit is a header and the .cpp of the same name (src/db/dBase.h and src/db/dBase.cpp are the unit
db/dBase). An edge runs from a unit to every unit whose header one of its files includes with
#include "x/y.h". Every strongly connected component of more than one unit is a circle and is
printed.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def unit_graph(src):
    units = {}
    for path in src.rglob("*"):
        if path.suffix in (".h", ".cpp", ".hpp"):
            unit = path.relative_to(src).with_suffix("").as_posix()
            units.setdefault(unit, set())
    for path in src.rglob("*"):
        if path.suffix not in (".h", ".cpp", ".hpp"):
            continue
        unit = path.relative_to(src).with_suffix("").as_posix()
        for target in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            other = pathlib.PurePosixPath(target).with_suffix("").as_posix()
            # A .cpp including its own header is the unit itself, no edge.
            if other in units and other != unit:
                units[unit].add(other)
    return units


def strongly_connected(graph):
    # Tarjan's algorithm, iterative so that a deep chain of includes cannot overflow the stack.
    index, low, on_stack, stack, components = {}, {}, set(), [], []
    counter = 0
    for root in sorted(graph):
        if root in index:
            continue
        work = [(root, iter(sorted(graph[root])))]
        index[root] = low[root] = counter
        counter += 1
        stack.append(root)
        on_stack.add(root)
        while work:
            node, successors = work[-1]
            advanced = False
            for succ in successors:
                if succ not in index:
                    index[succ] = low[succ] = counter
                    counter += 1
                    stack.append(succ)
                    on_stack.add(succ)
                    work.append((succ, iter(sorted(graph[succ]))))
                    advanced = True
                    break
                if succ in on_stack:
                    low[node] = min(low[node], index[succ])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                components.append(sorted(component))
    return components


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    graph = unit_graph(src)
    circles = [c for c in strongly_connected(graph) if len(c) > 1]
    for circle in circles:
        print("include circle: " + " <-> ".join(circle))
    if circles:
        return 1
    print(f"no include circle among {len(graph)} units")
    return 0


if __name__ == "__main__":
    sys.exit(main())
