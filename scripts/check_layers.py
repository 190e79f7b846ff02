#!/usr/bin/env python3
"""Fails when an include points up the layers of docs/architecture.md, lowest first below.

Folders of one layer may include each other; an include that only points down cannot close a cycle between layers.
The local server may use only the protocol, the tables and the engine's core.
"""
import pathlib
import re
import sys

LAYERS = [
    ["engine"],
    ["platform", "config", "proto"],
    ["app", "ui", "assets", "net", "player"],
    ["battle"],
    ["screens"],
    ["main.cpp"],
]
SERVER_MAY_USE = ("proto/", "config/", "engine/core/", "server/")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)

root = pathlib.Path(__file__).resolve().parent.parent
layerOf = {folder: level for level, folders in enumerate(LAYERS) for folder in folders}


def Sources(folder):
    return sorted(p for p in (root / folder).rglob("*") if p.suffix in (".h", ".cpp"))


def Includes(path):
    return INCLUDE.findall(path.read_text(encoding="utf-8"))


def Top(include):
    return include.split("/", 1)[0]


faults = []
for path in Sources("src"):
    here = path.relative_to(root / "src").as_posix()
    for include in Includes(path):
        top, own = Top(include), Top(here)
        if top not in layerOf:
            continue
        if layerOf[top] > layerOf[own]:
            faults.append(f"src/{here} includes {include}, a higher layer")

for path in Sources("server"):
    for include in Includes(path):
        if Top(include) in layerOf and not include.startswith(SERVER_MAY_USE):
            faults.append(f"{path.relative_to(root).as_posix()} includes {include}, which the server may not use")


for fault in faults:
    print(fault)
print(f"{len(faults)} layer faults")
sys.exit(1 if faults else 0)
