#pragma once

#include <string_view>
#include <vector>

#include "menus/HideCompletedToggle.h"
#include "menus/MenuGameManagerHooks.h"
#include "menus/PuzzleCellData.h"
#include "menus/PuzzleCellViewRow.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ListViewDelegate.h"
#include "toolkit/widgets/FeedbackPlayer.h"

namespace Crossword::UI {

// The puzzles of the selected pack as numbered cells, `numberOfCellsPerRow` to a row. Re-reads the
// selected pack and its stored progress each time it is enabled. `gameManager` must outlive it.
class PuzzleScrollerController : public Engine::Component, public ::UI::ListViewDelegate {
    ENGINE_COMPONENT(PuzzleScrollerController)
public:
    Engine::Ref<::UI::ListView> scroller;
    Engine::Ref<PuzzleCellViewRow> puzzleCellViewPrefab;
    int numberOfCellsPerRow = 3;
    MenuGameManagerHooks* gameManager = nullptr;
    Engine::Ref<::UI::Label> packNameText;
    Engine::Ref<::UI::Image> packIcon;
    Engine::Ref<HideCompletedToggle> hideCompletedPuzzlesToggle;
    Engine::Ref<Engine::Object> completedInfo;
    Engine::Ref<Feedback::FeedbackPlayer> clickFeedback;
    int puzzleCount = 0;

    int GetNumberOfCells(::UI::ListView& view) override;
    float GetCellViewSize(::UI::ListView& view, int dataIndex) override;
    ::UI::ListCellView* GetCellView(::UI::ListView& view, int dataIndex, int cellIndex) override;

    // Makes the puzzle the selected and the continued one, then starts the game.
    void OnClickPuzzleButton(std::string_view packId, std::string_view puzzleId);

    const std::vector<PuzzleCellData>& Entries() const { return entries_; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    GameState* State() const;
    void BuildPuzzleList();
    void OnHideCompletedChanged(bool value);
    int CellsPerRow() const;

    std::vector<PuzzleCellData> entries_;
    Engine::ScopedSubscription hideCompletedChanged_;
};

}  // namespace Crossword::UI
