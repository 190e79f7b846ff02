/*
 * Signs a text with libsodium: the secret is hashed to a key of fixed size, the key authenticates
 * the text, and the result is written as hexadecimal. Checking decodes the hexadecimal and lets
 * libsodium compare the bytes.
 */
#include "engine/core/Signature.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace gw {
namespace {

using Key = std::array<unsigned char, crypto_auth_KEYBYTES>;
using Mac = std::array<unsigned char, crypto_auth_BYTES>;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// A secret of any length, as a key of the size that the digest takes.
Key KeyOf(std::string_view secret) {
  // Only a negative result is a failure; once the library is running, further calls return 1.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  Key key;
  crypto_generichash(key.data(), key.size(), Bytes(secret), secret.size(), nullptr, 0);
  return key;
}

}  // namespace

std::string Sign(std::string_view text, std::string_view secret) {
  Mac mac;
  crypto_auth(mac.data(), Bytes(text), text.size(), KeyOf(secret).data());
  // One character more than the digits, for the null that sodium_bin2hex writes at the end.
  std::string hex(2 * mac.size() + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), mac.data(), mac.size());
  hex.pop_back();
  return hex;
}

bool IsSignedBy(std::string_view text, std::string_view signature, std::string_view secret) {
  const Key key = KeyOf(secret);
  Mac mac;
  size_t size = 0;
  // Fails on characters that are not hexadecimal and on excess digits. The size test catches a
  // short signature, which would leave the end of `mac` unset.
  if (sodium_hex2bin(mac.data(), mac.size(), signature.data(), signature.size(), nullptr, &size, nullptr) != 0 ||
      size != mac.size()) {
    return false;
  }
  return crypto_auth_verify(mac.data(), Bytes(text), text.size(), key.data()) == 0;
}

}  // namespace gw
