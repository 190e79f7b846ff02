#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "app/CommandLine.h"
#include "app/StartClient.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Console.h"
#include "engine/render/Fonts.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "server/LocalServer.h"
#include "server/store/Database.h"

namespace gw {
namespace {

// SIGINT and SIGTERM, which the window's events take as a quit once it is open.
void HoldStopSignals(int how) {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(how, &signals, nullptr);
}

void Play(LaunchOptions options) {
  if (options.isVerbose) Log::SetConsoleLevel(LogType::Log);
  // Held while the embedded server starts and once the window has closed, so that a stop then waits for the end of
  // the program instead of ending it where it is: each stop then passes through the server's destructors, which take
  // its lock away. The threads started meanwhile leave them to this one.
  HoldStopSignals(SIG_BLOCK);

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
  HoldStopSignals(SIG_UNBLOCK);
  engine.Run();
  HoldStopSignals(SIG_BLOCK);
}

}  // namespace
}  // namespace gw

int main(int argc, char** argv) try {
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
