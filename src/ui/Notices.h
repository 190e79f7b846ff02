#pragma once

#include <string>

#include "ui/UIModuleSystem.h"

// How any code reaches the common panels.
namespace gw {

// The body of OPEN_COMMON_PANEL. Give an action its owner if it captures `this`: `.yes = {this, [this] { ... }}`.
struct NoticeAction {
  std::string title;                // Empty: the usual title.
  std::string centent;              // The message.
  std::string quxiaotext = "取消";  // The cancel button's label.
  Action yes, no, Close;
};

// The body of OPEN_LEVELUP_PANEL.
struct LevelUpInfo {
  int oldlevel = 0, newlevel = 0;
};

// The body of OPEN_ITEM_SHOW_DETAIL: the item's id and count.
using ItemAndCount = std::pair<int, int>;

inline constexpr std::string_view kHallScene = "GameHall";
inline constexpr std::string_view kBattleScene = "MiGong";

void ShowTip(std::string text);
// A tip with the language table's text for `key`.
void ShowTipByKey(std::string_view key);
void ShowDialog(NoticeAction notice);
void ShowWaitMask(bool isShown);
// Lists the rewards of an award string.
void ShowAward(std::string award);
// From now on, a tip names each template that cannot be loaded, once in each scene.
void TellOfFailedLoads();
// The line that names a template which cannot be loaded. The address is the name of the template's file, unless that
// file holds several.
std::string CannotLoadText(std::string_view address);
// Names the next scene and opens the loading screen, which loads it.
void SwitchScene(std::string_view name);

}  // namespace gw
