#pragma once

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <span>

#include "config/Award.h"
#include "config/ConfigManager.h"
#include "config/OneEventId.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "proto/ErrorCode.h"
#include "proto/Protocol.pb.h"
#include "server/Account.pb.h"
#include "server/Calendar.h"
#include "server/Feature.h"
#include "server/Refusal.h"

namespace gw::server {

class AccountStore;

// Items that live in the base record, beside kGoldItemId and kPlayerExpItemId.
inline constexpr int kCrystalItemId = 11;
inline constexpr int kEnergyItemId = 13;
inline constexpr int kResearchPointsItemId = 14;
inline constexpr int kPassExpItemId = 19;
// The skill points are no item: the ledger keeps their balance under this key.
inline constexpr std::string_view kSkillPoints = "skill-points";
// The skill points that the academy's converted cards give back and the client has not yet been credited.
inline constexpr std::string_view kSkillPointRefundOwed = "skill-point-refund-owed";

// A list has to fit one frame, beside the rest of its answer.
inline constexpr size_t kMaxListBytes = 56000;

enum class Lasts { Forever, Today };

// Arithmetic on counts of items and currencies. A total that a request asks for and that does not fit in a count
// refuses the request; a stock that is given more than it can hold stops at the largest count.
int AddCounts(int64_t count, int64_t more);
int MultiplyCounts(int64_t count, int64_t times);
void AddToStock(int& stock, int64_t more);

// One role for the time of one request: all that a handler needs. The handler changes `account` freely; it is stored
// when the handler returns, and forgotten when it throws. What these functions cannot do, they refuse with a text.
// References to heroes, bag entries and one-event records stay valid throughout.
class Player {
 public:
  Player(Account stored, const ConfigManager& tables, Calendar clock, std::mt19937& random, AccountStore& store);
  Player(const Player&) = delete;

  Account account;
  pb::PlayerBaseDataServer& base;
  const ConfigManager& tables;
  const Calendar clock;
  std::mt19937& random;

  // From `min` to `max`, both included.
  int Roll(int min, int max);
  // A row of the `configuration` table.
  const cfg::configuration& Setting(int id) const { return *tables.ConfigurationDict.At(id); }
  // A feature gate of that table: what the player has reached must be at least its Ids; its Ids1 says so if not.
  void RequireOpen(int gateId, int reached) const { RequireOpen(gateId, reached, Setting(gateId).Ids1); }
  // The same for a gate whose Ids1 is no text.
  void RequireOpen(int gateId, int reached, std::string_view refusal) const {
    Require(tables.IsGateOpen(gateId, reached), refusal);
  }
  // Another role's account, or nothing when there is none by that id or it is the player's own.
  std::optional<Account> OtherAccount(int64_t userid) const;
  // The entries of a ranking board's first roles, which a feature has ranked with Feature::Ranks.
  std::vector<std::string> Standings(int board, Order order, int64_t count, int64_t excluded = 0) const;

  // Costs and rewards. Currencies count as items.
  int Stock(int itemId) const;
  void Charge(int itemId, int64_t count);
  // "id:count|id:count", or "0".
  void Charge(std::string_view costs);
  // Equipment arrives piece by piece, and player experience raises the level.
  void Grant(int itemId, int count);
  // An award string. Its skills and troops are left to `GrantToBook`.
  void Grant(std::string_view awards);
  // Adds the energy that has come back since it was last counted.
  void RegainEnergy();

  // The bag. An entry whose count is set to 0 is removed.
  pb::PlayerItemData& Item(int64_t uid);
  pb::PlayerItemData& GrantEquipment(int itemId);

  pb::PlayerHeroData* FindHero(int heroId);
  pb::PlayerHeroData& Hero(int heroId);
  // False when the hero was owned already and its fragments were given instead.
  bool GrantHero(int heroId);
  // A hero as it is when first gained.
  pb::PlayerHeroData NewHero(int heroId) const;

  // The skill book and the troops, which the client draws: it names the cards, and the server keeps what they give.
  pb::PlayerSkillData* FindSkill(int skillId);
  pb::PlayerBuduiData* FindTroop(int troopId);
  // A drawn skill rises a level; at its last level it stays there, and the skill points that the card converts to
  // are returned. A troop drawn again gains a copy.
  int LearnSkill(int skillId);
  void RecruitTroop(int troopId);
  // The cards of one draw at the academy. What its converted cards give back is noted as owed.
  void LearnDrawnSkills(const std::vector<int>& cards);
  // The skills and troops of an award string, which the client adds from the same string.
  void GrantToBook(std::string_view awards);

  // A missing record is created with the text "0". The client overwrites these at will: trust the ledger instead.
  pb::PlayerOneEventDataServer& Event(int oneEventId);
  std::vector<int> LineUp(FormationType type) const;
  void SetLineUp(FormationType type, std::span<const int> heroIds);
  // The oldest mail makes room when the box is full.
  void SendMail(std::string title, std::string content, std::string awards = "");

  // The ledger: the server's own count of what the player has done, under keys such as "sign-in:3".
  int TimesDone(std::string_view key) const;
  void NoteDone(std::string_view key, Lasts lasts = Lasts::Forever, int times = 1);
  // Notes it and returns true, unless it was done before.
  bool TryClaim(std::string_view key, Lasts lasts = Lasts::Forever);
  void Claim(std::string_view key, Lasts lasts = Lasts::Forever) { Require(TryClaim(key, lasts), "奖励已领取"); }

  // A feature's own record, empty at first: any message of a .proto file in features/.
  template <pb::Record T>
  T& State() {
    OpenState& state = states[T::typeName];
    if (!state.record) {
      const auto record = std::make_shared<T>(pb::Decode<T>(StoredState(T::typeName)));
      state = {record, pb::RecordView(*record)};
    }
    return *static_cast<T*>(state.record.get());
  }

  // What the client is taken to know; whatever differs from it in the end is pushed. A handler whose answer carries a
  // change, or whose client makes the change itself, spares the push by making it here too.
  pb::PlayerBaseDataServer knownBase;
  std::map<int64_t, pb::PlayerItemData> knownItems;

  // For the realm, once the handler has returned.
  std::string PushFrames() const;
  void Settle();

 private:
  struct OpenState {
    std::shared_ptr<void> record;
    std::optional<pb::RecordView> view;
  };

  int* Currency(int itemId) const;
  void GainExperience(int amount);
  pb::PlayerItemData& AddBagEntry(int itemId);
  std::string& StoredState(const std::string& type);

  AccountStore& store;
  std::map<std::string, OpenState> states;
};

}  // namespace gw::server
