#include "game/play/BlankTile.h"

#include <algorithm>
#include <string_view>

#include "platform/engine/World.h"

namespace Crossword {
namespace {

void Show(const Engine::Ref<Engine::Object>& object, bool visible) {
    if (object) object->SetActive(visible);
}

}  // namespace

void BlankTile::OnCreate() {
    if (tapArea) tap_ = tapArea->OnTap.Add([this] { Click(); });
}

void BlankTile::OnEnable() {
    if (tileBackground) tileBackground->SetSortingLayerName("Cells");
}

void BlankTile::OnStart() {
    if (!cursorObj || !tileTheme) return;
    if (auto* sprite = cursorObj->GetComponent<UI::SpriteRenderer>())
        sprite->SetColor(tileTheme->GetTileColor("cursor").background);
}

void BlankTile::UpdateTile() {
    Show(cursorObj, false);
    Show(highlightObj, false);
    const std::string_view state = !isSetByUser ? "idle" : isCorrect ? "correct" : "wrong";
    if (colorLinkBg) colorLinkBg->SetActiveStyleKey("grid_cell_blank_back_" + std::string(state));
    if (colorLinkText) colorLinkText->SetActiveStyleKey("grid_cell_blank_text_" + std::string(state));
    if (isSelected) {
        Show(highlightObj, true);
        Show(cursorObj, true);
        PlayFeedback_Selected();
    } else if (isHighlighted) {
        Show(highlightObj, true);
    }
}

void BlankTile::Click() { OnTileClicked.Raise(cellIndex, true, true, true); }

void BlankTile::UpdateArrows() {
    Show(arrowHolder, true);
    struct Arrow {
        std::string_view code;
        Engine::Ref<Engine::Object>* object;
    };
    const Arrow all[] = {{"r", &arrowRight}, {"rd", &arrowRightDown}, {"d", &arrowDown}, {"dr", &arrowDownRight}};
    for (const Arrow& a : all) Show(*a.object, false);
    for (const std::string& code : arrows)
        for (const Arrow& a : all)
            if (code == a.code) Show(*a.object, true);
    for (const Arrow& a : all) {
        Engine::Object* object = a.object->Get();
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
