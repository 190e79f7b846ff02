/*
 * Finds nodes by path, and taps, types and drags as a player would, through events posted to the
 * render system. A path is resolved to its matches, shown ones first; a tap then needs a point
 * where the hit test really leads to the intended control, and throws with the obstacle if there
 * is none. Canvases are laid out before positions are read for aiming. Events take effect in the
 * frames that follow, so the helpers step the engine after posting.
 */
#include "tests/support/UiTest.h"

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Widgets.h"

namespace gw {
namespace {

using Nodes = std::vector<Ref<Node>>;

// Why the node cannot be seen; empty when it can.
std::string WhyHidden(const Node& node) {
  // Goes from the node up to the root, since a hidden, doomed, flat or transparent ancestor hides
  // everything below it. The reason names the nearest such node.
  for (const Node* above = &node; above; above = above->Parent().Get()) {
    const Box* box = Box::Find(*above);
    if (!above->ActiveSelf()) return above->Path() + " is hidden";
    if (above->IsDoomed()) return above->Path() + " is being destroyed";
    if (above->LocalScale().x == 0 || above->LocalScale().y == 0) return above->Path() + " has no scale";
    if (box && box->opacity <= 0) return above->Path() + " is transparent";
  }
  return "";
}

bool IsSeen(const Ref<Node>& node) { return WhyHidden(*node).empty(); }

// The nodes below any of `tops` that pass the test: the shown ones first, each group in hierarchy order.
Nodes Below(const Nodes& tops, const std::function<bool(Node&)>& test) {
  Nodes found;
  for (const Ref<Node>& top : tops) {
    top->Walk(Node::Search::All, [&](Node& node) {
      // One top may lie inside another, and its nodes would then be found twice and shift the
      // indices in a path.
      if (top != &node && test(node) && !std::ranges::count(found, Ref<Node>(&node))) found.emplace_back(&node);
    });
  }
  std::ranges::stable_partition(found, IsSeen);
  return found;
}

Nodes Matches(std::string_view path) {
  Nodes nodes = {&Scene::Root()};
  if (path.empty()) return nodes;
  // Each part is looked for at any depth below the matches of the part before, so "Panel/Button"
  // also finds a button several levels down.
  for (std::string name : Split(path, '/')) {
    std::optional<int> index;
    if (const size_t bracket = name.rfind('['); bracket != name.npos && name.ends_with(']')) {
      // For "Item[2]" the bracket is at 4 and the size is 7, so one character from position 5 is
      // read, "2", and the name becomes "Item".
      index = ParseInt(name.substr(bracket + 1, name.size() - bracket - 2));
      name.resize(bracket);
    }
    const auto isLabelled = [&](Node& node) {
      const Ref<Text> text = node.GetComponent<Text>();
      return text && StripTags(text->GetText()) == name;
    };
    const Nodes named = Below(nodes, [&](Node& node) { return node.name == name; });
    // Labels count only where no node has the name. The whole label must match, without its tags,
    // and the match is the text's own node.
    nodes = named.empty() ? Below(nodes, isLabelled) : named;
    // The index starts at 0 and counts shown nodes before hidden ones. One past the end leaves no
    // nodes, and the parts after it then find nothing.
    if (index) nodes = *index < Count(nodes) ? Nodes{nodes.at(*index)} : Nodes{};
  }
  return nodes;
}

bool IsWithin(const Node& node, const Node& top) {
  return &node == &top || (node.Parent() && IsWithin(*node.Parent(), top));
}

// What a tap on the node is meant for: its own control, else the nearest above it, else the first inside it.
Box& Addressee(Node& node) {
  // Scroll views take the pointer too, but counting them would make a plain label in a list aim at
  // the list.
  const auto isControl = [](Widget* widget) { return widget->TakesPointer() && !dynamic_cast<ScrollView*>(widget); };
  for (Box* box = &Box::Of(node); box; box = Box::Find(*box->GetNode().Parent())) {
    if (std::ranges::any_of(box->Widgets(), isControl)) return *box;
    // The climb stops at a blocking box, after its own widgets had their chance. The search then
    // turns to the controls inside the node.
    if (box->blocks) break;
  }
  for (const Ref<Widget>& widget : node.GetComponentsInChildren<Widget>()) {
    if (isControl(widget.Get())) return widget->GetBox();
  }
  return Box::Of(node);
}

// A point at which a tap reaches the node, or why there is none.
struct Aim {
  Vec2 point;
  std::string obstacle;
};

Aim AimAt(Node& node) {
  if (std::string reason = WhyHidden(node); !reason.empty()) return {.obstacle = std::move(reason)};
  Canvases::Instance().LayOut();
  Box& addressee = Addressee(node);
  // If the control is the node or lies above it, the tap still goes to the node's own area, as
  // with the label of a button. If it lies inside, its own area counts.
  Box& target = IsWithin(node, addressee.GetNode()) ? Box::Of(node) : addressee;
  for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
    const Ref<ScrollView> scroll = above->GetComponent<ScrollView>();
    // This really scrolls, so even CanTap can move a list. It comes before the rectangle is read,
    // which would otherwise be out of date. Nodes outside the content, such as a scroll bar, are
    // left alone.
    if (scroll && IsWithin(node, *scroll->Content())) scroll->Reveal(target.GetNode());
  }
  // The middle first; but a backdrop that closes a popup is free only at its rim.
  constexpr float shares[] = {0.5f, 0.25f, 0.75f, 0.02f, 0.98f};
  const Rect rect = target.LaidWorldRect();
  const Rect window{-Canvas::Size() / 2.0f, Canvas::Size() / 2.0f};
  // The shares apply to the part inside the window. If a box spans x from 900 to 1100 and the
  // window ends at 960, the first try is at 930, not at 1000.
  const Rect reach{glm::max(rect.min, window.min), glm::min(rect.max, window.max)};
  if (reach.Size().x <= 0 || reach.Size().y <= 0) return {.obstacle = "it is empty or outside the window"};
  for (const float y : shares) {
    for (const float x : shares) {
      const Vec2 point = reach.min + reach.Size() * Vec2(x, y);
      const Ref<Box> hit = Canvases::Instance().HitTest(point);
      // Either the hit box is the addressee, or the hit is passed on to it, as from an image that
      // lies on a button.
      if (hit == &addressee || Input::Receiver(hit) == &addressee) return {point};
    }
  }
  const Ref<Box> hit = Canvases::Instance().HitTest(reach.Center());
  return {.obstacle = hit ? "the tap goes to " + hit->GetNode().Path() : "nothing there takes a tap"};
}

Vec2 TapPoint(Node& node) {
  const Aim aim = AimAt(node);
  if (!aim.obstacle.empty()) throw std::runtime_error(fmt::format("cannot tap {}: {}", node.Path(), aim.obstacle));
  return aim.point;
}

// Of several matches, the first that is not covered: screens lie on top of each other and share names.
Ref<Node> TapTarget(std::string_view path) {
  const Nodes nodes = Matches(path);
  const auto free = std::ranges::find_if(nodes, [](const Ref<Node>& node) { return AimAt(*node).obstacle.empty(); });
  // If all matches are covered, the first is returned, so that the caller can say what is in the
  // way. Null means that nothing matched.
  return free != nodes.end() ? *free : nodes.empty() ? nullptr : nodes.front();
}

void Describe(Node& node, int depth, std::string& out) {
  out += std::string(depth * 2, ' ') + node.name;
  if (const Box* box = Box::Find(node)) {
    const Rect rect = box->LaidWorldRect();
    out +=
        fmt::format("  {:.0f}x{:.0f} at {:.0f},{:.0f}", rect.Size().x, rect.Size().y, rect.Center().x, rect.Center().y);
  }
  if (const Ref<Text> text = node.GetComponent<Text>()) out += fmt::format("  \"{}\"", text->GetText());
  if (const Ref<Image> image = node.GetComponent<Image>()) out += "  " + image->GetSprite().Address();
  out += '\n';
  for (const Ref<Node>& child : node.Children()) {
    if (child->ActiveSelf()) Describe(*child, depth + 1, out);
  }
}

}  // namespace

UiTest::UiTest() {
  Input::Instance();
  SizeTheWindow();
}

void UiTest::SizeTheWindow() {
  if (const char* window = std::getenv("GRAVELWYN_WINDOW")) {
    // "1280x720" gives 1280 and 720. A value with a single number throws at the second side.
    const std::vector<int> sides = ParseInts(window, 'x');
    RenderSystem::Instance().GetDisplay().Resize(Vec2(sides.at(0), sides.at(1)));
  }
}

Ref<Node> UiTest::FindNode(std::string_view path) {
  const Nodes nodes = Matches(path);
  return nodes.empty() ? nullptr : nodes.front();
}

Ref<Node> UiTest::NodeAt(std::string_view path) {
  if (Ref<Node> node = FindNode(path)) return node;
  throw std::runtime_error(fmt::format("no node matches \"{}\"", path));
}

std::vector<Ref<Node>> UiTest::AllShown(std::string_view path) {
  Nodes nodes = Matches(path);
  std::erase_if(nodes, std::not_fn(IsSeen));
  return nodes;
}

Ref<Node> UiTest::LastShown(std::string_view path) {
  const Nodes shown = AllShown(path);
  if (shown.empty()) throw std::runtime_error(fmt::format("nothing at {} is shown", path));
  // Orders by smallest y, then by largest x. Centres (0, 100), (-50, -40) and (50, -40) give the
  // keys (-100, 0), (40, -50) and (40, 50), so the third wins.
  const auto place = [](const Ref<Node>& node) {
    const Vec2 centre = Box::Of(*node).WorldRect().Center();
    return std::pair(-centre.y, centre.x);
  };
  return std::ranges::max(shown, {}, place);
}

bool UiTest::IsShown(std::string_view path) { return !AllShown(path).empty(); }

std::string UiTest::TextOf(std::string_view path) {
  const Ref<Text> text = Get<Text>(path);
  if (!text) throw std::runtime_error(fmt::format("{} has no text", NodeAt(path)->Path()));
  // Angle brackets in a text that is not rich are ordinary characters and stay.
  return text->rich ? StripTags(text->GetText()) : text->GetText();
}

std::vector<std::string> UiTest::Texts(std::string_view path) {
  std::vector<std::string> texts;
  for (const Ref<Text>& text : NodeAt(path)->GetComponentsInChildren<Text>()) {
    if (!text->GetText().empty() && IsSeen(&text->GetNode())) texts.push_back(StripTags(text->GetText()));
  }
  return texts;
}

testing::AssertionResult UiTest::Shows(std::string_view text, std::string_view path) {
  const std::vector<std::string> texts = Texts(path);
  const bool isShown = std::ranges::any_of(texts, [&](const auto& shown) { return shown.find(text) != shown.npos; });
  return testing::AssertionResult(isShown) << "shown: " << Join(texts, " | ");
}

testing::AssertionResult UiTest::CanTap(std::string_view path) {
  const Ref<Node> node = TapTarget(path);
  if (!node) return testing::AssertionFailure() << "no node matches " << path;
  if (const Aim aim = AimAt(*node); !aim.obstacle.empty()) return testing::AssertionFailure() << aim.obstacle;
  const Ref<Control> control = Addressee(*node).GetComponent<Control>();
  // A disabled control can still be hit, so a free point alone is not enough. Something without a
  // control, such as a plain widget that takes the pointer, counts as responding.
  const bool responds = !control || (control->IsEnabled() && control->IsInteractable());
  return testing::AssertionResult(responds) << node->Path() << (responds ? " is free" : " does not respond");
}

void UiTest::Tap(std::string_view path) {
  const Ref<Node> node = TapTarget(path);
  // Without a match NodeAt throws, and its message names the path.
  Tap(node ? node : NodeAt(path));
}

void UiTest::Tap(const Ref<Node>& node) { TapAt(TapPoint(*node)); }

// Both in one frame, so that nothing moves away in between.
void UiTest::TapAt(Vec2 point) {
  Canvases::Instance().LayOut();
  RenderSystem::Instance().Post({.kind = DisplayEvent::Kind::PointerDown, .position = Canvas::ToScreen(point)});
  PointerUp(point);
  Settle();
}

void UiTest::ClickAndMoveOn(Vec2 point, Vec2 then) {
  Canvases::Instance().LayOut();
  RenderSystem::Instance().Post({.kind = DisplayEvent::Kind::PointerDown, .position = Canvas::ToScreen(point)});
  // Neither press nor release steps, so the move joins them in the same frame. The click must go
  // by the position of its own events, not by where the pointer ended up.
  RenderSystem::Instance().Post({.kind = DisplayEvent::Kind::PointerUp, .position = Canvas::ToScreen(point)});
  PointerMove(then);
  Settle();
}

void UiTest::Type(std::string_view path, std::string_view text) {
  const Ref<InputField> field = Get<InputField>(path);
  Tap(&field->GetNode());
  const DisplayEvent backspace{.kind = DisplayEvent::Kind::Key, .key = DisplayEvent::kBackspace};
  // One backspace for each character, not byte: "白砾" takes two, though it is six bytes in UTF-8.
  // They wait in the queue and are handled in the same frame as the new text.
  for (int i = Count(Characters(field->GetText())); i > 0; --i) RenderSystem::Instance().Post(backspace);
  Send({.kind = DisplayEvent::Kind::Text, .text = std::string(text)});
  PressKey(DisplayEvent::kEnter);
}

void UiTest::Drag(std::string_view path, Vec2 by) {
  const Vec2 from = CenterOf(path);
  DragBetween(from, from + by);
}

void UiTest::DragBetween(Vec2 from, Vec2 to) {
  // Each move gets its own frame: from 0 to 80 the pointer passes 20, 40, 60 and 80. It then rests
  // for a third of a second, so the release comes from a pointer that has stopped.
  constexpr int moves = 4, restingFrames = 10;
  Canvases::Instance().LayOut();
  PointerDown(from);
  for (int i = 1; i <= moves; ++i) PointerMove(glm::mix(from, to, Fraction(i, moves)));
  Step(restingFrames);
  PointerUp(to);
  Settle();
}

void UiTest::PressKey(int key) {
  Send({.kind = DisplayEvent::Kind::Key, .key = key});
  Settle();
}

void UiTest::TurnWheel(Vec2 point, float notches) {
  // The pointer is moved there first, in a frame of its own, so that it already rests on the spot
  // when the wheel turns.
  PointerMove(point);
  Send({.kind = DisplayEvent::Kind::Wheel, .position = Canvas::ToScreen(point), .wheel = notches});
}

void UiTest::PointerDown(Vec2 point) { SendPointer(DisplayEvent::Kind::PointerDown, point); }
void UiTest::PointerMove(Vec2 point) { SendPointer(DisplayEvent::Kind::PointerMove, point); }
void UiTest::PointerUp(Vec2 point) { SendPointer(DisplayEvent::Kind::PointerUp, point); }

void UiTest::SendPointer(DisplayEvent::Kind kind, Vec2 point) {
  Send({.kind = kind, .position = Canvas::ToScreen(point)});
}

void UiTest::Send(DisplayEvent event) {
  RenderSystem::Instance().Post(std::move(event));
  // Step is virtual: in a Play test this frame also waits for the requests that the event set off.
  Step();
}

Vec2 UiTest::CenterOf(std::string_view path) { return Box::Of(*NodeAt(path)).WorldRect().Center(); }

std::string UiTest::Tree(std::string_view path) {
  Canvases::Instance().LayOut();
  std::string tree;
  Describe(*NodeAt(path), 0, tree);
  return tree;
}

void UiTest::Picture(std::string_view name) {
  Step();
  // Without the variable no file is written, but missing sprites still fail the test.
  if (const char* gallery = std::getenv("GRAVELWYN_GALLERY")) {
    std::filesystem::create_directories(gallery);
    // A tip that lingers from an earlier step, or the sparkle of the last tap, would cover the subject.
    std::vector<Ref<Node>> covers;
    if (!name.starts_with("Tip") && IsShown("TipsPanel")) covers.push_back(FindNode("TipsPanel"));
    if (IsShown("EffectPanel")) covers.push_back(FindNode("EffectPanel"));
    // Scaling to nothing hides them while they stay active, and the scale of 1 brings them back
    // after the shot.
    for (const Ref<Node>& cover : covers) cover->SetLocalScale(Vec3(0));
    RenderSystem::Instance().SavePng(std::filesystem::path(gallery) / fmt::format("{}.png", name));
    for (const Ref<Node>& cover : covers) cover->SetLocalScale(Vec3(1));
  }
  // The list is emptied, so a missing sprite is blamed on the first picture after it was noticed
  // and not on later ones.
  for (const std::string& address : std::exchange(missingSprites_, {})) {
    ADD_FAILURE() << name << " lacks the sprite " << address;
  }
}

}  // namespace gw
