#pragma once

#include <array>
#include <map>
#include <memory>

#include "platform/audio/Backend.h"
#include "platform/audio/Channel.h"

namespace Audio {

// The process's mixer: the music and effects channels with a volume (0..1) and a mute that remembers the
// volume it silenced, over a back-end (silent until a device is opened). Sources register their voices
// here so channel changes reach the sounds already playing.
class Mixer {
public:
    static Mixer& Instance();

    // Tries the default audio device; false (and a silent back-end) when none opens.
    bool OpenDevice();
    void UseBackend(std::unique_ptr<Backend> backend);
    Backend& GetBackend() { return *backend_; }
    bool IsSilent() const { return backend_->IsSilent(); }

    float Volume(Channel c) const { return channels_[Index(c)].volume; }
    void SetVolume(Channel c, float volume);
    bool IsMuted(Channel c) const { return channels_[Index(c)].muted; }
    void Mute(Channel c);
    void Unmute(Channel c);
    // Volume after mute.
    float EffectiveVolume(Channel c) const;

    // Voices, for sources.
    int NewVoiceId() { return ++lastVoice_; }
    void Play(int voice, const std::shared_ptr<const Clip>& clip, Channel c, float sourceVolume, bool loop);
    // A sound that overlaps the others (up to eight at once; the oldest is cut off after that).
    void PlayOneShot(const std::shared_ptr<const Clip>& clip, Channel c, float sourceVolume);
    void SetSourceVolume(int voice, float sourceVolume);
    void Stop(int voice);
    void Pause(int voice);
    void Resume(int voice);
    bool IsPlaying(int voice) const;

private:
    Mixer();
    static std::size_t Index(Channel c) { return c == Channel::Music ? 0 : 1; }
    void Refresh(Channel c);

    struct ChannelState {
        float volume = 1.0f;
        bool muted = false;
    };
    struct VoiceState {
        Channel channel;
        float volume;
    };
    std::unique_ptr<Backend> backend_;
    std::array<ChannelState, 2> channels_{};
    std::map<int, VoiceState> voices_;
    int lastVoice_ = 0;
    int nextOneShot_ = 0;
};

}  // namespace Audio
