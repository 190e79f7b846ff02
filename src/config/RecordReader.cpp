#include "config/RecordReader.h"

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"

namespace gw {
namespace {

using Json = nlohmann::json;

// Spreadsheet exports write numbers as texts and texts as numbers, so both are taken where nothing is lost.
void Assign(int& field, const Json& cell) {
  if (cell.is_string()) {
    field = ParseInt(cell.get_ref<const std::string&>());
    return;
  }
  const double number = cell.get<double>();
  if (number != std::trunc(number) || number < INT32_MIN || number > INT32_MAX) {
    throw std::invalid_argument(fmt::format("{} is not a 32-bit integer", number));
  }
  field = static_cast<int>(number);
}

void Assign(float& field, const Json& cell) {
  field = cell.is_string() ? ParseFloat(cell.get_ref<const std::string&>()) : cell.get<float>();
}

void Assign(std::string& field, const Json& cell) { field = cell.is_number() ? cell.dump() : cell.get<std::string>(); }

// Where each column goes, worked out once for a table.
class ColumnMap {
 public:
  // The field's position, or -1.
  int Find(const std::string& column, std::span<const RecordField> fields) {
    const auto [entry, isNew] = positions.try_emplace(column, -1);
    if (!isNew) return entry->second;
    auto field = std::ranges::find(fields, column, &RecordField::name);
    if (field == fields.end()) {
      field = std::ranges::find(fields, ToLower(column), [](const RecordField& f) { return ToLower(f.name); });
    }
    if (field != fields.end()) entry->second = static_cast<int>(field - fields.begin());
    return entry->second;
  }

 private:
  std::unordered_map<std::string, int> positions;
};

void ReadRow(const Json& row, int rowNumber, std::span<const RecordField> fields, ColumnMap& columns) {
  if (!row.is_object()) throw std::invalid_argument(fmt::format("row {} is not an object", rowNumber));
  for (const auto& [column, cell] : row.get_ref<const Json::object_t&>()) {
    const int position = columns.Find(column, fields);
    if (position < 0 || cell.is_null()) continue;
    const RecordField& field = fields[position];
    if (field.name != column && row.contains(field.name)) continue;
    try {
      std::visit([&cell](auto* value) { Assign(*value, cell); }, field.value);
    } catch (const std::exception& error) {
      throw std::invalid_argument(fmt::format("row {}, column {}: {}", rowNumber, column, error.what()));
    }
  }
}

}  // namespace

void ReadRecords(std::string_view json, const std::function<std::vector<RecordField>()>& addRecord) {
  const Json rows = Json::parse(json);
  if (!rows.is_array()) throw std::invalid_argument("it is not an array of rows");
  ColumnMap columns;
  int rowNumber = 0;
  for (const Json& row : rows) ReadRow(row, ++rowNumber, addRecord(), columns);
}

}  // namespace gw
