#pragma once

#include <queue>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneEvent.h"

// Shows solved words one after another in a banner: each fades in over 0.3 s, stays 0.25 s plus 0.05 s
// per character and fades out over 0.1 s; words that come while one shows wait in the queue. The
// banner belongs to the scene; its animation ends with this component.
class CorrectWordFxManager : public Engine::Component {
    ENGINE_COMPONENT(CorrectWordFxManager)
public:
    // The banner: carries a label (on itself or below it) and a canvas group whose alpha fades.
    Engine::Ref<Engine::Object> wordFX;
    // Once per word as it starts.
    Engine::SceneEvent onWordFxStarted;
    // Once the queue has run empty.
    Engine::SceneEvent onWordFxFinished;
    bool isPlaying = false;
    // The word at the head is the one on show; it leaves the queue when its fade-out ends.
    std::queue<std::string> wordQueue;

    void AddWordToQueue(std::string word);

private:
    void PlayNextWordFx();
    void OnWordFxEnded();
};
