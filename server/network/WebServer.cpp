#include "server/network/WebServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/thread_pool.hpp>
#include <asio/write.hpp>
#include <nlohmann/json.hpp>
#include <ranges>
#include <thread>

#include "engine/core/Signature.h"
#include "server/Player.h"
#include "server/Realm.h"
#include "server/Refusal.h"
#include "server/ServerLog.h"
#include "server/ServerOptions.h"
#include "server/features/Payments.h"
#include "server/network/Accept.h"
#include "server/network/GameServer.h"
#include "server/store/Database.h"
#include "server/store/Secrets.h"

namespace gw::server {
namespace {

using Json = nlohmann::json;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kServerId = 1;
// A head is the request line and the header lines, up to the blank line.
constexpr size_t kMaxHeadSize = 8192;
constexpr size_t kMaxBodySize = 4096;
// Requests read whole are served this many at a time: a password's hash takes a while.
constexpr size_t kThreads = 16;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr int kBadRequest = 400;
constexpr int kUnauthorized = 401;
constexpr int kLengthRequired = 411;
constexpr int kServerError = 500;

void Succeed(httplib::Response& response, Json body) {
  body["code"] = 0;
  body["error"] = "";
  response.set_content(body.dump(), "application/json");
}

// A refused request is answered 200 with the refusal's code and text, which the client shows; the channel takes a
// notice so answered as not credited.
void Refuse(httplib::Response& response, int code, std::string_view text) {
  response.set_content(Json{{"code", code}, {"error", text}}.dump(), "application/json");
}

// What a request's head says of the body: how many bytes follow, and whether the client waits to be asked for them.
// A body over the limit is left unread, and so is one without a length: the routes answer both from the head.
struct Head {
  size_t bodySize = 0;
  bool awaitsContinue = false;
};

Head ReadHead(std::string_view head) {
  Head found;
  const std::vector<std::string> lines = Split(head, '\n');
  for (const std::string& line : lines | std::views::drop(1)) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string name = ToLower(Trim(std::string_view(line).substr(0, colon)));
    const std::string_view value = Trim(std::string_view(line).substr(colon + 1));
    if (name == "content-length") {
      const int64_t size = TryParseInt64(value).value_or(0);
      found.bodySize = size > 0 && static_cast<size_t>(size) <= kMaxBodySize ? size : 0;
    } else if (name == "expect") {
      found.awaitsContinue = ToLower(value) == "100-continue";
    }
  }
  return found;
}

// A request that has arrived whole, as the library reads it, and the answer that it writes.
class Exchange final : public httplib::Stream {
 public:
  Exchange(std::string_view request, tcp::endpoint remote, tcp::endpoint local)
      : unread(request), remote(std::move(remote)), local(std::move(local)) {}

  bool is_readable() const override { return !unread.empty(); }
  bool is_writable() const override { return true; }
  // Past the request, the library sees the connection end.
  ssize_t read(char* bytes, size_t size) override {
    size = std::min(size, unread.size());
    std::copy_n(unread.data(), size, bytes);
    unread.remove_prefix(size);
    return static_cast<ssize_t>(size);
  }
  ssize_t write(const char* bytes, size_t size) override {
    answer.append(bytes, size);
    return static_cast<ssize_t>(size);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { Describe(remote, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Describe(local, ip, port); }
  socket_t socket() const override { return INVALID_SOCKET; }

  std::string answer;

 private:
  static void Describe(const tcp::endpoint& endpoint, std::string& ip, int& port) {
    ip = endpoint.address().to_string();
    port = endpoint.port();
  }

  std::string_view unread;
  tcp::endpoint remote, local;
};

// One connection: its request as it comes in, and the answer to it.
struct Visit {
  explicit Visit(tcp::socket accepted) : socket(std::move(accepted)), timer(socket.get_executor()) {
    asio::error_code ignored;
    remote = socket.remote_endpoint(ignored);
    local = socket.local_endpoint(ignored);
  }

  tcp::socket socket;
  tcp::endpoint remote, local;
  // Closes the connection at the next byte's wait or the request's deadline, whichever is sooner.
  asio::steady_timer timer;
  Clock::time_point deadline;
  std::array<char, 4096> buffer;
  std::string request;
  size_t headSize = 0;
  Head head;
  bool sentContinue = false;
  std::string answer;
};

using VisitLink = std::shared_ptr<Visit>;

}  // namespace

// The library's routes, and its answers, for requests that have been read.
class WebServer::Router : public httplib::Server {
 public:
  std::string Answer(const Visit& visit) {
    Exchange exchange(visit.request, visit.remote, visit.local);
    bool closed = true;
    process_request(exchange, true, closed, nullptr);
    // The client has been asked for the body already.
    if (visit.sentContinue && exchange.answer.starts_with(kContinue)) exchange.answer.erase(0, kContinue.size());
    return std::move(exchange.answer);
  }
};

// Reads each connection's request, on a thread of its own, and hands the whole of it to the routes' threads. While one
// of those serves it, only the routes' thread touches the request and the answer, and never the socket.
class WebServer::Intake {
 public:
  Intake(Router& router, const ServerOptions& options)
      : router(router),
        limits(options.limits),
        acceptor(Listen(io, options.webPort)),
        acceptPause(io),
        pool(kThreads) {}

  ~Intake() {
    io.stop();
    if (thread.joinable()) thread.join();
    pool.stop();
    pool.join();
  }

  void Serve() {
    AcceptEach(acceptor, acceptPause, limits.acceptPause, [this](tcp::socket socket) {
      asio::error_code ignored;
      socket.set_option(tcp::no_delay(true), ignored);
      const VisitLink visit = std::make_shared<Visit>(std::move(socket));
      visit->deadline = Clock::now() + limits.webRequestTime;
      Read(visit);
    });
    thread = std::thread([this] { io.run(); });
  }

  uint16_t Port() const { return acceptor.local_endpoint().port(); }

 private:
  void Close(const VisitLink& visit) {
    asio::error_code ignored;
    visit->socket.close(ignored);
    visit->timer.cancel();
  }

  void CloseAt(const VisitLink& visit, Clock::time_point time) {
    visit->timer.expires_at(time);
    visit->timer.async_wait([this, visit](asio::error_code error) {
      // A wait renewed just as it passed has queued this handler without an error.
      if (!error && visit->timer.expiry() <= Clock::now()) Close(visit);
    });
  }

  void Read(const VisitLink& visit) {
    CloseAt(visit, std::min(Clock::now() + limits.webReadTime, visit->deadline));
    visit->socket.async_read_some(asio::buffer(visit->buffer), [this, visit](asio::error_code error, size_t size) {
      if (error) return Close(visit);
      visit->request.append(visit->buffer.data(), size);
      Take(visit);
    });
  }

  // Reads on until the head and its body are in.
  void Take(const VisitLink& visit) {
    Visit& taking = *visit;
    if (taking.headSize == 0) {
      const size_t end = taking.request.find("\r\n\r\n");
      if (end == std::string::npos) return taking.request.size() > kMaxHeadSize ? Close(visit) : Read(visit);
      taking.headSize = end + 4;
      if (taking.headSize > kMaxHeadSize) return Close(visit);
      taking.head = ReadHead(std::string_view(taking.request).substr(0, end));
    }
    const size_t size = taking.headSize + taking.head.bodySize;
    if (taking.request.size() < size) {
      if (taking.head.awaitsContinue && !std::exchange(taking.sentContinue, true)) {
        // The first bytes that the server sends fit the socket's buffer, so this does not wait.
        asio::error_code ignored;
        asio::write(taking.socket, asio::buffer(kContinue), ignored);
      }
      return Read(visit);
    }
    // One request for each connection.
    taking.request.resize(size);
    taking.timer.cancel();
    asio::post(pool, [this, visit] {
      visit->answer = router.Answer(*visit);
      asio::post(io, [this, visit] { Answer(visit); });
    });
  }

  // A client that does not take its answer has as long for that as for its request.
  void Answer(const VisitLink& visit) {
    CloseAt(visit, Clock::now() + limits.webRequestTime);
    asio::async_write(visit->socket, asio::buffer(visit->answer),
                      [this, visit](asio::error_code, size_t) { Close(visit); });
  }

  Router& router;
  const ServerOptions::Limits limits;
  asio::io_context io;
  tcp::acceptor acceptor;
  asio::steady_timer acceptPause;
  asio::thread_pool pool;
  std::thread thread;
};

WebServer::WebServer(Realm& realm, GameServer& game, const ServerOptions& options)
    : realm(realm),
      game(game),
      token(options.webToken.empty() ? RandomToken() : options.webToken),
      paySecret(options.paySecret.empty() ? RandomToken() : options.paySecret),
      keepReports(options.keepRequestLog),
      http(std::make_unique<Router>()) {
  Route();
  http->set_payload_max_length(kMaxBodySize);
  intake = std::make_unique<Intake>(*http, options);
  port = intake->Port();
}

WebServer::~WebServer() = default;

void WebServer::Serve() { intake->Serve(); }

void WebServer::Route() {
  const auto open = [this](Endpoint endpoint) {
    return [this, endpoint](const httplib::Request& request, httplib::Response& response) {
      try {
        (this->*endpoint)(request, response);
      } catch (const Json::exception&) {
        response.status = kBadRequest;
      } catch (const Refusal& refusal) {
        Refuse(response, refusal.code, refusal.what());
      } catch (const DiskFull& failure) {
        // A payment notice gets here; the web login says so itself.
        WriteLog("server: {} failed: {}", request.path, failure.what());
        Refuse(response, kRefused, kDiskFull);
      } catch (const std::exception& failure) {
        WriteLog("server: {} failed: {}", request.path, failure.what());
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
  // A body is read by its length only: one in chunks has not been read.
  http->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
    if (!request.has_header("Transfer-Encoding")) return httplib::Server::HandlerResponse::Unhandled;
    response.status = kLengthRequired;
    return httplib::Server::HandlerResponse::Handled;
  });
  http->Get("/server/list", guarded(&WebServer::ListServers));
  http->Post("/quick/login", guarded(&WebServer::LogIn));
  http->Post("/game/push", guarded(&WebServer::TakeReport));
  // The channel shows no token: it signs each notice instead.
  http->Post("/quick_pay/pay_notify", open(&WebServer::TakePayment));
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
  const WebAnswer answer = realm.WebLogin(credentials);
  if (!answer.refusal) return Succeed(response, {{"token", answer.token}});
  response.set_content(Json{{"code", kRefused}, {"error", *answer.refusal}, {"token", answer.token}}.dump(),
                       "application/json");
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
