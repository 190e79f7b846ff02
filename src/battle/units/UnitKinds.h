#pragma once

#include "player/BattleTeam.h"

namespace gw {

// A kind, not a side: the red heroes of the arena are FriendHero too.
enum class UnitType { Default, FriendHero, FriendSoldier, EnermyMonster, EnermyBoss };

enum class UnitState { Idle, SkillAttack, NormalAttack, Move, Hit, Dead };

enum class CampTeam {
  Nature,
  HeroZhanshi,
  HeroFashi,
  HeroLingXiu,
  Renzu = 11,
  Senlin,
  Shouzu,
  Bingxue,
  Diyu,
  Wangling,
  Wall = 21,
  TowerDefense,
};

// The element of magic damage.
enum class Elementala { Normal, Fire, Water, Earth, Wind, Light, Dark };

enum class SummonType { normalTroops = 1, BuyTroops, Summon, DeathTroops };

// Monster::AttackType: seeks units, answers whoever hits it, or ignores units.
enum class MonsterAttackType { Active = 1, Passive, OnlyAttackMainCity };

// Of a hero's slot in the hero bar: not called yet, on the field, or waiting for revival.
enum class HeroBattleState { WaitActivate, Normal, FuHuo };
enum class SoldierBattleState { WaitHeroActivate, Normal };

// Career::TypeHero, Creature::Career and Monster::Career.
namespace CareerKind {
enum : int { Infantry = 1, Cavalry, Archer, Flyer, Mage, Priest, Fiend, Beast };
}

// The AtkGoal columns. Any other value attacks nobody.
namespace AttackGoal {
enum : int { Any = 1, Ground, Air };
}

// The tags of the nodes of units and buildings.
namespace TagInGame {
inline constexpr const char* BlueTeam = "BlueTeam";
inline constexpr const char* RedTeam = "RedTeam";
constexpr const char* Of(BattleTeam team) { return team == BattleTeam::BlueTeam ? BlueTeam : RedTeam; }
}  // namespace TagInGame

constexpr BattleTeam Opponent(BattleTeam team) {
  return team == BattleTeam::BlueTeam ? BattleTeam::RedTeam : BattleTeam::BlueTeam;
}

}  // namespace gw
