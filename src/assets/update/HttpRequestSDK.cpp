/*
 * Starts one download when the component starts and logs its progress from Update while bytes are
 * coming in. The item belongs to the component, so destroying the component interrupts the
 * download.
 */
#include "assets/update/HttpRequestSDK.h"

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(HttpRequestSDK)

std::string HttpRequestSDK::CurrentLength(int64_t bytes) {
  for (const char* unit : {"B", "KB", "MB", "G"}) {
    // The division drops the remainder: 1536 gives "1KB", and 1048576 is divided twice and gives
    // "1MB".
    if (bytes < 1024) return fmt::format("{}{}", bytes, unit);
    bytes /= 1024;
  }
  return "";
}

void HttpRequestSDK::Awake() {
  mInstance = this;
  GetNode().isPersistent = true;
}

void HttpRequestSDK::Start() {
  const std::string folder = Application::DataFolder();
  Log::Info("{}", folder);
  if (BaseUrl.empty()) return;
  m_item = std::make_unique<HttpDownloadItem>(BaseUrl, folder);
  m_item->StartDownload([] { Log::Info("DownloadFinish！！！"); });
}

void HttpRequestSDK::Update() {
  constexpr int framesPerReport = 20;
  // Runs from 0 to 19 and round again, so there is at most one report in 20 frames.
  count = (count + 1) % framesPerReport;
  if (count == 0 && m_item && m_item->IsReceiving()) {
    Log::Info("下载进度------{}------已下载大小---{}", m_item->GetProcess(), m_item->GetCurrentLength());
  }
}

}  // namespace gw
