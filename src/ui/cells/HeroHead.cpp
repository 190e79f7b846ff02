/*
 * Fills a portrait cell from a hero's data and the config rows of its creature and, if it has one,
 * its job.
 */
#include "ui/cells/HeroHead.h"

#include "assets/AtlasController.h"
#include "config/ConfigManager.h"
#include "engine/scene/Registry.h"
#include "engine/widgets/Widgets.h"
#include "proto/Heroes.pb.h"
#include "ui/UIToolsHelper.h"

namespace gw {

GW_COMPONENT(HeroHead)

void HeroHead::Show(const pb::PlayerHeroData& hero) {
  const auto creature = Config().GetCreature(hero.heroId);
  // A job changes only the picture; the frames and the camp icon still follow the creature.
  const std::string& icon = hero.currentJob ? Config().GetCareer(hero.currentJob->jobId)->Icon : creature->Icon;
  HeadImg->SetSprite(AtlasController::GetSprite(AtlasType::HeroBodyIcon, icon));
  HeadBgImg->SetSprite(AtlasController::GetHeroHeadBgSprite(creature->Quality));
  HeadBorder->SetSprite(AtlasController::GetHeroHeadBorderSprite(creature->Quality));
  CampImg->SetSprite(AtlasController::GetSprite(AtlasType::CampIcon, fmt::format("Camp{}", creature->Career)));
  LvTxt->SetText(fmt::format("Lv.{}", hero.heroLv));
  // This also switches off the stars above the level, so a cell used again shows none of the
  // previous hero's.
  UIToolsHelper::SetChildActiveByNum(StarObjList, hero.starLevel, true);
}

}  // namespace gw
