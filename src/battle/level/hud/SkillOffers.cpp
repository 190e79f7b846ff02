/*
 * Draws the cards for a skill pick and gathers what the side's soldiers have learned. A Pool sorts
 * skill groups into fresh ones, upgrades and a count of maxed ones; a Hand then deals random cards
 * from those piles. Once learned skills fill the slots, just upgrades are dealt; before that, new
 * skills are mixed with one upgrade. The two Side functions combine the entries of the line-up.
 */
#include "battle/level/hud/SkillOffers.h"

#include "config/ConfigManager.h"
#include "config/SplitUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace gw {
namespace {

constexpr int kCards = 3;
constexpr int kHeroSlots = 4, kSoldierSlots = 5;
constexpr int kCommonSkill = 3, kSoldierSkill = 7;  // Skills::Type

struct Offer {
  int group, level;
};
using Offers = std::vector<Offer>;

std::vector<int> GroupIds(const std::string& list) {
  return SplitUtil::IsNone(list) ? std::vector<int>() : ParseInts(list, '|');
}

std::vector<int> GroupsOfType(int type) {
  std::vector<int> groups;
  for (const auto& [group, rows] : Config().SkillListDict) {
    if (rows.front()->Type == type) groups.push_back(group);
  }
  return groups;
}

// Skill groups, sorted by what a pick can do with them.
struct Pool {
  Pool(const std::vector<int>& groups, const LearnedSkills& learned) {
    const auto isLearned = [&](int group) { return learned.contains(group); };
    for (const int group : groups) {
      if (Config().GetSkillIDList(group).empty()) continue;
      const Row<cfg::Skills> first = Config().GetSkillsByGroupIdAndLv(group, 1);
      if (const std::vector<int>* levels = learned.Find(group)) {
        // Learned levels 1 and 2 with a MaxLv of 3 put level 3 among the upgrades; a learned level
        // 3 adds to maxed. An entry without levels counts as level 0, so level 1 is offered.
        const int level = levels->empty() ? 0 : std::ranges::max(*levels);
        level >= first->MaxLv ? void(++maxed) : upgrades.push_back({group, level + 1});
      } else if (std::ranges::all_of(GroupIds(first->Unlockskill), isLearned)) {
        // Reached when each group named in Unlockskill is learned; a list of none passes at once.
        fresh.push_back({group, 1});
      }
    }
  }

  Offers fresh, upgrades;
  int maxed = 0;
};

// The cards being dealt. What is dealt leaves its pile, so no group comes twice.
class Hand {
 public:
  void Deal(Offers& pile, int count = 1) {
    for (; count > 0 && !pile.empty() && std::ssize(cards) < kCards; --count) {
      const auto card = pile.begin() + Random::Range(0, static_cast<int>(pile.size()));
      cards[card->group] = card->level;
      pile.erase(card);
    }
  }
  // In their order, if they all fit.
  void DealAll(Offers pile) {
    if (std::ssize(pile) > kCards) return Deal(pile, kCards);
    for (const Offer& offer : pile) cards[offer.group] = offer.level;
  }

  SkillOffers cards;
};

}  // namespace

SkillOffers DrawHeroOffers(const FightHeroData& hero) {
  Pool career(GroupIds(Config().GetCareer(hero.playerHeroData->currentJob->jobId)->Skills), hero.mySkillDict);
  Pool common(GroupsOfType(kCommonSkill), hero.mySkillDict);
  // With one maxed group, three of the four slots are left. Three upgrades then mean that no slot
  // is open for a new skill, and all three are dealt.
  const int freeSlots = kHeroSlots - career.maxed - common.maxed;
  Offers upgrades = career.upgrades;
  upgrades.insert(upgrades.end(), common.upgrades.begin(), common.upgrades.end());

  Hand hand;
  if (std::ssize(upgrades) == freeSlots) hand.DealAll(upgrades);
  if (std::ssize(upgrades) >= freeSlots) return hand.cards;
  if (upgrades.empty()) {
    // One career skill comes first, then common ones fill the hand: up to two of them, or three if
    // no career skill is fresh.
    hand.Deal(career.fresh);
    hand.Deal(common.fresh, kCards);
    return hand.cards;
  }
  hand.Deal(common.fresh);
  hand.Deal(career.fresh);
  // The coin is tossed only if both piles have upgrades. Otherwise the pile that has some is used,
  // and one must, as the empty case returned above.
  const bool isCommonUpgrade = career.upgrades.empty() || (!common.upgrades.empty() && Random::Range(0, 2) == 1);
  hand.Deal(isCommonUpgrade ? common.upgrades : career.upgrades);
  return hand.cards;
}

SkillOffers DrawSoldierOffers(const LearnedSkills& learned) {
  Pool pool(GroupsOfType(kSoldierSkill), learned);
  const int freeSlots = kSoldierSlots - pool.maxed;

  Hand hand;
  if (std::ssize(pool.upgrades) == freeSlots) hand.DealAll(pool.upgrades);
  if (std::ssize(pool.upgrades) >= freeSlots) return hand.cards;
  // With upgrades around, the hand is at most one new skill and one upgrade; without them, up to
  // three new skills.
  hand.Deal(pool.fresh, pool.upgrades.empty() ? kCards : 1);
  hand.Deal(pool.upgrades);
  return hand.cards;
}

LearnedSkills SideSoldierSkills(const FightLineUp& lineUp) {
  LearnedSkills side;
  for (const auto& hero : lineUp) {
    for (const auto& [group, levels] : hero->mySoldierSkillDict) {
      std::vector<int>& together = side[group];
      for (const int level : levels) {
        if (std::ranges::count(together, level) == 0) together.push_back(level);
      }
    }
  }
  return side;
}

std::vector<int> SideSoldierSkillRows(const FightLineUp& lineUp) {
  OrderedMap<int, Row<cfg::Skills>> highest;
  for (const auto& hero : lineUp) {
    for (const int id : hero->inSideSoldierSkills) {
      const Row<cfg::Skills> row = Config().GetSkill(id);
      if (!row) continue;
      // A new entry starts null and is filled at once, so the loop below meets no null row.
      // Unknown ids must be skipped before this lookup, which creates the entry.
      Row<cfg::Skills>& kept = highest[row->skillid];
      if (!kept || kept->Level < row->Level) kept = row;
    }
  }
  std::vector<int> rows;
  for (const auto& [group, row] : highest) rows.push_back(row->ID);
  return rows;
}

}  // namespace gw
