/*
 * Shows a hero's progress towards the next star and pays for the next stage, then presents the
 * gain when a star is completed. Draw fills the popup from the current hero, and StarUp sends the
 * request and refreshes this popup, the frame and the info tab. Only a full new star opens
 * HeroBreakTipsView, which works out the state before it from the hero as it is now.
 */
#include "config/HeroRules.h"
#include "config/SplitUtil.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Registry.h"
#include "player/requests/PlayerHeroHelper.h"
#include "screens/heroes/hero/HeroBaseView.h"
#include "ui/Notices.h"
#include "ui/UIToolsHelper.h"

namespace gw {
namespace {

std::string TalentText(const cfg::HeroStar& talent) {
  // The text is a kind and a value parted by '|': "3|50" gives the name of attribute 3 followed by
  // "+50". Both parts must be there, or at() throws.
  const std::vector<std::string> kindAndValue = Split(talent.AllUp, '|');
  return Config().GetAttributeStr(ParseInt(kindAndValue.at(0))) + "+" + kindAndValue.at(1);
}

}  // namespace

GW_COMPONENT(HeroBreakView)
GW_COMPONENT(HeroBreakTipsView)

void HeroBreakView::Draw() {
  CloseBtn->SetListener([this] { Hide(); });
  Head->Show(Hero());
  NameTxt->SetText(HeroCtrl::selectHeroCreature->Name);
  UIToolsHelper::SetChildActiveByNum(StarObjList1, Hero().starLevel, true);
  UIToolsHelper::SetChildActiveByNum(StarObjList2, Hero().starLevel + 1, true);
  ShowStages();
  const auto talents = Config().GetHeroStarTalentGroup(Hero().heroId);
  for (size_t i = 0; i < talents.size(); ++i) PropDescTxt.at(i)->SetText(TalentText(*talents[i]));
  UIToolsHelper::SetChildActiveByNum(PropObjList, Hero().starLevel, true);
  ShowItem();
}

void HeroBreakView::ShowStages() {
  // Stages are numbered from 1 and the lists from 0. With 2 reached, icons 0 and 1 are coloured,
  // the marker stands at index 2 and stage 3 is selected.
  const int reached = Hero().starChildLevel;
  const auto stages = Config().GetHeroStarStageGroup(Hero().heroId, Hero().starLevel);
  for (int i = 0; i < Count(stages); ++i) {
    StarImgList.at(i)->SetSprite(AtlasController::GetSprite(AtlasType::StarIcon, stages[i]->Icon));
    AtlasController::SetGray(StarImgList[i], i >= reached);
  }
  for (int i = 0; i < Count(StarBtnList); ++i) {
    UpObjList.at(i)->SetActive(i == reached);
    StarBtnList[i]->SetListener([this, i] { SelectStar(i + 1); });
  }
  SelectStar(reached + 1);
}

void HeroBreakView::SelectStar(int stage) {
  const auto row = Config().GetHeroStarStage(Hero().heroId, Hero().starLevel, stage);
  // After the last stage there may be no next row, and the text is then left blank.
  StarPropTxt->SetText(row ? row->Text : "");
  for (int i = 0; i < Count(SelectObjList); ++i) SelectObjList[i]->SetActive(i == stage - 1);
}

void HeroBreakView::ShowItem() {
  // The price of the next step is in the row of the stage already reached, not in the row that
  // SelectStar describes. That row must exist and have a cost.
  const auto stage = Config().GetHeroStarStage(Hero().heroId, Hero().starLevel, Hero().starChildLevel);
  const auto [itemId, need] = SplitUtil::Get(stage->Cost).at(0);
  const int owned = Mirror().GetItemCount(itemId);
  ShowItemIcon(*Config().GetItemDataByID(itemId), *ItemImg, *ItemBgImg, *ItemBorderImg);
  ItemNumTxt->SetText(StockAgainstNeed(owned, need));
  AddBtn->SetActive(owned < need);
  BreakBtn->SetListener([this, canPay = owned >= need] { StarUp(canPay); });
}

Task<> HeroBreakView::StarUp(bool canPay) {
  if (!canPay) co_return ShowTip("道具不足");
  // Taken before the request, as Hero() shows the new state afterwards. From 3 to 3 only a stage
  // was gained; from 3 to 4 a star was.
  const int starsBefore = Hero().starLevel;
  HeroCtrl::curOpt = HeroOpt::Break;
  if (!co_await PlayerHeroHelper::HeroUpStarLevelAsync(Hero().heroId)) co_return;
  // With all stars the popup closes, because drawing it again would need the cost of a further
  // step.
  HasAllStars(Hero()) ? Hide() : Show(false);
  HeroCtrl::HeroBaseView->ShowBreakInfo();
  HeroCtrl::HeroInfoView->Show(false);
  if (Hero().starLevel == starsBefore) co_return ShowTip("升星子阶段成功");
  ShowTip("升星成功");
  HeroCtrl::HeroBreakTipsView->Show(true);
}

void HeroBreakTipsView::Draw() {
  CloseBtn->SetListener([this] { Hide(); });
  // A copy, so that lowering its star leaves the player's own record alone.
  pb::PlayerHeroData before = Hero();
  --before.starLevel;
  Head1->Show(before);
  Head2->Show(Hero());
  const auto oldTalent = Config().GetHeroStarTalent(before.heroId, before.starLevel);
  const auto newTalent = Config().GetHeroStarTalent(before.heroId, Hero().starLevel);
  // The talent just gained is the one that completing the old star unlocked, the last of the popup's talent list.
  PropTxt->SetText(TalentText(*oldTalent));
  Skill1->ShowInSlot(Config().GetSkill(oldTalent->SkillUp));
  Skill2->ShowInSlot(Config().GetSkill(newTalent->SkillUp));
}

}  // namespace gw
