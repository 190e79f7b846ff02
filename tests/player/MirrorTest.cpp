/*
 * Checks how the player mirror takes in server data and what its screens then read, from bag,
 * heroes and rankings to energy and the server's clock. Each test loads only the table rows it
 * needs, feeds the mirror and compares its answers with the notifications and requests that the
 * fixture recorded. Records are shared, so several tests hold one across an update to see whether
 * it is changed in place, replaced or dropped.
 */
#include "platform/LocalChannelSdk.h"
#include "player/PropUtil.h"
#include "proto/Research.pb.h"
#include "tests/player/MirrorFixture.h"
#include "ui/Notices.h"

namespace gw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using MirrorState = MirrorFixture;

// Reads one field from each record, in the list's order, widened to int64_t so that item and hero
// ids compare alike.
template <class Record, class Field>
std::vector<int64_t> Each(const std::vector<Shared<Record>>& records, Field Record::* field) {
  std::vector<int64_t> values;
  for (const auto& record : records) values.push_back((*record).*field);
  return values;
}
auto Uids(const std::vector<ItemRecord>& items) { return Each(items, &pb::PlayerItemData::id); }
auto HeroIds(const std::vector<HeroRecord>& heroes) { return Each(heroes, &pb::PlayerHeroData::heroId); }

// The count comes before the level here, unlike in the record itself.
pb::PlayerItemData Item(int64_t uid, int itemId, int count = 1, int level = 0) {
  return {.id = uid, .itemid = itemId, .level = level, .itemNum = count};
}

TEST_F(MirrorState, ABasePushOverwritesInPlaceButKeepsTheClientsOwnFields) {
  // Shares the mirror's own record, so the checks on it below fail if a push swaps the object
  // instead of filling it.
  const Shared<PlayerBaseData> held = mirror.PlayerBaseData;
  held->skillPoint = 300;
  held->Towers = {1};
  const pb::PlayerBaseDataServer pushed{.userid = 77, .playerLevel = 6, .money = 9, .orderDetails = {1, 2}};
  mirror.UpdatePlayerBaseData(pushed);
  // Fields left out of the push are overwritten too, with their defaults; the skill points survive
  // because the server's message has no place for them.
  EXPECT_EQ(held->ToServer(), pushed);
  EXPECT_EQ(held->PlayerLevel, 6);
  EXPECT_EQ(held->skillPoint, 300);
  EXPECT_THAT(Notified(), ElementsAre("UPDATE_MAIN_RES", "REFRESH_CALL_PANEL"));
  EXPECT_THAT(Sent(), ElementsAre("game info"));

  // The channel hears of a new level only.
  mirror.UpdatePlayerBaseData(pushed);
  EXPECT_THAT(Notified(), ElementsAre("UPDATE_MAIN_RES", "REFRESH_CALL_PANEL"));
  EXPECT_THAT(Sent(), ElementsAre("game info"));
  EXPECT_THAT(LocalChannelSdk::Instance().calls, ElementsAre("UpdateRole"));
  EXPECT_EQ(LocalChannelSdk::Instance().lastRole.gameRoleLevel, "6");
}

TEST_F(MirrorState, BagChangesReuseFreedPlacesAndLeaveHeldRecordsAlive) {
  mirror.UpdatePlayerAllItemData({Item(1, 5), Item(2, 6), Item(3, 7, 0)});
  const ItemRecord held = mirror.GetPlayerItemDataByUid(1);
  // A count of zero in an update removes the item and frees its place. The third item came with
  // zero in the full list, and there it stays.
  held->itemNum = 0;
  mirror.UpdatePlayerItemData(held);
  EXPECT_EQ(LastBody<int64_t>(), 1);
  EXPECT_EQ(held->itemid, 5);

  mirror.UpdatePlayerItemData({Item(4, 6, 9), Item(8, 8, 0)});
  // Item 4 takes the first place, which item 1 had left. Item 8 arrives with a count of zero and
  // is not added.
  EXPECT_THAT(Uids(mirror.PlayerItemDic.Values()), ElementsAre(4, 2, 3));
  // Items 4 and 2 are both of kind 6, with 9 and 1 pieces. The answer is 9 and not the sum.
  EXPECT_EQ(mirror.GetItemCount(6), 9);
  EXPECT_THROW(*mirror.GetPlayerItemDataByUid(8), std::out_of_range);
  EXPECT_THAT(Notified(),
              ElementsAre("UPDATE_PLAYER_ALL_ITEM_DATA", "UPDATE_PLAYER_ITEM_DATA", "UPDATE_PLAYER_ITEM_DATA"));
}

TEST_F(MirrorState, AnUnknownHeroIsAFreshRecordThatIsNeverStored) {
  mirror.UpdatePlayerAllHeroData({{.heroId = 1, .heroLv = 9}});
  mirror.UpdatePlayerAllHeroPreData({{.heroId = 1}, {.heroId = 2}});
  // Hero 2 is known only from the preview list, so this gives a blank record outside the mirror.
  // Neither filling in its id nor passing it to an update makes it an owned hero.
  const HeroRecord stranger = mirror.GetPlayerHeroDataByID(2);
  stranger->heroId = 2;
  mirror.UpdatePlayerHeroData(stranger);
  EXPECT_EQ(mirror.GetPlayerHeroDataByID(2)->heroId, 0);
  EXPECT_THAT(Notified(), IsEmpty());

  mirror.UpdatePlayerHeroData(mirror.GetFirstHero());
  EXPECT_EQ(LastBody<int>(), 1);
  EXPECT_EQ(mirror.GetPlayerHeroDataByID2(1)->heroLv, 9);
  // Hero 1 is owned and therefore left out of the preview list.
  EXPECT_THAT(HeroIds(mirror.GetPlayerAllHeroPreList()), ElementsAre(2));
  EXPECT_THROW(PropUtil::GetHeroProp(3), std::invalid_argument);
}

TEST_F(MirrorState, ListsComeInTheirScreensOrders) {
  Load(
      "Creature",
      R"([{"ID":3,"Quality":2},{"ID":5,"Quality":4},{"ID":7,"Quality":5},{"ID":9,"Quality":4},{"ID":11,"Quality":4},{"ID":13,"Quality":5}])");
  mirror.UpdatePlayerAllHeroData({{.heroId = 9, .heroLv = 20},
                                  {.heroId = 3, .equipList = {0, 6}},
                                  {.heroId = 5, .heroLv = 20},
                                  {.heroId = 7},
                                  {.heroId = 11, .heroLv = 21},
                                  {.heroId = 13}});
  mirror.UpdatePlayerFormationData(FormationType::Pve, {7, 3});
  EXPECT_EQ(mirror.playerFormationDic.at(FormationType::Pve), "7|3|");
  // The line-up leads, 3 before 7 although 7 was placed first. Then come quality (13), level (11
  // with 21) and the lower id (5 before 9).
  EXPECT_THAT(HeroIds(mirror.GetSortHeroList(FormationType::Pve)), ElementsAre(3, 7, 13, 11, 5, 9));

  Load(
      "Item",
      R"([{"ID":1,"Type":1,"Type2":2,"Bagshow":1},{"ID":2,"Type":1,"Type2":3,"Bagshow":1},{"ID":3,"Type":1,"Type2":2,"Bagshow":1,"Quality":4},
                   {"ID":4,"Type":1,"Type2":2},{"ID":5,"Type":2,"Type2":3,"Bagshow":1},{"ID":6,"Type":2,"Type2":4,"Quality":3}])");
  mirror.UpdatePlayerAllItemData({Item(1, 1), Item(2, 2), Item(3, 3), Item(4, 4), Item(9, 5), Item(5, 5),
                                  Item(6, 5, 1, 2), Item(7, 6), Item(8, 99)});
  // Item 4 is not marked for the bag, item 8 has no table row, and equipment has its own lists. Of
  // the rest, the higher quality comes first.
  EXPECT_THAT(Uids(mirror.SortBagItemList(BagItemType::All)), ElementsAre(3, 2, 1));
  EXPECT_THAT(Uids(mirror.SortBagItemList(BagItemType::Material)), ElementsAre(3, 1));
  EXPECT_THAT(Uids(mirror.SortEquipListByType(EquipType::Default)), ElementsAre(7, 6, 9, 5));
  // Item 6 is a weapon too but is worn by hero 3, so it is missing here.
  EXPECT_THAT(Uids(mirror.SortEquipListByTypeExceptHeroEquip(EquipType::WEAPON)), ElementsAre(9, 5));
  EXPECT_EQ(mirror.GetEquipOwner(6), 3);
  // The 0 in hero 3's equipment is an empty slot and does not count.
  EXPECT_EQ(mirror.GetHeroEquipNum(), 1);
  EXPECT_EQ(mirror.GetEquipNumByQuality(3), 1);
}

TEST_F(MirrorState, PowerCountsTheLineUpWithWhatIsInTheBag) {
  Load("Creature", R"([{"ID":1},{"ID":2},{"ID":201,"HP":10}])");
  Load("Career", R"([{"ID":1,"CareerId":1}])");
  Load("EquipAdd", R"([{"ID":1}])");
  Load("Item", R"([{"ID":5,"Fighting":100}])");
  Load("SoldierAdd", R"([{"ID":1,"ID1":4,"Lv":1,"Effcet":"22:10"}])");
  EXPECT_EQ(mirror.GetTotalFightNum(), 0);

  const pb::HeroJobInfo job{1, 1};
  mirror.UpdatePlayerAllHeroData({{.heroId = 1, .equipList = {0, 8, 9}, .solderId = 201, .currentJob = job},
                                  {.heroId = 2, .solderId = 201, .currentJob = job}});
  mirror.UpdatePlayerAllItemData({Item(8, 5)});
  mirror.UpdateOneSoldierTech({4, 1});
  // Hero 1 alone brings 122, of which 100 is item 8. Equipment 9 is not in the bag and adds
  // nothing.
  EXPECT_EQ(mirror.GetTotalFightNum(), 122);
  mirror.UpdatePlayerFormationData(FormationType::Pve, {2, 1});
  // Hero 2 wears nothing and adds the other 22: 122 + 22 = 144.
  EXPECT_EQ(mirror.GetTotalFightNum(), 144);
  EXPECT_EQ(PropUtil::GetPVPHeroSoldierBaseProp(*mirror.GetFirstHero())[PropType::TroopsHp], 10);
}

TEST_F(MirrorState, ResearchSumsFollowTheCurrentLevels) {
  Load("Science", R"([{"Id":3,"Lvupconsume":"10:20:40"}])");
  mirror.UpdateAllPlayerTechData({{3, 2}, {3, 3}});
  // The later record of tech 3 wins, so its level is 3 and the two steps up to it cost 10 + 20 =
  // 30. The 40 is not yet spent.
  EXPECT_EQ(mirror.GetTotalUseTechPoints(), 30);

  Load(
      "SoldierAdd",
      R"([{"ID":1,"ID1":1,"Type1":7,"zuobiao":2},{"ID":2,"ID1":1,"Type1":7,"Lv":3,"zuobiao":2},{"ID":3,"ID1":2,"Type1":7,"zuobiao":1}])");
  mirror.UpdatePlayerSoldierTechList({{1, 3}});
  // Each tech gives the one row of its current level. Tech 2 has no record and counts as level 0,
  // and zuobiao 1 sorts it ahead of tech 1.
  EXPECT_THAT(mirror.GetCurAddTypeSoldierTechConfigList(7),
              ElementsAre(Config().SoldierAddDict.At(3), Config().SoldierAddDict.At(2)));
  EXPECT_EQ(mirror.GetCurPageLvSumByType1(7), 3);
}

TEST_F(MirrorState, DrawsAreKeptUntilTheAccountChanges) {
  Load("Skills", R"([{"ID":1,"skillid":1},{"ID":2,"skillid":1}])");
  mirror.SetChangerPlayerSkillBookDataDict({Share(pb::PlayerSkillData{1, 9})});
  // The 9 comes out as level 2; the table has two rows for this skillid.
  EXPECT_EQ(mirror.GetPlayerSkillBookDataList().at(1)->level, 2);

  const auto held = Share(pb::PlayerBuduiData{1001, 1, 1});
  mirror.UpDataLocalPlayerBuduiDataList({held, Share(pb::PlayerBuduiData{1001, 2, 5})});
  // The second record has the same id, so its values go into the record already held.
  EXPECT_EQ(held->buduiNum, 5);

  SetEvent(OneEventId::kSignIn, "3");
  mirror.ForgetAccount();
  // An unknown id gives a blank record whose level is 1, not 0.
  EXPECT_EQ(*mirror.GeBuduiDataById(1001), (pb::PlayerBuduiData{0, 1, 0}));
  EXPECT_TRUE(mirror.GetOneEventData().empty() && mirror.GetPlayerSkillBookDataList().empty());
}

TEST_F(MirrorState, AnAwardAnnouncesTheLevelItWillReach) {
  Load(
      "PlayerEXP",
      R"([{"Level":1},{"Level":2},{"Level":3},{"Level":4},{"Level":5,"Exp":100},{"Level":6,"Exp":150},{"Level":7,"Exp":200}])");
  mirror.PlayerBaseData->PlayerExp = 80;
  // Only entries of the form 1:16 are experience, here 19. With the 80 in hand that makes 99, one
  // short of the 100 that level 5 needs.
  mirror.ShowPlayerLevelUPByAward("1:12:500|2:16:500|1:16:19|", 0);
  // A second argument other than 0 is the experience itself, and the text is not counted: 80 + 1
  // stays below 100.
  mirror.ShowPlayerLevelUPByAward("1:16:500", 1);
  EXPECT_THAT(Notified(), IsEmpty());
  // Entries of the same kind add up: 80 + 19 + 1 = 100 reaches level 6 exactly.
  mirror.ShowPlayerLevelUPByAward("1:16:19|1:16:1", 0);
  EXPECT_THAT(LastBody<LevelUpInfo>(), testing::FieldsAre(5, 6));
  // 80 + INT32_MAX is more than an int can hold, and the announced level still stops at 7, the
  // last in the table.
  mirror.ShowPlayerLevelUPByAward("", INT32_MAX);
  EXPECT_THAT(LastBody<LevelUpInfo>(), testing::FieldsAre(5, 7));
}

TEST_F(MirrorState, TheServersClockRunsOnFromTheLogin) {
  clock->running += 100.9;
  mirror.SetServerTime(1'700'000'000);
  clock->running += 50;
  EXPECT_EQ(mirror.NowServerTime(), 1'700'000'050);
  // A Wednesday, 06:14:10 at UTC+8.
  EXPECT_TRUE(mirror.CheckServerTime("3,5:30:30,7:00:00"));
  // At UTC this moment is still Tuesday, 22:14:10, so a weekday taken without the shift of eight
  // hours would wrongly match.
  EXPECT_FALSE(mirror.CheckServerTime("2,0:0:0,23:59:59"));
  SetEvent(OneEventId::kMonthCards, "0+1700000051|0+0");
  EXPECT_TRUE(mirror.IsbuyYueka());
  // The card is valid while its end lies ahead: at ...050 it still is, at ...051, the end itself,
  // it no longer is.
  clock->running += 1;
  EXPECT_FALSE(mirror.IsbuyYueka() || mirror.IsbuyGaojiYueka());
}

TEST_F(MirrorState, EnergyIsOfferedAsAnItemThenForRisingPricesThenNotAtAll) {
  Load("configuration",
       R"([{"ID":1012,"Ids":2,"Ids1":"60"},{"ID":1013,"Ids":30.9,"Ids1":"50|100"},{"ID":1014,"Ids1":"150"}])");
  Load("Item", R"([{"ID":11004,"Name":"药水","Ids":"13:20"}])");
  Load("Language", R"([{"Keyid":"Energy_Error","Zhcn":"no more"}])");
  // The base is 60 and each level after the first adds 2: 60 + 19 * 2 = 98. Level 47 would give
  // 152 and is held at 150.
  EXPECT_EQ(mirror.GetPlayerMaxEnergy(20), 98);
  EXPECT_EQ(mirror.GetPlayerMaxEnergy(47), 150);

  int refreshes = 0;
  // Asks for the offer, accepts it as the player would by pressing yes, and returns its text.
  const auto accept = [&] {
    EXPECT_TRUE(mirror.CheckBuyEnergy([&] { ++refreshes; }));
    const auto offer = LastBody<NoticeAction>();
    offer.yes();
    return offer.centent;
  };
  // One purchase is already booked, so the second price applies. The gain of 30.9 is cut to 30.
  SetEvent(OneEventId::kEnergyPurchases, "1");
  server->agrees = false;
  accept();
  server->agrees = true;
  EXPECT_EQ(accept(), "是否花费100钻石购买30点体力?");
  // The refused purchase is neither booked nor followed by a refresh, so the next offer names the
  // same price. The accepted one raises the count to 2.
  EXPECT_THAT(Sent(), ElementsAre("buy 30 for 100", "buy 30 for 100", "save 5=2/0"));
  // Two purchases have used up both prices, so nothing is offered and the tip appears instead.
  EXPECT_FALSE(mirror.CheckBuyEnergy({}));
  EXPECT_EQ(LastBody<std::string>(), "no more");

  // An energy item goes before any purchase and is offered even when the purchases are used up.
  mirror.UpdatePlayerItemData({Item(4, 11004)});
  EXPECT_EQ(accept(), "是否使用药水获得20点体力?");
  EXPECT_THAT(Sent(), ElementsAre("use 4"));
  EXPECT_EQ(refreshes, 2);
}

TEST_F(MirrorState, RankingsHoldAHundredAndThePlayersOwnEntry) {
  const auto players = [](int firstId) {
    std::vector<pb::HighPlayerData> entries;
    // Ranks fall as the ids rise: the first entry has rank 150, the last has rank 1.
    for (int i = 0; i < 150; ++i) entries.push_back({.playerName = "old", .rankLv = 150 - i, .playerId = firstId + i});
    return entries;
  };
  SetEvent(OneEventId::kGuardRanking, "0", 12);
  mirror.SetHighPlayerDataListDict(players(1000));
  mirror.SetHighPlayerDataListDict(players(1));
  EXPECT_EQ(mirror.GetShouHuPlayerDataList().size(), 100u);
  // The first hundred to arrive are kept and then sorted by rank: the hundredth, id 1099, has rank
  // 51 and leads. The second list finds no room.
  EXPECT_EQ(mirror.GetShouHuPlayerDataList().front()->playerId, 1099);
  // The player's level comes from the Extend of the event, and rank -1 means not listed.
  EXPECT_EQ(*mirror._highPlayerData,
            (pb::HighPlayerData{.playerName = "me", .levels = 12, .rankLv = -1, .playerId = 77}));

  mirror.SetWujinpataHighPlayerDataListDict(players(1000));
  mirror.SetWujinpataHighPlayerDataListDict(players(1));
  // This list is replaced by each call. Id 77 has rank 150 - 76 = 74, and as the kept ranks start
  // at 51 its index is 23. The name is now the player's own.
  EXPECT_EQ(mirror.GetPataPlayerDataList().at(23)->playerName, "me");
  mirror.AddHighPlayerDataServer(7200, "");
  mirror.AddWujinpataDataServer(5900, "");
  // Results that are too high are lowered before they go out, to a limit of each ranking's own.
  EXPECT_THAT(Sent(), ElementsAre("guard 6000", "tower 5800"));
}

}  // namespace
}  // namespace gw
