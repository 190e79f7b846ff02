#include "battle/level/hud/SkillUpUI.h"

#include "battle/effects/SkillWindowC.h"
#include "battle/level/MiGongUI.h"
#include "battle/level/hud/BattleMainUI.h"
#include "battle/level/hud/HeroOptUIItem.h"
#include "battle/units/BattleLevel.h"
#include "battle/units/HeroUnitC.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "player/TempDataSave.h"

namespace gw {
namespace {

HeroOptUIItem& SlotOf(int heroId) { return *BattleHud().FindOptUIItem(heroId); }

}  // namespace

GW_COMPONENT(SkillUpUI)

void SkillUpUI::QueueShow(int heroId, bool isShowUI) {
  // A level gained once the battle is over (from a chest still opening, or a bullet still in flight) would put an
  // offer of no use over the result, in the way of its buttons.
  if (!BattleLevel::IsRunning()) return;
  if (std::ranges::find(queueShowList_, heroId) == queueShowList_.end()) queueShowList_.push_back(heroId);
  if (ActiveSelf()) return lbLearnTimes->SetText(SlotOf(heroId_).CanUpdateLvTimes);
  // Only a hero alone in the queue brings the pick up by itself. Heroes that a closed pick left waiting together stay
  // waiting: each of their level-ups would otherwise put the pick back over the battle.
  if (isShowUI && queueShowList_.size() == 1) {
    OpenWhenFree([this] {
      if (!ActiveSelf() && BattleLevel::IsRunning()) LoopShow();
    });
  }
}

void SkillUpUI::LoopShow() {
  std::erase_if(queueShowList_, [](int heroId) { return SlotOf(heroId).CanUpdateLvTimes <= 0; });
  if (queueShowList_.empty()) return OnBtnCloseClick();
  heroId_ = queueShowList_.front();
  SetShow();
}

void SkillUpUI::SetShow() {
  SetActive(true);
  FightHeroData& hero = *SlotOf(heroId_).fightHeroData;
  lbLearnTimes->SetText(SlotOf(heroId_).CanUpdateLvTimes);
  // The offers are kept, so closing the popup draws no new ones.
  if (hero.curShowCanLearnList.empty()) hero.curShowCanLearnList = DrawHeroOffers(hero);
  ShowItems(hero.curShowCanLearnList, false);
  fightSkillListItem->ShowHeroSkillList(hero, FightSkillListItem::Kind::Learned);
}

void SkillUpUI::Learn(const cfg::Skills& skill) {
  HeroOptUIItem& slot = SlotOf(heroId_);
  TempDataSave::Instance().ClearFightHeroDataShowSkillList(heroId_, BattleTeam::BlueTeam);
  if (slot.HeroUnitC && !slot.HeroUnitC->IsDown()) {
    slot.HeroUnitC->allySkillWindow->AddOrUpdatePlayerSkill(fmt::format("{}+{}", skill.skillid, skill.Level), false);
  } else {
    TempDataSave::Instance().UpdateHeroFightDataOneSkill(heroId_, skill, BattleTeam::BlueTeam);
  }
  slot.RefreshUpdateLvTimes(-1, false);
  lbLearnTimes->SetText(slot.CanUpdateLvTimes);
}

}  // namespace gw
