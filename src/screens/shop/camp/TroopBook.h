#pragma once

#include "config/ConfigManager.h"
#include "engine/core/Task.h"
#include "ui/UIView.h"

namespace gw {

// The camp's list of all troops, with one troop's details and its upgrade. A troop goes by the id of its first form.
class TroopBook final : public SerializableKeyObject {
 public:
  void showTuijian();

  std::function<void()> onClosed;
  // With the troop's form and level after the upgrade.
  std::function<void(int formId, int level)> onUpgraded;

 private:
  void showList();
  void FillRow(const KeySet& row, int troopId);
  void showBuduiInfo(int troopId);
  void showinfo(int troopId, int formId);
  void showUpPanel(int troopId);
  Task<> Upgrade(int troopId);

  Ref<KeySet> Details() const { return Get<KeySet>("Infopart"); }
  Ref<KeySet> UpgradePanel() const { return Details()->Get<KeySet>("uppanel"); }

  int tab = 0;  // A camp tier; 0 for all.
};

}  // namespace gw
