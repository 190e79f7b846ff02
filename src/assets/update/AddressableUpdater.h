#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "assets/update/ContentCatalog.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace gw {

// Brings the content up to date from a content service, once, and then removes its node. The new files are gathered
// in a folder of their own, which takes over only when all of them are there: any failure leaves the old content.
class AddressableUpdater : public Component {
 public:
  // Lays the last finished update over the shipped content. Start-up calls it before any content is read.
  static void UseInstalledContent();

  // Holds "catalog.json" and the files that it lists. Set it in the frame in which the component is made. Empty:
  // there are no updates.
  std::string contentUrl;
  GW_FIELDS(contentUrl)

  // At the end, however the update went: this is where the login screen opens.
  Action onFinished;

 private:
  void Start() override { Run(); }
  Task<> Run();
  Task<std::optional<ContentCatalog>> CheckForUpdate();
  Task<> Install(ContentCatalog catalog);
  Task<> Fetch(ContentCatalog::Entry entry, std::filesystem::path target, int64_t bytesBefore, int64_t bytesInAll);
};

}  // namespace gw
