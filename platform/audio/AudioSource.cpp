/*
 * Drives one mixer voice per source, taken on the first `Play` and reused afterwards; `voice_` is
 * 0 until then.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/Mixer.h"

namespace Audio {

// `voice_` and `paused_` keep their defaults, so a copy does not control the sound of the source
// it came from.
AudioSource::AudioSource(const AudioSource& o)
    : Engine::Component(o), clip_(o.clip_), channel_(o.channel_), volume_(o.volume_), loop_(o.loop_) {}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (voice_) Mixer::Instance().SetSourceVolume(voice_, volume_);
}

void AudioSource::Play() {
    Mixer& m = Mixer::Instance();
    // Resuming passes on only the voice, so a clip or loop setting changed during the pause waits
    // for a fresh start.
    if (paused_ && voice_) {
        paused_ = false;
        m.Resume(voice_);
        return;
    }
    if (!clip_) return;
    if (!voice_) voice_ = m.NewVoiceId();
    paused_ = false;
    m.Play(voice_, clip_, channel_, volume_, loop_);
}

void AudioSource::PlayOneShot(std::shared_ptr<const Clip> clip) {
    if (!clip) return;
    Mixer::Instance().PlayOneShot(clip, channel_, volume_);
}

void AudioSource::Pause() {
    if (!voice_ || paused_) return;
    paused_ = true;
    Mixer::Instance().Pause(voice_);
}

void AudioSource::Stop() {
    if (!voice_) return;
    paused_ = false;
    Mixer::Instance().Stop(voice_);
}

bool AudioSource::IsPlaying() const { return voice_ && !paused_ && Mixer::Instance().IsPlaying(voice_); }

}  // namespace Audio
