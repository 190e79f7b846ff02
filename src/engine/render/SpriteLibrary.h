#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/DataElement.h"
#include "engine/render/SpriteData.h"

namespace gw {

// All atlases of the content. A sprite's description is worked out when it is first asked for.
class SpriteLibrary {
 public:
  SpriteLibrary();

  // None for an unknown address. A faulty description is logged and gives a sprite without layers.
  const SpriteData* Find(std::string_view address);
  // The addresses in each atlas.
  const std::map<std::string, std::vector<std::string>, std::less<>>& Atlases() const { return atlases; }
  // What could not be read so far, each with its file and line: sheets and sprites that were left out, and
  // descriptions that were worked out without their layers.
  const std::vector<std::string>& Faults() const { return faults; }

 private:
  struct Entry {
    std::string atlas;
    DataElement element;
    DataElement::Attributes defaults;
    std::optional<SpriteData> data;
  };

  void Add(const DataElement& atlas, const DataElement& sprite);
  const Entry& Referenced(const std::string& reference, const std::string& atlas, int depth) const;
  DataElement Inherited(const Entry& entry, int depth) const;
  SpriteData Build(const Entry& entry, const DataElement::Attributes& parameters, int depth) const;
  SpriteLayer BuildLayer(const DataElement& element, const DataElement& sprite, int depth) const;

  std::map<std::string, Entry, std::less<>> entries;
  std::map<std::string, std::vector<std::string>, std::less<>> atlases;
  std::vector<std::string> faults;
};

}  // namespace gw
