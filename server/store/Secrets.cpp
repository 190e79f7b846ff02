/*
 * Makes and checks secrets with libsodium: random tokens, digests, password hashes, and tokens
 * that carry a refusal's reason under a key. The free functions start the library themselves or
 * through Digest, while Issue and ReasonOf rely on the constructor for that. Each RefusalTokens
 * draws its own key, so one object's tokens mean nothing to another.
 */
#include "server/store/Secrets.h"

#include <sodium.h>

#include <stdexcept>

namespace gw::server {
namespace {

void Initialize() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

// As long as a token: random bytes, the reason, and their keyed digest.
constexpr size_t kTokenBytes = 24;
// 15 random bytes, 1 of reason and 8 of digest make 24, or 48 hex characters.
constexpr size_t kReasonAt = 15;
constexpr size_t kDigestAt = 16;
static_assert(kDigestAt + crypto_shorthash_BYTES == kTokenBytes);

std::string Hex(const unsigned char* bytes, size_t size) {
  std::string text(2 * size + 1, '\0');
  sodium_bin2hex(text.data(), text.size(), bytes, size);
  text.pop_back();
  return text;
}

}  // namespace

std::string RandomToken() {
  Initialize();
  unsigned char bytes[kTokenBytes];
  randombytes_buf(bytes, sizeof bytes);
  return Hex(bytes, sizeof bytes);
}

std::string Digest(std::string_view token) {
  Initialize();
  unsigned char digest[crypto_generichash_BYTES];
  crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr,
                     0);
  return {std::begin(digest), std::end(digest)};
}

bool SameSecret(std::string_view given, std::string_view expected) {
  // Digests have one length whatever the length of the inputs, so a fixed number of bytes can be
  // compared.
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

// The hash text carries its own salt and cost, so cheap and full hashes are both checked without a
// flag.
bool PasswordMatches(std::string_view password, const std::string& hash) {
  Initialize();
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

RefusalTokens::RefusalTokens() {
  Initialize();
  crypto_shorthash_keygen(key);
}

std::string RefusalTokens::Issue(uint8_t reason) const {
  unsigned char bytes[kTokenBytes];
  randombytes_buf(bytes, kReasonAt);
  bytes[kReasonAt] = reason;
  // The digest covers the first 16 bytes, the reason among them, so a changed reason no longer
  // matches it.
  crypto_shorthash(bytes + kDigestAt, bytes, kDigestAt, key);
  return Hex(bytes, sizeof bytes);
}

std::optional<uint8_t> RefusalTokens::ReasonOf(std::string_view token) const {
  unsigned char bytes[kTokenBytes];
  size_t size = 0;
  const char* end = nullptr;
  // Given `end`, sodium_hex2bin stops at a character that is not hex and still succeeds, so the
  // end is checked too. 46 digits give 23 bytes, which the size check turns away.
  if (sodium_hex2bin(bytes, sizeof bytes, token.data(), token.size(), nullptr, &size, &end) != 0 ||
      size != kTokenBytes || end != token.data() + token.size()) {
    return std::nullopt;
  }
  unsigned char digest[crypto_shorthash_BYTES];
  crypto_shorthash(digest, bytes, kDigestAt, key);
  if (sodium_memcmp(digest, bytes + kDigestAt, sizeof digest) != 0) return std::nullopt;
  return bytes[kReasonAt];
}

}  // namespace gw::server
