#pragma once

#include <string>

#include "menus/GameManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

// The home card of the active book: the continue pack's picture, title, progress and colours, laid out
// as its description says. Redraws only when the continue pack's name changes.
class ActiveBookButton : public Engine::Component {
    ENGINE_COMPONENT(ActiveBookButton)
public:
    Engine::Ref<Crossword::GameManager> gameManager;
    Engine::Ref<UI::Slider> progressSlider;
    Engine::Ref<UI::Label> bookTitle;
    Engine::Ref<UI::Label> bookProgress;
    Engine::Ref<UI::Image> bookImage;
    Engine::Ref<UI::Image> sliderBackImage;
    Engine::Ref<UI::Image> buttonBack;
    Engine::Ref<UI::Image> pattern;

    void DecorateButton();
    // Waits for the end of the frame, then draws the card.
    Engine::Routine DecorateRoutine();

    // "% " and the progress in whole per cent, rounded up.
    static std::string ProgressText(float packProgress);

protected:
    void OnEnable() override;

private:
    std::string decoratedPackName_;
};
