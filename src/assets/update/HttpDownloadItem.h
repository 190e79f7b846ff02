#pragma once

#include "assets/update/DownloadItem.h"
#include "engine/core/Task.h"

namespace gw {

class HttpTransfer;

// Downloads into a temporary file beside the final one, and goes on from there after an interruption. Destroying
// the item is such an interruption.
class HttpDownloadItem : public DownloadItem {
 public:
  HttpDownloadItem(std::string url, std::string path);

  // A failure is logged.
  void StartDownload(std::function<void()> callback = {}) override;
  // The download itself. It throws when it fails, leaving an older final file and the bytes received so far.
  Task<> Download();

 private:
  static constexpr const char* m_tempFileExt = ".temp";

  Task<> DownloadThen(std::function<void()> callback);
  Task<bool> Receive();
  bool AcceptAnswer(const HttpTransfer& transfer);

  std::string m_tempSaveFilePath;
};

}  // namespace gw
