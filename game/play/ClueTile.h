#pragma once

#include <string>

#include "game/play/BaseTile.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/WorldLabel.h"

namespace Crossword {

// The tile of a clue cell: its one or two clues, a separator line between them, and taps on its top
// and bottom halves (`topTapArea`, `bottomTapArea`, set in the template). Repeated taps within the
// repeat-tap window alternate between the cell's two words; the grid manager reads the flags it sends.
class ClueTile : public BaseTile {
    ENGINE_COMPONENT(ClueTile)
public:
    std::string clue1;
    std::string clue2;
    Engine::Ref<UI::WorldLabel> clueText;
    // None until a second clue shows it; LineObject makes it.
    Engine::Ref<Engine::Object> line;
    float repeatTapWindow = 5.0f;
    float repeatTapTimeLeft = 5.0f;
    bool isFirstTap = true;
    bool topWordShownLast = true;
    Engine::Ref<UI::TapArea> topTapArea;
    Engine::Ref<UI::TapArea> bottomTapArea;

    void UpdateTile() override { UpdateClues(); }
    // The clues as one text, "\n\n" between them, and the line on the empty line between.
    void UpdateClues();
    // The separator line, made hidden when the tile has none yet; nullptr on a tile without `parts`.
    Engine::Object* LineObject();
    void OnClickTop();
    void OnClickBottom();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::ScopedSubscription topTap_;
    Engine::ScopedSubscription bottomTap_;
};

}  // namespace Crossword
