#!/usr/bin/env bash
# Refuses an include against the layer order of layers.txt: a file of
# src/<layer> (or tests/<layer>, which build on the same library) may
# include only its own folder and the folders its layer builds on, directly
# or through them. The link catches a call upward; this catches a header
# used for a constant or an inline type alone, which the link cannot see.
# A header of the program is written "layer/name.h": the forms
# "../layer/name.h" and <layer/name.h> would slip past the order, so they
# are refused too. Below the shell no file names the MainForm global: a
# function works on the form it is given.
# tests/fuzz builds on the shell.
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
other_form = re.compile(r'^\s*#\s*include\s*(?:"(?:\.\./)+|<)([a-z_]+)/')
global_form = re.compile(r'(^|[^A-Za-z0-9_])MainForm([^A-Za-z0-9_]|$)')
may_name_global = {"shell", "qt"}
faults = []
for top in ("src", "tests"):
    for layer in sorted(os.listdir(top)):
        folder = os.path.join(top, layer)
        if not os.path.isdir(folder) or layer == "data":
            continue
        # The fuzz targets link the whole program below the Qt face.
        if (top, layer) == ("tests", "fuzz"):
            layer = "shell"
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
                m = other_form.match(text)
                if m and m.group(1) in bases:
                    faults.append(f"{path}:{number}: write the include as \"{m.group(1)}/...\"")
                if layer not in may_name_global and global_form.search(text):
                    faults.append(f"{path}:{number}: names the MainForm global; pass the form (or grid) instead")
for fault in faults:
    print(fault)
if faults:
    print(f"{len(faults)} line(s) against the layer order (layers.txt)")
    sys.exit(1)
PY
