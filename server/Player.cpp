/*
 * Holds one account while work is done on it, and offers the features shared operations on heroes,
 * records, line-ups, mails and tallies. The constructor takes the account over and remembers its
 * items and base record as they were. Changes are then made in place. Settle writes the feature
 * states back into the account and checks the size of its lists, and PushFrames compares the
 * account with what was remembered to find what the client must be told.
 */
#include "server/Player.h"

#include "config/HeroRules.h"
#include "proto/Frame.h"
#include "server/store/AccountStore.h"

namespace gw::server {
namespace {

constexpr int kMaxOneEventId = 64;
constexpr size_t kMaxMails = 100;
constexpr size_t kMaxNewBagEntries = 1000;

constexpr int kHeroEquipSlots = 6;
constexpr int kMailUnread = 1;
constexpr int kMailUnreadWithAward = 2;

int FirstId(std::string_view list) { return TryParseInt(Split(list, '|').front()).value_or(0); }

}  // namespace

// base refers into account, so account has to be initialised first. knownBase and knownItems must
// be taken before any change, or PushFrames would miss it.
Player::Player(Account stored, const ConfigManager& tables, Calendar clock, std::mt19937& random, AccountStore& store)
    : account(std::move(stored)),
      base(*account.base),
      tables(tables),
      clock(clock),
      random(random),
      knownBase(base),
      store(store) {
  for (const pb::PlayerItemData& item : account.items) knownItems[item.id] = item;
  // These lists never outgrow this room, which is what keeps references into them valid.
  account.items.reserve(account.items.size() + kMaxNewBagEntries);
  account.heroes.reserve(account.heroes.size() + tables.allBaseCreatureDataDict.size());
  account.events.reserve(kMaxOneEventId);
}

// Both ends are included: Roll(1, 3) gives 1, 2 or 3. A max below min counts as min, because the
// distribution requires ordered bounds.
int Player::Roll(int min, int max) { return std::uniform_int_distribution(min, std::max(min, max))(random); }

std::optional<Account> Player::OtherAccount(int64_t userid) const {
  // The player's own id gives nothing: a copy from the store would lack the changes made here so
  // far.
  return userid == base.userid ? std::nullopt : store.Load(userid);
}

std::vector<std::string> Player::Standings(int board, Order order, int64_t count, int64_t excluded) const {
  return store.Standings(board, order, count, excluded);
}

pb::PlayerHeroData* Player::FindHero(int heroId) {
  const auto found = std::ranges::find(account.heroes, heroId, &pb::PlayerHeroData::heroId);
  return found == account.heroes.end() ? nullptr : &*found;
}

pb::PlayerHeroData& Player::Hero(int heroId) {
  pb::PlayerHeroData* hero = FindHero(heroId);
  Require(hero, "尚未拥有该英雄");
  return *hero;
}

// Only builds the hero; the account is not touched. The career of the hero's first job supplies
// the first skill and troop, and the remaining skill and equipment slots are filled with default
// entries.
pb::PlayerHeroData Player::NewHero(int heroId) const {
  const pb::HeroJobInfo job{.jobId = ParseInt(tables.allBaseCreatureDataDict.At(heroId)->InitCareer), .rank = 1};
  const Row<cfg::Career> career = tables.GetCareer(job.jobId);
  pb::PlayerHeroData hero{.heroId = heroId,
                          .skills = {FirstId(career->InitSkill)},
                          .solderId = FirstId(career->InitTroop),
                          .currentJob = job,
                          .hasJobs = {job},
                          .heroLv = 1};
  hero.skills.resize(kHeroSkillSlots);
  hero.equipList.resize(kHeroEquipSlots);
  return hero;
}

pb::PlayerOneEventDataServer& Player::Event(int oneEventId) {
  // The range keeps the list within the room reserved in the constructor, at one record for each
  // id. A larger id could make it grow and invalidate references that callers hold.
  Require(oneEventId > 0 && oneEventId <= kMaxOneEventId, "无效的记录");
  const auto found = std::ranges::find(account.events, oneEventId, &pb::PlayerOneEventDataServer::oneEventId);
  if (found != account.events.end()) return *found;
  // A missing record is created, so even a call that only means to read adds one.
  return account.events.emplace_back("0", oneEventId);
}

std::vector<int> Player::LineUp(FormationType type) const {
  const auto found =
      std::ranges::find(account.formations, static_cast<int>(type), &pb::PlayerFormationData::formationId);
  if (found == account.formations.end()) return {};
  std::vector<int> heroIds;
  for (const std::string& piece : Split(found->formationStr, '|')) {
    // SetLineUp ends the text with a '|', which leaves an empty last piece to pass over: "3|7|"
    // gives 3 and 7.
    if (!piece.empty()) heroIds.push_back(ParseInt(piece));
  }
  return heroIds;
}

void Player::SetLineUp(FormationType type, std::span<const int> heroIds) {
  const int id = static_cast<int>(type);
  std::erase_if(account.formations, [&](const pb::PlayerFormationData& saved) { return saved.formationId == id; });
  account.formations.emplace_back(id, heroIds.empty() ? "" : Join(heroIds, "|") + "|");
}

void Player::SendMail(std::string title, std::string content, std::string awards) {
  // The time is also the mail's id.
  int time = static_cast<int>(clock.now);
  // Two mails in one second must not share an id: after one at 1000, the next gets 1001. Comparing
  // with the last mail is enough because the times in the list rise.
  if (!account.mails.empty()) time = std::max(time, account.mails.back().createtime + 1);
  if (account.mails.size() >= kMaxMails) account.mails.erase(account.mails.begin());
  // Must come before the next line, which moves the awards away.
  const int state = ParseAwards(awards).empty() ? kMailUnread : kMailUnreadWithAward;
  account.mails.emplace_back(std::move(title), std::move(content), std::move(awards), time, state);
}

int Player::TimesDone(std::string_view key) const {
  const auto found = std::ranges::find(account.tallies, key, &Tally::key);
  return found == account.tallies.end() ? 0 : found->count;
}

void Player::NoteDone(std::string_view key, Lasts lasts, int times) {
  const auto found = std::ranges::find(account.tallies, key, &Tally::key);
  if (found != account.tallies.end()) {
    // A double holds the sum of two ints exactly, where adding them as ints could overflow. An
    // existing tally keeps its duration; lasts counts only when the tally is created.
    found->count = Truncate(static_cast<double>(found->count) + times);
  } else {
    account.tallies.emplace_back(std::string(key), times, lasts == Lasts::Today);
  }
}

// Checks and marks in one step, so a second claim under the same key fails. A Lasts::Today claim
// opens again when LeaveOldDay drops the daily tallies.
bool Player::TryClaim(std::string_view key, Lasts lasts) {
  if (TimesDone(key) > 0) return false;
  NoteDone(key, lasts);
  return true;
}

std::string& Player::StoredState(const std::string& type) {
  const auto found = std::ranges::find(account.states, type, &FeatureState::type);
  return found != account.states.end() ? found->record : account.states.emplace_back(type).record;
}

void Player::Settle() {
  // Changes to a feature's state reach the account only here. Used-up items go before the sizes
  // are measured, so they do not count towards the limit.
  for (const auto& [type, state] : states) StoredState(type) = pb::Encode(state.view.value());
  std::erase_if(account.items, [](const pb::PlayerItemData& item) { return item.itemNum <= 0; });
  Require(pb::Encode(pb::G2C_GetItemList{account.items}).size() <= kMaxListBytes, "背包已满");
  Require(pb::Encode(pb::G2C_GetOneEvent{account.events}).size() <= kMaxListBytes, "记录过长");
}

std::string Player::PushFrames() const {
  pb::ItemChangeNotify changes;
  // Each item still held is taken out of this copy, so what remains is gone. With 1 and 2 known
  // and 1 and 3 held now, 3 is sent as new, 1 only if it differs, and 2 as gone.
  std::map<int64_t, pb::PlayerItemData> gone = knownItems;
  for (const pb::PlayerItemData& item : account.items) {
    const auto known = gone.extract(item.id);
    if (!known || known.mapped() != item) changes.list.push_back(item);
  }
  // The count is left at its default of zero, which marks the item as used up.
  for (const auto& [uid, item] : gone) changes.list.push_back({.id = uid, .itemid = item.itemid});

  // Several screens redraw their stock of items only when the base record arrives.
  if (!changes.list.empty()) return pb::WriteFrame(changes) + pb::WriteFrame(base);
  return base == knownBase ? "" : pb::WriteFrame(base);
}

}  // namespace gw::server
