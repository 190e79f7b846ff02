"""Assembles the content folder that the programs read.

usage: build_content.py SOURCE TARGET

Data files are copied. Each Python module in SOURCE/tables that has a `tables()` function contributes the tables that
it returns, as {name: rows}; they follow the rows of a hand-written table of the same name.
"""
import importlib
import json
import sys
from pathlib import Path

NOT_DATA = {".py", ".pyc", ".md", ".txt"}


def data_files(source):
    return {path.relative_to(source): path.read_bytes()
            for path in source.rglob("*") if path.is_file() and path.suffix not in NOT_DATA}


def add_generated_tables(files, folder):
    sys.path.insert(0, str(folder))
    for script in sorted(folder.glob("*.py")):
        generate = getattr(importlib.import_module(script.stem), "tables", dict)
        for name, rows in generate().items():
            path = Path("tables", name + ".json")
            rows = json.loads(files.get(path, "[]")) + rows
            lines = ",\n".join(json.dumps(row, ensure_ascii=False) for row in rows)
            files[path] = f"[\n{lines}\n]\n".encode()


def mirror(files, target):
    for stale in [path for path in target.rglob("*") if path.is_file() and path.relative_to(target) not in files]:
        stale.unlink()
    for name, data in files.items():
        path = target / name
        if not path.exists() or path.read_bytes() != data:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)


if __name__ == "__main__":
    source, target = map(Path, sys.argv[1:])
    files = data_files(source)
    add_generated_tables(files, source / "tables")
    mirror(files, target)
