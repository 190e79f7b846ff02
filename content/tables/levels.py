"""The levels of the campaign and of the other modes, with what they pay."""
from cells import award, joined
from items import (BATTLE_EXP, BATTLE_GOLD, CRYSTAL, DUSTS, EQUIP_EXP, FRAGMENT_BAG, GEAR_BOXES, GOLD, HERO_EXP, MANUAL,
                   MEDALS, POTION, RESEARCH, SEALS, SENIOR_TICKET, STAR_STONE, TICKET, TREATISE, equipment, worth)
from monsters import CHEST, WORLD_BOSS, world_boss_hp
from roster import ARENA, DESERT, FOREST, MONSTERS, SNOW, VALLEY

NORMAL, ENDLESS, NO_FARM, GOLD_COPY, EXP_COPY, EQUIP_COPY, DAILY_EVENT, PVP, BOSS_FIGHT = 0, 2, 10, 11, 12, 13, 14, 99, 100  # LevelType
ANY = 0  # the kind of a spawn group
GRUNT, RUNNER, SHOOTER, FLYER, ELITE = 1, 2, 3, 4, 7  # added to a map's region
OUTSIDE_CAMPAIGN = 100  # a chapter number that the chapter map never asks for
ENERGY = 10  # the tasks count 10 for every level won
HARD_LEVELS = 12  # how many levels higher the hard campaign's monsters are

CHAPTERS = [
    ("霜落边境", SNOW, "城下初雪 结冰的驿道 猎人小屋 狼嚎坡 寒洞入口 断桥哨所 雪猿巢穴 猛犸冰原"),
    ("低语森林", FOREST, "林缘营地 蘑菇小径 野猪泥潭 蛛网深处 蜂巢古树 迷雾孤营 巨魔石桥 腐根之心"),
    ("流金沙海", DESERT, "最后的绿洲 商队残骸 蝎尾峡 蛇纹石柱 蝗云之下 枯井要塞 石像长廊 流沙之口"),
    ("烬火龙谷", VALLEY, "焦土隘口 白骨坡 熔岩浅滩 赤面祭坛 余烬墓园 孤岩阵地 恶鬼熔炉 龙巢"),
    ("永夜冰川", SNOW, "极光之下 冰裂谷 沉船冻港 群狼之夜 倒悬冰窟 风雪孤堡 巨猿王座 万年冰冢"),
    ("腐化林海", FOREST, "枯叶渡口 孢子沼泽 獠牙围场 千丝谷 毒蜂花海 无粮之林 苔石王庭 万根之源"),
    ("失落王陵", DESERT, "沙暴前夜 王陵神道 陪葬坑 蛇后寝宫 遮天之蝗 封死的墓室 守陵巨像 鳄神水殿"),
    ("魔龙归来", VALLEY, "重燃的山口 亡者行军 火河 咒火高塔 万魂深渊 最后的壁垒 末日熔炉 白砾的黎明"),
]
MARKERS = [(-660, -170), (-480, 40), (-290, -130), (-110, 120), (90, -90), (280, 160), (470, -60), (660, 150)]
# Chapter 1 dresses the starter heroes: (gear, slot) by stage.
STARTER_GEAR = [(1, 3), (2, 3), (3, 3), (1, 4), (2, 4), (3, 4), (1, 2), (1, 5)]


def level_id(chapter, stage):
    return chapter * 10 + stage


def next_level(level):
    return level + 1 if level % 10 < 8 else level + 3


def tier(chapter, items):
    """The first of three items in chapters 1 and 2, the second up to chapter 5, then the third."""
    return items[(chapter > 2) + (chapter > 5)]


def waves(count, size, lanes):
    """Waves that grow by two monsters. They take the lanes in turn, and every third and the last uses all of them."""
    def wave(number):
        used = range(1, lanes + 1) if number % 3 == 2 or number == count - 1 else [number % lanes + 1]
        return "#".join(f"{lane}:{-(-(size + 2 * number) // len(used))}:{ANY}" for lane in used)
    return joined(map(wave, range(count)))


def battle(level, name, mode, place, monster_level, count, size, roles=(GRUNT, RUNNER, SHOOTER, FLYER), leader=0, lanes=0):
    """A level without chests or rewards. The first two waves are grunts and runners; `leader` joins the last."""
    pools = [[GRUNT, GRUNT, *(role for role in roles if role == RUNNER)], [GRUNT, *roles]]
    return dict(
        MiGongID=level, LevelType=mode, Name=name, ChildLevelName=name, Mapmodel=place.model, MapName=place.picture,
        Mapaudio=place.music, ChaptersId=OUTSIDE_CAMPAIGN + mode, ChaptersLv=1, ChaptersLv1=1, Lv=monster_level,
        Lv1=monster_level, StartCoin=220, OutMonster=10000, RoundOut=13000, Times=count,
        Export=waves(count, size, lanes or max(place.spawns, 1)), BOSS=f"{count}#{leader}#1" if leader else "0",
        TroopLib=joined(f"{number}:{joined((place.region + role for role in pool), ',')}" for number, pool in enumerate(pools, 1)),
        BossMonster=f"2#1#0|{max(count, 3)}#2#0.5", BossMonster1=1, DiffXiShu=f"{monster_level - 1}#0#0",
        BossReward="0#0#0", Showitem="0", Reward="0", ChallengePos="0", Box="0", Pos="0:0")


def chests(place):
    numbers = range(1, place.chests + 1)
    prize = award((CRYSTAL, 20))
    return dict(ChallengePos=joined(f"{n}:{place.region + ELITE}#1;{place.region + GRUNT}#2" for n in numbers),
                Box=joined(f"{n}:{CHEST}#1" for n in numbers), Showitem=joined(prize for _ in numbers),
                Reward=joined(f"{prize}#2:{BATTLE_GOLD}:100#3:{BATTLE_EXP}:60" for _ in numbers))


def campaign_rewards(chapter, stage, progress):
    """The groups of every win, of the first win and of the first three stars."""
    drops = [(tier(chapter, MEDALS), 1), (MANUAL, 2 + chapter), worth(EQUIP_EXP, 60 * chapter), (STAR_STONE, 1)]
    every = [(GOLD, 300 + 60 * progress), worth(HERO_EXP, 200 + 40 * progress), drops[(stage - 1) % 4]]
    box = GEAR_BOXES[2 + (chapter - 1) // 2]
    gear = (equipment(2, *STARTER_GEAR[stage - 1]), 1) if chapter == 1 else (box, 1)
    seal = SEALS[chapter > 3]
    special = [(TICKET, 2), (tier(chapter, MEDALS), 6), (POTION, 1), (seal, 1), (FRAGMENT_BAG, 2),
               (tier(chapter, MEDALS), 6), (TREATISE, 2 * chapter), (seal, 2)][stage - 1]
    first = [(GOLD, 900 + 150 * progress), (RESEARCH, 1), gear, special]
    stars = [(CRYSTAL, 30), (RESEARCH, 1), (SENIOR_TICKET, int(stage % 4 == 0))]
    return "#".join(award(*group) for group in (every, first, stars))


def monster_level_at(progress):
    """Gentle in chapter 1, then ever steeper: careers, equipment and research multiply what the heroes' levels give."""
    return 1 + round(0.8 * progress + 0.022 * progress ** 2)


def campaign_level(chapter, stage):
    _, place, names = CHAPTERS[chapter - 1]
    progress = (chapter - 1) * 8 + stage - 1
    level = level_id(chapter, stage)
    name = f"{chapter}-{stage} {names.split()[stage - 1]}"
    # Chapter 1 brings in the monsters one by one.
    roles = [role for role, since in ((GRUNT, 0), (RUNNER, 1), (SHOOTER, 2), (FLYER, 4)) if progress >= since]
    leader = place.boss if stage == 8 else place.region + ELITE if stage in (4, 7) else 0
    row = battle(level, name, NORMAL, place, monster_level_at(progress), count=4 + stage // 4 + (chapter > 2),
                 size=5 + stage // 3 + chapter // 2, roles=roles, leader=leader)
    x, y = MARKERS[stage - 1]
    row |= dict(ChaptersId=chapter, DiffcultId=stage, NextLevel=next_level(level), Energy=ENERGY,
                ChaptersLv=max(1, int(progress * 0.55)), ChaptersLv1=8 + int(progress * 0.7), Lv1=row["Lv"] + HARD_LEVELS,
                StartCoin=200 + 20 * chapter, Pos=f"{x}:{y if chapter % 2 else -y}",
                BossReward=campaign_rewards(chapter, stage, progress))
    if progress == 0:
        row |= dict(Times=3, Export=waves(3, 3, lanes=1), StartCoin=300, OutMonster=12000)
    if progress >= 2:
        row |= chests(place)
    if chapter > 1 and stage == 6:  # cut off from the mine
        row |= dict(LevelType=NO_FARM, StartCoin=600, Gold=4)
    return row


# By copy type: name, mode, map, the campaign level that opens it, the reward of a difficulty.
COPIES = {
    1: ("黄金商路", GOLD_COPY, DESERT, 15, lambda n: [(GOLD, 4000 * n), (MANUAL, 6 * n), (TREATISE, n - 1)]),
    2: ("试炼之森", EXP_COPY, FOREST, 18, lambda n: [worth(HERO_EXP, 1500 * n * n), (MEDALS[(n - 1) // 2], 4)]),
    3: ("熔炉遗迹", EQUIP_COPY, VALLEY, 23, lambda n: [(GEAR_BOXES[max(n, 2)], 1), worth(EQUIP_EXP, 400 * n),
                                                    (STAR_STONE, 2 * n), (DUSTS[(n - 1) // 2], 4)]),
}
DIFFICULTIES = range(1, 6)
WEEK = range(1, 8)


def copy_rows(kind, difficulty):
    """The Migong row and the Dungeon row. The Reward columns are what the server pays."""
    name, mode, place, unlock, reward = COPIES[kind]
    level = 400 + kind * 10 + difficulty
    pays = [(item, count) for item, count in reward(difficulty) if count]
    fight = battle(level, name, mode, place, 10 * difficulty - 5, 4, 7, leader=place.region + ELITE)
    fight |= dict(DiffcultId=difficulty, Energy=ENERGY)
    if mode != GOLD_COPY:  # against the clock, and without miners
        fight |= dict(Second=210, StartCoin=600, Gold=4, Secondcoin=2, Exp=2)
    return fight, dict(
        Id=level, type=kind, Name=name, Difficulty=difficulty, Unlock=unlock, Unlocklv=max(1, 10 * difficulty - 10),
        Consume=ENERGY, Opentime="0", Opentimedesc="全天开放",
        **{f"Rewardshow{day}": joined(item for item, _ in pays) for day in WEEK},
        **{f"Reward{day}": award(*pays) for day in WEEK})


def boss_rows(stage):
    """The Migong row and the Xboss row. `Jf` is the score of a point of damage, `Kill` the bonus for the last."""
    boss = next(monster for monster in MONSTERS if monster.id == WORLD_BOSS)
    name = ("苏醒", "躁动", "震怒", "狂暴", "灭世")[stage - 1] + "的暴君"
    monster_level = 1 + 8 * stage
    fight = battle(500 + stage, name, BOSS_FIGHT, VALLEY, monster_level, 1, 3, leader=WORLD_BOSS, lanes=1)
    fight |= dict(Second=150, StartCoin=600, DiffXiShu="0#0#0")
    return fight, dict(Id=stage, Nextid=stage + 1 if stage < 5 else 0, Type=1, Mpaid=500 + stage, Name=name,
                       Bossname=boss.name, Spine=boss.model + "_3d", Icon=boss.model, Hp=world_boss_hp(monster_level),
                       Time=fight["Second"], Jf=0.01, Kill=200 * stage)


def other_levels():
    yield battle(201, "无尽之塔", ENDLESS, VALLEY, 8, 5, 7, leader=VALLEY.boss) | dict(StartCoin=400)
    yield battle(301, "竞技场", PVP, ARENA, 1, 1, 1)
    # The daily events. The year beast pays the day's troop, which the server adds from its own list by the day; the
    # snow monster pays the winter stores that it came for.
    for difficulty in (1, 2, 3):
        yield battle(900 + difficulty, "年兽来袭", DAILY_EVENT, FOREST, 15 * difficulty - 5, 4, 7, leader=VALLEY.boss)
    snow_stores = award((GOLD, 6000), worth(HERO_EXP, 4000), (POTION, 1))
    yield battle(931, "雪怪出没", DAILY_EVENT, SNOW, 20, 4, 7, leader=SNOW.region + ELITE) | dict(BossReward=f"{snow_stores}#0#0")


def idle_row(progress, level):
    """What an hour away yields once `level` is the furthest open one."""
    return dict(PveId=level, Money=300 + 30 * progress, ExpReward=10 + progress, Gem=4 + progress // 8, EquipLevel=1)


def tower_prize(step):
    prizes = [(CRYSTAL, 50 + 10 * step), (GOLD, 3000 * step), (SENIOR_TICKET, 1 + step // 6), (TREATISE, 2 * step)]
    return dict(Id=step, Wave=5 * step, Reward=award(prizes[(step - 1) % 4]))


def tables():
    campaign = [campaign_level(chapter, stage) for chapter in range(1, len(CHAPTERS) + 1) for stage in range(1, 9)]
    copies = [copy_rows(kind, difficulty) for kind in COPIES for difficulty in DIFFICULTIES]
    bosses = [boss_rows(stage) for stage in range(1, 6)]
    reached = [row["MiGongID"] for row in campaign] + [campaign[-1]["NextLevel"]]
    return {
        "Migong": [*campaign, *other_levels(), *(fight for fight, _ in copies + bosses)],
        "Dungeon": [row for _, row in copies],
        "Xboss": [row for _, row in bosses],
        "XunLianChang": [idle_row(*each) for each in enumerate(reached)],
        "Boundlesspack": [tower_prize(step) for step in range(1, 13)],
    }
