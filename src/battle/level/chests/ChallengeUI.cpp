/*
 * Fills one popup with the guards and rewards of the chest it is opened for, and leads from there
 * to the chest on the map. Show reads the chest's state from TempDataSave and its rewards from the
 * level's row, then spreads both lists over a fixed set of cells. The popup is used again for
 * other chests, so each call sets the visibility of every cell and button anew.
 */
#include "battle/level/chests/ChallengeUI.h"

#include "assets/ResUtil.h"
#include "battle/level/MiGongManager.h"
#include "battle/level/chests/ChallengePosC.h"
#include "config/ConfigManager.h"
#include "engine/core/Strings.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "player/TempDataSave.h"
#include "ui/cells/HeroSkillItem.h"
#include "ui/cells/NormalItem.h"

namespace gw {
namespace {

constexpr int kItemReward = 1, kSkillReward = 4;

// Both parameters are taken by value because the coroutine goes on after FillCells has returned
// and the split strings are gone.
Task<> ShowGuard(Ref<Node> cell, std::string group) {
  const std::vector<int> idAndCount = ParseInts(group, '#');
  const Row<cfg::Monster> monster = Config().FightMonsterDict.At(idAndCount.at(0));
  cell->Find<Text>("spineNum")->SetText(fmt::format("x{}", idAndCount.at(1)));
  if (const Ref<Node> model = co_await ResUtil::LoadSpine(cell->Find("spineRoot"), monster->Model)) {
    model->SetLocalScale(Vec3(monster->Amplify1));
  }
}

void ShowReward(Ref<Node> cell, std::string reward) {
  // The fields are type, id and count: "4:301:1" shows skill 301 in the skill slot, and "1:5:2"
  // shows two of item 5.
  const std::vector<int> fields = ParseInts(reward, ':');
  const int type = fields.at(0), id = fields.at(1), count = fields.at(2);
  const Ref<NormalItem> item = cell->Find<NormalItem>("NormalItem");
  const Ref<HeroSkillItem> skill = cell->Find<HeroSkillItem>("SkillItem");
  // Both parts are switched, as the cell may have shown the other kind before.
  item->SetActive(type != kSkillReward);
  skill->SetActive(type == kSkillReward);
  if (type == kSkillReward) {
    skill->ShowInSlot(Config().GetSkill(id));
  } else {
    item->Show(id, count);
    item->OpenDetailsOnTap(count);
  }
  const char* title = type == kSkillReward ? "击杀奖励" : type == kItemReward ? "首次挑战奖励" : "挑战奖励";
  cell->Find<Text>("awardName")->SetText(title);
}

// Shows as many of the entries as there are cells.
void FillCells(const std::vector<Ref<Node>>& cells, const std::vector<std::string>& entries, const auto& show) {
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i]->SetActive(i < entries.size());
    if (i < entries.size()) show(cells[i], entries[i]);
  }
}

}  // namespace

GW_COMPONENT(ChallengeUI)

void ChallengeUI::Show(const std::string& monsterIdStr, int ownedIdx) {
  const bool isBeaten = TempDataSave::Instance().challengeCallList.at(ownedIdx) == FightChallengeSate::BeKilled;
  btnCheck->SetActive(!isBeaten);
  // The listener holds the index of this call, so the button leads to the chest now shown.
  btnCheck->SetListener([this, ownedIdx] { OnBtnCheck(ownedIdx); });
  btnNoChallenge->SetActive(isBeaten);
  FillCells(guardCells, Split(monsterIdStr, ';'), ShowGuard);
  // With "1:5:2#2:0:50|4:301:1", index 0 fills two cells and index 1 fills one.
  FillCells(awardObjs, Split(Split(BattleLevel::Instance().migong->Reward, '|').at(ownedIdx), '#'), ShowReward);
  SetActive(true);
}

void ChallengeUI::OnBtnCheck(int ownedIdx) {
  OnBtnCloseClick();
  MiGongManager& level = MiGongManager::Instance();
  for (const auto& chest : level.BuildParentObj->GetComponentsInChildren<ChallengePosC>(Node::Search::All)) {
    // The popup counts chests from 0 and ChallengeIndex from 1, hence the added 1.
    if (chest->ChallengeIndex == ownedIdx + 1) level.LookAt(chest->GetNode().Position());
  }
}

}  // namespace gw
