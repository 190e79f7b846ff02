#pragma once

#include "engine/io/HttpClient.h"

namespace gw {

// A GET, or with a body a POST of JSON. The services take their access token as the whole authorization header.
inline Task<HttpReply> AskWebService(std::string url, const std::string& accessToken,
                                     std::optional<std::string> body = {}) {
  HttpRequest request{std::move(url), {{"Authorization", accessToken}}, std::move(body)};
  if (request.body) request.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
  return HttpClient::Send(std::move(request));
}

}  // namespace gw
