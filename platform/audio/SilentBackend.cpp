/*
 * Plays nothing, but writes each command down as a line of text and keeps a small state for each
 * voice, from which the queries answer. The line is added even when the voice is unknown, whereas
 * pause, resume and volume change state only for a voice that Play has entered. Queries add no
 * line.
 */
#include "platform/audio/SilentBackend.h"

#include <charconv>

namespace Audio {

namespace {
std::string Number(float v) {
    char buf[32];
    // Without a format, to_chars writes the shortest text that reads back as the same float,
    // whatever the locale: 0.5 gives "0.5" and 1.0 gives "1". It adds no terminator, so r.ptr
    // marks the end.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
}  // namespace

void SilentBackend::Play(int voice, const std::shared_ptr<const Clip>& clip, Channel channel, float volume, bool loop) {
    calls_.push_back("play " + std::to_string(voice) + " " + (clip ? clip->Name() : std::string("(none)")) + " " +
                     (channel == Channel::Music ? "music " : "effects ") + Number(volume) + (loop ? " loop" : ""));
    // Playing an id again replaces its whole entry, which also clears a pause.
    voices_[voice] = {true, false, volume};
}

void SilentBackend::Stop(int voice) {
    calls_.push_back("stop " + std::to_string(voice));
    voices_.erase(voice);
}

void SilentBackend::Pause(int voice) {
    calls_.push_back("pause " + std::to_string(voice));
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void SilentBackend::Resume(int voice) {
    calls_.push_back("resume " + std::to_string(voice));
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}

void SilentBackend::SetVolume(int voice, float volume) {
    calls_.push_back("volume " + std::to_string(voice) + " " + Number(volume));
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

bool SilentBackend::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.playing && !it->second.paused;
}

float SilentBackend::VolumeOf(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

}  // namespace Audio
