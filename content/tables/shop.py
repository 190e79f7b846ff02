"""The shop, the offers for money, the summons, and the rewards of sign-in, recharge and rankings."""
from cells import award, cost, joined, numbered
from items import (BIG_TONIC, BIG_WHETSTONE, CRYSTAL, DUSTS, EPIC_FRAGMENT_CHOICE, FRAGMENT_BAG, FRAGMENT_CHOICE, GEAR_BOXES,
                   GOLD, GOLD_BAG, MANUAL, MEDALS, POTION, SEALS, SENIOR_TICKET, SET_LOCK, SOUL_STONE, STAR_STONE, SUPPLY_BOX,
                   TICKET, TONIC, TREATISE, WHETSTONE)
from roster import HEROES

DAY, WEEK, MONTH, EVER = 1, 2, 3, 4  # the period of a limit
CRYSTALS, MONTH_CARD, FUND, GIFT, FIRST_RECHARGE, SUPPORT, PASS, PASS_GIFT = 3, 4, 5, 6, 7, 9, 10, 11  # Pay.Type

# Name, what it gives, price, limit.
RESOURCES = [
    ("一袋金币", (GOLD, 5000), (CRYSTAL, 50), (DAY, 5)),
    ("蜂蜜酒", (POTION, 1), (CRYSTAL, 50), (DAY, 3)),
    ("经验药剂", (TONIC, 2), (GOLD, 1500), (DAY, 10)),
    ("精细磨石", (WHETSTONE, 3), (GOLD, 1200), (DAY, 10)),
    ("操练手册", (MANUAL, 10), (GOLD, 2000), (DAY, 10)),
    ("铜质勋章", (MEDALS[0], 4), (GOLD, 2000), (DAY, 5)),
    ("初级附魔粉尘", (DUSTS[0], 6), (GOLD, 2000), (DAY, 5)),
    ("星辉石", (STAR_STONE, 4), (CRYSTAL, 60), (WEEK, 10)),
    ("招募令", (TICKET, 10), (CRYSTAL, 500), (WEEK, 2)),
    ("高级招募令", (SENIOR_TICKET, 1), (CRYSTAL, 150), None),
]
EXCHANGE = [
    ("英雄碎片自选箱", (FRAGMENT_CHOICE, 1), (SOUL_STONE, 100), (WEEK, 10)),
    ("传说碎片自选箱", (EPIC_FRAGMENT_CHOICE, 1), (SOUL_STONE, 300), (MONTH, 10)),
    ("进阶之证", (SEALS[0], 1), (SOUL_STONE, 60), (WEEK, 3)),
    ("大师之证", (SEALS[1], 1), (SOUL_STONE, 200), (MONTH, 3)),
    ("兵法秘卷", (TREATISE, 3), (SOUL_STONE, 60), (WEEK, 10)),
    ("铭文锁", (SET_LOCK, 3), (SOUL_STONE, 40), None),
    ("高级附魔粉尘", (DUSTS[2], 4), (SOUL_STONE, 80), (WEEK, 5)),
    ("传说装备箱", (GEAR_BOXES[4], 1), (SOUL_STONE, 400), (MONTH, 2)),
]

CRYSTAL_PACKS = [("一把钻石", 6), ("一袋钻石", 30), ("一盒钻石", 68), ("一箱钻石", 128), ("一车钻石", 328), ("钻石宝库", 648)]
# Name and milestones: player levels, furthest campaign levels, heroes owned.
FUNDS = [("等级基金", (5, 10, 20, 30, 40, 50)), ("战役基金", (15, 21, 31, 41, 61, 81)), ("英雄基金", (4, 6, 8, 10, 13, 16))]
FUND_TIERS = [("免费", 0, 30), ("进阶", 30, 200), ("至尊", 68, 500)]  # name, yuan, crystals of a milestone
# Name, yuan, limit, contents.
GIFTS = [
    ("每日免费礼包", 0, (DAY, 1), [(CRYSTAL, 20), (GOLD, 1000)]),
    ("每日特惠礼包", 6, (DAY, 1), [(CRYSTAL, 60), (POTION, 2), (TONIC, 4)]),
    ("每周招募礼包", 30, (WEEK, 2), [(CRYSTAL, 300), (SENIOR_TICKET, 5)]),
    ("每月锻造礼包", 68, (MONTH, 1), [(GEAR_BOXES[4], 2), (BIG_WHETSTONE, 10), (STAR_STONE, 20)]),
    ("领主就任礼包", 18, (EVER, 1), [(SENIOR_TICKET, 10), (GOLD_BAG, 4)]),
]
# Pay.Type, name, contents. Each costs 12 yuan.
LIMITED_GIFTS = [
    (8, "晋升贺礼", (BIG_TONIC, 5)), (12, "招贤礼包", (SENIOR_TICKET, 5)), (13, "体力礼包", (POTION, 6)),
    (14, "登塔礼包", (GEAR_BOXES[4], 1)), (15, "凯旋礼包", (SUPPLY_BOX, 5)), (16, "练兵礼包", (TREATISE, 15)),
]
PAID, FOR_CRYSTALS, FREE = 1, 2, 3
# The support chain: how a step is had, its price in yuan or crystals, its two rewards.
SUPPORT_STEPS = [
    (FREE, 0, (GOLD, 2000), (TONIC, 1)), (FOR_CRYSTALS, 60, (TICKET, 3), (POTION, 1)), (FREE, 0, (MANUAL, 10), (WHETSTONE, 2)),
    (PAID, 6, (CRYSTAL, 120), (SENIOR_TICKET, 2)), (FREE, 0, (GOLD, 5000), (FRAGMENT_BAG, 2)),
    (FOR_CRYSTALS, 200, (GEAR_BOXES[3], 1), (STAR_STONE, 6)), (FREE, 0, (TONIC, 4), (MEDALS[1], 4)),
    (PAID, 30, (CRYSTAL, 600), (GEAR_BOXES[4], 1)), (FREE, 0, (SENIOR_TICKET, 3), (FRAGMENT_CHOICE, 2)),
]
SUPPORT_PAY_IDS = 50  # plus the step

SIGN_IN = [[(GOLD, 3000), (TICKET, 5)], [(CRYSTAL, 150), (POTION, 2)], [(GEAR_BOXES[3], 1), (WHETSTONE, 5)],
           [(SENIOR_TICKET, 5), (TONIC, 5)], [(FRAGMENT_CHOICE, 2), (SEALS[0], 1)], [(CRYSTAL, 300), (MANUAL, 30)],
           [(SENIOR_TICKET, 10), (GEAR_BOXES[4], 1)]]
RECHARGE = [(6, 5004), (30, 2008), (98, 3008), (198, 6008), (500, 4009)]  # yuan in all, the troop
RECHARGE_ITEMS = (CRYSTAL, SENIOR_TICKET)
RANKS = [(1, 1), (2, 2), (3, 3), (4, 10), (11, 50), (51, 999)]

# Summon kind: cost items, crystals of a draw, weight of a hero by quality, least quality of the last of ten.
SUMMONS = {1: (TICKET, 0, {2: 60, 3: 30, 4: 4}, 3), 2: (SENIOR_TICKET, 150, {2: 30, 3: 30, 4: 12, 5: 3}, 4),
           3: (SENIOR_TICKET, 200, {3: 30, 4: 15, 5: 8}, 4)}


def shelf(tab, goods):
    return numbered("ShopID", (dict(Openshow=1, Type=tab, Name=name, Moneytype=money, Price=str(price), Give=award(gives),
                                    Limit=joined(limit or (), ":")) for name, gives, (money, price), limit in goods), tab * 100 + 1)


def product(number, kind, name, yuan, contents=(), **columns):
    return dict(Id=number, Openshow=1, Type=kind, Name=name, Money=yuan * 100, Association="0", Condition="1:1", Img="libao_1",
                Reward1=award(*contents), Reward2="0", Reward3="0", Present="0", Limit="0", Count=1) | columns


def products():
    for n, (name, yuan) in enumerate(CRYSTAL_PACKS, 1):
        crystals = (CRYSTAL, yuan * 10)
        yield product(n, CRYSTALS, name, yuan, [crystals], Img=f"Crystal{n}", Present=award(crystals))
    # A month card gives Reward1 at once and Present every day.
    yield product(7, MONTH_CARD, "月卡", 30, [(CRYSTAL, 300)], Association="1", Present=award((CRYSTAL, 60), (POTION, 1)))
    yield product(8, MONTH_CARD, "至尊月卡", 68, [(CRYSTAL, 680)], Association="2",
                  Present=award((CRYSTAL, 120), (POTION, 2), (SENIOR_TICKET, 1)))
    for fund, (fund_name, _) in enumerate(FUNDS):
        for n, (tier_name, yuan, _) in enumerate(FUND_TIERS):
            yield product(11 + 3 * fund + n, FUND, tier_name + fund_name, yuan, Association=str(fund + 1))
    for n, (name, yuan, limit, contents) in enumerate(GIFTS):
        yield product(21 + n, GIFT, name, yuan, contents, Limit=joined(limit, ":"))
    for n, yuan in enumerate((6, 30, 98), 1):
        yield product(30 + n, FIRST_RECHARGE, f"{yuan}元首充", yuan, [(CRYSTAL, yuan * 10), (GEAR_BOXES[n + 2], 1)], Association=str(n),
                      Reward2=award((SENIOR_TICKET, 3 * n), (GOLD, 5000 * n)), Reward3=award((EPIC_FRAGMENT_CHOICE, n), (POTION, 2 * n)))
    for n, (kind, name, contents) in enumerate(LIMITED_GIFTS):
        yield product(34 + n, kind, name, 12, [(CRYSTAL, 120), contents, (GOLD, 10000)], Img=f"libao_{n % 3 + 2}")
    yield product(44, PASS, "高级战令", 68)
    yield product(45, PASS_GIFT, "战令补给包", 12, [(CRYSTAL, 120), (POTION, 3), (SUPPLY_BOX, 2)])
    yield product(46, PASS_GIFT, "战令豪华包", 30, [(CRYSTAL, 300), (SENIOR_TICKET, 5), (BIG_TONIC, 3)])
    for step, (how, yuan, *contents) in enumerate(SUPPORT_STEPS, 1):
        if how == PAID:
            yield product(SUPPORT_PAY_IDS + step, SUPPORT, "援助礼包", yuan, contents)


def support_pack(step, how, price, *contents):
    return dict(Id=step, Type=how, Nextpack=step + 1, Reward=award(*contents), Num=1,
                Money=f"{CRYSTAL}:{price if how == FOR_CRYSTALS else 0}", Payid=SUPPORT_PAY_IDS + step if how == PAID else 0)


def fund_steps():
    for fund, (_, milestones) in enumerate(FUNDS, 1):
        for n, milestone in enumerate(milestones, 1):
            tiers = {column: award((CRYSTAL, tier[2])) for column, tier in zip(("Mfreward", "Zxreward", "Zzreward"), FUND_TIERS)}
            yield dict(Id=fund * 100 + n, Jjtype=fund, Condition=milestone, **tiers)


def summon_row(kind, ticket, crystals, weights, least):
    """The pools are for the server, as hero:weight. The last of every `Xbdnum` draws comes from `Xbdpool`."""
    def pool(lowest):
        return cost(*((hero.id, weights.get(hero.quality, 0)) for hero in HEROES if hero.quality >= lowest))
    return dict(Id=kind, Type=kind, Consume=f"{ticket}:{CRYSTAL}", Consume1=crystals, Ptpool=pool(0), Xbdnum=10, Xbdpool=pool(least))


def rank_reward(place):
    share = len(RANKS) - place
    return award((CRYSTAL, 50 * share), (SOUL_STONE, 20 * share), (GOLD, 2000 * share))


def boss_rewards():
    for place, (first, last) in enumerate(RANKS):
        yield dict(Type=1, Rank=f"{first}:{last}", Reward=rank_reward(place))
    for n, score in enumerate((200, 600, 1500, 3000, 5000, 8000), 1):
        yield dict(Type=2, Rank=str(score), Reward=award((CRYSTAL, 30 * n), (STAR_STONE, 2 * n), (DUSTS[(n - 1) // 2], 4)))


def tables():
    return {
        "Shop": shelf(1, RESOURCES) + shelf(2, EXCHANGE),
        "Pay": list(products()),
        "Zlpack": [support_pack(step, *pack) for step, pack in enumerate(SUPPORT_STEPS, 1)],
        "Jijin": list(fund_steps()),
        "Fundation": numbered("Id", (dict(Type=1, Level=level) for level in FUNDS[0][1])),
        "Summon": [summon_row(kind, *summon) for kind, summon in SUMMONS.items()],
        "LoginAward": numbered("Day", (dict(Give=award(*gives), Showmodel="0") for gives in SIGN_IN)),
        "RmbAward": [dict(Id=n, Need=yuan, Give=award(*zip(RECHARGE_ITEMS, (100 * n, 2 * n))), Troop=f"4:{troop}:1")
                     for n, (yuan, troop) in enumerate(RECHARGE, 1)],
        "Rankreward": numbered("Id", (dict(Rank=f"{first}:{last}", Title=f"{first}~{last}名", Reward=rank_reward(place))
                                      for place, (first, last) in enumerate(RANKS))),
        "Xbossreward": numbered("Id", boss_rewards()),
    }
