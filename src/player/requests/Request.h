#pragma once

#include <functional>

#include "net/Call.h"
#include "player/NetworkPlayerManager.h"
#include "player/requests/InitialLoads.h"
#include "ui/Notices.h"

namespace gw {

// Where a request departs from the usual: a wait mask until the answer, and a refusal's text as a tip.
struct Manner {
  bool isMasked = true;
  bool tipsRefusal = true;
  // One of the nine loads after a login: it counts towards entering the game.
  bool isInitialLoad = false;
  // When set, the one error code that refuses: every other is an answer like any other, whatever its text.
  int onlyRefusal = 0;
  Action onAnswer;   // Whatever the answer holds, before it is looked at.
  Action onRefusal;  // After the tip.

  // Takes the mask down, reports a refusal, and gives whether the answer is to be applied.
  bool Accepts(int error, const std::string& message) const;
};

inline const Manner kMasked;
inline const Manner kQuiet{.isMasked = false};
inline const Manner kSilentRefusal{.tipsRefusal = false};
// For a save that a screen may have masked itself.
inline const Manner kQuietSave{.isMasked = false, .onRefusal = [] { ShowWaitMask(false); }};

inline Manner Loading(Load load) { return {.isMasked = false, .isInitialLoad = load == Load::Initial}; }

// Handles the exception at hand: tells the player and reconnects. The mask stays up for the reconnect.
void FailRequest(bool wasAnswered);

// The pattern of every request helper. Gives true once `apply` has written the answer into the mirror; false means
// that the player has been told why not.
template <class Message>
Task<bool> Request(Message message, Manner manner, std::function<void(const typename Message::Response&)> apply = {}) {
  bool wasAnswered = false;
  try {
    if (manner.isMasked) ShowWaitMask(true);
    const auto answer = co_await Call(std::move(message));
    wasAnswered = true;
    if (!manner.Accepts(answer.error, answer.message)) co_return false;
    if (apply) apply(answer);
    if (manner.isInitialLoad) ++Mirror().WaitResp;
    co_return true;
  } catch (...) {
    FailRequest(wasAnswered);
    co_return false;
  }
}

// The base record as it is now; it may be replaced while a request is out.
inline PlayerBaseData& Base() { return *Mirror().PlayerBaseData; }

}  // namespace gw
