/*
 * Kills a server process at a random moment while a client keeps buying, then reopens its data
 * folder to check that every answered purchase was kept.
 */
#include <thread>

#include "engine/core/Random.h"
#include "tests/server/ServerTest.h"
#include "tests/soak/Soak.h"
#include "tests/support/ScratchFolder.h"

namespace gw::server {
namespace {

using KilledServerSoak = ServerTest;

TEST_F(KilledServerSoak, NothingThatWasAnsweredIsLost) {
  const ScratchFolder folder;
  // Opens a server on the folder itself, so it is called only outside the block in which the
  // process lives.
  const auto moneySpent = [&] { return LocalServer(Options(folder.path)).Read().base->totalRenMinBi; };
  LocalServer(Options(folder.path)).Prepare({.kind = Kind::Fresh});
  constexpr float kPriceOfFirstPack = 6;

  RandomSource dice;
  const int kills = Soak::Length(2, 40);
  for (int round = 0; round < kills; ++round) {
    const float before = moneySpent();
    int answered = 0;
    {
      const ServerProcess process(folder.path);
      Peer buyer(process.gameAddress);
      ASSERT_EQ(
          LogIn(buyer, gw::server::GateToken(process.loginHost, ServerProcess::kToken, "player", "password")).error, 0);
      // Declared last, so it is joined first when the block ends, while the process it kills still
      // exists.
      const std::jthread killer([&, pause = std::chrono::milliseconds(dice.Range(1, 200))] {
        std::this_thread::sleep_for(pause);
        process.Kill();
      });
      // Until the kill closes the connection before an answer.
      std::optional<pb::G2C_TestPlayerRechage> answer;
      while ((answer = buyer.TryCall(pb::C2G_TestPlayerRechage{"1", 1})) && answer->error == 0) ++answered;
      EXPECT_FALSE(answer) << "a purchase was refused with " << answer->error;
    }
    // The purchase under way may have been made or not.
    const float purchases = (moneySpent() - before) / kPriceOfFirstPack;
    // If the money went from 12 to 30, that is 3 purchases, which fits 3 answers, or 2 with the
    // last one lost.
    EXPECT_TRUE(purchases == answered || purchases == answered + 1)
        << "Round " << round << ": " << purchases << " of " << answered;
  }
  Soak::Tally("kills", kills);
}

}  // namespace
}  // namespace gw::server
