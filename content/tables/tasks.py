"""Missions, the guiding goals of the hall, the seven-day event and the season pass."""
from collections import namedtuple

from cells import award, cost, numbered
from items import (BIG_TONIC, BIG_WHETSTONE, CRYSTAL, DUSTS, EPIC_FRAGMENT_CHOICE, FRAGMENT_BAG, FRAGMENT_CHOICE, GEAR_BOXES,
                   GOLD, MANUAL, MEDALS, PASS_EXP, PLAYER_EXP, POTION, RESEARCH, SEALS, SENIOR_TICKET, SOUL_STONE, STAR_STONE,
                   SUPPLY_BOX, TICKET, TONIC, TREATISE, WHETSTONE)
from levels import CHAPTERS, level_id, next_level

MAIN_LINE, ACHIEVEMENT, DAILY = 1, 2, 3

# `kind` is what is counted, `subject` its parameter, `count` the target.
Goal = namedtuple("Goal", "text kind count subject", defaults=(0,))


def clear(chapter, stage):
    return Goal(f"通关{chapter}-{stage}", 1, 1, next_level(level_id(chapter, stage)))


def hero_level(count, level):
    return Goal(f"{count}位英雄达到{level}级", 2, count, level)


def hero_stars(count, stars):
    return Goal(f"{count}位英雄达到{stars}星", 3, count, stars)


def own_gear(count, quality):
    return Goal(f"拥有{count}件{('精良', '史诗', '传说', '神话')[quality - 2]}或更好的装备", 10, count, quality)


def counter(text, kind):
    return lambda count: Goal(text.format(count), kind, count)


own_heroes = counter("拥有{}位英雄", 4)
gold_copies = counter("完成{}次黄金商路", 5)
exp_copies = counter("完成{}次试炼之森", 6)
gear_copies = counter("完成{}次熔炉遗迹", 7)
summon = counter("召唤英雄{}次", 8)
wear = counter("穿戴{}件装备", 9)
win = counter("战役获胜或扫荡{}次", 11)
spend_energy = counter("在战役中消耗{}点体力", 12)
finish_dailies = counter("完成{}个每日任务", 13)
stars = counter("普通战役累计获得{}颗星", 14)
rank_up = counter("英雄升阶{}次", 15)
research = counter("研究科技{}次", 16)
drill = counter("士兵训练总等级达到{}", 17)
buy_pass_gifts = counter("购买{}次战令礼包", 18)
buy = counter("在商店购买{}次", 19)
improve_gear = counter("升级装备{}次", 20)
level_heroes = counter("升级英雄{}次", 21)
duel = counter("在竞技场挑战{}次", 22)
# Met by any account that has logged in today: every account has cleared at least level 0.
LOG_IN = Goal("登录游戏", 1, 1, 0)

# The fifth task of each chapter.
CHAPTER_LESSONS = [research(2), gold_copies(1), exp_copies(1), gear_copies(1), wear(12), hero_stars(3, 1), own_gear(4, 4), hero_stars(1, 3)]
ACHIEVEMENTS = [
    *map(own_heroes, (5, 8, 12, 16)), *map(stars, (24, 60, 120, 192)), *(hero_level(3, level) for level in (10, 25, 40, 60)),
    *(hero_stars(1, count) for count in (1, 2, 4, 6)), *map(wear, (4, 8, 12, 20)), *(own_gear(4, quality) for quality in (2, 3, 4, 5)),
]
DAILIES = [
    (LOG_IN, (POTION, 1)), (win(1), (GOLD, 1000)), (win(3), (TONIC, 2)), (win(6), (MANUAL, 8)), (win(10), (FRAGMENT_BAG, 1)),
    (spend_energy(20), (WHETSTONE, 2)), (spend_energy(50), (TICKET, 2)), (spend_energy(80), (CRYSTAL, 30)),
    (summon(10), (SOUL_STONE, 20)), (finish_dailies(5), (CRYSTAL, 50)),
]

# Goal, the story before, the story after, reward.
GUIDING_GOALS = [
    (clear(1, 1), "怪物已经到了城下，领主大人！", "第一仗打得漂亮。", (TONIC, 1)),
    (hero_level(1, 2), "给英雄喝点经验药剂吧。", "他看起来精神多了。", (GOLD, 1000)),
    (clear(1, 2), "驿道被堵住了，粮车进不来。", "粮车平安进城了。", (TICKET, 5)),
    (own_heroes(4), "人手不够，去召唤新的英雄吧。", "欢迎新伙伴！", (TONIC, 2)),
    (wear(2), "缴获的装备别放在仓库里生锈。", "这才像个样子。", (WHETSTONE, 3)),
    (clear(1, 4), "狼嚎坡上有个大家伙。", "狼群退回山里去了。", (CRYSTAL, 100)),
    (hero_level(3, 5), "前面的敌人更强，别让谁掉队。", "队伍越来越可靠了。", (MEDALS[0], 6)),
    (clear(1, 8), "冰牙猛犸正朝白砾城走来。", "边境安全了，可森林里传来了怪声。", (SENIOR_TICKET, 5)),
    (hero_stars(1, 1), "碎片能唤醒英雄的潜力。", "星级越高，能带的士兵越多。", (FRAGMENT_CHOICE, 2)),
    (clear(2, 8), "森林的根正在腐烂。", "树王的伤口里，嵌着一片滚烫的龙鳞。", (GEAR_BOXES[3], 2)),
    (clear(3, 8), "商队说，龙鳞来自沙海的另一边。", "穿过沙海，就是龙谷。", (SENIOR_TICKET, 5)),
    (clear(4, 8), "去会会烬翼魔龙吧。", "魔龙负伤逃往了北方。", (EPIC_FRAGMENT_CHOICE, 2)),
    (clear(6, 8), "它飞过的地方，怪物全都醒了。", "冰川和林海重归平静。", (GEAR_BOXES[5], 1)),
    (clear(8, 8), "这一次，别再让它逃走。", "天亮了。白砾城会记住你的名字。", (CRYSTAL, 2000)),
]

EVENT_DAYS = range(1, 8)
EVENT_POINTS = 20  # of a task
EVENT_MILESTONES = [(GOLD, 5000), (TICKET, 10), (GEAR_BOXES[3], 1), (CRYSTAL, 300), (SENIOR_TICKET, 5), (GEAR_BOXES[4], 1),
                    (EPIC_FRAGMENT_CHOICE, 4)]
EVENT_PACKS = [("成长", TONIC, 10), ("锻造", WHETSTONE, 15), ("操练", MANUAL, 40), ("升星", STAR_STONE, 12), ("附魔", DUSTS[1], 12),
               ("兵法", TREATISE, 10), ("大师", SEALS[1], 2)]

PASS_LEVEL_EXP = 100
PASS_PRIZES = [((GOLD, 3000), (CRYSTAL, 150)), ((TONIC, 3), (BIG_TONIC, 4)), ((TICKET, 3), (SENIOR_TICKET, 3)),
               ((WHETSTONE, 5), (BIG_WHETSTONE, 5)), ((FRAGMENT_CHOICE, 1), (EPIC_FRAGMENT_CHOICE, 2))] * 2
PASS_TASKS = [win(3), spend_energy(60), level_heroes(1), improve_gear(1), buy(1), duel(1)]
PASS_TASK_EXP = 20


def mission(number, kind, group, goal, *reward):
    return dict(MissionID=number, Type=kind, Level=group, Name=goal.text, SubType=goal.kind, UseNum=goal.count,
                UseId=goal.subject, Reward=award(*reward), ChapterName="", ChapterReward="0")


def chapter_missions(chapter):
    goals = [clear(chapter, 4), clear(chapter, 8), hero_level(3, 5 * chapter), stars(16 * chapter), CHAPTER_LESSONS[chapter - 1]]
    prizes = [(GOLD, 2000 * chapter), (CRYSTAL, 100), (TONIC, 2 * chapter ** 2), (RESEARCH, 2), (SUPPLY_BOX, chapter)]
    heading = dict(ChapterName=f"第{chapter}章 {CHAPTERS[chapter - 1][0]}",
                   ChapterReward=award((CRYSTAL, 300), (SENIOR_TICKET, 5), (POTION, 2)))
    return [mission(1000 + chapter * 10 + n, MAIN_LINE, chapter, goal, prize, (PLAYER_EXP, 40 * chapter)) | heading
            for n, (goal, prize) in enumerate(zip(goals, prizes), 1)]


def missions():
    for chapter in range(1, len(CHAPTERS) + 1):
        yield from chapter_missions(chapter)
    for n, goal in enumerate(ACHIEVEMENTS):
        yield mission(2001 + n, ACHIEVEMENT, 1, goal, (CRYSTAL, 50 * (n % 4 + 1)))
    for n, (goal, prize) in enumerate(DAILIES):
        yield mission(3001 + n, DAILY, 1, goal, prize, (PLAYER_EXP, 30))


def guiding_goal(number, goal, before, after, prize):
    return dict(id=number, nextid=number + 1, type=1, showTip=goal.text, MissionType=goal.kind, UseNum=goal.count,
                UseId=str(goal.subject), story1=before, story2=after, Reward=award(prize))


def event_tasks():
    for day in EVENT_DAYS:
        lesson = (rank_up(2), summon(20), wear(10), research(15), drill(60), own_heroes(10), hero_stars(2, 2))[day - 1]
        goals = [clear((day + 1) // 2 + 1, 4 if day % 2 else 8) if day > 1 else clear(1, 8), hero_level(3, 4 * day), win(8 * day), lesson]
        prizes = [(CRYSTAL, 60), (TONIC, 2 * day), (GOLD, 2000 * day), (TICKET, 3)]
        for n, (goal, prize) in enumerate(zip(goals, prizes), 1):
            yield dict(Id=day * 100 + n, Day=day, Type=goal.kind, Name=goal.text, UseNum=goal.count, UseId=goal.subject,
                       Reward=award(prize), Active=EVENT_POINTS)
    for n, prize in enumerate(EVENT_MILESTONES, 1):
        yield dict(Id=n, Day=0, Name=f"活跃值达到{70 * n}", UseNum=70 * n, Reward=award(prize))


def event_packs():
    for day, (name, item, count) in enumerate(EVENT_PACKS, 1):
        yield dict(Id=day * 10 + 1, Day=day, Name="每日补给", Reward=award((POTION, 1), (TICKET, 2)), Money=cost((GOLD, 2000)), Num=1)
        yield dict(Id=day * 10 + 2, Day=day, Name=name + "特惠包", Reward=award((item, count), (GOLD, 3000)),
                   Money=cost((CRYSTAL, 120)), Num=2)


def pass_task(kind, goal, reward, exp):
    return dict(Type=kind, Subtype=goal.kind, UseNum=goal.count, UseId=goal.subject, Desc=goal.text, Reward=reward, Exp=exp)


def tables():
    daily_pass_tasks = [pass_task(1, goal, award((PASS_EXP, PASS_TASK_EXP), (GOLD, 500)), PASS_TASK_EXP) for goal in PASS_TASKS]
    return {
        "Mission": list(missions()),
        "MissionLeader": [guiding_goal(number, *step) for number, step in enumerate(GUIDING_GOALS, 1)],
        "Qitask": list(event_tasks()),
        "Qipack": list(event_packs()),
        "Zhanlin": [dict(Id=level, Zlid=1, Nextzlid=1, Exp=PASS_LEVEL_EXP * level, Ptreward=award(free), Gjreward=award(paid))
                    for level, (free, paid) in enumerate(PASS_PRIZES, 1)],
        "Zhanlintask": numbered("Id", [*daily_pass_tasks, pass_task(2, buy_pass_gifts(2), award((GEAR_BOXES[4], 1)), 0)]),
    }
