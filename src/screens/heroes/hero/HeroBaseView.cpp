/*
 * Runs the frame of the hero screen: it picks the hero, switches the tabs and opens the popups.
 * The state is shared through HeroCtrl: Awake stores the screen's parts there, and SetModelData
 * stores the chosen hero, its creature row and the sorted hero list. SetModelData must therefore
 * run before Show, which reads all three. The arrows repeat that pair of calls for the
 * neighbouring hero, without resetting the tab.
 */
#include "screens/heroes/hero/HeroBaseView.h"

#include "config/HeroRules.h"
#include "config/SplitUtil.h"
#include "engine/scene/Registry.h"
#include "screens/heroes/hero/HeroHolders.h"
#include "ui/Notices.h"
#include "ui/cells/Wallet.h"

namespace gw {
namespace {

// The type of each reference decides which component is looked up, so one call can fill references
// of different types.
template <class... Parts>
void FindParts(const Node& frame, Ref<Parts>&... parts) {
  ((parts = frame.GetComponentInChildren<Parts>(Node::Search::All)), ...);
}

// Runs for the tab being left as well as for the one being entered; the first is only hidden.
void SwitchTab(HeroPart& tab, bool isOn) {
  if (!isOn) return tab.Hide();
  HeroCtrl::HeroInfoView->FingerObj->SetActive(false);
  tab.Show(true);
}

void OpenSalvage() {
  if (Mirror().GetItemCount(HeroCtrl::selectHeroCreature->Show) < 1) return ShowTip("碎片不足");
  HeroCtrl::HeroDecomposView->Show(true);
}

}  // namespace

GW_COMPONENT(HeroBaseView)

void HeroBaseView::SetModelData(int heroId) {
  HeroCtrl::selectHeroData = Mirror().GetPlayerHeroDataByID(heroId);
  HeroCtrl::selectHeroCreature = Config().GetCreature(heroId);
  HeroCtrl::playerHeroList.clear();
  for (const auto& [id, hero] : Mirror().GetPlayerAllHeroData()) HeroCtrl::playerHeroList.push_back(hero);
  // Higher quality goes first, then higher level, then the lower id: a hero of quality 5 at level
  // 10 stands before one of quality 4 at level 80.
  std::ranges::sort(HeroCtrl::playerHeroList, {}, [](const HeroRecord& hero) {
    return std::tuple(-Config().GetCreature(hero->heroId)->Quality, -hero->heroLv, hero->heroId);
  });
  UpgradeCtrl::Instance().SolderStyle = HeroChooser::HeroScreen;
  // This method is static and can run before Awake has found the parts, hence the check.
  if (HeroCtrl::HeroSoldierView) HeroCtrl::HeroSoldierView->selectSoldierId = 0;
}

void HeroBaseView::OpenCareerTree() {
  HeroCtrl::curOpt = HeroOpt::Upgrade;
  Notify(UINotifEnum::OPEN_UPGRADE_PANEL, HeroCtrl::selectHeroCreature->ID);
}

void HeroBaseView::Awake() {
  FindParts(GetNode(), HeroCtrl::HeroBaseView, HeroCtrl::HeroInfoView, HeroCtrl::HeroUpgradeView,
            HeroCtrl::HeroUpgradeTipsView, HeroCtrl::HeroEquipView, HeroCtrl::HeroSoldierView, HeroCtrl::HeroSkillView,
            HeroCtrl::HeroBreakView, HeroCtrl::HeroBreakTipsView, HeroCtrl::HeroLvlupView, HeroCtrl::HeroDecomposView,
            HeroCtrl::HeroEquipOptView);
  BindTabs();
  LvlupBtn->SetListener([] { HeroCtrl::HeroLvlupView->Show(true); });
  BreakBtn->SetListener([] { HeroCtrl::HeroBreakView->Show(true); });
  DecomposBtn->SetListener(&OpenSalvage);
  UpgradeBtn->SetListener(&OpenCareerTree);
}

void HeroBaseView::BindTabs() {
  InfoTog->SetListener([](bool isOn) {
    SwitchTab(*HeroCtrl::HeroInfoView, isOn);
    // The skill popup belongs to the info tab and goes away with it.
    if (!isOn) HeroCtrl::HeroSkillView->Hide();
  });
  UpgradeTog->SetListener([](bool isOn) { SwitchTab(*HeroCtrl::HeroUpgradeView, isOn); });
  EquipTog->SetListener([this](bool isOn) {
    HideRoot->SetActive(!isOn);
    SwitchTab(*HeroCtrl::HeroEquipView, isOn);
  });
  SoldierTog->SetListener([](bool isOn) { SwitchTab(*HeroCtrl::HeroSoldierView, isOn); });
}

void HeroBaseView::Show(bool init) {
  init ? OpenFirstTab() : ShowCurrentTab();
  ShowBaseInfo(*HeroCtrl::selectHeroData, *HeroCtrl::selectHeroCreature);
  ShowArrows();
  ShowBreakInfo();
  ShowRes();
}

void HeroBaseView::ShowArrows() {
  // The callback ends in Show, which calls ShowArrows again, so the arrows are then bound around
  // the new hero.
  ShowControlBtn(HeroCtrl::playerHeroList, HeroCtrl::selectHeroData->heroId, [this](int heroId) {
    SetModelData(heroId);
    Show(false);
    PlayAudio(*HeroCtrl::selectHeroCreature);
  });
}

void HeroBaseView::OpenFirstTab() {
  for (const auto& part : GetNode().GetComponentsInChildren<HeroPart>(Node::Search::All)) part->Hide();
  switch (HeroCtrl::OpenStyle) {
    case HeroTab::Info: InfoTog->SetOn(true); break;
    case HeroTab::Equipment: EquipTog->SetOn(true); break;
    case HeroTab::RankUp: UpgradeTog->SetOn(true); break;
    // Any other style leaves the toggles alone and returns before ShowCurrentTab.
    default: return HeroCtrl::HeroInfoView->SetActive(true);
  }
  // Draws the tab here, whether or not SetOn made the toggle's listener run.
  ShowCurrentTab();
}

void HeroBaseView::ShowCurrentTab() {
  if (InfoTog->IsOn()) HeroCtrl::HeroInfoView->Show(true);
  if (UpgradeTog->IsOn()) HeroCtrl::HeroUpgradeView->Show(true);
  if (EquipTog->IsOn()) HeroCtrl::HeroEquipView->Show(true);
  if (SoldierTog->IsOn()) HeroCtrl::HeroSoldierView->Show(true);
  HeroCtrl::HeroSkillView->Hide();
}

void HeroBaseView::ShowBreakInfo() {
  const pb::PlayerHeroData& hero = *HeroCtrl::selectHeroData;
  // The two buttons exclude each other: a hero with all stars can no longer break through, and
  // gets the salvage button instead.
  BreakBtn->SetActive(!HasAllStars(hero));
  DecomposBtn->SetActive(HasAllStars(hero));
  ShowStarLevel(hero);
  const auto stage = Config().GetHeroStarStage(hero.heroId, hero.starLevel, hero.starChildLevel);
  // Without a stage or a cost there is no first entry for at(0) to read.
  if (!stage || SplitUtil::IsNone(stage->Cost)) return;
  const auto [itemId, need] = SplitUtil::Get(stage->Cost).at(0);
  BreakNumTxt->SetText(StockAgainstNeed(Mirror().GetItemCount(itemId), need));
}

void HeroBaseView::ShowRes() { ShowWallet(GoldTxt, GemTxt, PieceTxt); }

}  // namespace gw
