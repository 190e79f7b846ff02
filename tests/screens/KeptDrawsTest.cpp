/*
 * Draws skill cards at the academy and troop cards at the camp, and checks that the client and the
 * server hold the same cards afterwards. SetUp logs in with enough currency, Draw and
 * DrawEverywhere work the screens, and the readers turn both sides' records into maps of one shape
 * that can be compared directly. A relaunch or a dropped connection then shows whether the cards
 * and their price were kept.
 */
#include "net/Session.h"
#include "tests/support/Play.h"

namespace gw {
namespace {

using SkillLevels = std::map<int, int>;
using TroopStock = std::map<int, std::pair<int, int>>;  // Level and copies, by troop.

// What the academy's and the camp's draws bring is the server's too, whatever becomes of the client.
class KeptDraws : public Play {
 protected:
  void SetUp() override {
    server.Prepare({.kind = Kind::Fresh, .pveMaxLevel = 31});
    server.Edit([](server::Player& player) {
      player.base.crystal = 5000;
      player.base.money = 10'000;
      player.NoteDone(server::kSkillPoints, server::Lasts::Forever, 1000);
    });
    LogIn();
  }

  void Draw(std::string_view screen, std::string_view button) {
    // The camp is opened with 1 and the academy with 0.
    Open(screen, screen == UINotifEnum::OPEN_GUYONGBING_PANEL ? 1 : 0);
    Tap(button);
    StepSeconds(1.1f);
    // A paid draw may bring up the support gift's offer.
    if (IsShown("SupportGiftPanel")) Tap("SupportGiftPanel/CloseBtn");
    Tap("RecruitingMask_Button");
  }
  void DrawEverywhere() {
    Draw(UINotifEnum::OPEN_CHOUKA_PANEL, "OrdinaryRecruitingMore_Button");
    Draw(UINotifEnum::OPEN_CHOUKA_PANEL, "OrdinaryRecruiting_Buttonw");
    Tap("ChoukaPanel/CloseBtn");
    Draw(UINotifEnum::OPEN_GUYONGBING_PANEL, "putongchouBtn");
    Draw(UINotifEnum::OPEN_GUYONGBING_PANEL, "gaojichouBtn");
  }

  // Reads the client's copy; StoredBook gives the server's in the same form, from skill id to
  // level.
  static SkillLevels Book() {
    SkillLevels levels;
    for (const auto& [id, skill] : Mirror().GetPlayerSkillBookDataList()) levels[id] = skill->level;
    return levels;
  }
  static TroopStock Troops() {
    TroopStock troops;
    for (const auto& [id, troop] : Mirror().GetPlayerBuduiDict()) troops[id] = {troop->buduiLevel, troop->buduiNum};
    return troops;
  }
  SkillLevels StoredBook() {
    SkillLevels levels;
    for (const pb::PlayerSkillData& skill : server.Read().skillBook) levels[skill.skillId] = skill.level;
    return levels;
  }
  TroopStock StoredTroops() {
    TroopStock troops;
    for (const pb::PlayerBuduiData& troop : server.Read().troops)
      troops[troop.buduiId] = {troop.buduiLevel, troop.buduiNum};
    return troops;
  }
  // A skill's level counts its cards: the first brings it to 1 and each further one adds a level,
  // so levels 1 and 3 make four cards.
  static int Cards(const SkillLevels& book) {
    int cards = 0;
    for (const auto& [id, level] : book) cards += level;
    return cards;
  }
  // A troop is one card plus its copies, so one with 2 copies and one with none make 3 + 1 = 4.
  // The level is left out.
  static int Cards(const TroopStock& troops) {
    int cards = 0;
    for (const auto& [id, troop] : troops) cards += 1 + troop.second;
    return cards;
  }
};

TEST_F(KeptDraws, TheAcademysAndTheCampsCardsComeBackWithTheNextLogin) {
  DrawEverywhere();
  const SkillLevels book = Book();
  const TroopStock troops = Troops();
  // Two draws of five cards each. The sum may fall short of 10, because a skill at its highest
  // level gains nothing from another card.
  EXPECT_THAT(Cards(book), testing::AllOf(testing::Gt(5), testing::Le(10))) << "a card at the top raises nothing";
  EXPECT_EQ(Cards(troops), 10);
  EXPECT_EQ(StoredBook(), book);
  EXPECT_EQ(StoredTroops(), troops);

  // The new client starts without the old one's data, so what it shows after the login has come
  // from the server.
  Relaunch();
  LogIn();
  EXPECT_EQ(Book(), book);
  EXPECT_EQ(Troops(), troops);
  Open(UINotifEnum::OPEN_CHOUKA_PANEL, 0);
  EXPECT_THAT(TextOf("HeroHaveSliderText_Text"), testing::StartsWith(fmt::format("{}/", book.size())));

  // The next draw goes on from the kept levels, on both sides alike.
  Draw(UINotifEnum::OPEN_CHOUKA_PANEL, "OrdinaryRecruitingMore_Button");
  EXPECT_GT(Cards(Book()), Cards(book));
  EXPECT_EQ(StoredBook(), Book());
}

// The server has acted on the draw, and the connection is lost before its answer: the reconnect brings the cards.
TEST_F(KeptDraws, ADrawWhoseAnswerIsLostIsKeptWithItsPrice) {
  expectsReconnect = true;
  const struct {
    std::string_view screen;
    const char* button;
  } draws[] = {{UINotifEnum::OPEN_CHOUKA_PANEL, "OrdinaryRecruitingMore_Button"},
               {UINotifEnum::OPEN_GUYONGBING_PANEL, "putongchouBtn"}};
  for (const auto& [screen, button] : draws) {
    SCOPED_TRACE(button);
    // The draws may be paid in either currency, so both are read and their sum is compared.
    const int crystal = server.Read().base->crystal, gold = server.Read().base->money;
    Open(screen, screen == UINotifEnum::OPEN_GUYONGBING_PANEL ? 1 : 0);
    // Set only once the screen is open, so that the request it falls on is the draw's own.
    server.Game().DropAtRequest(1, server::Drop::AfterActing);
    Tap(button);
    Settle();
    // Without a session again, the client could not have received the cards and the comparisons
    // below would mean nothing.
    ASSERT_TRUE(Sessions::Instance().Current());
    EXPECT_LT(server.Read().base->crystal + server.Read().base->money, crystal + gold) << "the price was taken";
    EXPECT_EQ(Book(), StoredBook());
    EXPECT_EQ(Troops(), StoredTroops());
  }
  // Five cards from each place show that the draw counted once; repeating it after the reconnect
  // would have made more.
  EXPECT_EQ(Cards(Book()), 5);
  EXPECT_EQ(Cards(Troops()), 5);

  const SkillLevels book = Book();
  const TroopStock troops = Troops();
  Relaunch();
  LogIn();
  EXPECT_EQ(Book(), book);
  EXPECT_EQ(Troops(), troops);
}

}  // namespace
}  // namespace gw
