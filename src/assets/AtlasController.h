#pragma once

#include "assets/UILoadAsssetSystem.h"

namespace gw {

class Image;

// An atlas's name here is also its address.
enum class AtlasType {
  Common,
  PlayerHeadIcon,
  CampIcon,
  HeroBodyIcon,
  HeroHeadBg,
  HeroHeadBgA,
  HeroHeadBorder,
  HeroHeadBorderA,
  SoldierHeadIcon,
  ItemIcon,
  ItemBorder,
  ItemBg,
  SkillIcon,
  SkillBorder,
  SkillBg,
  SkillBgA,
  PayCrystalIcon,
  TechIcon,
  TowerIcon,
  GuideIcon,
  EquipBorder,
  EquipBg,
  EncIcon,
  StarIcon,
  DungeonsIcon,
  SoldierTechIcon,
  CallHero,
  HeroIcon,
  SoldierIcon,
  MonsterIcon
};

// Hands out icons and frames without a wait. All atlases load on its first use; until one has arrived, and for a name
// that it lacks, the sprite is empty.
class AtlasController : public Singleton<AtlasController> {
 public:
  AtlasController();

  // Every atlas that it loads, which the content must have.
  static std::vector<AtlasType> Types();

  static Sprite GetSprite(AtlasType atlasType, std::string_view iconName);

  // Frames and backgrounds for the qualities 1 to 5; any other quality looks like 1.
  static Sprite GetItemBorderSprite(int quality) { return ByQuality(AtlasType::ItemBorder, quality); }
  static Sprite GetItemBgSprite(int quality) { return ByQuality(AtlasType::ItemBg, quality); }
  static Sprite GetEquipBorderSprite(int quality) { return ByQuality(AtlasType::EquipBorder, quality); }
  static Sprite GetEquipBgSprite(int quality) { return ByQuality(AtlasType::EquipBg, quality); }
  static Sprite GetSkilBorderSprite(int quality) { return ByQuality(AtlasType::SkillBorder, quality); }
  static Sprite GetSkilBgSprite(int quality) { return ByQuality(AtlasType::SkillBg, quality); }
  static Sprite GetSkilBgSpriteA(int quality) { return ByQuality(AtlasType::SkillBgA, quality); }
  static Sprite GetHeroHeadBgSprite(int quality) { return ByQuality(AtlasType::HeroHeadBg, quality); }
  static Sprite GetHeroHeadBgASprite(int quality) { return ByQuality(AtlasType::HeroHeadBgA, quality); }
  static Sprite GetHeroHeadBorderSprite(int quality) { return ByQuality(AtlasType::HeroHeadBorder, quality); }
  static Sprite GetHeroHeadBorderASprite(int quality) { return ByQuality(AtlasType::HeroHeadBorderA, quality); }

  static Sprite GetItemSprite(int itemId);
  // The head of a row of the `Portrait` table.
  static Sprite GetPortraitSprite(int portraitId);
  static Sprite GetCampIcon(int type);
  // The backgrounds of a troop's and a skill's grade.
  static Sprite GetBuduiPinzhiBgSprite(int pingzhi);
  static Sprite GetSkilPinzhiSprite(int pingzhi);

  // An absent image is ignored.
  static void SetGray(const Ref<Image>& image, bool gray);

 private:
  static Sprite ByQuality(AtlasType atlasType, int quality);
  Task<> Load(AtlasType atlasType);

  std::map<AtlasType, SpriteAtlas> spriteAtlas_;
};

}  // namespace gw
