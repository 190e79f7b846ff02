/*
 * Compares the service's catalogue with the installed one, collects the files that differ and then
 * switches the content over to them. Run drives the steps in order: lay the installed update over
 * the shipped content, check, install, and report the end. Files on the device are reused first,
 * and the rest are downloaded one at a time and checked against their hash. The marker file
 * decides which folder is in use, so it is written only after the last file is in place.
 */
#include "assets/update/AddressableUpdater.h"

#include "assets/update/FileTool.h"
#include "assets/update/HttpDownloadItem.h"
#include "engine/core/Numbers.h"
#include "engine/core/Wait.h"
#include "engine/io/Application.h"
#include "engine/io/Content.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(AddressableUpdater)

namespace {

namespace fs = std::filesystem;

// By version: an update must not hide the content that a later program ships with.
fs::path UpdatesFolder() { return Application::DataFolder() / "updates" / Application::Version(); }
// Holds the id of the catalogue in use, which is also the name of its folder.
fs::path MarkerFile() { return UpdatesFolder() / "installed"; }
// Empty until a first update has finished; that means no overlay, and it differs from the id of
// every catalogue.
std::string InstalledId() { return ReadFile(MarkerFile()).value_or(""); }

std::string EscapePath(std::string_view path) {
  std::string escaped;
  // The bytes are unsigned because isalnum is undefined for negative values. Slashes stay, so the
  // folders survive: "ui/a b.png" becomes "ui/a%20b.png".
  for (const unsigned char c : path) {
    const bool isPlain = c < 128 && (std::isalnum(c) || std::string_view("/._-").find(c) != std::string_view::npos);
    escaped += isPlain ? std::string(1, c) : fmt::format("%{:02X}", c);
  }
  return escaped;
}

// Puts the files that this device has already into `folder`, and gives the others.
std::vector<ContentCatalog::Entry> GatherLocalFiles(const ContentCatalog& catalog, const fs::path& folder) {
  std::vector<ContentCatalog::Entry> missing;
  for (const auto& entry : catalog.files) {
    const fs::path target = folder / entry.path;
    // Nothing to do for a file that an earlier, interrupted run has put here, nor for one that
    // equals the shipped file, which shows through the overlay.
    if (entry.Matches(target) || entry.Matches(Content::Instance().Folder() / entry.path)) continue;
    FileTool::CreateDirectory(target);
    // The content in use may come from the previous update, whose folder SwitchTo deletes, so a
    // match is copied and not merely referred to.
    if (const fs::path inUse = Content::Instance().Resolve(entry.path); entry.Matches(inUse)) {
      fs::copy_file(inUse, target, fs::copy_options::overwrite_existing);
    } else {
      missing.push_back(entry);
    }
  }
  return missing;
}

Task<> LogProgress(Ref<DownloadItem> item, int64_t bytesBefore, int64_t bytesInAll) {
  // The item is a local of Fetch, so the reference turns empty and ends this loop when Fetch is
  // over, by success or by exception.
  while (item) {
    Log::Error("已经下载：{}", Clamp01(Fraction(bytesBefore + item->GetCurrentLength(), bytesInAll)));
    co_await NextFrame();
  }
}

void SwitchTo(const std::string& id) {
  // The marker comes first: were the old folders deleted before it, an interruption could leave it
  // naming a folder that is gone. The clean-up also takes the "incoming" folder, and a folder that
  // cannot be deleted does not fail the update.
  FileTool::CreatFile(MarkerFile(), id);
  AddressableUpdater::UseInstalledContent();
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(UpdatesFolder())) {
    if (entry.is_directory() && entry.path().filename() != id) fs::remove_all(entry, ignored);
  }
}

}  // namespace

void AddressableUpdater::UseInstalledContent() {
  const std::string id = InstalledId();
  Content::Instance().SetOverlay(id.empty() ? fs::path() : UpdatesFolder() / id);
}

Task<> AddressableUpdater::Run() {
  Log::Error("资源下载================================");
  // A failure in any step ends as a log line, so the code below still runs and onFinished is
  // called.
  try {
    UseInstalledContent();
    Log::Error("初始化===============================");
    const std::optional<ContentCatalog> catalog = co_await CheckForUpdate();
    Log::Error("检查是否有更新{}", catalog ? 1 : 0);
    if (catalog) co_await Install(*catalog);
  } catch (const std::exception& failure) {
    Log::Error("下载失败：{}", failure.what());
  }
  co_await WaitSeconds(1);
  GetNode().Destroy();
  onFinished();
}

Task<std::optional<ContentCatalog>> AddressableUpdater::CheckForUpdate() {
  if (contentUrl.empty()) co_return std::nullopt;
  const HttpReply reply = co_await HttpClient::Send({.url = contentUrl + "/catalog.json"});
  if (!reply.IsSuccess()) throw HttpError(fmt::format("HTTP status {}", reply.status));
  const ContentCatalog catalog = ContentCatalog::Parse(reply.body);
  // The id is a hash of the text, so any change counts as an update, also a return to an older
  // catalogue.
  co_return catalog.id == InstalledId() ? std::nullopt : std::optional(catalog);
}

Task<> AddressableUpdater::Install(ContentCatalog catalog) {
  Log::Error("更新数目：1");
  const fs::path folder = UpdatesFolder() / catalog.id;
  const auto missing = GatherLocalFiles(catalog, folder);
  int64_t bytesInAll = 0;
  for (const auto& entry : missing) bytesInAll += entry.size;
  Log::Error("下载长度：{}", bytesInAll);

  int64_t bytesDone = 0;
  for (const auto& entry : missing) {
    co_await Fetch(entry, folder / entry.path, bytesDone, bytesInAll);
    // Adds the listed size, so progress spans all files: with files of 300 and 700 bytes, the
    // second starts at 300 / 1000 = 0.3.
    bytesDone += entry.size;
  }
  // Also needed when nothing was missing, since the new id must still be recorded.
  SwitchTo(catalog.id);
  if (bytesInAll > 0) Log::Error("下载完成！");
}

Task<> AddressableUpdater::Fetch(ContentCatalog::Entry entry, fs::path target, int64_t bytesBefore,
                                 int64_t bytesInAll) {
  // A folder for each hash, so that a part is only ever continued with the same file.
  HttpDownloadItem item(contentUrl + "/" + EscapePath(entry.path), UpdatesFolder() / "incoming" / entry.sha256);
  LogProgress(&item, bytesBefore, bytesInAll);
  co_await item.Download();
  // Checked before the move, so a wrong file never reaches the update's folder. It is removed so
  // that the next run fetches it afresh.
  if (!entry.Matches(item.SaveFilePath())) {
    fs::remove(item.SaveFilePath());
    throw std::runtime_error(entry.path + " is not the file that the catalogue lists");
  }
  // GatherLocalFiles has already made the target's folder.
  fs::rename(item.SaveFilePath(), target);
}

}  // namespace gw
