/*
 * Sends hero changes to the server and copies their outcome into the mirror in the answer
 * handlers. Most handlers go through ChangeHero, which edits the stored record and hands it back
 * to the mirror. Level, star, rank and career take their new values from the answer, while skill,
 * equipment and soldier changes store what was requested, because those handlers do not read the
 * answer. Some handlers raise task counters as well.
 */
#include "player/requests/PlayerHeroHelper.h"

#include "player/requests/OrderHelper.h"
#include "player/requests/Request.h"
#include "player/requests/SevenTaskHelper.h"
#include "proto/Items.pb.h"

namespace gw {
namespace {

using Hero = pb::PlayerHeroData;

// A hero that is not owned is left alone.
void ChangeHero(int heroId, const std::function<void(Hero&)>& change) {
  const HeroRecord hero = Mirror().GetPlayerAllHeroData().ValueOr(heroId);
  if (!hero) return;
  change(*hero);
  Mirror().UpdatePlayerHeroData(hero);
}

// A server may send fewer slots than there are.
template <class Id>
void FillSlot(std::vector<Id>& slots, int index, Id id) {
  // With two slots and index 3 the list grows to four: slot 2 is filled with 0, which stands for
  // an empty slot, and slot 3 takes the id. An index inside the list leaves its length alone.
  if (index >= std::ssize(slots)) slots.resize(index + 1);
  slots.at(index) = id;
}

}  // namespace

Task<bool> PlayerHeroHelper::OnGetHeroListAsync(Load load) {
  return Request(pb::C2G_GetHeroList{}, Loading(load),
                 [](auto& answer) { Mirror().UpdatePlayerAllHeroData(answer.heroList); });
}

Task<bool> PlayerHeroHelper::OnGetHeroPreListAsync(Load load) {
  return Request(pb::C2G_GetHeroPreList{}, Loading(load),
                 [](auto& answer) { Mirror().UpdatePlayerAllHeroPreData(answer.heroList); });
}

Task<bool> PlayerHeroHelper::HeroUpLevelAsync(int heroId, pb::HeroUpLevelType type, int itemId) {
  return Request(pb::C2G_HeroUpLevel{.heroId = heroId, .type = type, .itemId = itemId}, kMasked, [=](auto& answer) {
    // The outer handler runs when the answer comes, so it holds its own copy of the id. The inner
    // lambda may borrow the answer, because ChangeHero calls it before returning.
    ChangeHero(heroId, [&](Hero& hero) {
      hero.heroExp = answer.upHeroExp;
      hero.heroLv = answer.upHeroLv;
    });
    Notify(UINotifEnum::UPDATE_MISSON_PANEL);
    // Adds one for the request, not for each level gained.
    OrderHelper::UpdateOrderTaskDetailsNum(TaskKind::HeroUpgrades, 1);
  });
}

Task<bool> PlayerHeroHelper::HeroUpStarLevelAsync(int heroId) {
  return Request(pb::C2G_HeroUpStatLevel{.heroId = heroId}, kMasked, [=](auto& answer) {
    ChangeHero(heroId, [&](Hero& hero) {
      hero.starLevel = answer.starLevel;
      hero.starChildLevel = answer.starChildLevel;
    });
  });
}

Task<bool> PlayerHeroHelper::HeroUpRankAsync(int heroId) {
  return Request(pb::C2G_HeroUpRank{.heroId = heroId}, kMasked, [=](auto& answer) {
    ChangeHero(heroId, [&](Hero& hero) {
      // The rank is held twice, in the current job and in the list of jobs, so both copies have to
      // change together or they would disagree.
      hero.currentJob.Ensure().rank = answer.rank;
      for (pb::HeroJobInfo& job : hero.hasJobs) {
        if (job.jobId == hero.currentJob->jobId) job.rank = answer.rank;
      }
    });
    Mirror().MissionListStr(kMainLineTasks, TaskKind::HeroRankUps, 1, false);
    SevenTaskHelper::UpdateSevenTaskDetailsNum(TaskKind::HeroRankUps, 1);
  });
}

Task<bool> PlayerHeroHelper::HeroTransferAsync(int heroId, int careerId, std::string cost) {
  return Request(pb::C2G_HeroTransfer{.heroId = heroId, .careerId = careerId, .cost = cost}, kMasked,
                 [=](auto& answer) {
                   ChangeHero(heroId, [&](Hero& hero) {
                     // Both are replaced from one answer, which keeps the current job in step with
                     // the list that HeroUpRankAsync searches by job id.
                     hero.currentJob = *answer.currentJob;
                     hero.hasJobs = answer.hasJobs;
                   });
                 });
}

Task<bool> PlayerHeroHelper::HeroChangeSkillAsync(int heroId, int skillId, int pos) {
  return Request(pb::C2G_HeroChangeSkill{.heroId = heroId, .skillId = skillId, .pos = pos}, kMasked,
                 [=](auto&) { ChangeHero(heroId, [&](Hero& hero) { FillSlot(hero.skills, pos, skillId); }); });
}

Task<bool> PlayerHeroHelper::HeroChangeEquipAsync(int heroId, int64_t equipId, int index) {
  return Request(pb::C2G_HeroChangeEquip{.heroId = heroId, .equipId = equipId, .pos = index}, kMasked,
                 [=](auto&) { ChangeHero(heroId, [&](Hero& hero) { FillSlot(hero.equipList, index, equipId); }); });
}

Task<bool> PlayerHeroHelper::HeroChangeSoldierAsync(int heroId, int soldierId) {
  return Request(pb::C2G_HeroChangeSoldier{.heroId = heroId, .soldierId = soldierId}, kMasked,
                 [=](auto&) { ChangeHero(heroId, [&](Hero& hero) { hero.solderId = soldierId; }); });
}

// The answer does not say how the lock stands, so the client flips its own copy.
Task<bool> PlayerHeroHelper::EquipLockAsync(int64_t equipId) {
  return Request(pb::C2G_EquipLock{.equipId = equipId}, kMasked, [=](auto&) {
    const ItemRecord item = Mirror().GetPlayerItemDataByUid(equipId);
    if (!item) return;
    // A value other than 1 counts as unlocked: 1 becomes 0, and 0 becomes 1.
    item->lock = item->lock == 1 ? 0 : 1;
    Mirror().UpdatePlayerItemData(item);
  });
}

// Has no answer handler, so the bag in the mirror is not changed here.
Task<bool> PlayerHeroHelper::HeroDebrisSalvageAsync(std::vector<int64_t> uIdList) {
  return Request(pb::C2G_HeroDebrisSalvage{.uIdList = std::move(uIdList)}, kMasked);
}

}  // namespace gw
