"""Who is in the game. The other modules turn these lists into table rows, and the icons are drawn from them."""
from collections import namedtuple

INFANTRY, CAVALRY, ARCHER, FLYER, MAGE, PRIEST, FIEND, BEAST = range(1, 9)
HEAVY, LIGHT, CLOTH = 1, 2, 3

# `careers`: the first career, then two roads of two. `stats`: HP, Atk, Def, Ap, Mdef, Dex of a quality 3 hero.
# `reach` and `move` are in hundredths of a map unit, `interval` in tenths of a second.
Class = namedtuple("Class", "name emoji gear careers stats reach move interval")
CLASSES = {
    INFANTRY: Class("步兵", "🛡", HEAVY, "卫士 盾卫 不破壁垒 剑士 破阵剑豪", (1100, 58, 8, 20, 5, 10), 170, 400, 10),
    CAVALRY: Class("骑兵", "🐎", HEAVY, "骑手 枪骑士 王庭骑士 游骑 逐风骑将", (950, 66, 7, 20, 4, 12), 190, 520, 11),
    ARCHER: Class("弓兵", "🏹", LIGHT, "猎人 游侠 林海巡守 狙击手 穿云神射", (680, 62, 4, 20, 4, 18), 750, 400, 9),
    FLYER: Class("飞兵", "🪶", LIGHT, "信使 巡空者 苍穹之翼 唤风者 风暴领主", (720, 56, 4, 30, 6, 16), 600, 500, 9),
    MAGE: Class("法师", "🔮", CLOTH, "学徒 元素师 元素宗师 星象师 观星贤者", (640, 70, 3, 80, 8, 10), 700, 380, 13),
    PRIEST: Class("牧师", "✨", CLOTH, "侍祭 祭司 晨曦主祭 巡礼者 执灯圣者", (760, 48, 4, 64, 9, 10), 650, 380, 12),
    FIEND: Class("魔物", "🌙", CLOTH, "夜行者 咒术师 永夜咒主 噬影者 暗影君王", (820, 60, 5, 68, 7, 12), 550, 400, 11),
    BEAST: Class("野兽", "🐾", LIGHT, "斗士 狂斗士 荒原之王 守林者 群山守护", (1200, 64, 6, 20, 3, 8), 170, 440, 12),
}

# `roads` is the number of branches in the hero's career tree.
Hero = namedtuple("Hero", "id name model emoji weapon cls quality roads")
HEROES = [
    Hero(101, "加里克", "Garrick", "🧔", "🗡", INFANTRY, 3, 2),
    Hero(102, "芮恩", "Wren", "🧝", "🏹", ARCHER, 3, 2),
    Hero(103, "奥林", "Orrin", "🧙", "🔥", MAGE, 3, 1),
    Hero(104, "梅莉丝", "Maelis", "👩", "✨", PRIEST, 3, 1),
    Hero(105, "布拉姆", "Bram", "🤠", "🔱", CAVALRY, 2, 1),
    Hero(106, "塔克", "Tuck", "🐻", "🔨", BEAST, 2, 1),
    Hero(107, "皮普", "Pip", "🧚", "🍃", FLYER, 2, 1),
    Hero(108, "霍洛", "Hollow", "🎃", "🕯", FIEND, 3, 1),
    Hero(109, "拉格娜", "Ragna", "👱", "🪓", INFANTRY, 4, 2),
    Hero(110, "赤尾", "Russet", "🦊", "🏹", ARCHER, 4, 2),
    Hero(111, "妮芙", "Neve", "🧜", "❄", MAGE, 5, 2),
    Hero(112, "安瑟", "Ansel", "👳", "📖", PRIEST, 4, 2),
    Hero(113, "艾德里克", "Edric", "🤴", "🔱", CAVALRY, 5, 2),
    Hero(114, "卡尔多", "Kaldo", "🦁", "🪓", BEAST, 4, 2),
    Hero(115, "斯卡恩", "Skarn", "🦅", "⚡", FLYER, 5, 2),
    Hero(116, "薇丝珀", "Vesper", "🧛", "🔮", FIEND, 5, 2),
]

# One line of three grades for each class. `stats`: HP, Atk, Def, Ap, Mdef of the first grade; `cost` is battle gold.
SoldierLine = namedtuple("SoldierLine", "names model emoji weapon camp stats cost")
SOLDIER_LINES = {
    INFANTRY: SoldierLine("民兵 剑盾兵 王城禁卫", "Footman", "💂", "🗡", 11, (280, 20, 4, 0, 2), 20),
    CAVALRY: SoldierLine("轻骑兵 枪骑兵 铁甲骑兵", "Rider", "🐴", "🔱", 11, (250, 25, 3, 0, 2), 25),
    ARCHER: SoldierLine("猎手 长弓手 鹰眼射手", "Bowman", "👦", "🏹", 12, (150, 21, 1, 0, 1), 20),
    FLYER: SoldierLine("林鸮 夜巡鸮 风暴鸮", "Owl", "🦉", "🪶", 12, (160, 20, 1, 0, 3), 25),
    MAGE: SoldierLine("灯灵 秘法灯灵 星辉灯灵", "Genie", "🧞", "🔮", 14, (140, 29, 1, 24, 4), 25),
    PRIEST: SoldierLine("祈祷者 颂歌者 光翼使者", "Acolyte", "👼", "✨", 11, (190, 22, 2, 18, 5), 20),
    FIEND: SoldierLine("小鬼 焰角鬼 深渊魔侍", "Imp", "😈", "🔥", 15, (190, 23, 2, 16, 3), 20),
    BEAST: SoldierLine("猎犬 战獒 披甲獒王", "Hound", "🐶", "🦴", 13, (300, 24, 2, 0, 1), 20),
}

# Mercenaries, collected as cards. `names` are the three forms; `rarity` is 2 (common in the draw) or 4 (rare).
Troop = namedtuple("Troop", "id names model emoji cls camp quality rarity")
TROOPS = [
    Troop(1009, "佣兵剑客 决斗剑客 无双剑客", "Fencer", "🤺", INFANTRY, 11, 2, 4),
    Troop(2008, "林地鹿骑 巨角鹿骑 森王鹿骑", "Stag", "🦌", CAVALRY, 12, 3, 2),
    Troop(3008, "荒原虎 裂爪虎 啸山虎王", "Tiger", "🐯", BEAST, 13, 3, 4),
    Troop(4008, "冰海豹 投冰海豹 极光海豹", "Seal", "🦭", ARCHER, 14, 3, 2),
    Troop(4009, "雪天鹅 霜羽天鹅 凛冬天鹅", "Swan", "🦢", FLYER, 14, 4, 4),
    Troop(5004, "捣蛋鬼 纵火鬼 烈焰鬼王", "Gremlin", "👿", FIEND, 15, 2, 2),
    Troop(5009, "黑角术士 熔岩术士 炼狱术士", "Warlock", "🐐", MAGE, 15, 4, 4),
    Troop(6008, "守墓人 引魂人 长夜司祭", "Sexton", "🧓", PRIEST, 16, 4, 2),
]

# The role picks the stats (see monsters.py). The battle counts an id that ends in 7 to 9 as elite.
Monster = namedtuple("Monster", "id name model emoji role")
MONSTERS = [
    Monster(8101, "雪团怪", "Snowman", "⛄", "grunt"),
    Monster(8102, "霜狼", "FrostWolf", "🐺", "runner"),
    Monster(8103, "掷冰企鹅", "Penguin", "🐧", "shooter"),
    Monster(8104, "寒洞蝠", "CaveBat", "🦇", "flyer"),
    Monster(8107, "雪山巨猿", "SnowApe", "🦍", "elite"),
    Monster(8201, "毒蘑菇", "Toadstool", "🍄", "grunt"),
    Monster(8202, "獠牙野猪", "Boar", "🐗", "runner"),
    Monster(8203, "喷网蛛", "Spider", "🕷", "shooter"),
    Monster(8204, "针尾蜂", "Wasp", "🐝", "flyer"),
    Monster(8207, "苔背巨魔", "Troll", "🧌", "elite"),
    Monster(8301, "沙海干尸", "Mummy", "🧟", "grunt"),
    Monster(8302, "赤钳蝎", "Scorpion", "🦂", "runner"),
    Monster(8303, "吐毒蛇", "Cobra", "🐍", "shooter"),
    Monster(8304, "噬粮蝗", "Locust", "🦗", "flyer"),
    Monster(8307, "遗迹石像", "Colossus", "🗿", "elite"),
    Monster(8401, "焦骨兵", "Skeleton", "💀", "grunt"),
    Monster(8402, "火蜥蜴", "Salamander", "🦎", "runner"),
    Monster(8403, "赤面巫", "Hexer", "👺", "shooter"),
    Monster(8404, "余烬幽魂", "Wraith", "👻", "flyer"),
    Monster(8407, "熔炉恶鬼", "Ogre", "👹", "elite"),
    Monster(9001, "冰牙猛犸", "Mammoth", "🦣", "boss"),
    Monster(9002, "腐根树王", "Rotwood", "🌳", "boss"),
    Monster(9003, "流沙巨鳄", "SandCroc", "🐊", "boss"),
    Monster(9004, "烬翼魔龙", "CinderDragon", "🐲", "boss"),
    Monster(9005, "撼地暴君", "Tyrant", "🦖", "world boss"),
    Monster(8001, "宝箱", "Chest", "🎁", "chest"),
]

# `price` is in crystals; -1 and -2 mark the prizes of the two rankings.
Portrait = namedtuple("Portrait", "name model emoji price")
PORTRAITS = [
    Portrait("年轻领主", "Lord", "🫅", 0),
    Portrait("白砾女爵", "Lady", "👸", 0),
    Portrait("老城主", "Elder", "👴", 0),
    Portrait("蒙面统帅", "Masked", "🥷", 300),
    Portrait("冬夜旅人", "Wanderer", "🎅", 600),
    Portrait("无尽守望者", "Warden", "🦸", -1),
]

# `unlock` is a campaign level.
Follower = namedtuple("Follower", "name model emoji unlock story")
FOLLOWERS = [
    Follower("账房猫", "Cat", "🐱", 11, "城堡里每一枚金币的去向，它都记得。"),
    Follower("传令兔", "Rabbit", "🐰", 21, "军令还没写完，它已经跑出了城门。"),
    Follower("伙夫熊猫", "Panda", "🐼", 41, "吃饱了才有力气守城。"),
    Follower("军师龟", "Turtle", "🐢", 61, "想得很慢，但从没想错过。"),
]

# These emoji show a whole figure, so they get no drawn body.
WHOLE_FIGURES = "🧚🧜🦅🦉🧞🦸"

# `region` is the hundred of its monsters' ids. `spawns` and `chests` are what the map's template holds.
Map = namedtuple("Map", "model picture music region boss spawns chests")
SNOW = Map("MapBingXue1", "ChapterSnow", "bgm_snow", 8100, 9001, 2, 1)
FOREST = Map("MapSenLin", "ChapterForest", "bgm_forest", 8200, 9002, 2, 2)
DESERT = Map("MapShaMo", "ChapterDesert", "bgm_desert", 8300, 9003, 3, 2)
VALLEY = Map("MapDragon", "ChapterDragon", "bgm_dragon", 8400, 9004, 3, 3)
ARENA = Map("MapArena", "ChapterDesert", "bgm_arena", 8300, 9003, 0, 0)


def soldier_id(cls, grade):
    return 200 + cls * 10 + grade


def is_ranged(cls):
    return CLASSES[cls].reach > 500
