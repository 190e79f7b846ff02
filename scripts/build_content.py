"""Assembles the content folder that the programs read.

usage: build_content.py SOURCE TARGET

Data files are copied. Each Python module in SOURCE/tables that has a `tables()` function contributes the tables that
it returns, as {name: rows}; they follow the rows of a hand-written table of the same name. Likewise each
module in SOURCE/sprites that has an `atlases()` function contributes {atlas: Sprite elements}, and each in
SOURCE/maps that has a `templates()` function {file name: templates}.
"""
import importlib
import json
import sys
from pathlib import Path

NOT_DATA = {".py", ".pyc", ".md", ".txt"}


def data_files(source):
    return {path.relative_to(source): path.read_bytes()
            for path in source.rglob("*") if path.is_file() and path.suffix not in NOT_DATA}


def generated(folder, function):
    """(module, name, entries) for all that `function` returns in the modules of the folder."""
    sys.path.insert(0, str(folder))
    for script in sorted(folder.glob("*.py")):
        for name, entries in getattr(importlib.import_module(script.stem), function, dict)().items():
            yield script.stem, name, entries


def add_generated_tables(files, folder):
    for _, name, rows in generated(folder, "tables"):
        path = Path("tables", name + ".json")
        rows = json.loads(files.get(path, "[]")) + rows
        lines = ",\n".join(json.dumps(row, ensure_ascii=False) for row in rows)
        files[path] = f"[\n{lines}\n]\n".encode()


def add_generated_sprites(files, folder):
    for module, name, sprites in generated(folder, "atlases"):
        lines = "\n".join(sprites)
        files[Path("sprites", module, name + ".xml")] = f'<Atlas name="{name}">\n{lines}\n</Atlas>\n'.encode()


def add_generated_maps(files, folder):
    for _, name, templates in generated(folder, "templates"):
        lines = "\n".join(templates)
        files[Path("maps", name + ".xml")] = f"<Templates>\n{lines}\n</Templates>\n".encode()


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
    add_generated_sprites(files, source / "sprites")
    add_generated_maps(files, source / "maps")
    mirror(files, target)
