/*
 * Fills, resets and updates the record that the parts of a battle share. The Prepare methods build
 * the line-ups before the scene loads, ClearFightInData puts the counters back when it starts, and
 * the update methods then find one hero through GetHeroData and change it in place. GetHeroData
 * picks its line-up by isInPvp, so that flag must be right before a hero is looked up. A hero's
 * skills are held twice, as learned levels by group and as a list of active row IDs, and both have
 * to change together.
 */
#include "player/TempDataSave.h"

#include "config/ConfigManager.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/io/Preferences.h"

namespace gw {
namespace {

constexpr std::array kHeroSkillTypes = {3, 4, 5};
constexpr std::array kSoldierSkillTypes = {7};
constexpr int kCallSoldiersTask = 1;

// The row of the highest level of each group whose skills are of one of the types.
std::vector<int> ActiveRows(const LearnedSkills& learned, std::span<const int> types) {
  std::vector<int> rows;
  for (const auto& [group, levels] : learned) {
    // The level 1 row decides the type for the whole group.
    if (std::ranges::count(types, Config().GetSkillsByGroupIdAndLv(group, 1)->Type) == 0) continue;
    // std::ranges::max needs a non-empty range, so a group without levels asks for level 0.
    const int highest = levels.empty() ? 0 : std::ranges::max(levels);
    rows.push_back(Config().GetSkillsByGroupIdAndLv(group, highest)->ID);
  }
  return rows;
}

// Records the level once, however often it is learned, and then brings the active rows up to date.
// A lower level of the same group is overwritten in place: with level 2 active, learning level 3
// replaces that entry and the list does not grow.
void Learn(const cfg::Skills& skill, LearnedSkills& learned, std::vector<int>& activeRows) {
  std::vector<int>& levels = learned[skill.skillid];
  if (std::ranges::count(levels, skill.Level) == 0) levels.push_back(skill.Level);
  if (std::ranges::count(activeRows, skill.ID) > 0) return;
  const auto outgrown = std::ranges::find_if(activeRows, [&skill](int id) {
    const Row<cfg::Skills> active = Config().GetSkill(id);
    return active->skillid == skill.skillid && active->Level < skill.Level;
  });
  if (outgrown == activeRows.end()) {
    activeRows.push_back(skill.ID);
  } else {
    *outgrown = skill.ID;
  }
}

int ArenaUnitCount(const FightLineUp& lineUp) {
  int units = 0;
  // The 1 is the hero itself: one with room for 4 soldiers counts as 5 units.
  for (const auto& hero : lineUp) units += TempDataSave::GetPVPHeroSoldierNumMax(*hero) + 1;
  return units;
}

}  // namespace

void TempDataSave::PrepareBattle(int levelId, int levelType, FormationType formation) {
  // The key starts with the level type, so type 3 resets "3MigongId" and leaves the other types
  // alone.
  Preferences::SetInt(fmt::format("{}MigongId", levelType), 0);
  migongId = levelId;
  wanfa = levelType;
  pveNandu = 0;
  fightType = FightType::Dungeons;
  tmpFightHeroList = FightHeroData::FromFormation(formation);
  ClearFightBeforeData();
}

void TempDataSave::PrepareArenaBattle(int levelId, int levelType, const std::vector<pb::PlayerHeroData>& opponents) {
  PrepareBattle(levelId, levelType);
  tmpPvpBlueFightHeroList = FightHeroData::FromFormation(FormationType::Pve);
  tmpPvpRedFightHeroList = FightHeroData::FromOpponent(opponents);
  blueFightHeroAndSoldierNum = ArenaUnitCount(tmpPvpBlueFightHeroList);
  redFightHeroAndSoldierNum = ArenaUnitCount(tmpPvpRedFightHeroList);
  // This has to follow PrepareBattle, which clears the flag.
  isInPvp = true;
}

void TempDataSave::ClearFightBeforeData() {
  isInEndless = isInPvp = false;
  curActivateHeroNum = dungeonsType = 0;
  challengeCallList.clear();
  endlessExtraFriendHeroSkill = endlessExtraFriendSoldierSkill = endlessExtraEnemySkill = "";
  CirculateExtraFriendHeroSkill = CirculateExtraFriendSoldierSkill = CirculateExtraEnemySkill = "";
}

// Leaves the line-ups and the mode flags alone, so a restart fights the same battle again.
void TempDataSave::ClearFightInData() {
  startMineralNum = selectHeroHeadHeroId = callNormalSoldierNum = curActivateHeroNum = 0;
  CirculateBoss = {};
  CirculateBossCurHp = -1;
  curSoldierTaskId = kFirstSoldierTask;
  mainCityLv = 1;
  isInEndlessBossStopWave = false;
  // A restart brings the guards back, so they must not count as killed.
  challengeCallList.clear();
  for (const FightLineUp* lineUp : {&tmpFightHeroList, &tmpPvpBlueFightHeroList, &tmpPvpRedFightHeroList}) {
    // The cast limits the assignment to the FightHeroProgress part. What FightHeroData itself
    // declares survives the reset.
    for (const auto& hero : *lineUp) static_cast<FightHeroProgress&>(*hero) = {};
  }
}

// Returns the line-up's own object, which is how the update methods reach the shared state. In the
// arena the same heroId can stand on both sides, so the team picks the list.
Shared<FightHeroData> TempDataSave::GetHeroData(int heroId, BattleTeam team) const {
  const FightLineUp& arenaSide = team == BattleTeam::RedTeam ? tmpPvpRedFightHeroList : tmpPvpBlueFightHeroList;
  for (const auto& hero : isInPvp ? arenaSide : tmpFightHeroList) {
    if (hero->playerHeroData->heroId == heroId) return hero;
  }
  return {};
}

// Works the level out again from the total each time. With steps "10|20|30" and a total of 35, 10
// and 20 are taken off: the hero is level 3, has 5 and needs 30. Past the last step the need is 0
// and the surplus stays in curLvHadExp.
void TempDataSave::UpdateFightHeroDataByAddExp(int heroId, int addExp, BattleTeam team) {
  FightHeroData& hero = *GetHeroData(heroId, team);
  const std::string& stepsText = Config().FightBaseDic->HeroExp;
  const std::vector<int> steps = stepsText.empty() ? std::vector<int>() : ParseInts(stepsText, '|');
  hero.curTotalExp += addExp;
  int rest = hero.curTotalExp;
  int passed = 0;
  while (passed < Count(steps) && rest >= steps[passed]) rest -= steps[passed++];
  hero.curHeroLv = passed + 1;
  hero.curLvNeedExp = passed < Count(steps) ? steps[passed] : 0;
  hero.curLvHadExp = rest;
}

void TempDataSave::UpdateHeroFightDataSkills(int heroId, LearnedSkills skills, BattleTeam team) {
  const auto hero = GetHeroData(heroId, team);
  if (!hero) return;
  // The active rows must be read before the map is moved away.
  hero->inSideSkills = ActiveRows(skills, kHeroSkillTypes);
  hero->mySkillDict = std::move(skills);
}

void TempDataSave::UpdateHeroFightDataSoldierSkills(int heroId, LearnedSkills skills, BattleTeam team) {
  const auto hero = GetHeroData(heroId, team);
  if (!hero) return;
  hero->inSideSoldierSkills = ActiveRows(skills, kSoldierSkillTypes);
  hero->mySoldierSkillDict = std::move(skills);
}

void TempDataSave::UpdateHeroFightDataOneSkill(int heroId, const cfg::Skills& skill, BattleTeam team) {
  const auto hero = GetHeroData(heroId, team);
  Learn(skill, hero->mySkillDict, hero->inSideSkills);
}

void TempDataSave::UpdateHeroFightDataSoldierOneSkill(int heroId, const cfg::Skills& skill, BattleTeam team) {
  const auto hero = GetHeroData(heroId, team);
  Learn(skill, hero->mySoldierSkillDict, hero->inSideSoldierSkills);
}

void TempDataSave::ClearFightHeroDataShowSkillList(int heroId, BattleTeam team) {
  GetHeroData(heroId, team)->curShowCanLearnList.clear();
}

void TempDataSave::ClearFightHeroDataSoldierShowSkillList(int heroId, BattleTeam team) {
  GetHeroData(heroId, team)->curShowSoldierCanLearnList.clear();
}

// Sends no signal in the arena or when the task has no row. A task of another type keeps the old
// texts and is reported as not done. With 3 calls out of 5 the short text is "3/5" and done is
// false; the fifth call makes it true.
void TempDataSave::CheckCurSoldierTask() {
  const Row<cfg::Soldiers> task = Config().FightSoldierSkillDict.Find(curSoldierTaskId);
  if (isInPvp || !task) return;
  bool done = false;
  if (task->type == kCallSoldiersTask) {
    const int target = ParseInt(task->Content);
    curSoldierTaskDesc = Substitute(task->Desc, callNormalSoldierNum, target);
    curSoldierTaskShortDesc = fmt::format("{}/{}", callNormalSoldierNum, target);
    done = callNormalSoldierNum >= target;
  }
  onSoldierTaskChecked(done);
}

// The number of heroes already activated is the index of the next price. With "0|50|100" and one
// hero out the answer is 50; after the third it is 0, as the list has run out.
int TempDataSave::GetCurActivateHero() const {
  const std::vector<std::string> prices = Split(Config().FightBaseDic->HeroCost, '|');
  return curActivateHeroNum < Count(prices) ? ParseInt(prices.at(curActivateHeroNum)) : 0;
}

// The career's AtkScope picks the base number and each star adds StarNum. A base of 4, a StarNum
// of 2 and 3 stars give 10.
int TempDataSave::GetPVPHeroSoldierNumMax(const FightHeroData& hero) {
  const cfg::Fight& fight = *Config().FightBaseDic;
  const Row<cfg::Career> career = Config().GetCareer(hero.playerHeroData->currentJob->jobId);
  return (career->AtkScope == 1 ? fight.SoldierNum1 : fight.SoldierNum2) +
         fight.StarNum * hero.playerHeroData->starLevel;
}

}  // namespace gw
