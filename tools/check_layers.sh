#!/usr/bin/env bash
# Refuses an include against the layer order of layers.txt: a file of
# src/<layer> (or tests/<layer>, which build on the same library) may
# include only its own folder and the folders its layer builds on, directly
# or through them. The link catches a call upward; this catches a header
# used for a constant or an inline type alone, which the link cannot see.
set -euo pipefail
cd "$(dirname "$0")/.."
python3 - <<'PY'
import os, re, sys

bases = {}
for line in open("layers.txt", encoding="utf-8"):
    m = re.match(r"^([a-z]+):(.*)$", line)
    if m:
        bases[m.group(1)] = m.group(2).split()

def reach(layer, seen=None):
    seen = set() if seen is None else seen
    for base in bases[layer]:
        if base not in seen:
            seen.add(base)
            reach(base, seen)
    return seen

allowed = {layer: reach(layer) | {layer} for layer in bases}
include = re.compile(r'^\s*#\s*include\s*"([a-z_]+)/')
faults = []
for top in ("src", "tests"):
    for layer in sorted(os.listdir(top)):
        folder = os.path.join(top, layer)
        if not os.path.isdir(folder) or layer == "data":
            continue
        if layer not in allowed:
            faults.append(f"{folder}: a folder that layers.txt does not list")
            continue
        for name in sorted(os.listdir(folder)):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            for number, text in enumerate(open(path, encoding="utf-8", errors="replace"), 1):
                m = include.match(text)
                if m and m.group(1) in bases and m.group(1) not in allowed[layer]:
                    faults.append(f"{path}:{number}: {layer} includes {m.group(1)}/, above it")
for fault in faults:
    print(fault)
if faults:
    print(f"{len(faults)} include(s) against the layer order (layers.txt)")
    sys.exit(1)
PY
