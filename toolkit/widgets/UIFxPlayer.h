#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "toolkit/widgets/FeedbackPlayer.h"
#include "toolkit/widgets/FxTrigger.h"

// Plays a feedback (a vibration, a sound) at one moment of its object: a tap, a press, a release, or the
// component being enabled or disabled. It takes only the pointer event it plays on, so it does not take
// other events from the handlers above it. Without a feedback player it does nothing.
class UIFxPlayer : public Engine::Component, public UI::PointerHandler {
    ENGINE_COMPONENT(UIFxPlayer)
public:
    FxTrigger eventType = FxTrigger::OnClicked;
    Engine::Ref<Feedback::FeedbackPlayer> hapticPlayer;

    void Play();

    std::uint32_t HandledPointerEvents() const override;
    void OnPointerClick(const UI::PointerEventData&) override { PlayOn(FxTrigger::OnClicked); }
    void OnPointerDown(const UI::PointerEventData&) override { PlayOn(FxTrigger::OnPressedDown); }
    void OnPointerUp(const UI::PointerEventData&) override { PlayOn(FxTrigger::OnPressedUp); }

protected:
    void OnEnable() override { PlayOn(FxTrigger::OnActivated); }
    void OnDisable() override { PlayOn(FxTrigger::OnDeactivated); }

private:
    void PlayOn(FxTrigger moment) {
        if (eventType == moment) Play();
    }
};
