/*
 * Draws the rank-up tab and the popup that reports the rank reached. Both start from the config
 * row of the hero's current career and rank and share the marks, stats and unlocks of
 * HeroRankPart; the tab compares that row with the next one, the popup with the one before. RankUp
 * connects them: it asks the server, redraws the tab and opens the popup, but only after a
 * success.
 */
#include "config/SplitUtil.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Registry.h"
#include "player/requests/PlayerHeroHelper.h"
#include "screens/heroes/hero/HeroBaseView.h"
#include "ui/Notices.h"
#include "ui/UIToolsHelper.h"

namespace gw {
namespace {

// A next rank that gives no attack is taken to give nothing.
std::optional<StatValues> StatsAbove(Row<cfg::CareerLv> next, const cfg::CareerLv& from) {
  // The test looks at the next row's total and not at the step, so a rank that adds no attack
  // still counts as long as its total is above 0.
  if (!next || next->Atk1 == 0) return std::nullopt;
  // Totals of 120 and then 150 Hp1 give a step of 30. The order must be that of kHeroStats,
  // because ShowWith pairs the two by position.
  return StatValues{next->Hp1 - from.Hp1, next->Atk1 - from.Atk1,   next->Def1 - from.Def1,
                    next->Ap1 - from.Ap1, next->Mdef1 - from.Mdef1, next->Dex1 - from.Dex1};
}

}  // namespace

GW_COMPONENT(HeroUpgradeView)
GW_COMPONENT(HeroUpgradeTipsView)

Row<cfg::CareerLv> HeroRankPart::CurCareerLv() {
  // The hero must have a current job, as it is read without a check.
  return Config().GetCareerLv(Hero().currentJob->jobId, Hero().currentJob->rank);
}

Row<cfg::CareerLv> HeroRankPart::NextCareerLv() {
  const auto current = CurCareerLv();
  // Type1 is the rank within the career: 2 of 5 looks up rank 3, while 5 of 5 gives null.
  return current->Type1 == current->max ? nullptr : Config().GetCareerLv(current->CareerId, current->Type1 + 1);
}

void HeroRankPart::ShowMarks(const cfg::CareerLv& rank) {
  for (int length = 0; length < Count(StarTypeObjList); ++length) {
    UIToolsHelper::SetGoActive(StarTypeObjList[length], length == rank.max);
  }
  // A career length may have no parent here, either past the end of the list or as an empty entry;
  // then no marks are lit.
  if (rank.max < Count(StarObjList) && StarObjList[rank.max]) {
    UIToolsHelper::SetChildActiveByNum(StarObjList[rank.max], rank.Type1, true);
  }
}

void HeroRankPart::ShowUnlock(const cfg::CareerLv& rank) {
  // One panel shows at a time and a skill goes before a soldier, so a row with both shows just the
  // skill. The third panel is the fallback for a row with neither.
  UnlockObj1->SetActive(rank.UnlockSkill != 0);
  UnlockObj2->SetActive(rank.UnlockSkill == 0 && rank.UnlockTroop != 0);
  UnlockObj3->SetActive(rank.UnlockSkill == 0 && rank.UnlockTroop == 0);
  if (rank.UnlockSkill != 0) {
    const auto skill = Config().GetSkill(rank.UnlockSkill);
    UnlockSkill->ShowInSlot(skill);
    UnlockNameTxt->SetText(skill->Name);
    UnlockDescTxt->SetText(skill->Detail);
  } else if (rank.UnlockTroop != 0) {
    const auto soldier = Config().GetCreature(rank.UnlockTroop);
    UnlockSoldierNameTxt->SetText(soldier->Name);
    UnlockSoldierImg->SetSprite(AtlasController::GetSprite(AtlasType::SoldierHeadIcon, soldier->Icon1));
  }
}

void HeroUpgradeView::Draw() {
  const auto rank = CurCareerLv(), next = NextCareerLv();
  const bool isMax = !next;
  UnlockObj->SetActive(!isMax);
  MaxObj->SetActive(isMax);
  MaxOptBtn->SetListener(&HeroBaseView::OpenCareerTree);
  ShowTitle(rank->Type1, isMax);
  ShowMarks(*rank);
  // At the last rank `next` is null, so there are no additions and the plus texts are hidden.
  Stats->ShowWith(Hero().heroId, StatsAbove(next, *rank));
  if (next) ShowUnlock(*next);
  ShowItem(*rank, isMax);
}

void HeroUpgradeView::ShowTitle(int rank, bool isMax) {
  NameTxt->SetText(fmt::format("{}{}阶", CurrentCareer()->Name, rank));
  NameObj1->SetActive(!isMax);
  NameObj2->SetActive(isMax);
  (isMax ? CurTxt2 : CurTxt)->SetText(fmt::format("{}阶", rank));
  NextTxt->SetText(fmt::format("{}阶", rank + 1));
}

// The level is only shown: the server decides.
void HeroUpgradeView::ShowItem(const cfg::CareerLv& rank, bool isMax) {
  const bool isTooLow = Mirror().PlayerBaseData->PlayerLevel < rank.UnlockLv;
  LevelTxt->SetText(
      fmt::format("需要英雄等级：<color={}>{}</color>级", isTooLow ? "#FF0000" : "#00FF00", rank.UnlockLv));
  ItemObj->SetActive(!isMax && rank.CostProp != "0");
  if (!ItemObj->ActiveSelf()) return;

  const std::vector<SplitItem> costs = SplitUtil::Get(rank.CostProp);
  bool canPay = true;
  for (size_t i = 0; i < ItemList.size(); ++i) {
    ItemList[i]->Obj->SetActive(i < costs.size());
    if (i >= costs.size()) continue;
    const auto [itemId, need] = costs[i];
    const int owned = Mirror().GetItemCount(itemId);
    ItemList[i]->Show(itemId, need);
    ItemList[i]->SetNum(fmt::format("<color={}>{}/{}</color>", owned < need ? "#ea4242" : "#e3c327", owned, need));
    // One item in short supply is enough: 5 of 3 and 1 of 2 leave canPay false.
    canPay &= owned >= need;
  }
  // The button keeps the result of this draw. HeroView redraws the tab on item pushes while curOpt
  // is Upgrade, which renews it.
  OptBtn->SetListener([this, canPay] { RankUp(canPay); });
}

Task<> HeroUpgradeView::RankUp(bool canPay) {
  if (!canPay) co_return ShowTip("道具不足");
  // Set before the wait, because the pushes that this request causes may arrive before the code
  // below runs.
  HeroCtrl::curOpt = HeroOpt::Upgrade;
  if (!co_await PlayerHeroHelper::HeroUpRankAsync(Hero().heroId)) co_return;
  Show(true);
  ShowTip("升阶成功");
  // The popup takes the hero's current rank as the one just reached, so it must not open before
  // the request has succeeded.
  HeroCtrl::HeroUpgradeTipsView->Show(true);
}

void HeroUpgradeTipsView::Draw() {
  const cfg::CareerLv& rank = *CurCareerLv();
  ShowMarks(rank);
  // The rows hold running totals: the step gave what the tab showed before it, the rank reached over the one before.
  const Row<cfg::CareerLv> before = Config().GetCareerLv(rank.CareerId, rank.Type1 - 1);
  Stats->ShowWith(Hero().heroId, before ? StatsAbove(CurCareerLv(), *before) : std::nullopt);
  ShowUnlock(rank);
  // ShowUnlock turns this panel on for a row without skill or soldier, so the check has to follow
  // it.
  if (rank.UnlockProficiency == 0) UnlockObj3->SetActive(false);
  const StatValues proficiency = {rank.Hp2, rank.Atk2, rank.Def2, rank.Ap2, rank.Mdef2, rank.Dex2};
  for (size_t i = 0; i < proficiency.size(); ++i) {
    UnlockPropObjList.at(i)->SetActive(proficiency[i] != 0);
    UnlockPropTxts.at(i)->SetText(proficiency[i]);
  }
  CloseBtn->SetListener([this] { Hide(); });
}

}  // namespace gw
