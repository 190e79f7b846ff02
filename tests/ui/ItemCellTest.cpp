/*
 * Checks what an item cell displays and which value its button hands back, then how the detail
 * panel lists a sword's enchantments. The cell tests enter the hall, build cells from the ItemCell
 * template and call the button directly instead of tapping. The sword test prepares the server's
 * player before logging in, then edits the client's copy and reopens the panel for each input.
 */
#include <functional>

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tests/support/Play.h"
#include "ui/cells/NormalItem.h"

namespace gw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kWhetstone = 10201, kUnknownItem = 999'999, kSword = 20313;

class ItemCell : public Play {
 protected:
  Ref<NormalItem> NewCell() {
    return Build(R"(<Canvas><Use template="ItemCell"/></Canvas>)")->GetComponentInChildren<NormalItem>();
  }
};

TEST_F(ItemCell, EachShowPrintsTheCountAndHandsBackTheKeyOfItsKind) {
  EnterHall();
  using Heard = std::vector<int>;
  // One call on a fresh cell with the state expected after it; `heard` lists the values the
  // button's action should deliver.
  struct Case {
    std::string name;
    std::function<void(NormalItem&, Heard&)> show;
    std::string count;
    bool isSelected, isTappable;
    Heard heard;
  };
  // The callback keeps a reference to the list, so the list must outlive every use of the cell's
  // button.
  const auto hear = [](Heard& heard) { return [&heard](int key) { heard.push_back(key); }; };
  // Key 7 differs from the item's id, so the result shows which of the two is handed back.
  const auto lockable = [hear](bool select, bool islock) {
    return
        [=](NormalItem& cell, Heard& heard) { cell.ShowSelectAndLock(7, kWhetstone, 2, select, islock, hear(heard)); };
  };
  const std::vector<Case> cases = {
      {"no count below 1", [](NormalItem& cell, Heard&) { cell.Show(kWhetstone, 0); }, "", false, true, {}},
      {"plain numbers",
       [](NormalItem& cell, Heard&) { cell.Show(kWhetstone, 12'345'678); },
       "12345678",
       false,
       true,
       {}},
      {"Show1 prints 0 and hears the item",
       [=](NormalItem& cell, Heard& heard) { cell.Show1(kWhetstone, 0, hear(heard)); },
       "0",
       false,
       true,
       {kWhetstone}},
      {"a selecting cell hears its key",
       [=](NormalItem& cell, Heard& heard) { cell.ShowSelect(7, kWhetstone, 1, true, hear(heard)); },
       "1",
       true,
       true,
       {7}},
      {"no action, no tap target",
       [](NormalItem& cell, Heard&) { cell.ShowSelect(7, kWhetstone, 1, true); },
       "1",
       true,
       false,
       {}},
      {"selected, so not tappable", lockable(true, false), "2", true, false, {7}},
      {"locked, so not tappable", lockable(false, true), "2", false, false, {7}},
      {"neither, so tappable", lockable(false, false), "2", false, true, {7}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const Ref<NormalItem> cell = NewCell();
    Heard heard;
    each.show(*cell, heard);
    EXPECT_EQ(cell->NumTxt->GetText(), each.count);
    EXPECT_EQ(cell->SelectImg->ActiveSelf(), each.isSelected);
    EXPECT_EQ(cell->SelectBtn->ActiveSelf(), each.isTappable);
    EXPECT_EQ(cell->GetItemConfig()->ID, kWhetstone);
    // Invoke goes past hit testing and works on an inactive button too. Selected and locked cells
    // therefore still deliver 7: their action is attached, only the tap target is hidden. Where no
    // action was given, nothing may be heard.
    cell->SelectBtn->Invoke();
    EXPECT_EQ(heard, each.heard);
  }
}

// The failed Show hides the background but leaves the rest alone: the count stays 3, not 5, and
// the button still delivers the whetstone's id, not 0.
TEST_F(ItemCell, AnUnknownItemEmptiesTheCellAndKeepsTheTapOfTheOneBefore) {
  EnterHall();
  std::vector<std::string> logged;
  // Subscribed after entering the hall, so messages from the login do not count; the list must
  // then hold exactly one.
  const Log::Subscription log(
      [&](LogType, std::string_view message, std::string_view) { logged.emplace_back(message); });
  const Ref<NormalItem> cell = NewCell();
  std::vector<int> heard;
  cell->Show1(kWhetstone, 3, [&](int id) { heard.push_back(id); });
  cell->Show(kUnknownItem, 5, [&] { heard.push_back(0); });
  EXPECT_THAT(logged, ElementsAre("道具id为999999的配置不存在"));
  EXPECT_FALSE(cell->BgImg->ActiveSelf());
  EXPECT_EQ(cell->NumTxt->GetText(), "3");
  cell->SelectBtn->Invoke();
  EXPECT_THAT(heard, ElementsAre(kWhetstone));

  // Id 0 empties the cell as well, and the next valid item brings the background back.
  cell->Show(0, 1);
  EXPECT_FALSE(cell->BgImg->ActiveSelf());
  cell->Show(kWhetstone, 2);
  EXPECT_TRUE(cell->BgImg->ActiveSelf());
  cell->SetNum("3/10");
  EXPECT_EQ(cell->NumTxt->GetText(), "3/10");
}

TEST_F(ItemCell, AnOwnedPieceListsItsEnchantmentsWithPercentagesInTenths) {
  server.Prepare({.kind = Kind::Fresh});
  int64_t swordId = 0;
  // The id is kept because the client's copy is looked up by it after login.
  server.Edit([&](server::Player& player) { swordId = player.GrantEquipment(kSword).id; });
  LogIn();
  const int flat = static_cast<int>(PropType::Atk), percent = static_cast<int>(PropType::HpPer);
  // Replaces the enchantments in the client's copy, reopens the detail panel and returns its
  // lines. A hidden list is returned as empty instead of being searched for texts.
  const auto lines = [&](const std::string& encInfo) {
    Mirror().GetPlayerItemDataByUid(swordId)->encInfo = encInfo;
    Open(UINotifEnum::OPEN_EQUIP_SHOW_DETAIL_AFTER_GET, swordId);
    return IsShown("EquipDescPanel/BagEquipEncObj1") ? Texts("EquipDescPanel/BagEquipEncObj1")
                                                     : std::vector<std::string>();
  };
  // Entries end in ";" and have fields split by ":". The second is the property and the third the
  // value shown: 35 prints as it is, while 125 of a percentage property becomes 12.5%. The fourth
  // is not displayed.
  EXPECT_THAT(lines(fmt::format("1:{}:35:40;1:{}:125:200;", flat, percent)),
              ElementsAre(Config().GetAttributeStr(flat), "35", Config().GetAttributeStr(percent), "12.5%"));
  EXPECT_THAT(lines(""), IsEmpty());
  EXPECT_TRUE(IsShown("EquipDescPanel/BagEquipEncObj2"));
  EXPECT_FALSE(IsShown("EquipDescPanel/propRandomTip"));
}

}  // namespace
}  // namespace gw
