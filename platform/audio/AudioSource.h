#pragma once

#include <memory>

#include "platform/audio/Channel.h"
#include "platform/audio/Clip.h"
#include "platform/engine/Component.h"

namespace Audio {

// Plays a clip on one mixer channel. Play starts it from the beginning; Pause keeps the place and Play
// after a pause resumes; Rewind stops it so the next Play starts over. Disabling or destroying the source
// stops its sound.
class AudioSource : public Engine::Component {
    ENGINE_COMPONENT(AudioSource)
public:
    AudioSource() = default;
    AudioSource(const AudioSource& o);

    const std::shared_ptr<const Clip>& GetClip() const { return clip_; }
    void SetClip(std::shared_ptr<const Clip> clip) { clip_ = std::move(clip); }
    Channel GetChannel() const { return channel_; }
    void SetChannel(Channel c) { channel_ = c; }
    float Volume() const { return volume_; }
    void SetVolume(float v);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    void Play();
    void PlayOneShot(std::shared_ptr<const Clip> clip);
    void Pause();
    void Stop();
    void Rewind() { Stop(); }
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    std::shared_ptr<const Clip> clip_;
    Channel channel_ = Channel::Effects;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool paused_ = false;
    int voice_ = 0;
};

}  // namespace Audio
