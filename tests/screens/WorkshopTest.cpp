/*
 * Works through the equipment workshop, the bag and the soldier research, with each result checked
 * on the server as well as on the screen. The Workshop fixture builds a role with exact amounts of
 * gold and materials and two swords, and remembers the id of the first so that Sword can find it
 * again. Costs and yields are mostly read from the screen before a press and compared with what
 * was then charged or paid. Requests that the screens would not make are sent through the helpers,
 * to see the server refuse them. Where a test edits the server after the login, it usually waits
 * until Mirror has caught up.
 */
#include "config/Tunables.h"
#include "engine/core/Numbers.h"
#include "engine/widgets/ScrollView.h"
#include "player/requests/PlayerItemHelper.h"
#include "player/requests/PlayerSoldierTechHelper.h"
#include "screens/heroes/workshop/EquipBaseView.h"
#include "screens/heroes/workshop/EquipParts.h"
#include "tests/support/Play.h"

namespace gw {
namespace {

constexpr int kSword = 20313, kWhetstone = 10201;

// A new role with gold, materials and two swords, of which the first is the better.
class Workshop : public Play {
 protected:
  void OpenWith(int level, int exp) {
    // Far enough in the campaign for the workshop and the soldier research to be open.
    server.Prepare({.kind = Kind::Fresh, .accountLevel = 30, .pveMaxLevel = 16});
    server.Edit([&](server::Player& player) {
      // The counts are cleared before the grants, so the amounts below are exact and later checks
      // can count from them, for example from 50 whetstones.
      for (pb::PlayerItemData& entry : player.account.items) entry.itemNum = 0;
      player.base.money = 100'000;
      // Entries are joined by '|' and each ends in item id and count: 50 of 10201, and 5 of 10511,
      // which a locked enchantment consumes.
      player.Grant("1:10201:50|1:10401:20|1:10501:20|1:10511:5");
      pb::PlayerItemData& sword = player.GrantEquipment(kSword);
      sword.level = level;
      sword.exp = exp;
      swordId = sword.id;
      player.GrantEquipment(kSword - 100);
    });
    LogIn();
    Open(UINotifEnum::OPEN_EQUIP_PANEL);
  }
  // A tap with time for the server's answer to arrive, for presses whose effect is read from the
  // account or from a tip.
  void Press(const std::string& path) {
    Tap(path);
    StepSeconds(0.3f);
  }
  pb::PlayerItemData Sword() {
    const auto items = server.Read().items;
    const auto sword = std::ranges::find(items, swordId, &pb::PlayerItemData::id);
    // A sword that is gone gives an empty item with id 0, which is how the decompose test sees
    // that it has left the account.
    return sword == items.end() ? pb::PlayerItemData() : *sword;
  }
  int Gold() { return server.Read().base->money; }

  int64_t swordId = 0;
};

TEST_F(Workshop, APieceIsLevelledToItsStageAndStarredAtTheShownCostsGallery) {
  OpenWith(4, 10);
  EXPECT_FALSE(IsShown("暂无装备"));
  Picture("EquipPanel_LevelUp");
  // Read before the press, because the cell then moves on to the next cost.
  const int price = ParseInt(TextOf("GoldCell"));
  Press("LvlupBtn");
  EXPECT_EQ(Sword().level, 5);
  EXPECT_EQ(Gold(), 100'000 - price);

  Tap("StarupTog");
  Press("EquipStarUpView/OptBtn");
  // Level 5 is the last of this stage, but its experience bar must be full as well before a star
  // can be added.
  EXPECT_EQ(LastTip(), "装备未强化满级无法升星");
  Tap("LvlupTog");
  Press("LvlupBtn");
  // Filling the bar may go beyond its end, and then a question comes first.
  if (IsShown("CommonPanel")) Press("CommonPanel/确定");
  Press("LvlupBtn");
  EXPECT_EQ(LastTip(), "强化等级已满");

  Tap("StarupTog");
  Picture("EquipPanel_StarUp");
  Press("EquipStarUpView/OptBtn");
  // The star carries the piece over into the next stage, from level 5 to 6.
  EXPECT_EQ(Sword().level, 6);
  EXPECT_EQ(TextOf("EquipStarupTipsView/NextLvlTxt"), "Lv.6");
  Picture("EquipPanel_Starred");
}

// The defeat screen, the bag and a hero's equipment open the workshop whatever the hall's gate says, and the
// campaign's first levels already give equipment.
TEST_F(Workshop, APieceCanBeWorkedOnBeforeTheHallOpensTheWorkshop) {
  OpenWith(4, 10);
  const int gate = Truncate(Config().GetConfiguration(Tunable::kEquipmentGate)->Ids);
  // One level short of the gate, set while the panel is already open.
  server.Edit([&](server::Player& player) { player.base.pveMaxLevel = gate - 1; });
  Press("LvlupBtn");
  EXPECT_EQ(Sword().level, 5) << LastTip();
}

TEST_F(Workshop, ALockLeftOnFromAnotherPieceIsNeitherShownNorCharged) {
  OpenWith(1, 0);
  Tap("EncTog");
  Press("EquipEncView/EncBtn");
  Tap("EquipEncView/EquipGroupUnLockBtn");
  EXPECT_THAT(AllShown("EquipEncView/LockItemObjList"), testing::Not(testing::IsEmpty()));
  // The lock was switched on for the first sword. The second has no enchantment to keep, so the
  // lock's cost must disappear, and the five items of 10511 must still be there after the
  // enchanting.
  Tap("ItemGroupListParent/SelectBtn[1]");
  EXPECT_THAT(AllShown("EquipEncView/LockItemObjList"), testing::IsEmpty());
  Press("EquipEncView/EncBtn");
  EXPECT_TRUE(IsShown("HasEncObj"));
  EXPECT_EQ(Mirror().GetItemCount(10511), 5);
}

TEST_F(Workshop, OnlyTheCloseButtonForgetsTabFilterAndPiece) {
  OpenWith(1, 0);
  Tap("ItemGroupListParent/SelectBtn[1]");
  Tap("DecomposeTog");
  Tap("ShoesTog");
  // Closed by a notification, as opposed to the close button used further down: tab, filter and
  // piece are kept. There are no shoes, so the count is 0, and the weapon filter brings back the
  // second sword in the decompose view.
  Open(UINotifEnum::CLOSE_EQUIP_PANEL);
  Open(UINotifEnum::OPEN_EQUIP_PANEL);
  EXPECT_EQ(TextOf("ShowNumTxt"), "0/500");
  Tap("WeaponTog");
  EXPECT_TRUE(Shows(Config().GetItemDataByID(kSword - 100)->Name, "EquipDecomposeView"));

  Tap("ShoesTog");
  Tap("EquipPanel/CloseBtn");
  Open(UINotifEnum::OPEN_EQUIP_PANEL);
  // After the close button the panel starts afresh, with both swords listed and the first one in
  // the level view.
  EXPECT_EQ(TextOf("ShowNumTxt"), "2/500");
  EXPECT_TRUE(Shows(Config().GetItemDataByID(kSword)->Name, "EquipLvlupView"));
  EXPECT_FALSE(IsShown("EquipDecomposeView"));
}

TEST_F(Workshop, ALevelIsPaidWithTheSmallestItemThatSuffices) {
  OpenWith(3, 0);
  const auto pressWith = [this](int gold, const std::string& items) {
    server.Edit([&](server::Player& player) {
      for (pb::PlayerItemData& entry : player.account.items) {
        // The three sizes of whetstone, 10201 to 10203, are emptied so that each call starts from
        // just the items it names.
        if (entry.itemid >= kWhetstone && entry.itemid <= kWhetstone + 2) entry.itemNum = 0;
      }
      player.Grant(items);
      player.base.money = gold;
    });
    // The gold arriving in Mirror is the sign that the whole edit has arrived. For this each call
    // needs an amount of gold that differs from the one before, or the wait would end at once on
    // the old state.
    StepUntil([&] { return Mirror().PlayerBaseData->money == gold; });
    Settle();
    Open(UINotifEnum::OPEN_EQUIP_PANEL);
    Press("LvlupBtn");
    return LastTip();
  };
  EXPECT_EQ(pressWith(90'000, "1:10201:1"), "道具不足");
  EXPECT_EQ(pressWith(1, "1:10201:50"), "金币不足");
  // Both refusals came from the client: no request was sent.
  EXPECT_THAT(Received<pb::C2G_EquipLvlup>(), testing::IsEmpty());
  // One of the smallest is too little, as the first call showed, so the next size is taken,
  // although the largest is there too.
  ASSERT_EQ(pressWith(80'000, "1:10201:1|1:10202:9|1:10203:9"), "强化成功");
  EXPECT_EQ(Received<pb::C2G_EquipLvlup>().back().costItemId, kWhetstone + 1);
}

TEST_F(Workshop, SurplusBeyondAStagesBarIsClampedForNothing) {
  // The bar of this stage holds 100, so 130 is 30 too much. Confirming cuts the experience to 100
  // and costs no gold.
  OpenWith(5, 130);
  Tap("LvlupBtn");
  EXPECT_TRUE(Shows("经验溢出30,是否继续？"));
  Press("CommonPanel/确定");
  EXPECT_EQ(Sword().exp, 100);
  EXPECT_EQ(Gold(), 100'000);
}

TEST_F(Workshop, ASecondEnchantmentWaitsForTheChoiceGallery) {
  OpenWith(1, 0);
  Tap("EncTog");
  Press("EquipEncView/EncBtn");
  const std::string first = Sword().encInfo;
  Tap("EquipEncView/EquipGroupUnLockBtn");
  Picture("EquipPanel_Enchant");
  Press("EquipEncView/EncBtn");
  // The first enchantment was taken over at once, while the second is kept apart in encTempInfo
  // until the player chooses. It was made with the lock on, so its first three characters, the
  // set, are the same, and one of the five lock items is gone.
  const std::string second = Sword().encTempInfo;
  EXPECT_EQ(second.substr(0, 3), first.substr(0, 3)) << "The lock keeps the set.";
  EXPECT_EQ(Mirror().GetItemCount(10511), 4);
  Picture("EquipPanel_EnchantChoice");

  Tap("EncSaveBtn");
  Picture("EquipPanel_EnchantQuestion");
  // Saving asks first, and until the answer the old enchantment stays in force.
  EXPECT_EQ(Sword().encInfo, first);
  Tap("PopupTog");
  Press("PopupConfirmBtn");
  EXPECT_EQ(Sword().encInfo, second);
  // A third enchantment, this time turned down: closing the choice needs no further answer once
  // the box was ticked, and the second one stays.
  Press("EquipEncView/EncBtn");
  Press("EncCloseBtn");
  EXPECT_EQ(Sword().encInfo, second);
  EXPECT_FALSE(IsShown("EquipEncOptView"));
}

TEST_F(Workshop, TheChoiceLeavesTheRowsOfAnEmptyEnchantmentAsTheyWereDrawn) {
  OpenWith(1, 0);
  Tap("EncTog");
  Press("EquipEncView/EncBtn");
  Press("EquipEncView/EncBtn");
  ASSERT_TRUE(IsShown("EquipEncOptView"));
  const std::vector<std::string> drawn = Texts("EquipEncOptView");
  // The piece is changed in the client's own data, with no request to the server, so just the
  // drawing is under test.
  pb::PlayerItemData& sword = *EquipCtrl::Instance().SelectEquipData;
  for (std::string pb::PlayerItemData::* text : {&pb::PlayerItemData::encInfo, &pb::PlayerItemData::encTempInfo}) {
    // One text at a time is emptied and the view drawn again; its rows must read as before. The
    // text is put back before the other one has its turn.
    const std::string kept = std::exchange(sword.*text, "");
    EquipCtrl::Instance().EquipBaseView->EquipEncOptView->Show(true);
    Settle();
    EXPECT_EQ(Texts("EquipEncOptView"), drawn);
    sword.*text = kept;
  }
}

TEST_F(Workshop, ADecomposedPieceLeavesTheListAndPaysWhatWasShownGallery) {
  OpenWith(3, 10);
  // Back from the bag, the workshop works on what it shows.
  Tap("ItemGroupListParent/SelectBtn[1]");
  // The second sword is selected before the trip to the bag, yet the first is the one decomposed
  // below: coming back selects anew, and the button must act on the piece that is then shown.
  Tap("BagBtn");
  Tap("BagPanel/CloseBtn");
  Tap("DecomposeTog");
  Picture("EquipPanel_Decompose");
  // The promised yield is read now, since the view shows the other sword once this one is gone.
  const int gold = ParseInt(TextOf("GoldCell")), stones = ParseInt(TextOf("EquipDecomposeView/ItemCell"));
  Tap("EquipDecomposeView/OptBtn");
  Press("CommonPanel/确定");
  EXPECT_EQ(Sword().id, 0);
  EXPECT_EQ(Gold(), 100'000 + gold);
  EXPECT_EQ(Mirror().GetItemCount(kWhetstone), 50 + stones);
  EXPECT_EQ(TextOf("ShowNumTxt"), "1/500");
  EXPECT_TRUE(Shows("精制长剑", "EquipDecomposeView"));
}

TEST_F(Workshop, APieceAtTheTopShowsNoCostsGallery) {
  OpenWith(1, 0);
  const int top = Config().GetEquipLv(1, Config().GetItemDataByID(kSword)->Quality)->LvMax;
  server.Edit([&](server::Player& player) { player.Item(swordId).level = top; });
  // The panel must be opened with the new level already in Mirror, or it would still draw the
  // buttons.
  StepUntil([&] { return Mirror().GetPlayerItemDataByUid(swordId)->level == top; });
  Open(UINotifEnum::OPEN_EQUIP_PANEL, swordId);
  EXPECT_FALSE(IsShown("LvlupBtn"));
  Picture("EquipPanel_TopLevel");
  Tap("StarupTog");
  EXPECT_FALSE(IsShown("EquipStarUpView/OptBtn"));
  Picture("EquipPanel_TopStar");
}

TEST_F(Workshop, AnEmptyBagShowsEmptyRowsAndNoTabGallery) {
  OpenWith(1, 0);
  server.Edit([](server::Player& player) {
    for (pb::PlayerItemData& entry : player.account.items) entry.itemNum = 0;
  });
  // The open panel redraws itself when the emptied bag arrives; the count on screen is the sign of
  // it.
  StepUntil([&] { return TextOf("ShowNumTxt") == "0/500"; });
  Tap("DecomposeTog");
  EXPECT_FALSE(IsShown("EquipDecomposeView") || IsShown("EquipLvlupView"));
  // Empty places fill the grid, so 30 are drawn although there is nothing to list.
  EXPECT_EQ(AllShown("ItemGroupListParent/items").size(), 30u);
  EXPECT_TRUE(IsShown("暂无装备"));
  Picture("EquipPanel_Empty");
  Tap("BagBtn");
  Picture("BagPanel_Empty");
  Tap("ItemDecomposeBtn");
  Tap("SelectTog");
  // Selecting everything in an empty bag must be harmless and come to 0.
  EXPECT_EQ(TextOf("ItemDecomposeNumTxt"), "0");
}

// Only the rows in view exist, so a row that scrolls in is drawn then, with the selection's mark.
TEST_F(Workshop, ALongListMarksTheSelectionInWhicheverRowShowsIt) {
  OpenWith(1, 0);
  server.Edit([](server::Player& player) {
    for (int piece = 0; piece < 120; ++piece) player.GrantEquipment(kSword).level = 2;
  });
  // The 120 new swords and the two from OpenWith.
  StepUntil([] { return Mirror().SortEquipListByType(EquipType::Default).size() == 122; });
  Open(UINotifEnum::CLOSE_EQUIP_PANEL);
  Open(UINotifEnum::OPEN_EQUIP_PANEL);
  EXPECT_EQ(TextOf("ShowNumTxt"), "122/500");
  // Far fewer nodes than the 122 pieces, which shows that rows are made for the visible part of
  // the list.
  EXPECT_LT(NodeAt("ItemGroupListParent")->ChildCount(), 21);
  const auto scrollTo = [this](float y) {
    NodeAt("ItemGroupListParent")->GetComponentInParent<ScrollView>()->SetPosition({0, y});
    Settle();
  };

  // Any position beyond the end stops at the end, so the last piece comes into view whatever the
  // list's height.
  scrollTo(1e6);
  TapAt(Box::Of(*LastShown("ItemGroupListParent/Face")).WorldRect().Center());
  const ItemRecord last = Mirror().SortEquipListByType(EquipType::Default).back();
  EXPECT_EQ(EquipCtrl::Instance().SelectEquipData->id, last->id);
  EXPECT_EQ(AllShown("ItemGroupListParent/SelectImg").size(), 1u);

  // At the top the selected piece has no row, and a row that showed it before must not bring its
  // mark along.
  scrollTo(0);
  EXPECT_THAT(AllShown("ItemGroupListParent/SelectImg"), testing::IsEmpty());
  scrollTo(1e6);
  EXPECT_EQ(AllShown("ItemGroupListParent/SelectImg").size(), 1u);
}

TEST_F(Workshop, TheServerRefusesWhatTheScreensWouldNotAsk) {
  OpenWith(1, 0);
  constexpr int kChoiceBox = 12003, kFragment = 30101, kLockedNode = 2105;
  server.Edit([&](server::Player& player) {
    // The lock makes the decompose request below fail, and the box is there for the requests that
    // use it wrongly.
    player.Item(swordId).lock = 1;
    player.Grant(kChoiceBox, 1);
  });
  StepUntil([] { return Mirror().GetItemCount(kChoiceBox) == 1; });
  using Helper = PlayerItemHelper;
  const int64_t stones = Mirror().GetPlayerItemDataById(kWhetstone)->id;
  const int64_t box = Mirror().GetPlayerItemDataById(kChoiceBox)->id;
  OrderedMap<int, int> twoPicks;
  // One box allows fewer than two picks, so this choice is refused although the fragment may be
  // picked.
  twoPicks[kFragment] = 2;
  // Each entry is a request that the panels would hold back, with the tip that the refusal must
  // show. The decompose requests show two rules: one locked piece refuses the whole list, stones
  // included, and entries for the same stack are added up, so twice 30 is too much for 50.
  const std::pair<std::function<Task<bool>()>, std::string> cases[] = {
      {[&] { return Helper::EquipLvlupAsync(swordId, kWhetstone, 1, 0, 2, 0); }, "强化消耗已变化"},
      {[&] { return Helper::EquipLvlupAsync(swordId, kChoiceBox, 1, 0, 2, 0); }, "不是强化材料"},
      {[&] { return Helper::EquipStarupAsync(swordId, "0"); }, "装备未强化满级无法升星"},
      {[&] { return Helper::EquipEncAsync(stones, 1, 0); }, "不是装备"},
      {[&] { return Helper::EquipEncAsync(swordId, 3, 0); }, "高级附魔粉尘不足"},
      {[&] { return Helper::EquipEncOptAsync(swordId, 1); }, "没有待确认的附魔"},
      {[&] { return Helper::OnDecompostItemAsync({{stones, 1}, {swordId, 1}}); }, "装备已锁定，无法分解"},
      {[&] { return Helper::OnDecompostItemAsync({{stones, 30}, {stones, 30}}); }, "道具不足"},
      {[&] { return Helper::OnUseItemAsync(stones, 1); }, "该道具无法使用"},
      {[&] { return Helper::OnUseItemAsync(box, -1); }, "道具不足"},
      {[&] { return Helper::OnUseItemAsync(box, 1); }, "请选满可选的数量"},
      {[&] { return Helper::OnUseItemAsync(box, 1, twoPicks); }, "选择的道具有误"},
      {[] { return PlayerSoldierTechHelper::SoldierTechUpLvAsync(kLockedNode); }, "未满足解锁条件"}};
  // Taken after the edits and before the first request, to prove at the end that no refusal
  // changed an item or the gold.
  const server::Account before = server.Read();
  for (const auto& [request, refusal] : cases) {
    request();
    StepSeconds(0.3f);
    EXPECT_EQ(LastTip(), refusal);
  }
  EXPECT_EQ(server.Read().items, before.items);
  EXPECT_EQ(Gold(), before.base->money);
}

class Bag : public Play {
 protected:
  static int ItemThatIsUsedAs(int use) {
    for (const Row<cfg::Item> item : Config().ItemDict) {
      // Gives the first item in the table with this use, or 0 if there is none.
      if (item->Used == use) return item->ID;
    }
    return 0;
  }
  void TapItem(int itemId) {
    const auto listed = Mirror().SortBagItemList(BagItemType::All);
    // The grid lists the items in Mirror's order, so an item's position there is the index of its
    // button. The item must be in the bag, otherwise the index lies past the last one.
    const auto place =
        std::ranges::find(listed, itemId, [](const ItemRecord& item) { return item->itemid; }) - listed.begin();
    Tap(fmt::format("BagPanel/ItemGroupListParent/SelectBtn[{}]", place));
  }
};

TEST_F(Bag, ABoxGivesWhatWasPickedAndCancelledPicksAreNotSentGallery) {
  EnterHall();
  Open(UINotifEnum::OPEN_BAG_PANEL);
  const int box = ItemThatIsUsedAs(3), boxes = Mirror().GetItemCount(box);
  TapItem(box);
  Tap("UseAmount/AddBtn");
  Picture("BagPanel");
  Tap("ItemUseBtn");
  // Two boxes allow two picks, so the third tap must not count: the text stays at 2/2.
  for (int tap = 0; tap < 3; ++tap) Tap("UseItemParent/AddBtn[1]");
  EXPECT_EQ(TextOf("ItemUseNumConfirmTxt"), "已选择数量:2/2");
  Picture("BagPanel_Choice");
  Tap("ItemUseConfirmBtn");
  EXPECT_EQ(Mirror().GetItemCount(box), boxes - 2);
  // The award panel is closed before the bag is used again.
  Open(UINotifEnum::CLOSE_AWARD_PANEL);

  TapItem(box);
  Tap("ItemUseBtn");
  // This pick is cancelled. The next item used is of another kind, and its request must not carry
  // the pick along.
  Tap("UseItemParent/AddBtn");
  Tap("ItemUseCancelBtn");
  const int energy = Mirror().PlayerBaseData->energy;
  TapItem(ItemThatIsUsedAs(2));
  Tap("ItemUseBtn");
  EXPECT_THAT(Received<pb::C2G_UseItem>().back().selectItems, testing::IsEmpty());
  EXPECT_GT(Mirror().PlayerBaseData->energy, energy);
}

TEST_F(Bag, SelectingAllKeepsAChosenAmountAndUntickingClearsIt) {
  EnterHall();
  Open(UINotifEnum::OPEN_BAG_PANEL);
  const int gold = Mirror().PlayerBaseData->money, stones = Mirror().GetItemCount(kWhetstone);
  Tap("ItemDecomposeBtn");
  Tap("SelectTog");
  Tap("SelectTog");
  EXPECT_EQ(TextOf("ItemDecomposeNumTxt"), "0");
  TapItem(kWhetstone);
  Tap("ItemDecomposePopupUseBtn");
  // The whetstone was already chosen with an amount of one. Selecting all adds the other items but
  // leaves that amount alone, so one whetstone goes and the rest of its stack is the last entry in
  // the bag.
  Tap("SelectTog");
  const int yield = ParseInt(TextOf("ItemDecomposeNumTxt"));
  Tap("ItemDecomposeBtn");
  EXPECT_EQ(Mirror().PlayerBaseData->money, gold + yield);
  EXPECT_EQ(Mirror().GetItemCount(kWhetstone), stones - 1);
  EXPECT_EQ(Mirror().SortBagItemList(BagItemType::All).size(), 1u);
}

TEST_F(Bag, TheDecomposeRequestListsTheItemsInTheOrderTheyWereChosen) {
  EnterHall();
  Open(UINotifEnum::OPEN_BAG_PANEL);
  const auto listed = Mirror().SortBagItemList(BagItemType::All);
  // With fewer than three items the places last, 1 and 0 would not be three different ones.
  ASSERT_GE(listed.size(), 3u);
  const auto choose = [this](size_t place) {
    Tap(fmt::format("BagPanel/ItemGroupListParent/SelectBtn[{}]", place));
    // Some items ask for an amount first and others are chosen by the tap alone, so the popup is
    // confirmed where it appears.
    if (IsShown("ItemDecomposePopupObj")) Tap("ItemDecomposePopupUseBtn");
  };
  Tap("ItemDecomposeBtn");
  const size_t last = listed.size() - 1;
  // The second tap on the second item takes it back out; selecting all then adds the rest in the grid's order.
  for (const size_t place : {last, size_t{1}, size_t{0}, size_t{1}}) choose(place);
  Tap("SelectTog");
  Tap("ItemDecomposeBtn");
  // With four items the taps leave 3 and 0, and selecting all adds 1 and 2, so the order is 3, 0,
  // 1, 2.
  std::vector<int64_t> expected{listed[last]->id, listed[0]->id}, sent;
  for (size_t place = 1; place < last; ++place) expected.push_back(listed[place]->id);
  const std::vector<pb::C2G_DecomposeItem> requests = Received<pb::C2G_DecomposeItem>();
  ASSERT_EQ(requests.size(), 1u);
  // In this request itemId carries the id of the owned entry, not the number of its config row.
  for (const pb::NormalItem& entry : requests[0].items) sent.push_back(entry.itemId);
  EXPECT_EQ(sent, expected);
}

TEST_F(Bag, PartOfAStackIsDecomposedForTheShownGoldGallery) {
  EnterHall();
  Open(UINotifEnum::OPEN_BAG_PANEL);
  const int gold = Mirror().PlayerBaseData->money, stones = Mirror().GetItemCount(kWhetstone);
  Tap("ItemDecomposeBtn");
  Tap("ItemDecomposeBtn");
  EXPECT_EQ(LastTip(), "未选择道具");
  TapItem(kWhetstone);
  // The amount starts at 1, so one press makes it 2.
  Tap("DecomposeAmount/AddBtn");
  Picture("BagPanel_Amount");
  Tap("ItemDecomposePopupUseBtn");
  const int yield = ParseInt(TextOf("ItemDecomposeNumTxt"));
  // Each whetstone brings 50 gold times its quality.
  EXPECT_EQ(yield, 2 * 50 * Config().GetItemDataByID(kWhetstone)->Quality);
  Picture("BagPanel_Decompose");
  Tap("ItemDecomposeBtn");
  EXPECT_EQ(Mirror().PlayerBaseData->money, gold + yield);
  EXPECT_EQ(Mirror().GetItemCount(kWhetstone), stones - 2);
  EXPECT_FALSE(IsShown("ItemDecomposeObj"));
}

TEST_F(Bag, EverySampleItemThatOffersAUseGivesSomething) {
  EnterHall();
  for (const Row<cfg::Item> item : Config().ItemDict) {
    // Items with 0 offer no use, and those with 3 are boxes that are refused without picks.
    if (item->Used == 0 || item->Used == 3) continue;
    SCOPED_TRACE(item->Name);
    const int owned = Mirror().GetItemCount(item->ID);
    server.Edit([&](server::Player& player) { player.Grant(item->ID, 1); });
    // The item has to be in Mirror before its id can be looked up for the request.
    StepUntil([&] { return Mirror().GetItemCount(item->ID) > owned; });
    PlayerItemHelper::OnUseItemAsync(Mirror().GetPlayerItemDataById(item->ID)->id, 1);
    Settle();
    EXPECT_EQ(Mirror().GetItemCount(item->ID), owned);
    EXPECT_TRUE(IsShown("GetAwardPanel"));
    // Closed so that the next item's check sees its own award panel and not this one.
    Open(UINotifEnum::CLOSE_AWARD_PANEL);
  }
}

using SoldierTraining = Play;

TEST_F(SoldierTraining, ANodeOpensOnceItsConditionHoldsGallery) {
  EnterHall();
  Open(UINotifEnum::OPEN_SOLDIER_TECH_PANEL);
  Tap("TogType[1]");
  const auto train = [this](int position, int times) {
    // Positions count from 1 and the buttons from 0.
    Tap(fmt::format("TechBtnPos[{}]", position - 1));
    for (int i = 0; i < times; ++i) {
      Tap("updateBtn");
      StepSeconds(0.3f);
    }
    Picture(fmt::format("SoldierTechPanel_Node{}", position));
    Tap("closeInfoBtn");
  };
  Tap("TogPage2LockBtn");
  EXPECT_EQ(LastTip(), "需要上级训练等级达到20");
  // Node 5 is still closed, so the press leaves its level at 0. Two levels of node 1 open it, and
  // the same press then counts.
  train(5, 1);
  EXPECT_EQ(Mirror().GetCurLvByID1(2105), 0);
  train(1, 2);
  train(5, 1);
  StepSeconds(2);
  // Two levels of node 1 and one of node 5 add up to 3.
  EXPECT_EQ(TextOf("PageText"), "Lv:3");
  Picture("SoldierTechPanel");
  Tap("BuffBtn");
  EXPECT_THAT(Texts("BuffAddPanel"), testing::IsSupersetOf({"骑兵总加成", "+16", "+2%"}));
  Picture("SoldierTechPanel_Total");

  // A new start and login read the levels back from the server, so this proves that they were kept
  // there.
  Relaunch();
  LogIn();
  EXPECT_EQ(Mirror().GetCurLvByID1(2101), 2);
}

}  // namespace
}  // namespace gw
