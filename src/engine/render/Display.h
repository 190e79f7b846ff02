#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace gw {

class Painter;
class Surface;

// What the player did to the window.
struct DisplayEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Key, Text, Composition, Quit };

  static constexpr int kSelectAll = 1;  // Ctrl+A
  static constexpr int kBackspace = 8;
  static constexpr int kTab = 9;
  static constexpr int kEnter = 13;
  static constexpr int kEscape = 27;

  Kind kind;
  Vec2 position{0, 0};  // pixels from the bottom left corner
  float wheel = 0;      // notches, positive away from the player
  int key = 0;
  std::string text;  // typed or pasted; for Composition, what the input method has so far
};

// Where frames go: a window, or nowhere until a picture is asked for.
class Display {
 public:
  using Paint = std::function<void(Painter&)>;

  // Without a window.
  explicit Display(Vec2 size = {1920, 1080});
  ~Display();

  // Throws std::runtime_error with one line for the player when there is no display.
  void OpenWindow(const std::string& title, Vec2 size);

  // In pixels.
  Vec2 Size() const { return size; }
  void Resize(Vec2 size);

  // Keeps the screen from dimming, locking or starting its saver while the game runs, in a window opened later too.
  void KeepAwake();
  bool KeepsAwake() const { return keepsAwake; }

  // The window's events, and a Quit for a stop signal (SIGINT or SIGTERM) with a window or without.
  std::vector<DisplayEvent> PollEvents();
  // Between these two the window sends Text and Composition; the input method shows its choices near `caret`.
  void StartTextInput(Vec2 caret);
  void StopTextInput();

  // Does nothing without a window.
  void Present(const Paint& paint);
  // Throws std::runtime_error when the file cannot be written.
  void SavePng(const std::filesystem::path& file, const Paint& paint);

 private:
  struct Window;

  Vec2 size;
  bool keepsAwake = false;
  std::unique_ptr<Window> window;
  std::unique_ptr<Surface> offscreen;
};

}  // namespace gw
