/*
 * Places a chest with its guards, waits for their death, and then lets a hero open it by staying
 * near. Start launches two independent tasks, one for guards and box, one for the countdown, so
 * Update has to cope with either still being absent. AllMonsterDie lifts the lock, Update counts
 * the opening time, and Open runs the sequence of clip, flying drops and granting. Two flags steer
 * it: isAliveSameOwned holds the chest shut, and isReward ends its work for good.
 */
#include "battle/level/chests/ChallengePosC.h"

#include "battle/effects/SkillWindowC.h"
#include "battle/level/MiGongManager.h"
#include "battle/level/MiGongUI.h"
#include "battle/level/buildings/BuildUpdateTime.h"
#include "battle/level/chests/FightDrops.h"
#include "battle/level/hud/BattleMainUI.h"
#include "battle/units/HeroUnitC.h"
#include "battle/units/MonsterUnitC.h"
#include "battle/units/SpawnPlayerC.h"
#include "config/ConfigManager.h"
#include "config/SplitUtil.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Templates.h"
#include "player/TempDataSave.h"

namespace gw {
namespace {

constexpr Vec3 kCountdownScale{0.8f, 0.8f, 1};

// One chest's monsters, from a cell of the form "index:id#count;id#count|...".
std::vector<SplitItem> GroupsOf(std::string_view cell, int challengeIndex) {
  // For chest 1, "1:101#2;102|2:103#4" gives {101, 2} and {102, 1}, as a missing count means one.
  // An empty result means the chest has no entry in the cell.
  std::vector<SplitItem> groups;
  if (SplitUtil::IsNone(cell)) return groups;
  for (const std::string& entry : Split(cell, '|')) {
    const std::vector<std::string> fields = Split(entry, ':');
    if (ParseInt(fields.at(0)) != challengeIndex) continue;
    for (const std::string& group : Split(fields.at(1), ';')) {
      const std::vector<int> numbers = ParseInts(group, '#');
      groups.push_back({numbers.at(0), numbers.size() > 1 ? numbers[1] : 1});
    }
  }
  return groups;
}

}  // namespace

GW_COMPONENT(ChallengePosC, .needs = "AudioSource FightDrops")

void ChallengePosC::Start() {
  SetUp();
  LoadCountdown();
}

Task<> ChallengePosC::SetUp() {
  BattleLevel& level = BattleLevel::Instance();
  while (!level.isGameStart) co_await NextFrame();
  // The city and the level's row are read only after the wait, when the game has started.
  const Vec3 city = level.GetCurLvMainCity()->Position();
  size_t place = 0;
  for (const SplitItem& group : GroupsOf(level.migong->ChallengePos, ChallengeIndex)) {
    // The place runs on across the groups: with two guards of one kind and one of another, they
    // take poses 0, 1 and 2. There must be a pose for each guard, since at() throws beyond the
    // last.
    for (int i = 0; i < group.num; ++i) SpawnGuard(group.id, monsterPoses.at(place++)->Position(), city);
  }

  const std::vector<SplitItem> boxes = GroupsOf(level.migong->Box, ChallengeIndex);
  // Without a box boxObj_ stays empty, and Update then never gets as far as looking for an opener.
  if (boxes.empty()) co_return;
  boxMonsterDb_ = Config().FightMonsterDict.At(boxes.back().id);
  const Ref<Node> box = co_await InstantiateAsync(boxMonsterDb_->Model, {awardPos});
  if (!box) co_return;
  // The box is mirrored on x when the city lies to its left or level with it, so that it faces the
  // city.
  box->SetLocalScale(Vec3(city.x > GetNode().Position().x ? 1 : -1, 1, 1) * boxMonsterDb_->Amplify2);
  boxObj_ = box->GetComponent<ClipPlayer>();
}

Task<> ChallengePosC::SpawnGuard(int monsterId, Vec3 position, Vec3 facing) {
  const auto enlist = [this](MonsterUnitC& guard) {
    // AllMonsterDie recognises the chest's own guards by this link, so it must be set on each of
    // them.
    guard.challengePosC = this;
    guard.OwnedFormIdx = ChallengeIndex;
  };
  const Ref<MonsterUnitC> guard = co_await BattleLevel::Instance().spawnPlayerC->SpawnMonster(
      {.position = position, .monsterId = monsterId}, {this, enlist});
  if (guard) guard->CheckFaceDirToPoint(facing);
}

Task<> ChallengePosC::LoadCountdown() {
  const Ref<Node> original = co_await LoadTemplate("BaoxiangOpenTime");
  if (!original) co_return;
  BuildUpdateTimeCom_ = BuildUpdateTime::Place(*original, awardPos);
  BuildUpdateTimeCom_->GetNode().SetLocalScale(kCountdownScale);
}

void ChallengePosC::AllMonsterDie() {
  const auto enemies = BattleLevel::Instance().spawnPlayerC->GetSpawnUnit(BattleTeam::RedTeam).Units();
  // The survivors are counted afresh instead of keeping a tally. Monsters of other chests, or of
  // none, don't hold this one shut.
  isAliveSameOwned = std::ranges::any_of(enemies, [this](const Ref<UnitC>& unit) {
    const Ref<MonsterUnitC> monster = unit.As<MonsterUnitC>();
    return monster && monster->challengePosC == this && !monster->IsDown();
  });
  if (isAliveSameOwned) return;
  // Chests count from 1 and the list from 0, so chest 2 marks entry 1. The list must already be
  // filled, which ShowChallengeMonster does when it finds it empty.
  TempDataSave::Instance().challengeCallList.at(ChallengeIndex - 1) = FightChallengeSate::BeKilled;
  BattleHud().ShowChallengeMonster();
}

void ChallengePosC::Update() {
  if (!BattleLevel::IsRunning() || isAliveSameOwned || isReward || !boxObj_) return;
  const Ref<HeroUnitC> opener = FindOpener();
  // This runs only when someone arrives or the last hero leaves. As it resets the time, a hero who
  // steps away has to start over, while one who takes over from another within the same frame
  // carries on.
  if (isInOpening_ != static_cast<bool>(opener)) ShowOpening(!isInOpening_);
  if (!opener) return;
  const float needTime = Config().FightBaseDic->Open;
  OpenPassTime_ += Time::DeltaTime();
  if (OpenPassTime_ >= needTime) {
    Open(opener);
  } else if (BuildUpdateTimeCom_) {
    BuildUpdateTimeCom_->SetLefTime(OpenPassTime_, needTime);
  }
}

Ref<HeroUnitC> ChallengePosC::FindOpener() const {
  // Warn is in hundredths: 250 lets a hero open the chest from 2.5 away.
  const float reach = static_cast<float>(boxMonsterDb_->Warn) / 100;
  for (const Ref<Collider>& collider : Physics::OverlapSphere(awardPos->Position(), reach)) {
    const Ref<HeroUnitC> hero = collider->GetComponent<HeroUnitC>();
    if (hero && hero->IsRealHero() && !hero->IsDown()) return hero;
  }
  return nullptr;
}

void ChallengePosC::ShowOpening(bool isOpening) {
  isInOpening_ = isOpening;
  OpenPassTime_ = 0;
  boxObj_->Play(isOpening ? "idle2" : "idle1", true);
  GetComponent<AudioSource>()->PlayLoop(isOpening ? openingClip : AudioClip());
  if (BuildUpdateTimeCom_) BuildUpdateTimeCom_->Hide();
}

Task<> ChallengePosC::Open(Ref<HeroUnitC> opener) {
  // This has to be set before the first wait. Update goes on running during the clip and the
  // flight, and would otherwise open the chest again.
  isReward = true;
  ShowOpening(false);
  GetComponent<AudioSource>()->PlayOnce(openCompleteClip);
  boxObj_->Play("open", false);
  const Ref<Node> openerNode = &opener->GetNode();
  co_await WaitSeconds(boxObj_->Duration("open"));
  boxObj_->SetActive(false);

  const std::string part = Split(BattleLevel::Instance().migong->Reward, '|').at(ChallengeIndex - 1);
  // Chests are parted by "|" and the awards of one chest by "#", while the award parser gets them
  // parted by "|". From "1:5:2|2:0:50#4:301:1" chest 2 takes "2:0:50|4:301:1".
  const std::vector<Award> rewards = ParseAwards(ReplaceAll(part, "#", "|"));
  co_await GetComponent<FightDrops>()->Fly(rewards, awardPos->Position(), openerNode);
  // Gold, experience and skills count only now, once the drops have reached the opener.
  for (const Award& reward : rewards) Grant(reward, opener);
}

// An item is only shown here: the server grants it with the level's award.
void ChallengePosC::Grant(const Award& reward, const Ref<HeroUnitC>& opener) {
  const auto type = static_cast<DropType>(reward.type);
  if (type == DropType::BattleGold) MiGongManager::Instance().ChangeMineralNum(reward.count);
  if (type == DropType::BattleExp) MiGongManager::Instance().GiveHeroesExp(reward.count);
  if (type != DropType::Skill) return;

  if (!opener) return Log::Warning("没有击杀者，但是死了要查查");
  const Row<cfg::Skills> skill = Config().GetSkill(reward.id);
  // The opener may have fallen while the drops were flying. The skill then goes into the stored
  // fight data of that hero instead of the skill window.
  if (opener->IsDown()) {
    TempDataSave::Instance().UpdateHeroFightDataOneSkill(opener->UnitId, *skill, BattleTeam::BlueTeam);
  } else {
    opener->allySkillWindow->AddOrUpdatePlayerSkill(fmt::format("{}+{}", skill->skillid, skill->Level), false);
  }
}

}  // namespace gw
