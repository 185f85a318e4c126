#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/Backend.h"

namespace Audio {

// No sound at all: used headless, in tests and when no audio device opens. It records every call as a
// line ("play 3 click effects 0.5", "stop 3", ...) for tests, and a voice plays until stopped.
class SilentBackend : public Backend {
public:
    bool IsSilent() const override { return true; }
    void Play(int voice, const std::shared_ptr<const Clip>& clip, Channel channel, float volume, bool loop) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    float VolumeOf(int voice) const;

private:
    struct Voice {
        bool playing = false;
        bool paused = false;
        float volume = 0;
    };
    std::vector<std::string> calls_;
    std::map<int, Voice> voices_;
};

}  // namespace Audio
