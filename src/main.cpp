#include <unistd.h>

#include <random>

#include "app/CommandLine.h"
#include "app/StartClient.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Console.h"
#include "engine/core/StopSignals.h"
#include "engine/render/Fonts.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "server/LocalServer.h"
#include "server/store/Database.h"

namespace gw {
namespace {

void Play(LaunchOptions options) {
  if (options.isVerbose) Log::SetConsoleLevel(LogType::Log);
  std::optional<server::LocalServer> localServer;
  if (SettingValues& settings = options.settings; settings.loginHost.empty()) {
    localServer.emplace(server::ServerOptions{options.contentFolder, options.application.dataFolder / "server"});
    settings.loginHost = localServer->LoginHost();
    settings.reportUrl = localServer->PushUrl();
    settings.loginAccessToken = settings.reportAccessToken = localServer->WebToken();
    settings.paySecret = localServer->PaySecret();
  }

  Engine engine({.contentFolder = options.contentFolder, .seed = std::random_device()()});
  RenderSystem::Instance().GetDisplay().OpenWindow("Gravelwyn", {1280, 720});
  fonts::OpenFonts();
  Mixer::Instance().Open();
  StartClient(std::move(options.settings), std::move(options.application));
  engine.Run();
}

}  // namespace
}  // namespace gw

int main(int argc, char** argv) try {
  // First, so that every thread, the embedded server's and those that libraries start, leaves SIGINT and SIGTERM to the
  // loop, which reads them once a frame as a quit; a stop that comes while the server starts or while it stops then
  // waits for the end of the program, whose destructors take the server's lock away.
  gw::BlockStopSignals();
  // So that no file that the client or its embedded server opens takes the number of standard error, the logs' place.
  gw::OpenStandardDescriptors();
  gw::server::Database::SetUpFiles();
  const auto options = gw::ReadCommandLine(argc, argv);
  if (const int* exitCode = std::get_if<int>(&options)) return *exitCode;
  gw::Play(std::get<gw::LaunchOptions>(options));
  return 0;
} catch (const std::exception& failure) {
  gw::WriteWhole(STDERR_FILENO, fmt::format("gravelwyn: {}\n", failure.what()));
  return 1;
}
