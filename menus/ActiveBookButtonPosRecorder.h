#pragma once

#include <memory>

#include "game/content/PuzzlePackData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"

// Authoring aid: copies the active-book card's picture placement between `iconImage` and a pack
// description. The running game never calls it.
class ActiveBookButtonPosRecorder : public Engine::Component {
    ENGINE_COMPONENT(ActiveBookButtonPosRecorder)
public:
    std::shared_ptr<Crossword::PuzzlePackData> puzzlePackData;
    Engine::Ref<UI::Image> iconImage;

    void LoadIcon();
    void LoadIconAndPosition();
    void SavePosition();
};
