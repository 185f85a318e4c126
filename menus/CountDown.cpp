/*
 * A routine waits, steps the count and updates the label until the count reaches zero, then a
 * second routine waits out the end delay and raises the finish event. With the defaults the label
 * goes from 5 to 0 in five seconds and the finish follows a second later.
 */
#include "menus/CountDown.h"

#include <string>

void CountDown::OnStart() {
    currentCount = countDownFrom;
    ShowCount(false);
    if (countDownActive) StartCount();
}

void CountDown::StartCount() { StartRoutine(CountRoutine()); }

Engine::Routine CountDown::CountRoutine() {
    if (!countDownActive) co_return;
    // The flag is tested after each step, so clearing it during a wait still lets that step
    // happen.
    do {
        co_await Engine::Wait::Seconds(countDownTime);
        --currentCount;
        if (currentCount <= 0) {
            countDownActive = false;
            StartRoutine(FinishRoutine());
        }
        onCount.Invoke();
        ShowCount(!displayZero && currentCount <= 0);
    } while (countDownActive);
}

// Running separately lets the last step raise `onCount` and update the label without waiting for
// the end delay.
Engine::Routine CountDown::FinishRoutine() {
    co_await Engine::Wait::Seconds(endDelay);
    onCountDownFinished.Invoke();
}

void CountDown::ShowCount(bool blank) {
    if (UI::Label* text = countDownText.Get()) text->SetText(blank ? std::string() : std::to_string(currentCount));
}
