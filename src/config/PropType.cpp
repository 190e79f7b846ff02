#include "config/PropType.h"

namespace gw {

void ThrowUnknownStat(int kind) { throw std::out_of_range(fmt::format("there is no stat of kind {}", kind)); }

}  // namespace gw
