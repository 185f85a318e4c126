#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/WorldLabel.h"

// Lays out the two clues of a clue cell as two stacked text blocks, each on its own background, in one
// font size: the size that `measureText` (an auto-sizing label with both clues) fits in the tile.
// The template sets the fields; the scene decides when to call the two operations.
class TileClue : public Engine::Component {
    ENGINE_COMPONENT(TileClue)
public:
    Engine::Ref<Engine::Object> values;
    Engine::Ref<Engine::Object> clues;
    std::string value;
    Engine::Ref<UI::WorldLabel> valueText;
    std::string clue1;
    std::string clue2;
    // Only measures; hidden again once the blocks are laid out.
    Engine::Ref<UI::WorldLabel> measureText;
    Engine::Ref<UI::WorldLabel> clue1Text;
    Engine::Ref<UI::WorldLabel> clue2Text;
    Engine::Ref<Engine::Object> clue1Background;
    Engine::Ref<Engine::Object> clue2Background;

    void UpdateValues();
    // Each block is as high as its own lines plus half a line, with the measured text's line height; the
    // first starts at the top of the tile (y = 0.5), the second right below it.
    void UpdateClues();

private:
    // Gives the block its text and size below `top`; returns its height.
    static float PlaceBlock(UI::WorldLabel& text, Engine::Object* background, const std::string& clue, float fontSize,
                            float width, float lineHeight, float top);
};
