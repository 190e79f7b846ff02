/*
 * Opens the game's window through SDL, turns SDL's events into the engine's own, and gives
 * painters either the window's surface or an offscreen one. Positions leave here as pixels from
 * the bottom left, while SDL counts window units from the top left, so the window's density and
 * height come into every conversion. Without a window the size, saved pictures and stop signals
 * still work. OpenWindow stores the window only once all of it stands, so a failure leaves the
 * display as it was.
 */
#include "engine/render/Display.h"

#include <SDL.h>

#include "engine/core/StopSignals.h"
#include "engine/io/SdlPart.h"
#include "engine/render/Painter.h"
#include "engine/render/Surface.h"

namespace gw {
namespace {

using Kind = DisplayEvent::Kind;

constexpr glm::ivec2 kSmallestWindow{640, 360};

// Asked before SDL looks for itself, since its drivers print complaints of their own.
bool IsDisplayNamed() {
  return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// SDL falls back on drivers that show nothing; only someone who names one wants it.
bool CanShowWindows() {
  // Needs the video part started: before that SDL has no current driver and returns null, from
  // which no string_view may be made.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

DisplayEvent KeyEvent(const SDL_Keysym& key) {
  // Ctrl+V arrives as text, so that pasting and typing are handled alike. The clipboard copy that
  // SDL returns must be freed with SDL_free.
  if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return {.kind = Kind::Text, .text = text.get()};
  }
  if (key.sym == SDLK_a && (key.mod & KMOD_CTRL)) return {.kind = Kind::Key, .key = DisplayEvent::kSelectAll};
  if (key.sym == SDLK_AC_BACK) return {.kind = Kind::Key, .key = DisplayEvent::kEscape};
  return {.kind = Kind::Key, .key = key.sym == SDLK_KP_ENTER ? DisplayEvent::kEnter : key.sym};
}

}  // namespace

struct Display::Window {
  ~Window() {
    // The surface was made from the window, so it goes first, then the window, and last the video
    // part that both rest on.
    surface.reset();
    if (handle) SDL_DestroyWindow(handle);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  Vec2 Pixels() const {
    glm::ivec2 pixels;
    SDL_GetWindowSizeInPixels(handle, &pixels.x, &pixels.y);
    return pixels;
  }

  // Pixels to a unit of the window's coordinates.
  float Density() const {
    int width = 1;
    SDL_GetWindowSize(handle, &width, nullptr);
    return Pixels().x / width;
  }

  DisplayEvent PointerEvent(Kind kind, int x, int y) const {
    // When 1280 by 720 units are shown as 2560 by 1440 pixels, the density is 2 and a click at
    // (100, 50) becomes (200, 1340).
    return {.kind = kind, .position = {x * Density(), Pixels().y - y * Density()}};
  }

  std::optional<DisplayEvent> Translate(const SDL_Event& event) const {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return PointerEvent(event.button.state ? Kind::PointerDown : Kind::PointerUp, event.button.x, event.button.y);
      case SDL_MOUSEMOTION: return PointerEvent(Kind::PointerMove, event.motion.x, event.motion.y);
      case SDL_MOUSEWHEEL: {
        DisplayEvent wheel = PointerEvent(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY);
        wheel.wheel = event.wheel.preciseY;
        return wheel;
      }
      case SDL_KEYDOWN:
        // A held key counts once, except Backspace, which goes on sending Key events.
        if (event.key.repeat && event.key.keysym.sym != SDLK_BACKSPACE) return std::nullopt;
        return KeyEvent(event.key.keysym);
      case SDL_TEXTINPUT: return DisplayEvent{.kind = Kind::Text, .text = event.text.text};
      case SDL_TEXTEDITING: return DisplayEvent{.kind = Kind::Composition, .text = event.edit.text};
      case SDL_QUIT: return DisplayEvent{.kind = Kind::Quit};
      default: return std::nullopt;
    }
  }

  SDL_Window* handle = nullptr;
  std::unique_ptr<Surface> surface;
};

Display::Display(Vec2 size) : size(size) {}

Display::~Display() = default;

void Display::OpenWindow(const std::string& title, Vec2 wanted) {
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  auto opened = std::make_unique<Window>();
  if (!IsDisplayNamed() || !StartSdlPart(SDL_INIT_VIDEO) || !CanShowWindows()) {
    throw std::runtime_error("There is no display to open a window on: run the game from a desktop.");
  }
  opened->handle = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.x, wanted.y,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!opened->handle) throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(opened->handle, kSmallestWindow.x, kSmallestWindow.y);
  opened->surface = std::make_unique<Surface>(opened->handle);
  // SDL 2 turns text input on by itself where there is no screen keyboard, so it is stopped until
  // StartTextInput asks for it.
  SDL_StopTextInput();
  window = std::move(opened);
  size = window->Pixels();
  // KeepAwake may have been called before there was a window.
  if (keepsAwake) SDL_DisableScreenSaver();
}

void Display::Resize(Vec2 wanted) {
  size = wanted;
  // SDL takes window units: at density 2, a width of 1920 pixels is 960.
  if (window) SDL_SetWindowSize(window->handle, wanted.x / window->Density(), wanted.y / window->Density());
}

void Display::KeepAwake() {
  keepsAwake = true;
  if (window) SDL_DisableScreenSaver();
}

std::vector<DisplayEvent> Display::PollEvents() {
  std::vector<DisplayEvent> events;
  // A stop signal closes the game as the window's close button does, with a window and without. A zero-timeout
  // sigtimedwait is one call a frame and leaves no descriptor to keep.
  if (TakeStopSignal()) events.push_back({.kind = Kind::Quit});
  if (!window) return events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (auto translated = window->Translate(event)) events.push_back(std::move(*translated));
  }
  // Read after the queue is drained, so that a resize among these events already shows in Size.
  size = window->Pixels();
  return events;
}

void Display::StartTextInput(Vec2 caret) {
  if (!window) return;
  // The reverse of PointerEvent: flips y to count from the top, then goes from pixels to window
  // units.
  const glm::ivec2 point(Vec2(caret.x, size.y - caret.y) / window->Density());
  const SDL_Rect place{point.x, point.y, 1, 1};
  SDL_SetTextInputRect(&place);
  SDL_StartTextInput();
}

void Display::StopTextInput() {
  if (window) SDL_StopTextInput();
}

void Display::Present(const Paint& paint) {
  // A minimized window skips the painting too, not just the showing.
  if (!window || (SDL_GetWindowFlags(window->handle) & SDL_WINDOW_MINIMIZED)) return;
  Painter painter(*window->surface);
  paint(painter);
  window->surface->Present();
}

void Display::SavePng(const std::filesystem::path& file, const Paint& paint) {
  // The surface is kept for the next picture and made anew only when the size in whole pixels has
  // changed.
  if (!offscreen || offscreen->Size() != glm::ivec2(size)) offscreen = std::make_unique<Surface>(glm::ivec2(size));
  Painter painter(*offscreen);
  paint(painter);
  offscreen->SavePng(file);
}

}  // namespace gw
