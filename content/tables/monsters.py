"""The monsters' stats, by role."""
import skills
from roster import ARCHER, FLYER, INFANTRY, MONSTERS

COLUMNS = ("type", "Career", "Hp", "Atk", "Def", "Range", "Move", "AtkCd", "AtkBuild", "killexp", "killgold", "Amplify2")
ROLES = {
    "grunt": (1, INFANTRY, 130, 18, 2, 150, 200, 14, 25, 10, 4, 1),
    "runner": (1, INFANTRY, 90, 14, 0, 150, 300, 10, 20, 10, 4, 1),
    "shooter": (1, ARCHER, 80, 20, 0, 550, 190, 18, 20, 12, 5, 1),
    "flyer": (1, FLYER, 70, 16, 0, 450, 230, 15, 18, 12, 5, 1),
    "elite": (1, INFANTRY, 600, 40, 4, 190, 170, 18, 70, 40, 20, 1.4),
    "boss": (2, INFANTRY, 2400, 60, 5, 260, 150, 20, 180, 120, 80, 1.9),
    "world boss": (3, INFANTRY, 25000, 50, 4, 300, 130, 20, 150, 200, 100, 2.4),
    "chest": (1, INFANTRY, 1, 0, 0, 0, 0, 10, 0, 0, 0, 1),
}
GROWTH = 0.1
WORLD_BOSS, WORLD_BOSS_GROWTH = 9005, 0.125  # exact in binary, so that the battle's hit points equal those of the stage
CHEST = 8001
EXCEPTIONS = {
    9002: dict(Range=600, AtkGoal=1),
    9004: dict(Range=600, AtkGoal=1),
    WORLD_BOSS: dict(Grow=WORLD_BOSS_GROWTH, AtkGoal=1),
    CHEST: dict(Warn=300),  # how near a hero has to come to open it
}


def monster_row(monster):
    stats = dict(zip(COLUMNS, ROLES[monster.role]))
    return dict(id=monster.id, Name=monster.name, Model=monster.model, Icon=monster.model, **stats, AttackType=1,
                AtkGoal=1 if stats["Range"] > 400 else 2, Warn=700, Ap=stats["Atk"], Mdef=stats["Def"], Dex=10, Grow=GROWTH,
                skill=str(skills.MONSTER_SKILLS.get(monster.id, 0)), Amplify1=1) | EXCEPTIONS.get(monster.id, {})


def world_boss_hp(level):
    return int(ROLES["world boss"][COLUMNS.index("Hp")] * (1 + WORLD_BOSS_GROWTH * (level - 1)))


def tables():
    return {"Monster": [monster_row(monster) for monster in MONSTERS]}
