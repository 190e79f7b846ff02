/*
 * Fills the panel of one research node with its picture, level, texts, costs and conditions. Show
 * stores the row and binds the buttons, then RefreshShow redraws everything from soldierAdd. A tap
 * on the upgrade button hands the node's ID1 to the request helper and leaves the row alone. The
 * new level arrives through TechLevelUp, which swaps in the matching row, redraws and shows a
 * banner for a short time.
 */
#include "screens/heroes/research/SoldierTechInfoView.h"

#include "assets/AtlasController.h"
#include "assets/ResUtil.h"
#include "config/SplitUtil.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Wait.h"
#include "engine/scene/Registry.h"
#include "player/requests/PlayerSoldierTechHelper.h"
#include "ui/Notices.h"
#include "ui/UITextHelp.h"

namespace gw {

GW_COMPONENT(SoldierTechInfoView)

namespace {

using Condition = SoldierResearch::Condition;

constexpr float kBannerSeconds = 1.5f;

// A NodeLevel condition takes its name from the node's level 0 row. Any other kind is read as a
// total over a group, so a group on page 2 with value 30 gives the type's name, "II", and 30 as
// the level to reach. A page above 3 makes at() throw.
std::string Describe(const Condition& condition) {
  if (condition.kind == Condition::NodeLevel) {
    return fmt::format("{} {}级", Config().GetOneSoldierConfigDataByIDAndLv(condition.id, 0)->Name, condition.value);
  }
  const int type = Mirror().GetCurAddTypeSoldierTechConfigList(condition.id).at(0)->Type;
  const char* page = std::array{"", "I", "II", "III"}.at(Config().SoldierBaseDict.At(condition.id)->Lv);
  return fmt::format("{}{}训练总等级 {}级", UITextHelp::GetBuffAddTypeName(type), page, condition.value);
}

}  // namespace

// The lookup asks the mirror each time a level is needed, so the result holds no snapshot of the
// player's levels.
SoldierResearch OwnSoldierResearch() {
  return {Config(), [](int nodeId) { return Mirror().GetCurLvByID1(nodeId); }};
}

std::string LevelTextOf(const cfg::SoldierAdd& node) {
  return fmt::format("Lv:{}/{}", node.Lv, Config().GetMaxLvByID(node.ID1));
}

// The parameters are taken by value because they are used after or across the wait, when
// references to a caller's arguments could be gone. If no model comes back, no clip is played.
Task<> ShowSoldierOf(Row<cfg::SoldierAdd> node, Ref<Node> slot, std::string clip) {
  if (const Ref<Node> model = co_await ResUtil::LoadSpine(slot, node->Icon))
    model->GetComponent<ClipPlayer>()->Play(clip, true);
}

void SoldierTechInfoView::Show(Row<cfg::SoldierAdd> row) {
  SetActive(true);
  soldierAdd = row;
  closeInfoBtn->SetListener([] { Notify(UINotifEnum::CLOSE_SOLDIER_TECH_INFO_PANEL); });
  updateBtn->SetListener([this] {
    HideBanner();
    PlayerSoldierTechHelper::SoldierTechUpLvAsync(soldierAdd->ID1);
  });
  // A banner still up from a node shown before must not carry over to this one.
  HideBanner();
  RefreshShow();
}

void SoldierTechInfoView::RefreshShow() {
  const cfg::SoldierAdd& node = *soldierAdd;
  techIconParent->SetActive(node.Type2 == kAttributeNode);
  spineRoot->SetActive(node.Type2 == kSoldierNode);
  if (node.Type2 == kAttributeNode)
    techIcon->SetSprite(AtlasController::GetSprite(AtlasType::SoldierTechIcon, node.Icon));
  if (node.Type2 == kSoldierNode) ShowSoldierOf(soldierAdd, spineRoot, "idle");
  techName->SetText(node.Name);
  techLv->SetText(LevelTextOf(node));

  // With a top level of 10, level 0 shows the first root, levels 1 to 9 the second and level 10
  // the third.
  const bool isAtTop = node.Lv >= Config().GetMaxLvByID(node.ID1);
  firstAtiveRoot->SetActive(node.Lv == 0);
  updateRoot->SetActive(node.Lv > 0 && !isAtTop);
  maxRoot->SetActive(isAtTop);
  for (const auto& current : {curLvDesc, curLvDesc1}) current->SetText(node.Text);
  // curLvDesc2 takes the next level's text, despite its name. Without a row for the next level
  // both labels keep what they had.
  if (const auto next = Config().GetOneSoldierConfigDataByIDAndLv(node.ID1, node.Lv + 1)) {
    for (const auto& coming : {nextLvDesc, curLvDesc2}) coming->SetText(next->Text);
  }
  // The || binds tighter than the ?:, so "0" is passed both at the top level and for an empty
  // cost.
  ShowCosts(isAtTop || node.Cost.empty() ? "0" : node.Cost);
  if (node.Lv == 0) ShowConditions();
}

// Gold goes to a label of its own, and the other items fill the cells in the order of the cost
// text. Gold and two materials therefore use two cells. All cells are hidden first, since the
// previous cost may have used more. A cost with more materials than cells makes at() throw.
void SoldierTechInfoView::ShowCosts(const std::string& cost) const {
  for (const Ref<NormalItem>& cell : costItems) cell->SetActive(false);
  int gold = 0, cells = 0;
  for (const auto [id, needed] : SplitUtil::Get(cost)) {
    if (id == kGoldItemId) {
      gold = needed;
      continue;
    }
    NormalItem& cell = *costItems.at(cells++);
    cell.SetActive(true);
    cell.Show(id, 0);
    cell.OpenDetailsOnTap(needed);
    cell.SetNum(fmt::format("{}/{}", Mirror().GetItemCount(id), needed));
  }
  costPanel->SetActive(cells > 0);
  costGoldPanel->SetActive(gold > 0);
  // Having exactly the amount is enough: 500 owned against 500 needed stays white, 499 turns red.
  costGold->SetText(
      fmt::format("<color={}>{}</color>", Mirror().PlayerBaseData->money < gold ? "#FF0000" : "#FFFFFF", gold));
}

void SoldierTechInfoView::ShowConditions() const {
  for (const Ref<Node>& line : condItems) line->SetActive(false);
  const std::vector<Condition> conditions = SoldierResearch::ConditionsOf(*soldierAdd);
  for (size_t i = 0; i < conditions.size(); ++i) {
    if (conditions[i].kind != Condition::NodeLevel && conditions[i].kind != Condition::GroupLevelSum) continue;
    const bool isMet = OwnSoldierResearch().Holds(conditions[i]);
    // The line has the same index as the condition, so a condition of another kind leaves its line
    // hidden instead of moving later ones up.
    Node& line = *condItems.at(i);
    line.SetActive(true);
    line.Find("gou")->SetActive(isMet);
    line.Find("cha")->SetActive(!isMet);
    line.Find<Text>("desc")->SetText(
        fmt::format("<color={}>{}</color>", isMet ? "#35548D" : "#FF0000", Describe(conditions[i])));
  }
}

// The row has to be replaced before the redraw, because RefreshShow reads the level from it.
// Reaching level 1 counts as an activation, and higher levels as an upgrade.
void SoldierTechInfoView::TechLevelUp(const pb::PlayerSoldierTech& record) {
  soldierAdd = Config().GetOneSoldierConfigDataByIDAndLv(record.techId, record.techLv);
  RefreshShow();
  lvUpEffectText->SetText(record.techLv == 1 ? "激活成功" : "升级成功");
  // Stops the timer of an earlier banner. With two level-ups one second apart, the first timer
  // would otherwise hide the second banner after half a second.
  HideBanner();
  banner_ = ShowBanner();
}

Task<> SoldierTechInfoView::ShowBanner() {
  lvUpEffect->SetActive(true);
  co_await WaitSeconds(kBannerSeconds);
  lvUpEffect->SetActive(false);
}

void SoldierTechInfoView::HideBanner() const {
  banner_.Stop();
  lvUpEffect->SetActive(false);
}

}  // namespace gw
