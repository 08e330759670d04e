#!/usr/bin/env python3
"""The picture of the game's modules: reads the #include lines under src/ and
prints one line per module edge ("field -> gfx"). A module is a directory
under src/; the files at the top of src/ (main.cpp and its helpers) are the
module "main".

It fails (exit status 1) when
  - an edge goes up the layers below (a lower module using a higher one),
  - the modules include each other in a circle,
  - a module is missing from the layers (a new module must be placed),
  - gfx uses input or sound (drawing onto a picture, nothing more).
Circles of files inside one module (a file and its header count as one unit)
are listed as notes: parts of one module may use each other.

Usage: include_graph.py [--dot] [SRC_DIR]
"""
import argparse
import os
import re
import sys

# From the top down; modules on one line may use each other as long as they
# form no circle.
LAYERS = [
    ["main"],
    ["field", "town", "screens"],
    ["scenes"],
    ["ui"],
    ["gfx"],
    ["input", "sound"],
    ["shell"],
    ["settings"],
    ["data"],
    ["lang"],
    ["platform"],
]
RANK = {module: rank for rank, line in enumerate(LAYERS) for module in line}
# Modules a module may not use even though they sit below it: drawing knows
# nothing of the keys or the sound.
NEVER = {
    "gfx": {"input", "sound"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def module_of(path):
    """'field/map_scene.h' -> 'field'; 'game_scenes.h' -> 'main'."""
    return path.split("/", 1)[0] if "/" in path else "main"


def unit_of(path):
    return os.path.splitext(path)[0]


def read_includes(src):
    """(file, included file) pairs, paths relative to src."""
    pairs = []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            full = os.path.join(root, name)
            rel = os.path.relpath(full, src).replace(os.sep, "/")
            with open(full, encoding="utf-8", errors="replace") as f:
                for target in INCLUDE.findall(f.read()):
                    if os.path.exists(os.path.join(src, target)):
                        pairs.append((rel, target))
    return pairs


def circles(edges):
    """The strongly connected parts of more than one node (Tarjan)."""
    graph = {}
    for a, b in edges:
        graph.setdefault(a, set()).add(b)
        graph.setdefault(b, set())
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            part = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                part.append(w)
                if w == v:
                    break
            if len(part) > 1:
                found.append(sorted(part))

    sys.setrecursionlimit(10000)
    for v in sorted(graph):
        if v not in index:
            visit(v)
    return sorted(found)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("src", nargs="?", default=os.path.join(os.path.dirname(__file__), "..", "src"))
    parser.add_argument("--dot", action="store_true", help="print the module graph for graphviz instead")
    args = parser.parse_args()

    pairs = read_includes(args.src)
    module_edges = {}
    for a, b in pairs:
        ma, mb = module_of(a), module_of(b)
        if ma != mb:
            module_edges.setdefault((ma, mb), []).append(f"{a} includes {b}")
    unit_edges = {(unit_of(a), unit_of(b)) for a, b in pairs if unit_of(a) != unit_of(b)}

    if args.dot:
        print("digraph modules {")
        for a, b in sorted(module_edges):
            print(f'  "{a}" -> "{b}";')
        print("}")
    else:
        for a, b in sorted(module_edges):
            print(f"{a} -> {b}")

    faults = []
    modules = {m for edge in module_edges for m in edge} | {module_of(a) for a, _ in pairs}
    for m in sorted(modules - set(RANK)):
        faults.append(f"module {m} is in no layer: place it in LAYERS")
    for (a, b), why in sorted(module_edges.items()):
        if a in RANK and b in RANK and RANK[a] > RANK[b]:
            faults.append(f"{a} -> {b} goes up the layers ({why[0]})")
        if b in NEVER.get(a, ()):
            faults.append(f"{a} -> {b} is not allowed ({why[0]})")
    for part in circles(module_edges):
        faults.append("modules in a circle: " + ", ".join(part))
    for part in circles(unit_edges):
        print("note: files in a circle: " + ", ".join(part))

    for fault in faults:
        print("FAULT: " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
