/*
 * Draws a letter cell from flags that its owner sets beforehand. UpdateTile turns the selection
 * and letter flags into visible parts and style keys, and UpdateArrows does the same for the arrow
 * codes. Both reach optional parts through MakePart, which fills an empty reference on first use
 * and afterwards returns the same object. Taps travel the other way, from the tap area through
 * Click to the tile's event.
 */
#include "game/play/BlankTile.h"

#include <string_view>

#include "platform/engine/World.h"

namespace Crossword {
namespace {

void Show(Engine::Object* object, bool visible) {
    if (object) object->SetActive(visible);
}

struct ArrowKind {
    std::string_view code;
    Engine::Ref<Engine::Object> BlankTile::*slot;
    TileParts::Part part;
};

// Ties each arrow code to the member that holds its object and the part that makes it. A new arrow
// needs a row here, or ArrowObject returns nullptr for its code and UpdateArrows never hides or
// destroys it.
constexpr ArrowKind kArrows[] = {{"r", &BlankTile::arrowRight, TileParts::Part::ArrowRight},
                                 {"rd", &BlankTile::arrowRightDown, TileParts::Part::ArrowRightDown},
                                 {"d", &BlankTile::arrowDown, TileParts::Part::ArrowDown},
                                 {"dr", &BlankTile::arrowDownRight, TileParts::Part::ArrowDownRight}};

// The style keys of the three letter states, spelled out so that redrawing a tile builds no text.
struct StateKeys {
    std::string_view back;
    std::string_view text;
};
constexpr StateKeys kIdle{"grid_cell_blank_back_idle", "grid_cell_blank_text_idle"};
constexpr StateKeys kCorrect{"grid_cell_blank_back_correct", "grid_cell_blank_text_correct"};
constexpr StateKeys kWrong{"grid_cell_blank_back_wrong", "grid_cell_blank_text_wrong"};

}  // namespace

void BlankTile::OnCreate() {
    if (tapArea) tap_ = tapArea->OnTap.Add([this] { Click(); });
}

void BlankTile::OnEnable() {
    if (tileBackground) tileBackground->SetSortingLayerName("Cells");
}

void BlankTile::OnStart() { ColorCursor(); }

void BlankTile::ColorCursor() {
    if (!cursorObj || !tileTheme) return;
    if (auto* sprite = cursorObj->GetComponent<UI::SpriteRenderer>())
        sprite->SetColor(tileTheme->GetTileColor("cursor").background);
}

Engine::Object* BlankTile::MakePart(Engine::Ref<Engine::Object>& slot, TileParts::Part part, Engine::Object* parent) {
    // A reference already set, by the template or by an earlier call, wins, so repeated calls make
    // no second copy.
    if (Engine::Object* existing = slot.Get()) return existing;
    if (!parts || !parent) return nullptr;
    Engine::Object& made = parts->Make(part, *parent);
    slot = &made;
    return &made;
}

Engine::Object* BlankTile::CursorObject() {
    // Remembered before MakePart fills the reference, so that the sprite lookup and the colouring
    // run only for a newly made cursor. One that was there from the start is coloured by OnStart
    // instead.
    const bool had = static_cast<bool>(cursorObj);
    Engine::Object* cursor = MakePart(cursorObj, TileParts::Part::Cursor, &GetObject());
    if (cursor && !had) {
        cursorSprite = cursor->GetComponent<UI::SpriteRenderer>();
        ColorCursor();
    }
    return cursor;
}

Engine::Object* BlankTile::HighlightObject() {
    const bool had = static_cast<bool>(highlightObj);
    Engine::Object* highlight = MakePart(highlightObj, TileParts::Part::Highlight, &GetObject());
    if (highlight && !had) {
        highlightSprite = highlight->GetComponent<UI::SpriteRenderer>();
        colorLinkHighlight = highlight->GetComponent<TavTools::TavTheme::ColorLink>();
    }
    return highlight;
}

Engine::Object* BlankTile::ArrowHolder() { return MakePart(arrowHolder, TileParts::Part::ArrowHolder, &GetObject()); }

Engine::Object* BlankTile::ArrowObject(std::string_view code) {
    for (const ArrowKind& kind : kArrows)
        if (kind.code == code) {
            Engine::Ref<Engine::Object>& slot = this->*kind.slot;
            // The holder is asked for only when the arrow itself has to be made, so looking up an
            // existing arrow creates nothing.
            return slot ? slot.Get() : MakePart(slot, kind.part, ArrowHolder());
        }
    return nullptr;
}

void BlankTile::UpdateTile() {
    // Hides through the plain references, not through CursorObject and HighlightObject, which
    // would make the parts on tiles that never show them.
    Show(cursorObj.Get(), false);
    Show(highlightObj.Get(), false);
    // isCorrect counts only once isSetByUser is true; until then the tile looks idle whatever
    // isCorrect says.
    const StateKeys& keys = !isSetByUser ? kIdle : isCorrect ? kCorrect : kWrong;
    if (colorLinkBg) colorLinkBg->SetActiveStyleKey(keys.back);
    if (colorLinkText) colorLinkText->SetActiveStyleKey(keys.text);
    if (isSelected) {
        Show(HighlightObject(), true);
        Show(CursorObject(), true);
        PlayFeedback_Selected();
    } else if (isHighlighted) {
        Show(HighlightObject(), true);
    }
}

void BlankTile::Click() { OnTileClicked.Raise(cellIndex, true, true, true); }

void BlankTile::UpdateArrows() {
    // Hide all, then show the named ones: with arrows {"r", "d"}, an "rd" arrow supplied by the
    // template stays hidden and is destroyed by the last loop. Unknown codes give nullptr, which
    // Show ignores.
    for (const ArrowKind& kind : kArrows) Show((this->*kind.slot).Get(), false);
    for (const std::string& code : arrows) Show(ArrowObject(code), true);
    Show(arrowHolder.Get(), true);
    for (const ArrowKind& kind : kArrows) {
        Engine::Object* object = (this->*kind.slot).Get();
        if (object && !object->ActiveSelf()) object->GetWorld()->Destroy(*object);
    }
}

void BlankTile::PlayFeedback_Selected() {
    if (tileBackground) tileBackground->SetSortingOrder(1);
}

void BlankTile::OnFeedbackComplete() {
    if (tileBackground) tileBackground->SetSortingOrder(0);
}

}  // namespace Crossword
