/*
 * Reads clip sets from the data folder into a library and evaluates their curves as poses. The
 * library first collects the raw elements of every set, then resolves `like` on them with Gather,
 * and only then has ReadClip turn the merged elements into clips, so a set may build on one from a
 * later file. Faults are collected on the way and do not stop the other sets. At play time
 * Clip::PoseOf samples each matching track through Curve::At.
 */
#include "engine/animation/ClipSet.h"

#include "engine/core/Strings.h"
#include "engine/io/DataElement.h"

namespace gw {
namespace {

using Shape = Curve::Shape;

// Bounds the recursion in Gather, so two sets that are like each other end in a fault instead of
// an endless descent.
constexpr int kDeepestInheritance = 8;

// "0 10 0" spreads the values over the clip; "0:0 0.2:10 0.6:0" gives each its time in seconds.
Curve ReadCurve(const DataElement& part, std::string_view name, float duration) {
  const std::vector<std::string> words = Words(part.Text(name, ""));
  Curve curve;
  for (const std::string& word : words) {
    const std::vector<std::string> halves = Split(word, ':');
    // Three values over 1 s land at 0, 0.5 and 1. A single value lands at 0, where the max keeps
    // the divisor from being 0, and holds for the whole clip.
    const float spread = duration * curve.keys.size() / std::max<size_t>(words.size() - 1, 1);
    curve.keys.push_back({halves.size() > 1 ? ParseFloat(halves[0]) : spread, ParseFloat(halves.back())});
  }
  // Curve::At searches by halves and needs sorted keys. Equal times pass, and make the value jump.
  if (!std::ranges::is_sorted(curve.keys, {}, &Curve::Key::time)) {
    throw std::invalid_argument(fmt::format("the keys of \"{}\" go back in time", name));
  }
  return curve;
}

Shape ReadShape(const DataElement& part) {
  static const std::map<std::string, Shape> kShapes{
      {"smooth", Shape::Smooth}, {"linear", Shape::Linear}, {"out", Shape::Out}, {"step", Shape::Step}};
  const auto found = kShapes.find(part.Text("ease", "smooth"));
  if (found == kShapes.end()) throw std::invalid_argument("\"ease\" is smooth, linear, out or step");
  return found->second;
}

Clip::Track ReadTrack(const DataElement& part, float duration, std::vector<std::string>& parts) {
  part.Expect("Part", {"name", "ease", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "active"});
  const std::string path = part.Text("name", "");
  // For a new path this is the size of the list, which is just the index that push_back then
  // fills. Clips of one set that name the same path share the index.
  const int index = std::ranges::find(parts, path) - parts.begin();
  if (index == std::ssize(parts)) parts.push_back(path);
  const auto curve = [&](std::string_view name) { return ReadCurve(part, name, duration); };
  // The order must match the fields of Clip::Track.
  return {index,           ReadShape(part), curve("x"),        curve("y"),     curve("scale"),
          curve("scaleX"), curve("scaleY"), curve("rotation"), curve("alpha"), curve("active")};
}

Clip ReadClip(const DataElement& element, std::vector<std::string>& parts) {
  element.Expect("Clip", {"name", "like", "duration", "loop", "trigger", "next", "grey"});
  Clip clip{element.Text("name"), ParseFloat(element.Text("duration")), element.Flag("loop"),
            element.Text("trigger", ""), element.Text("next", "")};
  clip.isGrey = element.Flag("grey");
  // Written as a negation so that NaN is refused too.
  if (!(clip.duration > 0)) throw std::invalid_argument("\"duration\" must be above 0");
  for (const DataElement& child : element.children) {
    if (child.tag == "Event") {
      child.Expect("Event", {"name", "time"});
      // An event without a time falls on the end of the clip. The clamp keeps each one within the
      // pass, where the player reaches it before the pass ends.
      clip.events.push_back({child.Text("name"), std::clamp(child.Number("time", clip.duration), 0.f, clip.duration)});
    } else {
      clip.tracks.push_back(ReadTrack(child, clip.duration, parts));
    }
  }
  // The player walks the events by index and stops at the first that is not due, so they must be
  // in order. Events at the same time keep their order in the file.
  std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
  return clip;
}

struct ClipLibrary {
  using Elements = std::map<std::string, DataElement>;

  ClipLibrary() {
    for (const DataElement& file : ReadDataFolder("clips", &faults)) {
      for (const DataElement& set : file.children) {
        set.Try(
            [&] {
              set.Expect("ClipSet", {"name", "like"});
              if (!described.emplace(set.Text("name"), set).second) throw std::invalid_argument("defined twice");
            },
            &faults);
      }
    }
    for (const auto& [name, element] : described) {
      ClipSet& set = sets[name] = {name};
      Elements clips;
      element.Try([&] { Gather(element, clips, 0); }, &faults);
      for (const auto& [clipName, clip] : clips) {
        // The right side is evaluated first, so a clip that throws leaves no empty entry behind.
        clip.Try([&] { set.clips[clipName] = ReadClip(clip, set.parts); }, &faults);
      }
    }
  }

  // A set's own clips replace those of the same name in the set that it is like.
  void Gather(const DataElement& set, Elements& clips, int depth) const {
    if (set.Has("like")) {
      const auto base = described.find(set.Text("like"));
      if (base == described.end() || depth > kDeepestInheritance) {
        throw std::invalid_argument("cannot be like " + set.Text("like"));
      }
      // The base goes in first, so that the set's own clips can overwrite its entries or be like
      // them.
      Gather(base->second, clips, depth + 1);
    }
    for (DataElement clip : set.children) {
      if (clip.Has("like")) {
        if (!clips.contains(clip.Text("like"))) throw std::invalid_argument("no earlier clip " + clip.Text("like"));
        DataElement base = clips[clip.Text("like")];
        // Trigger plays the first clip that matches, so a derived clip must name its own trigger
        // rather than compete with its base for the same one.
        base.attributes.erase("trigger");
        clip = clip.Over(base);
      }
      clips[clip.Text("name")] = clip;
    }
  }

  Elements described;
  std::map<std::string, ClipSet, std::less<>> sets;
  std::vector<std::string> faults;
};

}  // namespace

// Being shown cannot be blended and comes from `to` at once. Rotation is mixed as a plain number:
// from 350 to 10 it turns back through 180.
Pose Mix(const Pose& from, const Pose& to, float amount) {
  return {glm::mix(from.offset, to.offset, amount), glm::mix(from.scale, to.scale, amount),
          glm::mix(from.rotation, to.rotation, amount), glm::mix(from.alpha, to.alpha, amount), to.shown};
}

float Curve::At(float time, Shape shape, float fallback) const {
  if (keys.empty()) return fallback;
  // Finds the first key later than `time`. For "0:0 0.2:10 0.6:0" at 0.3 the neighbours are 0.2
  // and 0.6 and the amount is 0.25, which gives 7.5 when linear and about 8.44 when smooth. The
  // later key is strictly later than the one before it, so the division below is never by 0.
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (after == keys.begin()) return after->value;
  const Key& before = after[-1];
  if (after == keys.end() || shape == Shape::Step) return before.value;
  float amount = (time - before.time) / (after->time - before.time);
  if (shape == Shape::Smooth) amount = glm::smoothstep(0.f, 1.f, amount);
  if (shape == Shape::Out) amount = 1 - (1 - amount) * (1 - amount) * (1 - amount);
  return glm::mix(before.value, after->value, amount);
}

bool Clip::HasEvent(std::string_view event) const {
  return std::ranges::find(events, event, &Event::name) != events.end();
}

Pose Clip::PoseOf(int part, float time) const {
  Pose pose;
  // Several tracks may move the same part: offsets and rotations add up, scales and alphas
  // multiply, and one inactive track hides it. The fallbacks are neutral, so an absent curve
  // changes nothing.
  for (const Track& track : tracks) {
    if (track.part != part) continue;
    const auto at = [&](const Curve& curve, float rest) { return curve.At(time, track.shape, rest); };
    pose.offset += Vec2{at(track.x, 0), at(track.y, 0)};
    pose.scale *= Vec2{at(track.scaleX, 1), at(track.scaleY, 1)} * at(track.scale, 1);
    pose.rotation += at(track.rotation, 0);
    pose.alpha *= at(track.alpha, 1);
    pose.shown &= track.active.At(time, Shape::Step, 1) != 0;
  }
  return pose;
}

const ClipSet* ClipSet::Find(std::string_view name) {
  const auto& sets = LibraryOf<ClipLibrary>().sets;
  const auto found = sets.find(name);
  return found == sets.end() ? nullptr : &found->second;
}

const std::vector<std::string>& ClipSet::Faults() { return LibraryOf<ClipLibrary>().faults; }

const Clip* ClipSet::FindClip(std::string_view clip) const {
  const auto found = clips.find(clip);
  return found == clips.end() ? nullptr : &found->second;
}

void ParseValue(std::string_view text, const ClipSet*& value) {
  value = ClipSet::Find(text);
  if (!value) throw std::invalid_argument(fmt::format("there is no clip set \"{}\"", text));
}

}  // namespace gw
