/*
 * Plays the choice of skills at a level-up to its end, for heroes and for their soldiers.
 * ExpectPicksFillTheSlots draws, checks the offers, takes the first and records it, until a draw
 * comes back empty. The draw must read the same record that the picks are written to, or the loop
 * would never end.
 */
#include "battle/level/hud/SkillOffers.h"

#include "tests/support/Play.h"

namespace gw {
namespace {

using SkillOffer = Play;

Row<cfg::Skills> FirstLevel(int group) { return Config().GetSkillsByGroupIdAndLv(group, 1); }

// Picks until nothing is offered any more, checking each offer on the way.
void ExpectPicksFillTheSlots(LearnedSkills& learned, size_t slots, const std::function<SkillOffers()>& draw) {
  for (SkillOffers offers = draw(); !offers.empty(); offers = draw()) {
    ASSERT_LE(offers.size(), 3);
    for (const auto& [group, level] : offers) {
      // The level offered is one above the number of picks so far: after two picks of a group it
      // is 3.
      ASSERT_EQ(level, std::ssize(learned.ValueOr(group)) + 1);
      ASSERT_LE(level, FirstLevel(group)->MaxLv);
    }
    const auto& [group, level] = *offers.begin();
    learned[group].push_back(level);
  }
  EXPECT_EQ(learned.size(), slots);
  for (const auto& [group, levels] : learned) EXPECT_EQ(levels.back(), FirstLevel(group)->MaxLv);
}

TEST_F(SkillOffer, PicksGoOnUntilEverySlotHoldsATopLevelSkill) {
  EnterHall();
  for (int round = 0; round < 20; ++round) {
    // A copy for this round, which goes through the first three heroes of the formation in turn.
    FightHeroData hero = *FightHeroData::FromFormation(FormationType::Pve).at(round % 3);
    const auto isCommon = [](int group) { return FirstLevel(group)->Type == 3; };
    const std::vector<int> first = DrawHeroOffers(hero).Keys();
    // With nothing learnt yet, one offer is not of type 3 and the other two are.
    EXPECT_THAT(first, testing::ElementsAre(testing::Not(testing::Truly(isCommon)), testing::Truly(isCommon),
                                            testing::Truly(isCommon)));
    EXPECT_EQ(DrawSoldierOffers({}).size(), 3);

    // The lambda captures the hero by reference, so that each draw sees the picks made before it.
    ExpectPicksFillTheSlots(hero.mySkillDict, 4, [&] { return DrawHeroOffers(hero); });
    ExpectPicksFillTheSlots(hero.mySoldierSkillDict, 5, [&] { return DrawSoldierOffers(hero.mySoldierSkillDict); });
  }
}

}  // namespace
}  // namespace gw
