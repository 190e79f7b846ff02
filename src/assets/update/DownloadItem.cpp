/*
 * Derives the file's name and final path from the address and holds the progress numbers that a
 * derived class keeps up to date. The base StartDownload only makes the folder.
 */
#include "assets/update/DownloadItem.h"

#include "assets/update/FileTool.h"
#include "engine/core/Numbers.h"

namespace gw {
namespace {

// Escapes stay as they are, so the name can never hold a separator.
std::filesystem::path FileNameOf(std::string_view url) {
  // The query goes first, since it may hold slashes itself: "files/app.zip?v=a/b" gives "app.zip".
  url = url.substr(0, url.find_first_of("?#"));
  const std::string_view name = url.substr(url.find_last_of("/\\") + 1);
  return name == "." || name == ".." ? "" : name;
}

}  // namespace

DownloadItem::DownloadItem(std::string url, std::string path)
    : m_srcUrl(std::move(url)),
      m_savePath(std::move(path)),
      m_fileNameWithoutExt(FileNameOf(m_srcUrl).stem()),
      m_fileExt(FileNameOf(m_srcUrl).extension()),
      m_saveFilePath(fmt::format("{0}/{1}{2}", m_savePath, m_fileNameWithoutExt, m_fileExt)) {}

void DownloadItem::StartDownload(std::function<void()>) {
  if (!m_srcUrl.empty() && !m_savePath.empty()) FileTool::CreateDirectory(m_saveFilePath);
}

float DownloadItem::GetProcess() const {
  // The length is 0 while it is unknown, which reads as no progress.
  return m_fileLength <= 0 ? 0 : Clamp01(Fraction(m_currentLength, m_fileLength));
}

}  // namespace gw
