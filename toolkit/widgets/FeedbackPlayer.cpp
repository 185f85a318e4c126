#include "toolkit/widgets/FeedbackPlayer.h"

#include "toolkit/widgets/Haptics.h"

namespace Feedback {

void FeedbackPlayer::Initialization() { StopFeedbacks(); }

void FeedbackPlayer::PlayFeedbacks() {
    ++playCount_;
    for (const FeedbackItem& item : feedbacks) {
        if (item.kind == FeedbackItem::Kind::Haptic) {
            Haptics::Play(item.haptic);
        } else if (item.source) {
            item.source->Play();
        }
    }
}

void FeedbackPlayer::PauseFeedbacks() {
    for (const FeedbackItem& item : feedbacks)
        if (item.kind == FeedbackItem::Kind::Sound && item.source) item.source->Pause();
}

void FeedbackPlayer::StopFeedbacks() {
    for (const FeedbackItem& item : feedbacks)
        if (item.kind == FeedbackItem::Kind::Sound && item.source) item.source->Stop();
}

}  // namespace Feedback
