/*
 * Shows the research tree and the panel for a single research, and sends level-ups and resets.
 * Levels come from the player's tech data and limits from the config rows, both through the small
 * functions at the top, so neither view stores a level. A tap in the tree opens the detail panel
 * through DungeonsCtrl, and a level-up that succeeds redraws both.
 */
#include "screens/modes/campaign/DungeonsTechView.h"

#include "assets/AtlasController.h"
#include "config/SplitUtil.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/scene/Registry.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/PlayerTechHelper.h"
#include "screens/modes/campaign/DungeonsCtrl.h"
#include "ui/Notices.h"

namespace gw {
namespace {

// A research without an entry in the player's data is at level 0.
int Lvl(const cfg::Science& science) {
  const auto& levels = Mirror().GetAllPlayerTechData();
  return levels.contains(science.Id) ? levels.at(science.Id) : 0;
}

// Lvupconsume lists one cost for each level, so "1:2:3" means a maximum of 3.
int LvlMax(const cfg::Science& science) { return Count(Split(science.Lvupconsume, ':')); }
bool IsComplete(const cfg::Science& science) { return Lvl(science) >= LvlMax(science); }
std::string LevelText(const cfg::Science& science) { return fmt::format("{}/{}", Lvl(science), LvlMax(science)); }

// Of the next level. A reset gives back the same.
int Cost(const cfg::Science& science) {
  // The current level is also the index of the next cost: with "1:2:3", level 1 pays 2. At level 3
  // no cost is left and at() would throw, so a finished research costs 0.
  return IsComplete(science) ? 0 : ParseInts(science.Lvupconsume, ':').at(Lvl(science));
}

Rows<cfg::Science> Prerequisites(const cfg::Science& science) {
  Rows<cfg::Science> rows;
  if (SplitUtil::IsNone(science.Unlock)) return rows;
  for (const int id : ParseInts(science.Unlock, ',')) rows.push_back(Config().GetSciences(id));
  return rows;
}

// Level 0 reads like level 1.
std::string Description(const cfg::Science& science) {
  const std::vector<std::string> values = Split(science.Value, ':');
  const auto effect = [&](int index) { return Substitute(science.Desc, FormatFloat(ParseFloat(values.at(index)))); };
  // Values are stored from level 1 at index 0. Level 2 of 3 reads index 1 and promises index 2,
  // and level 3 has no next line.
  const int current = std::max(Lvl(science) - 1, 0);
  std::string text = "当前等级：" + effect(current);
  if (current + 1 < LvlMax(science)) text += "\n下一等级：" + effect(current + 1);
  return text;
}

}  // namespace

GW_COMPONENT(DungeonsTechItem)
GW_COMPONENT(DungeonsTechView)
GW_COMPONENT(DungeonsTechOptView)

void DungeonsTechItem::Show(Row<cfg::Science> science) {
  NameTxt->SetText(science->Name);
  LvlTxt->SetText(LevelText(*science));
  IconImg->SetSprite(AtlasController::GetSprite(AtlasType::TechIcon, science->Icon));
  // Grey marks a research at level 0 that depends on others, even when those are finished. One
  // without prerequisites is never grey.
  const bool isUntouched = Lvl(*science) == 0 && !Prerequisites(*science).empty();
  for (const auto& image : {IconImg, IconBorderImg}) image->SetGrey(isUntouched);
  // The links light up when this research is at its maximum, which is what the ones behind it ask
  // for.
  for (const Ref<Image>& link : UnlockObj) AtlasController::SetGray(link, !IsComplete(*science));
  SelectBtn->SetListener([science] { DungeonsCtrl::DungeonsTechOptView->Show(science); });
}

void DungeonsTechView::Show() {
  SetActive(true);
  const Rows<cfg::Science> sciences = Config().GetSciences();
  // The scene needs a node for each row of the table.
  for (int node = 0; node < Count(sciences); ++node) TechList.at(node)->Show(sciences[node]);
  TechTxt->SetText(Mirror().PlayerBaseData->PlayerTech);
  for (const auto& button : {CloseBtn, DoneBtn}) button->SetListener([this] { SetActive(false); });
  ResetBtn->SetListener(
      [this] { ShowDialog({.centent = "是否重置所有科技加点？", .yes = {this, [this] { Reset(); }}}); });
}

Task<> DungeonsTechView::Reset() {
  // A reset returns everything: 4 points unspent and 11 spent make 15. The tree is redrawn only if
  // the request succeeds.
  const int points = Mirror().PlayerBaseData->PlayerTech + Mirror().GetTotalUseTechPoints();
  if (co_await PlayerTechHelper::OnResetTechAsync(points)) Show();
}

void DungeonsTechOptView::Show(Row<cfg::Science> shown) {
  // Set first, because ShowPrerequisites and LevelUp read the member.
  science = shown;
  SetActive(true);
  NameTxt->SetText(science->Name);
  IconImg->SetSprite(AtlasController::GetSprite(AtlasType::TechIcon, science->Icon));
  LvlTxt->SetText(LevelText(*science));
  DescTxt->SetText(Description(*science));
  PointObj->SetActive(!IsComplete(*science));
  PointTxt->SetText(Cost(*science));
  ShowPrerequisites();
  CloseBtn->SetListener([this] { SetActive(false); });
  LvlBtn->SetListener(this, &DungeonsTechOptView::LevelUp);
}

void DungeonsTechOptView::ShowPrerequisites() {
  const Rows<cfg::Science> before = Prerequisites(*science);
  // The panel has a fixed set of lines. Those without a prerequisite are hidden, and prerequisites
  // beyond the last line are not listed, though LevelUp still checks them.
  for (int line = 0; line < Count(UnlockTxt); ++line) {
    UnlockTxt[line]->SetActive(line < Count(before));
    if (line >= Count(before)) continue;
    const char* colour = IsComplete(*before[line]) ? "#D9862A" : "#FF0000";
    UnlockTxt[line]->SetText(fmt::format("<color={}>{}升级至满级解锁</color>", colour, before[line]->Name));
  }
}

Task<> DungeonsTechOptView::LevelUp() {
  // With no prerequisites all_of is true, so such a research is open from the start.
  const bool isUnlocked =
      std::ranges::all_of(Prerequisites(*science), [](const auto& row) { return IsComplete(*row); });
  // A finished research costs 0, so having no points left does not stop it from reaching the
  // message about the maximum level.
  const int pointsLeft = Mirror().PlayerBaseData->PlayerTech - Cost(*science);
  if (!isUnlocked) co_return ShowTip("前置条件未满足");
  if (pointsLeft < 0) co_return ShowTip("科技点不足");
  if (IsComplete(*science)) co_return ShowTip("已满级");
  // Sets the flag and reads its old value in one go, so a second tap during the request ends here.
  // It follows the checks, so a refusal cannot leave the flag set.
  if (std::exchange(waitLvlDone, true)) co_return;
  const bool isRaised = co_await PlayerTechHelper::OnUpdateTechAsync(science->Id, LvlMax(*science), pointsLeft);
  // Cleared before the result is looked at, or a failed request would block all later level-ups.
  waitLvlDone = false;
  if (!isRaised) co_return;
  Show(science);
  DungeonsCtrl::DungeonsTechView->Show();
}

}  // namespace gw
