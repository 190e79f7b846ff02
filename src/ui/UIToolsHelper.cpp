/*
 * Turns award strings into filled reward cells and holds small helpers for toggling children and
 * shortening numbers and text. ShowRewards splits an award at '|' and clones a cell for each
 * entry, ShowPrsRes splits the entry at ':', and LookOf finds the pictures and caption for its
 * type in the config. SetItemDescClick binds the tap, which ends in OpenDetail and goes out as a
 * notification.
 */
#include "ui/UIToolsHelper.h"

#include "assets/AtlasController.h"
#include "config/ConfigManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/widgets/Widgets.h"
#include "ui/Notices.h"
#include "ui/UIView.h"

namespace gw {
namespace {

// The numbers are the types at the front of an award entry, which are cast straight to this enum,
// so the order matters: "4:7:50" is a Troop.
enum class RewardKind { Item = 1, Hero, Skill, Troop, UniqueItem, Box };

constexpr int kPropItemType = 1;
constexpr int kEquipItemType = 2;

struct RewardLook {
  Sprite icon;
  std::optional<Sprite> background, border;
  std::string text;
};

std::optional<RewardLook> LookOf(RewardKind kind, int id, int count) {
  using Atlas = AtlasController;
  switch (kind) {
    case RewardKind::Item:
    case RewardKind::UniqueItem: {
      const auto item = Config().GetItemDataByID(id);
      // A unique item's count tells ShowPrsRes whether to show "yijingqu", so its caption is the
      // name instead.
      return RewardLook{Atlas::GetSprite(AtlasType::ItemIcon, item->Icon), Atlas::GetItemBgSprite(item->Quality),
                        Atlas::GetItemBorderSprite(item->Quality),
                        kind == RewardKind::Item ? std::to_string(count) : item->Name};
    }
    case RewardKind::Skill: {
      const auto skill = Config().GetSkillsLvid(id, 1);
      return RewardLook{Atlas::GetSprite(AtlasType::SkillIcon, skill->Icon), Atlas::GetSkilBgSprite(skill->Quality),
                        Atlas::GetSkilBorderSprite(skill->Quality), fmt::format("{0} *{1}", skill->Name, count)};
    }
    case RewardKind::Hero:
    case RewardKind::Troop: {
      const auto unit = Config().GetCreature(id);
      return RewardLook{Atlas::GetSprite(AtlasType::HeroBodyIcon, unit->Icon),
                        Atlas::GetHeroHeadBgSprite(unit->Quality), Atlas::GetHeroHeadBorderSprite(unit->Quality),
                        fmt::format("{0} *{1}", unit->Name, count)};
    }
    case RewardKind::Box: {
      const auto box = Config().GetBoxDataById(id);
      return RewardLook{.icon = Atlas::GetSprite(AtlasType::ItemIcon, box->Icon), .text = box->boxName};
    }
  }
  // The cast lets numbers without an enumerator through, such as 0 or 7; they end here.
  return std::nullopt;
}

// The border takes the icon's whole box, padding included.
void AddBorder(Node& icon, Sprite border) {
  // A cell may be filled more than once, so an earlier border goes first; other children of the
  // icon go with it.
  icon.DestroyChildren();
  const Ref<Node> node = Node::Create("borderImg", &icon);
  node->AddComponent<Image>()->SetSprite(border);
  Box::Of(*node).size = {{Length::Fill(), Length::Fill()}};
}

void OpenDetail(int itemId, int itemCount, int64_t equipId) {
  // An owned piece is found by its own id, so the item id and count are not looked at.
  if (equipId != 0) return Notify(UINotifEnum::OPEN_EQUIP_SHOW_DETAIL_AFTER_GET, equipId);
  const auto item = Config().GetItemDataByID(itemId);
  if (!item) return;
  if (item->Type == kEquipItemType) Notify(UINotifEnum::OPEN_EQUIP_SHOW_DETAIL_BEFORE_GET, itemId);
  if (item->Type == kPropItemType) Notify(UINotifEnum::OPEN_ITEM_SHOW_DETAIL, ItemAndCount(itemId, itemCount));
}

}  // namespace

void UIToolsHelper::SetChildActiveByNum(const Ref<Node>& parent, int SequenceNum, bool active) {
  // The comparison with `active` flips the result when that is false: for 2 of 5 children, true
  // shows the first two and false the last three.
  for (int i = 0; const Ref<Node>& child : parent->Children()) child->SetActive((i++ < SequenceNum) == active);
}

void UIToolsHelper::SetChildActiveByIndex(const Ref<Node>& parent, int index, bool active) {
  for (int i = 0; const Ref<Node>& child : parent->Children()) child->SetActive((i++ == index) == active);
}

void UIToolsHelper::SetChildActiveByIndex(const Ref<Node>& parent, std::string_view name) {
  for (const Ref<Node>& child : parent->Children()) child->SetActive(child->name == name);
}

void UIToolsHelper::ShowPrsRes(const Ref<Node>& rewardObj, std::string_view reward, bool addBorderImg) {
  rewardObj->SetActive(true);
  const std::vector<std::string> fields = Split(reward, ':');
  // An entry needs three fields, since at() throws on a shorter one.
  const auto kind = static_cast<RewardKind>(ParseInt(fields.at(0)));
  const int id = ParseInt(fields.at(1)), count = ParseInt(fields.at(2));
  SetItemDescClick(rewardObj, id, count);
  SetGoActive(rewardObj->Find<Image>("kuang"), false);

  const auto look = LookOf(kind, id, count);
  // For an unknown type the cell stays visible with the pictures it came with.
  if (!look) return;
  const auto keys = rewardObj->GetComponent<SerializableKeyObject>();
  const Ref<Image> icon = keys->Get<Image>("iconimg");
  icon->SetSprite(look->icon);
  keys->Get<Text>("numberText")->SetText(look->text);
  if (const auto background = keys->Get<Image>("awardlvimg"); background && look->background) {
    background->SetSprite(*look->background);
  }
  if (addBorderImg && look->border) AddBorder(icon->GetNode(), *look->border);
  if (kind == RewardKind::UniqueItem) SetGoActive(keys->Get<Node>("yijingqu"), count == 0);
}

void UIToolsHelper::ShowRewards(const Ref<Node>& list, const Ref<Node>& cell, std::string_view award,
                                bool addBorderImg) {
  list->DestroyChildren();
  for (const std::string& entry : Split(award, '|')) {
    // "0" and empty pieces are entries without a reward.
    if (!entry.empty() && entry != "0") ShowPrsRes(cell->Clone({list}), entry, addBorderImg);
  }
}

void UIToolsHelper::SetItemDescClick(const Ref<Node>& obj, int itemId, int itemCount, int64_t equipId) {
  obj->GetOrAddComponent<Button>()->SetListener([=] { OpenDetail(itemId, itemCount, equipId); });
}

std::string UIToolsHelper::GetLargeNumberOf(int64_t LargeNumber) {
  if (LargeNumber < 10'000'000) return std::to_string(LargeNumber);
  // Truncation drops the rest: 12,345,678 gives 1234.5678 and so "1234w".
  return fmt::format("{}w", Truncate<int64_t>(static_cast<float>(LargeNumber) / 10'000.0f));
}

// Whole days drop out: 90,000 seconds give "01:00:00".
std::string UIToolsHelper::GetFurtureTime(int64_t second) { return DateTime::FromUnix(second).Format("HH:mm:ss"); }

bool UIToolsHelper::IsInteger(std::string_view str) { return TryParseInt(str).has_value(); }

std::string UIToolsHelper::SubString(std::string_view str, int len) {
  size_t end = 0;
  // `end` follows `next` only once a character has fit, so none is cut in half: with `len` 3,
  // "ab时" leaves 2, 1 and then -1, which gives "ab".
  for (size_t next = 0; next < str.size(); end = next) {
    len -= NextCharacter(str, next) > 255 ? 2 : 1;
    if (len < 0) break;
  }
  return std::string(str.substr(0, end));
}

}  // namespace gw
