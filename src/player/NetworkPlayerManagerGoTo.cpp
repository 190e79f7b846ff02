/*
 * Takes the player from a task to the screen where it can be done. The public methods differ in
 * the field they read the kind from and in the last kind they support; GoToTask then picks the
 * screen and sends a notification to open it. Nothing in the mirror changes. The player's base
 * record must have arrived.
 */
#include "config/Tunables.h"
#include "player/HeroCtrl.h"
#include "player/NetworkPlayerManager.h"
#include "player/OrderCtrl.h"
#include "ui/Notices.h"

namespace gw {
namespace {

// What the campaign screen opens on.
constexpr int kCampaignMap = 1;
constexpr int kResearchTree = 2;

void OpenHero(const HeroRecord& hero, HeroTab tab) {
  if (!hero) return;
  // Set before the notification, so that the tab is already chosen when the panel opens. Without a
  // hero neither happens.
  HeroCtrl::OpenStyle = tab;
  Notify(UINotifEnum::OPEN_HERO_PANEL, int{hero->heroId});
}

// The caller decides what the gate is measured against, the player's level or the campaign level.
// A closed gate shows the text from its own configuration row.
void OpenBehindGate(std::string_view open, int gateId, int reached) {
  if (Config().IsGateOpen(gateId, reached)) {
    Notify(open);
  } else {
    ShowTip(Config().GetConfiguration(gateId)->Ids1);
  }
}

}  // namespace

void NetworkPlayerManager::GoToTask(int kind, int lastKind) const {
  // Relies on the order of the TaskKind values: a kind after the caller's last one does nothing,
  // so a new kind must be placed with all three callers in mind.
  if (kind > lastKind) return;
  const int level = PlayerBaseData->PlayerLevel;
  const int campaignLevel = PlayerBaseData->pveMaxLevel;
  // A kind without a case opens nothing.
  switch (kind) {
    case TaskKind::CampaignLevel:
    case TaskKind::CampaignRuns:
    case TaskKind::EnergySpent:
    case TaskKind::CampaignStars: return Notify(UINotifEnum::OPEN_DUNGEONS_PANEL, kCampaignMap);
    case TaskKind::Research: return Notify(UINotifEnum::OPEN_DUNGEONS_PANEL, kResearchTree);
    case TaskKind::HeroesOfLevel:
    case TaskKind::HeroesOfStar:
    // The first hero in the map's order is opened, not the one closest to the task's goal.
    case TaskKind::HeroUpgrades: return OpenHero(GetFirstHero(), HeroTab::Info);
    case TaskKind::EquipmentWorn: return OpenHero(GetFirstHero(), HeroTab::Equipment);
    case TaskKind::HeroRankUps: return OpenHero(GetFirstHero(), HeroTab::RankUp);
    case TaskKind::Heroes:
    case TaskKind::Summons: return Notify(UINotifEnum::OPEN_CALL_PANEL, CallType::Normal);
    case TaskKind::FirstCopy:
    case TaskKind::SecondCopy:
    case TaskKind::ThirdCopy:
    case TaskKind::EquipmentOfQuality: return OpenBehindGate(UINotifEnum::OPEN_COPY_PANEL, Tunable::kCopyGate, level);
    case TaskKind::SoldierResearch:
      return OpenBehindGate(UINotifEnum::OPEN_SOLDIER_TECH_PANEL, Tunable::kSoldierResearchGate, campaignLevel);
    case TaskKind::EquipmentUpgrades:
      return OpenBehindGate(UINotifEnum::OPEN_EQUIP_PANEL, Tunable::kEquipmentGate, campaignLevel);
    case TaskKind::ArenaFights: return OpenBehindGate(UINotifEnum::OPEN_ARENA_PANEL, Tunable::kArenaGate, level);
    case TaskKind::PassGifts: return OrderCtrl::showGift();
    case TaskKind::ShopPurchases: return Notify(UINotifEnum::OPEN_SHOP_PANEL);
  }
}

void NetworkPlayerManager::SevenTaskGoto(Row<cfg::Qitask> task) const {
  if (task) GoToTask(task->Type, TaskKind::SoldierResearch);
}

void NetworkPlayerManager::OrderTaskGoto(Row<cfg::Zhanlintask> task) const {
  if (task) GoToTask(task->Subtype, TaskKind::ArenaFights);
}

// The second argument is ignored, so the button opens the general screen and not a particular hero
// or level. The overload that takes a mission row works out progress instead.
void NetworkPlayerManager::RefureCommonTaskTypeOneEvet(int kind, int) const { GoToTask(kind, TaskKind::Research); }

}  // namespace gw
