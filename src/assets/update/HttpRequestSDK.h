#pragma once

#include <memory>
#include <string>

#include "assets/update/HttpDownloadItem.h"
#include "engine/scene/Node.h"

namespace gw {

// Downloads the installer into the data folder, across scene changes, and logs how far it is. It never runs the file.
class HttpRequestSDK : public Component {
 public:
  static Ref<HttpRequestSDK> Instance() { return mInstance; }
  // "1023B", "1KB", "1MB", "1G"; empty from a terabyte on.
  static std::string CurrentLength(int64_t bytes);

  // Set it in the frame in which the component is made. Empty: nothing is downloaded.
  std::string BaseUrl;
  GW_FIELDS(BaseUrl)

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  static inline Ref<HttpRequestSDK> mInstance;
  std::unique_ptr<DownloadItem> m_item;
  int count = 0;
};

}  // namespace gw
