/*
 * Plays queued words strictly one at a time. AddWordToQueue and OnWordFxEnded both go through
 * PlayNextWordFx, which returns at once while isPlaying is set, starts the front word, or
 * announces that the queue is empty. The end of each animation sequence drives the next step.
 */
#include "game/play/CorrectWordFxManager.h"

#include <cstddef>
#include <utility>

#include "platform/log/Log.h"
#include "platform/text/Utf8.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"

namespace {

constexpr float kFadeInSeconds = 0.3f;
constexpr float kStaySeconds = 0.25f;
constexpr float kStayPerCharacter = 0.05f;
constexpr float kFadeOutSeconds = 0.1f;

}  // namespace

void CorrectWordFxManager::AddWordToQueue(std::string word) {
    wordQueue.push(std::move(word));
    PlayNextWordFx();
}

void CorrectWordFxManager::PlayNextWordFx() {
    if (isPlaying) return;
    if (wordQueue.empty()) {
        isPlaying = false;
        // isPlaying is already false here, so a word added by a listener of this event starts
        // immediately.
        onWordFxFinished.Invoke();
        return;
    }
    // Set before the listeners run, so a word they add waits for this one.
    isPlaying = true;
    onWordFxStarted.Invoke();

    const std::string& word = wordQueue.front();
    Engine::Object* banner = wordFX.Get();
    UI::Label* label = nullptr;
    Engine::Ref<UI::CanvasGroup> group;
    if (banner) {
        banner->SetActive(true);
        label = banner->GetComponentInChildren<UI::Label>(true);
        group = banner->GetComponent<UI::CanvasGroup>();
    }
    // Counts characters, not bytes, so accented letters do not lengthen the stay. The label's own
    // count replaces it when there is a label.
    std::size_t length = Text::Utf8::Length(word);
    if (label) {
        label->SetText(word);
        length = label->TextLength();
    }
    if (!label || !group) {
        // The word still takes its time, so the queue and the events go on as in a complete scene.
        Engine::Log::Error("CorrectWordFxManager: wordFX needs a label and a canvas group.");
    }

    // The group is checked on each use, because the banner may go away while the sequence is still
    // running.
    auto alpha = [group] { return group ? group->Alpha() : 0.0f; };
    auto setAlpha = [group](float a) {
        if (group) group->SetAlpha(a);
    };
    // A five-letter word takes 0.3 + (5 * 0.05 + 0.25) + 0.1 = 0.9 seconds.
    Tween::Sequence()
        .Append(Tween::To<float>(alpha, setAlpha, 1.0f, kFadeInSeconds))
        .AppendInterval(static_cast<float>(length) * kStayPerCharacter + kStaySeconds)
        .Append(Tween::To<float>(alpha, setAlpha, 0.0f, kFadeOutSeconds))
        .OnComplete([this] { OnWordFxEnded(); })
        .SetTarget(this);
}

void CorrectWordFxManager::OnWordFxEnded() {
    if (Engine::Object* banner = wordFX.Get()) banner->SetActive(false);
    // The finished word must leave and isPlaying must be cleared before the next call; otherwise
    // the same word would play again, or the call would return without doing anything.
    if (!wordQueue.empty()) wordQueue.pop();
    isPlaying = false;
    PlayNextWordFx();
}
