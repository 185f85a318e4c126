#pragma once

#include <memory>
#include <string>

#include "game/content/PuzzlePackData.h"
#include "menus/ActiveBookButtonPosRecorder.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"

// Authoring aid: copies the active-book card's pattern and colours between its images and a pack
// description, and has the position recorder of the same card load the picture. The running game never
// calls it.
class ActiveBookPatternRecorder : public Engine::Component {
    ENGINE_COMPONENT(ActiveBookPatternRecorder)
public:
    std::shared_ptr<Crossword::PuzzlePackData> puzzlePackData;
    Engine::Ref<UI::Image> sliderBack;
    Engine::Ref<UI::Image> buttonBack;
    Engine::Ref<UI::Image> pattern;
    Engine::Ref<ActiveBookButtonPosRecorder> activeBookButtonPosRecorder;

    void LoadPattern();
    // The pattern is stored as the resource path it was loaded from: a sprite does not know its path.
    void SavePattern();

private:
    std::string loadedPatternPath_;
    std::shared_ptr<const Render::Sprite> loadedPattern_;
};
