/*
 * Advances one current clip by frame time, fires its events in order and turns its tracks into
 * poses for the parts. Play, CrossFade, Clear and the end of a pass all go through Begin, which
 * sets the old playback aside for fading and raises generation_. Handlers run in the middle of
 * Advance, so FireDueEvents and EndPass compare generation_ after calling one and stop once it has
 * changed. PoseOf gives the blended pose, which goes to AddPoses or, with movesNodes, into the
 * nodes.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/core/Time.h"
#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(ClipPlayer)

float ClipPlayer::Duration(std::string_view clip) const { return Has(clip) ? Find(clip)->duration : 0; }

bool ClipPlayer::HasEvent(std::string_view clip, std::string_view event) const {
  return Has(clip) && Find(clip)->HasEvent(event);
}

bool ClipPlayer::Play(std::string_view clip, std::optional<bool> loop) { return CrossFade(clip, 0, loop); }

bool ClipPlayer::CrossFade(std::string_view clip, float seconds, std::optional<bool> loop) {
  const Clip* found = Find(clip);
  if (!found) return false;
  queue_.clear();
  Begin({found, loop.value_or(found->loop)}, seconds);
  return true;
}

bool ClipPlayer::Trigger(std::string_view trigger) {
  // Clips without a trigger hold an empty one, so an empty request would otherwise match the first
  // of them.
  if (!clips || trigger.empty()) return false;
  for (const auto& [name, clip] : clips->clips) {
    if (clip.trigger == trigger) return Play(name);
  }
  return false;
}

bool ClipPlayer::Queue(std::string_view clip, std::optional<bool> loop) {
  const Clip* found = Find(clip);
  if (!found || !IsPlaying()) return Play(clip, loop);
  queue_.push_back({found, loop.value_or(found->loop)});
  return true;
}

void ClipPlayer::Restart() { Begin({current_.clip, current_.loop}, 0); }

void ClipPlayer::Clear(float fadeSeconds) {
  queue_.clear();
  Begin({}, fadeSeconds);
}

void ClipPlayer::Begin(Playback playback, float fadeSeconds) {
  // Clearing comes before setting, so a change from one grey clip to another stays grey.
  if (current_.clip && current_.clip->isGrey) grey = false;
  if (playback.clip && playback.clip->isGrey) grey = true;
  fadingOut_ = std::exchange(current_, playback);
  fadeLeft_ = fadeSeconds_ = fadeSeconds;
  nextEvent_ = 0;
  hasEnded_ = false;
  ++generation_;
}

void ClipPlayer::OnEnable() {
  if (autoplay.empty() || (IsPlaying() && Current() != autoplay)) return;
  if (!Play(autoplay)) throw std::invalid_argument(fmt::format("{} has no clip \"{}\"", GetNode().Path(), autoplay));
}

void ClipPlayer::LateUpdate() {
  const float seconds = speed * (unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
  fadeLeft_ = std::max(fadeLeft_ - seconds, 0.f);
  if (seconds > 0) Advance(seconds);
  if (movesNodes && IsAlive()) MoveNodes();
}

void ClipPlayer::Advance(float seconds) {
  if (!IsPlaying()) return;
  current_.time += seconds;
  // A long frame can hold several passes. With a looping clip of 0.5 s and a step of 1.2 s, the
  // passes start with 1.2, 0.7 and 0.2 s on the clock, and the first two fire all their events
  // before EndPass.
  while (FireDueEvents() && current_.time >= current_.clip->duration && EndPass()) {
  }
}

// False when a handler has replaced the clip or destroyed the player.
bool ClipPlayer::FireDueEvents() {
  const int generation = generation_;
  const std::vector<Clip::Event>& events = current_.clip->events;
  while (nextEvent_ < events.size() && events[nextEvent_].time <= current_.time) {
    onEvent(events[nextEvent_++].name);
    if (generation != generation_ || !IsAlive()) return false;
  }
  return true;
}

// Whether another pass has begun, with the time that was left over.
bool ClipPlayer::EndPass() {
  const Clip& clip = *current_.clip;
  const float leftOver = current_.time - clip.duration;
  Playback next{&clip, true};
  if (!current_.loop) {
    const int generation = generation_;
    // Set before the handler runs, so that IsPlaying is already false inside it.
    hasEnded_ = true;
    onComplete(clip.name);
    if (generation != generation_ || !IsAlive()) return false;
    next.clip = Find(clip.next);
    next.loop = next.clip && next.clip->loop;
  }
  // A queued clip goes before both the repeat and `next`, so it also ends a looping clip.
  if (!queue_.empty()) {
    next = queue_.front();
    queue_.erase(queue_.begin());
  }
  if (!next.clip) return false;
  Begin({next.clip, next.loop, leftOver}, 0);
  return true;
}

const std::vector<ClipPlayer::Part>& ClipPlayer::Parts() {
  if (!clips || !parts_.empty()) return parts_;
  for (const std::string& path : clips->parts) {
    // A set is shared by models that need not have all its parts.
    const Ref<Node> node = path.empty() ? &GetNode() : GetNode().Find(path);
    // A missing part still takes a slot, because Track::part indexes this list. The rest transform
    // is taken once, before MoveNodes first writes to the node.
    parts_.push_back(node ? Part{node, node->LocalPosition(), node->LocalRotation(), node->LocalScale()} : Part{});
  }
  return parts_;
}

Pose ClipPlayer::PoseOf(int part) const {
  const auto of = [part](const Playback& from) { return from.clip ? from.clip->PoseOf(part, from.time) : Pose{}; };
  // With 0.1 s left of a 0.4 s fade, the current clip weighs 0.75. The old clip's time stands
  // still meanwhile, and a fade of 0 never reaches the division.
  return fadeLeft_ > 0 ? Mix(of(fadingOut_), of(current_), 1 - fadeLeft_ / fadeSeconds_) : of(current_);
}

void ClipPlayer::AddPoses(std::vector<PosedPart>& poses) {
  if (movesNodes) return;
  for (int index = 0; const Part& part : Parts()) {
    const int current = index++;
    if (!part.node) continue;
    const Pose pose = PoseOf(current);
    poses.push_back({part.node.Get(), pose.offset, pose.scale, pose.rotation, pose.shown ? pose.alpha : 0});
  }
}

void ClipPlayer::MoveNodes() {
  for (int index = 0; const Part& part : Parts()) {
    const Pose pose = PoseOf(index++);
    if (!part.node) continue;
    // A widget is hidden by a scale of 0, which leaves its own active flag to the screen's code.
    part.node->SetLocalScale(pose.shown ? part.restScale * Vec3(pose.scale, 1) : Vec3(0));
    // Built from the rest position each frame, so offsets do not add up.
    part.node->SetLocalPosition(part.restPosition + Vec3(pose.offset, 0));
    part.node->SetLocalRotation(part.restRotation * EulerRotation({0, 0, pose.rotation}));
  }
}

}  // namespace gw
