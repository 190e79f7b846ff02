/*
 * Turns a newly started role into the one that a PreparedAccount describes. PrepareRole sets the
 * levels and campaign progress for any kind, and for a played account also fills bag, roster and
 * mailbox. It expects StartRole to have run, and the caller saves the player afterwards.
 */
#include "server/PreparedAccount.h"

#include "config/NewRole.h"
#include "server/Lifecycle.h"
#include "server/Player.h"
#include "server/Registry.h"

namespace gw::server {
namespace {

constexpr int kTutorialOver = 20;
constexpr int kAllStars = 7;
constexpr int kLineUpSize = 3;

// The well-played account. Its campaign has reached the chapter that opens the hard levels.
constexpr int kPlayedAccountLevel = 40;
constexpr int kPlayedHeroLevel = 30;
constexpr int kPlayedCampaignLevel = 54;
constexpr int kPlayedStack = 200;
constexpr int kWornQuality = 3;

void ClearCampaignBefore(Player& player, int nextLevel) {
  pb::PlayerOneEventDataServer& record = player.Event(OneEventId::kCampaignStars);
  std::vector<int> stars = ParseInts(record.eventStr, '|');
  for (int index = 0; index < Count(stars); ++index) {
    // Level numbers step by 10 from one chapter to the next, so the first entry of the second
    // chapter is kFirstCampaignLevel + 10. Entries are marked, not added: the list keeps its
    // stored length.
    const int level = kFirstCampaignLevel + index / kLevelsPerChapter * 10 + index % kLevelsPerChapter;
    if (level < nextLevel) stars[index] = kAllStars;
  }
  record.eventStr = Join(stars, "|");
  record.extend = nextLevel;
  player.base.pveMaxLevel = nextLevel;
}

void FillBag(Player& player) {
  player.Grant(kGoldItemId, 1'250'000);
  player.Grant(kCrystalItemId, 18'000);
  player.Grant(kResearchPointsItemId, 60);
  for (const cfg::Item& item : player.tables.ItemDict) {
    if (item.Type == kEquipmentItem) {
      player.GrantEquipment(item.ID);
    } else if (item.ID > kPassExpItemId) {
      player.Grant(item.ID, kPlayedStack);
    }
  }
}

void Equip(Player& player, pb::PlayerHeroData& hero) {
  const int gear = player.tables.GetCareer(hero.currentJob->jobId)->Type;
  for (const cfg::Item& item : player.tables.ItemDict) {
    if (item.Type != kEquipmentItem || item.Type3 != gear || item.Quality != kWornQuality) continue;
    // Type2 is the index of the slot, which holds the uid of the worn piece, or 0 when free. The
    // first fitting item in table order wins.
    int64_t& slot = hero.equipList.at(item.Type2);
    if (slot == 0) slot = player.GrantEquipment(item.ID).id;
  }
}

void FillRoster(Player& player) {
  std::vector<int> lineUp;
  for (const Row<cfg::Creature> hero : player.tables.GetHeroDataList()) {
    // Granting a hero that is already owned would give its fragments instead.
    if (!player.FindHero(hero->ID)) player.GrantHero(hero->ID);
    if (Count(lineUp) == kLineUpSize) continue;
    lineUp.push_back(hero->ID);
    Equip(player, player.Hero(hero->ID));
  }
  for (const auto type : {FormationType::Pve, FormationType::pveDiff, FormationType::Pvp}) {
    player.SetLineUp(type, lineUp);
  }
}

void FillMailbox(Player& player) {
  player.SendMail("边境战报", "雪原的魔物已经退去，斥候正在向森林深处探路。");
  player.SendMail("商会的谢礼", "商路重新畅通，商会送来了一份心意。", "1:12:5000|1:11:100");
}

}  // namespace

void PrepareRole(Player& player, const PreparedAccount& wanted) {
  const bool played = wanted.kind == PreparedAccount::Kind::Played;
  const auto choose = [played](int given, int ifPlayed, int otherwise) {
    return given != 0 ? given : (played ? ifPlayed : otherwise);
  };
  if (wanted.kind != PreparedAccount::Kind::New) player.base.guideStep = kTutorialOver;
  // The level comes first, because the energy maximum and the default hero level are worked out
  // from it.
  player.base.playerLevel = choose(wanted.accountLevel, kPlayedAccountLevel, 1);
  player.base.energy = player.tables.GetMaxEnergy(player.base.playerLevel);
  ClearCampaignBefore(player, choose(wanted.pveMaxLevel, kPlayedCampaignLevel, kFirstCampaignLevel));
  if (played) {
    FillBag(player);
    FillRoster(player);
    FillMailbox(player);
  }
  // By default heroes do not outrank the account: a played account of level 25 gets heroes of 25,
  // one of level 40 gets 30. A level that was asked for is taken uncapped.
  const int heroLevel = choose(wanted.heroLevel, std::min(kPlayedHeroLevel, player.base.playerLevel), 1);
  for (pb::PlayerHeroData& hero : player.account.heroes) hero.heroLv = heroLevel;
  if (played) {
    // The hooks run last, so they find the bag, roster and hero levels already in place.
    for (const PrepareHook hook : Registry::Instance().prepare) hook(player, wanted);
  }
}

}  // namespace gw::server
