#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/play/BaseTile.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/WorldLabel.h"
#include "toolkit/theme/ColorLink.h"
#include "toolkit/theme/ColorLinkRichText.h"

namespace Crossword {

// The tile of a letter cell: its letter, its idle, correct or wrong colours, the cursor of the selected
// cell, the highlight of the selected word and the arrows of the words that start on it. The template
// sets the references; a tap on `tapArea` is a `Click`. The cursor, the highlight and the arrows are
// made by `parts` when first needed, so most tiles of a grid never have them.
class BlankTile : public BaseTile {
    ENGINE_COMPONENT(BlankTile)
public:
    bool isSelected = false;
    bool isHighlighted = false;
    bool isCorrect = false;
    bool isSetByUser = false;

    Engine::Ref<UI::WorldLabel> letterValueText;
    Engine::Ref<UI::SpriteRenderer> tileBackground;
    // None until first shown; CursorObject and HighlightObject make them.
    Engine::Ref<Engine::Object> cursorObj;
    Engine::Ref<Engine::Object> highlightObj;
    std::vector<std::string> arrows;
    // None on a tile that shows no arrow: UpdateArrows makes the holder and the arrows it shows.
    Engine::Ref<Engine::Object> arrowHolder;
    Engine::Ref<Engine::Object> arrowRight;
    Engine::Ref<Engine::Object> arrowRightDown;
    Engine::Ref<Engine::Object> arrowDown;
    Engine::Ref<Engine::Object> arrowDownRight;
    Engine::Ref<TavTools::TavTheme::ColorLink> colorLinkBg;
    Engine::Ref<TavTools::TavTheme::ColorLinkRichText> colorLinkText;
    // Set with the parts they belong to; no tile behaviour uses them.
    Engine::Ref<UI::SpriteRenderer> cursorSprite;
    Engine::Ref<UI::SpriteRenderer> highlightSprite;
    Engine::Ref<TavTools::TavTheme::ColorLink> colorLinkCursor;
    Engine::Ref<TavTools::TavTheme::ColorLink> colorLinkHighlight;
    Engine::Ref<UI::TapArea> tapArea;

    // Cursor and highlight from the selection, colours from the letter's state.
    void UpdateTile() override;
    // Raises OnTileClicked with this cell and all three flags true.
    void Click();
    // Shows the arrows named in `arrows` and destroys the others, so it runs once per tile.
    void UpdateArrows();
    // The part, made hidden when the tile has none yet; nullptr on a tile without `parts`. A new cursor
    // takes the tile theme's "cursor" colour, a new highlight the active theme's.
    Engine::Object* CursorObject();
    Engine::Object* HighlightObject();
    Engine::Object* ArrowHolder();
    // "r", "rd", "d" or "dr"; nullptr for another code.
    Engine::Object* ArrowObject(std::string_view code);
    void PlayFeedback_Selected();
    void OnFeedbackComplete();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void ColorCursor();
    Engine::Object* MakePart(Engine::Ref<Engine::Object>& slot, TileParts::Part part, Engine::Object* parent);

    Engine::ScopedSubscription tap_;
};

}  // namespace Crossword
