#include "battle/level/hud/SoldierSkillUpUI.h"

#include "battle/effects/SkillWindowC.h"
#include "battle/units/BattleLevel.h"
#include "battle/units/SoldierUnitC.h"
#include "battle/units/SpawnPlayerC.h"
#include "config/ConfigManager.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "player/TempDataSave.h"

namespace gw {
namespace {

Row<cfg::Soldiers> CurrentTask() {
  return Config().FightSoldierSkillDict.Find(TempDataSave::Instance().curSoldierTaskId);
}

}  // namespace

GW_COMPONENT(SoldierSkillUpUI)

void SoldierSkillUpUI::SetShow() {
  OpenWhenFree([this] {
    // The first hero's entry keeps the soldiers' picks: a line-up without heroes has none to offer.
    if (!ActiveSelf() && BattleLevel::IsRunning() && !TempDataSave::Instance().tmpFightHeroList.empty()) Open();
  });
}

// The first hero's entry keeps the offers; what they build on is what every squad of the side has learned.
void SoldierSkillUpUI::Open() {
  SetActive(true);
  const FightLineUp& lineUp = TempDataSave::Instance().tmpFightHeroList;
  SkillOffers& offers = lineUp.at(0)->curShowSoldierCanLearnList;
  if (offers.empty()) offers = DrawSoldierOffers(SideSoldierSkills(lineUp));
  ShowItems(offers, true);
  fightSkillListItem->ShowSoldierSkillList(SideSoldierSkillRows(lineUp));
}

void SoldierSkillUpUI::Learn(const cfg::Skills& skill) {
  TempDataSave& battle = TempDataSave::Instance();
  constexpr BattleTeam kTeam = BattleTeam::BlueTeam;
  for (const Ref<SoldierUnitC>& soldier : BattleLevel::Instance().spawnPlayerC->GetSpawnUnit(kTeam).Soldiers()) {
    if (!soldier) continue;
    battle.ClearFightHeroDataSoldierShowSkillList(soldier->ownHeroUnitId, kTeam);
    if (soldier->IsDown()) {
      battle.UpdateHeroFightDataSoldierOneSkill(soldier->ownHeroUnitId, skill, kTeam);
    } else {
      soldier->allySkillWindow->AddOrUpdatePlayerSkill(fmt::format("{}+{}", skill.skillid, skill.Level), false);
    }
    if (const Row<cfg::Soldiers> task = CurrentTask()) soldier->AddSoldierTaskProp(*task);
  }
  // The offers were kept in the first hero's entry, whose squad may not be on the field: they are used up all the same.
  battle.tmpFightHeroList.at(0)->curShowSoldierCanLearnList.clear();
}

void SoldierSkillUpUI::OnBtnCloseClick() {
  SkillPickUI::OnBtnCloseClick();
  const Row<cfg::Soldiers> task = CurrentTask();
  if (!task) return;
  TempDataSave& battle = TempDataSave::Instance();
  battle.lastSoldierTaskId = std::exchange(battle.curSoldierTaskId, task->Nextid);
  battle.CheckCurSoldierTask();
}

}  // namespace gw
