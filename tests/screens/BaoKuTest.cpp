/*
 * Drives the equipment panel from the hall: selecting pieces, decomposing them and storing a
 * choice of qualities. Stock replaces the hooks of the shared BaoKuStore with ones that read and
 * erase the fixture's own vector, so a test can follow a decomposition through the counters on the
 * panel. A test that wants pieces to select calls Stock before OpenAndSelectAll.
 */
#include "engine/io/Preferences.h"
#include "screens/heroes/baoku/BaoKuStore.h"
#include "tests/support/Play.h"

namespace gw {
namespace {

class BaoKu : public Play {
 protected:
  // The store outlives the test and its hooks capture this, so they are cleared before the fixture
  // goes.
  ~BaoKu() override { BaoKuStore::Current() = {}; }

  // One piece of each quality from 2 to 5; the last is locked.
  void Stock() {
    for (int quality = 2; quality <= 5; ++quality) {
      pieces.push_back(Share(pb::PlayerItemData{.id = quality, .itemid = 20012 + quality * 100, .lock = quality == 5}));
    }
    BaoKuStore::Current().pieces = [this] { return pieces; };
    BaoKuStore::Current().decompose = [this](const std::vector<ItemRecord>& selection) {
      for (const auto& piece : selection) std::erase(pieces, piece);
    };
  }
  void OpenAndSelectAll() {
    EnterHall();
    Open(UINotifEnum::OPEN_BAOKU_PANEL);
    Tap("FenJie_Button");
    Tap("AllChoose_Button");
  }

  std::vector<ItemRecord> pieces;
};

TEST_F(BaoKu, DecomposingSparesLockedPiecesEvenIfLockedAfterTheSelection) {
  Stock();
  OpenAndSelectAll();
  // Three unlocked pieces count 450. Locking the first takes its 100 off, and decomposing the
  // other two leaves 4 - 2 = 2.
  EXPECT_EQ(TextOf("selnum_Text"), "450");
  Tap("AllChoose_Button");
  EXPECT_EQ(TextOf("selnum_Text"), "0");
  Tap("AllChoose_Button");
  Tap("equip_Content/have[0]");
  Tap("BaokuPanel/LockBtn");
  EXPECT_EQ(TextOf("selnum_Text"), "350");
  Tap("SellChoose_Button");
  EXPECT_EQ(TextOf("beibaonum_Text"), "2/50");
  EXPECT_FALSE(IsShown("have_sel"));
}

TEST_F(BaoKu, AnEmptyBagDrawsAndQualitiesAreStoredOnceInTheOrderChosen) {
  OpenAndSelectAll();
  EXPECT_EQ(TextOf("beibaonum_Text"), "0/50");
  // From 2|2|5 the repeated 2 is dropped, then 3 and 1 are appended in tap order: 2|5|3|1.
  for (const auto& [stored, expected] : {std::pair("", "3|1"), {"2|2|5", "2|5|3|1"}, {"1|3", ""}}) {
    Preferences::SetString("fenjieset", stored);
    Tap("fenjieset_Button");
    Tap("Image3_Button");
    Tap("Image1_Button");
    Tap("fenjiesetpart/CloseBtn");
    EXPECT_EQ(Preferences::GetString("fenjieset"), expected);
  }
}

TEST_F(BaoKu, Gallery) {
  Stock();
  OpenAndSelectAll();
  Tap("equip_Content/have[3]");
  Picture("BaokuPanel");
  Tap("fenjieset_Button");
  Tap("Image2_Button");
  Picture("BaokuPanel_AutoDecompose");
}

}  // namespace
}  // namespace gw
