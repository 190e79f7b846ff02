#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

// Keeps empty pieces: "" gives one piece and "a|" two.
std::vector<std::string> Split(std::string_view text, char separator);
// The pieces between runs of white space; never an empty one.
std::vector<std::string> Words(std::string_view text);
std::string_view Trim(std::string_view text);
// What a command-line value that must hold something lacks: empty when it holds more than white space.
std::string BlankFault(std::string_view text);
// What a token or secret lacks as the other end compares it, byte for byte: empty when it holds something, with no
// white space around it and no control character in it.
std::string SecretFault(std::string_view text);
// What a flag's value lacks: empty when it is true, false, yes, no, on, off, 1 or 0, in any letter case and with
// nothing around it.
std::string BooleanFault(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Changes ASCII letters only.
std::string ToLower(std::string_view text);

template <class Range>
std::string Join(const Range& values, std::string_view separator) {
  return fmt::format("{}", fmt::join(values, separator));
}

// Parsing is strict and ignores the locale: white space around the number and a sign are allowed, nothing else.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
// These throw std::invalid_argument, naming the text.
int ParseInt(std::string_view text);
int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
// Split, then ParseInt on each piece.
std::vector<int> ParseInts(std::string_view text, char separator);

// The shortest text that reads back as the same float: 5.5, 10.
std::string FormatFloat(float value);
// Exactly `decimals` decimals: 2.0. Ties round away from zero.
std::string FormatFixed(float value, int decimals);
// At most `decimals` decimals: 2, 2.5.
std::string FormatTrimmed(float value, int decimals);

// Replaces "{0}", "{1}", ... in a text that is only known at run time. Any other brace stays as it is.
std::string SubstituteAll(std::string_view pattern, std::span<const std::string> values);
template <class... Values>
std::string Substitute(std::string_view pattern, const Values&... values) {
  return SubstituteAll(pattern, std::vector<std::string>{fmt::to_string(values)...});
}

// Decodes the UTF-8 character at `offset` and steps past it. A broken byte gives U+FFFD.
char32_t NextCharacter(std::string_view text, size_t& offset);
// Whether the text is UTF-8 throughout: no broken byte, longer form, surrogate or number beyond Unicode.
bool IsValidUtf8(std::string_view text);
// Whether every character of a valid UTF-8 text shows as itself: no control, format character, blank, filler,
// separator, private or unassigned character, and no mark first. Joiners and variation selectors are kept inside
// emoji, and quotes and other signs are ordinary.
bool IsVisibleWord(std::string_view text);
// The composed form (NFC), in which a name is stored and shown.
std::string NormalForm(std::string_view text);
// The form in which two names are the same name and a blocked word is found: compatible forms replaced, letter case
// folded, characters that show nothing left out (NFKC_Casefold). Both give a text that is not UTF-8 back as it came,
// for the checks to refuse.
std::string FoldedForm(std::string_view text);
// One string for each character.
std::vector<std::string> Characters(std::string_view text);
// The length as the servers count it: a character beyond U+FFFF counts twice.
int Utf16Length(std::string_view text);

}  // namespace gw
