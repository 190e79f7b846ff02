"""The campaign's research tree, soldier research, and the names of the stat kinds."""
from cells import cost, joined, numbered
from items import GOLD, MANUAL, TREATISE
from roster import ARCHER, BEAST, CAVALRY, CLASSES, FIEND, FLYER, INFANTRY, MAGE, PRIEST, SOLDIER_LINES, soldier_id

FLAT, PERCENT = 1, 2

# Rows of three: the base, the soldiers, the heroes. Name, emoji, effect kind, value of a level, text.
SCIENCES = [
    ("战备金库", "💰", 101, 20, "开战时金币+{0}"), ("士兵体魄", "🍖", 116, 20, "士兵生命+{0}"), ("英雄疗养", "💚", 127, 2, "英雄每秒恢复{0}点生命"),
    ("加固城防", "🏰", 109, 400, "主城生命+{0}"), ("兵器打磨", "🗡", 118, 5, "士兵攻击+{0}%"), ("轻装上阵", "👢", 128, 5, "英雄移动速度+{0}%"),
    ("熟练工匠", "🔨", 104, 5, "建筑花费-{0}"), ("募兵告示", "📜", 111, 2, "士兵花费-{0}"), ("亲兵随行", "💂", 125, 1, "英雄首次出战时自带{0}名士兵"),
    ("城镇税收", "🪙", 102, 1, "每秒获得{0}金币"), ("制式护甲", "🛡", 115, 10, "士兵双防+{0}%"), ("剑术指导", "⚔", 129, 4, "英雄攻击间隔-{0}%"),
    ("连夜赶工", "⏱", 103, 15, "建筑升级时间-{0}%"), ("战地包扎", "🩹", 117, 3, "士兵每秒恢复{0}点生命"), ("英雄领地", "🚩", 105, 1, "每位在场英雄每秒带来{0}金币"),
    ("不落之城", "🧱", 108, 10, "主城受到的伤害-{0}%"), ("扩编", "🎺", 120, 1, "每位英雄可多带{0}名士兵"), ("绝处逢生", "💖", 130, 10, "英雄阵亡时有{0}%的几率立即复活"),
]
SCIENCE_LEVELS = 3

STAT_KINDS = dict(enumerate("生命 攻击 防御 法强 移速 射程 攻速 物抗 普攻增伤 技能增伤 技能减伤 暴击 暴击伤害 吸血 穿透 韧性 魔穿 闪避 命中 反伤 "
                            "真实伤害 部队生命 部队攻击 部队防御 英雄生命恢复 部队生命恢复 魔防 技巧 部队法强 部队魔防 生命加成 攻击加成 防御加成 "
                            "法强加成 魔防加成 部队生命加成 部队攻击加成 部队防御加成 部队魔防加成 部队法强加成".split(), 1))
FIRST_PERCENT_KIND = 31

# The research screen's tabs in order, each with the first of the ten stat kinds that the battle gives to the class.
TABS = [(INFANTRY, 101), (CAVALRY, 111), (ARCHER, 121), (FLYER, 131), (PRIEST, 141), (BEAST, 161), (MAGE, 151), (FIEND, 171)]
BLOCK = ("生命", "攻击", "防御", "魔防", "法强") * 2  # five flat kinds, then five in per mille
# The first nine nodes of a page: name, {offset in the block: value of a level}. The tenth is the soldier of that grade.
DRILLS = [("体能", {0: 8}), ("兵器", {1: 1}), ("护甲", {2: 1}), ("抗魔", {3: 1}),
          ("耐力", {5: 20}), ("战技", {6: 20}), ("阵型", {7: 30}), ("意志", {8: 30}), ("合练", {5: 10, 6: 10})]
PAGES, DRILL_LEVELS, PAGE_UNLOCK = (1, 2, 3), 5, 20
MASTERY = 30  # per mille of all of one soldier's stats, for each level


def science_row(number, name, _emoji, kind, step, text):
    levels = range(1, SCIENCE_LEVELS + 1)
    return dict(Id=number, Unlock=str(max(number - 3, 0)), Type=(number - 1) % 3 + 1, Place=number, Icon=f"Tech{number}",
                Name=name, Lvupconsume=joined(((number + 5) // 6 + level // 3 for level in levels), ":"), Effecttype=kind,
                Value=joined((step * level for level in levels), ":"), Desc=text)


def mastery_kind(cls, grade):
    return 10000 + (cls - 1) * 3 + grade


def soldier_name(cls, grade):
    return SOLDIER_LINES[cls].names.split()[grade - 1]


def drill(cls, block, page, position, level):
    name, steps = DRILLS[position - 1]
    values = {offset: step * level * (page if offset < 2 else 1) for offset, step in steps.items()}
    text = "，".join(f"{BLOCK[offset]}+{value if offset < 5 else f'{value // 10}%'}" for offset, value in values.items())
    return dict(Type2=1, Name=("基础", "进阶", "精锐")[page - 1] + name, Icon=f"Drill{min(steps) % 5 + 1}",
                Effcet=cost(*((block + offset, value) for offset, value in values.items())), Text=CLASSES[cls].name + text)


def mastery(cls, page, level):
    name = soldier_name(cls, page)
    return dict(Type2=2, Name=name, Icon=SOLDIER_LINES[cls].model, Effcet=cost((mastery_kind(cls, page), MASTERY * level)),
                Text=f"{name}全属性+{MASTERY * level // 10}%")


def node_rows(tab, page, position):
    cls, block = TABS[tab - 1]
    node, group = tab * 1000 + page * 100 + position, tab * 10 + page
    unlock = "0" if position <= 4 else f"1:{node - 4}:2" if position <= 8 else f"2:{group}:{10 if position == 9 else 15}"
    for level in range(DRILL_LEVELS + 1):
        last = level == DRILL_LEVELS
        price = cost((GOLD, 100 * page ** 2 * (level + 1)), (MANUAL, page + level // 2), (TREATISE, int(page > 1 and position > 8)))
        yield dict(ID=node * 10 + level, ID1=node, Type=tab, Type1=group, AddID=page, Show="1", Lv=level,
                   Nextid=0 if last else node * 10 + level + 1, Cost="0" if last else price, Unlock=unlock, zuobiao=position,
                   **(drill(cls, block, page, position, level) if position <= len(DRILLS) else mastery(cls, page, level)))


def stat_kind_rows():
    for kind, name in STAT_KINDS.items():
        yield dict(Attributeid=kind, type=PERCENT if kind >= FIRST_PERCENT_KIND else FLAT, Desc=name)
    for cls, block in TABS:
        for offset, name in enumerate(BLOCK):
            yield dict(Attributeid=block + offset, type=FLAT if offset < 5 else PERCENT, Desc=CLASSES[cls].name + name)
        for grade in PAGES:
            yield dict(Attributeid=mastery_kind(cls, grade), type=PERCENT, Desc=soldier_name(cls, grade) + "全属性",
                       SoldierId=soldier_id(cls, grade), type1=5)


def tables():
    pages = [(tab, page) for tab in range(1, len(TABS) + 1) for page in PAGES]
    return {
        "Science": [science_row(number, *science) for number, science in enumerate(SCIENCES, 1)],
        "Scienceatt": [dict(Attributeid=kind, type=PERCENT if "%" in text else FLAT, Desc=name)
                       for name, _, kind, _, text in SCIENCES],
        "SoldierAdd": [row for page in pages for position in range(1, 11) for row in node_rows(*page, position)],
        "SoldierBase": numbered("ID", (dict(AddID=tab * 10 + page, Lv=page,
                                            Unlock=f"{tab * 10 + page - 1}:{PAGE_UNLOCK}" if page > 1 else "0")
                                       for tab, page in pages)),
        "Attdesc": list(stat_kind_rows()),
    }
