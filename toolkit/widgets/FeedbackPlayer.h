#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "toolkit/widgets/HapticType.h"

namespace Feedback {

// One step of a feedback: a sound played through an audio source of the scene (its clip, channel, volume
// and looping are the source's), or a haptic pattern.
struct FeedbackItem {
    enum class Kind { Sound, Haptic };

    Kind kind = Kind::Haptic;
    Engine::Ref<Audio::AudioSource> source;
    HapticType haptic = HapticType::Selection;

    static FeedbackItem Sound(Audio::AudioSource& source) {
        return {Kind::Sound, Engine::Ref<Audio::AudioSource>(source), {}};
    }
    static FeedbackItem Haptic(HapticType type) { return {Kind::Haptic, {}, type}; }
};

// A feedback configured in the scene: click feedback (a vibration, a sound), or a music track. Playing
// runs every item in list order. A sound that was paused resumes; `Initialization` rewinds the sounds so
// the next play starts them from the beginning. Sources that are gone are skipped.
class FeedbackPlayer : public Engine::Component {
    ENGINE_COMPONENT(FeedbackPlayer)
public:
    std::vector<FeedbackItem> feedbacks;

    void Initialization();
    void PlayFeedbacks();
    void PauseFeedbacks();
    void StopFeedbacks();
    // How many times PlayFeedbacks ran.
    int PlayCount() const { return playCount_; }

private:
    int playCount_ = 0;
};

}  // namespace Feedback
