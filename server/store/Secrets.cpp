#include "server/store/Secrets.h"

#include <sodium.h>

#include <semaphore>
#include <stdexcept>

namespace gw::server {
namespace {

// Each hash takes 64 MiB while it runs, so a flood of logins would take as many times that as it has threads. The
// others wait their turn.
constexpr int kHashesAtOnce = 2;

void Initialize() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

// Holds one of the turns to hash while it lives.
class HashingTurn {
 public:
  HashingTurn() { turns.acquire(); }
  HashingTurn(const HashingTurn&) = delete;
  ~HashingTurn() { turns.release(); }

 private:
  static inline std::counting_semaphore<kHashesAtOnce> turns{kHashesAtOnce};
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
