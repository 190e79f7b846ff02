#pragma once

#include "config/ConfigManager.h"
#include "engine/core/Task.h"
#include "engine/widgets/Text.h"
#include "ui/UIView.h"

namespace gw {

// One troop's details and its upgrade; the piece `TroopDetails`.
class TroopSheet final : public SerializableKeyObject {
 public:
  void showBuduiInfo(int troopId);

  // With the level after the upgrade.
  std::function<void(int troopId, int level)> onUpgraded;

 private:
  void showinfo(int troopId, int formId);
  void showUpPanel(int troopId);
  Task<> Upgrade(int troopId);

  Ref<KeySet> UpgradePanel() const { return Get<KeySet>("uppanel"); }
};

// What the screens that show troops share. A troop goes by the id of its first form.
namespace troops {

int LevelOf(int troopId);
bool IsOwned(int troopId);
int CopiesOf(int troopId);
// The copies that the next level takes.
int CopyCost(int troopId);
const cfg::Creature& FormAt(int troopId, int level);

void Write(const KeySet& keys, std::string_view key, const auto& value) { keys.Get<Text>(key)->SetText(value); }
void Portray(const KeySet& keys, std::string_view key, const cfg::Creature& form);
void ShowCopies(const KeySet& keys, int troopId);
// `gainColor` is six hexadecimal digits.
void ShowStats(const KeySet& keys, const cfg::Creature& form, int level, std::string_view gainColor);
void OfferChoice(const KeySet& keys, const std::vector<std::string>& toggles, int first,
                 std::function<void(int)> choose);
// Plays the piece `TroopCelebration`.
void HeroUpAnimatorShowPanel(const Ref<KeySet>& celebration, const cfg::Creature& form, int level);

}  // namespace troops
}  // namespace gw
