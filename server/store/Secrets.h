#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gw::server {

std::string RandomToken();
// What is stored of a token.
std::string Digest(std::string_view token);
// Takes the same time wherever the two differ.
bool SameSecret(std::string_view given, std::string_view expected);

// Each takes 64 MiB and a while: LoginTurns says who may.
std::string HashPassword(std::string_view password, bool cheap);
bool PasswordMatches(std::string_view password, const std::string& hash);

// Gate tokens that stand for a refusal: each says which of a few reasons it stands for, and only this server can make
// them. They look like any other token.
class RefusalTokens {
 public:
  RefusalTokens();
  std::string Issue(uint8_t reason) const;
  // Nothing for a token that this server did not make for a refusal.
  std::optional<uint8_t> ReasonOf(std::string_view token) const;

 private:
  unsigned char key[16];
};

}  // namespace gw::server
