"""The item catalogue, but for equipment."""
from collections import namedtuple

from cells import award
from roster import HEROES

CRYSTAL, GOLD, ENERGY, RESEARCH, PLAYER_EXP, BATTLE_GOLD, BATTLE_EXP, PASS_EXP = 11, 12, 13, 14, 16, 17, 18, 19
TICKET, SENIOR_TICKET = 21, 22
HERO_EXP = {10101: 100, 10102: 500, 10103: 2000, 10104: 10000}
EQUIP_EXP = {10201: 20, 10202: 100, 10203: 500}
TONIC, BIG_TONIC, WHETSTONE, BIG_WHETSTONE = 10102, 10103, 10202, 10203
MEDALS, SEALS, DUSTS = (10301, 10302, 10303), (10311, 10312), (10501, 10502, 10503)
STAR_STONE, SET_LOCK, MANUAL, TREATISE = 10401, 10511, 10601, 10602
SOUL_STONE, POTION = 11001, 11004
GOLD_BAG, SUPPLY_BOX, FRAGMENT_CHOICE, EPIC_FRAGMENT_CHOICE, FRAGMENT_BAG = 12001, 12002, 12003, 12004, 12005
GEAR_BOXES = {2: 12012, 3: 12013, 4: 12014, 5: 12015}

CURRENCY, MATERIAL, FRAGMENT, CONSUMABLE, EXPERIENCE = 1, 2, 3, 4, 5  # Item.Type2
GIVES_ALL, GIVES_ENERGY, GIVES_CHOICE, GIVES_RANDOM = 1, 2, 3, 4  # Item.Used
SLOTS, GEARS = (2, 3, 4, 5), (1, 2, 3)


def fragment(hero_id):
    return 30000 + hero_id


def equipment(quality, gear, slot):
    return 20000 + quality * 100 + gear * 10 + slot


def worth(values, amount):
    """About `amount` experience as (item, count), in the largest of the items that fits twice."""
    item = max((item for item, value in values.items() if value * 2 <= amount), default=min(values))
    return item, max(1, round(amount / values[item]))


def fragments_of(qualities, count):
    return award(*((fragment(hero.id), count) for hero in HEROES if hero.quality in qualities))


Item = namedtuple("Item", "id name emoji quality kind text used ids effect", defaults=(0, "0", "0"))
ITEMS = [
    Item(CRYSTAL, "钻石", "💎", 4, CURRENCY, "珍贵的通货，可用于召唤英雄和购买补给。"),
    Item(GOLD, "金币", "🪙", 2, CURRENCY, "白砾城的通货，培养英雄、士兵和装备都少不了它。"),
    Item(ENERGY, "体力", "⚡", 2, CURRENCY, "出征需要消耗体力，随时间恢复。"),
    Item(RESEARCH, "科技点", "💡", 3, CURRENCY, "用于研究战役科技。"),
    Item(PLAYER_EXP, "领主经验", "👑", 2, CURRENCY, "提升领主等级，英雄的等级上限随之提高。"),
    Item(BATTLE_GOLD, "军资", "💰", 1, CURRENCY, "只在本场战斗中使用，可召唤士兵、建造建筑。"),
    Item(BATTLE_EXP, "战斗经验", "🌟", 1, CURRENCY, "场上的英雄获得本场战斗的经验。"),
    Item(PASS_EXP, "战令经验", "🚩", 3, CURRENCY, "提升战令等级，解锁更多奖励。"),
    Item(TICKET, "招募令", "📜", 3, CONSUMABLE, "可进行一次普通召唤。"),
    Item(SENIOR_TICKET, "高级招募令", "🎫", 4, CONSUMABLE, "可进行一次高级召唤。"),
    *(Item(item, size + "经验药剂", "🧪", quality, EXPERIENCE, f"英雄升级时获得{value}点经验。", effect=str(value))
      for (item, value), size, quality in zip(HERO_EXP.items(), ("小瓶", "中瓶", "大瓶", "特制"), (1, 2, 3, 4))),
    *(Item(item, size + "磨石", "🪨", quality, MATERIAL, f"装备升级时获得{value}点经验。", effect=str(value))
      for (item, value), size, quality in zip(EQUIP_EXP.items(), ("粗砺", "精细", "星纹"), (1, 2, 3))),
    Item(MEDALS[0], "铜质勋章", "🥉", 2, MATERIAL, "初始职业升阶所需的勋章。"),
    Item(MEDALS[1], "银质勋章", "🥈", 3, MATERIAL, "进阶职业升阶所需的勋章。"),
    Item(MEDALS[2], "金质勋章", "🥇", 4, MATERIAL, "顶级职业升阶所需的勋章。"),
    Item(SEALS[0], "进阶之证", "🔰", 3, MATERIAL, "英雄转为进阶职业的凭证。"),
    Item(SEALS[1], "大师之证", "⚜", 4, MATERIAL, "英雄转为顶级职业的凭证。"),
    Item(STAR_STONE, "星辉石", "🌠", 3, MATERIAL, "装备升星所需的矿石。"),
    *(Item(item, grade + "附魔粉尘", "✨", quality, MATERIAL, f"为装备进行一次{grade}附魔的材料。")
      for item, grade, quality in zip(DUSTS, ("初级", "中级", "高级"), (2, 3, 4))),
    Item(SET_LOCK, "铭文锁", "🔒", 3, MATERIAL, "附魔时保留装备当前的套装。"),
    Item(MANUAL, "操练手册", "📘", 2, MATERIAL, "训练士兵所需的手册。"),
    Item(TREATISE, "兵法秘卷", "📕", 4, MATERIAL, "高阶士兵训练所需的典籍。"),
    Item(SOUL_STONE, "英魂石", "💠", 4, MATERIAL, "分解多余的英雄碎片获得，可在商店兑换稀有物品。"),
    Item(POTION, "蜂蜜酒", "🍯", 3, CONSUMABLE, "喝下后恢复60点体力。", GIVES_ENERGY, f"{ENERGY}:60"),
    Item(GOLD_BAG, "金币袋", "👝", 2, CONSUMABLE, "打开获得5000金币。", GIVES_ALL, award((GOLD, 5000))),
    Item(SUPPLY_BOX, "行军补给箱", "📦", 3, CONSUMABLE, "装有金币、经验药剂、磨石和操练手册。", GIVES_ALL,
         award((GOLD, 2000), (TONIC, 2), (WHETSTONE, 2), (MANUAL, 5))),
    Item(FRAGMENT_CHOICE, "英雄碎片自选箱", "🎁", 3, CONSUMABLE, "任选一位精良或史诗英雄，获得5枚碎片。", GIVES_CHOICE,
         fragments_of((2, 3), 5)),
    Item(EPIC_FRAGMENT_CHOICE, "传说碎片自选箱", "🎁", 5, CONSUMABLE, "任选一位传说或神话英雄，获得5枚碎片。", GIVES_CHOICE,
         fragments_of((4, 5), 5)),
    Item(FRAGMENT_BAG, "英雄碎片袋", "🎒", 3, CONSUMABLE, "随机获得一位英雄的3枚碎片。", GIVES_RANDOM,
         fragments_of((2, 3, 4), 3)),
    *(Item(box, grade + "装备箱", "🧰", quality, CONSUMABLE, f"随机获得一件{grade}装备。", GIVES_RANDOM,
           award(*((equipment(quality, gear, slot), 1) for gear in GEARS for slot in SLOTS)))
      for (quality, box), grade in zip(GEAR_BOXES.items(), ("精良", "史诗", "传说", "神话"))),
    *(Item(fragment(hero.id), hero.name + "碎片", hero.emoji, hero.quality, FRAGMENT, f"用于为{hero.name}升星。",
           ids=str(hero.id), effect=f"{SOUL_STONE}:{hero.quality * 5}") for hero in HEROES),
]


def item_row(item):
    return dict(ID=item.id, Name=item.name, Conditiontext=item.text, Quality=item.quality, Icon=f"Item{item.id}",
                Type=1, Type2=item.kind, Ids=item.ids, Effect=item.effect, Bagshow=int(item.kind != CURRENCY),
                Overlap=1, Used=item.used, Usedlv=1, PowerLimit="0", EquipSkill="0")


def tables():
    return {"Item": [item_row(item) for item in ITEMS]}
