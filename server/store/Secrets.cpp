#include "server/store/Secrets.h"

#include <sodium.h>

#include <stdexcept>

namespace gw::server {
namespace {

void Initialize() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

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
  if (crypto_pwhash_str(hash, password.data(), password.size(), operations, memory) != 0) {
    throw std::runtime_error("not enough memory to hash a password");
  }
  return hash;
}

bool PasswordMatches(std::string_view password, const std::string& hash) {
  Initialize();
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace gw::server
