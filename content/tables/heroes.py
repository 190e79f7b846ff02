"""Heroes with their careers and stars, soldiers, troops, portraits, followers and the experience curves."""
import skills
from cells import cost, joined, numbered
from items import MEDALS, fragment
from roster import (ARCHER, BEAST, CAVALRY, CLASSES, FIEND, FLYER, FOLLOWERS, HEROES, INFANTRY, MAGE, PORTRAITS, PRIEST,
                    SOLDIER_LINES, TROOPS, is_ranged, soldier_id)

MAX_LEVEL = 60
STATS = ("HP", "Atk", "Def", "Ap", "Mdef", "Dex")
STAT_NAMES = ("生命", "攻击", "防御", "法强", "魔防", "技巧")
GROWTH = 0.07  # of the base stats, for each level
QUALITY_FACTOR = {2: 0.9, 3: 1, 4: 1.15, 5: 1.3}
GRADE_FACTOR = {1: 1, 2: 1.7, 3: 2.8}  # of a soldier line, or of a troop's forms
ALERT_RANGE = 900
ANY_TARGET, GROUND_TARGET = 1, 2
VOICES = dict(zip(CLASSES, ("infantry", "cavalry", "archer", "flyer", "mage", "priest", "fiend", "beast")))
# The second soldier line that a class leads.
COMPANION = {INFANTRY: ARCHER, CAVALRY: INFANTRY, ARCHER: BEAST, FLYER: CAVALRY,
             MAGE: FIEND, PRIEST: INFANTRY, FIEND: MAGE, BEAST: FLYER}

# By career grade: the ranks, the share of the class's stats that the career adds, the level of its first rank-up.
RANKS = {1: 3, 2: 4, 3: 5}
CAREER_SHARE = {1: 0, 2: 0.4, 3: 1}
FIRST_RANK_LEVEL = {1: 2, 2: 12, 3: 28}
RANK_SHARE, PROFICIENCY_SHARE = 0.12, 0.1
ROAD_LEAN = ((1.2, 0.8, 1.2, 0.8, 1.2, 1), (0.8, 1.2, 0.8, 1.2, 0.8, 1))  # the first road is sturdy, the second fierce


def fighting(cls):
    kind = CLASSES[cls]
    return dict(Range=kind.reach, Warn=ALERT_RANGE, Move=kind.move, AtkCd=kind.interval,
                AtkGoal=ANY_TARGET if is_ranged(cls) else GROUND_TARGET)


def creature(creature_id, name, model, cls, stats, factor):
    row = dict(ID=creature_id, Name=name, Career=cls, Icon=model, Icon1=model + "_head", Audio="voice_" + VOICES[cls],
               SoldierLv=1, Amplify2=1, FlyOrLand=int(cls == FLYER), InitCareer="0", Synthesis="0", SoldierShow="0",
               Skill="0", Talent=str(skills.soldier_trait(cls)), **fighting(cls))
    for stat, value in zip(STATS, stats):
        row |= {stat: round(value * factor), "Up" + stat: round(value * factor * GROWTH, 2)}
    return row


def hero_row(hero):
    camp = 2 if hero.cls in (MAGE, PRIEST, FIEND) else 3 if hero.cls in (CAVALRY, FLYER) else 1
    soldiers = [soldier_id(cls, grade) for cls in (hero.cls, COMPANION[hero.cls]) for grade in GRADE_FACTOR]
    return creature(hero.id, hero.name, hero.model, hero.cls, CLASSES[hero.cls].stats, QUALITY_FACTOR[hero.quality]) | dict(
        Camp=camp, Quality=hero.quality, Star=hero.quality, InitCareer=str(hero.id * 10 + 1), UpDex=0.2,
        Talent=joined(skills.talent(hero.id, star) for star in range(1, 7)), Skill=f"{skills.carried(hero.cls)[0]}+1",
        Synthesis=f"{fragment(hero.id)}:10", Show=fragment(hero.id), SoldierShow=joined(soldiers, ":"),
        Leader=60, UpLeader=4)


def soldier_rows(cls, line):
    return [creature(soldier_id(cls, grade), name, line.model, cls, line.stats, GRADE_FACTOR[grade]) | dict(
        Camp=line.camp, Cost=line.cost + 5 * (grade - 1), SoldierLv=grade, Quality=grade + 1, Star=grade,
        Icon1=f"{line.model}{grade}_head", Amplify2=round(0.9 + 0.1 * grade, 1), Move=CLASSES[cls].move + 40, Leader=10)
        for grade, name in enumerate(line.names.split(), 1)]


def troop_rows(troop):
    stats = SOLDIER_LINES[troop.cls].stats
    return [creature(troop.id + 100 * form, name, troop.model, troop.cls, stats, GRADE_FACTOR[form + 1] * troop.quality / 2) | dict(
        Camp=troop.camp, Cost=30, SoldierLv=form + 1, Quality=troop.quality, Star=form + 1, Leader=5 * troop.quality,
        LockLv=0 if form else troop.rarity, Skill=f"{skills.class_bonus(troop.cls)}+1")
        for form, name in enumerate(troop.names.split())]


def career_nodes(hero):
    """(position in the tree, grade, road, the positions that follow)"""
    yield 1, 1, 0, [2, 4][:hero.roads]
    for road in range(hero.roads):
        yield 2 + 2 * road, 2, road, [3 + 2 * road]
        yield 3 + 2 * road, 3, road, []


def career_row(hero, position, grade, road, following):
    kind = CLASSES[hero.cls]
    career = hero.id * 10 + position
    stats = {stat: round(value * CAREER_SHARE[grade] * lean) for stat, value, lean in zip(STATS, kind.stats, ROAD_LEAN[road])}
    return dict(ID=career, CareerId=career, HeroId=hero.id, Name=kind.careers.split()[position - 1], Icon=hero.model,
                AtkScope=2 if is_ranged(hero.cls) else 1, Type=kind.gear, TypeHero=hero.cls, Grade=grade,
                UpGrade=joined(hero.id * 10 + later for later in following), **stats, **fighting(hero.cls),
                InitTroop=joined(soldier_id(cls, 1) for cls in (hero.cls, COMPANION[hero.cls])),
                InitSkill=str(skills.carried(hero.cls)[0]), Skills=joined(skills.career_picks(hero.cls)))


def rank_unlocks(hero, grade, road):
    """What the ranks from the second to the last but one unlock; the last gives the proficiency."""
    lines = (hero.cls, COMPANION[hero.cls])
    main, other = lines[road], lines[1 - road]
    _, second_skill, third_skill = skills.carried(hero.cls)
    return {
        1: [dict(UnlockSkill=second_skill)],
        2: [dict(UnlockTroop=soldier_id(main, 2)), dict(UnlockSkill=third_skill)],
        3: [dict(UnlockTroop=soldier_id(cls, soldier_grade)) for cls, soldier_grade in ((main, 3), (other, 2), (other, 3))],
    }[grade]


def rank_rows(hero, position, grade, road, _following):
    career = hero.id * 10 + position
    stats = list(zip(("Hp", *STATS[1:]), CLASSES[hero.cls].stats))
    proficiency = dict(UnlockProficiency=1) | {stat + "2": round(value * PROFICIENCY_SHARE * grade) for stat, value in stats}
    for rank, unlock in enumerate([{}, *rank_unlocks(hero, grade, road), proficiency], 1):
        price = cost((MEDALS[grade - 1], 2 * rank))  # No gold: the rank-up tab counts only what is in the bag.
        yield dict(ID=career * 10 + rank, CareerId=career, Type1=rank, max=RANKS[grade],
                   UnlockLv=FIRST_RANK_LEVEL[grade] + 3 * (rank - 1), CostProp=price if rank < RANKS[grade] else "0",
                   **{stat + "1": round(value * RANK_SHARE * (rank - 1)) for stat, value in stats}, **unlock)


def star_row(hero, star, stage):
    """Stage n raises the growth of stat n by a tenth; the sixth also adds hit points."""
    factors = [round(1 + 0.1 * (star + (stat <= stage)), 1) for stat in range(1, 7)]
    return dict(ID=hero.id * 100 + star * 10 + stage, HeroId=hero.id, Star=star, Star1=stage,
                Cost="0" if star == stage == 6 else cost((fragment(hero.id), star + 1)),
                PowerLimit="#".join(f"{stat}|{factor}" for stat, factor in enumerate(factors, 1)),
                Icon=f"Stage{max(stage, 1)}", SkillUp=skills.talent(hero.id, star), AllUp=f"1|{100 * (star + stage // 6)}",
                Text=f"{STAT_NAMES[stage - 1]}成长提高到{factors[stage - 1]}倍" if stage else "")


def tables():
    nodes = [(hero, *node) for hero in HEROES for node in career_nodes(hero)]
    levels = range(1, MAX_LEVEL + 1)
    return {
        "Creature": [*map(hero_row, HEROES),
                     *(row for cls, line in SOLDIER_LINES.items() for row in soldier_rows(cls, line)),
                     *(row for troop in TROOPS for row in troop_rows(troop))],
        "Career": [career_row(*node) for node in nodes],
        "CareerLv": [row for node in nodes for row in rank_rows(*node)],
        "HeroStar": [star_row(hero, star, stage) for hero in HEROES for star in range(7) for stage in range(7)],
        "EXP": [dict(Level=level, Exp=80 + 20 * level + 2 * level ** 2) for level in levels],
        "PlayerEXP": [dict(Level=level, Exp=70 + 10 * level + level ** 2 // 10) for level in levels],
        "Portrait": numbered("TouXiangId", (dict(Name=it.name, Icon=it.model, Price=it.price) for it in PORTRAITS)),
        "Entourage": [dict(SuiChongId=number, Name=it.name, Icon=it.model, BuffByLevel=skills.follower_skill(number),
                           Story=it.story, UnLock=it.unlock) for number, it in enumerate(FOLLOWERS, 1)],
    }
