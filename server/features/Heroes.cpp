/*
 * Changes a player's heroes on request: level, stars, career and rank, skills, soldier and
 * equipment, and turns spare fragments into another item. A handler looks the record up, checks
 * the request with Require, takes the price if there is one and edits the record in place. Feed
 * differs in that it can tell only afterwards whether anything was gained. A hero's learned
 * careers are in hasJobs, while currentJob is a copy of one entry, so RankUp and Transfer have to
 * keep the two in step.
 */
#include "config/HeroRules.h"
#include "config/SplitUtil.h"
#include "server/Player.h"

namespace gw::server {
namespace {

int ExpOf(const Player& player, int itemId) { return ParseInt(player.tables.ItemDict.At(itemId)->Effect); }

// Turns stored experience into levels; what is left over stays with the hero.
void SpendExp(const Player& player, pb::PlayerHeroData& hero, int upToLevel) {
  // The row of a level holds the price of leaving it. If levels 3 and 4 cost 100 and 120, a hero
  // at level 3 with 250 experience ends at level 5 with 30.
  while (hero.heroLv < upToLevel && hero.heroExp >= player.tables.GetExpLv(hero.heroLv)->Exp) {
    hero.heroExp -= player.tables.GetExpLv(hero.heroLv++)->Exp;
  }
}

// Eats the items in their order, one at a time, until the level is reached.
void Feed(Player& player, pb::PlayerHeroData& hero, std::span<const int> itemIds, int upToLevel) {
  const std::pair before(hero.heroLv, hero.heroExp);
  // Stored experience goes first, so a hero who already has enough rises without eating an item.
  SpendExp(player, hero, upToLevel);
  for (const int itemId : itemIds) {
    // Both conditions are tested again after every item, so nothing is eaten beyond the one that
    // reaches the level.
    while (hero.heroLv < upToLevel && player.Stock(itemId) > 0) {
      player.Charge(itemId, 1);
      hero.heroExp += ExpOf(player, itemId);
      SpendExp(player, hero, upToLevel);
    }
  }
  // Running out of items halfway still counts as success, as long as the level or the stored
  // experience moved.
  Require(before != std::pair(hero.heroLv, hero.heroExp), "经验道具不足");
}

// The experience comes back as items, the largest first.
void ResetLevel(Player& player, pb::PlayerHeroData& hero) {
  Require(hero.heroLv > 1, "英雄等级不足，无法重置");
  player.Charge(kCrystalItemId, kLevelResetCrystal);
  while (hero.heroLv > 1) hero.heroExp += player.tables.GetExpLv(--hero.heroLv)->Exp;
  // By now heroExp holds the price of every level climbed, read from the same rows that SpendExp
  // used, plus what was left over.
  std::vector<int> itemIds = HeroExpItems(player.tables);
  std::ranges::reverse(itemIds);
  for (const int itemId : itemIds) {
    // With items worth 1000 and 100, 2350 experience gives two of the first and three of the
    // second, and 50 stays with the hero.
    const auto [count, rest] = std::div(hero.heroExp, ExpOf(player, itemId));
    if (count > 0) player.Grant(itemId, count);
    hero.heroExp = rest;
  }
}

pb::G2C_HeroUpLevel ChangeLevel(Player& player, const pb::C2G_HeroUpLevel& request) {
  using enum pb::HeroUpLevelType;
  pb::PlayerHeroData& hero = player.Hero(request.heroId);
  if (request.type == Reset) {
    ResetLevel(player, hero);
  } else {
    Require(request.type == UpLevel || request.type == UpAll, "升级方式无效");
    Require(hero.heroLv < player.base.playerLevel, "已达等级上限");
    // A single step may end below the next level if the items run out; the experience gained is
    // kept.
    Feed(player, hero, HeroExpItems(player.tables), request.type == UpAll ? player.base.playerLevel : hero.heroLv + 1);
  }
  return {.upHeroLv = hero.heroLv, .upHeroExp = hero.heroExp};
}

pb::G2C_HeroUpStarLevel StarUp(Player& player, const pb::C2G_HeroUpStatLevel& request) {
  pb::PlayerHeroData& hero = player.Hero(request.heroId);
  Require(!HasAllStars(hero), "已达最高星级");
  // The price is that of the stage the hero is leaving, so it has to be read before the counters
  // move.
  player.Charge(player.tables.GetHeroStarStage(hero.heroId, hero.starLevel, hero.starChildLevel)->Cost);
  // Stages run from 0 to kStagesPerStar inclusive, and the step after the last one opens the next
  // star at stage 0. A star therefore takes kStagesPerStar + 1 steps.
  if (++hero.starChildLevel > kStagesPerStar) {
    ++hero.starLevel;
    hero.starChildLevel = 0;
  }
  return {.starLevel = hero.starLevel, .starChildLevel = hero.starChildLevel};
}

// The pointer leads into hasJobs and is good only until that list grows. Null means that the
// career has not been learned.
pb::HeroJobInfo* FindJob(pb::PlayerHeroData& hero, int careerId) {
  const auto found = std::ranges::find(hero.hasJobs, careerId, &pb::HeroJobInfo::jobId);
  return found == hero.hasJobs.end() ? nullptr : &*found;
}

pb::G2C_HeroUpRank RankUp(Player& player, const pb::C2G_HeroUpRank& request) {
  pb::PlayerHeroData& hero = player.Hero(request.heroId);
  // Relies on the current career being in hasJobs, which Transfer ensures by adding a career
  // before making it current.
  pb::HeroJobInfo& job = *FindJob(hero, hero.currentJob->jobId);
  const auto rank = player.tables.GetCareerLv(job.jobId, job.rank);
  Require(job.rank < rank->max, "已达最高阶");
  Require(player.base.playerLevel >= rank->UnlockLv, "等级不足");
  player.Charge(rank->CostProp);
  ++job.rank;
  // The rank went up in the list entry, so the copy has to be refreshed or the two would disagree.
  hero.currentJob = job;
  return {.rank = job.rank};
}

// A new career starts at rank 1; a learned one is taken up where it was left.
pb::G2C_HeroTransfer Transfer(Player& player, const pb::C2G_HeroTransfer& request) {
  pb::PlayerHeroData& hero = player.Hero(request.heroId);
  Require(request.careerId != hero.currentJob->jobId, "您已经所处当前职业");
  const bool isLearned = FindJob(hero, request.careerId) != nullptr;
  // Any learned career may lead to the new one, not just the current one. UpGrade lists the
  // successors of a career, separated by '|'.
  const auto leadsThere = [&](const pb::HeroJobInfo& job) {
    return std::ranges::count(ParseInts(player.tables.GetCareer(job.jobId)->UpGrade, '|'), request.careerId) > 0;
  };
  // The row is tested first, so an unknown career is refused whatever the hero has learned.
  Require(player.tables.GetCareer(request.careerId) && (isLearned || std::ranges::any_of(hero.hasJobs, leadsThere)),
          "尚未习得前置职业");
  const auto cost = TransferCost(player.tables, request.careerId, isLearned);
  // The client's figure must match the server's own, and it is the server's that is charged.
  Require(cost == request.cost, "转职消耗不符");
  player.Charge(*cost);
  if (!isLearned) hero.hasJobs.push_back({.jobId = request.careerId, .rank = 1});
  // The career is looked up again because push_back may have moved the entries.
  hero.currentJob = *FindJob(hero, request.careerId);
  return {.currentJob = hero.currentJob, .hasJobs = hero.hasJobs};
}

pb::G2C_HeroChangeSkill ChangeSkill(Player& player, const pb::C2G_HeroChangeSkill& request) {
  pb::PlayerHeroData& hero = player.Hero(request.heroId);
  Require(request.pos >= 0 && request.pos < Count(hero.skills), "技能栏位无效");
  // Skill 0 empties the slot and needs no checks.
  if (request.skillId != 0) {
    Require(std::ranges::count(UsableSkills(player.tables, hero), request.skillId) > 0, "技能尚未解锁");
    // The slot being filled is searched too, so choosing the same skill again is refused, and
    // moving one to another slot means clearing the old slot first.
    Require(std::ranges::count(hero.skills, request.skillId) == 0, "已经配置");
  }
  hero.skills[request.pos] = request.skillId;
  return {};
}

pb::G2C_HeroChangeSoldier ChangeSoldier(Player& player, const pb::C2G_HeroChangeSoldier& request) {
  pb::PlayerHeroData& hero = player.Hero(request.heroId);
  Require(std::ranges::count(UnlockedSoldiers(player.tables, hero), request.soldierId) > 0, "士兵尚未解锁");
  hero.solderId = request.soldierId;
  return {};
}

pb::G2C_HeroChangeEquip ChangeEquip(Player& player, const pb::C2G_HeroChangeEquip& request) {
  pb::PlayerHeroData& hero = player.Hero(request.heroId);
  Require(request.pos >= 0 && request.pos < Count(hero.equipList), "装备栏位无效");
  if (request.equipId != 0) {
    // equipId names one item in the bag; its itemid leads to the row that gives its slot and the
    // career type that can wear it.
    const auto item = player.tables.ItemDict.At(player.Item(request.equipId).itemid);
    Require(item->Type == kEquipmentItem && item->Type2 == request.pos, "装备栏位无效");
    Require(item->Type3 == player.tables.GetCareer(hero.currentJob->jobId)->Type, "装备类型不符，无法穿戴");
    // The search includes this hero, so a worn item must be taken off before it can go anywhere
    // else.
    for (const pb::PlayerHeroData& other : player.account.heroes) {
      Require(std::ranges::count(other.equipList, request.equipId) == 0, "装备已被穿戴");
    }
  }
  hero.equipList[request.pos] = request.equipId;
  return {};
}

pb::G2C_HeroDebrisSalvage Salvage(Player& player, const pb::C2G_HeroDebrisSalvage& request) {
  Require(!request.uIdList.empty(), "没有选择");
  for (const int64_t uid : request.uIdList) {
    pb::PlayerItemData& stack = player.Item(uid);
    const auto isDoneWithIt = [&](const pb::PlayerHeroData& hero) {
      // Only the star is compared here, not the stage within it.
      return hero.starLevel >= kTopHeroStar && player.tables.GetCreature(hero.heroId)->Show == stack.itemid;
    };
    Require(std::ranges::any_of(player.account.heroes, isDoneWithIt), "只能分解六星英雄的碎片");
    // The count is taken and the stack emptied in one step, so a uid that is listed twice is paid
    // once.
    const int64_t count = std::exchange(stack.itemNum, 0);
    player.Grant(kSoulStoneItemId, MultiplyCounts(count, SalvageValue(player.tables, stack.itemid)));
  }
  return {};
}

// The line-up is well on its way, and one hero has every star.
void PrepareHeroes(Player& player, const PreparedAccount&) {
  constexpr int kFinishedHero = 106;
  for (const int heroId : player.LineUp(FormationType::Pve)) {
    player.Hero(heroId).starLevel = 2;
    player.Hero(heroId).starChildLevel = 3;
  }
  // Set after the line-up, so that this hero ends up finished even when it is also in the line-up.
  player.Hero(kFinishedHero).starLevel = kTopHeroStar;
  player.Hero(kFinishedHero).starChildLevel = kStagesPerStar;
}

const auto feature = Feature()
                         .Handle(ChangeLevel)
                         .Handle(StarUp, Pushes::BeforeAnswer)
                         .Handle(RankUp)
                         .Handle(Transfer)
                         .Handle(ChangeSkill)
                         .Handle(ChangeSoldier)
                         .Handle(ChangeEquip)
                         .Handle(Salvage, Pushes::BeforeAnswer)
                         .OnPrepare(PrepareHeroes);

}  // namespace
}  // namespace gw::server
