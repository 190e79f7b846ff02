/*
 * Receives a file over HTTP in small portions, one per frame, and renames it once it is whole.
 * Download repeats Receive until an answer fits the temporary file; Receive asks for the bytes
 * after those on disk, and AcceptAnswer decides from the reply whether to append, start over or
 * fail. The length of the temporary file is the only state that a later attempt needs.
 */
#include "assets/update/HttpDownloadItem.h"

#include <fstream>

#include "assets/update/FileTool.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/core/Wait.h"
#include "engine/io/HttpClient.h"
#include "engine/io/InFlight.h"

namespace gw {
namespace {

// At 60 frames a second this comes to 1,228,800 bytes a second.
constexpr size_t bytesPerFrame = 20480;
constexpr int statusOk = 200;
constexpr int statusPartialContent = 206;
constexpr int statusRangeNotSatisfiable = 416;

}  // namespace

HttpDownloadItem::HttpDownloadItem(std::string url, std::string path)
    : DownloadItem(std::move(url), std::move(path)),
      m_tempSaveFilePath(fmt::format("{0}/{1}{2}", m_savePath, m_fileNameWithoutExt, m_tempFileExt)) {}

void HttpDownloadItem::StartDownload(std::function<void()> callback) {
  DownloadItem::StartDownload(callback);
  DownloadThen(std::move(callback));
}

Task<> HttpDownloadItem::DownloadThen(std::function<void()> callback) {
  try {
    co_await Download();
  } catch (const std::exception& failure) {
    Log::Error("下载失败：{} {}", SaveFilePath(), failure.what());
    co_return;
  }
  // Outside the try block, so that an exception from the callback is not logged as a failed
  // download.
  if (callback) callback();
}

Task<> HttpDownloadItem::Download() {
  if (m_savePath.empty() || m_fileNameWithoutExt.empty()) throw std::invalid_argument("No folder or no file name");
  const InFlight inFlight;
  FileTool::CreateDirectory(m_saveFilePath);
  // Receive gives false only when the temporary file held bytes. After its removal the next
  // request starts at 0, so there are at most two rounds.
  try {
    while (!co_await Receive()) std::filesystem::remove(m_tempSaveFilePath);
  } catch (...) {
    m_isStartDownload = false;
    throw;
  }
  m_isStartDownload = false;
  // Comes last, so the final name never stands for a partial file.
  std::filesystem::rename(m_tempSaveFilePath, m_saveFilePath);
}

// False when the server cannot go on from the temporary file, which then has to go.
Task<bool> HttpDownloadItem::Receive() {
  m_currentLength = std::filesystem::exists(m_tempSaveFilePath) ? std::filesystem::file_size(m_tempSaveFilePath) : 0;
  HttpTransfer transfer({.url = m_srcUrl, .rangeStart = m_currentLength});
  while (!transfer.HasAnswered()) {
    co_await NextFrame();
    transfer.Poll();
  }
  if (!AcceptAnswer(transfer)) co_return false;

  // AcceptAnswer has to run before this: it sets the length to 0 when the body is the full file,
  // and the old bytes are then cut off instead of added to.
  std::ofstream file(m_tempSaveFilePath, std::ios::binary | (m_currentLength > 0 ? std::ios::app : std::ios::trunc));
  m_isStartDownload = true;
  // A failed write, as on a full disk, ends the loop and turns into the exception below.
  while (file && !transfer.IsDone()) {
    const std::string chunk = transfer.Read(bytesPerFrame);
    file << chunk;
    m_lengthOnceS = Count(chunk);
    m_currentLength += m_lengthOnceS;
    co_await NextFrame();
    transfer.Poll();
  }
  file.close();
  if (!file) throw std::runtime_error("Cannot write " + m_tempSaveFilePath);
  if (!transfer.Error().empty()) throw HttpError(transfer.Error());
  // A length of 0 means that the server announced none, so there is nothing to compare.
  if (m_fileLength > 0 && m_currentLength != m_fileLength) throw HttpError("The file has not the announced length");
  co_return true;
}

// Works out where the body belongs and how long the file will be.
bool HttpDownloadItem::AcceptAnswer(const HttpTransfer& transfer) {
  const int status = transfer.Status();
  if (status == statusOk) {
    // A server that ignores the range sends the file from its start.
    m_currentLength = 0;
    m_fileLength = transfer.ContentLength().value_or(0);
    return true;
  }
  const std::string range = transfer.Header("Content-Range");
  // The part must begin exactly where the temporary file ends, or the joined file would have a gap
  // or a repeat.
  if (status == statusPartialContent && range.starts_with(fmt::format("bytes {}-", m_currentLength))) {
    const auto rest = transfer.ContentLength();
    // With 300 bytes on disk, "bytes 300-999/1000" gives 1000. If the total is "*", the 700 bytes
    // of the body are added to the 300, which gives 1000 too.
    m_fileLength = TryParseInt64(Split(range, '/').back()).value_or(rest ? m_currentLength + *rest : 0);
    return true;
  }
  // A 416 comes, for example, when the temporary file is already as long as the server's file or
  // longer.
  if (m_currentLength > 0 && (status == statusPartialContent || status == statusRangeNotSatisfiable)) return false;
  throw HttpError(status == 0 ? transfer.Error() : fmt::format("HTTP status {}", status));
}

}  // namespace gw
