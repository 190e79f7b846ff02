#include "engine/render/Surface.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string_view>

namespace gw {
namespace {

SDL_Color ToBytes(Color color) {
  const auto byte = [](float value) { return static_cast<Uint8>(value > 0 ? std::min(value, 1.f) * 255 + 0.5f : 0); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

size_t Bytes(const Surface::Texture& texture) { return sizeof(Bitmap::Pixel) * texture.size.x * texture.size.y; }

size_t RecipeHash(std::span<const float> recipe) {
  return std::hash<std::string_view>{}({reinterpret_cast<const char*>(recipe.data()), recipe.size_bytes()});
}

bool IsSameRecipe(std::span<const float> one, std::span<const float> other) {
  return one.size() == other.size() && std::memcmp(one.data(), other.data(), one.size_bytes()) == 0;
}

// SDL counts rows from the top.
SDL_Rect Snapped(Vec2 min, Vec2 max, int height) {
  const glm::ivec2 from(glm::floor(min + 0.5f));
  const glm::ivec2 to(glm::floor(max + 0.5f));
  return {from.x, height - to.y, std::max(to.x - from.x, 0), std::max(to.y - from.y, 0)};
}

// Never empty, so that a sliver of a texture still has a texel to show.
SDL_Rect Texels(const Surface::Texture& texture, Vec2 from, Vec2 to) {
  const Vec2 size(texture.size);
  const Vec2 min = glm::min(from * size, size - 1.f);
  return Snapped(min, glm::max(to * size, min + 1.f), texture.size.y);
}

// To blend a triangle, SDL paints it on a scratch surface the size of its bounds. An opaque one can do without.
void FillInSoftware(SDL_Renderer* renderer, std::span<const SDL_Vertex> vertices) {
  const auto isOpaque = [](const SDL_Vertex& vertex) { return vertex.color.a == SDL_ALPHA_OPAQUE; };
  for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
    const bool blends = !std::ranges::all_of(vertices.first(3), isOpaque);
    SDL_SetRenderDrawBlendMode(renderer, blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), 3, nullptr, 0);
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace

Surface::Surface(glm::ivec2 size, size_t budget) : size(size), budget(budget) {
  memory = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888);
  if (memory) renderer = SDL_CreateSoftwareRenderer(memory);
  if (renderer) return;
  SDL_FreeSurface(memory);
  throw std::runtime_error(fmt::format("Cannot draw a picture of {} x {}: {}", size.x, size.y, SDL_GetError()));
}

Surface::Surface(SDL_Window* window) : renderer(SDL_CreateRenderer(window, -1, 0)) {
  if (!renderer) throw std::runtime_error(fmt::format("Cannot draw in the window: {}", SDL_GetError()));
  SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
}

Surface::~Surface() {
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(memory);
}

size_t Surface::MeshBytes(const Mesh& mesh) {
  return mesh.recipe.size() * sizeof(float) + mesh.vertices.size() * sizeof(SDL_Vertex);
}

void Surface::BeginFrame() {
  const auto forget = [this](std::list<Texture>::iterator texture) {
    keptBytes -= Bytes(*texture);
    SDL_DestroyTexture(texture->handle);
    byKey.erase(texture->key);
    textures.erase(texture);
  };
  for (const Key& key : std::exchange(dropped, {})) {
    if (const auto found = byKey.find(key); found != byKey.end()) forget(found->second);
  }
  while (keptBytes > budget) forget(std::prev(textures.end()));
  std::swap(valuesNow, valuesBefore);
  valuesNow.clear();
  const glm::ivec2 before = size;
  SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
  // Kept triangles count their rows from the top.
  if (size != before) {
    meshes.clear();
    meshesByRecipe.clear();
    keptMeshBytes = 0;
  }
  // Triangles not drawn in the last frame are seldom drawn again unchanged.
  ++frame;
  for (; !meshes.empty() && (keptMeshBytes > budget / kMeshShare || meshes.back().frame + 1 < frame);
       meshes.pop_back()) {
    keptMeshBytes -= MeshBytes(meshes.back());
    const auto [first, last] = meshesByRecipe.equal_range(RecipeHash(meshes.back().recipe));
    for (auto entry = first; entry != last; ++entry) {
      if (&*entry->second == &meshes.back()) {
        meshesByRecipe.erase(entry);
        break;
      }
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void Surface::Present() { SDL_RenderPresent(renderer); }

SDL_Surface* Surface::ReadSurface() {
  SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24);
  if (copy) SDL_RenderReadPixels(renderer, nullptr, copy->format->format, copy->pixels, copy->pitch);
  return copy;
}

Bitmap Surface::Read() { return Bitmap::Take(ReadSurface()); }

void Surface::SavePng(const std::filesystem::path& file) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> copy(ReadSurface(), SDL_FreeSurface);
  if (!copy || IMG_SavePNG(copy.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

const Surface::Texture* Surface::Find(const Key& key) {
  const auto found = byKey.find(key);
  if (found == byKey.end()) return nullptr;
  textures.splice(textures.begin(), textures, found->second);
  return &*found->second;
}

void Surface::Drop(const Key& key) { dropped.push_back(key); }

bool Surface::IsSteady(const Key& key, int64_t value) {
  const auto [now, isFirst] = valuesNow.try_emplace(key, value);
  if (!isFirst && now->second != value) now->second = kUnsteady;
  const auto before = valuesBefore.find(key);
  return now->second == value && before != valuesBefore.end() && before->second == value;
}

const Surface::Texture& Surface::Keep(const Key& key, const Bitmap& image) {
  if (image.Empty()) return Keep(key, Bitmap({1, 1}));
  const glm::ivec2 pixels = image.Size();
  SDL_Texture* handle =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.x, pixels.y);
  std::vector<Bitmap::Pixel> texels = image.Straight();
  for (Bitmap::Pixel& texel : texels) std::swap(texel.r, texel.b);
  SDL_UpdateTexture(handle, nullptr, texels.data(), pixels.x * sizeof(Bitmap::Pixel));
  SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
  keptBytes += Bytes(textures.emplace_front(key, handle, pixels));
  byKey[key] = textures.begin();
  return textures.front();
}

void Surface::SetClip(Vec2 min, Vec2 max) {
  const SDL_Rect clip = Snapped(min, max, size.y);
  SDL_RenderSetClipRect(renderer, &clip);
}

void Surface::Copy(const Texture& texture, Vec2 from, Vec2 to, const Affine& quad, Color color, bool additive) {
  const SDL_Color bytes = ToBytes(color);
  if (bytes.a == 0) return;
  SDL_SetTextureBlendMode(texture.handle, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture.handle, bytes.r, bytes.g, bytes.b);
  SDL_SetTextureAlphaMod(texture.handle, bytes.a);
  const SDL_Rect source = Texels(texture, from, to);

  // Whole pixels keep text sharp and leave no seam between slices and tiles.
  if (quad.x.y == 0 && quad.y.x == 0) {
    const Vec2 opposite = quad * Vec2(1);
    const SDL_Rect target = Snapped(glm::min(quad.origin, opposite), glm::max(quad.origin, opposite), size.y);
    const int flip = (quad.x.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (quad.y.y < 0 ? SDL_FLIP_VERTICAL : 0);
    if (SDL_RectEmpty(&target)) return;
    SDL_RenderCopyEx(renderer, texture.handle, &source, &target, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }

  // The processor's triangles are not filtered, so it turns what is not sheared as a whole.
  constexpr float kNoShear = 0.05f;
  const Vec2 extent = quad.Scale();
  if (memory && std::abs(glm::dot(quad.x, quad.y)) < kNoShear * extent.x * extent.y) {
    const Vec2 centre = quad * Vec2(0.5f);
    const SDL_FRect target{centre.x - extent.x / 2, size.y - centre.y - extent.y / 2, extent.x, extent.y};
    SDL_RenderCopyExF(renderer, texture.handle, &source, &target, -glm::degrees(std::atan2(quad.x.y, quad.x.x)),
                      nullptr, quad.Determinant() < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    return;
  }

  const auto corner = [&](float x, float y) {
    return Vertex{quad * Vec2(x, y), color, glm::mix(from, to, Vec2(x, y))};
  };
  Triangles(std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)}, &texture);
}

std::vector<SDL_Vertex> Surface::Converted(std::span<const Vertex> vertices) const {
  std::vector<SDL_Vertex> converted;
  converted.reserve(vertices.size());
  for (const auto& [position, color, uv] : vertices) {
    converted.push_back({{position.x, size.y - position.y}, ToBytes(color), {uv.x, 1 - uv.y}});
  }
  return converted;
}

void Surface::Draw(std::span<const SDL_Vertex> vertices, const Texture* texture) {
  if (memory && !texture) return FillInSoftware(renderer, vertices);
  SDL_RenderGeometry(renderer, texture ? texture->handle : nullptr, vertices.data(), vertices.size(), nullptr, 0);
}

void Surface::Triangles(std::span<const Vertex> vertices, const Texture* texture) {
  Draw(Converted(vertices), texture);
}

void Surface::KeptTriangles(std::span<const float> recipe, Vec2 origin,
                            const std::function<std::vector<Vertex>()>& build) {
  const size_t hash = RecipeHash(recipe);
  const auto [first, last] = meshesByRecipe.equal_range(hash);
  const auto found =
      std::find_if(first, last, [&](const auto& entry) { return IsSameRecipe(entry.second->recipe, recipe); });
  if (found == last) {
    ++meshesBuilt;
    meshes.push_front({{recipe.begin(), recipe.end()}, origin, Converted(build()), frame});
    keptMeshBytes += MeshBytes(meshes.front());
    meshesByRecipe.emplace(hash, meshes.begin());
    return Draw(meshes.front().vertices, nullptr);
  }
  meshes.splice(meshes.begin(), meshes, found->second);
  Mesh& mesh = meshes.front();
  mesh.frame = frame;
  if (origin == mesh.origin) return Draw(mesh.vertices, nullptr);
  const Vec2 shift = origin - mesh.origin;
  moved = mesh.vertices;
  for (SDL_Vertex& vertex : moved) {
    vertex.position.x += shift.x;
    vertex.position.y -= shift.y;
  }
  Draw(moved, nullptr);
}

void Surface::Fill(Vec2 min, Vec2 max, Color color) {
  const SDL_Color bytes = ToBytes(color);
  const SDL_Rect target = Snapped(min, max, size.y);
  if (SDL_RectEmpty(&target)) return;
  SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, bytes.a);
  SDL_RenderFillRect(renderer, &target);
}

}  // namespace gw
