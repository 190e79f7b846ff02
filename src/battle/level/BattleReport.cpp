/*
 * Turns a won campaign level or a boss fight into the calls that report it. For a level, two
 * LevelEntry objects open the challenge and star records, BookChallenges and BookStars merge this
 * battle into them, and AdvanceCampaign unlocks the next level. UpdateDungeonsServer ties these
 * together and leaves the claim's arguments in PendingAward before it sends the claim. The records
 * are edited in place, so a change made before Send goes out with it.
 */
#include "battle/level/BattleReport.h"

#include "battle/level/MiGongUI.h"
#include "battle/level/hud/BattleMainUI.h"
#include "battle/level/hud/WinUI.h"
#include "config/ConfigManager.h"
#include "config/SplitUtil.h"
#include "engine/core/Strings.h"
#include "engine/io/Application.h"
#include "platform/Analytics.h"
#include "player/NetworkPlayerManager.h"
#include "player/TempDataSave.h"
#include "player/requests/BossHelper.h"
#include "player/requests/PlayerBaseHelper.h"
#include "ui/guide/GuideCtrl.h"

namespace gw {
namespace {

constexpr int kThreeStars = 7;

// One level's entry in a record that holds one for each campaign level.
class LevelEntry {
 public:
  // Chapters and levels count from 1. Level 11 gives index 0; level 23 gives 3 + 2 *
  // kLevelsPerChapter - kLevelsPerChapter - 1 = kLevelsPerChapter + 2, the third entry of the
  // second chapter. An id outside the record makes at() throw in Text and Write.
  LevelEntry(int recordId, int levelId)
      : record(Mirror().GetFindOneEventData(recordId)),
        entries_(Split(record->EventStr, '|')),
        index_(levelId % 10 + levelId / 10 * kLevelsPerChapter - kLevelsPerChapter - 1) {}

  const std::string& Text() const { return entries_.at(index_); }
  // Rebuilds the whole string from the entries split at construction, so a change made to EventStr
  // by other code in between would be lost.
  void Write(std::string text) {
    entries_.at(index_) = std::move(text);
    record->EventStr = Join(entries_, "|");
  }
  void Send() const { Mirror().SingerUpDatePlayerOneEventServerDict({record}); }

  // Must stay declared above entries_: members are initialised in this order, and entries_ is
  // split from the record.
  Shared<PlayerOneEventData> record;

 private:
  std::vector<std::string> entries_;
  size_t index_;
};

// Gives the rewards of the challenges that are new.
std::string BookChallenges(LevelEntry& entry, const cfg::Migong& migong, ChallengeFlags challenges) {
  if (SplitUtil::IsNone(migong.Showitem)) return "";
  const std::vector<std::string> prizes = Split(migong.Showitem, '|');
  const std::vector<int> stored = ParseInts(entry.Text(), ':');
  std::vector<int> best = stored;
  std::vector<std::string> earned;
  for (size_t i = 0; i < challenges.size(); ++i) {
    // With "1:0:0" stored and {1, 1, 0} achieved, the first is skipped, the second raises best to
    // 1:1:0 and earns the second prize. A stored entry with fewer than three numbers throws here,
    // while a short prize list merely earns nothing.
    if (challenges[i] <= best.at(i)) continue;
    best[i] = challenges[i];
    if (i < prizes.size() && !SplitUtil::IsNone(prizes[i])) earned.push_back(prizes[i]);
  }
  if (best != stored) {
    entry.Write(Join(best, ":"));
    entry.Send();
  }
  return Join(earned, "|");
}

// Gives the new star code, if any star is new.
std::optional<int> BookStars(LevelEntry& entry, LevelStars stars) {
  const LevelStars stored = SplitUtil::DecodeStarNum(ParseInt(entry.Text()));
  LevelStars best;
  // Keeps the better of each star separately, so stars add up over battles: stored {1, 0, 1} and a
  // new {1, 1, 0} give {1, 1, 1}.
  std::ranges::transform(stars, stored, best.begin(), std::ranges::max);
  if (best == stored) return std::nullopt;
  const int code = SplitUtil::EncodeStarNum(best[0], best[1], best[2]);
  entry.Write(std::to_string(code));
  return code;
}

void AdvanceCampaign(PlayerOneEventData& starRecord, const cfg::Migong& migong, bool isHard) {
  if (TempDataSave::Instance().isFirstPass) {
    starRecord.Extend = migong.NextLevel;
    // A hard level's progress is kept in its own star record alone; pveMaxLevel belongs to the
    // normal campaign.
    if (!isHard) Mirror().PlayerBaseData->pveMaxLevel = migong.NextLevel;
  }
  if (!isHard && Application::IsMobile()) {
    Analytics::Instance().TrackEvent("#playerjindu", {{"#pvejindu3", migong.MiGongID}});
  }
}

}  // namespace

FightResultData UpdateDungeonsServer(const cfg::Migong& migong, LevelStars stars, ChallengeFlags challenges) {
  const bool isHard = TempDataSave::Instance().dungeonsType == 1;
  LevelEntry challengeEntry(isHard ? OneEventId::kHardChallenges : OneEventId::kChallenges, migong.MiGongID);
  LevelEntry starEntry(isHard ? OneEventId::kHardStars : OneEventId::kCampaignStars, migong.MiGongID);

  FightResultData result;
  result.challengeReward = BookChallenges(challengeEntry, migong, challenges);
  // Has to come before starEntry.Send(), which carries Extend along with the stars.
  AdvanceCampaign(*starEntry.record, migong, isHard);
  const std::optional<int> newCode = BookStars(starEntry, stars);
  // An empty newCode compares unequal, so repeating a level that already has its three stars gives
  // false.
  result.isFirstSanStar = newCode == kThreeStars;

  // What the disconnect dialog needs to claim it again.
  PendingAward& claim = PendingAward::Instance();
  claim.GetAwardType = isHard ? ConfigGetAward::PveKNTonguan : ConfigGetAward::PveTonguan;
  claim.GetAwardID = migong.MiGongID;
  claim.GetAwardOtherID = result.isFirstSanStar ? 1 : 0;
  claim.GetAwardOtherAward = result.challengeReward;
  claim._oneEventData = starEntry.record;
  claim._oneChallengeEventData = challengeEntry.record;
  claim.taskKind = kDailyTasks;
  claim.taskSubType = kDaliyPassPveguanka;
  claim.taskArgs = 1;

  PlayerBaseHelper::OnGetAwardByConfigAsyncNew(claim.GetAwardType, claim.GetAwardID, claim.GetAwardOtherID,
                                               claim.GetAwardOtherAward);
  Mirror().MissionListStr(claim.taskKind, claim.taskSubType, claim.taskArgs, false);
  // BookStars has changed the record but not sent it, unlike BookChallenges, which sends its own.
  if (newCode) starEntry.Send();
  GuideCtrl::SaveGuideToServer();
  return result;
}

void UpdateCirculateBossSever() {
  const TempDataSave& battle = TempDataSave::Instance();
  const int startHp = battle.CirculateBossStartHp;
  // A current health of -1 counts as untouched, which makes the damage 0.
  const int hpLeft = battle.CirculateBossCurHp == -1 ? startHp : battle.CirculateBossCurHp;
  // From 1000 health, 250 left gives 750. An overkill to -50 is cut from 1050 to 1000, and a boss
  // healed above its start gives 0 instead of a negative number.
  const int damage = std::max(0, std::min(startHp - hpLeft, startHp));
  const int seconds = BattleHud().OriginalTotalLeftTime - BattleHud().TotalLeftTime;
  BossHelper::OnBossFightAsync(battle.CirculateBossId, damage, seconds,
                               {MiGongUI::Instance()->WinUI.Get(), &WinUI::ShowCirculateBossAward});
}

}  // namespace gw
