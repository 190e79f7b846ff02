#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/core/Arguments.h"
#include "engine/core/Console.h"
#include "engine/core/StopSignals.h"
#include "server/LocalServer.h"
#include "server/ServerLog.h"
#include "server/store/Database.h"

int main(int argc, char** argv) try {
  gw::OpenStandardDescriptors();
  gw::server::Database::SetUpFiles();
  // A write to a closed pipe or socket fails with EPIPE instead: a log whose reader has gone, or a client that left
  // before its answer, ends nothing else.
  std::signal(SIGPIPE, SIG_IGN);
  gw::server::ServerOptions options{.contentDir =
                                        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content"};
  CLI::App app("Gravelwyn's login service and game server, on loopback.", "gravelwyn-server");
  app.set_version_flag("--version", GRAVELWYN_VERSION);
  app.add_option("--content-dir", options.contentDir, "The content folder")->check(CLI::ExistingDirectory);
  // An unset variable on the command line would otherwise give the folder that the server was started in.
  app.add_option("--data-dir", options.dataDir, "Where the accounts are kept")->required()->check(gw::NonBlankValue());
  // An unset variable would otherwise give a free port, which the clients could not know.
  app.add_option("--web-port", options.webPort, "The login service's port; by default a free one")
      ->check(gw::NonBlankValue());
  app.add_option("--game-port", options.gamePort, "The game server's port; by default a free one")
      ->check(gw::NonBlankValue());
  app.add_option("--token", options.webToken, "The access token that clients must send")
      ->envname("GRAVELWYN_TOKEN")
      ->required()
      ->check(gw::SecretValue());
  app.add_option("--pay-secret", options.paySecret, "The secret that the channel signs payment notices with")
      ->envname("GRAVELWYN_PAY_SECRET")
      ->required()
      ->check(gw::SecretValue());
  try {
    gw::ParseArguments(app, argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  }

  // Before any thread starts, so that all of them leave the stop signals to the wait below.
  gw::BlockStopSignals();
  const gw::server::LocalServer server(options);
  // Whoever started the server may have stopped reading; it serves all the same.
  gw::server::WriteOut("login host: {}\ngame server: {}", server.LoginHost(), server.GameAddress());
  gw::WaitForStopSignal();
  return 0;
} catch (const std::exception& failure) {
  gw::server::WriteLog("gravelwyn-server: {}", failure.what());
  return 1;
}
