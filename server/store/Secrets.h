#pragma once

#include <string>
#include <string_view>

namespace gw::server {

std::string RandomToken();
// What is stored of a token.
std::string Digest(std::string_view token);
// Takes the same time wherever the two differ.
bool SameSecret(std::string_view given, std::string_view expected);

// Only a few hashes are made or checked at once, however many threads ask: a few others wait their turn, for a
// while, and the rest are refused as busy.
std::string HashPassword(std::string_view password, bool cheap);
bool PasswordMatches(std::string_view password, const std::string& hash);

}  // namespace gw::server
