#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerHandler.h"
#include "toolkit/theme/UIColorLink.h"

namespace Crossword {

class WordCluePanelController;

// One letter box of the clue panel: the letter of one cell of the selected word, a cursor mark, and a
// tap that moves the grid's cursor to that cell. A copy of a box refers to its own label, cursor and
// links (a copy's references inside the copied box point into the copy).
class WordPanelCell : public Engine::Component, public UI::PointerHandler {
    ENGINE_COMPONENT(WordPanelCell)
public:
    Engine::Ref<UI::Label> letterValueText;
    Engine::Ref<Engine::Object> cursor;
    // The grid index of the cell the box shows.
    int cellIndex = 0;
    Engine::Ref<WordCluePanelController> panelController;
    Engine::Ref<TavTools::TavTheme::UIColorLink> colorLinkBg;
    // On the letter; no code changes its key.
    Engine::Ref<TavTools::TavTheme::UIColorLink> colorLinkText;

    // The letter, or an empty box for an empty text.
    void SetLetterValue(std::string_view letter);
    // Asks the panel to move the grid's cursor to this box's cell; the box's tap.
    void OnClick();
    // After `delay` seconds a pop: up to 1.35 times its size in 0.1 s, then back in 0.1 s.
    void RunCorrectWordFX(float delay);

    std::uint32_t HandledPointerEvents() const override { return UI::PointerClick; }
    void OnPointerClick(const UI::PointerEventData&) override { OnClick(); }
};

}  // namespace Crossword
