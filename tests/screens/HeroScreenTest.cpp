/*
 * Drives the hero screens through a logged-in client against a test server and compares what the
 * widgets show with what the server stores. A test normally shapes the account with Begin, which
 * must run first because it also logs in and opens the panel, then taps nodes by path and reads
 * back texts, tips or the stored hero. HeroCtrl's static list and selection, the client's Mirror
 * and the server's account are the shared state that the expectations tie together. HeroGallery
 * walks through the same screens to take pictures of them.
 */
#include "config/HeroRules.h"
#include "engine/widgets/ScrollView.h"
#include "player/HeroCtrl.h"
#include "player/requests/PlayerHeroHelper.h"
#include "screens/heroes/hero/HeroEquipView.h"
#include "tests/support/Play.h"

namespace gw {
namespace {

using testing::ElementsAre;

constexpr int kGarrick = 101, kTuck = 106, kRagna = 109, kNeve = 111;
constexpr int kSmallPotion = 10101, kMedal = 10301, kGarrickFragment = 30101, kTuckFragment = 30106;
constexpr int kSword = 20413, kBow = 20423;

class HeroScreen : public Play {
 protected:
  // The account is prepared and changed before LogIn, so the client meets the edited state at its
  // login. The default change does nothing, and the default account is whatever an empty
  // PreparedAccount means.
  void Begin(
      int heroId, const std::function<void(server::Player&)>& change = [](auto&) {},
      const server::PreparedAccount& account = {}) {
    server.Prepare(account);
    server.Edit(change);
    LogIn(account);
    Open(UINotifEnum::OPEN_HERO_PANEL, heroId);
  }

  // The hero as the server holds it, which must be what the client holds.
  pb::PlayerHeroData Stored(int heroId) {
    // The list is copied so that the iterator taken from it stays valid until the hero is copied
    // out. The hero must be one that the account owns, since the result of find is dereferenced
    // unchecked, and so is the client's record.
    const auto heroes = server.Read().heroes;
    const pb::PlayerHeroData hero = *std::ranges::find(heroes, heroId, &pb::PlayerHeroData::heroId);
    EXPECT_EQ(hero, *Mirror().GetPlayerHeroDataByID(heroId));
    return hero;
  }

  std::string TipAfter(std::string_view path) {
    Tap(path);
    return LastTip();
  }

  // Whether the newest tip hides any part of what is shown there.
  bool IsCoveredByTheTip(std::string_view path) {
    // The box of the text's parent is measured, not that of the text alone. A tip must have been
    // shown before this is called.
    const Rect tip = Box::Of(*LastShown("TipsPanel/Text")->Parent()).WorldRect();
    // One overlapping node is enough for true, and a path at which nothing is shown gives false.
    return std::ranges::any_of(AllShown(path),
                               [&](const Ref<Node>& node) { return Box::Of(*node).WorldRect().Overlaps(tip); });
  }

  // Finds the cell from the client's own sorted list: the third spare weapon there is
  // equipItems[2] on the screen. This holds only under the weapon filter, which is why WeaponTog
  // is tapped before the cell. The equipment tab must be open already, and the piece must be
  // spare, or the index would be one past the last weapon.
  void TapSpare(int itemId) {
    const auto spare = Mirror().SortEquipListByTypeExceptHeroEquip(EquipType::WEAPON);
    const auto place = std::ranges::find(spare, itemId, [](const ItemRecord& piece) { return piece->itemid; });
    Tap("EquipTab/WeaponTog");
    Tap(fmt::format("EquipGroupListParent/equipItems[{}]/SelectBtn", place - spare.begin()));
  }
};

TEST_F(HeroScreen, ArrowsWalkTheHeroesByQualityThenLevelThenId) {
  // Level 31 puts 115 ahead of 111, which would otherwise come before it by id, so the walk starts
  // at the left end.
  Begin(115, [](server::Player& player) { player.Hero(115).heroLv = 31; });
  EXPECT_FALSE(IsShown("HeroPanel/LeftBtn"));
  Tap("HeroPanel/SoldierTog");
  std::vector<int> walked;
  // The size limit ends the loop even if the right arrow never hides.
  while (IsShown("HeroPanel/RightBtn") && walked.size() < HeroCtrl::playerHeroList.size()) {
    Tap("HeroPanel/RightBtn");
    walked.push_back(HeroCtrl::selectHeroData->heroId);
  }
  // Within a group of equal quality and level the ids rise, and they drop back where the next
  // group begins: 116 to 109, 114 to 101 and 108 to 105. With 115 in front, the fifteen steps
  // cover sixteen heroes.
  EXPECT_THAT(walked, ElementsAre(111, 113, 116, 109, 110, 112, 114, 101, 102, 103, 104, 108, 105, 106, 107));
  EXPECT_EQ(TextOf("SoldierTab/NameTxt"), Config().GetCreature(Stored(107).solderId)->Name);
  // Each step swaps the model, so a second child here would be one left over from an earlier hero.
  EXPECT_EQ(NodeAt("HeroPanel/ModelRoot")->ChildCount(), 1);
}

// A reset drops the hero behind the others of its quality; the arrows must lead from where it stands now.
TEST_F(HeroScreen, ArrowsFollowTheHeroWhenALevelChangeMovesItInTheOrder) {
  // The hero needs a level above 1, or there would be nothing to reset.
  Begin(kGarrick, [](auto&) {}, {.accountLevel = 20, .heroLevel = 10});
  const int first = HeroCtrl::playerHeroList.front()->heroId;
  Open(UINotifEnum::OPEN_HERO_PANEL, first);
  EXPECT_FALSE(IsShown("HeroPanel/LeftBtn"));
  Tap("HeroPanel/LvlupBtn");
  Tap("LevelPopup/ResetBtn");
  EXPECT_EQ(TipAfter("CommonPanel/确定"), "重置成功");
  Tap("LevelPopup/CloseBtn");

  // A reference to the live list, read after the reset, so it holds the new order.
  const auto& list = HeroCtrl::playerHeroList;
  const auto place = std::ranges::find(list, first, [](const HeroRecord& hero) { return hero->heroId; }) - list.begin();
  // Must stop the test on failure, because the next line reads the element at place - 1. If the
  // hero has moved from 0 to 3, the left arrow must lead to index 2 and the right one back to 3.
  ASSERT_GT(place, 0);
  const int before = list[place - 1]->heroId;
  const bool hasNext = place + 1 < std::ssize(list);
  EXPECT_EQ(IsShown("HeroPanel/RightBtn"), hasNext);
  Tap("HeroPanel/LeftBtn");
  EXPECT_EQ(HeroCtrl::selectHeroData->heroId, before);
  Tap("HeroPanel/RightBtn");
  EXPECT_EQ(HeroCtrl::selectHeroData->heroId, first);
}

TEST_F(HeroScreen, ReopeningOnATabShowsThatTabAloneAndTheHintShowsOnce) {
  Begin(kGarrick);
  EXPECT_TRUE(IsShown("InfoTab/FingerObj"));
  for (const auto& [style, tab] : {std::pair(HeroTab::Equipment, "EquipTab"), std::pair(HeroTab::RankUp, "RankTab")}) {
    // Set once for two openings, so the second one must come to the same tab without being told
    // again.
    HeroCtrl::OpenStyle = style;
    for (int opening = 0; opening < 2; ++opening) {
      Open(UINotifEnum::OPEN_HERO_PANEL, kGarrick);
      EXPECT_TRUE(IsShown(tab));
      EXPECT_FALSE(IsShown("InfoTab"));
      // HideRoot belongs with the rank tab here and must be gone on the equipment tab.
      EXPECT_EQ(IsShown("HideRoot"), style == HeroTab::RankUp);
    }
  }
  Tap("HeroPanel/InfoTog");
  EXPECT_FALSE(IsShown("InfoTab/FingerObj"));
}

TEST_F(HeroScreen, LevelsUpAsFarAsTheAccountAndResetsForCrystal) {
  Begin(kGarrick, [](auto&) {}, {.accountLevel = 5, .heroLevel = 1});
  const std::string power = TextOf("HeroPanel/FightNumTxt");
  const auto smallPotions = [] { return Mirror().GetItemCount(kSmallPotion); };
  // Counts both potion sizes in units of the small one, so 3 small and 2 of the next size make 13.
  // The refund can then be compared by worth, however it is divided between the two sizes.
  const auto potionsWorth = [&] { return smallPotions() + 5 * Mirror().GetItemCount(kSmallPotion + 1); };
  const int potions = smallPotions(), worth = potionsWorth();
  Tap("HeroPanel/LvlupBtn");
  // At level 1 there is nothing to give back, so the button only answers with the error text.
  EXPECT_EQ(TipAfter("LevelPopup/ResetBtn"), Config().GetLanguageByKey("HeroLvNot_Error"));
  EXPECT_EQ(TipAfter("LevelPopup/LvlUpBtn"), "升级成功");
  // The level takes two small potions, 200 experience together, and what is left after the need of
  // level 1 stays with the hero.
  EXPECT_EQ(Stored(kGarrick).heroExp, 200 - Config().GetExpLv(1)->Exp);
  EXPECT_EQ(TextOf("LevelPopup/ItemList/NumTxt"), std::to_string(potions - 2));
  EXPECT_NE(TextOf("HeroPanel/FightNumTxt"), power);
  EXPECT_EQ(NodeAt("LevelPopup/ModelRoot")->ChildCount(), 1);

  EXPECT_EQ(TipAfter("LevelPopup/OnekeyLvlupBtn"), "一键升级成功");
  EXPECT_EQ(TextOf("InfoTab/LvlTxt"), "Lv.5/5");
  EXPECT_EQ(TipAfter("LevelPopup/LvlUpBtn"), "已达等级上限，提升账号等级可提升等级上限");
  EXPECT_EQ(TipAfter("LevelPopup/OnekeyLvlupBtn"), Config().GetLanguageByKey("LevelUpMax"));
  // Two requests, one from the single level-up and one from the one-key button. The two taps at
  // the limit were answered by the client without asking the server.
  EXPECT_EQ(Received<pb::C2G_HeroUpLevel>().size(), 2u);

  const int crystal = Mirror().PlayerBaseData->crystal;
  Tap("LevelPopup/ResetBtn");
  EXPECT_EQ(TipAfter("CommonPanel/确定"), "重置成功");
  EXPECT_EQ(Stored(kGarrick).heroLv, 1);
  // The reset costs 200 crystal, so the balance is read just before it.
  EXPECT_EQ(TextOf("HeroPanel/GemTxt"), std::to_string(crystal - 200));
  EXPECT_EQ(potionsWorth(), worth);
}

TEST_F(HeroScreen, RanksUpForWhatItShowsUntilTheLastRank) {
  // Leaves five medals, which decides the numbers below: the first rank takes 2 (5/2), the second
  // needs 4 and finds 3 (3/4), and one more medal makes it 4/4.
  Begin(kGarrick, [](server::Player& player) { player.Charge(kMedal, 195); });
  Tap("HeroPanel/UpgradeTog");
  EXPECT_EQ(TextOf("RankTab/ItemList/NumTxt"), "5/2");
  std::vector<std::string> preview;
  // Kept before the rank-up, because the tab moves on to the next step's gains as soon as it
  // succeeds.
  for (int stat = 0; stat < 6; ++stat) preview.push_back(TextOf(fmt::format("RankTab/AddTxts[{}]", stat)));
  EXPECT_EQ(preview[1], "+7");
  Tap("RankTab/OptBtn");
  EXPECT_THAT(tips, testing::Contains("升阶成功"));
  // The rows are running totals: the result shows what the step gave, as the preview did.
  for (int stat = 0; stat < 6; ++stat) EXPECT_EQ(TextOf(fmt::format("RankResult/AddTxts[{}]", stat)), preview[stat]);
  Tap("RankResult/CloseBtn");
  EXPECT_EQ(TextOf("RankTab/AddTxts[1]"), "+7");
  EXPECT_EQ(TextOf("RankTab/ItemList/NumTxt"), "3/4");
  EXPECT_EQ(TipAfter("RankTab/OptBtn"), "道具不足");

  server.Edit([](server::Player& player) { player.Grant(kMedal, 1); });
  // The medal is granted behind the client's back, so the test waits until the tab shows it before
  // tapping.
  StepUntil([&] { return TextOf("RankTab/ItemList/NumTxt") == "4/4"; });
  Tap("RankTab/OptBtn");
  Tap("RankResult/CloseBtn");
  // Two steps up from rank 1 reach 3, the last rank, where MaxOptBtn leads on to the career tree.
  EXPECT_EQ(Stored(kGarrick).hasJobs.at(0).rank, 3);
  Tap("RankTab/MaxOptBtn");
  EXPECT_TRUE(IsShown("UpgradePanel"));
}

TEST_F(HeroScreen, StarsUpToTheTopAndThenSalvagesTheFragments) {
  // One stage short of the sixth star: the first tap fills the last stage and the second brings
  // the star.
  Begin(kGarrick, [](server::Player& player) {
    player.Hero(kGarrick).starLevel = 5;
    player.Hero(kGarrick).starChildLevel = 5;
  });
  Tap("HideRoot/BreakBtn");
  // The text reads stock/cost, so "120/20" would have to become a stock of 100 after one tap.
  const std::vector<int> stockAndCost = ParseInts(TextOf("StarPopup/ItemNumTxt"), '/');
  EXPECT_EQ(TipAfter("StarPopup/BreakBtn"), "升星子阶段成功");
  EXPECT_EQ(ParseInts(TextOf("StarPopup/ItemNumTxt"), '/').at(0), stockAndCost[0] - stockAndCost[1]);
  EXPECT_EQ(TipAfter("StarPopup/BreakBtn"), "升星成功");
  // The talent gained is the sixth star's line of the list, whose bonus the hero now has.
  EXPECT_EQ(TextOf("StarResult/PropTxt"), "生命+600");
  EXPECT_EQ(TextOf("StarResult/PropTxt"), TextOf("StarPopup/PropDescTxt[5]"));
  Tap("StarResult/CloseBtn");
  // The sixth star has stages of its own, and only when they are filled does the hero count as
  // complete and his fragments become salvageable.
  for (int stage = 0; stage < kStagesPerStar; ++stage) Tap("StarPopup/BreakBtn");
  EXPECT_TRUE(HasAllStars(Stored(kGarrick)));

  // Worked out after the last star-up, since those taps spend Garrick's fragments. Tuck is at the
  // top from the start, so his 200 count too.
  const int yield = Mirror().GetItemCount(kGarrickFragment) * SalvageValue(Config(), kGarrickFragment) +
                    200 * SalvageValue(Config(), kTuckFragment);
  Tap("HeroPanel/DecomposBtn");
  EXPECT_EQ(TipAfter("SalvagePopup/OptBtn"), "没有选择");
  Tap("SalvagePopup/HeroNormalItem/SelectBtn");
  Tap("SalvagePopup/全选");
  EXPECT_EQ(TextOf("SalvagePopup/ItemNumTxt"), std::to_string(yield));
  EXPECT_EQ(TipAfter("SalvagePopup/OptBtn"), "分解成功");
  EXPECT_EQ(TextOf("HeroPanel/PieceTxt"), std::to_string(200 + yield));
  EXPECT_EQ(NodeAt("SalvagePopup/ItemList")->ChildCount(), 0);
  Tap("SalvagePopup/CloseBtn");
  // With every fragment gone, the button answers with a tip.
  EXPECT_EQ(TipAfter("HeroPanel/DecomposBtn"), "碎片不足");
}

TEST_F(HeroScreen, TipsLeaveWhatTheyReportOnInSight) {
  Begin(kGarrick, [](server::Player& player) {
    player.Hero(kGarrick).starLevel = 1;
    player.Hero(kGarrick).starChildLevel = 5;
    player.Charge(kMedal, 195);
  });
  const auto expectInSight = [this](std::string_view tip, std::vector<std::string_view> paths) {
    // The text is compared first, so that the places are measured against the tip that was meant
    // and not an older one.
    EXPECT_EQ(LastTip(), tip);
    for (const std::string_view path : paths) EXPECT_FALSE(IsCoveredByTheTip(path)) << tip << " covers " << path;
  };
  Tap("HideRoot/BreakBtn");
  Tap("StarPopup/BreakBtn");
  expectInSight("升星子阶段成功", {"StarPopup/StarImgList", "StarPopup/StarObjList1", "StarPopup/StarPropTxt"});
  Tap("StarPopup/BreakBtn");
  expectInSight("升星成功", {"StarResult/Head1", "StarResult/Head2", "StarResult/PropTxt", "StarResult/Skill2"});
  Tap("StarResult/CloseBtn");
  Tap("StarPopup/CloseBtn");
  Tap("HeroPanel/UpgradeTog");
  Tap("RankTab/OptBtn");
  // The rank tab lies behind the result, yet its numbers and name must stay clear of the tip as
  // well.
  expectInSight("升阶成功", {"RankResult/AddTxts", "RankResult/StarObjList", "RankTab/AddTxts", "RankTab/NameTxt"});
}

TEST_F(HeroScreen, SkillsGoIntoTheFirstEmptySlotAndOnlyOnce) {
  Begin(kGarrick);
  // The details' own icon offers to load the skill, even before the skill page was ever drawn.
  Tap("InfoTab/SkillSlots/SelectBtn");
  // Neither button may show until the icon inside the details is tapped.
  EXPECT_FALSE(IsShown("LoadSkillBtn") || IsShown("UnloadSkillBtn"));
  Tap("SkillDetails/SelectBtn");
  EXPECT_EQ(TipAfter("LoadSkillBtn"), "已经配置");

  // Leaves the shared choice on another page beforehand; the tap on the details' button must still
  // lead to the skills.
  HeroCtrl::curOpt = HeroOpt::Upgrade;
  Tap("InfoTab/OptBtn");
  Tap("SkillList/SelectBtn[1]");
  EXPECT_EQ(TipAfter("LoadSkillBtn"), "配置成功");
  EXPECT_FALSE(IsShown("InfoTab"));
  Tap("SkillPage/Slots/SelectBtn");
  Tap("UnloadSkillBtn");
  // The slots go from 421, 0, 0 to 421, 422, 0 with the load, and to 0, 422, 0 once the first is
  // emptied. The others do not move up, and the next skill loaded fills the gap in front, not the
  // free slot at the end.
  EXPECT_THAT(Stored(kGarrick).skills, ElementsAre(0, 422, 0));
  Tap("SkillList/SelectBtn");
  Tap("LoadSkillBtn");
  EXPECT_THAT(Stored(kGarrick).skills, ElementsAre(421, 422, 0));
}

TEST_F(HeroScreen, OnlyAnUnlockedSoldierCanBeChosen) {
  Begin(kGarrick);
  Tap("HeroPanel/SoldierTog");
  // Index 2 is still locked and can be looked at but offers no button; index 1 is soldier 231.
  Tap("SoldierList/SelectBtn[2]");
  EXPECT_FALSE(IsShown("SoldierList/OptBtn"));
  Tap("SoldierList/SelectBtn[1]");
  EXPECT_EQ(TipAfter("SoldierList/OptBtn"), "配置成功");
  EXPECT_EQ(Stored(kGarrick).solderId, 231);
  EXPECT_THAT(notifications, testing::Contains(UINotifEnum::HERO_CHANGE_SOLDIER));
}

TEST_F(HeroScreen, WearsOnlyEquipmentOfItsKindAndTakesItOff) {
  Begin(kGarrick);
  const int weapon = static_cast<int>(EquipType::WEAPON);
  Tap("HeroPanel/EquipTog");
  TapSpare(kBow);
  EXPECT_EQ(TipAfter("Comparison/LoadBtn"), "装备类型不符，无法穿戴");
  // A tap beside the comparison closes it, so that the cells below can be reached again.
  TapAt({900, 0});
  TapSpare(kSword);
  // He already wears a weapon, so the worn piece is shown beside the spare one.
  EXPECT_TRUE(IsShown("Comparison/HeroEquipObj"));
  EXPECT_EQ(TipAfter("Comparison/LoadBtn"), "穿戴成功");
  // The slot holds the uid of one piece, not its item id, so the piece is looked up first.
  EXPECT_EQ(Mirror().GetPlayerItemDataByUid(Stored(kGarrick).equipList.at(weapon))->itemid, kSword);

  Tap("HeroEquipList/SelectBtn");
  EXPECT_FALSE(IsShown("Comparison/BagEquipObj"));
  EXPECT_EQ(TipAfter("Comparison/UnloadBtn"), "卸下成功");
  // A uid of 0 marks an empty slot. The sword is then spare again, and choosing it shows no worn
  // piece to compare with.
  EXPECT_EQ(Stored(kGarrick).equipList.at(weapon), 0);
  TapSpare(kSword);
  EXPECT_FALSE(IsShown("Comparison/HeroEquipObj"));
}

// Only the rows in view exist, so the last spare piece is drawn when its row scrolls in.
TEST_F(HeroScreen, ALongSpareListShowsItsLastPieceWhenScrolledTo) {
  Begin(kGarrick, [](server::Player& player) {
    for (int piece = 0; piece < 120; ++piece) player.GrantEquipment(kSword).level = 5;
    // A single level 1 sword among 120 of level 5 makes the end of the list recognisable.
    player.GrantEquipment(kSword).level = 1;
  });
  Tap("HeroPanel/EquipTog");
  EXPECT_LT(NodeAt("EquipGroupListParent")->ChildCount(), 20);
  Picture("HeroEquipTabLongList");
  // The offset is far beyond the content and relies on the view to stop at its end. Settle then
  // gives the last rows time to be drawn.
  NodeAt("EquipGroupListParent")->GetComponentInParent<ScrollView>()->SetPosition({0, 1e6});
  Settle();

  TapAt(Box::Of(*LastShown("EquipGroupListParent/StarObjList")).WorldRect().Center());
  const ItemRecord last = Mirror().SortEquipListByTypeExceptHeroEquip(EquipType::Default).back();
  EXPECT_EQ(TextOf("BagEquipObj/LvTxt"), fmt::format("Lv.{}", last->level));
  EXPECT_EQ(TextOf("BagEquipObj/NameTxt"), Config().GetItemDataByID(last->itemid)->Name);
  // A level 5 here would mean that the tap had landed on one of the 120 alike and not on the last
  // piece.
  EXPECT_NE(TextOf("BagEquipObj/LvTxt"), "Lv.5");
}

// The rows are reused from tab to tab, and an empty cell must not keep the mark of a piece that it showed before.
TEST_F(HeroScreen, OnlyFilledCellsAreMarkedAsUnwearableAfterATabChange) {
  Begin(kGarrick);
  Tap("HeroPanel/EquipTog");
  const auto marked = [this] { return AllShown("EquipGroupListParent/MaskImg"); };
  // Without marks on the first tab there would be nothing for a reused cell to keep, and the rest
  // would prove nothing.
  ASSERT_THAT(marked(), testing::Not(testing::IsEmpty()));
  Tap("EquipTab/WeaponTog");
  const std::vector<Ref<Node>> marks = marked();
  EXPECT_THAT(marks, testing::Not(testing::IsEmpty()));
  // The mark's parent is the cell, and its active image tells that the cell holds a piece.
  for (const Ref<Node>& mark : marks) EXPECT_TRUE(mark->Parent()->GetComponent<HeroEquipItem>()->Img->ActiveSelf());
}

TEST_F(HeroScreen, APieceLockedInTheComparisonCannotBeDecomposedUntilItIsUnlocked) {
  Begin(kGarrick);
  // Carries the piece in the open comparison over to the workshop, so a spare piece must be
  // selected before each call.
  const auto decomposeInWorkshop = [this] {
    Tap("BagEquipObj/OptBtn");
    Tap("DecomposeTog");
    Tap("EquipDecomposeView/OptBtn");
  };
  Tap("HeroPanel/EquipTog");
  // Counts filled cells by their star lists, for the comparison with the count after the
  // decomposition.
  const auto spareCells = [this] { return AllShown("EquipGroupListParent/StarObjList").size(); };
  TapSpare(kSword);
  const size_t spare = spareCells();
  // The buttons are named after the state they show: UnlockBtn is there while the piece is
  // unlocked, and tapping it locks the piece and brings up LockBtn.
  EXPECT_EQ(TipAfter("BagEquipObj/UnlockBtn"), "加锁成功");
  EXPECT_TRUE(IsShown("BagEquipObj/LockBtn"));
  EXPECT_FALSE(IsShown("HeroEquipObj/LockBtn"));
  decomposeInWorkshop();
  EXPECT_EQ(LastTip(), "装备已锁定，无法分解");
  Tap("EquipPanel/CloseBtn");

  TapSpare(kSword);
  EXPECT_EQ(TipAfter("BagEquipObj/LockBtn"), "解锁成功");
  decomposeInWorkshop();
  // Unlike the locked piece, which is refused at once, an unlocked one is asked about first, and
  // the tip follows the confirmation.
  EXPECT_EQ(TipAfter("CommonPanel/确定"), "分解成功");
  Tap("EquipPanel/CloseBtn");
  EXPECT_EQ(spareCells(), spare - 1);
}

TEST_F(HeroScreen, AWornPieceLevelledInTheWorkshopShowsInItsSlotAndInThePower) {
  Begin(kGarrick);
  const std::string power = TextOf("HeroPanel/FightNumTxt");
  // Slot 3 is the one behind the first button of HeroEquipList, which is tapped below. Its level
  // is read before the workshop raises it.
  const int level = Mirror().GetPlayerItemDataByUid(Stored(kGarrick).equipList.at(3))->level;
  Tap("HeroPanel/EquipTog");
  Tap("HeroEquipList/SelectBtn");
  Tap("HeroEquipObj/OptBtn");
  Tap("EquipPanel/LvlupBtn");
  StepSeconds(0.3f);
  Tap("DecomposeTog");
  EXPECT_EQ(TipAfter("EquipDecomposeView/OptBtn"), "已穿戴，无法分解");
  Tap("EquipPanel/CloseBtn");
  EXPECT_EQ(TextOf("HeroEquipList/LvTxt"), fmt::format("Lv.{}", level + 1));
  Tap("HeroPanel/InfoTog");
  EXPECT_NE(TextOf("HeroPanel/FightNumTxt"), power);
}

TEST_F(HeroScreen, TransfersAlongTheTreeAndBackAtTheirPrices) {
  Begin(kGarrick);
  const int64_t gold = Mirror().PlayerBaseData->money;
  const auto choose = [&](int node) {
    Tap(fmt::format("RoadObj2/SelectBtn[{}]", node));
    Tap("UpgradePanel/OptBtn");
  };
  Tap("HeroPanel/UpgradeBtn");
  EXPECT_EQ(TipAfter("UpgradePanel/OptBtn"), "您已经所处当前职业");
  // Node 2 cannot be reached before node 1, so this choice ends in a notice with a single button.
  choose(2);
  Tap("OptStyleBtn1_1");
  // Each text is the new total with the change in brackets: 528 + 792 = 1320, and going back to
  // the first node takes off the whole 1320.
  for (const auto& [node, firstChange] : {std::pair(1, "528(528)"), {2, "1320(792)"}, {0, "0(-1320)"}}) {
    choose(node);
    EXPECT_EQ(TipAfter("OptStyleBtn2_2"), "转职成功");
    EXPECT_EQ(TextOf("DoneObj/propTxts"), firstChange);
    Tap("DoneBtn");
  }
  EXPECT_EQ(Mirror().PlayerBaseData->money, gold - 3000 - 20000 - 1000);
  // Going back forgets nothing: all three careers stay learnt.
  EXPECT_EQ(Stored(kGarrick).hasJobs.size(), 3u);
}

TEST_F(HeroScreen, TheServerRefusesWhatTheScreensWouldNotAsk) {
  // Account level 1 already puts the hero at his level limit, and too low for a rank-up.
  Begin(kGarrick, [](auto&) {}, {.accountLevel = 1});
  using Helper = PlayerHeroHelper;
  const auto uidOf = [](int itemId) { return Mirror().GetPlayerItemDataById(itemId)->id; };
  const int64_t worn = Stored(kGarrick).equipList.at(3);
  // Calls the request helpers directly, past the checks of the screens. The lambdas put off each
  // request until the loop. Among the cases are a price that does not match the transfer, a piece
  // that another hero wears, and one fragment stack listed twice.
  const std::pair<std::function<Task<bool>()>, std::string> cases[] = {
      {[] { return Helper::HeroUpLevelAsync(kGarrick, pb::HeroUpLevelType::UpAll, 0); }, "已达等级上限"},
      {[] { return Helper::HeroUpRankAsync(kGarrick); }, "等级不足"},
      {[] { return Helper::HeroUpStarLevelAsync(kTuck); }, "已达最高星级"},
      {[] { return Helper::HeroTransferAsync(kGarrick, 1012, "12:1"); }, "转职消耗不符"},
      {[] { return Helper::HeroTransferAsync(kGarrick, 1022, "10311:1|12:3000"); }, "尚未习得前置职业"},
      {[] { return Helper::HeroChangeSkillAsync(kGarrick, 444, 1); }, "技能尚未解锁"},
      {[] { return Helper::HeroChangeSkillAsync(kGarrick, 422, 3); }, "技能栏位无效"},
      {[] { return Helper::HeroChangeSoldierAsync(kGarrick, 213); }, "士兵尚未解锁"},
      {[&] { return Helper::HeroChangeEquipAsync(kRagna, worn, 3); }, "装备已被穿戴"},
      {[&] { return Helper::HeroChangeEquipAsync(kGarrick, uidOf(kSword), 4); }, "装备栏位无效"},
      {[&] { return Helper::HeroDebrisSalvageAsync({uidOf(kGarrickFragment)}); }, "只能分解六星英雄的碎片"},
      {[&] { return Helper::HeroDebrisSalvageAsync({uidOf(kTuckFragment), uidOf(kTuckFragment)}); }, "道具不存在"}};
  const server::Account before = server.Read();
  for (const auto& [request, refusal] : cases) {
    request();
    Settle();
    EXPECT_EQ(LastTip(), refusal);
  }
  // Twelve refusals must leave heroes and items exactly as they were in the copy taken before the
  // first.
  EXPECT_EQ(server.Read().heroes, before.heroes);
  EXPECT_EQ(server.Read().items, before.items);
}

TEST_F(HeroScreen, ThePreviewWalksTheHeroesNotOwnedAndTheirTreesAreReadOnly) {
  EnterHall({.kind = Kind::Fresh});
  Open(UINotifEnum::OPEN_HERO_PRE_PANEL, 116);
  EXPECT_FALSE(IsShown("HeroPrePanel/LeftBtn"));
  Tap("HeroPrePanel/RightBtn");
  EXPECT_EQ(TextOf("HeroPrePanel/NameTxt"), Config().GetCreature(115)->Name);
  Tap("HeroPrePanel/UpgradeBtn");
  EXPECT_FALSE(IsShown("UpgradePanel/OptBtn"));
  EXPECT_EQ(AllShown("RoadObj2/MaskImg").size(), 5u);

  // Empties the preview data on the client only. The panel must then open without a model, and the
  // career tree must still come up.
  Mirror().UpdatePlayerAllHeroPreData({});
  Open(UINotifEnum::OPEN_HERO_PRE_PANEL, 116);
  EXPECT_EQ(NodeAt("HeroPrePanel/ModelRoot")->ChildCount(), 0);
  Tap("HeroPrePanel/UpgradeBtn");
  EXPECT_TRUE(IsShown("RoadObj2"));
}

// Takes pictures of the hero screens in their various states. It makes no expectations of its own
// beyond those of the helpers it calls, and reuses Begin and TapSpare from HeroScreen.
class HeroGallery : public HeroScreen {
 protected:
  void Visit(std::string_view path, std::string_view picture) {
    Tap(path);
    Pose(picture);
  }

  // Once the tips have faded.
  void Pose(std::string_view picture) {
    StepSeconds(3);
    Picture(picture);
  }
};

TEST_F(HeroGallery, TabsAndPopups) {
  // With the stages at 5, two taps on BreakBtn are enough to reach the star result.
  Begin(kGarrick, [](server::Player& player) { player.Hero(kGarrick).starChildLevel = 5; });
  Pose("HeroPanel_Info");
  Tap("InfoTab/OptBtn");
  Visit("SkillList/SelectBtn[1]", "HeroPanel_Skills");
  Visit("HeroPanel/EquipTog", "HeroPanel_Equipment");
  TapSpare(kSword);
  Pose("HeroPanel_Comparison");
  TapAt({900, 0});
  Tap("HeroPanel/SoldierTog");
  Visit("SoldierList/SelectBtn[1]", "HeroPanel_Soldiers");
  Visit("HeroPanel/LvlupBtn", "HeroPanel_LevelUp");
  Tap("LevelPopup/CloseBtn");
  Visit("HideRoot/BreakBtn", "HeroPanel_StarUp");
  Tap("StarPopup/BreakBtn");
  Visit("StarPopup/BreakBtn", "HeroPanel_StarUpResult");
  // Tuck has all his stars, so his fragments can be salvaged, and two rank-ups take him to the
  // last rank.
  Open(UINotifEnum::OPEN_HERO_PANEL, kTuck);
  Tap("HeroPanel/DecomposBtn");
  Visit("SalvagePopup/全选", "HeroPanel_Salvage");
  Tap("SalvagePopup/CloseBtn");
  Visit("HeroPanel/UpgradeTog", "HeroPanel_RankUp");
  Tap("RankTab/OptBtn");
  Tap("RankResult/CloseBtn");
  Visit("RankTab/OptBtn", "HeroPanel_RankUpResult");
  Visit("RankResult/CloseBtn", "HeroPanel_LastRank");
  Visit("RankTab/MaxOptBtn", "UpgradePanel_OneRoad");
}

TEST_F(HeroGallery, CareerTree) {
  Begin(kGarrick);
  Tap("HeroPanel/UpgradeBtn");
  // Skips node 1 on purpose, to get the notice that the transfer is not possible yet.
  Tap("RoadObj2/SelectBtn[2]");
  Visit("UpgradePanel/OptBtn", "UpgradePanel_CannotTransfer");
  Tap("OptStyleBtn1_1");
  Visit("RoadObj2/SelectBtn[1]", "UpgradePanel_TwoRoads");
  Visit("UpgradePanel/SkillList/SelectBtn", "UpgradePanel_Skill");
  TapAt({900, 0});
  Visit("UpgradePanel/SoldierList/SelectBtn", "UpgradePanel_Soldier");
  TapAt({900, 0});
  Visit("UpgradePanel/OptBtn", "UpgradePanel_Cost");
  Visit("OptStyleBtn2_2", "UpgradePanel_Done");
}

TEST_F(HeroGallery, Preview) {
  EnterHall({.kind = Kind::Fresh});
  Open(UINotifEnum::OPEN_HERO_PRE_PANEL, kNeve);
  Pose("HeroPrePanel");
}

}  // namespace
}  // namespace gw
