#include "server/store/Secrets.h"

#include <sodium.h>

#include <atomic>
#include <chrono>
#include <semaphore>
#include <stdexcept>

#include "server/Refusal.h"

namespace gw::server {
namespace {

// Each hash takes 64 MiB while it runs, so a flood of logins would take as many times that as it has threads. The
// others wait their turn, but only a few of them and not for long, so that the web's other requests keep threads to
// run on and a flood queues nothing without end.
constexpr int kHashesAtOnce = 2;
constexpr int kMostWaiting = 6;
constexpr auto kLongestWait = std::chrono::seconds(3);

void Initialize() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

// Holds one of the turns to hash while it lives. A login that finds too many waiting, or waits too long, is refused.
class HashingTurn {
 public:
  HashingTurn() {
    const bool hasTurn = ++waiting <= kMostWaiting && turns.try_acquire_for(kLongestWait);
    --waiting;
    if (!hasTurn) throw Refusal("服务器繁忙，请稍后再试");
  }
  HashingTurn(const HashingTurn&) = delete;
  ~HashingTurn() { turns.release(); }

 private:
  static inline std::counting_semaphore<kHashesAtOnce> turns{kHashesAtOnce};
  static inline std::atomic<int> waiting = 0;
};

}  // namespace

std::string RandomToken() {
  Initialize();
  unsigned char bytes[24];
  char text[2 * sizeof bytes + 1];
  randombytes_buf(bytes, sizeof bytes);
  return sodium_bin2hex(text, sizeof text, bytes, sizeof bytes);
}

std::string Digest(std::string_view token) {
  Initialize();
  unsigned char digest[crypto_generichash_BYTES];
  crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr,
                     0);
  return {std::begin(digest), std::end(digest)};
}

bool SameSecret(std::string_view given, std::string_view expected) {
  return sodium_memcmp(Digest(given).data(), Digest(expected).data(), crypto_generichash_BYTES) == 0;
}

std::string HashPassword(std::string_view password, bool cheap) {
  Initialize();
  char hash[crypto_pwhash_STRBYTES];
  const auto operations = cheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
  const auto memory = cheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
  const HashingTurn turn;
  if (crypto_pwhash_str(hash, password.data(), password.size(), operations, memory) != 0) {
    throw std::runtime_error("not enough memory to hash a password");
  }
  return hash;
}

bool PasswordMatches(std::string_view password, const std::string& hash) {
  Initialize();
  const HashingTurn turn;
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace gw::server
