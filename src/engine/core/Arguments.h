#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
class Validator;
}  // namespace CLI

namespace gw {

// Parses the arguments, without the program's name and in the order given (`app.parse` takes them last first), but
// never gives an option a value that is not there: `--name=` is an empty value, and an option whose value would be one
// of the app's own options (`--name --other`, `--name --other=1`) or `--` is refused, naming both. A value that only
// begins with `-` is still taken. A flag's value that is not true or false is refused by the flag's name. In an app
// without positionals, an argument that no option takes is refused by its place, or by its name where it looks like an
// option, never shown whole. Throws CLI::ParseError.
void ParseArguments(CLI::App& app, const std::vector<std::string>& arguments);
void ParseArguments(CLI::App& app, int argc, const char* const* argv);

// The checks of the values that both programs take, which refuse naming the option alone.
// A value that must hold more than white space, as a folder or a port does: an unset variable would give it empty.
// `kind` is what the help shows the value as, FILE or DIR.
CLI::Validator NonBlankValue(const std::string& kind = "");
// A token or secret, which the other end compares byte for byte: one with a space or a line break around it, or a
// control character in it, would fail every request.
CLI::Validator SecretValue();
// True or false, as a flag is given: CLI11 would also take any number as true.
CLI::Validator BooleanValue();

}  // namespace gw
