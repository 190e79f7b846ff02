/*
 * Holds the owned heroes and the previews in two maps, and builds lists, counts and power figures
 * from them. Full lists refill a map, while a single update replaces the record of a hero already
 * owned. The lists are built anew on each call but share their records with the maps. Line-ups
 * come in as hero ids and are matched against the owned heroes, so an id that is not owned drops
 * out of the hero lists.
 */
#include "player/NetworkPlayerManager.h"
#include "player/PropUtil.h"
#include "ui/UIModuleSystem.h"

namespace gw {
namespace {

constexpr int kTopTroopRank = 5;

void Refill(OrderedMap<int, HeroRecord>& map, const std::vector<pb::PlayerHeroData>& heroes) {
  // Cleared first, so that heroes missing from the new list disappear.
  map.clear();
  for (const pb::PlayerHeroData& hero : heroes) map[hero.heroId] = Share(hero);
}

// The empty record is new on each call and not stored in a map: it can be read without a check,
// but changes to it are lost.
HeroRecord OrEmpty(HeroRecord hero) { return hero ? hero : HeroRecord::Make(); }

bool Contains(const std::vector<int>& heroIds, const HeroRecord& hero) {
  return std::ranges::count(heroIds, hero->heroId) > 0;
}

}  // namespace

void NetworkPlayerManager::UpdatePlayerAllHeroData(const std::vector<pb::PlayerHeroData>& heroes) {
  // Sends no notification, unlike the update of a single hero.
  Refill(PlayerHeroDic, heroes);
}

void NetworkPlayerManager::UpdatePlayerAllHeroPreData(const std::vector<pb::PlayerHeroData>& heroes) {
  Refill(PlayerHeroPreDic, heroes);
}

void NetworkPlayerManager::UpdatePlayerHeroData(HeroRecord hero) {
  // Copied out because the record is moved into the map before the notification needs the id.
  const int heroId = hero->heroId;
  if (!PlayerHeroDic.contains(heroId)) return;
  PlayerHeroDic[heroId] = std::move(hero);
  Notify(UINotifEnum::UPDATE_PLAYER_HERO_DATA, heroId);
}

HeroRecord NetworkPlayerManager::GetPlayerHeroDataByID(int heroId) const {
  return OrEmpty(PlayerHeroDic.ValueOr(heroId));
}

HeroRecord NetworkPlayerManager::GetPlayerHeroDataByID2(int heroId) const {
  // An owned hero hides its preview; an id found in neither map gives the empty record.
  return OrEmpty(PlayerHeroDic.ValueOr(heroId, PlayerHeroPreDic.ValueOr(heroId)));
}

HeroRecord NetworkPlayerManager::GetPlayerHeroPreDataByID(int heroId) const {
  return OrEmpty(PlayerHeroPreDic.ValueOr(heroId));
}

std::vector<HeroRecord> NetworkPlayerManager::GetPlayerAllHeroPreList() const {
  std::vector<HeroRecord> previews = PlayerHeroPreDic.Values();
  std::erase_if(previews, [this](const HeroRecord& hero) { return PlayerHeroDic.contains(hero->heroId); });
  return previews;
}

HeroRecord NetworkPlayerManager::GetFirstHero() const {
  // First in the map's order, not by rank. Unlike the getters by id this can be null, so callers
  // must check.
  return PlayerHeroDic.empty() ? nullptr : PlayerHeroDic.begin()->second;
}

pb::Optional<pb::HeroJobInfo> NetworkPlayerManager::GetHeroJobInfo(int heroId, int jobId) const {
  const HeroRecord hero = GetPlayerHeroDataByID(heroId);
  // An unknown hero arrives here as an empty record, so the loop finds nothing and the result is
  // empty.
  for (const pb::HeroJobInfo& job : hero->hasJobs) {
    if (job.jobId == jobId) return job;
  }
  return {};
}

int NetworkPlayerManager::GetHeroJobInfoRank(int heroId, int jobId) const {
  const auto job = GetHeroJobInfo(heroId, jobId);
  // A job that is not held and a job held at rank 0 both give 0.
  return job ? job->rank : 0;
}

int NetworkPlayerManager::IsExistPreJob(int heroId, int jobId) const {
  const HeroRecord hero = GetPlayerHeroDataByID(heroId);
  std::vector<int> held;
  for (const pb::HeroJobInfo& job : hero->hasJobs) held.push_back(job.jobId);
  return Config().IsExistPreJob(held, jobId);
}

int NetworkPlayerManager::GetHeroLvNum(int lv) const {
  int count = 0;
  // The level is a minimum: for heroes at 10, 20 and 30, asking for 20 gives 2.
  for (const auto& [id, hero] : PlayerHeroDic) count += hero->heroLv >= lv;
  return count;
}

int NetworkPlayerManager::GetHeroStarNum(int star) const {
  int count = 0;
  for (const auto& [id, hero] : PlayerHeroDic) count += hero->starLevel >= star;
  return count;
}

std::vector<HeroRecord> NetworkPlayerManager::GetHeroesByRank() const {
  std::vector<HeroRecord> heroes = PlayerHeroDic.Values();
  // The key sorts downwards, so the id is negated to put the lower one first. A hero without a
  // creature row counts as quality 0. Hero ids are unique in the map, so there are no ties and the
  // sort need not be stable.
  std::ranges::sort(heroes, std::greater(), [](const HeroRecord& hero) {
    const Row<cfg::Creature> creature = Config().GetCreature(hero->heroId);
    return std::tuple(creature ? creature->Quality : 0, hero->heroLv, -int64_t{hero->heroId});
  });
  return heroes;
}

std::vector<HeroRecord> NetworkPlayerManager::GetSortHeroList(FormationType formationType) const {
  const std::vector<int> lineUp = GetPlayerFormationDataByType(formationType);
  std::vector<HeroRecord> heroes = PlayerHeroDic.Values();
  // The line-up's heroes keep the map's order, not that of their places. With owned heroes 1 to 4
  // in that order and a line-up of 3 and 1, the list starts with 1 and 3, then 2 and 4 follow by
  // rank.
  std::erase_if(heroes, [&](const HeroRecord& hero) { return !Contains(lineUp, hero); });
  for (const HeroRecord& hero : GetHeroesByRank()) {
    if (!Contains(lineUp, hero)) heroes.push_back(hero);
  }
  return heroes;
}

std::vector<HeroRecord> NetworkPlayerManager::GetPlayerHeroWithoutFormationList(int formationIndex) const {
  const std::vector<int> lineUp = GetPlayerFormationDataByType(static_cast<FormationType>(formationIndex));
  std::vector<HeroRecord> heroes = PlayerHeroDic.Values();
  std::erase_if(heroes, [&](const HeroRecord& hero) { return hero->heroId == 0 || Contains(lineUp, hero); });
  return heroes;
}

HeroSheet NetworkPlayerManager::SheetOf(const pb::PlayerHeroData& hero) const {
  return HeroSheet::Of(hero, [this](int64_t uid) { return GetPlayerItemDataByUid(uid); });
}

float NetworkPlayerManager::GetTotalFightNum() const {
  std::vector<int> heroIds = GetPlayerFormationDataByType(FormationType::Pve);
  // Without a line-up the first hero stands in for the team. With no heroes at all the sum is 0.
  if (heroIds.empty() && !PlayerHeroDic.empty()) heroIds.push_back(GetFirstHero()->heroId);
  float total = 0;
  for (const int heroId : heroIds) total += PropUtil::GetHeroPowerNum(heroId);
  return total;
}

float NetworkPlayerManager::SetCretureSingleCalculatedValue(float num, float addNum, float heroLv, float addPoint,
                                                            int needAddRank) {
  // Level 1 is the base and adds no growth; level 0 or below counts the same. With num 100, addNum
  // 10, heroLv 5 and addPoint 20 this is 4 * 10 + 20 + 100 = 160.
  const float value = (heroLv > 0 ? heroLv - 1 : 0) * addNum + addPoint + num;
  // A rank outside 1 to 5 gets no bonus at all; a higher one is not capped to 5. Rank 2 turns 160
  // into 160 * 1.2 = 192.
  if (needAddRank < 1 || needAddRank > kTopTroopRank) return value;
  return value * (1 + 0.1f * static_cast<float>(needAddRank));
}

}  // namespace gw
