/*
 * Holds the volume and mute of both channels and a table of registered voices, and sends the
 * back-end the product of source and channel volume. Play enters a voice in the table and later
 * calls look it up there, so an id that is not registered never reaches the back-end through them.
 * A voice that ends by itself stays registered until it is stopped, played again or the back-end
 * is changed.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>

#include "platform/audio/SdlBackend.h"
#include "platform/audio/SilentBackend.h"

namespace Audio {

Mixer::Mixer() : backend_(std::make_unique<SilentBackend>()) {}

Mixer& Mixer::Instance() {
    static Mixer mixer;
    return mixer;
}

bool Mixer::OpenDevice() {
    if (auto sdl = SdlBackend::Open()) {
        UseBackend(std::move(sdl));
        return true;
    }
    UseBackend(std::make_unique<SilentBackend>());
    return false;
}

void Mixer::UseBackend(std::unique_ptr<Backend> backend) {
    // The old back-end stops its voices while it still exists. The table is then emptied, because
    // the new back-end knows none of these ids; sounds do not carry over.
    for (const auto& [voice, v] : voices_) backend_->Stop(voice);
    voices_.clear();
    // Null is replaced by a silent back-end, so backend_ can be used everywhere without a check.
    backend_ = backend ? std::move(backend) : std::make_unique<SilentBackend>();
}

void Mixer::SetVolume(Channel c, float volume) {
    channels_[Index(c)].volume = std::clamp(volume, 0.0f, 1.0f);
    Refresh(c);
}

void Mixer::Mute(Channel c) {
    channels_[Index(c)].muted = true;
    Refresh(c);
}

void Mixer::Unmute(Channel c) {
    channels_[Index(c)].muted = false;
    Refresh(c);
}

float Mixer::EffectiveVolume(Channel c) const {
    const ChannelState& s = channels_[Index(c)];
    return s.muted ? 0.0f : s.volume;
}

void Mixer::Refresh(Channel c) {
    for (const auto& [voice, v] : voices_)
        if (v.channel == c) backend_->SetVolume(voice, v.volume * EffectiveVolume(c));
}

void Mixer::Play(int voice, const std::shared_ptr<const Clip>& clip, Channel c, float sourceVolume, bool loop) {
    voices_[voice] = {c, sourceVolume};
    backend_->Play(voice, clip, c, sourceVolume * EffectiveVolume(c), loop);
}

void Mixer::PlayOneShot(const std::shared_ptr<const Clip>& clip, Channel c, float sourceVolume) {
    constexpr int kOneShotVoices = 8;
    // One-shot ids run from -1 down to -8 and then start over, apart from the positive ids of
    // NewVoiceId. The ninth sound takes -1 again and so replaces the first.
    const int voice = -1 - nextOneShot_;
    nextOneShot_ = (nextOneShot_ + 1) % kOneShotVoices;
    Play(voice, clip, c, sourceVolume, false);
}

void Mixer::SetSourceVolume(int voice, float sourceVolume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = sourceVolume;
    backend_->SetVolume(voice, sourceVolume * EffectiveVolume(it->second.channel));
}

void Mixer::Stop(int voice) {
    if (voices_.erase(voice)) backend_->Stop(voice);
}

void Mixer::Pause(int voice) {
    if (voices_.count(voice)) backend_->Pause(voice);
}

void Mixer::Resume(int voice) {
    if (voices_.count(voice)) backend_->Resume(voice);
}

bool Mixer::IsPlaying(int voice) const { return voices_.count(voice) && backend_->IsPlaying(voice); }

}  // namespace Audio
