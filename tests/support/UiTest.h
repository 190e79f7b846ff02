#pragma once

#include <set>

#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "tests/support/EngineTest.h"

namespace gw {

// Operates widgets as a player does, through the window's events and real hit testing.
//
// Paths are loose. Each step of "HeroPanel/ItemList/Cell[2]" names a descendant at any depth; shown nodes come before
// hidden ones, and `[2]` picks the third match. A step that names no node may be the whole text of a shown label.
// Points are in the canvas, like the world positions of widgets: (0, 0) is the middle of the window and y is up.
class UiTest : public EngineTest {
 protected:
  UiTest();
  // Gives a new engine the window that GRAVELWYN_WINDOW asks for; the constructor does it for the first.
  static void SizeTheWindow();

  // Empty when there is no such node.
  Ref<Node> FindNode(std::string_view path);
  // Throws when there is none, which fails the test; so do the calls below that need their node.
  Ref<Node> NodeAt(std::string_view path);
  std::vector<Ref<Node>> AllShown(std::string_view path);
  // Of the shown ones, the last in reading order: the lowest row, and in it the rightmost.
  Ref<Node> LastShown(std::string_view path);
  // The component on that node, or else the first below it.
  template <class T>
  Ref<T> Get(std::string_view path) {
    const Ref<Node> node = NodeAt(path);
    const Ref<T> shown = node->GetComponentInChildren<T>();
    return shown ? shown : node->GetComponentInChildren<T>(Node::Search::All);
  }

  bool IsShown(std::string_view path);
  // Of the first text at or below the node, without tags.
  std::string TextOf(std::string_view path);
  // Every shown text below the node, or in the scene.
  std::vector<std::string> Texts(std::string_view path = "");
  // Whether one of those contains `text`.
  testing::AssertionResult Shows(std::string_view text, std::string_view path = "");

  // Whether a tap would reach the node and find it interactable.
  testing::AssertionResult CanTap(std::string_view path);
  // Scrolls to the node if need be. Throws, saying what is in the way, when no tap can reach it.
  void Tap(std::string_view path);
  void Tap(const Ref<Node>& node);
  // Whatever lies there gets it.
  void TapAt(Vec2 point);
  void TapOver(std::string_view path) { TapAt(CenterOf(path)); }
  // A quick click: down and up in one frame, with the pointer moving on to `then` before that frame ends.
  void ClickAndMoveOn(Vec2 point, Vec2 then);
  // Taps an input field and replaces its text.
  void Type(std::string_view path, std::string_view text);
  // The pointer comes to rest before it lets go.
  void Drag(std::string_view path, Vec2 by);
  void DragBetween(Vec2 from, Vec2 to);
  void PressBack() { PressKey(DisplayEvent::kEscape); }
  void PressKey(int key);
  void TurnWheel(Vec2 point, float notches);

  // Each takes a frame.
  void PointerDown(Vec2 point);
  void PointerMove(Vec2 point);
  void PointerUp(Vec2 point);
  void Send(DisplayEvent event);

  Vec2 CenterOf(std::string_view path);
  // The shown nodes with their rectangles and texts, for debugging.
  std::string Tree(std::string_view path = "");
  // Fails the test if a sprite was asked for that does not exist. Saves `name`.png when GRAVELWYN_GALLERY names a
  // folder; GRAVELWYN_WINDOW=2340x1080 gives the tests another window.
  void Picture(std::string_view name);

  // Lets the consequences of an action play out.
  virtual void Settle() { Step(2); }

 private:
  void SendPointer(DisplayEvent::Kind kind, Vec2 point);

  std::set<std::string> missingSprites_;
  MissingSpriteListener spriteListener_{[this](const std::string& address) { missingSprites_.insert(address); }};
};

}  // namespace gw
