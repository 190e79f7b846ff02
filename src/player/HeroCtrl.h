#pragma once

#include <vector>

#include "config/Records.h"
#include "config/Row.h"
#include "engine/core/Ref.h"
#include "player/Shared.h"
#include "proto/Heroes.pb.h"

namespace gw {

class HeroBaseView;
class HeroBreakTipsView;
class HeroBreakView;
class HeroDecomposView;
class HeroEquipOptView;
class HeroEquipView;
class HeroInfoView;
class HeroLvlupView;
class HeroSkillView;
class HeroSoldierView;
class HeroUpgradeTipsView;
class HeroUpgradeView;

enum class HeroOpt { Break, Lvlup, Upgrade, Decompos, Equip };
enum class HeroTab { Info = 1, Equipment, RankUp };

// What the parts of the hero screen share, and what others set before they open it.
struct HeroCtrl {
  static inline Shared<pb::PlayerHeroData> selectHeroData = Shared<pb::PlayerHeroData>::Make();
  static inline Row<cfg::Creature> selectHeroCreature;
  static inline std::vector<Shared<pb::PlayerHeroData>> playerHeroList;  // in the order of the arrows
  static inline HeroOpt curOpt = HeroOpt::Break;                         // the part that made the last request
  static inline HeroTab OpenStyle = HeroTab::Info;  // the first tab; it stays until the next opener sets it

  static inline Ref<gw::HeroBaseView> HeroBaseView;
  static inline Ref<gw::HeroInfoView> HeroInfoView;
  static inline Ref<gw::HeroUpgradeView> HeroUpgradeView;
  static inline Ref<gw::HeroUpgradeTipsView> HeroUpgradeTipsView;
  static inline Ref<gw::HeroEquipView> HeroEquipView;
  static inline Ref<gw::HeroSoldierView> HeroSoldierView;
  static inline Ref<gw::HeroSkillView> HeroSkillView;
  static inline Ref<gw::HeroBreakView> HeroBreakView;
  static inline Ref<gw::HeroBreakTipsView> HeroBreakTipsView;
  static inline Ref<gw::HeroLvlupView> HeroLvlupView;
  static inline Ref<gw::HeroDecomposView> HeroDecomposView;
  static inline Ref<gw::HeroEquipOptView> HeroEquipOptView;

  // Called when the mirror ends. The views' handles empty themselves.
  static void Reset() {
    selectHeroData = Shared<pb::PlayerHeroData>::Make();
    selectHeroCreature = {};
    playerHeroList.clear();
    curOpt = HeroOpt::Break;
    OpenStyle = HeroTab::Info;
  }
};

}  // namespace gw
