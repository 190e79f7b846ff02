/*
 * Reports the use of an absent record by its type name.
 */
#include "proto/Record.h"

#include <fmt/format.h>

#include <stdexcept>

namespace gw::pb {

void ThrowAbsent(const char* typeName) { throw std::runtime_error(fmt::format("the {} record is absent", typeName)); }

}  // namespace gw::pb
