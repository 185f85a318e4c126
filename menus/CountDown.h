#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneEvent.h"
#include "platform/ui/Label.h"

// An integer that counts down from `countDownFrom`, one step every `countDownTime` seconds, raising
// `onCount` at each step and `onCountDownFinished` `endDelay` seconds after reaching zero.
class CountDown : public Engine::Component {
    ENGINE_COMPONENT(CountDown)
public:
    int countDownFrom = 5;
    float countDownTime = 1.0f;
    bool countDownActive = true;
    float endDelay = 1.0f;
    // When clear, zero and below reached by a step show as an empty text.
    bool displayZero = true;
    Engine::Ref<UI::Label> countDownText;
    Engine::SceneEvent onCount;
    Engine::SceneEvent onCountDownFinished;

    // Neither resets the count nor sets `countDownActive`: after a finished count it ends at once, and
    // during a running one it adds a second routine stepping alongside.
    void StartCount();

protected:
    void OnStart() override;

private:
    Engine::Routine CountRoutine();
    Engine::Routine FinishRoutine();
    void ShowCount(bool blank);

    int currentCount = 0;
};
