#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace gw {

// One file on its way from an address into a folder. It takes the name of the address's last segment.
class DownloadItem : public Object {
 public:
  DownloadItem(std::string url, std::string path);

  // `callback` runs once the file is whole and in place; never after a failure.
  virtual void StartDownload(std::function<void()> callback = {});

  // From 0 to 1.
  float GetProcess() const;
  int64_t GetCurrentLength() const { return m_currentLength; }
  int64_t GetLength() const { return m_fileLength; }
  // The bytes of the last read.
  int GetLengthOnceS() const { return m_lengthOnceS; }
  bool IsReceiving() const { return m_isStartDownload; }
  const std::string& SaveFilePath() const { return m_saveFilePath; }

 protected:
  std::string m_srcUrl;
  std::string m_savePath;
  std::string m_fileNameWithoutExt;  // Empty when the address names no file.
  std::string m_fileExt;
  int64_t m_currentLength = 0;
  std::string m_saveFilePath;
  int64_t m_fileLength = 0;
  bool m_isStartDownload = false;
  int m_lengthOnceS = 0;
};

}  // namespace gw
