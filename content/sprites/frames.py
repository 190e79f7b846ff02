"""Quality frames and backgrounds, summon cards, and the small marks of the fixed atlases."""
from layers import CLASS_COLOUR, INK, QUALITY, atlas, box, disc, element, emoji, glow, label, path, svg
from roster import CLASSES

CARD = dict(width=220, height=300)
CARD_BOX = "220 300"
SHIELD = "M64 6 L114 22 V62 Q114 102 64 122 Q14 102 14 62 V22 Z"
GRADES = {"A": 2, "S": 3, "SS": 4}
CAMPS = {"Hero_Warrior": ("⚔", 1), "Hero_Magic": ("🔮", 5), "Hero_Commander": ("🚩", 2), "Toops_Human": ("🏰", 1),
         "Toops_Woods": ("🌲", 3), "Toops_Beast": ("🐾", 8), "Toops_Ice": ("❄", 4), "Toops_Demon": ("🔥", 7),
         "Toops_Ghost": ("💀", 5)}


def tile(_light, plain, dark):
    return svg(glow(plain, dark), box(4, 16, fill="url(#glow)")), dict(slice=22)


def tile_border(light, plain, _dark):
    return svg(box(5, 16, stroke=INK, stroke_width=9), box(5, 16, stroke=plain, stroke_width=6),
               box(7, 14, stroke=light, stroke_width=2)), dict(slice=22)


def medal(_light, plain, dark):
    return svg(glow(plain, dark), disc(60, "url(#glow)"))


def medal_border(light, plain, _dark):
    return svg(disc(59, stroke=INK, stroke_width=9), disc(59, stroke=plain, stroke_width=6), disc(57, stroke=light, stroke_width=2))


def ribbon(light, plain, dark):
    return svg(glow(plain, dark), box(2, 12, 160, 48, "url(#glow)", stroke=light, stroke_width=2), box="160 48"), dict(size="160 48", slice=14)


def card(*shapes, layers=""):
    return svg(*shapes, box=CARD_BOX) + layers, dict(size=CARD_BOX)


def card_face(_light, plain, dark):
    return card(glow(plain, dark), box(6, 18, fill="url(#glow)", **CARD))


def card_border(light, plain, _dark):
    return card(box(7, 18, stroke=INK, stroke_width=12, **CARD), box(7, 18, stroke=plain, stroke_width=8, **CARD),
                box(14, 12, stroke=light, stroke_width=2, **CARD))


def card_back(light, plain, dark):
    return card(glow(plain, dark), box(6, 18, fill="url(#glow)", stroke=light, stroke_width=7, **CARD),
                path("M110 34 L190 150 L110 266 L30 150 Z", dark, light, 3), layers=emoji("🏰", 0.42))


def card_backs():
    """Two backs: the plain one for heroes up to blue, the rare one from purple on. Face down, a card may promise no more
    than the least quality dealt on its back, so each back wears that quality's colours."""
    return {"kapaibeimian1": card_back(*QUALITY[2]), "kapaibeimian2": card_back(*QUALITY[3])}


def graded_card(grade):
    light, plain, dark = QUALITY[GRADES[grade]]
    return card(glow(plain, dark), box(5, 18, fill="url(#glow)", stroke=light, stroke_width=6, **CARD),
                layers=label(grade, 0.14, "0.8 0.9"))


def crest(glyph, colour):
    return svg(glow(colour, INK), path(SHIELD, "url(#glow)", "#f3e3b5", 6)) + emoji(glyph, 0.54, "0.5 0.54")


def dot(fill):
    return svg(disc(50, fill, stroke=INK, stroke_width=18)), dict(size="20 20")


def squad_badge(rank):
    stripes = (element("path", d=f"M38 {y} L64 {y + 13} L90 {y}", fill="none", stroke="#fff3c4", stroke_width=8)
               for y in range(60 - 7 * rank, 60 + 7 * rank, 14))
    return svg(glow(*QUALITY[rank][1:]), path(SHIELD, "url(#glow)", QUALITY[rank][0], 6), *stripes)


def by_quality(name, draw):
    return {name.format(quality): draw(*colours) for quality, colours in QUALITY.items()}


def atlases():
    families = dict(ItemBg=tile, ItemBorder=tile_border, EquipBg=tile, EquipBorder=tile_border, SkillBg=tile,
                    SkillBorder=tile_border, SkillBgA=ribbon, HeroHeadBg=tile, HeroHeadBorder=tile_border,
                    HeroHeadBgA=tile, HeroHeadBorderA=tile_border)
    return {name: atlas(by_quality(name + "{}", draw)) for name, draw in families.items()} | {
        "SkillIcon": atlas(by_quality("skillgrouppinzhi{}", tile)),
        "Common": atlas({f"troopsbg_{grade}": graded_card(grade) for grade in GRADES} |
                        {f"skill_{grade}": medal(*QUALITY[quality]) + medal_border(*QUALITY[quality]) + label(grade, 0.55)
                         for grade, quality in GRADES.items()}),
        "CampIcon": atlas({f"Camp{cls}": crest(kind.emoji, CLASS_COLOUR[cls]) for cls, kind in CLASSES.items()} |
                          {name: crest(glyph, CLASS_COLOUR[cls]) for name, (glyph, cls) in CAMPS.items()}, "64 64"),
        "CallHero": atlas(by_quality("kapai{}", card_face) | by_quality("kapai{}_1", card_border) |
                          card_backs() | {"dian2": dot("#ffd75e"), "dian3": dot("#6d7280")} |
                          {f"Badge{rank}": squad_badge(rank) for rank in QUALITY}),
    }
