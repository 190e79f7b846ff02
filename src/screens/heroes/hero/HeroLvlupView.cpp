/*
 * Shows the level-up popup of the selected hero and sends its level-up and reset requests. Both
 * level buttons go through LevelUp, the reset goes through a confirming dialog, and all of them
 * end in ChangeLevel, which waits for the server and then redraws this popup and the info tab.
 */
#include "app/SoundSystem.h"
#include "assets/ResUtil.h"
#include "config/HeroRules.h"
#include "engine/scene/Registry.h"
#include "player/requests/PlayerHeroHelper.h"
#include "screens/heroes/hero/HeroParts.h"
#include "ui/Notices.h"

namespace gw {

using pb::HeroUpLevelType;

GW_COMPONENT(HeroLvlupView)

void HeroLvlupView::Draw() {
  const std::vector<int> itemIds = HeroExpItems(Config());
  // Cells without an item are hidden: two items in a list of three cells leave cell 2 inactive.
  for (size_t i = 0; i < ItemList.size(); ++i) {
    ItemList[i]->SetActive(i < itemIds.size());
    if (i >= itemIds.size()) continue;
    const int count = Mirror().GetItemCount(itemIds[i]);
    ItemList[i]->Show1(itemIds[i], count);
    ItemList[i]->OpenDetailsOnTap(count);
  }
  CloseBtn->SetListener([this] { Hide(); });
  ResetBtn->SetListener([this] { AskToReset(); });
  LvlUpBtn->SetListener([this] { LevelUp(HeroUpLevelType::UpLevel); });
  OnekeyLvlupBtn->SetListener([this] { LevelUp(HeroUpLevelType::UpAll); });
  LvlTxt->SetText(fmt::format("Lv.{}", Hero().heroLv));
  NameTxt->SetText(HeroCtrl::selectHeroCreature->Name);
  ShowHeroExp(Hero(), *ExpTxt, *LvlProgressImg);
  ResUtil::LoadSpine(ModelRoot, CurrentCareer()->Icon);
  HeroCtrl::HeroInfoView->FingerObj->SetActive(false);
}

// The server picks the experience items; the popup only says how far to go.
void HeroLvlupView::LevelUp(HeroUpLevelType how) {
  const bool isAllTheWay = how == HeroUpLevelType::UpAll;
  if (Hero().heroLv >= Mirror().GetHeroMaxlevel()) {
    return isAllTheWay ? ShowTipByKey("LevelUpMax") : ShowTip("已达等级上限，提升账号等级可提升等级上限");
  }
  ChangeLevel(how, isAllTheWay ? "一键升级成功" : "升级成功");
}

void HeroLvlupView::AskToReset() {
  // Level 2 is the lowest that can be reset, so a level 1 hero gets a tip instead of the dialog.
  if (Hero().heroLv < 2) return ShowTipByKey("HeroLvNot_Error");
  ShowDialog({.centent = fmt::format("是否花费{}钻石重置英雄等级？", kLevelResetCrystal),
              .yes = {this, [this] { ChangeLevel(HeroUpLevelType::Reset, "重置成功"); }},
              .no = [] {}});
}

Task<> HeroLvlupView::ChangeLevel(HeroUpLevelType how, std::string success) {
  // Set before the wait, so that an item push arriving meanwhile makes HeroView redraw this popup.
  HeroCtrl::curOpt = HeroOpt::Lvlup;
  if (!co_await PlayerHeroHelper::HeroUpLevelAsync(Hero().heroId, how, 0)) co_return;
  ShowTip(success);
  // False redraws without activating, so a popup closed during the wait stays closed.
  Show(false);
  HeroCtrl::HeroInfoView->Show(false);
  if (how == HeroUpLevelType::Reset) co_return;
  PlaySound("levelup", SoundLayer::UI);
  ModelEffectRoot->SetActive(false);  // The effect starts over when it is shown.
  ModelEffectRoot->SetActive(true);
}

}  // namespace gw
