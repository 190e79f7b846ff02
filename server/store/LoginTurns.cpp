#include "server/store/LoginTurns.h"

#include <sodium.h>

#include <algorithm>
#include <string>

#include "server/Refusal.h"

namespace gw::server {
namespace {

using namespace std::chrono_literals;

constexpr int kHashesAtOnce = 2;
// Names that have not tried too much lately may take every turn; the others one turn each.
constexpr int kTurnsOf[] = {kHashesAtOnce, 1, 1};
// Each waiting login holds one of the web's threads, so only a few wait, and not for long.
constexpr size_t kPlacesOf[] = {4, 2, 2};
constexpr auto kLongestWait = 3s;
// A name is refused once it has had this many wrong passwords, until one of them has faded.
constexpr double kMostFailures = 5;
constexpr std::chrono::duration<double> kFadeOfAFailure = 5s;
// A name that failed within this long waits among the others that did, long after its failures have faded.
constexpr auto kFailedFor = 1min;
static_assert(kMostFailures * kFadeOfAFailure < kFailedFor);
// Logins of a name that count as a flood of them once more have not faded, as failures fade; a player who logs in
// again now and then stays ahead of them.
constexpr double kLoginsLately = 2;
// About 48 bytes each.
constexpr size_t kNamesRemembered = 4096;

size_t IndexOf(LoginTurns::Standing standing) { return static_cast<size_t>(standing); }

}  // namespace

LoginTurns::LoginTurns() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  crypto_shorthash_keygen(key);
}

double LoginTurns::Fading::At(Clock::time_point now) const {
  return std::max(0.0, count - std::chrono::duration<double>(now - at) / kFadeOfAFailure);
}

void LoginTurns::Fading::Add(Clock::time_point now) { *this = {At(now) + 1, now}; }

bool LoginTurns::Tries::AreMany(Clock::time_point now) const {
  return (failures.count > 0 && now - failures.at < kFailedFor) || logins.At(now) > kLoginsLately;
}

LoginTurns::Attempt LoginTurns::Admit(int kind, std::string_view name) {
  // The digest is keyed, so that nobody can choose names that share one with another's.
  const std::string kindAndName = std::to_string(kind) + ':' + std::string(name);
  uint64_t digest = 0;
  crypto_shorthash(reinterpret_cast<unsigned char*>(&digest),
                   reinterpret_cast<const unsigned char*>(kindAndName.data()), kindAndName.size(), key);
  const std::scoped_lock lock(mutex);
  const auto found = tries.find(digest);
  const bool isLockedOut = found != tries.end() && found->second.failures.At(Clock::now()) > kMostFailures - 1;
  if (isLockedOut) throw Refusal(kTooManyTries);
  if (!underWay.insert(digest).second) throw Refusal(kLoginUnderWay);
  return Attempt(*this, digest);
}

bool LoginTurns::MayHash(Standing standing, uint64_t ticket) const {
  const size_t index = IndexOf(standing);
  const int all = hashing[0] + hashing[1] + hashing[2];
  const bool cleanFirst = standing == Standing::Clean || waiting[IndexOf(Standing::Clean)].empty();
  return all < kHashesAtOnce && hashing[index] < kTurnsOf[index] && cleanFirst && waiting[index].front() == ticket;
}

void LoginTurns::Attempt::AwaitTurn(bool isKnown) {
  std::unique_lock lock(turns.mutex);
  const auto now = Clock::now();
  const auto found = turns.tries.find(name);
  const bool hasTried = found != turns.tries.end() && found->second.AreMany(now);
  const Standing standing = !isKnown ? Standing::New : hasTried ? Standing::Tried : Standing::Clean;
  // A name that tried lately waits among the others that did: a flood of them is why it is refused.
  const char* refusal = standing == Standing::Tried ? kTooManyTries : kBusy;
  std::deque<uint64_t>& queue = turns.waiting[IndexOf(standing)];
  if (queue.size() >= kPlacesOf[IndexOf(standing)]) throw Refusal(refusal);
  const uint64_t ticket = turns.nextTicket++;
  queue.push_back(ticket);
  const bool granted = turns.freed.wait_for(lock, kLongestWait, [&] { return turns.MayHash(standing, ticket); });
  std::erase(queue, ticket);
  // Whoever is first now may be able to go.
  turns.freed.notify_all();
  if (!granted) throw Refusal(refusal);
  ++turns.hashing[IndexOf(standing)];
  hashing = standing;
}

void LoginTurns::Attempt::Record(bool matched) {
  const std::scoped_lock lock(turns.mutex);
  const auto now = Clock::now();
  if (!turns.tries.contains(name)) turns.Forget(now);
  Tries& tries = turns.tries[name];
  if (matched) {
    tries.failures = {};
    tries.logins.Add(now);
  } else {
    tries.failures.Add(now);
  }
}

// Makes room for one more name: those that tried long ago go first, else the one that tried longest ago.
void LoginTurns::Forget(Clock::time_point now) {
  if (tries.size() < kNamesRemembered) return;
  std::erase_if(tries, [&](const auto& entry) { return now - entry.second.Last() >= kFailedFor; });
  if (tries.size() < kNamesRemembered) return;
  tries.erase(std::ranges::min_element(tries, {}, [](const auto& entry) { return entry.second.Last(); }));
}

LoginTurns::Attempt::~Attempt() {
  const std::scoped_lock lock(turns.mutex);
  turns.underWay.erase(name);
  if (hashing) {
    --turns.hashing[IndexOf(*hashing)];
    turns.freed.notify_all();
  }
}

}  // namespace gw::server
