/*
 * Reads the sprite sheets into entries by address and turns an entry into finished SpriteData when
 * it is first asked for. Building merges a sprite with what it is "like", fills in the parameters
 * and builds each layer, going down into other sprites for "Use". Faults are collected instead of
 * stopping the load, so one bad sprite leaves the others usable.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/core/Strings.h"

namespace gw {
namespace {

using Attributes = DataElement::Attributes;

// Counts steps through "like" and "Use" together.
constexpr int kDeepestNesting = 12;
constexpr Vec2 kDefaultSize{128, 128};
// What BuildLayer reads for every kind of layer. The remaining attributes are a layer's content or
// the parameters that it passes on, so a new common attribute belongs both here and there.
constexpr std::string_view kLayerAttributes[] = {"at",   "scale",    "rotate", "flip",    "alpha",
                                                 "tint", "colorize", "hue",    "outline", "outlineColor"};

// In the atlas Trees, "oak" becomes "Trees[oak]", while "Rocks[big]" stays as it is.
std::string AddressIn(const std::string& atlas, const std::string& reference) {
  return reference.ends_with(']') ? reference : fmt::format("{}[{}]", atlas, reference);
}

// Replaces every {name}.
std::string Filled(std::string text, const Attributes& parameters) {
  for (size_t open = 0; (open = text.find('{', open)) != std::string::npos;) {
    const size_t close = text.find('}', open);
    const std::string name = text.substr(open + 1, close - open - 1);
    const auto found = parameters.find(name);
    // An unclosed brace ends up here too, before its missing end could be used in the replacement.
    if (close == std::string::npos || found == parameters.end()) {
      throw std::invalid_argument(fmt::format("no parameter \"{}\"", name));
    }
    text.replace(open, close - open + 1, found->second);
    // Goes on behind the inserted value, so braces within a value are not filled again. With size
    // = 12, "{size}px" becomes "12px" and the search resumes at index 2.
    open += found->second.size();
  }
  return text;
}

// The attributes of `top` over those of `base`, as DataElement::Over gives them, without copying children.
Attributes AttributesOver(const Attributes& top, const Attributes& base) {
  Attributes result = top;
  for (const auto& [name, value] : base) result.try_emplace(name, value);
  return result;
}

Attributes OwnAttributes(const DataElement& layer) {
  Attributes own = layer.attributes;
  for (const std::string_view name : kLayerAttributes) own.erase(std::string(name));
  return own;
}

SpriteOutline ReadOutline(const DataElement& element) {
  return {element.Number("outline", 0), element.Colour("outlineColor", SpriteOutline{}.color)};
}

// One number serves all four sides; four are read as left, bottom, right, top.
SliceBorders ReadSlice(const DataElement& element) {
  const std::vector<float> borders = element.Numbers("slice");
  if (borders.empty()) return {};
  if (borders.size() == 1) return {borders[0], borders[0], borders[0], borders[0]};
  if (borders.size() == 4) return {borders[0], borders[1], borders[2], borders[3]};
  throw std::invalid_argument("\"slice\" takes one or four numbers");
}

std::string ReadSvg(const DataElement& layer, Vec2 spriteSize) {
  // The path is relative to the folder of the sheet that the layer was written in.
  if (layer.Has("file")) return Content::Instance().Read((layer.file.parent_path() / layer.Text("file")).string());
  // Unless "box" says otherwise, the shapes are drawn in the sprite's own units.
  const Vec2 box = layer.Pair("box", spriteSize);
  std::string svg = fmt::format(R"(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}">)", box.x, box.y);
  for (const DataElement& shape : layer.children) svg += shape.ToXml();
  return svg + "</svg>";
}

// Looks for an attribute that is exactly the placeholder, at any depth; one with other text around
// it does not count.
bool Mentions(const DataElement& element, const std::string& placeholder) {
  return std::ranges::any_of(element.attributes, [&](const auto& pair) { return pair.second == placeholder; }) ||
         std::ranges::any_of(element.children, [&](const DataElement& child) { return Mentions(child, placeholder); });
}

// A sprite's "svg" and "emoji" are short for a layer at `position`, unless a layer takes them as parameters.
void ExpandShortForms(DataElement& sprite, size_t position) {
  for (const auto& [attribute, tag, key] : {std::array{"emoji", "Emoji", "glyph"}, std::array{"svg", "Svg", "file"}}) {
    const std::string placeholder = fmt::format("{{{}}}", attribute);
    if (!sprite.Has(attribute) || Mentions(sprite, placeholder)) continue;
    sprite.children.insert(sprite.children.begin() + position, {tag, {{key, placeholder}}, {}, sprite.file});
  }
}

}  // namespace

SpriteLibrary::SpriteLibrary() {
  for (const DataElement& atlas : ReadDataFolder("sprites", &faults)) {
    // Naming the atlas in the map lists it even when it holds no sprites.
    if (!atlas.Try([&] { atlases[atlas.Text("name")]; }, &faults)) continue;
    for (const DataElement& sprite : atlas.children) sprite.Try([&] { Add(atlas, sprite); }, &faults);
  }
}

void SpriteLibrary::Add(const DataElement& atlas, const DataElement& sprite) {
  if (sprite.tag != "Sprite") throw std::invalid_argument("an atlas holds only <Sprite>");
  const std::string& atlasName = atlas.Text("name");
  const std::string address = AddressIn(atlasName, sprite.Text("name"));
  Entry entry{atlasName, sprite, atlas.attributes};
  // A layer may be inherited by a sprite of another atlas, where a short name would mean something else.
  for (DataElement& layer : entry.element.children) {
    if (layer.Has("sprite")) layer.attributes["atlas"] = atlasName;
  }
  // On a duplicate the first definition stays, and the address is not listed a second time.
  if (!entries.emplace(address, std::move(entry)).second) throw std::invalid_argument(address + " is defined twice");
  atlases[atlasName].push_back(address);
}

const SpriteData* SpriteLibrary::Find(std::string_view address) {
  const auto found = entries.find(address);
  if (found == entries.end()) return nullptr;
  Entry& entry = found->second;
  if (!entry.data) {
    // Set before building, so that a sprite that fails keeps this blank of the default size, and
    // later calls neither build it again nor repeat its fault.
    entry.data = SpriteData{.size = kDefaultSize};
    entry.element.Try([&] { entry.data = Build(entry, {}, 0); }, &faults);
    // Build replaces the whole record and does not know these two, so they are set after it, for a
    // failed sprite as well.
    entry.data->name = entry.element.Text("name");
    entry.data->address = address;
  }
  return &*entry.data;
}

const SpriteLibrary::Entry& SpriteLibrary::Referenced(const std::string& reference, const std::string& atlas,
                                                      int depth) const {
  // A sprite that leads back to itself raises the depth at every step, so the circle ends here and
  // not in endless recursion.
  if (depth > kDeepestNesting) throw std::invalid_argument(fmt::format("\"{}\" is made of itself", reference));
  const auto found = entries.find(AddressIn(atlas, reference));
  if (found == entries.end()) throw std::invalid_argument(fmt::format("no sprite \"{}\"", reference));
  return found->second;
}

DataElement SpriteLibrary::Inherited(const Entry& entry, int depth) const {
  const DataElement& own = entry.element;
  // The atlas defaults enter only at the end of a "like" chain, so an inheriting sprite gets those
  // of its furthest ancestor's atlas and not its own.
  DataElement base = own.Has("like") ? Inherited(Referenced(own.Text("like"), entry.atlas, depth), depth + 1)
                                     : DataElement{.attributes = entry.defaults};
  // Has to be counted before the base is moved away. Short forms then go in above the inherited
  // layers.
  const size_t inheritedLayers = base.children.size();
  DataElement sprite = own.Over(std::move(base));
  ExpandShortForms(sprite, inheritedLayers);
  return sprite;
}

SpriteData SpriteLibrary::Build(const Entry& entry, const Attributes& parameters, int depth) const {
  // Parameters win over the sprite's own and inherited attributes, so a "Use" can change anything
  // that is read from the sprite below, even its size.
  DataElement sprite = DataElement{.attributes = parameters}.Over(Inherited(entry, depth));
  SpriteData data{.size = sprite.Pair("size", kDefaultSize),
                  .pivot = sprite.Pair("pivot", Vec2(0.5f)),
                  .slice = ReadSlice(sprite),
                  .outline = ReadOutline(sprite)};
  // The negated form also turns away not-a-number.
  if (!(data.size.x > 0 && data.size.y > 0)) throw std::invalid_argument("\"size\" must be above 0");
  // Only the sprite's attributes are read beside each layer, so the layers can be filled in place.
  for (DataElement& layer : sprite.children) {
    // Given leaf="green", a layer's tint="{leaf}" becomes "green". Only the layer's own attributes
    // are filled here; shapes inside an SVG follow in BuildLayer.
    for (auto& [name, value] : layer.attributes) value = Filled(std::move(value), sprite.attributes);
    data.layers.push_back(BuildLayer(layer, sprite, depth));
  }
  return data;
}

SpriteLayer SpriteLibrary::BuildLayer(const DataElement& element, const DataElement& sprite, int depth) const {
  SpriteLayer layer{.at = element.Pair("at", Vec2(0.5f)),
                    .scale = element.Pair("scale", Vec2(1)),
                    .rotate = element.Number("rotate", 0),
                    .flip = element.Flag("flip"),
                    .tint = element.Colour("tint", {1, 1, 1, 1}),
                    .hue = element.Number("hue", 0),
                    .outline = ReadOutline(element)};
  // The two multiply: a tint alpha of 0.5 with an "alpha" of 0.5 gives 0.25.
  layer.tint.a *= element.Number("alpha", 1);
  if (element.Has("colorize")) layer.colorize = element.Colour("colorize", {});

  const DataElement own{element.tag, OwnAttributes(element)};
  if (element.tag == "Use") {
    layer.kind = SpriteLayer::Kind::Use;
    // A short name is looked up in the atlas that Add noted on the layer, which may differ from
    // the atlas of the sprite being built.
    layer.used = Build(Referenced(own.Text("sprite"), own.Text("atlas"), depth), own.attributes, depth + 1);
  } else if (element.tag == "Svg") {
    layer.kind = SpriteLayer::Kind::Svg;
    layer.source =
        Filled(ReadSvg(element, sprite.Pair("size", kDefaultSize)), AttributesOver(own.attributes, sprite.attributes));
  } else if (element.tag == "Text") {
    own.Expect("Text", {"value"});
    layer.kind = SpriteLayer::Kind::Text;
    layer.source = own.Text("value");
  } else {
    // Any tag not handled above lands here too and is put to Expect; the kind is already Emoji by
    // default.
    own.Expect("Emoji", {"glyph"});
    layer.source = own.Text("glyph");
  }
  return layer;
}

}  // namespace gw
