/*
 * Turns game values such as a quality, an item ID or a camp number into a sprite name and looks it
 * up in the atlases of one shared instance. The constructor starts a load for each atlas type
 * without waiting, and each load files its atlas in the map once it completes. GetSprite only
 * reads that map, so a caller that got an empty sprite early has to ask again later.
 */
#include "assets/AtlasController.h"

#include "config/ConfigManager.h"
#include "engine/core/Enums.h"
#include "engine/widgets/Image.h"

namespace gw {
namespace {

// 2 gives A and 3 gives S; any other number, 0 and 1 included, gives SS.
std::string_view Grade(int pingzhi) { return pingzhi == 2 ? "A" : pingzhi == 3 ? "S" : "SS"; }

}  // namespace

AtlasController::AtlasController() {
  for (const AtlasType type : Types()) Load(type);
}

std::vector<AtlasType> AtlasController::Types() {
  std::vector<AtlasType> types;
  // Relies on the enumerators running from 0 without gaps and on MonsterIcon being the last; a
  // type added behind it would not be loaded.
  for (int type = 0; type <= static_cast<int>(AtlasType::MonsterIcon); ++type) types.push_back(AtlasType(type));
  return types;
}

Task<> AtlasController::Load(AtlasType atlasType) {
  if (const auto atlas = co_await GetSystem<IUILoadAsssetSystem>()->LoadSpriteAtlas(EnumName(atlasType))) {
    spriteAtlas_[atlasType] = *atlas;
  }
}

Sprite AtlasController::GetSprite(AtlasType atlasType, std::string_view iconName) {
  const auto& atlases = Instance().spriteAtlas_;
  return atlases.contains(atlasType) ? atlases.at(atlasType).GetSprite(iconName) : Sprite();
}

Sprite AtlasController::ByQuality(AtlasType atlasType, int quality) {
  // Quality 3 of ItemBg asks for "ItemBg3", while 0 and 6 both ask for "ItemBg1".
  return GetSprite(atlasType, fmt::format("{}{}", EnumName(atlasType), quality >= 1 && quality <= 5 ? quality : 1));
}

Sprite AtlasController::GetItemSprite(int itemId) {
  const auto item = Config().GetItemDataByID(itemId);
  return item ? GetSprite(AtlasType::ItemIcon, item->Icon) : Sprite();
}

Sprite AtlasController::GetPortraitSprite(int portraitId) {
  const auto portrait = Config().PortraitDict.Find(portraitId);
  return portrait ? GetSprite(AtlasType::PlayerHeadIcon, portrait->Icon + "_head") : Sprite();
}

Sprite AtlasController::GetCampIcon(int type) {
  static const std::map<int, std::string_view> icons = {{2, "Hero_Magic"},   {3, "Hero_Commander"}, {11, "Toops_Human"},
                                                        {12, "Toops_Woods"}, {13, "Toops_Beast"},   {14, "Toops_Ice"},
                                                        {15, "Toops_Demon"}, {16, "Toops_Ghost"}};
  // A type that the table lacks, such as 1, shows the warrior icon.
  return GetSprite(AtlasType::CampIcon, icons.contains(type) ? icons.at(type) : "Hero_Warrior");
}

Sprite AtlasController::GetBuduiPinzhiBgSprite(int pingzhi) {
  return GetSprite(AtlasType::Common, fmt::format("troopsbg_{}", Grade(pingzhi)));
}

Sprite AtlasController::GetSkilPinzhiSprite(int pingzhi) {
  return GetSprite(AtlasType::Common, fmt::format("skill_{}", Grade(pingzhi)));
}

void AtlasController::SetGray(const Ref<Image>& image, bool gray) {
  if (image) image->SetGrey(gray);
}

}  // namespace gw
