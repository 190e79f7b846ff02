/*
 * Sends player requests to a test server and checks what each one leaves behind: its return value,
 * the mask and tips on the screen, and the client's mirror of the account. Two tables describe the
 * requests, and tests loop over them with a refusal or a lost connection arranged on the server
 * beforehand. The fixture enters the hall and then records panel events; Run clears those records,
 * starts a request and steps until its task ends. Mirror and account are compared in the shape the
 * server stores. Later tests cover helpers that have rules of their own.
 */
#include "engine/core/Time.h"
#include "net/PlayerComponent.h"
#include "net/Session.h"
#include "player/requests/CallHeroHelper.h"
#include "player/requests/EndlessTowerHelper.h"
#include "player/requests/ExchangeHelper.h"
#include "player/requests/PlayerBaseHelper.h"
#include "player/requests/PlayerFightReportHelper.h"
#include "player/requests/PlayerFormationHelper.h"
#include "player/requests/PlayerHeroHelper.h"
#include "player/requests/PlayerItemHelper.h"
#include "player/requests/PlayerMailHelper.h"
#include "player/requests/PlayerPvpHelper.h"
#include "player/requests/PlayerRechageHelper.h"
#include "player/requests/PlayerShopHelper.h"
#include "player/requests/PlayerTechHelper.h"
#include "player/requests/Request.h"
#include "player/requests/SevenTaskHelper.h"
#include "player/requests/WujinpataHelper.h"
#include "proto/Protocol.pb.h"
#include "tests/support/Play.h"

namespace gw {
namespace {

using namespace testing;
using namespace std::string_literals;
using Events = std::vector<std::string>;

const std::string kMaskOn = "mask on", kMaskOff = "mask off", kNo = "不行";

// With None a request must leave no mask event at all, though a refusal's text may still appear as
// a tip.
enum class Mask { Shown, None };
// Told means the server's text follows as a tip once the mask is down. Silent means the text is
// dropped and only the return value reports the refusal.
enum class Refusal { Told, Silent };

// The defaults fit the common request, so a table entry names only what differs. RefusedCases
// fills the fields by position, so their order matters.
struct Case {
  uint16_t opcode;
  std::function<Task<bool>()> send;
  Mask mask = Mask::Shown;
  Refusal refusal = Refusal::Told;
  // Left empty, no notification is checked for, which is not the same as expecting none.
  std::string_view announces;  // On success.
};

int FirstHero() { return Mirror().GetFirstHero()->heroId; }

// One of each manner of request. All of them succeed for a played account, in this order.
std::vector<Case> Cases() {
  // Each call of send starts a new task, so one entry can be sent repeatedly, as the refusal test
  // does. Heroes, prices and shop rows are looked up inside the lambdas, at the moment of sending,
  // because an earlier case may have changed them.
  return {
      {.opcode = pb::C2G_HeroUpLevel::opcode,
       .send = [] { return PlayerHeroHelper::HeroUpLevelAsync(FirstHero(), pb::HeroUpLevelType::Reset, 0); },
       .announces = UINotifEnum::UPDATE_PLAYER_HERO_DATA},
      {.opcode = pb::C2G_GetAwardByConfig::opcode,
       .send =
           [] {
             return PlayerBaseHelper::OnGetAwardByConfigAsync(
                 ConfigGetAward::BuyEnery, Mirror().GetPlayerBuyEnergyAdd(), Mirror().GetPlayerBuyEnergyCost(0));
           },
       .announces = UINotifEnum::UPDATE_MAIN_RES},
      {.opcode = pb::C2G_UpdateFromationList::opcode,
       .send = [] { return PlayerFormationHelper::OnUpdateFormationAsync(FormationType::Pve, {FirstHero()}); },
       .refusal = Refusal::Silent},
      {.opcode = pb::C2G_UpdateSevenTaskDetailsNum::opcode,
       .send = [] { return SevenTaskHelper::UpdateSevenTaskDetailsNum(TaskKind::Summons, 10); },
       .announces = UINotifEnum::UPDATE_SEVEN_TASK_PANEL},
      {.opcode = pb::C2G_ShopBuyItem::opcode,
       .send = [] { return PlayerShopHelper::OnShopBuyItemAsync(Config().GetShopDataByType(1).at(0)->ShopID); }},
      {.opcode = pb::C2G_GetMailList::opcode,
       .send = [] { return PlayerMailHelper::OnGetMailListAsync(); },
       .mask = Mask::None,
       .announces = UINotifEnum::UPDATE_MAIN_TIPS},
      {.opcode = pb::C2G_GetHeroList::opcode,
       .send = [] { return PlayerHeroHelper::OnGetHeroListAsync(); },
       .mask = Mask::None},
      {.opcode = pb::C2G_GetExchange::opcode,
       .send = [] { return ExchangeHelper::OnGetExchangeAwardAsync("gravelwyn"); },
       .announces = UINotifEnum::OPEN_AWARD_PANEL},
      {.opcode = pb::C2G_CallHero::opcode,
       .send = [] { return CallHeroHelper::CallHero(CallType::Normal, 10); },
       .announces = UINotifEnum::OPEN_CALL_RESULT_PANEL},
  };
}

// These are only ever refused here.
std::vector<Case> RefusedCases() {
  return {
      {pb::C2G_GetMonthCard::opcode, [] { return PlayerRechageHelper::OnGetMonthCard(1); }},
      {pb::C2G_GetFundsReward::opcode, [] { return PlayerRechageHelper::OnGetFundsReward(1); }},
      {pb::C2G_GetPayFirstReward::opcode, [] { return PlayerRechageHelper::OnGetPayFirstReward(1, {1}); }},
      {pb::C2G_EquipLvlup::opcode,
       [] {
         // Needs at least one piece of this type in the mirror, or there is no element 0 to take.
         const int64_t piece = Mirror().SortEquipListByType(EquipType::Default).at(0)->id;
         return PlayerItemHelper::EquipLvlupAsync(piece, 0, 0, 0, 0, 0);
       }},
      {pb::C2G_PlayerTechReset::opcode, [] { return PlayerTechHelper::OnResetTechAsync(999); }, Mask::Shown,
       Refusal::Silent},
  };
}

// The mirror in the shape of a stored account.
server::Account Mirrored() {
  // Whole records are copied in, not the handles that the mirror holds, so a snapshot taken
  // earlier can be compared with a later one.
  server::Account account{.base = Base().ToServer()};
  for (const auto& [id, hero] : Mirror().PlayerHeroDic) account.heroes.push_back(*hero);
  for (const auto& [id, item] : Mirror().PlayerItemDic) account.items.push_back(*item);
  for (const auto& [id, state] : Mirror().PlayerShopDic) account.shop.push_back(*state);
  // The tech and formation dictionaries hold bare values, so the key is put back as the first
  // field of the record.
  for (const auto& [id, level] : Mirror().playerTechDic) account.techs.push_back({id, level});
  for (const auto& [type, text] : Mirror().playerFormationDic) account.formations.push_back({int(type), text});
  for (const auto& mail : Mirror().playerMailList) account.mails.push_back(*mail);
  return account;
}

class Requests : public Play {
 protected:
  void SetUp() override {
    EnterHall();
    StepSeconds(2);
    // Attached only after the hall has been entered, so the masks and tips of entering stay out of
    // the record. Both panels are reduced to strings, which lets a test compare a whole sequence
    // with one vector.
    UIModuleSystem::Instance().onDispatch.Add([this](const UINotification& notification) {
      if (notification.Name() == UINotifEnum::OPEN_WAIT_PANEL) {
        events.push_back(notification.GetParms<bool>() ? kMaskOn : kMaskOff);
      } else if (notification.Name() == UINotifEnum::OPEN_TIPS_PANEL) {
        events.push_back(notification.GetParms<std::string>());
      }
    });
  }

  // Forgets the events so far, and steps only until the request has ended.
  bool Run(const std::function<Task<bool>()>& send) {
    // Cleared before send is called, since a request may raise its mask while its task is being
    // created.
    events.clear();
    notifications.clear();
    return Await(send());
  }
  template <class T>
  T Await(Task<T> task) {
    // Stepping stops as soon as the task ends. What happens later, such as a reconnect or another
    // answer, needs a Settle or StepSeconds from the caller.
    StepUntil([&] { return !task.IsRunning(); });
    return task.Result();
  }

  void ExpectMirrorEqualsAccount() {
    const server::Account stored = server.Read(), mirrored = Mirrored();
    PlayerBaseData base;
    // The stored base goes through the client's class and back, so both sides have had the same
    // conversion before they are compared.
    base.CopyFrom(*stored.base);
    EXPECT_EQ(*mirrored.base, base.ToServer());
    // Order is ignored because the mirror's dictionaries are walked in their own order. A missing,
    // extra or doubled record still fails.
    EXPECT_THAT(mirrored.heroes, UnorderedElementsAreArray(stored.heroes));
    EXPECT_THAT(mirrored.items, UnorderedElementsAreArray(stored.items));
    EXPECT_THAT(mirrored.shop, UnorderedElementsAreArray(stored.shop));
    EXPECT_THAT(mirrored.techs, UnorderedElementsAreArray(stored.techs));
    EXPECT_THAT(mirrored.formations, UnorderedElementsAreArray(stored.formations));
    EXPECT_THAT(mirrored.mails, UnorderedElementsAreArray(stored.mails));
  }

  Events events;  // The mask and the tips, in order.
};

TEST_F(Requests, SuccessesKeepTheMirrorEqualToTheAccount) {
  // Shows that both sides agree at the start, so a later difference comes from what the test did.
  ExpectMirrorEqualsAccount();
  // The crystals are added on the server while the client is logged in, and the comparison after
  // the first case requires the mirror to have them too.
  server.Edit([](server::Player& player) { player.Grant(server::kCrystalItemId, 50'000); });
  Settle();
  for (const Case& request : Cases()) {
    SCOPED_TRACE(pb::Message::Create(request.opcode)->typeName);
    EXPECT_TRUE(Run(request.send)) << LastTip();
    // Gives late notifications time to arrive before the events are judged.
    Settle();
    EXPECT_EQ(events.empty(), request.mask == Mask::None);
    // A tip after a success would fail here. Several pairs of on and off are allowed, so the next
    // check makes sure that the mask ended up down.
    EXPECT_THAT(events, Each(AnyOf(kMaskOn, kMaskOff)));
    EXPECT_FALSE(IsShown("WaitPanel/LoadingMask"));
    if (!request.announces.empty()) EXPECT_THAT(notifications, Contains(request.announces));
    ExpectMirrorEqualsAccount();
    // A list that is fetched again does not count towards entering the game.
    EXPECT_EQ(Mirror().WaitResp, 0);
  }
}

TEST_F(Requests, ARefusalWithOrWithoutATextChangesNothingAndTakesTheMaskDown) {
  // One snapshot serves the whole test: a refusal must change nothing, so even a small change left
  // by an early case would show in the later ones.
  const server::Account before = Mirrored();
  for (const std::vector<Case>& cases : {Cases(), RefusedCases()}) {
    for (const Case& request : cases) {
      for (const std::string& text : {kNo, ""s}) {
        SCOPED_TRACE(fmt::format("{} '{}'", pb::Message::Create(request.opcode)->typeName, text));
        // Armed again before each send, so that every pass of the loop meets a refusal.
        server.Game().FailNext(request.opcode, ErrorCode::ERR_GoldNotEnough, text);
        EXPECT_FALSE(Run(request.send));
        // For the hero request, the text gives mask on, mask off, 不行, and the empty text gives
        // only the two mask events. The formation request gives the two mask events both times.
        // The mail list gives the tip alone, or nothing.
        Events expected = request.mask == Mask::Shown ? Events{kMaskOn, kMaskOff} : Events{};
        if (request.refusal == Refusal::Told && !text.empty()) expected.push_back(text);
        EXPECT_EQ(events, expected);
        // Any other notification would mean that part of the success path had run.
        EXPECT_THAT(notifications, Each(AnyOf(UINotifEnum::OPEN_WAIT_PANEL, UINotifEnum::OPEN_TIPS_PANEL)));
        EXPECT_TRUE(Mirrored() == before);
      }
    }
  }
}

TEST_F(Requests, ALostConnectionIsToldAndStartsOneReconnect) {
  expectsReconnect = true;
  for (const Case& request : Cases()) {
    SCOPED_TRACE(pb::Message::Create(request.opcode)->typeName);
    // Reconnects add up over the loop, so each case is measured against the count just before it.
    const int reconnects = PlayerComponent::Instance().ReconnectCount();
    // The connection goes before the server acts, so the account stays as it was and the next case
    // starts from the same state.
    server.Game().DropAtRequest(1, server::Drop::BeforeActing);
    EXPECT_FALSE(Run(request.send));
    // Here the error tip comes while the mask is still up, so no mask off stands between them.
    Events expected = request.mask == Mask::Shown ? Events{kMaskOn} : Events{};
    expected.push_back(Config().GetLanguageByKey("NetworkError"));
    // Only the start of the sequence is compared, because the reconnect may add mask events of its
    // own. If too few events came, resize pads with empty strings and the comparison fails.
    events.resize(expected.size());
    EXPECT_EQ(events, expected);

    StepSeconds(2);
    EXPECT_EQ(PlayerComponent::Instance().ReconnectCount(), reconnects + 1);
    EXPECT_FALSE(IsShown("WaitPanel/LoadingMask"));
    ExpectMirrorEqualsAccount();
  }
}

TEST_F(Requests, AnInitialLoadCountsUnlessItIsRefusedWithAText) {
  server.Game().FailNext(pb::C2G_GetMailList::opcode, ErrorCode::ERR_GoldNotEnough, kNo);
  EXPECT_FALSE(Await(PlayerMailHelper::OnGetMailListAsync(Load::Initial)));
  EXPECT_EQ(Mirror().WaitResp, 0);
  // The error code is the same as above, so the text alone decides: with one the load fails and is
  // not counted, without one it succeeds and counts.
  server.Game().FailNext(pb::C2G_GetMailList::opcode, ErrorCode::ERR_GoldNotEnough, "");
  EXPECT_TRUE(Await(PlayerMailHelper::OnGetMailListAsync(Load::Initial)));
  EXPECT_EQ(Mirror().WaitResp, 1);
}

TEST_F(Requests, ABattlesReportStaysPendingUntilItIsAnswered) {
  const auto award = [] { return PlayerBaseHelper::OnGetAwardByConfigAsyncNew(ConfigGetAward::PveTonguan, 11, 0, ""); };
  server.Game().FailNext(pb::C2G_GetAwardByConfig::opcode, ErrorCode::ERR_GoldNotEnough, kNo);
  EXPECT_FALSE(Run(award));
  // A refusal is an answer too, so nothing is left to send again.
  EXPECT_FALSE(PendingAward::Instance().IsGetAward);

  expectsReconnect = true;
  server.Game().SetReachable(false);
  EXPECT_FALSE(Run(award));
  EXPECT_TRUE(PendingAward::Instance().IsGetAward);
  // The callback belongs to a recorded report and must not run when the server cannot be reached.
  EXPECT_FALSE(Await(EndlessTowerHelper::OnUpdateEndlessTowerAsync(7, [] { ADD_FAILURE(); })));
  EXPECT_TRUE(PendingEndlessTower::Instance().IsEndLessTower);
  // The level is kept along with the flag, so the report can be repeated later.
  EXPECT_EQ(PendingEndlessTower::Instance().EndlessTowerLevel, 7);
}

// It cannot have reached the server. One that is lost on the way may have been recorded, and stays pending. A won
// level's report takes the same way; the battle's own tests show it.
TEST_F(Requests, ATowerReportThatFoundNoConnectionGoesOutOnceTheReconnectSucceeds) {
  expectsReconnect = true;
  server.Game().SetReachable(false);
  // An assertion, because with a session still open the report would go out and be lost on the
  // way, which is the other case.
  ASSERT_TRUE(StepUntil([] { return !Sessions::Instance().Current(); }, 300));
  EXPECT_FALSE(Await(EndlessTowerHelper::OnUpdateEndlessTowerAsync(7, [] {})));
  StepSeconds(2);
  EXPECT_FALSE(Sent<pb::C2G_UpdateEndlessTower>());
  server.Game().SetReachable(true);
  PlayerComponent::Instance().Reconnect();
  Settle();
  EXPECT_TRUE(Sessions::Instance().Current());
  EXPECT_FALSE(PendingEndlessTower::Instance().IsEndLessTower);
  // Exactly one: the reconnect must send the kept report, and must not send it twice.
  EXPECT_EQ(Received<pb::C2G_UpdateEndlessTower>().size(), 1u);
}

TEST_F(Requests, AnAnswerWithoutItsRecordFailsLikeALostConnection) {
  expectsReconnect = true;
  // The handler reads through a record that the answer does not carry, which throws. The request
  // has to turn this into false, one recorded exception and one reconnect, and must not let it
  // escape from Await.
  EXPECT_FALSE(Await(Request(pb::C2G_GetPlayerRechageList{}, kQuiet, [](auto& answer) { (void)answer.item->shopId; })));
  EXPECT_THAT(TakeExceptions(), SizeIs(1));
  EXPECT_EQ(PlayerComponent::Instance().ReconnectCount(), 1);
}

TEST_F(Requests, TheConquestArenaInvitesThenKeepsCaptivesAndARanking) {
  const server::PreparedAccount rival{.name = "rival", .nickName = "对手"};
  const int64_t rivalId = server.Prepare(rival);
  // An account that has not joined gets its answer and is then asked whether to join; confirming
  // the question enters it.
  const auto join = [this] {
    EXPECT_TRUE(Await(PlayerPvpHelper::OnGetSelfPvpInfoAsync(false)));
    Settle();
    EXPECT_TRUE(Shows("是否加入竞技场?"));
    Tap("CommonPanel/确定");
    Settle();
  };
  join();
  // Saved before the relaunch, because afterwards Base() belongs to the rival.
  const int64_t firstId = Base().userid;
  EXPECT_FALSE(Await(PlayerPvpHelper::OnGetPlayerFightInfoAsync(rivalId, 0))) << "has not joined";

  Relaunch();
  LogIn(rival);
  join();
  EXPECT_TRUE(Await(PlayerPvpHelper::OnGetPlayerFightInfoAsync(firstId, 0)));
  EXPECT_EQ(Mirror().LocalPlayerFightDataDict.at(firstId).heroList.size(), server.Read().heroes.size());
  Await(PlayerPvpHelper::OnSetPvpFightReslutAsync(firstId, 0, 0, 1, 2));
  // An assertion, so that element 0 is not read from an empty list.
  ASSERT_THAT(Mirror()._CaptiveList, SizeIs(1));
  EXPECT_EQ(Mirror()._CaptiveList[0]->playerPVPInfo->userId, firstId);
  EXPECT_TRUE(Await(PlayerPvpHelper::OnGetHighPlayerListAsync()));
  EXPECT_EQ(Mirror().GetPVPPaihangbangDataList().at(0)->playerName, rival.nickName);
  EXPECT_TRUE(Await(PlayerPvpHelper::OnSheMianFuloAsync(firstId)));
  // The list is fetched again after the release, so its being empty is also the server's view and
  // not just a local removal.
  EXPECT_TRUE(Await(PlayerPvpHelper::OnGetCaptiveInfoAsync()));
  EXPECT_THAT(Mirror()._CaptiveList, IsEmpty());
}

// Apart from those two codes the answer is the record, whatever error or text comes with it.
TEST_F(Requests, TheOwnArenaRecordIsRefusedOnlyByAFailureOfTheServersStore) {
  // The account joins first, so that it has an arena record for the loop to work on.
  EXPECT_TRUE(Await(PlayerPvpHelper::OnGetSelfPvpInfoAsync(false)));
  Settle();
  Tap("CommonPanel/确定");
  Settle();
  struct Mark {
    int code;
    std::string text;
    bool isApplied;
  };
  for (const Mark& mark : {Mark{ErrorCode::ERR_DBException, kNo, false}, Mark{ErrorCode::ERR_GoldNotEnough, kNo, true},
                           Mark{ErrorCode::ERR_GoldNotEnough, "", true}}) {
    SCOPED_TRACE(fmt::format("{} '{}'", mark.code, mark.text));
    // The reference is held across the request, so the check at the end counts on the answer being
    // written into this same object.
    pb::PlayerPVPBaseData& own = *Mirror()._PlayerPvpData->playerPVPInfo;
    // A marker that no answer brings: an applied record overwrites it with the real name, a
    // refused one leaves it standing.
    own.nickName = "?";
    server.Game().MarkNext(pb::C2G_GetSelfPvpInfo::opcode, mark.code, mark.text);
    EXPECT_EQ(Run([] { return PlayerPvpHelper::OnGetSelfPvpInfoAsync(false); }), mark.isApplied);
    Events expected{kMaskOn, kMaskOff};
    // An applied answer shows no tip, even when a text came with it.
    if (!mark.isApplied) expected.push_back(mark.text);
    EXPECT_EQ(events, expected);
    EXPECT_EQ(own.nickName, mark.isApplied ? Base().nickName : "?");
  }
}

TEST_F(Requests, FightReportsAreKnownByTheirTime) {
  // The second report with time 2 must not add an entry, and deleting time 1 then leaves one.
  // These calls are not awaited, so the result depends on their having taken effect before the
  // list is answered.
  for (const int time : {1, 2, 2}) PlayerFightReportHelper::OnUpdateFightReportAsync({.createtime = time});
  PlayerFightReportHelper::OnDeleteFightReportAsync({.createtime = 1});
  EXPECT_TRUE(Await(PlayerFightReportHelper::OnGetFightReportListAsync()));
  ASSERT_THAT(Mirror().playerFightReportList, SizeIs(1));
  EXPECT_EQ(Mirror().playerFightReportList[0]->createtime, 2);
}

TEST_F(Requests, TheTowerRankingTakesNoEntryEarlyOnAThursday) {
  // Midnight UTC in Unix seconds.
  constexpr int64_t kThursdayMidnight = 1'767'225'600;
  const auto uploadAt = [&](int hour, int minute) {
    // Subtracting the zone offset makes the local clock show the wanted hour in whatever zone the
    // test runs. For 5:59 this adds 359 * 60 = 21540 seconds to local midnight, for 6:00 it adds
    // 21600.
    Mirror().SetServerTime(kThursdayMidnight - Time::ZoneOffset() + (hour * 60 + minute) * 60);
    // The hour doubles as the level, so the 6 read back at the end identifies the accepted upload.
    return Await(WujinpataHelper::OnUpdateHighPlayerAsync({.levels = hour, .playerId = 999}));
  };
  EXPECT_FALSE(uploadAt(5, 59));
  // The early upload is turned down by the client itself, and no message leaves it.
  EXPECT_FALSE(Sent<pb::C2G_UpWujinptaData>());
  EXPECT_TRUE(uploadAt(6, 0));
  EXPECT_TRUE(Await(WujinpataHelper::OnGetHighPlayerListAsync()));
  // The entry is the sender's, whoever it names.
  EXPECT_EQ(Mirror()._wujinpatahighPlayerData->rankLv, 1);
  EXPECT_EQ(Mirror()._wujinpatahighPlayerData->levels, 6);
}

}  // namespace
}  // namespace gw
