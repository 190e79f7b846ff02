#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace gw::server {

class GameServer;
class Realm;
struct ServerOptions;

// The login web service, the game-info endpoint and the payment notices, on a loopback port. Each connection brings one
// request, which is read whole within a deadline before a thread serves it, so that slow clients hold no thread.
class WebServer {
 public:
  struct Report {
    std::string type;
    std::string body;
  };

  // Listens, as GameServer does; the connections wait in the port's queue until Serve.
  WebServer(Realm& realm, GameServer& game, const ServerOptions& options);
  ~WebServer();

  // Takes connections from then on, once the whole start has passed.
  void Serve();

  uint16_t Port() const { return port; }
  const std::string& Token() const { return token; }
  const std::string& PaySecret() const { return paySecret; }
  // With ServerOptions::keepRequestLog, the game-info reports so far.
  std::vector<Report> Reports();

 private:
  using Endpoint = void (WebServer::*)(const httplib::Request&, httplib::Response&);

  class Router;
  class Intake;

  void Route();
  void ListServers(const httplib::Request& request, httplib::Response& response);
  void LogIn(const httplib::Request& request, httplib::Response& response);
  void TakePayment(const httplib::Request& request, httplib::Response& response);
  void TakeReport(const httplib::Request& request, httplib::Response& response);

  Realm& realm;
  GameServer& game;
  const std::string token;
  const std::string paySecret;
  const bool keepReports;
  std::mutex mutex;
  std::vector<Report> reports;
  std::unique_ptr<Router> http;
  // Its threads serve the routes, so it stops before them.
  std::unique_ptr<Intake> intake;
  uint16_t port = 0;
};

}  // namespace gw::server
