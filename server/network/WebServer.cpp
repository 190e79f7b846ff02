#include "server/network/WebServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "engine/core/Signature.h"
#include "server/Player.h"
#include "server/Realm.h"
#include "server/features/Payments.h"
#include "server/network/GameServer.h"
#include "server/store/Secrets.h"

namespace gw::server {
namespace {

using Json = nlohmann::json;

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kServerId = 1;
constexpr size_t kMaxBodySize = 4096;
// More than a few slow clients, so that they do not keep the players from logging in.
constexpr size_t kThreads = 16;
constexpr int kBadRequest = 400;
constexpr int kUnauthorized = 401;
constexpr int kServerError = 500;

void Succeed(httplib::Response& response, Json body) {
  body["code"] = 0;
  body["error"] = "";
  response.set_content(body.dump(), "application/json");
}

}  // namespace

WebServer::WebServer(Realm& realm, GameServer& game, const ServerOptions& options)
    : realm(realm),
      game(game),
      token(options.webToken.empty() ? RandomToken() : options.webToken),
      paySecret(options.paySecret.empty() ? RandomToken() : options.paySecret),
      readTime(options.limits.webReadTime),
      keepReports(options.keepRequestLog),
      http(std::make_unique<httplib::Server>()) {
  Route();
  Listen(options.webPort);
}

WebServer::~WebServer() {
  http->stop();
  thread.join();
}

void WebServer::Route() {
  const auto open = [this](Endpoint endpoint) {
    return [this, endpoint](const httplib::Request& request, httplib::Response& response) {
      try {
        (this->*endpoint)(request, response);
      } catch (const Json::exception&) {
        response.status = kBadRequest;
      } catch (const Refusal& refusal) {
        response.set_content(Json{{"code", refusal.code}, {"error", refusal.what()}}.dump(), "application/json");
      } catch (const std::exception& failure) {
        fmt::print(stderr, "server: {} failed: {}\n", request.path, failure.what());
        response.status = kServerError;
      }
    };
  };
  const auto guarded = [this, open](Endpoint endpoint) {
    return [this, serve = open(endpoint)](const httplib::Request& request, httplib::Response& response) {
      if (SameSecret(request.get_header_value("Authorization"), token)) return serve(request, response);
      response.status = kUnauthorized;
    };
  };
  http->Get("/server/list", guarded(&WebServer::ListServers));
  http->Post("/quick/login", guarded(&WebServer::LogIn));
  http->Post("/game/push", guarded(&WebServer::TakeReport));
  // The channel shows no token: it signs each notice instead.
  http->Post("/quick_pay/pay_notify", open(&WebServer::TakePayment));
}

void WebServer::Listen(uint16_t wantedPort) {
  http->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  http->set_payload_max_length(kMaxBodySize);
  http->set_tcp_nodelay(true);
  http->set_read_timeout(readTime);
  // An idle connection would hold a thread, and delay the shutdown.
  http->set_keep_alive_max_count(1);
  // The library's default would let a second server share the port.
  http->set_socket_options([](int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });

  const int bound = wantedPort == 0 ? http->bind_to_any_port(kLoopback)
                                    : (http->bind_to_port(kLoopback, wantedPort) ? wantedPort : -1);
  if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", wantedPort));
  port = bound;
  thread = std::thread([this] { http->listen_after_bind(); });
  // Until then, stop() would do nothing.
  while (!http->is_running()) std::this_thread::yield();
}

void WebServer::ListServers(const httplib::Request&, httplib::Response& response) {
  const Json server = {{"id", kServerId}, {"state", 1},  {"name", "白砾城"},
                       {"recommend", 1},  {"is_new", 1}, {"address", fmt::format("{}:{}", kLoopback, game.Port())}};
  Succeed(response, {{"list", Json::array({server})}});
}

void WebServer::LogIn(const httplib::Request& request, httplib::Response& response) {
  const Json body = Json::parse(request.body);
  const Credentials credentials{body.at("uid"), body.at("token"), body.at("login_type")};
  if (credentials.kind != Credentials::kTyped && credentials.kind != Credentials::kChannel) {
    response.status = kBadRequest;
    return;
  }
  Succeed(response, {{"token", realm.WebLogin(credentials)}});
}

// The game's order id holds only the server's id, so the store's own number tells payments apart. A notice that comes
// again is answered as the first was, and credits nothing. The signature covers all the other fields of the notice.
void WebServer::TakePayment(const httplib::Request& request, httplib::Response& response) {
  Json body = Json::parse(request.body);
  const std::string signature = body.value("sign", "");
  body.erase("sign");
  if (!IsSignedBy(body.dump(), signature, paySecret)) {
    response.status = kUnauthorized;
    return;
  }
  const int64_t userid = TryParseInt64(body.at("role_id").get<std::string>()).value_or(0);
  const int payId = TryParseInt(body.at("pay_id").get<std::string>()).value_or(0);
  const std::string number = body.at("order_no").get<std::string>();
  const double hundredths = body.at("amount").get<double>() * 100;
  if (number.empty()) {
    response.status = kBadRequest;
    return;
  }
  const auto credit = [&](Player& player) {
    const Row<cfg::Pay> offer = player.tables.GetPayDataById(payId);
    Require(offer && std::abs(hundredths - offer->Money) < 0.5, "金额不符");
    if (player.TryClaim("payment:" + number)) CreditPurchase(player, payId);
  };
  game.Push(userid, realm.Edit(userid, credit));
  Succeed(response, Json::object());
}

void WebServer::TakeReport(const httplib::Request& request, httplib::Response& response) {
  const std::scoped_lock lock(mutex);
  if (keepReports) reports.push_back({request.get_param_value("type"), request.body});
  Succeed(response, Json::object());
}

std::vector<WebServer::Report> WebServer::Reports() {
  const std::scoped_lock lock(mutex);
  return reports;
}

}  // namespace gw::server
