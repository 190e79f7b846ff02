/*
 * Gives battle code one place from which to reach the screens, as a singleton with a reference to
 * each.
 */
#pragma once

#include "app/SingleInstances.h"

namespace gw {

class BattleMainUI;
class BuildHUDUI;
class ChallengeUI;
class FailUI;
class MenuUI;
class SkillInfoUI;
class SkillUpUI;
class SoldierSkillInfoUI;
class SoldierSkillUpUI;
class WinUI;

// Holds the battle's screens, which belong to its scene and not to the notification bus.
class MiGongUI : public SingletonOne<MiGongUI> {
 public:
  // The gw:: is needed because the member has the same name as its class and hides it within this
  // scope.
  Ref<gw::BattleMainUI> BattleMainUI;
  Ref<gw::BuildHUDUI> BuildHUDUI;
  Ref<gw::ChallengeUI> ChallengeUI;
  Ref<gw::SkillUpUI> SkillUpUI;
  Ref<gw::SoldierSkillUpUI> SoldierSkillUpUI;
  Ref<gw::SkillInfoUI> SkillInfoUI;
  Ref<gw::SoldierSkillInfoUI> SoldierSkillInfoUI;
  Ref<gw::MenuUI> MenuUI;
  Ref<gw::WinUI> WinUI;
  Ref<gw::FailUI> FailUI;
  GW_FIELDS(BattleMainUI, BuildHUDUI, ChallengeUI, SkillUpUI, SoldierSkillUpUI, SkillInfoUI, SoldierSkillInfoUI, MenuUI,
            WinUI, FailUI)

 private:
  void Start() override;
};

// Checks neither the singleton nor the reference, so call it only while both are set.
inline BattleMainUI& BattleHud() { return *MiGongUI::Instance()->BattleMainUI; }

}  // namespace gw
