/*
 * Plays a client against a running server and checks which requests it grants, what it charges and
 * stores for them, and what it refuses. Most tests enter a role, shape its account or the tables
 * through Edit, send requests through the peer, and then compare the answer with the stored
 * account. The clock stands where a test last set it, so energy, attempts and day changes follow
 * from exact times. Steps within a test build on each other: a refusal is usually followed by the
 * same request once its condition is met, to show that nothing else stood in the way. The payment
 * tests instead post signed JSON notices over HTTP and watch the account's paid total.
 */
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "config/CardDraws.h"
#include "config/DailyEvents.h"
#include "config/Kinds.h"
#include "config/NewRole.h"
#include "config/OneEventId.h"
#include "config/SkillConversion.h"
#include "config/TroopDraws.h"
#include "config/Tunables.h"
#include "engine/core/Signature.h"
#include "tests/server/ServerTest.h"

namespace gw::server {
namespace {

// Wraps the requests that the tests repeat most. Each helper works on the one peer and role of the
// base fixture, so a test must have entered or logged in before it asks for an award or a sync.
class ServerRules : public ServerTest {
 protected:
  // The meaning of otherId depends on the type: it is the price for an energy purchase,
  // kSweptLevel for a sweep, and the way of paying for a troop draw.
  pb::G2C_GetAwardByConfig Award(ConfigGetAward type, int id, int otherId, const std::string& otherAward = "",
                                 std::vector<int> drawnCards = {}) {
    return peer.Call(pb::C2G_GetAwardByConfig{static_cast<int>(type), id, otherId, otherAward, std::move(drawnCards)});
  }
  // The clock is set before the request, so the answer is worked out at that time, and it stays
  // there for whatever the test does next.
  pb::G2C_GetResTime SyncAt(int64_t time) {
    server->SetTime(time);
    return peer.Call(pb::C2G_GetResTime{});
  }
  // Copies the record out of the callback, so a test compares a snapshot and cannot change the
  // account through it.
  pb::PlayerOneEventDataServer Event(int id) {
    pb::PlayerOneEventDataServer event;
    server->Edit([&](Player& player) { event = player.Event(id); });
    return event;
  }
};

// Rewards are checked against a second role that is granted the expected sum directly, so the
// figures of the tables need not be repeated here.
TEST_F(ServerRules, ALevelPaysItsOneTimeRewardsOnce) {
  constexpr int id = 13;  // It has one challenge.
  Enter({.kind = Kind::Fresh, .pveMaxLevel = id});
  server->Prepare({.kind = Kind::Fresh, .name = "twin", .nickName = "双子"});
  cfg::Migong level;
  server->Edit([&](Player& player) { level = *player.tables.GetMigongDataById(id); });
  // The first group is paid for each win and each sweep, the second and third for the first win
  // alone; the challenge's reward comes from another column and is also paid once.
  const std::vector<std::string> groups = Split(level.BossReward, '#');
  const std::string challenge = Split(level.Showitem, '|').at(0);
  const Account start = server->Read();

  // The role stands at this level without having cleared it, so neither the level after it nor a
  // sweep of it is open yet.
  EXPECT_NE(Award(ConfigGetAward::PveTonguan, id + 1, 0).error, 0);
  EXPECT_NE(Award(ConfigGetAward::PveTonguan, id, kSweptLevel).error, 0);
  EXPECT_NE(Award(ConfigGetAward::PveTonguan, id, 1, "1:11:99999").error, 0);  // Refused after the charge.
  // Comparing whole accounts shows that the third request, which fails late, also gave back what
  // it had charged.
  EXPECT_EQ(server->Read(), start);

  // The same win is sent twice. The second neither moves the campaign on nor pays the one-time
  // groups again, but it does cost energy.
  EXPECT_EQ(Award(ConfigGetAward::PveTonguan, id, 1, challenge).playerBase->pveMaxLevel, id + 1);
  EXPECT_EQ(Award(ConfigGetAward::PveTonguan, id, 1, challenge).playerBase->pveMaxLevel, id + 1);
  const auto swept = Award(ConfigGetAward::PveTonguan, id, kSweptLevel);
  // Two wins and one sweep make three charges.
  EXPECT_EQ(swept.playerBase->energy, start.base->energy - 3 * level.Energy);
  EXPECT_GT(swept.playerBase->playerLevel, 1);

  // Three times the repeated group for two wins and a sweep, and once each for the two first-win
  // groups and the challenge.
  const std::string due =
      Join(std::vector{groups[0], groups[0], groups[0], groups.at(1), groups.at(2), challenge}, "|");
  server->Edit([&](Player& twin) { twin.Grant(due); }, "twin");
  // An id that stands in several groups is compared more than once, each time by its total stock,
  // which does no harm.
  for (const gw::Award& award : ParseAwards(due)) {
    int got = 0, expected = 0;
    server->Edit([&](Player& player) { got = player.Stock(award.id); });
    server->Edit([&](Player& twin) { expected = twin.Stock(award.id); }, "twin");
    EXPECT_EQ(got, expected) << award.id;
  }
}

// The client reads the attempts from the record, so they are spent there, after the refill of a new day.
TEST_F(ServerRules, ADailyEventSpendsAnAttemptOfItsRecordForEachWin) {
  using namespace DailyEvents;
  Enter({.kind = Kind::Fresh});
  // Returns the refusal's text, which is empty when the win was accepted.
  const auto win = [this](int level) { return Award(ConfigGetAward::HuodongTongguan, level, 0).message; };
  EXPECT_EQ(win(kFirstCampaignLevel), "活动不存在");
  const int money = server->Read().base->money;
  for (const int level : {kXueguaiLevel, kXueguaiLevel, kNianshouLevels + kHardest}) EXPECT_EQ(win(level), "");
  EXPECT_EQ(win(kXueguaiLevel), "今天挑战次数已用尽");
  // Each event starts the day with two attempts. Two wins on the first event leave 2 - 2 = 0 and
  // one on the second leaves 2 - 1 = 1, while the refused third win takes nothing.
  EXPECT_EQ(Event(OneEventId::kDailyEvents).eventStr, "0|1|2|2|2|2");
  // The two wins on the first event pay 6000 each; neither the other event's win nor the refused
  // one adds money.
  EXPECT_EQ(server->Read().base->money, money + 2 * 6000);

  // A day later the counters are full before the win is charged, so the first one reads 2 - 1 = 1
  // and the second is back at 2.
  SyncAt(kNoon + kSecondsPerDay);
  EXPECT_EQ(win(kXueguaiLevel), "");
  EXPECT_EQ(Event(OneEventId::kDailyEvents).eventStr, "1|2|2|2|2|2");
}

// The screen writes the record only to create it; no write of the client's gives back an attempt that a win spent.
TEST_F(ServerRules, AWriteOfTheDailyEventsRecordGivesNoAttemptBack) {
  using namespace DailyEvents;
  Enter({.kind = Kind::Fresh});
  const auto win = [this] { return Award(ConfigGetAward::HuodongTongguan, kXueguaiLevel, 0).message; };
  // Ignores the answer on purpose: what counts is the record afterwards, whether the server
  // refused the write or corrected it.
  const auto write = [this](const std::string& text, int64_t stamp) {
    peer.Call(pb::C2G_UpdateOneEvent{{{text, OneEventId::kDailyEvents, static_cast<int>(stamp)}}});
  };
  struct Case {
    const char* what;
    std::string text;
    int64_t stampFromNow;
  };
  // Each text would give attempts back if it were stored as sent: by its counters, by a stamp that
  // looks like another day, or by a form that cannot be read as six counters.
  const std::vector<Case> cases = {
      {"full again", kFullAttempts, 0},
      {"a thousand each", "1000|1000|1000|1000|1000|1000", 0},
      {"full, stamped the day before", kFullAttempts, -kSecondsPerDay},
      {"full, stamped the day after", kFullAttempts, kSecondsPerDay},
      {"not numbers", "x|-|2|2|2|2", 0},
      {"one counter", "9", 0},
  };
  // Each case has a day of its own, so it begins with refilled attempts. The case at index 2 runs
  // at noon two days on and stamps its write with noon one day on.
  for (size_t day = 0; day < cases.size(); ++day) {
    const Case& each = cases[day];
    const int64_t now = kNoon + static_cast<int64_t>(day) * kSecondsPerDay;
    SyncAt(now);
    write(kFullAttempts, now);  // As the screen creates it.
    EXPECT_EQ(win(), "") << each.what;
    EXPECT_EQ(win(), "") << each.what;
    // Both attempts are spent by now, so any gain from the write would let the next win through.
    write(each.text, now + each.stampFromNow);
    EXPECT_EQ(win(), "今天挑战次数已用尽") << each.what;
    EXPECT_EQ(Event(OneEventId::kDailyEvents).eventStr, "0|2|2|2|2|2") << each.what;
  }
  // Counters may still go down. This is stamped with the last case's day, so no refill comes
  // between, and the second counter falls from 2 to 0.
  write("0|0|2|2|2|2", kNoon + static_cast<int64_t>(cases.size() - 1) * kSecondsPerDay);
  EXPECT_EQ(Event(OneEventId::kDailyEvents).eventStr, "0|0|2|2|2|2");
}

// The portraits that may be worn are read from the record that the client writes; the commander panel appends one
// only once it is bought.
TEST_F(ServerRules, AWriteOfThePortraitsRecordAddsNoneThatWasNotBought) {
  Enter({.kind = Kind::Fresh});
  // The first can be bought with crystals; the second is not for sale here and stays out of reach
  // to the end of the test.
  constexpr int priced = 4, rankingPrize = 6;
  // Returns what was stored, which may be less than what was sent.
  const auto write = [this](const std::string& text) {
    peer.Call(pb::C2G_UpdateOneEvent{{{text, OneEventId::kPortraits, 0}}});
    return Event(OneEventId::kPortraits).eventStr;
  };
  // Sends the stored suiChong back unchanged, so that the portrait is the one thing the request
  // asks to change.
  const auto wear = [this](int portrait) {
    return peer.Call(pb::C2G_ChangeIcon{.portrait = portrait, .suiChong = server->Read().base->suiChong}).message;
  };
  // The write is trimmed, not refused as a whole: the three portraits that the role has remain,
  // and 4 and 6 are dropped.
  EXPECT_EQ(write("1|2|3|4|6"), "1|2|3");
  EXPECT_EQ(wear(priced), "尚未拥有该头像");

  server->Edit([](Player& player) { player.Grant(kCrystalItemId, 1000); });
  EXPECT_EQ(Award(ConfigGetAward::BuyKing, priced, 0).message, "");
  // The same text now keeps 4, because the purchase was noted on the server, and still loses 6.
  EXPECT_EQ(write("1|2|3|4|6"), "1|2|3|4");
  EXPECT_EQ(wear(priced), "");
  EXPECT_EQ(wear(rankingPrize), "尚未拥有该头像");
  EXPECT_EQ(write("1|4"), "1|4");  // A write may give portraits up.
}

// The hard level to fight next is the server's. A write of the hard stars record cannot move it on, and a sweep, which
// is of the same type on both tabs, asks for a level that was cleared on one of them.
TEST_F(ServerRules, AWriteOfTheHardStarsRecordOpensNoHardLevel) {
  constexpr int kLastLevel = 88;
  Enter({.kind = Kind::Fresh});
  // Opens the hard campaign as such, so that the refusal of the last hard level below is about
  // that level and not about the whole tab.
  server->Edit([](Player& player) { player.base.pveMaxLevel = kHardCampaignOpensAt; });
  const Account start = server->Read();
  peer.Call(pb::C2G_UpdateOneEvent{{{"7|7|7", OneEventId::kHardStars, 9999}}});
  // The two parts of the record are treated differently: the progress stays at the first level
  // although 9999 was sent, while the stars are stored as written.
  EXPECT_EQ(Event(OneEventId::kHardStars).extend, kFirstCampaignLevel);
  EXPECT_EQ(Event(OneEventId::kHardStars).eventStr, "7|7|7");
  EXPECT_EQ(Award(ConfigGetAward::PveTonguan, kLastLevel, kSweptLevel).message, "通关后才能扫荡");
  EXPECT_EQ(Award(ConfigGetAward::PveKNTonguan, kLastLevel, 0).message, "关卡尚未解锁");
  // Compares the base record and the items, not the whole account, since the stars text did
  // change.
  EXPECT_EQ(server->Read().base, start.base);
  EXPECT_EQ(server->Read().items, start.items);
}

// Follows the hard progress through two first wins and a repeat, and checks after each step which
// sweeps have opened.
TEST_F(ServerRules, AHardWinOpensTheNextHardLevelAndItsSweep) {
  constexpr int kLevel = kFirstCampaignLevel;
  Enter({.kind = Kind::Fresh});
  // Enough level and energy that no win or sweep below is refused for want of them.
  server->Edit([](Player& player) {
    player.base.playerLevel = 60;
    player.base.energy = 1000;
  });
  // The normal campaign is held behind while no hard level is fought, so that a sweep shows what the hard wins opened.
  const auto win = [this](int level) {
    // The normal progress is raised just for the request and put back at once. Left high, it could
    // open the sweep by itself and hide a hard win that did not count.
    server->Edit([](Player& player) { player.base.pveMaxLevel = kHardCampaignOpensAt; });
    const std::string refusal = Award(ConfigGetAward::PveKNTonguan, level, 0).message;
    server->Edit([](Player& player) { player.base.pveMaxLevel = kFirstCampaignLevel; });
    return refusal;
  };
  const auto sweep = [this](int level) { return Award(ConfigGetAward::PveTonguan, level, kSweptLevel).message; };
  EXPECT_EQ(sweep(kLevel), "通关后才能扫荡");
  EXPECT_EQ(win(kLevel + 1), "关卡尚未解锁");

  EXPECT_EQ(win(kLevel), "");
  // The record names the next level to fight, so a win at the first level stores that level plus
  // one.
  EXPECT_EQ(Event(OneEventId::kHardStars).extend, kLevel + 1);
  peer.Call(pb::C2G_UpdateOneEvent{{{"7", OneEventId::kHardStars, kLevel}}});  // As a claim of a lost win saves it.
  // The client's write named the level just won, one behind the server, and did not pull the
  // progress back.
  EXPECT_EQ(Event(OneEventId::kHardStars).extend, kLevel + 1);
  EXPECT_EQ(sweep(kLevel), "");
  EXPECT_EQ(sweep(kLevel + 1), "通关后才能扫荡");

  EXPECT_EQ(win(kLevel + 1), "");
  EXPECT_EQ(win(kLevel), "");  // A level fought again takes nothing back.
  // The second win set this; the repeat of the first level would have left it one lower if
  // progress simply followed the last win.
  EXPECT_EQ(Event(OneEventId::kHardStars).extend, kLevel + 2);
  EXPECT_EQ(sweep(kLevel + 1), "");
}

// A role that won hard levels before the server kept how far it got keeps what the first wins in its ledger show,
// whatever its record says, and sees that at its next login.
TEST_F(ServerRules, AStoredRoleKeepsTheHardLevelsOfItsFirstWins) {
  constexpr int kLevel = kFirstCampaignLevel;
  // Prepared but not logged in yet, because the ledger and the record must be in place before the
  // login that reconciles them.
  server->Prepare({.kind = Kind::Fresh});
  server->Edit([](Player& player) {
    for (const int level : {kLevel, kLevel + 1}) {
      // The key must match, character for character, the one under which the server notes a first
      // win: the type's number, then the level.
      player.NoteDone(fmt::format("campaign:{}:{}", static_cast<int>(ConfigGetAward::PveKNTonguan), level));
    }
    // A value that would open each hard level if the login trusted it.
    player.Event(OneEventId::kHardStars).extend = 9999;
  });
  const pb::G2C_LoginGateGame login = LogIn(peer, GateToken());
  const auto stars =
      std::ranges::find(login.oneEventList, OneEventId::kHardStars, &pb::PlayerOneEventDataServer::oneEventId);
  ASSERT_NE(stars, login.oneEventList.end());
  // The ledger holds the first two levels, so the next to fight is the third, whatever the record
  // said.
  EXPECT_EQ(stars->extend, kLevel + 2);
  EXPECT_EQ(Award(ConfigGetAward::PveTonguan, kLevel + 1, kSweptLevel).message, "");
  EXPECT_EQ(Award(ConfigGetAward::PveTonguan, kLevel + 2, kSweptLevel).message, "通关后才能扫荡");
}

// A draw's price is spent, and its cards that were at their top level come back as skill points: as much as the server
// noted when it kept the draw, and only once.
TEST_F(ServerRules, ASkillPointRefundIsWhatTheKeptDrawsConvertedAndIsPaidOnce) {
  Enter({.kind = Kind::Fresh});
  int atTop = 0, fresh = 0;
  // Gives the role crystals for the diamond draw further down, points for one point draw, and one
  // skill that is already at its last level.
  server->Edit([&](Player& player) {
    player.base.crystal = 100'000;
    player.NoteDone(kSkillPoints, Lasts::Forever, kSkillDrawPoints);
    // The id of the first skill of that quality at level 1, which is the form in which a drawn
    // card is named.
    const auto firstOf = [&](int quality) {
      return player.tables.SkillDict
          .Where([=](const auto& row) { return row.Level == 1 && row.Quality == quality; })[0]
          ->ID;
    };
    atTop = firstOf(SkillConversion::kHighestQuality);
    fresh = firstOf(SkillConversion::kLowestQuality);
    // A skill's list has one id for each level, so its length is the last level, and a further
    // card of it can only be converted.
    player.account.skillBook.push_back({.skillId = atTop, .level = Count(player.tables.GetSkillIDList(atTop))});
  });
  // The balance is kept as a count in the role's ledger, so it is read by the same key under which
  // it was granted.
  const auto points = [this] {
    int held = 0;
    server->Edit([&](Player& player) { held = player.TimesDone(kSkillPoints); });
    return held;
  };
  // What one card of the highest quality is worth when it is converted.
  const int converted = SkillConversion::Refund(SkillConversion::kHighestQuality);
  struct Case {
    const char* what;
    int spent;
    std::vector<int> cards;
    bool isTaken;
  };
  // A positive amount spends points and a negative one claims a refund. The draw has four cards at
  // their top, so 4 * converted is owed: one point more is refused, then a claim of one share and
  // one of three use it up, and the next claim fails.
  const Case cases[] = {
      {"before any draw", -converted, {}, false},
      {"a draw with four cards at their top", kSkillDrawPoints, {atTop, atTop, fresh, atTop, atTop}, true},
      {"the lowest amount", std::numeric_limits<int32_t>::min(), {}, false},
      {"more than is owed", -4 * converted - 1, {}, false},
      {"a part", -converted, {}, true},
      {"the rest", -3 * converted, {}, true},
      {"again", -converted, {}, false},
      {"a spend without cards", 1, {}, true},
  };
  for (const Case& each : cases) {
    const int before = points();
    const pb::G2C_ChangeOtherHuoBi answer =
        peer.Call(pb::C2G_ChangeOtherHuoBi{.skillPoint = each.spent, .drawnCards = each.cards});
    EXPECT_EQ(answer.error == 0, each.isTaken) << each.what;
    // A claim is negative, so subtracting it raises the balance. The subtraction is evaluated for
    // accepted cases alone; for the lowest amount it would overflow.
    EXPECT_EQ(points(), each.isTaken ? before - each.spent : before) << each.what;
  }

  // A draw paid in diamonds is converted the same way.
  EXPECT_EQ(Award(ConfigGetAward::GlobaSet, 1002, 2, "", {atTop, atTop, atTop, atTop, atTop}).message, "");
  // Five cards at their top are owed in full, and claiming them at once leaves nothing for the
  // next request.
  EXPECT_EQ(peer.Call(pb::C2G_ChangeOtherHuoBi{.skillPoint = -5 * converted}).message, "");
  EXPECT_NE(peer.Call(pb::C2G_ChangeOtherHuoBi{.skillPoint = -converted}).error, 0);

  // A client that ends, or loses the draw's answer, before it asks for the refund finds it in its balance at its next
  // login, a fresh one or a reconnect with the token it had, and only then.
  const std::string token = GateToken();
  // Held in an optional so that the connection can be dropped and replaced within the loop.
  std::optional<Peer> playing(std::in_place, *server);
  LogIn(*playing, token);
  // First a new token, then the one from before the loop, which makes the second round a
  // reconnect.
  for (const std::string& again : {GateToken(), token}) {
    // Pays for this round's draw, whose cards are all at their top, so that each round owes
    // exactly five shares.
    server->Edit([](Player& player) { player.NoteDone(kSkillPoints, Lasts::Forever, kSkillDrawPoints); });
    ASSERT_EQ(playing
                  ->Call(pb::C2G_ChangeOtherHuoBi{.skillPoint = kSkillDrawPoints,
                                                  .drawnCards = {atTop, atTop, atTop, atTop, atTop}})
                  .message,
              "");
    // Taken after the draw was paid and before the login, so the difference seen at login is the
    // refund alone.
    const int beforeLogin = points();
    playing.emplace(*server);
    EXPECT_EQ(LogIn(*playing, again).playerBase->skillPoint, beforeLogin + 5 * converted);
    // The login settled the debt, so a claim that arrives late is not paid a second time.
    EXPECT_NE(playing->Call(pb::C2G_ChangeOtherHuoBi{.skillPoint = -converted}).error, 0);
  }
}

// Checks the order of the messages as well as their content, so the receives below must stay in
// this sequence.
TEST_F(ServerRules, PushesCarryOnlyWhatChangedAndThenTheBaseRecord) {
  Enter();
  const pb::PlayerItemData spent = server->Read().items.at(0);
  // Charging the whole stack empties it. The push still lists the entry, with its id and a count
  // of zero, so the client learns that it is gone.
  server->Edit([&](Player& player) { player.Charge(spent.itemid, spent.itemNum); });
  EXPECT_EQ(pb::Decode<pb::ItemChangeNotify>(peer.Receive().value().body).list,
            (std::vector<pb::PlayerItemData>{{.id = spent.id, .itemid = spent.itemid}}));
  EXPECT_EQ(peer.Receive().value().opcode, pb::PlayerBaseDataServer::opcode);

  SyncAt(kNoon + 30);
  peer.Call(pb::C2G_AddGoldOrGem{.goldNum = -1});
  // No push was set aside while the call waited for its answer, and the next receive yields the
  // base record: the answer comes first, then the push.
  EXPECT_TRUE(peer.pushes.empty());
  EXPECT_EQ(pb::Decode<pb::PlayerBaseDataServer>(peer.Receive().value().body), *server->Read().base);
  // Through this request gold can be spent, as the call before shows, but not gained.
  EXPECT_NE(peer.Call(pb::C2G_AddGoldOrGem{.goldNum = 1}).error, 0);
}

// One point returns every 300 seconds, counted from the spending at 1000. At 1299 only 299 seconds
// have passed, so none is back; at 1450 there is one and at 1600 there are two. The 150 seconds
// left over at 1450 must therefore be kept, or the second point would come late.
TEST_F(ServerRules, EnergyComesBackWithTimeUpToItsCap) {
  Enter();
  const int cap = server->Read().base->energy;
  server->SetTime(kNoon + 1000);  // Time spent at the cap does not count.
  peer.Call(pb::C2G_ChangeOtherHuoBi{.energy = 10});
  EXPECT_EQ(SyncAt(kNoon + 1299).playerBase->energy, cap - 10);
  EXPECT_EQ(SyncAt(kNoon + 1450).playerBase->energy, cap - 9);
  EXPECT_EQ(SyncAt(kNoon + 1600).playerBase->energy, cap - 8);
  // Far more time than the eight missing points need, so this shows that the refill stops at the
  // cap.
  EXPECT_EQ(SyncAt(kNoon + 30000).playerBase->energy, cap);
}

TEST_F(ServerRules, ADayChangeIsToldOnceEvenAcrossAReconnect) {
  server->Prepare({.kind = Kind::Fresh});
  const std::string token = GateToken();
  LogIn(peer, token);
  // Emptied so that the refill at midnight can be seen.
  server->Edit([](Player& player) { player.base.arenaCount = 0; });
  // Two purchases are sold at this price in a day; the third request at the same price is refused.
  for (const int price : {50, 50}) EXPECT_EQ(Award(ConfigGetAward::BuyEnery, 60, price).error, 0);
  EXPECT_NE(Award(ConfigGetAward::BuyEnery, 60, 50).error, 0);

  const int64_t midnight = kNoon + kSecondsPerDay / 2;
  EXPECT_FALSE(SyncAt(midnight - 1).isKuaTian);
  // The day changes while the client is away, and it comes back with its old token. The login must
  // not use up the notice, which the next sync still has to deliver.
  server->SetTime(midnight);
  LogIn(peer, token);
  const auto sync = SyncAt(midnight);
  EXPECT_TRUE(sync.isKuaTian);
  EXPECT_EQ(sync.playerBase->loginDays, 2);
  EXPECT_GT(sync.playerBase->arenaCount, 0);
  EXPECT_EQ(Event(OneEventId::kDailyCounter).extend, 18);
  // The count of purchases starts again, which is why the price that was refused yesterday is
  // taken once more below.
  EXPECT_EQ(Event(OneEventId::kEnergyPurchases).eventStr, "0");
  EXPECT_EQ(Award(ConfigGetAward::BuyEnery, 60, 50).error, 0);
  EXPECT_FALSE(SyncAt(midnight + 30).isKuaTian);

  // A fresh login loads everything, so it needs no telling.
  server->SetTime(midnight + 3 * kSecondsPerDay);
  // Counts the days on which the role logged in and not those that passed: three days later it
  // goes from 2 to 3.
  EXPECT_EQ(LogIn(peer, GateToken()).playerBase->loginDays, 3);
  EXPECT_FALSE(SyncAt(server->Now()).isKuaTian);
}

TEST_F(ServerRules, ALineUpIsOneToThreeDifferentOwnedHeroes) {
  Enter();
  const auto save = [&](const char* text) {
    return peer.Call(pb::C2G_UpdateFromationList{pb::PlayerFormationData{1, text}}).error;
  };
  EXPECT_EQ(save("103|101|"), 0);
  // In turn: no hero, the same hero twice, a hero that the role does not own, and text that is no
  // id.
  for (const char* text : {"", "101|101|", "116|", "x|"}) EXPECT_NE(save(text), 0) << text;
  // The refused texts left the last accepted line-up as it was, including its order.
  EXPECT_EQ(server->Read().formations.at(0).formationStr, "103|101|");
}

TEST_F(ServerRules, NothingIsStoredThatALoginCouldNotSendBack) {
  Enter();
  // Each id is a record of its own, so the second write adds to the first instead of replacing it.
  const auto save = [&](int id) { return peer.Call(pb::C2G_UpdateOneEvent{{{std::string(40000, '0'), id}}}).error; };
  EXPECT_EQ(save(40), 0);
  // One such text fits, but both together would be more than a login answer can carry, so the
  // write is refused and the login below still succeeds.
  EXPECT_NE(save(41), 0);
  EXPECT_EQ(LogIn(peer, GateToken()).error, 0);
}

TEST_F(ServerRules, ARequestCanBeLostBeforeOrAfterItTakesEffect) {
  server->Prepare({.kind = Kind::Fresh});
  const int money = server->Read().base->money;
  // The order matters: the first round must leave the money alone, or the second would be compared
  // with a stale starting sum.
  for (const Drop when : {Drop::BeforeActing, Drop::AfterActing}) {
    Peer doomed(*server);
    // The login is the first request on the new connection and the gold the second, so the login
    // passes and the loss hits the spending.
    server->Game().DropAtRequest(2, when);
    LogIn(doomed, GateToken());
    // Sent without waiting for an answer, since none comes; the empty receive below shows that the
    // connection ended.
    doomed.Send(pb::WriteFrame(pb::C2G_AddGoldOrGem{.goldNum = -1}));
    EXPECT_FALSE(doomed.Receive());
    EXPECT_EQ(server->Read().base->money, when == Drop::AfterActing ? money - 1 : money);
  }
}

TEST_F(ServerRules, AMissionLeaderRewardWaitsForItsGoal) {
  constexpr int kFirstGoal = 1;  // To clear the first level.
  Enter();
  // Makes the first goal the current one, so that the first refusal is for the goal not being
  // reached.
  server->Edit([](Player& player) { player.Event(OneEventId::kHallProgress).extend = kFirstGoal; });
  EXPECT_NE(Award(ConfigGetAward::MissionLeader, kFirstGoal, 0).error, 0);
  // The field holds the next level to fight, so one past the first means that the first is
  // cleared.
  server->Edit([](Player& player) { player.base.pveMaxLevel = kFirstCampaignLevel + 1; });
  EXPECT_EQ(Award(ConfigGetAward::MissionLeader, kFirstGoal, 0).error, 0);
  // The goal is still met, but its reward has been taken.
  EXPECT_NE(Award(ConfigGetAward::MissionLeader, kFirstGoal, 0).error, 0);
}

// Each is refused with its text while the account is one short of what the tables ask for, and gets past that check
// once it is not.
TEST_F(ServerRules, UpgradesAndModesAskForWhatTheTablesAskFor) {
  constexpr int kLevel = kFirstCampaignLevel + 4, kHardLevel = kFirstCampaignLevel;
  Enter({.kind = Kind::Fresh, .pveMaxLevel = kHardCampaignOpensAt});
  using Reach = void (*)(Player&, int);
  // These capture nothing and so convert to plain function pointers, which lets each case name the
  // level that it depends on.
  const Reach playerLevel = [](Player& player, int level) { player.base.playerLevel = level; };
  const Reach campaignLevel = [](Player& player, int level) { player.base.pveMaxLevel = level; };
  // One gate: how to set the level it looks at, the lowest level that passes, the text below that,
  // and the request that meets it.
  struct Case {
    const char* what;
    Reach reach;
    int needed;
    std::string refusal;
    std::function<std::string()> ask;
  };
  std::vector<Case> cases;
  // The needed levels are read from the role's own tables, so the cases have to be built inside
  // this callback. Their requests run after it has returned, which is why they capture ids by
  // value.
  server->Edit([&](Player& player) {
    const int heroId = player.LineUp(FormationType::Pve).at(0);
    const pb::HeroJobInfo& job = *player.Hero(heroId).currentJob;
    // Such a setting row holds both the needed level and the text of the refusal, so the expected
    // text is taken from the table too.
    const auto gate = [&](const char* what, Reach reach, int id, std::function<std::string()> ask) {
      cases.push_back({what, reach, Truncate(player.Setting(id).Ids), player.Setting(id).Ids1, std::move(ask)});
    };
    // This assigns the whole list, so it has to come before the calls that append to it.
    cases = {
        {"rank-up", playerLevel, player.tables.GetCareerLv(job.jobId, job.rank)->UnlockLv, "等级不足",
         [=, this] { return peer.Call(pb::C2G_HeroUpRank{.heroId = heroId}).message; }},
        {"campaign win", playerLevel, player.tables.GetMigongDataById(kLevel)->ChaptersLv, "等级不足",
         [this] { return Award(ConfigGetAward::PveTonguan, kLevel, 0).message; }},
        {"hard win", playerLevel, player.tables.GetMigongDataById(kHardLevel)->ChaptersLv1, "等级不足",
         [this] { return Award(ConfigGetAward::PveKNTonguan, kHardLevel, 0).message; }},
        {"hard levels", campaignLevel, kHardCampaignOpensAt, "通关5-1解锁",
         [this] { return Award(ConfigGetAward::PveKNTonguan, kHardLevel, 0).message; }},
    };
    // The shipped events ask for no level, so one of them is made to.
    const_cast<cfg::Migong&>(*player.tables.GetMigongDataById(DailyEvents::kXueguaiLevel)).ChaptersLv = 20;
    // The needed level must equal the one just written into the row: the request is refused at 19
    // and gets past the check at 20.
    cases.push_back({"daily event", playerLevel, 20, "等级不足",
                     [this] { return Award(ConfigGetAward::HuodongTongguan, DailyEvents::kXueguaiLevel, 0).message; }});
    const int copyId = player.tables.GetDungeon(1, 1)->Id;
    gate("copy", playerLevel, Tunable::kCopyGate,
         [=, this] { return peer.Call(pb::C2G_GetCopyAward{.copyId = copyId}).message; });
    gate("arena attempt", playerLevel, Tunable::kArenaGate,
         [this] { return peer.Call(pb::C2G_BuyArenaCount{}).message; });
    gate("world boss fight", playerLevel, Tunable::kWorldBossGate,
         [this] { return peer.Call(pb::C2G_BossFight{.bossId = 1}).message; });
    gate("soldier research", campaignLevel, Tunable::kSoldierResearchGate,
         [this] { return peer.Call(pb::C2G_PlayerSoldierTechUpLv{.soldierTechId = 1}).message; });
    gate("mercenary draw", campaignLevel, Tunable::kMercenaryCampGate,
         [this] { return Award(ConfigGetAward::ChouTroop, 1, 0).message; });
    gate("endless tower run", campaignLevel, Tunable::kEndlessTowerGate,
         [this] { return peer.Call(pb::C2G_UpdateEndlessTower{.level = 3}).message; });
    // Entries that the hall hides until then.
    const auto entry = [&](const char* what, int id, const char* refusal, std::function<std::string()> ask) {
      // Takes the text as an argument because these rows do not supply it; the first recharge's
      // row has a player level in that column.
      cases.push_back({what, campaignLevel, Truncate(player.Setting(id).Ids), refusal, std::move(ask)});
    };
    entry("sign-in", Tunable::kSignInGate, "签到尚未开放",
          [this] { return Award(ConfigGetAward::Sign, 0, 0).message; });
    const int taskId = player.tables.GetQitaskDataByDay(1).at(0)->Id;
    const int packId = player.tables.GetQipackDataByDay(1).at(0)->Id;
    entry("seven-day task", Tunable::kSevenDaysGate, "七日庆典尚未开放",
          [=, this] { return peer.Call(pb::C2G_UpdateSevenTaskDetailsState{.id = taskId, .state = 1}).message; });
    entry("seven-day pack", Tunable::kSevenDaysGate, "七日庆典尚未开放",
          [=, this] { return peer.Call(pb::C2G_UpdateSevenTaskGifts{.id = packId, .add = 1}).message; });
    const std::string firstPack = std::to_string(player.tables.GetPayFirstDataByType(1).at(0)->Id);
    // Shared by two cases, since the first recharge asks for a campaign level and for a player
    // level.
    const auto buyFirstPack = [=, this] { return peer.Call(pb::C2G_TestPlayerRechage{firstPack, 1}).message; };
    entry("first recharge", Tunable::kFirstRechargeGate, "首充尚未开放", buyFirstPack);
    // Comes after the campaign case, which leaves its level reached, so that the player level
    // alone decides here.
    cases.push_back({"first recharge by player level", playerLevel,
                     ParseInt(player.Setting(Tunable::kFirstRechargeGate).Ids1), "首充尚未开放", buyFirstPack});
  });

  // Levels carry over from one case to the next, because each sets just the one that it tests.
  // Reordering the cases can change which check answers first.
  for (const Case& each : cases) {
    // A need of 1 or less would leave no real level below it, and the refusal could not be shown.
    ASSERT_GT(each.needed, 1) << each.what;
    server->Edit([&](Player& player) { each.reach(player, each.needed - 1); });
    EXPECT_EQ(each.ask(), each.refusal) << each.what;
    server->Edit([&](Player& player) { each.reach(player, each.needed); });
    // Passing the gate is all that is asked; the request may still fail for another reason, such
    // as a missing cost.
    EXPECT_NE(each.ask(), each.refusal) << each.what;
  }
}

// A stack near the largest count, used or decomposed at once, multiplies into a total that no count can hold.
TEST_F(ServerRules, TotalsBeyondTheLargestCountAreRefusedNotWrapped) {
  constexpr int kMost = std::numeric_limits<int>::max();
  Enter({.kind = Kind::Played});
  // Zero stands for not found yet.
  int64_t box = 0, stone = 0;
  server->Edit([&](Player& player) {
    for (pb::PlayerItemData& entry : player.account.items) {
      const cfg::Item& row = *player.tables.ItemDict.At(entry.itemid);
      // Usable at the role's level, and giving more than one of something, so that the largest
      // count times that number goes past the limit: 2,147,483,647 * 2 = 4,294,967,294.
      const bool givesSeveral = row.Used == 1 && row.Usedlv <= player.base.playerLevel &&
                                std::ranges::any_of(ParseAwards(row.Ids), [](auto& award) { return award.count > 1; });
      if (!box && givesSeveral) box = entry.id;
      // A material that cannot be used and is no equipment, above the lowest quality, taken as the
      // stack to decompose.
      if (!stone && row.Type != kEquipmentItem && row.Quality > 1 && row.Used == 0) stone = entry.id;
      if (entry.id == box || entry.id == stone) entry.itemNum = kMost;
    }
  });
  // Stops here if the stored role or the tables no longer offer such items, rather than letting
  // the checks run on nothing.
  ASSERT_NE(box, 0);
  ASSERT_NE(stone, 0);
  const int gold = server->Read().base->money;
  EXPECT_EQ(peer.Call(pb::C2G_UseItem{.itemId = box, .itemNum = kMost}).message, "数量超出上限");
  const pb::NormalItem allStones{.itemId = stone, .itemNum = kMost};
  EXPECT_EQ(peer.Call(pb::C2G_DecomposeItem{.items = {allStones}}).message, "数量超出上限");
  // Nothing was taken for the refusals, and a count that fits is used as before.
  const auto stock = [&](int64_t uid) {
    // Finds the stack by its own id and not by the item's, since those are separate numbers.
    const std::vector<pb::PlayerItemData> items = server->Read().items;
    return std::ranges::find(items, uid, &pb::PlayerItemData::id)->itemNum;
  };
  EXPECT_EQ(stock(box), kMost);
  EXPECT_EQ(stock(stone), kMost);
  EXPECT_EQ(server->Read().base->money, gold);
  EXPECT_EQ(peer.Call(pb::C2G_UseItem{.itemId = box, .itemNum = 2}).error, 0);
  EXPECT_EQ(stock(box), kMost - 2);
}

// The world boss's total is kept for good, so a long run of fights reaches the largest score and stays there.
TEST_F(ServerRules, AWorldBossTotalStopsAtTheLargestScoreInsteadOfWrapping) {
  constexpr int kMost = std::numeric_limits<int>::max();
  Enter({.kind = Kind::Played});
  server->Edit([](Player& player) {
    // Raises the level to the gate if it is below, and never lowers it.
    player.base.playerLevel = std::max(player.base.playerLevel, Truncate(player.Setting(Tunable::kWorldBossGate).Ids));
    player.base.bossCount = 1;
    // One short of the limit, so any score above 1 would go past it.
    player.State<pb::PlayerBossInfoPB>().totalScore = kMost - 1;
  });
  const auto fight = peer.Call(pb::C2G_BossFight{.bossId = 1, .hpChange = kMost});
  ASSERT_EQ(fight.error, 0) << fight.message;
  // Makes sure that the fight really pushes the total over: 2,147,483,646 + 2 no longer fits, so
  // the total has to stop at 2,147,483,647.
  EXPECT_GT(fight.score, 1);
  EXPECT_EQ(fight.info->totalScore, kMost);
  EXPECT_EQ(fight.info->score, kMost);
}

TEST_F(ServerRules, AMailboxLargerThanAFrameShowsItsNewestMails) {
  Enter();
  server->Edit([](Player& player) {
    // About 100,000 characters in all. The number at the end makes each mail different, so the
    // last one can be told from the rest.
    for (int i = 0; i < 100; ++i) player.SendMail("战报", fmt::format("{}{}", std::string(1000, 'x'), i));
  });
  const pb::G2C_GetMailList answer = peer.Call(pb::C2G_GetMailList{});
  const Account stored = server->Read();
  EXPECT_EQ(answer.error, 0);
  EXPECT_EQ(stored.mails.size(), 100u);
  ASSERT_FALSE(answer.mailList.empty());
  // The answer is cut, while the mailbox itself still holds all hundred.
  EXPECT_LT(answer.mailList.size(), stored.mails.size());
  // Mails are appended, so the last stored is the newest, and it is also the last in the answer.
  EXPECT_EQ(answer.mailList.back(), stored.mails.back());
}

// Plays the payment channel: it builds a notice for one real offer, signs it with the server's
// secret and posts it to the login host.
class ServerPayments : public ServerTest {
 protected:
  ServerPayments() {
    Enter();
    server->Edit([&](Player& player) {
      // Copied, because the offer is needed long after the callback has ended.
      offer = *player.tables.GetPayDataByType(static_cast<int>(ShopItemType::Crystal)).front();
    });
  }

  // The order_id is the same each time, so order_no alone tells two payments apart. The offer's
  // price is in hundredths of the amount that the notice states.
  nlohmann::json Notice(std::string_view number) {
    return {{"role_id", std::to_string(server->Read().base->userid)},
            {"pay_id", std::to_string(offer.Id)},
            {"order_id", "1"},
            {"order_no", number},
            {"amount", offer.Money / 100}};
  }
  // The signature covers the notice as it is before the sign field is added. The JSON library
  // keeps keys sorted, so the same fields give the same text again.
  nlohmann::json Signed(nlohmann::json notice) const {
    notice["sign"] = Sign(notice.dump(), server->PaySecret());
    return notice;
  }
  int Post(const nlohmann::json& notice) {
    return web.Post("/quick_pay/pay_notify", notice.dump(), "application/json")->status;
  }
  float Paid() { return server->Read().base->totalRenMinBi; }

  cfg::Pay offer;
  // Initialised before the constructor's body runs, which works because the server belongs to the
  // base fixture and exists by then.
  httplib::Client web{server->LoginHost()};
};

// The store numbers each payment, and may tell of one twice.
TEST_F(ServerPayments, APaymentIsCreditedOnceHoweverOftenItIsNotified) {
  // Two different numbers among four notices. The repeats are answered with 200 as well, so the
  // sender sees success, but they add nothing.
  for (const std::string_view number : {"a1", "a1", "b2", "a1"}) EXPECT_EQ(Post(Signed(Notice(number))), 200) << number;
  // Properly signed, yet refused, since without a number a repeat could not be recognised.
  EXPECT_EQ(Post(Signed(Notice(""))), 400);
  EXPECT_EQ(Paid(), 2 * offer.Money / 100);
}

// Whoever can reach the port could otherwise credit any account.
TEST_F(ServerPayments, ANoticeThatTheChannelDidNotSignCreditsNothing) {
  const nlohmann::json notice = Notice("a1");
  // Variants of one valid notice: a role changed after signing, a signature made with another
  // secret, one cut short, and one that is not a string. The unsigned notice itself is the fifth.
  nlohmann::json otherRole = Signed(notice), otherSecret = notice, truncated = Signed(notice), wrongType = notice;
  otherRole["role_id"] = "2";
  otherSecret["sign"] = Sign(notice.dump(), server->PaySecret() + "x");
  truncated["sign"] = truncated["sign"].get<std::string>().substr(2);
  wrongType["sign"] = 5;
  // A signature that is missing or does not match gives 401; one of the wrong JSON type counts as
  // a malformed notice and gives 400.
  for (const auto& [forged, status] :
       {std::pair{notice, 401}, {otherRole, 401}, {otherSecret, 401}, {truncated, 401}, {wrongType, 400}}) {
    EXPECT_EQ(Post(forged), status) << forged.dump();
  }
  EXPECT_EQ(Paid(), 0);
  // The refused notices had the same number, so this also shows that they did not use it up.
  EXPECT_EQ(Post(Signed(notice)), 200);
  EXPECT_EQ(Paid(), offer.Money / 100);
}

// The client draws the cards and names them with the price; the server keeps only what such a draw could give.
TEST_F(ServerRules, ADrawKeepsOnlyCardsThatItCouldGiveAndAnUpgradeOnlyWhatThePlayerHas) {
  // Has three parts: draws that must be refused without a trace, draws that are kept, and upgrades
  // paid with copies.
  Enter({.kind = Kind::Fresh, .pveMaxLevel = 31});
  int skill = 0, rare = 0, common = 0, otherTier = 0, top = 0, price = 0, copies = 0;
  server->Edit([&](Player& player) {
    player.base.crystal = 100'000;
    player.base.money = 1'000'000;
    player.NoteDone(kSkillPoints, Lasts::Forever, 5000);
    skill = player.tables.SkillDict.Where([](const auto& row) { return row.Level == 1 && row.Quality == 2; })[0]->ID;
    top = Count(player.tables.GetSkillIDList(skill));
    // Keeps the last troop of each kind in the first tier, where a LockLv of 4 or more counts as
    // rare here.
    for (const auto troop : player.tables.GetTroopsDataList(1)) (troop->LockLv >= 4 ? rare : common) = troop->ID;
    otherTier = player.tables.GetTroopsDataList(2).at(0)->ID;
    price = ParseInt(player.tables.GetGlobalByID(1002)->Value2);
    // The number of copies that the step from level 1 asks for.
    copies = ConfigManager::GetTroopsUpNum(player.tables.GetCreature(common)->LockLv, 1);
  });
  const auto skills = [&](std::vector<int> cards) {
    return Award(ConfigGetAward::GlobaSet, 1002, 2, "", std::move(cards)).message;
  };
  const auto troops = [&](TroopPayment payment, std::vector<int> cards) {
    return Award(ConfigGetAward::ChouTroop, 1, static_cast<int>(payment), "", std::move(cards)).message;
  };
  const auto points = [&](int price, std::vector<int> cards) {
    return peer.Call(pb::C2G_ChangeOtherHuoBi{.skillPoint = price, .drawnCards = std::move(cards)}).message;
  };
  const Account start = server->Read();
  // Cases without a text of their own expect the general refusal of an invalid draw.
  const struct {
    const char* what;
    std::function<std::string()> draw;
    const char* refusal = "抽卡结果无效";
  } refused[] = {
      {"four cards", [&] { return skills({skill, skill, skill, skill}); }},
      {"no cards", [&] { return troops(TroopPayment::Gold, {}); }},
      {"an unknown skill", [&] { return skills({skill, skill, skill, skill, 999'999}); }, "技能不存在"},
      {"a troop of another tier",
       [&] { return troops(TroopPayment::Gold, {common, common, otherTier, common, common}); }},
      {"diamonds without a rare lead", [&] { return troops(TroopPayment::Gems, {common, rare, rare, rare, rare}); }},
      {"points other than the price", [&] { return points(400, {skill, skill, skill, skill, skill}); }},
      {"an upgrade of a troop not owned", [&] { return Award(ConfigGetAward::BuduiCost, common, 0).message; },
       "部队不存在"},
  };
  for (const auto& [what, draw, refusal] : refused) EXPECT_EQ(draw(), refusal) << what;
  // One comparison after all the refusals: no price was taken and no card kept.
  EXPECT_EQ(server->Read(), start);

  EXPECT_EQ(skills({skill, skill, skill, skill, skill}), "");
  // The same five cards paid in points, at the right price this time, which brings the skill to
  // ten copies.
  EXPECT_EQ(points(500, {skill, skill, skill, skill, skill}), "");
  EXPECT_EQ(troops(TroopPayment::Gems, {rare, common, common, common, common}), "");
  const Account drawn = server->Read();
  ASSERT_EQ(drawn.skillBook.size(), 1u);
  // Ten copies of one skill make a single entry, with a level for each copy up to the last: 10, or
  // the top if that is lower.
  EXPECT_EQ(drawn.skillBook[0].level, std::min(10, top)) << "never above the skill's last level";
  // The first copy of a troop is the troop itself at level 1 and further ones are counted beside
  // it: one rare gives 0 spare, four common give 3.
  EXPECT_EQ(drawn.troops, (std::vector<pb::PlayerBuduiData>{{rare, 1, 0}, {common, 1, 3}}));
  // The skill draw and the troop draw were paid in crystals; the draw for points took none.
  EXPECT_EQ(drawn.base->crystal, start.base->crystal - price - kCampTiers[0].gems);

  // An upgrade takes the copies of the server's record, and none that it lacks.
  server->Edit([&](Player& player) { player.FindTroop(common)->buduiNum = copies - 1; });
  EXPECT_EQ(Award(ConfigGetAward::BuduiCost, common, 0).message, "部队数量不足");
  server->Edit([&](Player& player) { player.FindTroop(common)->buduiNum = copies; });
  EXPECT_EQ(Award(ConfigGetAward::BuduiCost, common, 0).message, "");
  // The upgrade raised the level by one and used up exactly the copies it asked for.
  EXPECT_EQ(server->Read().troops.at(1), (pb::PlayerBuduiData{common, 2, 0}));
  // No copies are left at this point, so the text about the highest level shows that the level is
  // checked before the copies.
  server->Edit([&](Player& player) { player.FindTroop(common)->buduiLevel = kTopTroopLevel; });
  EXPECT_EQ(Award(ConfigGetAward::BuduiCost, common, 0).message, "已达等级上限");
}

}  // namespace
}  // namespace gw::server
