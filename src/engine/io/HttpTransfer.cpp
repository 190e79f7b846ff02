/*
 * Runs one HTTP exchange on a curl multi handle of its own. The constructor sets the options and
 * queues the transfer, but the network moves only inside Poll, where curl hands the body to
 * Receive. Body bytes gather in `unread` until Read takes them; when too many wait, Receive pauses
 * the transfer and a later Poll resumes it.
 */
#include "engine/io/HttpTransfer.h"

#include <curl/curl.h>

namespace gw {
namespace {

constexpr size_t maxUnreadBytes = 1 << 20;
constexpr long connectTimeoutSeconds = 15;
constexpr long stallTimeoutSeconds = 30;
constexpr long maxRedirects = 5;

// The hosts that the environment keeps from its proxy, and this machine.
std::string HostsWithoutProxy() {
  const char* listed = std::getenv("no_proxy");
  if (!listed) listed = std::getenv("NO_PROXY");
  // curl takes "*" for every host only when it is the whole list, so it must not be joined to the
  // local names.
  if (listed && std::string_view(listed) == "*") return listed;
  return fmt::format("localhost,127.0.0.1,127.0.0.0/8,::1,{}", listed ? listed : "");
}

}  // namespace

struct HttpTransfer::State {
  State() {
    // Being static, the global set-up runs once for the whole process, and its result is kept for
    // later transfers.
    static const CURLcode library = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (library != CURLE_OK) throw std::runtime_error(curl_easy_strerror(library));
    multi = curl_multi_init();
    easy = curl_easy_init();
  }

  ~State() {
    // The easy handle leaves the multi handle before either is cleaned up. The header list goes
    // last, because curl uses it without copying it.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
  }

  // curl_easy_setopt is variadic and converts nothing, so the value must have the very type that
  // the option reads: 1L, not 1.
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy, option, value);
  }

  static size_t Receive(char* bytes, size_t, size_t count, State* self) {
    self->answered = true;
    // The test precedes the append, so `unread` can pass the limit by one piece. When pausing,
    // nothing is stored: curl keeps the piece and delivers it again after the pause.
    self->paused = self->unread.size() >= maxUnreadBytes;
    if (self->paused) return CURL_WRITEFUNC_PAUSE;
    self->unread.append(bytes, count);
    return count;
  }

  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string unread;
  std::string error;
  bool answered = false;
  bool paused = false;
  bool over = false;
};

HttpTransfer::HttpTransfer(const HttpRequest& request) : state_(std::make_unique<State>()) {
  state_->Set(CURLOPT_URL, request.url.c_str());
  state_->Set(CURLOPT_PROTOCOLS_STR, "http,https");
  // A request that starts with "https:" cannot be redirected down to plain http.
  state_->Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
  // A request with a body follows no redirect; the caller gets the 3xx status as the answer.
  state_->Set(CURLOPT_FOLLOWLOCATION, request.body ? 0L : 1L);
  state_->Set(CURLOPT_MAXREDIRS, maxRedirects);
  // curl copies string options, so a temporary will do here and for the range.
  state_->Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
  state_->Set(CURLOPT_NOSIGNAL, 1L);
  state_->Set(CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
  // Less than one byte a second for 30 seconds ends the exchange with an error. There is no limit
  // on the total time, so a long download may go on while bytes arrive.
  state_->Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
  state_->Set(CURLOPT_LOW_SPEED_TIME, stallTimeoutSeconds);
  state_->Set(CURLOPT_WRITEFUNCTION, &State::Receive);
  state_->Set(CURLOPT_WRITEDATA, state_.get());
  // A start of 100 becomes "100-", from byte 100 to the end.
  if (request.rangeStart > 0) state_->Set(CURLOPT_RANGE, fmt::format("{}-", request.rangeStart).c_str());
  if (request.body) {
    // The size must be set before COPYPOSTFIELDS, which copies that many bytes; without it curl
    // would stop at the first zero byte.
    state_->Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    state_->Set(CURLOPT_COPYPOSTFIELDS, request.body->data());
  }
  for (const auto& [name, value] : request.headers) {
    const std::string line = fmt::format("{}: {}", name, value);
    if (line.find_first_of("\r\n") != std::string::npos) throw std::invalid_argument("A line break in header " + name);
    state_->headers = curl_slist_append(state_->headers, line.c_str());
  }
  state_->Set(CURLOPT_HTTPHEADER, state_->headers);
  curl_multi_add_handle(state_->multi, state_->easy);
}

HttpTransfer::~HttpTransfer() = default;

void HttpTransfer::Poll() {
  if (state_->over) return;
  if (state_->paused && state_->unread.size() < maxUnreadBytes) {
    // Cleared before the call, because curl_easy_pause may run Receive at once, and that may set
    // it again.
    state_->paused = false;
    curl_easy_pause(state_->easy, CURLPAUSE_CONT);
  }
  int left = 0;
  const CURLMcode step = curl_multi_perform(state_->multi, &left);
  const CURLMsg* outcome = curl_multi_info_read(state_->multi, &left);
  // No message from curl means that the transfer is still going on.
  if (step == CURLM_OK && !outcome) return;
  // A failure counts as answered too, so that whoever waits for HasAnswered does not wait for
  // ever.
  state_->over = state_->answered = true;
  if (step != CURLM_OK) {
    state_->error = curl_multi_strerror(step);
  } else if (outcome->data.result != CURLE_OK) {
    state_->error = curl_easy_strerror(outcome->data.result);
  }
}

std::string HttpTransfer::Read(size_t limit) {
  std::string bytes = state_->unread.substr(0, limit);
  state_->unread.erase(0, limit);
  return bytes;
}

bool HttpTransfer::HasAnswered() const { return state_->answered; }
// What arrived before the end, even before a failure, has to be read first.
bool HttpTransfer::IsDone() const { return state_->over && state_->unread.empty(); }
const std::string& HttpTransfer::Error() const { return state_->error; }

int HttpTransfer::Status() const {
  // Stays 0 when the exchange failed before any response came.
  long status = 0;
  curl_easy_getinfo(state_->easy, CURLINFO_RESPONSE_CODE, &status);
  return static_cast<int>(status);
}

std::optional<int64_t> HttpTransfer::ContentLength() const {
  curl_off_t length = -1;
  curl_easy_getinfo(state_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  return length < 0 ? std::nullopt : std::optional<int64_t>(length);
}

std::string HttpTransfer::Header(const std::string& name) const {
  curl_header* header = nullptr;
  // The -1 picks the last response, so after redirects the headers are those of the final answer;
  // index 0 takes the first header of that name.
  return curl_easy_header(state_->easy, name.c_str(), 0, CURLH_HEADER, -1, &header) == CURLHE_OK ? header->value : "";
}

}  // namespace gw
