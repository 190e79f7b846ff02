// The skills that a unit holds, its slots, and the frame step.
#include "battle/effects/SkillWindowC.h"
#include "engine/core/Numbers.h"

#include "battle/effects/BuffManager.h"
#include "battle/effects/EffectTools.h"
#include "battle/effects/SkillBuffC.h"
#include "battle/units/BattleLevel.h"
#include "battle/units/SoldierUnitC.h"
#include "battle/units/SpawnPlayerC.h"
#include "battle/units/StatusC.h"
#include "config/ConfigManager.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavArea.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Registry.h"
#include "player/TempDataSave.h"

namespace gw {

GW_COMPONENT(SkillWindowC)

namespace {

// Skills::UseKind.
constexpr int kActive = 1, kPassive = 2, kLasting = 3;

// Serves both as the wait between two ticks of the lasting skills and as the number that Pulse
// hands to SetBuffData, so a change here alters both.
constexpr float kTickSeconds = 1;
constexpr float kTrampleRadius = 2;
constexpr Vec3 kAuraOffset{0, 0.1f, 0};

// Can end one step below zero before it settles: 0.01 with a frame of 0.016 gives -0.006, and the
// next call gives exactly 0. RenewPassives compares with 0, so it acts only once that second step
// has been taken.
void CountDown(float& seconds) { seconds = seconds > 0 ? seconds - Time::DeltaTime() : 0; }

}  // namespace

// The status must be stored first, because filing a passive skill already goes through its buff
// manager. When InitSkill fails, the slots are left as they were.
void SkillWindowC::InitCreatureSkill(Ref<StatusC> status, const std::string& creatureSkills) {
  myStatuss = std::move(status);
  if (InitSkill(creatureSkills)) SetSkillBtn();
}

bool SkillWindowC::InitSkill(const std::string& mySkillStr) {
  mySkillDict.clear();
  for (auto* skills : {&zhudongSkillDict, &beidongSkillDict, &chixuSkillDict}) skills->clear();
  beidongSkillCdList.clear();
  skillCdList.fill(0);

  for (const int id : IdsOf(mySkillStr)) {
    const Row<cfg::Skills> row = Config().GetSkill(id);
    // Ids without a row, and rows of level 0, are dropped. Several ids of one group gather their
    // levels in one list, so levels 1 and 3 of a group become {1, 3}.
    if (row && row->Level != 0) mySkillDict[row->skillid].push_back(row->Level);
  }
  // Stops at the first group that has no row. Groups before it are already filed by then, but
  // nothing is saved.
  if (!AddToUseDict()) return false;
  BeiDongAddToStatus();
  SaveSkills();
  return true;
}

bool SkillWindowC::AddToUseDict() {
  for (const auto& [group, levels] : mySkillDict) {
    // The list must not be empty for max. It never is, since a group enters mySkillDict together
    // with its first level. Of {1, 3}, the row for level 3 is filed.
    const Row<cfg::Skills> row = Config().GetSkillsByGroupIdAndLv(group, std::ranges::max(levels));
    if (!row) {
      Log::Error("技能id {} 配置不存在", group);
      return false;
    }
    FileSkill(row);
  }
  return true;
}

// Takes the place of the level held so far, if there is one.
void SkillWindowC::FileSkill(Row<cfg::Skills> row) {
  const int group = row->skillid;
  if (row->UseKind == kActive) zhudongSkillDict[group] = row;
  if (row->UseKind == kLasting) chixuSkillDict[group] = row;
  if (row->UseKind != kPassive) return;
  // The exchange leaves the new row in the map and gives back the former one, which is empty for a
  // group seen for the first time. The old row has to go through SetBuff with true before the new
  // one goes in with false below.
  if (const Row<cfg::Skills> old = std::exchange(beidongSkillDict[group], row))
    myStatuss->buffManager->SetBuff(old, true);
  // The countdown starts full because the buffs are registered right here; RenewPassives has its
  // next turn when it runs out.
  beidongSkillCdList[group] = row->Cooldown;
  myStatuss->buffManager->SetBuff(row, false);
}

void SkillWindowC::BeiDongAddToStatus() {
  for (const auto& [group, row] : beidongSkillDict) myStatuss->buffManager->SetBuff(row, false);
}

void SkillWindowC::AddOrUpdatePlayerSkill(const std::string& playerSkills, bool isUpSkill) {
  const std::vector<int> numbers = ParseInts(playerSkills, '+');
  // Fewer than two numbers make at() throw std::out_of_range, before anything has been changed.
  const int group = numbers.at(0), level = numbers.at(1);
  if (std::vector<int>* levels = mySkillDict.Find(group)) {
    if (!isUpSkill) {
      // The new level may be lower than one already held: 1 added to {3} gives {3, 1}, and level 3
      // is filed once more.
      levels->push_back(level);
    } else if (const auto held = std::ranges::find(*levels, level); held != levels->end()) {
      // Raises the entry that equals `level`, not the highest one. With {1, 3}, level 3 gives {1,
      // 4}, while level 1 gives {2, 3} and the skill stays at 3. A level that is not held changes
      // nothing in the list.
      ++*held;
    }
    UpdateSkill(group, std::ranges::max(*levels));
  } else {
    mySkillDict[group] = {level};
    AddUseSkill(group, level);
    // A new active group needs a slot, so they are all dealt out again. An upgrade skips this and
    // refreshes its own slot in UpdateSkill.
    SetSkillBtn();
  }
  SaveSkills();
}

void SkillWindowC::AddUseSkill(int skillGroupId, int skillLv) {
  if (const Row<cfg::Skills> row = Config().GetSkillsByGroupIdAndLv(skillGroupId, skillLv)) FileSkill(row);
}

void SkillWindowC::UpdateSkill(int skillGroupId, int skillLv) {
  const Row<cfg::Skills> row = Config().GetSkillsByGroupIdAndLv(skillGroupId, skillLv);
  if (!row) return;
  FileSkill(row);
  for (int index = 0; index < skillNum && row->UseKind == kActive; ++index) {
    // The slot is found by icon, not by group, so an upgrade reaches its slot only if both levels
    // share an icon. The running cooldown in skillCdList is untouched.
    if (skill[index].skillIcon == row->Icon) AssignSkill(index, row);
  }
}

// A hero keeps its skills, and its squad's, when it is called again.
void SkillWindowC::SaveSkills() const {
  const Ref<UnitC> unit = myStatuss->Unit();
  const BattleTeam team = myStatuss->myTeam;
  // Only blue units that are not copies are saved. A soldier's skills go under the id of the hero
  // it belongs to.
  if (!unit || unit->CopyUnitId != 0 || team != BattleTeam::BlueTeam) return;
  if (unit->Type == UnitType::FriendHero) {
    TempDataSave::Instance().UpdateHeroFightDataSkills(unit->UnitId, mySkillDict, team);
  } else if (const Ref<SoldierUnitC> soldier = unit.As<SoldierUnitC>()) {
    TempDataSave::Instance().UpdateHeroFightDataSoldierSkills(soldier->ownHeroUnitId, mySkillDict, team);
  }
}

// The slots.

void SkillWindowC::SetSkillBtn() {
  const std::vector<Row<cfg::Skills>> rows = zhudongSkillDict.Values();
  for (int index = 0; index < skillNum; ++index) {
    // Active skills beyond the last slot get none: of 12, the first 10 are assigned.
    if (index < Count(rows)) {
      AssignSkill(index, rows[index]);
    } else {
      AssignNullSkill(index);
    }
  }
}

void SkillWindowC::AssignSkill(int index, Row<cfg::Skills> row) {
  SkillSetting& slot = skill[index];
  // Fields not named here fall back to their defaults. The former template is read before the
  // assignment and carried over, so an upgraded skill can still be cast while its template loads.
  slot = {.skillIndex = index,
          .skillId = row->ID,
          .skillGroupId = row->skillid,
          .skillLv = row->Level,
          .skillName = row->Name,
          .skillIcon = row->Icon,
          .description = row->Detail,
          .effectTemplate = slot.effectTemplate,
          .skillBase = row->SkillBase,
          .skillFactor = row->SkillFactor,
          .isEffectByWisdom = row->IsEffectByWisdom,
          .MagicSys = row->MagicSys,
          .buffId = row->BuffID,
          .buffHitChance = row->BuffHitChance,
          .buffValue1 = row->BuffBase,
          .buffValue2 = row->BuffBase2,
          .buffDuration = row->BuffDuration,
          .magicRange = row->Range,
          .AOERange = row->AOERange,
          .impactType = row->ImpactType,
          .coolDown = row->Cooldown,
          .skillNum = row->Icon == "HuiDaoGuoQu" ? row->SkillBase - TempDataSave::Instance().timeBackNum : 0,
          .skillSpawn = row->SpawnPlace == 0 ? BSpawnType::FromPlayer : BSpawnType::AtMouse};
  // Not awaited, so the slot is in use before the template arrives. Until then SkillBtnDown
  // refuses a slot that has none.
  LoadEffectTemplate(index);
}

void SkillWindowC::AssignNullSkill(int index) { skill[index] = {}; }

Task<> SkillWindowC::LoadEffectTemplate(int index) {
  const std::string icon = skill[index].skillIcon;
  const Ref<Node> original = co_await SpawnPlayerC::GetSkillPerfab(icon);
  // The slot may have been given to another skill during the wait. Comparing icons keeps a late
  // template out of it.
  if (skill[index].skillIcon == icon) skill[index].effectTemplate = original;
}

// The frame step.

void SkillWindowC::Update() {
  if (!myStatuss || Time::Scale() == 0 || !BattleLevel::IsRunning()) return;
  if (!zhudongSkillDict.empty()) ChooseAndAim();
  RenewPassives();
  StepLastingSkills();
  CountCooldownsDown();
}

void SkillWindowC::RenewPassives() {
  for (const auto& [group, row] : beidongSkillDict) {
    // A cooldown below 1 means that the passive is registered once and never renewed from here.
    if (row->Cooldown < 1 || beidongSkillCdList[group] != 0) continue;
    beidongSkillCdList[group] = row->Cooldown;
    myStatuss->buffManager->SetBuff(row, false);
  }
}

void SkillWindowC::CountCooldownsDown() {
  for (float& seconds : skillCdList) CountDown(seconds);
  for (auto& [group, seconds] : beidongSkillCdList) CountDown(seconds);
}

void SkillWindowC::StepLastingSkills() {
  if (chixuSkillDict.empty()) return;
  // Ticks on the frame after the sum reaches the limit and drops the surplus. With frames of 0.4,
  // the sum runs 0.4, 0.8, 1.2, and the fourth frame ticks.
  if (timeIndex < kTickSeconds) {
    timeIndex += Time::DeltaTime();
    return;
  }
  timeIndex = 0;
  for (const Row<cfg::Skills>& row : chixuSkillDict.Values()) TickLastingSkill(row);
}

// A lasting skill is known by its icon.
void SkillWindowC::TickLastingSkill(Row<cfg::Skills> row) {
  const std::string& icon = row->Icon;
  // With a bonus of 0.5 the strength is 1.5, so a SkillBase of 20 gives HealPercent 3 in the first
  // branch and Heal 30 in the second. The pulses below do not use it.
  const float strength = 1 + myStatuss->buffManager->GetSkillToBuffAdd(row->skillid);
  if (icon == "Ziyushu") {
    if (!myStatuss->isDead) myStatuss->HealPercent(row->SkillBase * 0.1f * strength);
  } else if (icon == "Senlindanwei") {
    if (BattleLevel::Instance().CheckIsSenLin()) myStatuss->Heal(RoundToInt(strength * row->SkillBase), true);
  } else if (icon == "Daxingdanwei") {
    TrampleTrees();
  } else if (icon == "Zhiliaozhihuan" || icon == "Huoyanfengbao" || icon == "Shenfa") {
    // The aura is attached once and stays, whereas a new pulse is made on each tick.
    if (!guangVfxDict.contains(icon)) ShowAura(icon);
    Pulse(row, true);
  } else if (icon == "Guwu") {
    Pulse(row, false);
  }
}

void SkillWindowC::TrampleTrees() {
  myStatuss->daxingdanwei = true;
  // A flying unit still gets the flag above, but leaves trees standing.
  if (myStatuss->isfly) return;
  for (const Ref<Collider>& tree : Physics::OverlapSphere(GetNode().Position(), kTrampleRadius)) {
    if (tree->Tag() != "Tree") continue;
    tree->SetEnabled(false);
    if (const auto obstacle = tree->GetNode().Parent()->GetComponent<NavObstacle>()) obstacle->SetEnabled(false);
  }
}

Task<> SkillWindowC::ShowAura(std::string icon) {
  const Ref<Node> original = co_await SpawnPlayerC::GetSkillPerfab("GH" + icon);
  // Checked again after the wait, since a later tick may have started a second load before the
  // first one finished.
  if (original && !guangVfxDict.contains(icon)) guangVfxDict[icon] = Attach(*original, &GetNode(), kAuraOffset);
}

Task<> SkillWindowC::Pulse(Row<cfg::Skills> row, bool followsUnit) {
  const Ref<Node> original = co_await SpawnPlayerC::GetSkillPerfab(row->Icon);
  // The status may be gone by the time the template has loaded.
  if (!original || !myStatuss) co_return;
  Node& unit = myStatuss->GetNode();
  // A following pulse becomes a child of the unit; otherwise the clone stays where the unit stood
  // at this moment.
  const Ref<Node> pulse = followsUnit ? Attach(*original, &unit)
                                      : original->Clone({.position = unit.Position(), .rotation = unit.Rotation()});
  if (const auto effect = pulse->GetComponent<SkillBuffC>())
    effect->SetBuffData(row, myStatuss, kTickSeconds, false, false);
}

}  // namespace gw
