#pragma once

#include <memory>

#include "game/content/PuzzlePackData.h"
#include "menus/PuzzlePackButton.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Crossword {

// A small button that puts its own pack on the home pack card.
class PuzzlePackSelectionButton : public Engine::Component {
    ENGINE_COMPONENT(PuzzlePackSelectionButton)
public:
    std::shared_ptr<PuzzlePackData> puzzlePackData;
    Engine::Ref<PuzzlePackButton> puzzlePackButton;
    Engine::Ref<::UI::Image> iconImage;
    Engine::Ref<::UI::Image> titleBackground;
    Engine::Ref<::UI::Label> titleText;

    void UpdateButton();
    void OnClick();

protected:
    void OnStart() override { UpdateButton(); }
};

}  // namespace Crossword
