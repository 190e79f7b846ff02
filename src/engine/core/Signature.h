#pragma once

#include <string>
#include <string_view>

namespace gw {

// A keyed digest of a text, in hexadecimal, that only a holder of the secret can make: it shows who wrote the text and
// that nothing in it changed.
std::string Sign(std::string_view text, std::string_view secret);
// Takes the same time wherever a wrong signature differs from the right one.
bool IsSignedBy(std::string_view text, std::string_view signature, std::string_view secret);

}  // namespace gw
