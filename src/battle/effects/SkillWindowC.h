#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/effects/SkillSetting.h"
#include "config/Row.h"
#include "config/records/SkillRecords.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace gw {

class StatusC;

// A unit's skills for one battle. It casts the active ones by itself, keeps the passive ones' buffs registered, and
// ticks the lasting ones once a second.
class SkillWindowC : public Component {
 public:
  static constexpr int skillNum = 10;

  // `creatureSkills` is Skills ids joined by "|"; "" or "0" for none.
  void InitCreatureSkill(Ref<StatusC> status, const std::string& creatureSkills);
  // `playerSkills` is "group+level". With `isUpSkill`, that level of a held group goes up by one.
  void AddOrUpdatePlayerSkill(const std::string& playerSkills, bool isUpSkill);
  // Fires the chosen slot at the chosen point after `delay` seconds.
  void DoMagic(float delay);

  std::array<SkillSetting, skillNum> skill;
  std::array<float, skillNum> skillCdList{};  // Seconds left; 0 or less is ready.

  // All by skill group.
  OrderedMap<int, std::vector<int>> mySkillDict;       // The levels collected; the highest counts.
  OrderedMap<int, Row<cfg::Skills>> zhudongSkillDict;  // Active.
  OrderedMap<int, Row<cfg::Skills>> beidongSkillDict;  // Passive.
  OrderedMap<int, Row<cfg::Skills>> chixuSkillDict;    // Lasting.
  OrderedMap<int, float> beidongSkillCdList;           // Seconds until a passive skill's buffs are registered again.

  // What the next cast fires, and at what.
  int magicIndex = 0;
  Vec3 magicPos;
  Ref<Node> magicTarget;

  // Shown on the caster, and played, at each cast.
  OptionalRef<Node> castEffect;
  AudioClip soundEffect;
  GW_FIELDS(castEffect, soundEffect)

 private:
  void Update() override;

  // The skills held.
  // These two fail on a group that lacks a row.
  bool InitSkill(const std::string& mySkillStr);
  bool AddToUseDict();
  void FileSkill(Row<cfg::Skills> row);
  void AddUseSkill(int skillGroupId, int skillLv);
  void UpdateSkill(int skillGroupId, int skillLv);
  void BeiDongAddToStatus();
  void SaveSkills() const;

  // The slots.
  void SetSkillBtn();
  void AssignSkill(int index, Row<cfg::Skills> row);
  void AssignNullSkill(int index);
  Task<> LoadEffectTemplate(int index);

  // Casting.
  void ChooseAndAim();
  bool Aim(int index);
  void StartCooldown();
  Task<> LateDoMagic(int index, Vec3 position, Ref<Node> target, float delay);
  void SkillBtnDown(int index);
  void TriggerSkill(int index);
  void MagicSkill(int index);
  Ref<Node> PlaceEffect(const SkillSetting& slot, const cfg::Skills& row) const;

  // Passive and lasting skills.
  void RenewPassives();
  void CountCooldownsDown();
  void StepLastingSkills();
  void TickLastingSkill(Row<cfg::Skills> row);
  void TrampleTrees();
  Task<> ShowAura(std::string icon);
  Task<> Pulse(Row<cfg::Skills> row, bool followsUnit);

  Ref<StatusC> myStatuss;
  OrderedMap<std::string, Ref<Node>> guangVfxDict;  // Auras, by icon.
  float timeIndex = 0;                              // Seconds since the lasting skills ticked.
  Vec3 skillSpawnPos;
  Ref<Node> skillTarget;
};

}  // namespace gw
