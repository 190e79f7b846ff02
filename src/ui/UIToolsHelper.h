#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace gw {

// The `GlobalSet` rows that hold prices.
struct globalSetTypeNum {
  static constexpr int ChouSkillPrice = 1002;
  static constexpr int ChouBuduiPrice = 1003;
  static constexpr int HeroRefreshExpPrice = 1004;
  static constexpr int EquipdazaoPrice = 1009;
  static constexpr int EquipdUpstatPrice = 1010;
};

// The toolbox of all screens. Listeners are bound with each control's own SetListener.
class UIToolsHelper {
 public:
  // For Substitute.
  static constexpr std::string_view Str_Format_Time = "{0}h{1}m{2}s";
  static constexpr std::string_view Str_Format_Time1 = "{0}时{1}分{2}秒";
  static constexpr std::string_view Str_Format_Time2 = "{0}小时{1}分钟";
  static constexpr std::string_view Str_Format_Time3 = "{0}m{1}s";
  static constexpr std::string_view Str_Format_Time4 = "{0}分{1}秒";
  static constexpr std::string_view Str_Format_Time5 = "{0}秒";
  static constexpr std::string_view Str_Format_Time6 = "{0}天{1}时{2}分{3}秒";
  static constexpr std::string_view Str_Format_Time7 = "{0}d{1}h{2}m{3}s";

  // Takes a node or a component; an absent one is ignored.
  template <class T>
  static void SetGoActive(const Ref<T>& target, bool bShow) {
    if (target) target->SetActive(bShow);
  }
  // `one` gets `active` and the others the opposite. For buttons that is whether they are interactable.
  template <class T>
  static void SetOpenOneAndCloseOneObj(const Ref<T>& one, bool active, const std::vector<Ref<T>>& others) {
    SetOpen(one, active);
    for (const Ref<T>& other : others) SetOpen(other, !active);
  }
  // The first `SequenceNum` children get `active`, the rest the opposite.
  static void SetChildActiveByNum(const Ref<Node>& parent, int SequenceNum, bool active);
  static void SetChildActiveByIndex(const Ref<Node>& parent, int index, bool active);
  // Shows only the child of that name.
  static void SetChildActiveByIndex(const Ref<Node>& parent, std::string_view name);
  static void OnDestroyAllChild(const Ref<Node>& parent) { parent->DestroyChildren(); }

  // Fills a reward cell (the piece `RewardCell`) from one "type:id:count" entry of an award string.
  static void ShowPrsRes(const Ref<Node>& rewardObj, std::string_view reward, bool addBorderImg);
  // Replaces the children of `list` by a copy of `cell` for each entry of an award string.
  static void ShowRewards(const Ref<Node>& list, const Ref<Node>& cell, std::string_view award,
                          bool addBorderImg = true);
  // Makes a tap on `obj` open the details of an item, or of the owned piece of equipment `equipId` if that is not 0.
  static void SetItemDescClick(const Ref<Node>& obj, int itemId, int itemCount, int64_t equipId = 0);

  // From ten million up in units of ten thousand: "1234w".
  static std::string GetLargeNumberOf(int64_t LargeNumber);
  // The UTC time of day of a moment in seconds since 1970.
  static std::string GetFurtureTime(int64_t second);
  static bool IsInteger(std::string_view str);
  // At most `len` display units; a character above code 255 takes two.
  static std::string SubString(std::string_view str, int len);

 private:
  template <class T>
  static void SetOpen(const Ref<T>& target, bool open) {
    if constexpr (requires { target->SetInteractable(open); }) {
      target->SetInteractable(open);
    } else {
      SetGoActive(target, open);
    }
  }
};

}  // namespace gw
