#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "config/ConfigGetAward.h"
#include "proto/Forward.pb.h"
#include "proto/Message.h"
#include "server/store/Standing.h"

namespace gw::server {

struct Account;
class Player;
struct PreparedAccount;

// When the changed items and the base record go out. A screen that redraws its stock on the answer needs them first.
enum class Pushes { AfterAnswer, BeforeAnswer };

struct Handler {
  std::function<std::unique_ptr<pb::Message>(Player&, pb::Message&)> run;
  Pushes pushes = Pushes::AfterAnswer;
};

using Hook = void (*)(Player&);
using PrepareHook = void (*)(Player&, const PreparedAccount&);
// Where the account stands on one board, or nothing when it has no entry there.
using RankHook = std::optional<Standing> (*)(const Account&);
using AwardHandler = void (*)(Player&, const pb::C2G_GetAwardByConfig&);
// Folds what the client wrote into the stored record, keeping what the server counts.
using RecordMerge = void (*)(Player&, pb::PlayerOneEventDataServer& stored,
                             const pb::PlayerOneEventDataServer& written);

// Adds a feature's rules to the server when the program starts. Each file in features/ ends with one:
//
//   const auto feature = Feature().Handle(SaveLineUp).OnRoleCreated(GiveFirstLineUp);
class Feature {
 public:
  template <pb::Request Request>
  Feature& Handle(typename Request::Response (*handler)(Player&, const Request&), Pushes pushes = Pushes::AfterAnswer) {
    const auto run = [handler](Player& player, pb::Message& request) {
      return pb::Box(handler(player, request.As<Request>()));
    };
    return Add(Request::opcode, {run, pushes});
  }

  // One type of C2G_GetAwardByConfig, which is always answered with the base record.
  Feature& HandleAward(ConfigGetAward type, AwardHandler handler);
  // A one-event record that holds a count of the server's: the client's writes of it go through `merge`.
  Feature& KeepsRecord(int oneEventId, RecordMerge merge);

  // Runs once the new role has its base record, heroes and items.
  Feature& OnRoleCreated(Hook hook);
  // Runs for the day of the role's creation and for each later day on which it plays, at that day's first login or
  // sync. While it runs, Account::day is still the day before that it played, or 0.
  Feature& OnNewDay(Hook hook);
  // Runs at every gate login, a reconnect's too, before the answer that tells the client its balances.
  Feature& OnLogin(Hook hook);
  // Runs at every login and sync, after a day change: for whatever accrues or expires with time.
  Feature& OnSync(Hook hook);
  // A ranking board of the feature's, by a number of its own. Whenever an account is stored, its place on the board
  // is stored with it, so that the board is read without reading any account.
  Feature& Ranks(int board, RankHook hook);
  // Gives a well-played account something to show of this feature.
  Feature& OnPrepare(PrepareHook hook);

 private:
  Feature& Add(uint16_t opcode, Handler handler);
};

}  // namespace gw::server
