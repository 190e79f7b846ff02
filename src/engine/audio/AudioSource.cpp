/*
 * Starts and stops a clip through the shared Mixer, and judges from the clock alone whether it
 * still plays. Play ends the old playing first, then keeps the ticket by which Stop and SetVolume
 * reach the new one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/PlayingSources.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/scene/Registry.h"

namespace gw {

GW_COMPONENT(AudioSource)

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Play() {
  Stop();
  if (!clip) return;
  // A clip of 2 seconds started at 10 ends at 12; a loop never runs out by itself.
  endsAt_ = loop ? INFINITY : Time::UnscaledNow() + clip.Duration();
  ticket_ = Mixer::Instance().Play(clip, volume_, loop);
  PlayingSources::Instance().Add(*this);
}

void AudioSource::Play(AudioClip newClip) {
  clip = newClip;
  Play();
}

void AudioSource::PlayOneShot(AudioClip oneShot) const { Mixer::Instance().Play(oneShot, volume_, false); }

void AudioSource::Stop() {
  endsAt_ = 0;
  // The ticket is emptied as it is handed over, so a second Stop names no channel.
  if (Mixer* mixer = Mixer::IfExists()) mixer->Stop(std::exchange(ticket_, {}));
}

bool AudioSource::IsPlaying() const { return Time::UnscaledNow() < endsAt_; }

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  Mixer::Instance().SetVolume(ticket_, volume_);
}

}  // namespace gw
