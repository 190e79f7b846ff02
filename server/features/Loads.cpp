// What the client loads after a login, and its sync.

#include "server/Lifecycle.h"
#include "server/Player.h"

namespace gw::server {
namespace {

// The campaign level and the days played from which the hall asks for a rating.
constexpr int kRatingCampaignLevel = 21;
constexpr int kRatingDays = 2;

pb::G2C_GetHeroList Heroes(Player& player, const pb::C2G_GetHeroList&) { return {player.account.heroes}; }

pb::G2C_GetHeroPreList Previews(Player& player, const pb::C2G_GetHeroPreList&) {
  pb::G2C_GetHeroPreList answer;
  for (const Row<cfg::Creature> hero : player.tables.GetHeroDataList()) {
    answer.heroList.push_back(player.NewHero(hero->ID));
  }
  return answer;
}

pb::G2C_GetItemList Bag(Player& player, const pb::C2G_GetItemList&) { return {player.account.items}; }

pb::G2C_GetFromationList LineUps(Player& player, const pb::C2G_GetFromationList&) {
  return {player.account.formations};
}

// The newest mails that fit one frame. The older ones stay in the box, and show once the player has made room.
pb::G2C_GetMailList Mails(Player& player, const pb::C2G_GetMailList&) {
  pb::G2C_GetMailList answer{player.account.mails};
  auto& mails = answer.mailList;
  while (pb::Encode(answer).size() > kMaxListBytes) mails.erase(mails.begin());
  return answer;
}

pb::G2C_GetPlayerSoldierTechData SoldierResearch(Player& player, const pb::C2G_GetPlayerSoldierTechData&) {
  return {player.account.soldierTechs};
}

pb::G2C_GetPlayerTechData Research(Player& player, const pb::C2G_GetPlayerTechData&) { return {player.account.techs}; }

pb::G2C_GetShopItemList Shop(Player& player, const pb::C2G_GetShopItemList&) { return {player.account.shop}; }

pb::G2C_GetServerConfig Constants(Player&, const pb::C2G_GetServerConfig&) {
  return {.constInt = {kRatingCampaignLevel, kRatingDays}};
}

pb::G2C_GetResTime Sync(Player& player, const pb::C2G_GetResTime&) {
  const bool isNewDay = CatchUp(player);
  // These move at every sync. The client takes them from the answer or has no use for them, so they need no push.
  pb::PlayerBaseDataServer& known = player.knownBase;
  known.energyTime = player.base.energyTime;
  known.hookTime = player.base.hookTime;
  known.lastHookTime = player.base.lastHookTime;
  known.hookAwardStr = player.base.hookAwardStr;
  known.limitGift = player.base.limitGift;
  known.paySupportGift = player.base.paySupportGift;

  pb::G2C_GetResTime answer{.playerBase = player.base, .isKuaTian = isNewDay};
  if (isNewDay) answer.playerShopList = player.account.shop;
  return answer;
}

const auto feature = Feature()
                         .Handle(Heroes)
                         .Handle(Previews)
                         .Handle(Bag)
                         .Handle(LineUps)
                         .Handle(Mails)
                         .Handle(SoldierResearch)
                         .Handle(Research)
                         .Handle(Shop)
                         .Handle(Constants)
                         .Handle(Sync);

}  // namespace
}  // namespace gw::server
