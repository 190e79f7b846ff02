#pragma once

#include <filesystem>
#include <variant>

#include "app/Settings.h"
#include "engine/io/Application.h"

namespace gw {

struct LaunchOptions {
  SettingValues settings;
  ApplicationOptions application;
  std::filesystem::path contentFolder;
  bool isVerbose = false;
};

// Reads the settings file and then the command line, which wins. For --help, --version and a bad setting it prints
// what there is to say and gives the exit code instead.
std::variant<LaunchOptions, int> ReadCommandLine(int argc, const char* const* argv);

}  // namespace gw
