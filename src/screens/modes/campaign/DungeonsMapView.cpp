/*
 * Draws the campaign map one chapter at a time and hands a tapped level to the level panel.
 * InitData copies the tab's progress from the player's mirrored data into members, and ShowChapter
 * joins that with the chapter's config rows into one CampaignLevel for each marker. The tab and
 * chapter are shared by the button listeners, so a change of tab has to run InitData before
 * ShowChapter. Taps reach the other panels through DungeonsCtrl, which must be filled by then.
 */
#include "screens/modes/campaign/DungeonsMapView.h"

#include "assets/UILoadAsssetSystem.h"
#include "config/Kinds.h"
#include "config/SplitUtil.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/scene/Registry.h"
#include "player/NetworkPlayerManager.h"
#include "screens/modes/campaign/DungeonsCtrl.h"
#include "screens/modes/campaign/DungeonsOptView.h"
#include "screens/modes/campaign/DungeonsTechView.h"
#include "screens/modes/campaign/DungeonsTowerView.h"
#include "ui/Notices.h"
#include "ui/UIToolsHelper.h"
#include "ui/cells/Wallet.h"
#include "ui/guide/GuideCtrl.h"

namespace gw {
namespace {

// Caps both the chapter that the map opens at and the right arrow.
constexpr int kLastChapter = 8;

constexpr int kFirstGuidedLevel = 12, kLastGuidedLevel = 15;

int PveMaxLevel() { return Mirror().PlayerBaseData->pveMaxLevel; }

// The tutorial has two steps for each guided level: its marker, then its fight button.
void CompleteMarkerStep() {
  // Level 12 saves FirstLevel itself and level 15 saves FirstLevel + 6. The offsets in between are
  // left for the fight button.
  const int level = PveMaxLevel();
  if (level < kFirstGuidedLevel || level > kLastGuidedLevel) return;
  GuideCtrl::SaveGuide(GuideStep::FirstLevel + 2 * (level - kFirstGuidedLevel));
}

}  // namespace

GW_COMPONENT(DungeonsMapItem)
GW_COMPONENT(DungeonsMapView)

void DungeonsMapItem::Show(const CampaignLevel& level) {
  // Pos holds "x:y". A text without the second part makes at(1) throw.
  const std::vector<std::string> position = Split(level.row->Pos, ':');
  Box::Of(GetNode()).SetOffset({ParseFloat(position.at(0)), ParseFloat(position.at(1))});
  DungeonsText->SetText(level.row->ChildLevelName);
  FightObj->SetActive(level.style == LevelStyle::Current);
  StarObjRoot->SetActive(level.style == LevelStyle::Cleared);
  DungeonsImg->SetActive(level.style != LevelStyle::Locked);
  DungeonsGrayImg->SetActive(level.style == LevelStyle::Locked);
  // The marker shows how many stars were earned, not which: flags of 1, 0, 1 count as 2.
  const auto stars = std::ranges::count(SplitUtil::DecodeStarNum(level.starNum), 1);
  UIToolsHelper::SetChildActiveByNum(StarObj, static_cast<int>(stars), true);
  // The listener keeps its own copy of the level, because the one passed in is a temporary that is
  // gone once ShowChapter's loop moves on.
  SelectBtn->SetListener([level] {
    CompleteMarkerStep();
    if (level.style == LevelStyle::Locked) return ShowTip("不可挑战");
    DungeonsCtrl::DungeonsOptView->Show(level);
  });
}

void DungeonsMapView::Show() {
  InitData();
  ShowRes();
  ShowBtn();
  ShowChapter(curSelectChapter);
}

void DungeonsMapView::InitData() {
  const bool isNormal = curSelectType == CampaignTab::Normal;
  // Both tabs keep stars and chests in events of the same shape, so only the ids differ. The
  // furthest level does differ: the normal tab takes it from the base data, the difficult one from
  // the star event's Extend.
  const auto stars = Mirror().GetFindOneEventData(isNormal ? OneEventId::kCampaignStars : OneEventId::kHardStars);
  const auto chests = Mirror().GetFindOneEventData(isNormal ? OneEventId::kChallenges : OneEventId::kHardChallenges);
  maxLevel = isNormal ? PveMaxLevel() : stars->Extend;
  threeStarPassList = Split(stars->EventStr, '|');
  awardList = Split(chests->EventStr, '|');
  // Level ids carry the chapter in front of the last digit: 53 / 10 opens chapter 5. The cap holds
  // a number past the last chapter, such as 91, at 8.
  curSelectChapter = std::min(maxLevel / 10, kLastChapter);
}

void DungeonsMapView::ShowRes() {
  ShowWallet(GoldText, GemText, PieceText);
  EnergyText->SetText(fmt::format("{} / {}", Mirror().PlayerBaseData->energy, Mirror().GetPlayerMaxEnergy()));
}

void DungeonsMapView::ShowBtn() {
  // The arrows read curSelectChapter when tapped, so setting them once is enough. They do no range
  // check of their own and rely on ShowChapter to hide them at either end.
  LeftBtn->SetListener([this] { ShowChapter(curSelectChapter - 1); });
  RightBtn->SetListener([this] { ShowChapter(curSelectChapter + 1); });
  HeroBtn->SetListener([] { Notify(UINotifEnum::OPEN_JIUGUAN_PANEL); });
  TechBtn->SetListener([] { DungeonsCtrl::DungeonsTechView->Show(); });
  TowerBtn->SetListener([] { DungeonsCtrl::DungeonsTowerView->Show(); });
  EnergyBtn->SetListener([] { Mirror().CheckBuyEnergy({}); });
  FormatBtn->SetListener([this] {
    GuideCtrl::SaveGuide(GuideStep::LineUpButton);
    Notify(UINotifEnum::OPEN_FORMAT_PANEL, LineUpOf(curSelectType));
  });
  NormalBtn->SetListener([this] { SelectTab(CampaignTab::Normal); });
  // Progress on the normal tab decides this, whichever tab is open. The listener keeps the answer
  // found here until the next Show.
  const bool isLocked = PveMaxLevel() < kHardCampaignOpensAt;
  DiffLockImg->SetActive(isLocked);
  DiffBtn->SetListener([this, isLocked] { isLocked ? ShowTip("通关5-1解锁") : SelectTab(CampaignTab::Difficult); });
}

void DungeonsMapView::SelectTab(CampaignTab tab) {
  // A tap on the open tab leaves the chapter being browsed alone. A real change jumps to the
  // chapter reached on the new tab.
  if (tab == curSelectType) return;
  curSelectType = tab;
  InitData();
  ShowChapter(curSelectChapter);
}

void DungeonsMapView::ShowChapter(int chapter) {
  // Stored before anything else, because LevelAt, ShowPicture and RefreshGuide read the member.
  curSelectChapter = chapter;
  TitleText->SetText(fmt::format("第{}章", chapter));
  NormalSelectImg->SetActive(curSelectType == CampaignTab::Normal);
  DiffSelectImg->SetActive(curSelectType == CampaignTab::Difficult);
  const Rows<cfg::Migong> rows = Config().GetChapter(chapter);
  ShowPicture(rows.at(0)->MapName);
  // The scene needs at least as many markers as the chapter has rows, or at() throws.
  for (int slot = 0; slot < Count(rows); ++slot) DungeonsMapItemList.at(slot)->Show(LevelAt(rows[slot], slot));
  LeftBtn->SetActive(chapter != 1);
  RightBtn->SetActive(chapter < kLastChapter);
  ShowFormationTips();
  RefreshGuide();
}

Task<> DungeonsMapView::ShowPicture(std::string address) {
  // The player may turn the page while the picture loads. If chapter 3's picture arrives when
  // chapter 4 is open, the numbers differ and it is dropped.
  const int chapter = curSelectChapter;
  const Sprite picture = co_await GetSystem<IUILoadAsssetSystem>()->LoadTexture(std::move(address));
  if (chapter == curSelectChapter) ChapterBg->SetSprite(picture);
}

CampaignLevel DungeonsMapView::LevelAt(Row<cfg::Migong> row, int slot) const {
  // The lists run on through all chapters from index 0, so chapter 3 skips two chapters' worth of
  // entries before adding the slot.
  const int index = (curSelectChapter - 1) * kLevelsPerChapter + slot;
  // With maxLevel 23, level 22 is cleared, 23 is current and 24 is locked. The value here counts
  // only once the lock test below has failed.
  const LevelStyle open = row->MiGongID < maxLevel ? LevelStyle::Cleared : LevelStyle::Current;
  return {.row = row,
          .tab = curSelectType,
          .style = row->MiGongID > maxLevel ? LevelStyle::Locked : open,
          .starNum = ParseInt(threeStarPassList.at(index)),
          .awardStr = awardList.at(index)};
}

void DungeonsMapView::ShowFormationTips() {
  FormatTipsObj->SetActive(Mirror().GetPlayerFormationDataByType(LineUpOf(curSelectType)).empty());
}

void DungeonsMapView::RefreshGuide() {
  // The tutorial points only at things on chapter 1, so turning to another chapter takes the
  // finger away.
  if (curSelectChapter != 1) return GuideCtrl::StopFinger();
  GuideCtrl::CheckGuide(GuideStep::LineUpButton, GuideBtn);
  if (PveMaxLevel() == kFirstGuidedLevel) PointAtLevel();
}

void DungeonsMapView::PointAtLevel() { GuideCtrl::CheckGuide(GuideStep::FirstLevel, GuideObj); }

}  // namespace gw
