#pragma once

#include <memory>
#include <string>

#include "platform/engine/SceneEvent.h"
#include "platform/render/Sprite.h"

namespace Tarvel::OrinUI {

// One row entry of an option window: what the option shows and what its button does.
struct UiOptionBoxData {
    std::shared_ptr<const Render::Sprite> optionIcon;
    std::string optionLabel;
    std::string optionPerk;
    std::shared_ptr<const Render::Sprite> buttonIcon;
    std::string buttonLabel;
    Engine::SceneEvent buttonEvent;
};

}  // namespace Tarvel::OrinUI
