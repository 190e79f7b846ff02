/*
 * Fills the popup about the soldiers' progress: the current task's text, the bonus of the last
 * task and the skills learned by the side's soldiers, each group at its highest level. The rows
 * are a fixed set, so surplus ones are hidden.
 */
#include "battle/level/hud/SoldierSkillInfoUI.h"

#include "assets/AtlasController.h"
#include "battle/level/hud/SkillOffers.h"
#include "config/ConfigManager.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "player/TempDataSave.h"
#include "ui/cells/HeroSkillItem.h"

namespace gw {
namespace {

void ShowBonus(const Node& row, const cfg::Soldiers& task) {
  row.Find<Text>("skillDesc")->SetText("士兵属性提升" + task.Attdesc);
  row.Find<Image>("badge")->SetSprite(AtlasController::GetSprite(AtlasType::CallHero, task.Badge));
}

void ShowSkill(Node& row, Row<cfg::Skills> skill) {
  row.SetActive(static_cast<bool>(skill));
  if (!skill) return;
  row.Find<HeroSkillItem>("HeroSkillItem")->ShowInSlot(skill);
  row.Find<Text>("skillDesc")->SetText(skill->Detail);
}

}  // namespace

GW_COMPONENT(SoldierSkillInfoUI)

void SoldierSkillInfoUI::Show() {
  const TempDataSave& battle = TempDataSave::Instance();
  // A line-up may be empty (an event fought by soldiers alone): then there are no soldier skills to list.
  const std::vector<int> skills = SideSoldierSkillRows(battle.tmpFightHeroList);
  curSoldierTaskDesc->SetText(battle.curSoldierTaskDesc);
  skillRoot->SetActive(!skills.empty());
  noSkillTip->SetActive(skills.empty());
  if (const Row<cfg::Soldiers> task = Config().FightSoldierSkillDict.Find(battle.lastSoldierTaskId)) {
    ShowBonus(*fightSkillListItems.at(0), *task);
  }
  // Row 0 is the bonus, so row 1 shows skills[0]. With two skills, rows 1 and 2 are filled, and
  // row 3 gets a null record, which makes ShowSkill hide it.
  for (size_t row = 1; row < fightSkillListItems.size(); ++row) {
    ShowSkill(*fightSkillListItems[row], row <= skills.size() ? Config().GetSkill(skills[row - 1]) : nullptr);
  }
  SetActive(true);
}

}  // namespace gw
