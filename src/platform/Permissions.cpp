/*
 * Fills the shared permission slot, either with what is installed or, on first use, with the local
 * recorder.
 */
#include "platform/Permissions.h"

#include "platform/Service.h"

namespace gw {

Permissions& Permissions::Instance() { return Service<Permissions>::Instance().OrElse<LocalPermissions>(); }

void Permissions::Install(std::unique_ptr<Permissions> permissions) {
  Service<Permissions>::Instance().installed = std::move(permissions);
}

}  // namespace gw
