#include "engine/core/Arguments.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>

#include "engine/core/Strings.h"

namespace gw {
namespace {

constexpr std::string_view kEndOfOptions = "--";

// The name that an argument gives as CLI11 reads it, `--name` of `--name` or `--name=value`, or a short name alone;
// empty for a value that begins with `-` and merely looks like one.
std::string_view NameIn(std::string_view argument) {
  if (argument.starts_with("--") && argument.size() > 2) return argument.substr(0, argument.find('='));
  const bool isShort = argument.size() == 2 && argument[0] == '-' && argument[1] != '-';
  return isShort ? argument : "";
}

const CLI::Option* NamedOption(const CLI::App& app, std::string_view argument) {
  const std::string_view name = NameIn(argument);
  return name.empty() ? nullptr : app.get_option_no_throw(std::string(name));
}

bool TakesValue(const CLI::Option* option) { return option && option->get_items_expected_min() > 0; }

bool TakesExtras(const CLI::App& app) {
  return app.get_allow_extras() ||
         std::ranges::any_of(app.get_options(), [](const CLI::Option* option) { return option->get_positional(); });
}

// An argument that is no option and no option's value, as the rest of a value with a space in it, or of
// `--token = abc`, or a mistyped `--login-tokn=abc`: CLI11 would show it whole, and it may be a token. Only a name
// is shown, or else where the argument stands, counted from 1.
[[noreturn]] void RefuseStray(std::string_view argument, size_t at, std::string_view previous) {
  const std::string_view name = NameIn(argument);
  if (!name.empty()) throw CLI::ExtrasError(fmt::format("{}: no such option", name), CLI::ExitCodes::ExtrasError);
  throw CLI::ExtrasError(fmt::format("argument {}{} is no option, nor the value of one", at + 1,
                                     previous.empty() ? "" : fmt::format(", after {},", previous)),
                         CLI::ExitCodes::ExtrasError);
}

// CLI11 would refuse a flag's value that it cannot take as true or false by showing the value.
void CheckFlagValue(std::string_view argument) {
  const size_t sign = argument.find('=');
  if (sign == std::string_view::npos) return;
  if (!BooleanFault(argument.substr(sign + 1)).empty())
    throw CLI::ConversionError(fmt::format("{}: a flag takes no value but true or false", NameIn(argument)),
                               CLI::ExitCodes::ConversionError);
}

// The arguments in CLI11's own order, last first, with each `--name=` made `--name` and an empty value.
std::vector<std::string> CheckedArguments(const CLI::App& app, const std::vector<std::string>& arguments) {
  const bool takesExtras = TakesExtras(app);
  std::vector<std::string> checked;
  std::string_view previous;  // The name of the last option, to say where a stray argument stands.
  for (size_t at = 0; at < arguments.size(); ++at) {
    const std::string& argument = arguments[at];
    if (argument == kEndOfOptions) {
      if (!takesExtras && at + 1 < arguments.size()) RefuseStray(arguments[at + 1], at + 1, kEndOfOptions);
      checked.insert(checked.end(), arguments.begin() + static_cast<ptrdiff_t>(at), arguments.end());
      break;
    }
    const CLI::Option* option = NamedOption(app, argument);
    if (!option && !takesExtras) RefuseStray(argument, at, previous);
    if (option) previous = NameIn(argument);
    if (option && !TakesValue(option)) CheckFlagValue(argument);
    const size_t sign = argument.find('=');
    if (!TakesValue(option) || (sign != std::string::npos && sign + 1 < argument.size())) {
      checked.push_back(argument);
    } else if (sign != std::string::npos) {
      checked.push_back(argument.substr(0, sign));
      checked.emplace_back();
    } else {
      checked.push_back(argument);
      for (int value = 0; value < option->get_items_expected_min() && at + 1 < arguments.size(); ++value) {
        const std::string& next = arguments[++at];
        // `--` would otherwise be taken as the value, a folder named `--` among them. Only the option's name is
        // shown: what follows its `=` may be a token.
        const bool isEnd = next == kEndOfOptions;
        if (isEnd || NamedOption(app, next))
          throw CLI::ArgumentMismatch(fmt::format("{}: the value is missing; what follows it, {}, is {}", argument,
                                                  isEnd ? kEndOfOptions : NameIn(next),
                                                  isEnd ? "the end of the options" : "an option"));
        checked.push_back(next);
      }
    }
  }
  std::ranges::reverse(checked);
  return checked;
}

}  // namespace

void ParseArguments(CLI::App& app, const std::vector<std::string>& arguments) {
  app.parse(CheckedArguments(app, arguments));
}

void ParseArguments(CLI::App& app, int argc, const char* const* argv) {
  ParseArguments(app, std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
}

CLI::Validator NonBlankValue(const std::string& kind) {
  return {[](const std::string& text) { return BlankFault(text); }, kind};
}

CLI::Validator SecretValue() {
  return {[](const std::string& text) { return SecretFault(text); }, ""};
}

CLI::Validator BooleanValue() {
  return {[](const std::string& text) { return BooleanFault(text); }, ""};
}

}  // namespace gw
