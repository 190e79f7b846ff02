// Draws every sprite of an atlas with its name, for whoever works on the pictures.

#include "engine/core/Numbers.h"
#include "engine/render/Display.h"
#include "engine/render/Painter.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Engine.h"

namespace gw {
namespace {

constexpr int kColumns = 12;
constexpr Vec2 kCell{150, 170};
constexpr float kMargin = 8;
constexpr float kLabelHeight = 24;
constexpr Color kBackground{0.3f, 0.36f, 0.4f, 1};

// The origin is at the bottom left and y is up, so rows are counted down from the top edge. Sprite
// 13 is in column 1, row 1: its corner is x = 150 and y = height - 340.
void DrawSheet(Painter& painter, const std::vector<Sprite>& sprites) {
  painter.FillRect({Vec2(0), painter.Size()}, kBackground);
  for (int i = 0; i < Count(sprites); ++i) {
    const Vec2 corner{i % kColumns * kCell.x, painter.Size().y - (i / kColumns + 1) * kCell.y};
    // Leaves the label strip at the bottom and a margin on the other sides, a box of 134 by 138.
    painter.DrawSprite(sprites[i], {corner + Vec2{kMargin, kLabelHeight}, corner + kCell - kMargin},
                       {.mode = SpriteMode::Fit});
    painter.DrawText({sprites[i].Name(), {.size = 16, .minSize = 8}, {kCell.x, kLabelHeight}}, corner);
  }
}

void SaveSheet(std::string_view atlas, const std::filesystem::path& file) {
  const std::vector<Sprite> sprites = Sprite::AllIn(atlas);
  if (sprites.empty()) throw std::invalid_argument(fmt::format("There is no atlas \"{}\"", atlas));
  // The row count is rounded up: 13 sprites give (13 + 11) / 12 = 2 rows, an image of 1800 by 340.
  Display display(kCell * Vec2(kColumns, (Count(sprites) + kColumns - 1) / kColumns));
  display.SavePng(file, [&](Painter& painter) { DrawSheet(painter, sprites); });
}

}  // namespace
}  // namespace gw

int main(int argc, char** argv) try {
  if (argc < 3) throw std::invalid_argument("Usage: gravelwyn-sheet ATLAS FILE.png [CONTENT_FOLDER]");
  // Must exist before the atlas is looked up.
  const gw::Engine engine({.contentFolder = argc > 3 ? argv[3] : ""});
  gw::SaveSheet(argv[1], argv[2]);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
