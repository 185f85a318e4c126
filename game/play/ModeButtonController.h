#pragma once

#include <memory>

#include "game/play/InGameManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace Crossword {

// The play screen's game-mode button: switches the in-game manager between the wise and the quick mode,
// at most once every two seconds after its first use, and shows the mode's icon.
class ModeButtonController : public Engine::Component {
    ENGINE_COMPONENT(ModeButtonController)
public:
    static constexpr float SwitchInterval = 2.0f;

    Engine::Ref<UI::Image> buttonIcon;
    std::shared_ptr<const Render::Sprite> wiseIcon;
    std::shared_ptr<const Render::Sprite> quickIcon;
    Engine::Ref<InGameManager> inGameManager;

    // Bound to the button.
    void SwitchGameMode();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void ShowModeIcon();

    float sinceLastSwitch = 0.0f;
    bool firstSwitchAllowed = false;
};

}  // namespace Crossword
