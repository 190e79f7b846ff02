#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Node.h"

namespace gw {

// Plays one clip at a time, in unscaled time. It behaves the same without a sound device, and falls silent when it is
// hidden or destroyed.
class AudioSource : public Component {
 public:
  // From the start, cutting off what it was playing. Without a clip it only stops.
  void Play();
  void Play(AudioClip newClip);
  // The same, and these set `loop`.
  void PlayLoop(AudioClip newClip) { loop = true, Play(newClip); }
  void PlayOnce(AudioClip newClip) { loop = false, Play(newClip); }
  // Beside `clip`; it plays to its end, whatever becomes of the source.
  void PlayOneShot(AudioClip oneShot) const;
  void Stop();
  bool IsPlaying() const;

  // From 0 to 1, times the listener's.
  float Volume() const { return volume_; }
  void SetVolume(float volume);

  AudioClip clip;
  // Counts from the next Play.
  bool loop = false;
  bool playOnEnable = false;
  GW_FIELDS(clip, loop, playOnEnable, volume_)

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

  float volume_ = 1;
  double endsAt_ = 0;
  Mixer::Ticket ticket_;
};

}  // namespace gw
