/*
 * Feeds the stat formulas from the player's mirror. A hero id is first turned into a sheet of the
 * owned hero, while a hero record passed in is turned into a sheet directly. Soldier stats and
 * power also take the bonuses of soldier research, which are worked out again on each call.
 */
#include "player/PropUtil.h"

#include "player/NetworkPlayerManager.h"

namespace gw {
namespace {

StatFormulas Formulas() { return StatFormulas(Config()); }

// An unknown hero keeps its id, so that the formulas refuse it and do not take it for "no hero".
HeroSheet Sheet(int heroId) {
  HeroSheet sheet = Mirror().SheetOf(*Mirror().GetPlayerHeroDataByID2(heroId));
  sheet.heroId = heroId;
  return sheet;
}

}  // namespace

PropDic PropUtil::GetHeroProp(int heroId) { return Formulas().HeroStats(Sheet(heroId)); }

// Works from the record passed in, so the hero need not be one of the player's.
PropDic PropUtil::GetPVPHeroProp(const pb::PlayerHeroData& hero) {
  return Formulas().HeroStats(Mirror().SheetOf(hero));
}

PropDic PropUtil::GetHeroBaseProp(int heroId) { return Formulas().HeroBaseStats(Sheet(heroId)); }

PropDic PropUtil::GetHeroEquipProp(int heroId) { return Formulas().EquipmentStats(Sheet(heroId)); }

PropDic PropUtil::GetHeroEquipProp(const pb::PlayerHeroData& hero) {
  return Formulas().EquipmentStats(Mirror().SheetOf(hero));
}

PropDic PropUtil::GetAllCareerLvUnlockPro(const pb::PlayerHeroData& hero) {
  return Formulas().Proficiency(Mirror().SheetOf(hero));
}

std::array<float, 6> PropUtil::GetPowerLimit(std::string_view text) { return StatFormulas::GrowthFactors(text); }

// Adds to the caller's stats in place, and like GetPowerLimit needs neither the configuration nor
// the mirror.
void PropUtil::AddPowerLimit(std::string_view text, PropDic& stats) { StatFormulas::AddStarBonuses(text, stats); }

// Research is passed separately because the sheet describes only the hero.
float PropUtil::GetHeroPowerNum(int heroId) {
  return Formulas().Power(Sheet(heroId), Mirror().GetAllSoldierTechEffectDict());
}

PropDic PropUtil::GetHeroSoldierBaseProp(int heroId) {
  // Hero 0 returns before any sheet is looked up or research summed.
  if (heroId == 0) return {};
  return Formulas().SoldierBaseStats(Sheet(heroId).soldierId, Mirror().GetAllSoldierTechEffectDict());
}

PropDic PropUtil::GetHeroSoldierBasePropById(int soldierId) {
  if (soldierId == 0) return {};
  return Formulas().SoldierBaseStats(soldierId, Mirror().GetAllSoldierTechEffectDict());
}

PropDic PropUtil::GetPVPHeroSoldierBaseProp(const pb::PlayerHeroData& hero) {
  if (hero.heroId == 0) return {};
  // The soldier id comes straight from the record, and the empty bonuses keep the player's own
  // research out of an opponent's stats.
  return Formulas().SoldierBaseStats(hero.solderId, {});
}

PropDic PropUtil::GetHeroSoldierProp(int heroId) {
  if (heroId == 0) return {};
  return Formulas().SoldierStats(Sheet(heroId).soldierId, Mirror().GetAllSoldierTechEffectDict());
}

TechPropDic PropUtil::GetTechProp(FightType fightType) {
  std::vector<ResearchLevel> research;
  // This is the general research in playerTechDic, not the soldier research used above. All levels
  // are handed over, and the fight type goes to the formulas with them.
  for (const auto& [id, level] : Mirror().playerTechDic) research.push_back({id, level});
  return Formulas().ResearchBonuses(fightType, research);
}

}  // namespace gw
