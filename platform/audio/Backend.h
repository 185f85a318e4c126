#pragma once

#include <memory>

#include "platform/audio/Channel.h"
#include "platform/audio/Clip.h"

namespace Audio {

// Where sound goes. A voice is one playing clip of one source, named by the source's id. Volumes are
// final (source volume times channel volume, 0 when muted).
class Backend {
public:
    virtual ~Backend() = default;
    virtual bool IsSilent() const = 0;
    virtual void Play(int voice, const std::shared_ptr<const Clip>& clip, Channel channel, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
};

}  // namespace Audio
