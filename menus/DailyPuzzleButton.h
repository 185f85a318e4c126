#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"

namespace Crossword::UI {

// One daily puzzle of the selected day: its progress, a star when completed, a lock while the day's
// third puzzle is closed.
class DailyPuzzleButton : public Engine::Component {
    ENGINE_COMPONENT(DailyPuzzleButton)
public:
    // The puzzle's kind index, or -1 when the button is locked.
    using PuzzleButtonClickHandler = Engine::Event<int>;

    int index = 0;
    bool isLocked = false;
    bool isCompleted = false;
    float progress = 0.0f;
    Engine::Ref<Engine::Object> lockIcon;
    Engine::Ref<Engine::Object> starIcon;
    Engine::Ref<Engine::Object> progressIcon;
    Engine::Ref<::UI::Image> progressFill;
    Engine::Ref<::UI::Image> faceImage;
    Engine::Ref<::UI::Image> backImage;
    Engine::Color buttonFaceColor = Engine::Color::White();
    Engine::Color buttonBgColor = Engine::Color::White();
    Engine::Color lockedFaceColor = Engine::Color::White();
    Engine::Color lockedBgColor = Engine::Color::White();
    PuzzleButtonClickHandler OnClickEvent;

    void UpdateButton();
    void OnClick();

protected:
    void OnEnable() override { UpdateButton(); }
};

}  // namespace Crossword::UI
