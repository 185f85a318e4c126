#pragma once

#include <map>
#include <memory>

#include "platform/audio/Backend.h"

struct Mix_Chunk;

namespace Audio {

// SDL2_mixer on the default audio device. Clips are decoded to chunks once and kept per clip.
class SdlBackend : public Backend {
public:
    // None, and a log line, when no audio device opens.
    static std::unique_ptr<SdlBackend> Open();
    ~SdlBackend() override;

    bool IsSilent() const override { return false; }
    void Play(int voice, const std::shared_ptr<const Clip>& clip, Channel channel, float volume, bool loop) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

private:
    SdlBackend() = default;
    Mix_Chunk* ChunkOf(const std::shared_ptr<const Clip>& clip);
    int ChannelOf(int voice) const;

    std::map<const Clip*, std::pair<std::shared_ptr<const Clip>, Mix_Chunk*>> chunks_;
    std::map<int, int> voiceChannels_;
};

}  // namespace Audio
