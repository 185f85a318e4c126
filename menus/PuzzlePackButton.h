#pragma once

#include <memory>

#include "game/content/GameState.h"
#include "game/content/PuzzlePackData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/variables/Variable.h"

namespace Crossword {

// The home card of the pack to continue: name, progress in per cent, completed count, colour and icon.
// A tap opens the pack the card shows. `gameState` and
// `selectedUIState` outlive the scene.
class PuzzlePackButton : public Engine::Component {
    ENGINE_COMPONENT(PuzzlePackButton)
public:
    Variables::StringVariable* selectedUIState = nullptr;
    GameState* gameState = nullptr;
    std::shared_ptr<PuzzlePackData> puzzlePackData;
    Engine::Ref<::UI::Image> iconImage;
    Engine::Ref<::UI::Image> titleBackground;
    Engine::Ref<::UI::Label> titleText;
    Engine::Ref<::UI::Label> puzzleStatusText;
    Engine::Ref<::UI::Label> puzzleCompleteRatioText;

    void UpdateButton();
    void OnClick();

protected:
    void OnStart() override;
};

}  // namespace Crossword
