#include "config/Row.h"

#include <cxxabi.h>

#include <cstdlib>

#include "config/Table.h"

namespace gw {
namespace {

std::string TableName(const std::type_info& record) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(record.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : record.name();
  return name.substr(name.rfind(':') + 1);
}

}  // namespace

void ThrowMissingRow(const std::type_info& record) {
  throw std::out_of_range(fmt::format("a row of table {} is missing", TableName(record)));
}

void ThrowMissingKey(const std::type_info& record, int key) {
  throw std::out_of_range(fmt::format("table {} has no row {}", TableName(record), key));
}

void ThrowMissingKey(const std::type_info& record, const std::string& key) {
  throw std::out_of_range(fmt::format("table {} has no row \"{}\"", TableName(record), key));
}

}  // namespace gw
