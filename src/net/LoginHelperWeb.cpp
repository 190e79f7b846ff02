/*
 * Talks to the login web service in JSON, for the list of servers and for the token that the gate
 * asks for. Both requests go through Ask, which turns an error status into an HttpError, so a
 * thrown failure means something else than an empty result. The two differ on an unreadable body:
 * the server list comes back as nothing, while LoginWeb throws.
 */
#include <nlohmann/json.hpp>

#include "app/Main.h"
#include "app/Settings.h"
#include "engine/io/Application.h"
#include "net/LoginHelper.h"
#include "net/WebService.h"

namespace gw {
namespace {

using Json = nlohmann::ordered_json;

// The path is appended to the host as it stands, so it brings its own leading slash.
Task<std::string> Ask(std::string path, std::optional<std::string> body = {}) {
  const Settings& settings = Settings::Instance();
  const HttpReply reply = co_await AskWebService(settings.loginHost + path, settings.loginAccessToken, std::move(body));
  if (!reply.IsSuccess()) throw HttpError(fmt::format("{} answered with status {}", path, reply.status));
  co_return reply.body;
}

// An absent key and null both give the default.
template <class T>
T Field(const Json& object, const char* key) {
  // A value of the wrong type is not replaced by the default: get throws, and the caller has to
  // deal with it.
  return object.contains(key) && !object[key].is_null() ? object[key].get<T>() : T();
}

// Phones with the channel's login see neither servers under maintenance nor those of the office.
bool IsOffered(const ServerConfigInfo& server) {
  // States other than 0 and 1 are hidden on every device.
  if (!Application::IsAndroid() || !Main::Instance()->isQuickSdkLogin) return server.state == 0 || server.state == 1;
  return server.state == 1 && server.address.find("192.168") == std::string::npos;
}

std::optional<std::vector<ServerConfigInfo>> ReadServerList(const std::string& body) try {
  const Json answer = Json::parse(body);
  // An answer without a code counts as success, because Field gives 0 for it.
  if (Field<int>(answer, "code") != 0) return std::nullopt;
  std::vector<ServerConfigInfo> servers;
  // A missing list throws here and gives nothing, and so does one entry with a field of the wrong
  // type: the list is taken whole or not at all. A null list gives an empty vector instead.
  for (const Json& entry : answer.at("list")) {
    servers.push_back({Field<int>(entry, "id"), Field<int>(entry, "state"), Field<std::string>(entry, "name"),
                       Field<int>(entry, "recommend"), Field<int>(entry, "is_new"),
                       Field<std::string>(entry, "address")});
  }
  std::erase_if(servers, std::not_fn(IsOffered));
  // Being stable, the sort keeps servers with the same id in the service's order.
  std::ranges::stable_sort(servers, {}, &ServerConfigInfo::id);
  return servers;
} catch (const Json::exception&) {
  return std::nullopt;
}

}  // namespace

Task<std::optional<std::vector<ServerConfigInfo>>> LoginHelper::GetServerList() {
  Log::Info("开始拉取服务器列表");
  co_return ReadServerList(co_await Ask("/server/list"));
}

Task<std::optional<HttpLoginResponse>> LoginHelper::LoginWeb(std::string uid, std::string token, int serverId,
                                                             LoginType loginType) {
  // The login type goes out as its number, so QuickServer is sent as 3.
  const Json request = {{"uid", uid}, {"token", token}, {"server_id", serverId}, {"login_type", loginType}};
  const std::string body = co_await Ask("/quick/login", request.dump());
  if (body.empty()) co_return std::nullopt;
  // The parser's own message would quote the body, and with it the token.
  const Json answer = Json::parse(body, nullptr, false);
  if (answer.is_discarded()) throw HttpError("the login's answer is not JSON");
  if (answer.is_null()) co_return std::nullopt;
  // The code is passed on without being judged here.
  HttpLoginResponse response{Field<int>(answer, "code"), Field<std::string>(answer, "error")};
  // A token that is not a string counts as absent, where Field would throw.
  if (answer.contains("token") && answer["token"].is_string()) response.token = answer["token"];
  co_return response;
}

}  // namespace gw
