/*
 * Reads the XML files of a content folder into trees of DataElement and turns attribute texts into
 * numbers, pairs and colours on demand. ReadDataFolder parses each file with pugixml, and Convert
 * copies its nodes, stamping each with its file and line. The getters throw without naming the
 * place; Try catches that and has Report add the file and line. A malformed file is reported the
 * same way, and reading goes on with the next.
 */
#include "engine/io/DataElement.h"

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace gw {
namespace {

// By its whole path, so that a damaged copy among the downloaded files is told from the shipped one.
std::string WholePath(const std::filesystem::path& file) {
  // Resolve throws for an empty or an absolute path, so these are shown as they stand.
  return file.empty() || file.is_absolute() ? file.string() : Content::Instance().Resolve(file.string()).string();
}

void Report(const std::filesystem::path& file, int line, std::string_view fault, std::vector<std::string>* faults) {
  std::string message = fmt::format("{}:{}: {}", WholePath(file), line, fault);
  Log::Write(LogType::Exception, message);
  if (faults) faults->push_back(std::move(message));
}

// Offsets must not go down from one call to the next.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : text(text) {}

  int LineAt(size_t offset) {
    for (; at < std::min(offset, text.size()); ++at) line += text[at] == '\n';
    return line;
  }

 private:
  std::string_view text;
  size_t at = 0;
  int line = 1;
};

DataElement Convert(pugi::xml_node node, const std::filesystem::path& file, LineCounter& lines) {
  // The element's own line is asked for before its children are converted, and children come in
  // document order, so the offsets rise as LineCounter needs.
  DataElement element{.tag = node.name(), .file = file, .line = lines.LineAt(node.offset_debug())};
  for (const pugi::xml_attribute attribute : node.attributes())
    element.attributes[attribute.name()] = attribute.value();
  for (const pugi::xml_node child : node.children()) {
    // Only elements are kept; text between them is dropped.
    if (child.type() == pugi::node_element) element.children.push_back(Convert(child, file, lines));
  }
  return element;
}

}  // namespace

const std::string& DataElement::Text(std::string_view name) const {
  const auto found = attributes.find(name);
  if (found == attributes.end()) throw std::invalid_argument(fmt::format("<{}> needs \"{}\"", tag, name));
  return found->second;
}

std::string DataElement::Text(std::string_view name, std::string_view fallback) const {
  return Has(name) ? Text(name) : std::string(fallback);
}

float DataElement::Number(std::string_view name, float fallback) const {
  return Has(name) ? ParseFloat(Text(name)) : fallback;
}

std::vector<float> DataElement::Numbers(std::string_view name) const {
  std::vector<float> numbers;
  // An absent attribute reads as empty text and so gives an empty list, which Pair takes as the
  // sign to use its fallback.
  for (const std::string& word : Words(Text(name, ""))) numbers.push_back(ParseFloat(word));
  return numbers;
}

Vec2 DataElement::Pair(std::string_view name, Vec2 fallback) const {
  const std::vector<float> numbers = Numbers(name);
  if (numbers.size() > 2) throw std::invalid_argument(fmt::format("\"{}\" takes one or two numbers", name));
  // With "3" the front and the back are the same number, giving (3, 3); "3 4" gives (3, 4).
  return numbers.empty() ? fallback : Vec2{numbers.front(), numbers.back()};
}

Color DataElement::Colour(std::string_view name, Color fallback) const {
  if (!Has(name)) return fallback;
  if (const auto color = Color::FromHex(Text(name))) return *color;
  throw std::invalid_argument(fmt::format("\"{}\" is no colour", Text(name)));
}

void DataElement::Expect(std::string_view expectedTag, std::initializer_list<std::string_view> known) const {
  if (tag != expectedTag) throw std::invalid_argument(fmt::format("<{}> is not expected here", tag));
  for (const auto& [name, value] : attributes) {
    if (std::ranges::find(known, name) == known.end()) {
      throw std::invalid_argument(fmt::format("<{}> has no attribute \"{}\"", tag, name));
    }
  }
}

DataElement DataElement::Over(DataElement base) const {
  DataElement result = *this;
  // merge moves over only the names that the result lacks, which is why this element's attributes
  // win. The tag, file and line stay this element's own, so faults are reported at its place.
  result.attributes.merge(base.attributes);
  result.children.insert(result.children.begin(), std::make_move_iterator(base.children.begin()),
                         std::make_move_iterator(base.children.end()));
  return result;
}

std::string DataElement::ToXml() const {
  std::string xml = "<" + tag;
  // Attributes come out sorted by name, as the map holds them, not in the order of the file.
  for (const auto& [name, value] : attributes) xml += fmt::format(" {}=\"{}\"", name, value);
  if (children.empty()) return xml + "/>";
  xml += ">";
  for (const DataElement& child : children) xml += child.ToXml();
  return xml + "</" + tag + ">";
}

bool DataElement::Try(const std::function<void()>& read, std::vector<std::string>* faults) const {
  try {
    // What `read` changed before it threw stays changed; only the exception is caught here.
    read();
    return true;
  } catch (const std::exception& error) {
    Report(file, line, error.what(), faults);
    return false;
  }
}

std::vector<DataElement> ReadDataFolder(std::string_view folder, std::vector<std::string>* faults) {
  std::vector<DataElement> roots;
  for (const std::string& file : Content::Instance().List(folder, ".xml")) {
    const std::string text = Content::Instance().Read(file);
    LineCounter lines(text);
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_string(text.c_str())) {
      roots.push_back(Convert(document.document_element(), file, lines));
    } else {
      Report(file, lines.LineAt(parsed.offset), parsed.description(), faults);
    }
  }
  return roots;
}

}  // namespace gw
