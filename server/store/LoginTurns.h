#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace gw::server {

// Who may hash a password, and when. A hash takes 64 MiB and a while, so only a few run at once and a few others wait
// their turn. So that no flood of logins can keep the others from their turns:
// - a name that failed too often lately is refused without a hash until its failures have faded;
// - a name has one login at a time that waits for a turn or hashes;
// - names without a wrong password in the last minute or many logins lately go first; the others, and new names, each
//   have a turn and places of their own, since anyone may make accounts and log in to them again and again.
// Failures and logins are counted for a bounded number of names, under a keyed digest of the name.
class LoginTurns {
 public:
  enum class Standing { Clean, Tried, New };
  static constexpr const char* kTooManyTries = "尝试次数过多，请稍后再试";
  static constexpr const char* kBusy = "服务器繁忙，请稍后再试";
  static constexpr const char* kLoginUnderWay = "该账号正在登录，请稍候";

  // One login of a name, from its admission to its end: its place, and then its turn to hash.
  class Attempt {
   public:
    Attempt(const Attempt&) = delete;
    Attempt& operator=(const Attempt&) = delete;
    ~Attempt();

    // Waits for a turn to hash, or throws a Refusal: that the server is busy, or for a name that tried lately, that
    // it tried too often. `isKnown` says whether the name has a login already.
    void AwaitTurn(bool isKnown);
    // A wrong password counts against the name; a right one clears its failures and counts as a login.
    void Record(bool matched);

   private:
    friend class LoginTurns;
    Attempt(LoginTurns& turns, uint64_t name) : turns(turns), name(name) {}

    LoginTurns& turns;
    uint64_t name;
    std::optional<Standing> hashing;
  };

  LoginTurns();

  // Throws a Refusal, without hashing, when the name has failed too often lately, or, with words of its own, when
  // another login of it is under way.
  Attempt Admit(int kind, std::string_view name);

 private:
  using Clock = std::chrono::steady_clock;

  // A count that loses one every few seconds.
  struct Fading {
    double count = 0;
    Clock::time_point at;
    double At(Clock::time_point now) const;
    void Add(Clock::time_point now);
  };
  struct Tries {
    Fading failures;
    Fading logins;
    Clock::time_point Last() const { return std::max(failures.at, logins.at); }
    // A wrong password in the last minute, or more logins than a player makes.
    bool AreMany(Clock::time_point now) const;
  };

  void Forget(Clock::time_point now);
  bool MayHash(Standing standing, uint64_t ticket) const;

  std::mutex mutex;
  std::condition_variable freed;
  std::unordered_map<uint64_t, Tries> tries;
  std::unordered_set<uint64_t> underWay;
  // The tickets of the logins that wait, by standing.
  std::deque<uint64_t> waiting[3];
  int hashing[3] = {};
  uint64_t nextTicket = 0;
  unsigned char key[16];
};

}  // namespace gw::server
