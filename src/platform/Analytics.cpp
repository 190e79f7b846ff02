/*
 * Fills the shared analytics slot, either with what is installed or, on first use, with the local
 * recorder.
 */
#include "platform/Analytics.h"

#include "platform/Service.h"

namespace gw {

Analytics& Analytics::Instance() { return Service<Analytics>::Instance().OrElse<LocalAnalytics>(); }

void Analytics::Install(std::unique_ptr<Analytics> analytics) {
  Service<Analytics>::Instance().installed = std::move(analytics);
}

}  // namespace gw
