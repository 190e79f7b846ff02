#pragma once

#include "screens/shop/camp/TroopSheet.h"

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

  Ref<TroopSheet> Details() const { return Get<TroopSheet>("Infopart"); }

  int tab = 0;  // A camp tier; 0 for all.
};

}  // namespace gw
