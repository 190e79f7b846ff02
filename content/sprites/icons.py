"""The icons that the tables name, drawn from the lists in content/tables."""
import buildings
import equipment
import items
import levels
import research
import shop
import skills
from frames import medal, medal_border
from layers import CLASS_COLOUR, INK, QUALITY, atlas, box, disc, element, emoji, glow, path, svg
from roster import FOLLOWERS, HEROES, MONSTERS, PORTRAITS, SOLDIER_LINES, TROOPS, WHOLE_FIGURES

STAT_EMOJI = ("❤", "⚔", "🛡", "🔮", "🌀", "🎯")  # hit points, attack, defence, spell power, magic defence, dexterity
DRILL_EMOJI = ("❤", "⚔", "🛡", "🌀")
GUIDE_FACES = ("😺", "😼", "😸", "😻")
SHOULDERS = "M22 126 Q20 82 48 76 H80 Q108 82 106 126 Z"
PUZZLE = "M18 26 H50 A14 14 0 1 1 76 26 H106 V54 A14 14 0 1 1 106 82 V114 H18 V82 A14 14 0 1 0 18 54 Z"
TOWER = "M36 122 L42 66 H34 V48 H46 V55 H58 V48 H70 V55 H82 V48 H94 V66 H86 L92 122 Z"
# Items that share a picture with others, and take the colour of their quality.
DYED = {*items.HERO_EXP, *items.EQUIP_EXP, *items.DUSTS, *items.GEAR_BOXES.values(), items.FRAGMENT_CHOICE}


def head(glyph):
    return emoji(glyph, 0.82, outline=2)


def bust(glyph, colour, weapon=""):
    held = emoji(weapon, 0.38, "0.79 0.22", outline=2) if weapon else ""
    if glyph in WHOLE_FIGURES:
        return emoji(glyph, 0.92, outline=2) + held
    body = svg(path(SHOULDERS, colour), path("M50 77 L64 104 L78 77 Z", "#f3e3b5", width=3))
    return body + emoji(glyph, 0.64, "0.5 0.64", outline=2) + held


def pips(count):
    """A row of small diamonds along the bottom edge."""
    return svg(*(path(f"M{x} 104 l10 10 l-10 10 l-10 -10 Z", "#ffd75e", width=3) for x in range(75 - 11 * count, 64 + 11 * count, 22)))


def round_icon(glyph, quality):
    return medal(*QUALITY[quality]) + medal_border(*QUALITY[quality]) + emoji(glyph, 0.56, outline=2)


def item_icon(item):
    light = QUALITY[item.quality][0]
    if item.kind == items.FRAGMENT:
        return svg(path(PUZZLE, light), scale=0.86) + emoji(item.emoji, 0.5, "0.52 0.46", outline=2)
    return emoji(item.emoji, 0.72, outline=2, **(dict(colorize=light) if item.id in DYED else {}))


def piece_icon(glyph, quality):
    sparkle = emoji("✨", 0.28, "0.76 0.76") if quality >= 4 else ""
    return emoji(glyph, 0.7, outline=3, outlineColor=QUALITY[quality][0] if quality > 1 else INK) + sparkle


def item_icons():
    pieces = {f"Item{items.equipment(quality, *kind)}": piece_icon(glyph, quality)
              for kind, (_, glyph, _) in equipment.KINDS.items() for quality in QUALITY}
    gifts = {f"libao_{n + 1}": emoji("🎁", 0.82, hue=hue, outline=2) for n, hue in enumerate((0, 90, 180, 270))}
    return {f"Item{item.id}": item_icon(item) for item in items.ITEMS} | pieces | gifts


def skill_icon(group):
    _, plain, dark = QUALITY[group.quality]
    return svg(glow(plain, dark), box(9, 12, fill="url(#glow)"), disc(44, "#ffffff", fill_opacity=0.14)) + emoji(group.emoji, 0.62, outline=2)


def building_icon(building):
    if not building.sprite.endswith("Tower") and not building.sprite.startswith("Tower"):
        return emoji(building.emoji, 0.8, outline=2)
    return svg(path(TOWER, "#c9c3b8"), path("M54 122 V102 A10 10 0 0 1 74 102 V122 Z", "#5b4636", width=3)) + emoji(building.emoji, 0.5, "0.5 0.73", outline=2)


def crystal_pile(count):
    places = ("0.5 0.7", "0.35 0.5", "0.65 0.5", "0.22 0.28", "0.78 0.28", "0.5 0.28")
    layouts = {1: ["0.5 0.5"], 2: ["0.36 0.56", "0.64 0.44"], 3: ["0.5 0.66", "0.32 0.36", "0.68 0.36"]}
    return "".join(emoji("💎", 0.5 if count < 4 else 0.4, at, outline=2) for at in layouts.get(count, places[:min(count - 1, 5)] + places[5:]))


def bodies():
    figures = [(hero, hero.cls) for hero in HEROES] + [(line, cls) for cls, line in SOLDIER_LINES.items()]
    return ({it.model: bust(it.emoji, CLASS_COLOUR[cls], it.weapon) for it, cls in figures} |
            {troop.model: head(troop.emoji) for troop in TROOPS} |
            {it.model + "_head": head(it.emoji) for it in (*HEROES, *SOLDIER_LINES.values(), *TROOPS)})


def atlases():
    icons = item_icons()
    lines = SOLDIER_LINES.values()
    return {
        "ItemIcon": atlas(icons),
        # The recharge rewards look their items up here.
        "Common": atlas({f"Item{item}": element("Use", sprite=f"ItemIcon[Item{item}]") for item in shop.RECHARGE_ITEMS}),
        "SkillIcon": atlas({group.icon: skill_icon(group) for group in skills.GROUPS}),
        "HeroBodyIcon": atlas(bodies(), "160 160"),
        "HeroIcon": atlas({hero.model + "_head": head(hero.emoji) for hero in HEROES}),
        "SoldierIcon": atlas({line.model: head(line.emoji) + emoji(line.weapon, 0.36, "0.79 0.21", outline=2) for line in lines}),
        "SoldierHeadIcon": atlas({f"{line.model}{grade}_head": head(line.emoji) + pips(grade) for line in lines for grade in (1, 2, 3)}),
        "MonsterIcon": atlas({monster.model: head(monster.emoji) for monster in MONSTERS}),
        "PlayerHeadIcon": atlas({it.model: bust(it.emoji, CLASS_COLOUR[n]) for n, it in enumerate(PORTRAITS, 1)} |
                                {it.model + "_head": head(it.emoji) for it in PORTRAITS} |
                                {it.model: head(it.emoji) for it in FOLLOWERS}),
        "TowerIcon": atlas({building.sprite: building_icon(building) for building in buildings.BUILDINGS}),
        "TechIcon": atlas({f"Tech{n}": head(science[1]) for n, science in enumerate(research.SCIENCES, 1)}),
        "SoldierTechIcon": atlas({f"Drill{n}": head(glyph) for n, glyph in enumerate(DRILL_EMOJI, 1)}),
        "EncIcon": atlas({f"Enchant{n}": round_icon(each[1], 3) for n, each in enumerate(equipment.SETS, 1)}),
        "StarIcon": atlas({f"Stage{n}": round_icon(glyph, 4 if n == 6 else 2) for n, glyph in enumerate(STAT_EMOJI, 1)}),
        "PayCrystalIcon": atlas({f"Crystal{n}": crystal_pile(n) for n in range(1, len(shop.CRYSTAL_PACKS) + 1)}, "200 200"),
        "GuideIcon": atlas({f"GuideIcon{n}": bust(face, CLASS_COLOUR[7], "📜") for n, face in enumerate(GUIDE_FACES, 1)}, "320 320"),
        "DungeonsIcon": atlas({f"Copy{kind}": round_icon(glyph, 4) for kind, glyph in zip(levels.COPIES, ("💰", "🧪", "🧰"))}),
    }
