"""Writers of the packed texts that table cells hold."""


def joined(values, separator="|"):
    return separator.join(map(str, values)) or "0"


def cost(*pairs):
    """cost((GOLD, 100), ...) is "12:100|..."; a count of 0 is left out."""
    return joined(f"{item}:{count}" for item, count in pairs if count)


def award(*pairs):
    """award((GOLD, 100), ...) is "1:12:100|..."; a count of 0 is left out."""
    return joined(f"1:{item}:{count}" for item, count in pairs if count)


def numbered(key, rows, first=1):
    return [{key: number, **row} for number, row in enumerate(rows, first)]
