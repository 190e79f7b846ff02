/*
 * Gives the rest of the engine sprites as handles to data that the sprite library holds. Lookups
 * by address go to the library, and Sprite::Find also tells the registered listeners about
 * addresses that are not there. The getters read through the handle and fall back to one shared
 * empty record.
 */
#include "engine/render/Sprite.h"

#include "engine/io/Content.h"
#include "engine/render/SpriteLibrary.h"

namespace gw {
namespace {

SpriteLibrary& Library() { return LibraryOf<SpriteLibrary>(); }

// A listener must not be created or destroyed from within a callback, since Find is then looping
// over this list.
std::vector<MissingSpriteListener*>& Listeners() {
  static std::vector<MissingSpriteListener*> listeners;
  return listeners;
}

const SpriteData& OrEmpty(const SpriteData* data) {
  static const SpriteData empty;
  return data ? *data : empty;
}

}  // namespace

Sprite Sprite::Find(std::string_view address) {
  const Sprite sprite(Library().Find(address));
  if (!sprite && !address.empty()) {
    for (const MissingSpriteListener* listener : Listeners()) listener->onMissing(std::string(address));
  }
  return sprite;
}

Sprite Sprite::Find(std::string_view atlas, std::string_view name) {
  return name.empty() ? Sprite() : Find(fmt::format("{}[{}]", atlas, name));
}

bool Sprite::Exists(std::string_view address) { return Library().Find(address) != nullptr; }

std::vector<std::string> Sprite::AtlasNames() {
  const auto names = std::views::keys(Library().Atlases());
  return {names.begin(), names.end()};
}

void Sprite::CheckSheets() {
  for (const auto& [atlas, addresses] : Library().Atlases()) {
    // The library builds a sprite when it is first asked for, so each one is fetched here just to
    // bring out its faults. Three faults give the first message "(and 2 more faults)".
    for (const std::string& address : addresses) Library().Find(address);
  }
  if (const auto& faults = Library().Faults(); !faults.empty()) {
    throw std::runtime_error(faults.size() == 1
                                 ? faults.front()
                                 : fmt::format("{} (and {} more faults)", faults.front(), faults.size() - 1));
  }
}

std::vector<Sprite> Sprite::AllIn(std::string_view atlas) {
  std::vector<Sprite> sprites;
  if (const auto found = Library().Atlases().find(atlas); found != Library().Atlases().end()) {
    for (const std::string& address : found->second) sprites.push_back(Find(address));
  }
  return sprites;
}

const std::string& Sprite::Name() const { return OrEmpty(data).name; }
const std::string& Sprite::Address() const { return OrEmpty(data).address; }
Vec2 Sprite::Size() const { return OrEmpty(data).size; }
Vec2 Sprite::Pivot() const { return OrEmpty(data).pivot; }
SliceBorders Sprite::Slice() const { return OrEmpty(data).slice; }

// Asks the library directly, so a bad address in a template throws and the listeners are not told.
// Empty text is accepted as no sprite.
void ParseValue(std::string_view text, Sprite& value) {
  value = Sprite(Library().Find(text));
  if (value || text.empty()) return;
  // "Trees[oak]" gives "Trees"; without a bracket the whole text counts as the atlas.
  const std::string_view atlas = text.substr(0, text.find('['));
  throw std::invalid_argument(Library().Atlases().contains(atlas)
                                  ? fmt::format("there is no sprite \"{}\"", text)
                                  : fmt::format("there is no sprite \"{}\": no file in {} holds the atlas {}", text,
                                                Content::Instance().Resolve("sprites").string(), atlas));
}

MissingSpriteListener::MissingSpriteListener(std::function<void(const std::string&)> onMissing)
    : onMissing(std::move(onMissing)) {
  Listeners().push_back(this);
}

MissingSpriteListener::~MissingSpriteListener() { std::erase(Listeners(), this); }

}  // namespace gw
