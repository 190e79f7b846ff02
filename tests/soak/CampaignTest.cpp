/*
 * Plays the campaign on a fresh account through the client's own screens and requests, to show
 * that it can be won without paying. Conquer drives it: sweeps bring the account up to the level a
 * chapter demands, then each attempt strengthens the heroes, rests and fights. Requests go through
 * Ask, and a refusal is what ends most of the spending loops. State read back from the client's
 * mirror decides the next step, while lastWon_ feeds the sweeps and the two research fields let
 * spending resume where it stopped. Two shorter tests check the opposite, that idling or weak
 * heroes lose.
 */
#include "config/HeroRules.h"
#include "config/NewRole.h"
#include "config/OneEventId.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "player/requests/PlayerBaseHelper.h"
#include "player/requests/PlayerFormationHelper.h"
#include "player/requests/PlayerHeroHelper.h"
#include "player/requests/PlayerItemHelper.h"
#include "player/requests/PlayerTechHelper.h"
#include "tests/play/AutoPlayer.h"
#include "tests/soak/Soak.h"

namespace gw {
namespace {

const std::vector<int> kStarters{101, 102, 103};

// A player who never pays or summons: the three starter heroes, raised with what the campaign itself hands out.
class CampaignSoak : public AutoPlayer {
 protected:
  // After a defeat it sweeps for a while and tries again.
  bool Conquer(const cfg::Migong& level, bool isHard = false) {
    constexpr int kAttempts = 3, kSweepsAfterDefeat = 10;
    while (Own().PlayerLevel < (isHard ? level.ChaptersLv1 : level.ChaptersLv)) Sweep();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      Strengthen();
      Rest();
      if (Fight(level.MiGongID, isHard)) return true;
      Soak::Tally("levels_retried", 1);
      // Sweeping needs a level already won, so a defeat before the first win goes straight to the
      // next attempt.
      for (int sweep = 0; sweep < kSweepsAfterDefeat && lastWon_ != 0; ++sweep) Sweep();
    }
    return false;
  }

  bool Fight(int levelId, bool isHard = false) {
    EnterLevel(levelId, isHard);
    const double start = Time::UnscaledNow();
    const bool isWon = PlayToTheEnd();
    fmt::print("campaign level {}{} {} in {:.0f} s\n", levelId, isHard ? " (hard)" : "", isWon ? "won" : "lost",
               Time::UnscaledNow() - start);
    std::fflush(stdout);  // so that a long run shows how far it got
    // A hard win leaves this alone, so sweeps stay on the last normal level won.
    if (isWon && !isHard) lastWon_ = levelId;
    DismissPopups();
    Tap(isWon ? "WinUI/btnClose" : "FailUI/btnClose");
    WaitForScene();
    DismissPopups();
    return isWon;
  }

  void LineUp(FormationType lineUp = FormationType::Pve) {
    Ask(PlayerFormationHelper::OnUpdateFormationAsync(lineUp, kStarters));
  }
  // The client keeps the hard campaign's progress in the record of its stars.
  static int NextHardLevel() { return Mirror().GetFindOneEventData(OneEventId::kHardStars)->Extend; }
  static const PlayerBaseData& Own() { return *Mirror().PlayerBaseData; }

 private:
  // Whether the server agreed. It knows the prices, so the player simply asks until it is refused.
  bool Ask(Task<bool> request) {
    // The request is already made when it arrives here; one still running after this counts as
    // refused, and its result is not read.
    Settle();
    return !request.IsRunning() && request.Result();
  }

  void Rest() {
    constexpr int kSecondsForALevelsEnergy = 3600;
    PassTime(kSecondsForALevelsEnergy);
    DismissPopups();
  }

  void Sweep() {
    Rest();
    // A refused sweep throws rather than returning false, because the loop in Conquer that waits
    // for a player level would otherwise never end.
    if (!Ask(PlayerBaseHelper::OnGetAwardByConfigAsync(ConfigGetAward::PveTonguan, lastWon_, kSweptLevel))) {
      throw std::runtime_error("A sweep was refused: " + LastTip());
    }
    Soak::Tally("levels_swept", 1);
  }

  // Boxes come first, so that what they hold can be spent in the steps after them.
  void Strengthen() {
    OpenBoxes();
    Research();
    // A level each in turn, so that they share the experience.
    const auto levelUp = [this](int id) {
      // count_if asks for all three heroes in every round, where any_of would stop at the first
      // success and favour the first hero. The loop ends after a round in which all three are
      // refused.
      return Ask(PlayerHeroHelper::HeroUpLevelAsync(id, pb::HeroUpLevelType::UpLevel, 0));
    };
    while (std::ranges::count_if(kStarters, levelUp) > 0) continue;
    for (const int heroId : kStarters) {
      while (Ask(PlayerHeroHelper::HeroUpStarLevelAsync(heroId))) continue;
      Promote(heroId);
      Equip(heroId);
    }
    DismissPopups();
  }

  void OpenBoxes() {
    constexpr int kGivesRandom = 4;
    for (const cfg::Item& item : Config().ItemDict) {
      if (item.Used != kGivesRandom || Mirror().GetItemCount(item.ID) == 0) continue;
      const ItemRecord boxes = Mirror().GetPlayerItemDataById(item.ID);
      // The whole stack is opened in one request.
      Ask(PlayerItemHelper::OnUseItemAsync(boxes->id, boxes->itemNum));
    }
  }

  // In the table's order, which is from the top of the tree down.
  void Research() {
    for (const cfg::Science& science : Config().ScienceDict) {
      // This relies on ids that rise in the table's order: a smaller id after a finished one would
      // be skipped.
      if (science.Id <= researched_) continue;
      const std::vector<int> costs = ParseInts(science.Lvupconsume, ':');
      for (; researchLevel_ < Count(costs); ++researchLevel_) {
        // What would remain goes along with the request. With costs 5:8 and 9 points, the first
        // level leaves 4, the second would leave -4, and the method returns with researchLevel_ at
        // 1, where the next call goes on.
        const int left = Own().PlayerTech - costs[researchLevel_];
        if (left < 0 || !Ask(PlayerTechHelper::OnUpdateTechAsync(science.Id, Count(costs), left))) return;
      }
      researched_ = science.Id;
      researchLevel_ = 0;
    }
  }

  // Through the ranks and along the first road, with the best soldier of the hero's own line.
  void Promote(int heroId) {
    while (Ask(PlayerHeroHelper::HeroUpRankAsync(heroId))) continue;
    // Copied after the rank requests, so the rank compared below is the one they reached.
    const pb::HeroJobInfo job = *Hero(heroId).currentJob;
    const std::string& roads = Config().GetCareer(job.jobId)->UpGrade;
    // "201|202" gives 201, and a single road without a bar is taken whole. Text that is no number
    // gives 0, which means no transfer.
    const int next = TryParseInt(roads.substr(0, roads.find('|'))).value_or(0);
    if (next != 0 && job.rank == Config().GetCareerLv(job.jobId, job.rank)->max) {
      Ask(PlayerHeroHelper::HeroTransferAsync(heroId, next, TransferCost(Config(), next, false).value()));
    }
    // The hero is read again because a transfer may just have changed him. One call moves at most
    // one soldier up.
    const int better = Hero(heroId).solderId + 1;
    if (std::ranges::count(UnlockedSoldiers(Config(), Hero(heroId)), better) > 0) {
      Ask(PlayerHeroHelper::HeroChangeSoldierAsync(heroId, better));
    }
  }

  void Equip(int heroId) {
    const auto rowOf = [](int64_t uid) { return Config().ItemDict.At(Mirror().GetPlayerItemDataByUid(uid)->itemid); };
    const int gear = Config().GetCareer(Hero(heroId).currentJob->jobId)->Type;
    for (const cfg::Item& item : Config().ItemDict) {
      const ItemRecord piece = Mirror().GetPlayerItemDataById(item.ID);
      if (item.Type != kEquipmentItem || item.Type3 != gear || !piece) continue;
      // Read anew for each item, so a piece put on earlier in this loop is what the next one has
      // to beat. A slot holding 0 is empty and takes any fitting piece.
      const int64_t worn = Hero(heroId).equipList.at(item.Type2);
      if (worn != 0 && rowOf(worn)->Quality >= item.Quality) continue;
      Ask(PlayerHeroHelper::HeroChangeEquipAsync(heroId, piece->id, item.Type2));
    }
  }

  // Returns a copy, which does not follow later requests; call it again after each one.
  static pb::PlayerHeroData Hero(int heroId) { return *Mirror().GetPlayerHeroDataByID(heroId); }

  int lastWon_ = 0;
  int researched_ = 0, researchLevel_ = 0;
};

TEST_F(CampaignSoak, ANewAccountWinsEveryLevelInOrder) {
  EnterHall({.kind = Kind::Fresh});
  if (const std::optional<uint64_t> seed = Soak::Seed()) Random::Seed(*seed);
  LineUp();
  const int wanted = Soak::Length(2, 64);
  int won = 0;
  while (won < wanted && Conquer(*Config().GetMigongDataById(Own().pveMaxLevel))) ++won;
  Soak::Tally("levels_won", won);
  EXPECT_EQ(won, wanted) << "Stuck at level " << Own().pveMaxLevel;
  // Level ids go up by ten per chapter. With n levels in a chapter, n + 1 wins give the first id
  // plus 11.
  EXPECT_EQ(Own().pveMaxLevel, kFirstCampaignLevel + won / kLevelsPerChapter * 10 + won % kLevelsPerChapter);

  // Then the first chapter of the hard campaign, which the whole campaign has long opened.
  const int wantedHard = Soak::Length(0, kLevelsPerChapter);
  // The hard campaign fights with a formation of its own, so the line-up set above does not serve
  // it.
  if (wantedHard > 0) LineUp(FormationType::pveDiff);
  int hardWon = 0;
  while (hardWon < wantedHard && Conquer(*Config().GetMigongDataById(NextHardLevel()), true)) ++hardWon;
  Soak::Tally("hard_levels_won", hardWon);
  EXPECT_EQ(hardWon, wantedHard) << "Stuck at hard level " << NextHardLevel();
}

// Uses EnterLevel and bare steps instead of Fight, which would play the level.
TEST_F(CampaignSoak, DoingNothingLoses) {
  EnterHall({.kind = Kind::Fresh});
  EnterLevel(kFirstCampaignLevel);
  ASSERT_TRUE(StepUntil([this] { return IsOver(); }, 600));
  EXPECT_TRUE(IsShown("FailUI"));
}

// Calls Fight directly, since Conquer would first strengthen the heroes and sweep.
TEST_F(CampaignSoak, ALateLevelNeedsStrongerHeroes) {
  constexpr int kLateLevel = 71;
  EnterHall({.kind = Kind::Fresh, .accountLevel = 40, .heroLevel = 1, .pveMaxLevel = kLateLevel});
  LineUp();
  EXPECT_FALSE(Fight(kLateLevel));
}

}  // namespace
}  // namespace gw
