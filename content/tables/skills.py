"""Skills, their buffs and the skill combinations. The other modules refer to skills through the functions on top."""
from collections import namedtuple

from cells import joined

TALENT, CARRIED, COMMON_PICK, ACTIVE_PICK, PASSIVE_PICK, EQUIPMENT, SOLDIER_PICK, TOWER, CLASS, MONSTER, HALL = range(1, 12)
LEVELS = {TALENT: 5, CARRIED: 5, COMMON_PICK: 3, ACTIVE_PICK: 3, PASSIVE_PICK: 3, EQUIPMENT: 3, SOLDIER_PICK: 3,
          TOWER: 3, CLASS: 1, MONSTER: 1, HALL: 5}
ACTIVE, PASSIVE, LASTING = 1, 2, 3  # Skills.UseKind
ON_KILL, ON_ATTACK, ON_CAST, ON_HURT, AT_ONCE, ON_NORMAL_HIT = 0, 1, 2, 3, 4, 6  # Buff.React
SELF, SQUAD, ENEMY = 1, 3, 6  # Buff.Target
STUN, SUNDER, PARALYSIS = 3, 16, 23  # Skills.BuffID

SET_SKILLS = (541, 542, 543)
MODIFIERS = range(621, 630)
MONSTER_SKILLS = {8107: 601, 8207: 602, 8307: 603, 8407: 604, 9001: 605, 9002: 606, 9003: 607, 9004: 608, 9005: 609}


def row_id(group, level):
    return group if level == 1 else group * 100 + level


def talent(hero_id, star):
    return row_id(300 + hero_id, min(max(star, 1), LEVELS[TALENT]))


def carried(cls):
    return [418 + cls * 3 + i for i in range(3)]


def career_picks(cls):
    return [449 + cls * 2, 450 + cls * 2]


def tower_skill(building_kind, level):
    return row_id(503 + building_kind, level)


def equipment_skills(slot):
    return [row_id(529 + slot, level) for level in range(1, LEVELS[EQUIPMENT] + 1)]


def class_bonus(cls):
    return 550 + cls


def soldier_trait(cls):
    return 560 + cls


def follower_skill(follower_id):
    return 640 + follower_id


# An effect is a function of the level. It gives the columns of the Skills row and those of its buffs.
# The buff of an active skill needs a Time below its cooldown, or it would go on firing beside that of the next level.

def strike(percent, radius, cooldown, magic=False, text="对目标周围的敌人造成{}", **columns):
    def at(level):
        share = percent + percent * (level - 1) // 4
        damage = f"{share}%法强的魔法伤害" if magic else f"{share}%攻击的物理伤害"
        return dict(UseKind=ACTIVE, Cooldown=cooldown, Range=8, AOERange=radius, IsEffectByWisdom=1 if magic else 2,
                    SkillRatio=share / 100, ImpactType=1, SpawnPlace=1, Skillact="skill",
                    Detail=text.format(damage) + "。") | columns, []
    return at


def storm(percent, radius, cooldown, magic=False):
    return strike(percent, radius, cooldown, magic, "每秒对范围内的敌人造成{}，共4次", Effecttime=4)


def rain(things, percent, cooldown, magic=False):
    return strike(percent, 0, cooldown, magic, f"在目标处降下5秒{things}，每发造成{{}}", Effecttime=5)


def aura(percent, radius):
    return strike(percent, radius, 0, True, "每秒对身边的敌人造成{}", UseKind=LASTING)


def for_squad(text):
    """A boost that the hero shares with its soldiers. A text that starts with what happens to them ("受到的伤害") takes
    them as its subject; the others name something of theirs ("的生命")."""
    return "自身与麾下士兵" + ("" if text.startswith("受到") else "的") + text


def boost(text, kind, first, step=None, target=SELF, react=AT_ONCE, count=0, flat=False, every=0, **columns):
    """One buff. Its value goes into Modulus2, or with `flat` into Modulus1; `every` renews it after so many seconds."""
    def at(level):
        value = first + (first // 2 if step is None else step) * (level - 1)
        buff = dict(Buffid=kind, React=react, Target=target, Modulus1=value if flat else count, Modulus2=0 if flat else value)
        detail = (for_squad(text) if target == SQUAD else text).format(value) + "。"
        return dict(UseKind=PASSIVE, Cooldown=every, Detail=detail), [buff | columns]
    return at


def inflicts(text, status, seconds, chance=100, amount=0):
    return lambda level: (dict(BuffID=status, BuffDuration=seconds, BuffHitChance=chance, BuffBase=amount, Detail=text), [])


def both(first, second):
    """The texts and buffs add up; of other columns, the first effect's count."""
    def at(level):
        (columns, buffs), (more, more_buffs) = first(level), second(level)
        return more | columns | dict(Detail=columns["Detail"] + more["Detail"]), buffs + more_buffs
    return at


def self_cast(cooldown, effect):
    return both(lambda level: (dict(UseKind=ACTIVE, Cooldown=cooldown, Range=8, ImpactType=1, Skillact="skill", Detail=""), []),
                effect)


def shield(percent):
    return boost("每12秒获得相当于{}%生命的护盾", 157, percent, every=12, Effectmodel="FxShield", Ground=2)


def note(text):
    return lambda level: (dict(UseKind=PASSIVE, Detail=text), [])


def health(percent, target=SELF):
    return boost("生命提高{}%", 41, percent, target=target)


def power(percent, target=SELF):
    return boost("攻击和法强提高{}%", 44, percent, target=target)


def armour(percent, target=SELF):
    return boost("受到的伤害降低{}%", 89, percent, target=target)


def haste(percent, target=SELF):
    return boost("攻击间隔缩短{}%", 50, percent, target=target)


def speed(percent, target=SELF):
    return boost("移动速度提高{}%", 49, percent, target=target)


def crit(points, target=SELF):
    return boost("物理暴击率提高{}%", 51, points, target=target, flat=True)


def leech(percent, target=SELF):
    return boost("伤害的{}%转为生命", 119, percent, target=target)


def thorns(percent):
    return boost("反弹{}%受到的伤害", 103, percent)


def reach(percent):
    return boost("射程提高{}%", 40, percent)


def frenzy(level):
    buff = dict(Buffid=165, React=ON_ATTACK, Target=SELF, Modulus1=0.5, Maxvalue=2 + 2 * level)
    return dict(UseKind=PASSIVE, Detail=f"每次攻击使攻击间隔缩短0.05秒，最多{buff['Maxvalue']}层。"), [buff]


def giant(level):
    columns, buffs = both(health(30), boost("体型增大{}%，移动时践踏身边的敌人", 146, 30, 10, Effectmodel="FxGiant", Ground=2))(level)
    return columns | dict(AOERange=2, IsEffectByWisdom=2, SkillRatio=0.5), buffs


def regrowth(level):
    return dict(UseKind=LASTING, SkillBase=10, Detail="每秒恢复1%生命。"), []


def split_shot(percent):
    return boost("普通攻击额外射向一个敌人，造成{}%物理伤害或全额魔法伤害", 111, percent, react=ON_ATTACK, count=1)


# `icon` names the sprite, drawn from `emoji`, and the effect template of an active skill.
Group = namedtuple("Group", "id name icon emoji type quality effect")
GROUPS = [Group(*fields) for fields in [
    (401, "同袍之盾", "ComradeShield", "🛡", TALENT, 3, armour(6, SQUAD)),
    (402, "林间疾矢", "SwiftArrows", "🏹", TALENT, 3, haste(8, SQUAD)),
    (403, "不熄炉火", "EverEmber", "🔥", TALENT, 3, both(power(10), boost(
        "普通攻击点燃敌人，3秒内每秒造成{}点伤害", 141, 12, 12, ENEMY, ON_NORMAL_HIT, flat=True, Modulus3=2, Debuff=1,
        Effectmodel="FxBurning", Ground=1))),
    (404, "晨祷", "Matins", "🙏", TALENT, 3, boost("每次攻击为一名英雄恢复{}%法强的生命", 186, 40, react=ON_ATTACK)),
    (405, "快马加鞭", "Spur", "🐎", TALENT, 2, speed(10, SQUAD)),
    (406, "厚皮", "ThickHide", "🐻", TALENT, 2, both(health(14), boost(
        "生命低于{}%时无敌2秒，每次出战一次", 115, 20, 0, react=ON_HURT, count=2))),
    (407, "顺风", "Tailwind", "🍃", TALENT, 2, haste(10)),
    (408, "南瓜灯", "Lantern", "🎃", TALENT, 3, boost(
        "击杀敌人时唤出一只小鬼，最多{}只", 179, 2, 1, react=ON_KILL, count=271, Modulus3=30, Effectmodel="FxSummons")),
    (409, "战吼", "WarCry", "📣", TALENT, 4, power(10, SQUAD)),
    (410, "狐之狡黠", "Cunning", "🦊", TALENT, 4, both(crit(8, SQUAD), boost(
        "普通攻击使敌人的防御降低{}%", 65, 20, 5, ENEMY, ON_NORMAL_HIT, Debuff=1, Effectmodel="FxWeakened", Ground=1))),
    (411, "凛冬之心", "WinterHeart", "❄", TALENT, 5, both(power(16), boost(
        "普通攻击对目标周围的敌人额外造成{}%法强的魔法伤害", 94, 20, 5, react=ON_ATTACK, count=2, Shyanchi=0.3))),
    (412, "庇护经文", "Scripture", "📖", TALENT, 4, armour(8, SQUAD)),
    (413, "王旗所向", "RoyalBanner", "🚩", TALENT, 5, power(14, SQUAD)),
    (414, "兽王威仪", "Majesty", "🦁", TALENT, 4, both(health(16, SQUAD), boost(
        "攻击时嘲讽身边的敌人", 139, 0, react=ON_ATTACK, count=400))),
    (415, "雷羽", "StormFeather", "⚡", TALENT, 5, split_shot(40)),
    (416, "血宴", "BloodFeast", "🍷", TALENT, 5, leech(10, SQUAD)),

    (421, "横扫", "Cleave", "⚔", CARRIED, 2, strike(160, 3, 8)),
    (422, "坚守", "HoldFast", "🧱", CARRIED, 3, shield(10)),
    (423, "裂地斩", "Sunder", "💥", CARRIED, 4, both(strike(260, 4, 14), inflicts("使其防御降低40%，持续5秒。", SUNDER, 5, amount=40))),
    (424, "突刺", "Lunge", "🔱", CARRIED, 2, strike(200, 2, 8)),
    (425, "冲锋号", "Bugle", "📯", CARRIED, 3, speed(12, SQUAD)),
    (426, "铁蹄践踏", "Trample", "🏇", CARRIED, 4, strike(260, 4, 14)),
    (427, "爆裂箭", "BurstArrow", "🎯", CARRIED, 2, strike(170, 2, 7)),
    (428, "鹰眼", "HawkEye", "👁", CARRIED, 3, crit(12)),
    (429, "箭雨", "ArrowRain", "🌧", CARRIED, 4, rain("箭雨", 60, 15)),
    (430, "风刃", "WindBlade", "💨", CARRIED, 2, strike(170, 2, 7)),
    (431, "轻盈", "Featherlight", "🪶", CARRIED, 3, boost("有{}%的几率闪避伤害", 126, 10, Effectmodel="FxDodge", Ground=2)),
    (432, "龙卷", "Tornado", "🌪", CARRIED, 4, storm(80, 4, 14)),
    (433, "火球术", "Fireball", "☄", CARRIED, 2, strike(170, 3, 8, magic=True)),
    (434, "火焰风暴", "Huoyanfengbao", "♨", CARRIED, 3, aura(24, 4)),
    (435, "暴风雪", "Blizzard", "🌨", CARRIED, 4, storm(80, 5, 16, magic=True)),
    (436, "圣光", "HolyLight", "🌞", CARRIED, 2, both(strike(130, 3, 8, magic=True), boost(
        "并为身边的友军恢复{}%生命", 169, 8, 2, react=ON_CAST, count=6, Skillid=436, Time=2, Effectmodel="FxHeal"))),
    (437, "祝福", "Blessing", "💚", CARRIED, 3, boost("生命每秒恢复{}点", 116, 6, 6, SQUAD, flat=True, Effectmodel="FxMending", Ground=2)),
    (438, "黎明审判", "Daybreak", "🌅", CARRIED, 4, strike(240, 5, 15, magic=True)),
    (439, "暗影箭", "ShadowBolt", "🌑", CARRIED, 2, strike(260, 0, 8, True, "对一个敌人造成{}")),
    (440, "汲魂", "SoulDrain", "👻", CARRIED, 3, leech(10)),
    (441, "瘟疫之云", "PlagueCloud", "☠", CARRIED, 4, storm(76, 5, 15, magic=True)),
    (442, "撕咬", "Maul", "🦷", CARRIED, 2, strike(200, 2, 8)),
    (443, "硬鬃", "Bristles", "🦔", CARRIED, 3, boost(
        "受到伤害时有三成几率对身边的敌人造成{}%攻击的伤害", 198, 40, react=ON_HURT, Modulus4=3, Probability=30)),
    (444, "震山吼", "MountainRoar", "🌋", CARRIED, 4, strike(250, 4, 14)),

    (451, "盾击", "ShieldBash", "🔨", ACTIVE_PICK, 3, both(strike(160, 3, 9), inflicts("使其眩晕2秒。", STUN, 2))),
    (452, "盾墙", "ShieldWall", "🏰", PASSIVE_PICK, 4, armour(10, SQUAD)),
    (453, "回马枪", "WheelingLance", "🌀", ACTIVE_PICK, 3, strike(190, 3, 9)),
    (454, "楔形阵", "Wedge", "🔺", PASSIVE_PICK, 4, power(14, SQUAD)),
    (455, "穿云箭", "PiercingShot", "💘", ACTIVE_PICK, 3, strike(240, 0, 9, False, "对一条直线上的敌人造成{}", Effecttime=1)),
    (456, "双重射击", "TwinShot", "🎏", PASSIVE_PICK, 4, split_shot(50)),
    (457, "落雷", "Thunderbolt", "🌩", ACTIVE_PICK, 3, both(strike(190, 3, 9), inflicts("有一半几率使其麻痹2秒。", PARALYSIS, 2, 50))),
    (458, "乘风", "Updraft", "🪁", PASSIVE_PICK, 4, haste(12, SQUAD)),
    (459, "陨星", "Yunshitianjiang", "🌠", ACTIVE_PICK, 3, rain("陨石", 100, 12, magic=True)),
    (460, "奥术涌动", "ArcaneSurge", "🔮", PASSIVE_PICK, 4, both(power(16), boost("技能冷却缩短{}%", 140, 14))),
    (461, "惩戒", "Smite", "🔔", ACTIVE_PICK, 3, strike(190, 3, 9, magic=True)),
    (462, "圣佑", "Sanctuary", "🕊", PASSIVE_PICK, 4, health(20, SQUAD)),
    (463, "鬼火", "Wisp", "🕯", ACTIVE_PICK, 3, self_cast(20, boost(
        "唤出一个拥有{}%属性的分身，持续12秒", 181, 50, 15, react=ON_CAST, count=1, Skillid=463, Time=12,
        Effectmodel="FxSummons"))),
    (464, "血契", "BloodPact", "🩸", PASSIVE_PICK, 4, boost("每次击杀使法强提高{}%，最多20层", 107, 2, 1, react=ON_KILL, Maxvalue=20)),
    (465, "猛扑", "Pounce", "🐾", ACTIVE_PICK, 3, strike(200, 3, 9)),
    (466, "狂暴", "Frenzy", "💢", PASSIVE_PICK, 4, frenzy),

    (471, "强壮", "Vigour", "❤", COMMON_PICK, 2, health(20)),
    (472, "锋锐", "Keen", "🗡", COMMON_PICK, 2, power(16)),
    (473, "迅捷", "Quickness", "⏱", COMMON_PICK, 2, haste(12)),
    (474, "铁壁", "Ironclad", "🪖", COMMON_PICK, 2, armour(12)),
    (475, "致命一击", "Deadly", "🎲", COMMON_PICK, 3, crit(14)),
    (476, "嗜血", "Bloodthirst", "🦇", COMMON_PICK, 3, leech(12)),
    (477, "荆棘", "Thorns", "🌵", COMMON_PICK, 3, thorns(20)),
    (478, "统御", "Command", "👑", COMMON_PICK, 4, power(12, SQUAD)),

    (481, "加餐", "Rations", "🍖", SOLDIER_PICK, 2, health(20)),
    (482, "磨刀", "Whetting", "🔪", SOLDIER_PICK, 2, power(16)),
    (483, "战鼓", "WarDrum", "🥁", SOLDIER_PICK, 3, haste(12)),
    (484, "加厚甲片", "Plating", "🦺", SOLDIER_PICK, 2, armour(10)),
    (485, "急行军", "ForcedMarch", "👢", SOLDIER_PICK, 2, speed(16)),
    (486, "瞄准要害", "WeakSpot", "🔍", SOLDIER_PICK, 3, crit(14)),
    (487, "以战养战", "Plunder", "🩹", SOLDIER_PICK, 4, leech(14)),
    (488, "尖刺护具", "Spikes", "📌", SOLDIER_PICK, 3, thorns(20)),

    (511, "雷霆之力", "TowerThunder", "⚡", TOWER, 3, power(14)),
    (512, "鲜血渴望", "TowerVampire", "🩸", TOWER, 3, leech(14)),
    (513, "守护结界", "TowerShield", "🛡", TOWER, 3, both(armour(8), boost("获得相当于{}%生命的护盾", 157, 16, Effectmodel="FxShield", Ground=2))),
    (514, "精灵之眼", "TowerSpirit", "🧚", TOWER, 3, reach(14)),
    (515, "不灭意志", "TowerRelive", "💖", TOWER, 4, both(health(10), boost("阵亡时立即复活", 148, 0))),
    (516, "巨人之躯", "TowerGiant", "💪", TOWER, 4, giant),
    (517, "分裂射击", "TowerSplit", "🔱", TOWER, 4, split_shot(40)),
    (518, "魔力灌注", "TowerMagic", "🔮", TOWER, 3, power(22)),
    (519, "会心", "TowerCrit", "💥", TOWER, 3, crit(16)),
    (520, "镜像", "TowerMirror", "🪞", TOWER, 4, boost("召唤一个拥有{}%属性的镜像", 147, 30, 10, count=1)),

    (531, "护符之佑", "AmuletWard", "📿", EQUIPMENT, 3, health(6)),
    (532, "利刃之锋", "WeaponEdge", "🗡", EQUIPMENT, 3, crit(6)),
    (533, "坚甲之固", "ArmourTemper", "🥋", EQUIPMENT, 3, armour(4)),
    (534, "轻履之风", "BootWind", "👢", EQUIPMENT, 3, speed(8)),
    (541, "烈阳", "SetSun", "🌞", EQUIPMENT, 4, haste(12)),
    (542, "磐岩", "SetRock", "⛰", EQUIPMENT, 4, thorns(20)),
    (543, "潮汐", "SetTide", "🌊", EQUIPMENT, 4, leech(10)),

    (551, "步兵操典", "ClassInfantry", "🛡", CLASS, 1, armour(5)),
    (552, "骑兵操典", "ClassCavalry", "🐎", CLASS, 1, speed(5)),
    (553, "弓兵操典", "ClassArcher", "🏹", CLASS, 1, crit(5)),
    (554, "飞兵操典", "ClassFlyer", "🪶", CLASS, 1, haste(5)),
    (555, "法师操典", "ClassMage", "🔮", CLASS, 1, power(5)),
    (556, "牧师操典", "ClassPriest", "✨", CLASS, 1, health(5)),
    (557, "魔物本能", "ClassFiend", "🌙", CLASS, 1, leech(5)),
    (558, "野兽本能", "ClassBeast", "🐾", CLASS, 1, thorns(5)),
    # The battle does not apply a soldier's talent, so these only describe the line.
    (561, "前排", "TraitInfantry", "🛡", CLASS, 2, note("防御最高的近战士兵，只能攻击地面。")),
    (562, "疾驰", "TraitCavalry", "🐎", CLASS, 2, note("移动最快的近战士兵，只能攻击地面。")),
    (563, "远射", "TraitArcher", "🏹", CLASS, 2, note("射程最远，可以攻击空中的敌人。")),
    (564, "飞行", "TraitFlyer", "🪶", CLASS, 2, note("在空中作战，近战怪物打不到它。")),
    (565, "重击", "TraitMage", "🔮", CLASS, 2, note("出手缓慢但威力巨大，可以对空。")),
    (566, "抗魔", "TraitPriest", "✨", CLASS, 2, note("魔防最高的远程士兵，可以对空。")),
    (567, "游击", "TraitFiend", "🌙", CLASS, 2, note("攻守均衡的中程士兵，可以对空。")),
    (568, "强韧", "TraitBeast", "🐾", CLASS, 2, note("生命最高的近战士兵，只能攻击地面。")),

    (601, "厚实皮毛", "ApeFur", "🦍", MONSTER, 3, armour(10)),
    (602, "巨魔再生", "Ziyushu", "🧌", MONSTER, 3, regrowth),
    (603, "碎石外壳", "StoneShell", "🗿", MONSTER, 3, thorns(10)),
    (604, "熔炉之怒", "ForgeRage", "👹", MONSTER, 3, haste(20)),
    (605, "冰原践踏", "FrostStomp", "🦣", MONSTER, 4, strike(120, 3, 12)),
    (606, "腐根缠绕", "RotRoots", "🌳", MONSTER, 4, both(strike(120, 4, 12, magic=True), inflicts("使其麻痹2秒。", PARALYSIS, 2))),
    (607, "流沙漩涡", "Quicksand", "🐊", MONSTER, 4, strike(130, 4, 12)),
    (608, "烬火吐息", "CinderBreath", "🐲", MONSTER, 4, strike(150, 4, 12, magic=True)),
    (609, "撼地", "Earthshaker", "🦖", MONSTER, 5, strike(130, 5, 14)),
    (621, "敌军凶猛", "FoeFierce", "😡", MONSTER, 3, power(15)),
    (622, "敌军狂热", "FoeRabid", "🥵", MONSTER, 3, haste(15)),
    (623, "敌军疾行", "FoeSwift", "💨", MONSTER, 3, speed(20)),
    (624, "敌军坚韧", "FoeTough", "🪨", MONSTER, 3, armour(12)),
    (625, "敌军嗜血", "FoeThirsty", "🩸", MONSTER, 3, leech(15)),
    (626, "敌军带刺", "FoeThorny", "🌵", MONSTER, 3, thorns(8)),
    (627, "士气高昂", "AllyMorale", "🎺", MONSTER, 4, power(20)),
    (628, "粮草充足", "AllySupplied", "🌾", MONSTER, 4, health(25)),
    (629, "战意如火", "AllyArdent", "🔥", MONSTER, 4, haste(15)),
    (116, "混沌爆裂", "ChaosBurst", "🎆", MONSTER, 3, strike(100, 3, 0, magic=True)),
    (503, "混沌之雨", "ChaosRain", "🌌", MONSTER, 3, rain("混沌", 60, 0, magic=True)),

    # Shown in the hall only.
    (641, "精打细算", "Thrift", "🧮", HALL, 3, note("账房猫替你看管城里的账目。")),
    (642, "飞毛腿", "Courier", "✉", HALL, 3, note("传令兔把你的命令送往每一座哨所。")),
    (643, "大锅饭", "Mess", "🍲", HALL, 3, note("伙夫熊猫让全军吃上热饭。")),
    (644, "深谋远虑", "Foresight", "♟", HALL, 4, note("军师龟陪你推演下一场战斗。")),
    (651, "剑与盾", "SwordAndShield", "⚔", HALL, 3, note("步兵与骑兵代代相传的近身战技。")),
    (652, "风与箭", "WindAndArrow", "🏹", HALL, 4, note("弓手与飞兵驾驭长风的诀窍。")),
    (653, "光与火", "LightAndFire", "🌞", HALL, 4, note("学院与圣堂共同守护的秘术。")),
    (654, "荒野之夜", "WildNight", "🌙", HALL, 5, note("魔物与野兽在月下觉醒的力量。")),
]]
BY_ID = {group.id: group for group in GROUPS}

# The skill that stands for the combination, and its members.
COMBINATIONS = {651: (421, 422, 424), 652: (427, 429, 430, 432), 653: (433, 436, 438), 654: (439, 441, 442, 444)}


def academy_pool(group):
    return (group.id - carried(1)[0]) // 6 + 1 if group.type == CARRIED else 0


def level_rows(group, level):
    columns, buffs = group.effect(level)
    buffs = [dict(ID=group.id * 100 + level * 10 + i, Probability=100, Effectmodel="0", Buffzy="0") | buff
             for i, buff in enumerate(buffs)]
    skill = dict(ID=row_id(group.id, level), skillid=group.id, Name=group.name, Quality=group.quality, Icon=group.icon,
                 Type=group.type, Level=level, MaxLv=LEVELS[group.type], Effectsize=1, Effecttime=2, SkillRatio=1,
                 Buffandid=joined(buff["ID"] for buff in buffs), Unlockskill="0", PoolKind=academy_pool(group),
                 Fighting=group.quality * 100 * level)
    return skill | columns, buffs


def combination_row(number, group, members):
    return dict(ID=number, DoSkill=group.id, Name=group.name, Quality=group.quality, Icon=group.icon,
                SkillNum=len(members), SkillChild=joined(members, "+"))


def tables():
    levels = [level_rows(group, level) for group in GROUPS for level in range(1, LEVELS[group.type] + 1)]
    return {
        "Skills": [skill for skill, _ in levels],
        "Buff": [buff for _, buffs in levels for buff in buffs],
        "SkillGroup": [combination_row(number, BY_ID[skill], members)
                       for number, (skill, members) in enumerate(COMBINATIONS.items(), 1)],
        "Boundless": [dict(Id=i + 1, Type=i // 3 + 1, Att=str(skill),
                           Desc=f"{BY_ID[skill].name}：{BY_ID[skill].effect(1)[0]['Detail']}")
                      for i, skill in enumerate(MODIFIERS)],
    }
