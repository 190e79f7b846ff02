#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/ClipSet.h"
#include "engine/core/Signal.h"
#include "engine/render/Visual.h"

namespace gw {

// Plays the clips of a set on the named parts below its node: skeletal and frame animation alike. Time and events run
// while it is active, with a window or without. Poses only change what is drawn, never the nodes, so the rules see the
// same positions either way.
class ClipPlayer : public SortingGroup {
 public:
  bool Has(std::string_view clip) const { return Find(clip) != nullptr; }
  // 0 for a missing clip.
  float Duration(std::string_view clip) const;
  bool HasEvent(std::string_view clip, std::string_view event) const;

  // Starts the clip from its beginning, also when it is playing, and drops the queue and the old clip's pending events.
  // It loops as its description says, unless told. For a missing clip these change nothing and give false.
  bool Play(std::string_view clip, std::optional<bool> loop = {});
  bool CrossFade(std::string_view clip, float seconds, std::optional<bool> loop = {});
  // Plays the clip that names this trigger.
  bool Trigger(std::string_view trigger);
  // Plays the clip when the current pass and all queued before have ended.
  bool Queue(std::string_view clip, std::optional<bool> loop = {});
  void Restart();
  // Back to the template's pose, with no further events.
  void Clear(float fadeSeconds = 0);

  // Empty after Clear. A clip that has ended stays current, in its last pose.
  std::string_view Current() const { return current_.clip ? current_.clip->name : std::string_view(); }
  bool IsPlaying() const { return current_.clip && !hasEnded_; }
  bool IsLooping() const { return current_.loop; }

  // Once a pass each, however long a frame is. Handlers may change the clip.
  Signal<const std::string&> onEvent;
  // With the name of a clip that has played to its end and does not loop.
  Signal<const std::string&> onComplete;

  const ClipSet* clips = nullptr;
  // Starts whenever the node is shown, unless another clip is under way.
  std::string autoplay;
  float speed = 1;
  bool unscaledTime = false;
  // For widgets, which the camera does not draw: poses are written to the parts' nodes every frame.
  bool movesNodes = false;
  GW_FIELDS_AFTER(SortingGroup, clips, autoplay, speed, unscaledTime, movesNodes)

  void AddPoses(std::vector<PosedPart>& poses) override;
  bool IsDrawable() const override { return !movesNodes; }

 private:
  struct Playback {
    const Clip* clip = nullptr;
    bool loop = false;
    float time = 0;
  };
  struct Part {
    Ref<Node> node;
    Vec3 restPosition;
    Quat restRotation;
    Vec3 restScale;
  };

  void OnEnable() override;
  void LateUpdate() override;
  const Clip* Find(std::string_view clip) const { return clips ? clips->FindClip(clip) : nullptr; }
  void Begin(Playback playback, float fadeSeconds);
  void Advance(float seconds);
  bool FireDueEvents();
  bool EndPass();
  const std::vector<Part>& Parts();
  Pose PoseOf(int part) const;
  void MoveNodes();

  Playback current_;
  Playback fadingOut_;
  std::vector<Playback> queue_;
  float fadeSeconds_ = 0;
  float fadeLeft_ = 0;
  size_t nextEvent_ = 0;
  bool hasEnded_ = false;
  // Changes whenever the clip is replaced, which tells that a handler has done so.
  int generation_ = 0;
  std::vector<Part> parts_;
};

}  // namespace gw
