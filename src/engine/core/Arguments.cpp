#include "engine/core/Arguments.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>

namespace gw {
namespace {

constexpr std::string_view kEndOfOptions = "--";

// The option that an argument names as CLI11 reads it, `--name` or `--name=value`, or a short name alone; a value
// that begins with `-` and merely looks like one names none.
const CLI::Option* NamedOption(const CLI::App& app, std::string_view argument) {
  const bool isLong = argument.starts_with("--") && argument.size() > 2;
  const bool isShort = argument.size() == 2 && argument[0] == '-' && argument[1] != '-';
  if (!isLong && !isShort) return nullptr;
  return app.get_option_no_throw(std::string(argument.substr(0, argument.find('='))));
}

bool TakesValue(const CLI::Option* option) { return option && option->get_items_expected_min() > 0; }

// The arguments in CLI11's own order, last first, with each `--name=` made `--name` and an empty value.
std::vector<std::string> CheckedArguments(const CLI::App& app, const std::vector<std::string>& arguments) {
  std::vector<std::string> checked;
  for (size_t at = 0; at < arguments.size(); ++at) {
    const std::string& argument = arguments[at];
    if (argument == kEndOfOptions) {
      checked.insert(checked.end(), arguments.begin() + static_cast<ptrdiff_t>(at), arguments.end());
      break;
    }
    const CLI::Option* option = NamedOption(app, argument);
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
                                                  next.substr(0, next.find('=')),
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

}  // namespace gw
