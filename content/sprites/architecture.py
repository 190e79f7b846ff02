"""The player's buildings, level by level. Each stands around (64, 96) of a square; the light comes from the upper left."""
from layers import atlas, element, emoji, svg

# Lit and shaded.
WOOD, PLASTER, STONE, MARBLE = ("#b98550", "#8a5c36"), ("#f3e4c2", "#cdb88f"), ("#c3c7cf", "#8f96a6"), ("#f1eee6", "#bdb9c4")
BLUE, RED, GREEN, STRAW, GOLD = (("#4f8fe6", "#2f5fb0"), ("#dc5f48", "#a63c30"), ("#58b08a", "#36806a"),
                                 ("#e8c262", "#b98f3a"), ("#ffd75e", "#dd9f2a"))
DARK, EARTH = "#3a2a26", "#a98258"
WALLS = {1: WOOD, 2: STONE, 3: MARBLE}


def shape(outline, fill, **paint):
    return element("path", d=outline, fill=fill, **paint)


def line(outline, colour, width=2):
    return shape(outline, "none", stroke=colour, stroke_width=width, stroke_linecap="round")


def rect(x, y, width, height, fill, **paint):
    return element("rect", x=x, y=y, width=width, height=height, fill=fill, **paint)


def oval(x, y, rx, ry, fill, **paint):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **paint)


# In all that follows, x is a part's middle and y its foot.
def block(x, y, width, height, tone):
    courses = "".join(f"M{x - width / 2 + 1} {y - up}h{width - 2}" for up in range(7, int(height), 7))
    return (rect(x - width / 2, y - height, width, height, tone[0], stroke=DARK, stroke_width=0.8)
            + rect(x + width / 5, y - height, width * 0.3, height, tone[1])
            + (shape(courses, "none", stroke=DARK, stroke_width=0.6, stroke_opacity=0.25) if courses else ""))


def roof(x, y, width, height, tone, ridge=0.0):
    half, top = width / 2, width * ridge / 2
    return (shape(f"M{x - half} {y}Q{x} {y + 4} {x + half} {y}L{x + top} {y - height}H{x - top}Z", tone[0], stroke=DARK, stroke_width=0.8)
            + shape(f"M{x + half * 0.4} {y + 1.6}L{x + half} {y}L{x + top} {y - height}H{x + top * 0.6}Z", tone[1]))


def arch(x, y, width, height, fill=DARK):
    return shape(f"M{x - width / 2} {y}v{width / 2 - height}a{width / 2} {width / 2} 0 0 1 {width} 0V{y}Z", fill)


def flag(x, y, tone=BLUE):
    return line(f"M{x} {y}v-13", DARK, 1.2) + shape(f"M{x} {y - 13}l11 3.5l-11 3.5Z", tone[0])


def battlement(x, y, width, tone):
    count = max(3, round(width / 9))
    step = (width - 5) / (count - 1)
    return "".join(block(x - width / 2 + 2.5 + i * step, y - 4, 5, 4, tone) for i in range(count)) + block(x, y, width, 5, tone)


def turret(x, y, width, height, walls, cap):
    return (block(x, y, width, height, walls) + arch(x - 1, y - height * 0.55, width / 4, width / 2.2)
            + roof(x, y - height, width + 6, width * 1.05, cap))


def house(x, y, width, height, walls, cap):
    windows = "".join(rect(x + side * width * 0.3 - 3, y - height * 0.7, 6, 7, "#ffe9a0", stroke=DARK, stroke_width=0.8) for side in (-1, 1))
    return (block(x, y, width, height, walls) + arch(x, y, 11, min(17, height - 3)) + (windows if width > 36 else "")
            + roof(x, y - height, width + 10, width * 0.42, cap, 0.6))


def yard(fill=EARTH):
    return oval(64, 100, 58, 22, fill)


def nuggets(*places):
    return "".join(shape(f"M{x - 6} {y}l2 -8l6 -3l5 6l-2 6Z", GOLD[0], stroke=GOLD[1], stroke_width=1.2) for x, y in places)


def city(level):
    walls, cap = (MARBLE if level == 3 else STONE), BLUE
    keep = 30 + 8 * level
    parts = [oval(64, 100, 61, 23, "#9a9484")]
    if level > 1:
        parts += [turret(x, 84, 15, 22 + 6 * level, walls, cap) for x in (34, 94)]
    parts += [block(64, 92, 40, keep, walls), roof(64, 92 - keep, 48, 22, GOLD if level == 3 else cap), flag(64, 71 - keep),
              *(arch(x, 110 - keep, 5, 10) for x in (54, 64, 74)),
              block(64, 112, 80, 20, walls), battlement(64, 93, 80, walls), arch(64, 112, 22, 20, walls[1]), arch(64, 112, 16, 17, "#6b4226"),
              line("M64 96v16", DARK, 1), *(shape(f"M{x} 95h7v12l-3.5 -3l-3.5 3Z", cap[0]) for x in (41, 80))]
    return parts + [turret(x, 113, 19, 27 + 2 * level, walls, cap) for x in (21, 107)]


def farm(level):
    wheat = "".join(f"M{x + row * 2} {104 + row * 6}v-7" for row in range(3) for x in range(26, 46 + 18 * level, 5))
    mill = block(98, 94, 18, 40, PLASTER) + roof(98, 54, 24, 14, RED) + line("M82 40l32 32M114 40l-32 32", WOOD[0], 5)
    return [yard("#86603c"), mill if level == 3 else roof(98, 94, 26, 24, STRAW, 0.3) if level == 2 else "",
            house(52, 94, 50, 26, PLASTER, STRAW if level == 1 else RED), line(wheat, STRAW[0], 3)]


def factory(level):
    towers = [turret(x, 100, 20, 42, WALLS[level], RED) for x in (104, 24)[:level - 1]]
    return [yard(), *towers, house(64, 108, 68, 32, WALLS[level], RED), flag(64, 48)]


def train(level):
    tents = [roof(x, 90, 40, 32, RED) + arch(x, 91, 9, 14) for x in (26, 102)[:level - 1]]
    target = line("M98 116l4 -16l4 16", WOOD[1], 2.5) + "".join(oval(102, 100, r, r, c) for r, c in ((11, "#fff"), (8, RED[0]), (5, "#fff"), (2, RED[0])))
    return [yard(), *tents, block(58, 108, 58, 22, PLASTER), roof(58, 86, 70, 36, BLUE), shape("M47 108l11 -20l11 20Z", DARK), flag(58, 51, RED), target]


def arrow_tower(level):
    walls, top = WALLS[level], 66 - 6 * level
    return [oval(64, 102, 36, 15, EARTH), block(64, 108, 44, 12, STONE), block(64, 98, 34, 98 - top, walls), arch(64, 108, 12, 19),
            arch(62, top + 18, 5, 12), block(64, top - 6, 36, 14, (DARK, DARK)), battlement(64, top, 48, walls),
            roof(64, top - 18, 54, 24, (STRAW, BLUE, GOLD)[level - 1])]


def hospital(level):
    wings = [house(x, 98, 30, 26, PLASTER, GREEN) for x in (102, 26)[:level - 1]]
    return [yard("#9a9484"), *wings, house(64, 108, 62, 34, MARBLE, GREEN)]


def mine(level):
    crane = line("M98 92V44L72 54M98 60L84 50M74 54v10", WOOD[1], 4) if level == 3 else ""
    return [yard(), shape("M14 104L28 66L56 48L88 56L112 102Q64 114 14 104Z", STONE[0]), shape("M70 52L88 56L112 102L84 108Z", STONE[1]), crane,
            arch(58, 108, 30, 34), line("M42 108V76H74V108", WOOD[0], 5), nuggets(*((92, 112), (102, 108), (24, 112), (97, 102), (34, 116))[:2 * level])]


def spire(level):
    walls, top = (MARBLE if level == 3 else STONE), 70 - 6 * level
    trim = GOLD if level > 1 else BLUE
    return [oval(64, 102, 36, 15, "#9a9484"), block(64, 110, 52, 9, walls), roof(64, 101, 40, 101 - top, walls, 0.55),
            arch(63, 92, 8, 20, "#7fe0ff"), shape(f"M52 {top + 2}L42 {top - 14}L56 {top - 6}H72L86 {top - 14}L76 {top + 2}Z", trim[0], stroke=trim[1], stroke_width=1.5)]


def slot():
    stones = "".join(oval(64 + x, 96 + y, 7, 5, STONE[0], stroke=STONE[1], stroke_width=1.5) for x, y in
                     ((-48, 0), (-38, -15), (-14, -23), (14, -23), (38, -15), (48, 0), (38, 15), (14, 23), (-14, 23), (-38, 15)))
    return [oval(64, 96, 50, 25, "#86603c"), oval(64, 96, 41, 19, "#c29c68"), stones, line("M64 98V70", WOOD[1], 5), block(64, 76, 38, 28, PLASTER)]


def scaffold():
    return [yard(), block(64, 106, 52, 22, STONE), block(54, 84, 32, 10, STONE), line("M32 110V52M96 110V52M32 86L96 60", WOOD[1], 4),
            line("M24 60H104M24 86H104", WOOD[0], 5)]


def deposit():
    return [yard("#8c7a62"), shape("M16 104L28 70L50 62L62 42L88 52L98 76L112 104Q64 120 16 104Z", "#9d97a0"),
            shape("M70 46L88 52L98 76L112 104L78 112L84 78Z", "#726d7e"), nuggets((42, 86), (66, 66), (62, 98), (90, 92), (30, 110), (84, 116), (54, 80))]


def rubble():
    return [block(50, 106, 34, 26, STONE), block(80, 108, 30, 13, STONE), block(28, 114, 14, 8, STONE), block(100, 117, 16, 8, STONE)]


def picture(parts, badge=""):
    return svg(*parts) + badge, {"pivot": "0.5 0.25", "outline": 2, "outlineColor": "#2a2233"}


def atlases():
    levelled = {"City": city, "Farm": farm, "Factory": factory, "Train": train, "JianTower": arrow_tower, "Hospital": hospital,
                "MineralBuild": mine, "Spire": spire}
    signs = {"Factory": emoji("⚔️", 0.2, "0.5 0.52", outline=1), "Hospital": emoji("❤️", 0.18, "0.5 0.52", outline=1)}
    sprites = {f"{name}{level}": picture(draw(level), signs.get(name, "")) for name, draw in levelled.items() for level in WALLS}
    sprites |= {"slot": picture(slot(), emoji("🔨", 0.18, "0.5 0.52")), "scaffold": picture(scaffold()), "deposit": picture(deposit()),
                "wallTower": picture([block(64, 108, 56, 66, STONE), arch(62, 78, 9, 20), battlement(64, 44, 68, STONE), flag(64, 36)]),
                "wallRubble": picture(rubble())}
    return {"Buildings": atlas(sprites)}
