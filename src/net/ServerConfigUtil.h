#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"

namespace gw {

// The constants that the server sends after a login.
class ServerConfigUtil : public Singleton<ServerConfigUtil> {
 public:
  static void UpdateServerConfig(std::vector<int> ints, std::vector<std::string> texts) {
    Instance().ConstInt = std::move(ints);
    Instance().ConstStr = std::move(texts);
  }

  // The campaign level and the days played from which the hall asks for a rating; never, if the server left them out.
  static int GetPJ1() { return Threshold(0); }
  static int GetPJ2() { return Threshold(1); }

  std::vector<int> ConstInt;
  std::vector<std::string> ConstStr;

 private:
  static int Threshold(size_t index) {
    return index < Instance().ConstInt.size() ? Instance().ConstInt[index] : std::numeric_limits<int>::max();
  }
};

}  // namespace gw
