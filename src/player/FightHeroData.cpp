/*
 * Turns hero records, the player's own or an opponent's, into the entries of a battle line-up.
 * Both ways in pass their records through Enlist, which leaves out those without a known job and
 * gathers the skills of the rest.
 */
#include "player/FightHeroData.h"

#include "player/NetworkPlayerManager.h"

namespace gw {
namespace {

void Enlist(FightLineUp& lineUp, const HeroRecord& hero, const std::vector<int>& equipmentSkills) {
  const Row<cfg::Career> career = hero->currentJob ? Config().GetCareer(hero->currentJob->jobId) : nullptr;
  if (!career) return;
  FightHeroData entry;
  entry.heroId = hero->heroId;
  entry.playerHeroData = hero;
  entry.outSideSkills = hero->skills;
  entry.outSideSkills.insert(entry.outSideSkills.end(), equipmentSkills.begin(), equipmentSkills.end());
  // Runs after both lists are joined, so an id without a row in the skill table is dropped whether
  // it came from the hero or from the equipment.
  std::erase_if(entry.outSideSkills, [](int id) { return !Config().GetSkill(id); });
  entry.outSideDungeonSkills = Config().GetFightDungeonJobSkills(career->TypeHero);
  entry.talentSkillId = Config().GetTalentIdByQuality(hero->heroId, hero->starLevel);
  lineUp.push_back(Share(std::move(entry)));
}

}  // namespace

FightLineUp FightHeroData::FromFormation(FormationType type) {
  FightLineUp lineUp;
  for (const int heroId : Mirror().GetPlayerFormationDataByType(type)) {
    Enlist(lineUp, Mirror().GetPlayerHeroDataByID(heroId), Mirror().GetHeroEquipSkills(heroId));
  }
  return lineUp;
}

FightLineUp FightHeroData::FromOpponent(const std::vector<pb::PlayerHeroData>& heroes) {
  FightLineUp lineUp;
  for (const pb::PlayerHeroData& hero : heroes) Enlist(lineUp, Share(hero), {});
  return lineUp;
}

}  // namespace gw
