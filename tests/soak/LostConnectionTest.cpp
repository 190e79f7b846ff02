/*
 * Cuts the connection at one request after another of a short journey and checks that each deed
 * took effect once or not at all. An undisturbed journey comes first: it gives the standing before
 * and after, and the number of requests to cut at. Each cut then repeats the journey on an account
 * of its own, and the standings are compared. A last test searches the client's files for the
 * secrets of a login.
 */
#include <fstream>

#include "engine/core/Numbers.h"
#include "engine/io/CredentialStore.h"
#include "tests/play/LevelTest.h"
#include "tests/soak/Soak.h"

namespace gw {
namespace {

// A short journey on a new role: log in, buy a potion for crystals, buy crystals for money, and win a level.
class LostConnectionSoak : public LevelTest {
 protected:
  static constexpr int kPotionId = 11004, kFirstLevel = 11;

  // What each of the three deeds changes on the server.
  struct Standing {
    int potions, crystals, yuan, level, gold;
  };

  Standing StandingOf(const server::PreparedAccount& account) {
    Standing standing{};
    const auto read = [&](server::Player& player) {
      standing = {player.Stock(kPotionId), player.base.crystal, RoundToInt(player.base.totalRenMinBi),
                  player.base.pveMaxLevel, player.base.money};
    };
    // Edit serves only to reach the stored player here; the callback changes nothing.
    server.Edit(read, account.name);
    return standing;
  }

  void Travel(const server::PreparedAccount& account) {
    SignIn(account);
    Open(UINotifEnum::OPEN_SHOP_PANEL);
    for (const char* control : {"ShopPanel/ResTog", "BaseRoot/BuyBtn[1]", "CommonPanel/确定", "ShopPanel/CrystalTog",
                                "ShopCrystalView/BuyBtn", "ShopPanel/CloseBtn"}) {
      Tap(control);
      StepSeconds(0.3f);
      // A purchase may bring up an award panel, which is closed before the next control is tapped.
      Open(UINotifEnum::CLOSE_AWARD_PANEL);
    }
    Shorten(kFirstLevel);
    EnterLevel(kFirstLevel);
    KillAllThatCome();
    if (IsShown("CommonPanel")) Tap("CommonPanel/确定");
    EXPECT_TRUE(StepUntil([this] { return static_cast<bool>(CanTap("WinUI/btnClose")); }, 40)) << Join(Texts(), " ");
  }

  // A login that is cut off can be tried again, or else comes through by itself.
  void SignIn(const server::PreparedAccount& account) {
    const auto isInHall = [this] { return static_cast<bool>(CanTap("MainPanel/DungeonsBtn")); };
    // Each field and button is touched only if it can be tapped, so an attempt during a reconnect
    // just waits.
    for (int attempt = 0; attempt < 3 && !isInHall(); ++attempt) {
      if (CanTap("LoginPanel/ServerSureBtn")) Tap("LoginPanel/ServerSureBtn");
      if (CanTap("LoginPanel/LoginBtn")) {
        Type("LoginPanel/UserName_InputField", account.name);
        Type("LoginPanel/password_InputField", account.password);
        Tap("LoginPanel/LoginBtn");
      }
      StepUntil(isInHall, 20);
    }
    if (!isInHall()) throw std::runtime_error("The login is stuck: " + Join(Texts(), " "));
  }
};

TEST_F(LostConnectionSoak, ThePlayerGoesOnAndEachDeedIsDoneOnceOrNotAtAll) {
  expectsReconnect = true;
  Launch();
  const server::PreparedAccount undisturbed{.kind = Kind::Fresh, .accountLevel = 10};
  server.Prepare(undisturbed);
  const Standing start = StandingOf(undisturbed);
  Travel(undisturbed);
  const Standing whole = StandingOf(undisturbed);
  const int requests = Count(server.Game().Requests());
  // If the undisturbed journey achieved nothing, the comparisons below would prove nothing.
  ASSERT_TRUE(whole.potions > start.potions && whole.yuan > 0 && whole.level > start.level);

  int cuts = 0;
  // Every request has two cuts: 6 is request 4 before the server acts, 7 is request 4 after it.
  // The step of 13 is odd, so a run that skips cuts still alternates between the two kinds.
  for (int cut = 0; cut < 2 * requests; cut += Soak::Length(13, 1), ++cuts) {
    SCOPED_TRACE(fmt::format("Request {}, {} the server acts", cut / 2 + 1, cut % 2 ? "after" : "before"));
    // A new name gives each cut an untouched account that starts from the same standing as the
    // undisturbed one.
    server::PreparedAccount account = undisturbed;
    account.name = account.nickName = fmt::format("cut{}", cut);
    server.Prepare(account);
    Relaunch();
    server.Game().DropAtRequest(cut / 2 + 1, cut % 2 ? server::Drop::AfterActing : server::Drop::BeforeActing);
    EXPECT_NO_THROW(Travel(account));

    const Standing end = StandingOf(account);
    constexpr int kPotionPrice = 50, kPackCrystals = 120;
    const bool bought = end.potions != start.potions, paid = end.yuan != 0, won = end.level != start.level;
    // The crystals that the purchases do not explain came from the win. From 100 to 190 that is
    // 190 - (100 - 50 + 120) = 20.
    const int prize = whole.crystals - (start.crystals - kPotionPrice + kPackCrystals);
    EXPECT_EQ(end.potions, (bought ? whole : start).potions);
    EXPECT_EQ(end.yuan, (paid ? whole : start).yuan);
    EXPECT_EQ(end.gold, (won ? whole : start).gold);
    // The flags count as 0 or 1, so each deed adds its share once or not at all: starting at 100,
    // paying alone must end at 220. A deed done twice breaks the sum.
    EXPECT_EQ(end.crystals, start.crystals - bought * kPotionPrice + paid * kPackCrystals + won * prize);
  }
  Soak::Tally("cuts", cuts);
}

TEST_F(LostConnectionSoak, NoFileOfTheClientHoldsASecret) {
  const server::PreparedAccount account{.kind = Kind::Fresh, .accountLevel = 10, .password = "mellon-4711"};
  server.Prepare(account);
  Launch();
  Travel(account);
  // Collected after the journey, because the login token comes from logging in.
  const std::array secrets{account.password, CredentialStore::Get("LOGIN_TOKEN"), server.WebToken()};
  Relaunch();

  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path());
    const std::string text{std::istreambuf_iterator(file), {}};
    for (const std::string& secret : secrets) EXPECT_EQ(text.find(secret), std::string::npos) << entry.path();
    ++files;
  }
  // Keeps the search from passing because it found no files to read.
  EXPECT_GE(files, 2) << "The log and the preferences.";
}

}  // namespace
}  // namespace gw
