"""Equipment: the pieces, what they add for each level, their levels and stars, and the enchantment sets."""
import skills
from cells import cost, joined, numbered
from items import DUSTS, GEARS, GOLD, SET_LOCK, SLOTS, STAR_STONE, equipment
from roster import CLOTH, HEAVY, LIGHT

NECKLACE, WEAPON, CLOTHES, SHOES = SLOTS
MATERIALS = {1: "旧", 2: "精制", 3: "霜纹", 4: "曜金", 5: "龙烬"}  # by quality
WEARERS = {HEAVY: "步兵和骑兵", LIGHT: "弓兵、飞兵和野兽", CLOTH: "法师、牧师和魔物"}
LEVELS_PER_STAR = 5
FIRST_QUALITY_WITH_SKILL = 3

# (gear, slot): name, emoji, what a quality 2 piece adds for each level.
KINDS = {
    (HEAVY, NECKLACE): ("护符", "🧿", dict(Hp=30, Mdef=0.7)),
    (HEAVY, WEAPON): ("长剑", "🗡", dict(Atk=4, Tec=0.7)),
    (HEAVY, CLOTHES): ("板甲", "🛡", dict(Hp=60, Pdef=0.9)),
    (HEAVY, SHOES): ("战靴", "🥾", dict(Hp=25, Tec=0.7)),
    (LIGHT, NECKLACE): ("项链", "📿", dict(Hp=20, Mdef=0.7)),
    (LIGHT, WEAPON): ("猎弓", "🏹", dict(Atk=4.5, Tec=1)),
    (LIGHT, CLOTHES): ("皮甲", "🧥", dict(Hp=45, Pdef=0.7)),
    (LIGHT, SHOES): ("皮靴", "👢", dict(Atk=1, Tec=1)),
    (CLOTH, NECKLACE): ("指环", "💍", dict(Apk=2, Mdef=0.9)),
    (CLOTH, WEAPON): ("法杖", "🪄", dict(Atk=3, Apk=5)),
    (CLOTH, CLOTHES): ("长袍", "👘", dict(Hp=40, Pdef=0.7)),
    (CLOTH, SHOES): ("软鞋", "🥿", dict(Hp=20, Apk=1.5)),
}

# Name, emoji, and the stat kind and name that two pieces raise; four pieces give the set's skill.
SETS = [("烈阳", "🌞", 32, "攻击"), ("磐岩", "⛰", 31, "生命"), ("潮汐", "🌊", 34, "法强")]
# Stat kind: the largest value that a grade 1 enchantment rolls.
ENCHANT_ROLLS = {1: 80, 2: 8, 3: 2, 4: 8, 27: 2, 28: 3, 31: 20, 32: 20}


def piece_row(quality, gear, slot):
    piece = equipment(quality, gear, slot)
    name = MATERIALS[quality] + KINDS[gear, slot][0]
    return dict(ID=piece, Name=name, Conditiontext=f"{WEARERS[gear]}英雄可以装备。", Quality=quality, Icon=f"Item{piece}",
                Type=2, Type2=slot, Type3=gear, Ids="0", Effect="1", Usedlv=1, PowerLimit="1|2", Fighting=100 * quality,
                EquipSkill=joined(skills.equipment_skills(slot)) if quality >= FIRST_QUALITY_WITH_SKILL else "0")


def gain_row(quality, gear, slot):
    gains = {stat: round(value * (0.6 + 0.2 * quality), 2) for stat, value in KINDS[gear, slot][2].items()}
    return dict(Quality=quality, Type=slot, TypeHero=gear, Coldcast=2, **gains)


def level_rows(quality):
    last = LEVELS_PER_STAR * (quality + 1)
    total = 0
    for level in range(1, last + 1):
        star = (level - 1) // LEVELS_PER_STAR
        ends_star = level % LEVELS_PER_STAR == 0 and level < last
        star_up = f"{cost((STAR_STONE, 2 * (star + 1)), (GOLD, 1000 * (star + 1)))};{level + 1}"
        yield dict(Lv=level, LvMax=last, Quality=quality, Star=star, SkillLv=min(star, skills.LEVELS[skills.EQUIPMENT]),
                   Exp=20 * level, Maxexp=total, StarCast=star_up if ends_star else "0")
        total += 20 * level


def enchant_row(grade, number):
    """`Attnum` is for the server: the lines that it may roll, as kind:least:most."""
    name, _, stat, stat_name = SETS[number - 1]
    skill = skills.SET_SKILLS[number - 1]
    return dict(id=grade * 10 + number, Enchantid=number, Enchanttype=grade, Icon=f"Enchant{number}",
                Name=("微光", "辉光", "极光")[grade - 1] + name,
                Attnum=joined(f"{kind}:{most * grade // 2}:{most * grade}" for kind, most in ENCHANT_ROLLS.items()),
                Setattribute1=f"{stat}:{50 * grade}", Condition1=2, Desc1=f"两件：{stat_name}提高{5 * grade}%。",
                Setattribute2=str(skills.row_id(skill, grade)), Condition2=4,
                Desc2="四件：" + skills.BY_ID[skill].effect(grade)[0]["Detail"],
                Consume=cost((DUSTS[grade - 1], 2), (GOLD, 500 * grade)), Econsume=cost((SET_LOCK, grade)))


def tables():
    pieces = [(quality, gear, slot) for quality in MATERIALS for gear in GEARS for slot in SLOTS]
    return {
        "Item": [piece_row(*piece) for piece in pieces],
        "EquipAdd": numbered("ID", (gain_row(*piece) for piece in pieces)),
        "EquipLv": numbered("ID", (row for quality in MATERIALS for row in level_rows(quality))),
        "EquipEnchant": [enchant_row(grade, number) for grade in (1, 2, 3) for number in range(1, len(SETS) + 1)],
    }
