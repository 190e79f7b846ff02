"""The buildings of the battle's base, three levels each, and the two techs of the main city."""
from collections import namedtuple

import skills

CITY, FARM, FACTORY, CAMP, ARROW_TOWER, WALL, HOSPITAL, MINE = 1, 2, 3, 4, 5, 6, 7, 18  # BuildType; 8-17 lend a skill
CITY_ID = 1001

# `sprite` is also the name of the template. `unlock` is a campaign level, `limit` the most on a map (0: any number).
# `text` is formatted with the level's effect numbers; a tower that lends a skill names who gets it.
Building = namedtuple("Building", "id kind name sprite emoji unlock limit cost text effects", defaults=([(0,)] * 3,))
BUILDINGS = [
    Building(CITY_ID, CITY, "主城", "MainCity", "🏰", 11, 1, 100, "治疗附近的友军，等级越高，可建造的建筑越强。"),
    Building(3001, FACTORY, "兵营", "Factory", "⛺", 11, 2, 80, "每位英雄可多带{0}名士兵。", [(1,), (2,), (3,)]),
    Building(8001, ARROW_TOWER, "箭塔", "JianTower", "🏹", 11, 0, 90, "同时射击{0}个敌人，可以对空。",
             [(1, 0, 5), (2, 0, 10), (3, 0, 15)]),
    Building(2001, FARM, "农舍", "Farm", "🏡", 11, 2, 60, "派出{0}名矿工开采金矿。", [(1,), (2,), (3,)]),
    Building(4001, CAMP, "训练营", "Train", "🎯", 11, 1, 90, "场上的士兵生命+{0}、攻击+{1}、双防+{2}。",
             [(40, 5, 0), (80, 10, 1), (120, 16, 1)]),
    Building(7001, HOSPITAL, "医馆", "Hospital", "💊", 14, 1, 100, "每{0}秒治疗全场的英雄和士兵。", [(4, 40), (3, 60), (2, 80)]),
    Building(10081, MINE, "炼金坊", "MineralBuild", "⚗", 16, 2, 100, "每{0}秒产出{1}金币。", [(5, 12), (5, 24), (5, 40)]),
    Building(5001, 8, "雷霆塔", "Tower_Thunder", "⚡", 21, 1, 120, "全体士兵"),
    Building(10001, 10, "护盾塔", "Tower_Shield", "🛡", 23, 1, 120, "近战士兵"),
    Building(10011, 11, "精灵塔", "Tower_Spirit", "🧚", 25, 1, 120, "远程士兵"),
    Building(6001, 9, "嗜血塔", "Tower_Vampire", "🦇", 31, 1, 130, "近战士兵"),
    Building(10061, 16, "暴击塔", "Tower_Crit", "💥", 35, 1, 130, "近战士兵"),
    Building(10051, 15, "魔法塔", "Tower_MoFa", "🔮", 41, 1, 130, "远程士兵"),
    Building(10021, 14, "分裂塔", "Tower_FenLie", "🔱", 45, 1, 150, "远程士兵"),
    Building(10031, 13, "巨人塔", "Tower_JuRen", "💪", 51, 1, 150, "近战士兵"),
    Building(10041, 12, "复苏塔", "Tower_Relive", "💖", 55, 1, 150, "英雄和士兵"),
    Building(10071, 17, "镜像塔", "Tower_Mirror", "🪞", 61, 1, 150, "英雄"),
    Building(9001, WALL, "城墙", "Wall", "🧱", 11, 0, 50, "王城的门户，城门为友军打开。"),
]

# Columns that differ from those of an ordinary building, by kind, one value for each level.
SPECIAL = {
    CITY: dict(Hp=(3000, 4500, 6500), Sell=(0, 0, 0), Unlock1=("1", "1", "2"), RangeRise=(0.01, 0.015, 0.02),
               RiseArea=(700, 800, 900), Edit=(0, 0, 0)),
    WALL: dict(Hp=(1500, 2500, 4000), Sell=(0, 0, 0), Edit=(0, 0, 0)),
    ARROW_TOWER: dict(Atk=(45, 70, 110), AtkCd=(10, 9, 8), Range=(900, 950, 1000), Def=(5, 8, 12)),
}


def building_row(order, building, level):
    effect = building.effects[level - 1]
    skill, text = 0, building.text.format(*effect)
    if HOSPITAL < building.kind < MINE:
        skill = skills.tower_skill(building.kind, level)
        text += "：" + skills.BY_ID[skills.tower_skill(building.kind, 1)].effect(level)[0]["Detail"]
    row = dict(ID=building.id + level - 1, BuildId=building.id, Name=building.name, Sort=order, Unlock=str(building.unlock),
               Unlock1=str(level), Num=building.limit, Lv=level, Cost=building.cost * (level + 1) // 2, NeedLv=level,
               Type1=building.kind, Build=building.sprite, Spine=building.sprite + "Preview",
               Effice="{" + ":".join(map(str, effect)) + "}",
               Skill=str(skill), DefBuild=2 + 3 * level, Hp=500 + 300 * level, HpRise=2 * level,
               Sell=building.cost * level // 2, Text=f"{level}级\\n{text}", Text1=f"{building.name}\\n{text}", Edit=1)
    return row | {column: values[level - 1] for column, values in SPECIAL.get(building.kind, {}).items()}


def tech_row(first_id, build_id, name, level, price, effect, text):
    return dict(ID=first_id + level - 1, BuildId=build_id, Concern=CITY_ID, Name=name, Unlock="11", Unlock1="1", Lv=level,
                Cost=price, NeedLv=level, Type1=CITY, Build="0", Effice=str(effect), Skill="0", Text=text)


def tables():
    levels = (1, 2, 3)
    return {"FightUp": [
        *(building_row(order, building, level) for order, building in enumerate(BUILDINGS) for level in levels),
        *(tech_row(1101, 7001, "雇佣矿工", level, 30 + 20 * level, 1, "主城多派出一名矿工。") for level in levels),
        *(tech_row(1201, 7002, "运矿效率", level, 40 + 30 * level, 3 * level, f"矿工每趟多运回{3 * level}金币。") for level in levels),
    ]}
