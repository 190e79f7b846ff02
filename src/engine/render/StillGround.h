#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/ChangeRects.h"
#include "engine/render/HeldDraw.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace gw {

// The draws held back between Surface::BeginStill and EndStill. What came the same as in the last frame, with the same
// size and clip, is drawn once into an opaque texture the size of the surface, and copied from there while no other
// draws change; those that change are drawn again within the rectangles of ChangeRects. When the rectangles would
// cover much of the surface, everything is drawn as it comes.
class StillGround {
 public:
  // Draws triangles moved by `shift`, pixels from the top.
  using DrawTriangles = std::function<void(std::span<const SDL_Vertex> vertices, Vec2 shift, const Texture* texture)>;

  StillGround(SDL_Renderer* renderer, DrawTriangles drawTriangles);
  StillGround(const StillGround&) = delete;
  StillGround& operator=(const StillGround&) = delete;
  ~StillGround();

  // `clip` is that of the surface as the still ground begins, if any.
  void Begin(glm::ivec2 size, std::optional<std::pair<Vec2, Vec2>> clip);
  bool IsHolding() const { return isHolding; }
  // Adds the values to what the held draws are made of.
  template <class... Values>
  void Note(const Values&... values) {
    (NoteBytes(&values, sizeof(values)), ...);
  }
  void NoteBytes(const void* data, size_t bytes);
  // Holds a draw made of all that was noted since the last one.
  void Hold(HeldDraw draw);
  // Holds triangles, with the bounds of each.
  void HoldTriangles(HeldDraw draw);
  // Draws what was held. True when it was drawn from the texture, which leaves the renderer clipped as the still
  // ground began.
  bool End();
  // Lets go of what is held, as a frame left between Begin and End, as by an exception, leaves draws that point at
  // what goes with it.
  void Abandon();

  // How many times the still ground was drawn into its texture.
  int Drawn() const { return drawn; }

 private:
  // Which of the draws differ from the last frame's, by what they are made of.
  std::vector<bool> Changed(const std::vector<HeldDraw>& draws);
  void DrawHeld(const HeldDraw& draw, const SDL_Rect* within);
  // The pixels that the still ground may touch, from the top.
  SDL_Rect Inside() const;
  // Draws the held draws that did not change into `still`, and what lay under each rectangle before its first draw
  // into its own; false when there is no such texture.
  bool DrawStill(const std::vector<HeldDraw>& draws, const std::vector<bool>& changed,
                 std::vector<ChangeRects::Rect>& rects);

  SDL_Renderer* renderer;
  DrawTriangles drawTriangles;
  glm::ivec2 size{0, 0};
  bool isHolding = false;
  std::vector<HeldDraw> held;
  std::vector<std::byte> stillNow;
  std::vector<size_t> notedBefore;  // the ends of the last frame's held draws in `stillBefore`
  std::vector<std::byte> stillBefore;
  SDL_Texture* still = nullptr;
  ChangeRects changes;
  std::vector<SDL_Vertex> picked;
  int drawn = 0;
  std::optional<std::pair<Vec2, Vec2>> heldClip;  // as the still ground began
};

}  // namespace gw
