/*
 * Fills a strip with one cell for each skill of a hero or of the soldiers. The two public methods
 * set the heading and choose the ids, then both hand over to ShowSkills, which rebuilds the cells.
 * The cells share a single bubble, which a tap fills and moves.
 */
#include "battle/level/hud/FightSkillListItem.h"

#include "assets/AtlasController.h"
#include "config/ConfigManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "player/TempDataSave.h"
#include "ui/cells/HeroSkillItem.h"

namespace gw {
namespace {

constexpr Vec3 kBubbleBelowCell{0, -50, 0};

// A skill with a star for each of its levels.
class FightSkillItem : public Component {
 public:
  void ShowItem(const cfg::Skills& skill, Action clickEvent) {
    skillIcon->ShowInSlot(skill, std::move(clickEvent));
    // A skill at level 3 of 5 shows five sockets, three of them lit; the sockets beyond MaxLv are
    // hidden.
    for (int i = 0; i < std::ssize(lightStars); ++i) {
      lightStars[i]->Parent()->SetActive(i < skill.MaxLv);
      lightStars[i]->SetActive(i < skill.Level);
    }
  }

  Ref<HeroSkillItem> skillIcon;
  std::vector<Ref<Node>> lightStars;  // each in its grey socket
  GW_FIELDS(skillIcon, lightStars)
};
GW_COMPONENT(FightSkillItem)

}  // namespace

GW_COMPONENT(FightSkillListItem)

void FightSkillListItem::ShowHeroSkillList(const FightHeroData& hero, Kind kind) {
  const Row<cfg::Creature> creature = Config().GetCreature(hero.heroId);
  txk_icon->SetSprite(AtlasController::GetSprite(AtlasType::HeroBodyIcon, creature->Icon));
  propTitle->SetText(creature->Name);
  totalProp->SetActive(false);
  if (kind == Kind::Learned) return ShowSkills(hero.inSideSkills);
  std::vector<int> brought = hero.outSideSkills;
  // The talent leads the list; an id of 0 means the hero has none.
  if (hero.talentSkillId != 0) brought.insert(brought.begin(), hero.talentSkillId);
  ShowSkills(brought);
}

void FightSkillListItem::ShowSoldierSkillList(const std::vector<int>& learnedRows) {
  // Without a current task the heading stays as it was, but the skills are still listed.
  if (const Row<cfg::Soldiers> task = Config().FightSoldierSkillDict.Find(TempDataSave::Instance().curSoldierTaskId)) {
    propTitle->SetText(task->Title);
    totalProp->SetText("士兵属性提升" + task->Attdesc);
    txk_icon->SetSprite(AtlasController::GetSprite(AtlasType::CallHero, task->Badge));
  }
  ShowSkills(learnedRows);
}

void FightSkillListItem::ShowSkills(const std::vector<int>& skillIds) {
  skillTip->SetActive(false);
  emptyTip->SetActive(skillIds.empty());
  scrollRect->ScrollToStart();
  // The bubble is placed once, at the tap, and would not follow its cell, so scrolling hides it.
  scrollRect->SetListener([this](Vec2) { skillTip->SetActive(false); });
  scrollRect->Content()->DestroyChildren();
  for (const int id : skillIds) {
    const Row<cfg::Skills> skill = Config().GetSkill(id);
    // An unknown id is logged and skipped; the rest of the strip still fills.
    if (!skill) {
      Log::Error("技能id为{0}的配置不存在", id);
      continue;
    }
    const Ref<FightSkillItem> cell = CloneActive(skillItem->GetComponent<FightSkillItem>(), scrollRect->Content());
    // The tap comes long after this loop, so the cell and the row are captured by value.
    cell->ShowItem(*skill, [this, cell, skill] {
      skillTip->Find<Text>("skillName")->SetText(skill->Name);
      skillTip->Find<Text>("skillDesc")->SetText(skill->Detail);
      skillTip->SetActive(true);
      skillTip->SetPosition(cell->GetNode().Position() + kBubbleBelowCell);
    });
  }
}

}  // namespace gw
