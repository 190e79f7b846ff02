#include "player/requests/Request.h"

#include "net/PlayerComponent.h"

namespace gw {

// A server may rely on an initial load going through when its error comes without a text.
bool Manner::Accepts(int error, const std::string& message) const {
  onAnswer();
  if (isMasked) ShowWaitMask(false);
  if (error == 0 || (onlyRefusal != 0 && error != onlyRefusal) || (isInitialLoad && message.empty())) return true;
  if (tipsRefusal && !message.empty()) ShowTip(message);
  onRefusal();
  return false;
}

// A lost connection is part of normal play; an answer that cannot be applied is somebody's fault.
void FailRequest(bool wasAnswered) {
  try {
    throw;
  } catch (const std::exception& failure) {
    Log::Write(wasAnswered ? LogType::Exception : LogType::Error, failure.what());
  }
  ShowTipByKey("NetworkError");
  PlayerComponent::Instance().Reconnect();
}

}  // namespace gw
