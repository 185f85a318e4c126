/*
 * Lists the selected pack's puzzles and serves them to the list view row by row. Enabling reads
 * the pack, subscribes to the hide-completed toggle and builds `entries_`; each toggle change
 * builds it again. The list view then asks this delegate for the row count and the rows, and each
 * row takes its slice of `entries_`. A tapped cell calls back into OnClickPuzzleButton, which
 * records the puzzle and starts the game.
 */
#include "menus/PuzzleScrollerController.h"

#include <string>

#include "platform/log/Log.h"
#include "toolkit/theme/SpriteResource.h"

namespace Crossword::UI {

GameState* PuzzleScrollerController::State() const { return gameManager ? gameManager->GetGameState() : nullptr; }

// A row count of zero or below would divide by zero; one cell a row is the nearest sound reading.
int PuzzleScrollerController::CellsPerRow() const { return numberOfCellsPerRow > 0 ? numberOfCellsPerRow : 1; }

void PuzzleScrollerController::OnEnable() {
    if (Engine::Object* info = completedInfo.Get()) info->SetActive(false);
    GameState* state = State();
    const PuzzlePackData* pack = state ? state->selectedPackData.get() : nullptr;
    if (!pack) {
        Engine::Log::Error("[PuzzleScrollerController] No selected pack to list");
        puzzleCount = 0;
    } else {
        puzzleCount = pack->puzzleCount;
        if (auto* t = packNameText.Get()) t->SetText("Paket " + pack->packName);
        if (auto* i = packIcon.Get())
            i->SetSprite(pack->packIcon.empty() ? nullptr : TavTools::TavTheme::SpriteResource::Load(pack->packIcon));
    }
    // Added on each enable and removed in OnDisable, so a disabled screen does not rebuild its
    // list when the toggle changes.
    if (HideCompletedToggle* toggle = hideCompletedPuzzlesToggle.Get())
        hideCompletedChanged_ = toggle->OnValueChanged.Add([this](bool value) { OnHideCompletedChanged(value); });
    // Must come before BuildPuzzleList, which reads the pack's progress list.
    if (state && pack) state->LoadPackProgress(state->selectedPack);
    BuildPuzzleList();
}

void PuzzleScrollerController::OnStart() {
    if (::UI::ListView* list = scroller.Get()) list->SetDelegate(this);
}

void PuzzleScrollerController::OnDisable() { hideCompletedChanged_.Remove(); }

void PuzzleScrollerController::OnHideCompletedChanged(bool) { BuildPuzzleList(); }

// Rebuilds `entries_` from scratch and reloads the list. Without a selected pack the result is an
// empty list, not the previous pack's puzzles.
void PuzzleScrollerController::BuildPuzzleList() {
    entries_.clear();
    GameState* state = State();
    const PuzzlePackData* pack = state ? state->selectedPackData.get() : nullptr;
    if (pack) {
        const bool hideCompleted = hideCompletedPuzzlesToggle && hideCompletedPuzzlesToggle->IsOn();
        // Puzzles are numbered from 1, and the number as text is the key into the progress list.
        for (int n = 1; n <= puzzleCount; ++n) {
            std::string key = std::to_string(n);
            const auto found = pack->puzzleProgressList.find(key);
            const bool known = found != pack->puzzleProgressList.end();
            // A puzzle with no stored progress is never hidden; it is listed with progress 0.
            if (hideCompleted && known && found->second >= 1.0f) continue;
            PuzzleCellData cell;
            // Has to be built before the next line moves `key` into the label and leaves it
            // unspecified.
            cell.puzzleId = pack->id + "-" + key;
            cell.label = std::move(key);
            cell.packId = pack->id;
            cell.progress = known ? found->second : 0.0f;
            cell.controller = this;
            cell.clickFeedback = clickFeedback;
            entries_.push_back(std::move(cell));
        }
    }
    // Shown whenever nothing is listed: all puzzles filtered out, a pack with no puzzles, or no
    // pack at all.
    if (Engine::Object* info = completedInfo.Get()) info->SetActive(entries_.empty());
    // Reloads only once `entries_` is complete, since the row count and the rows are both taken
    // from it.
    if (::UI::ListView* list = scroller.Get()) list->ReloadData(0.0f);
}

int PuzzleScrollerController::GetNumberOfCells(::UI::ListView&) {
    const int perRow = CellsPerRow();
    // Integer division rounded up, so a partly filled last row still counts: 7 entries at 3 a row
    // give (7 + 2) / 3 = 3 rows, and 0 entries give 0.
    return (static_cast<int>(entries_.size()) + perRow - 1) / perRow;
}

float PuzzleScrollerController::GetCellViewSize(::UI::ListView&, int) { return 250.0f; }

::UI::ListCellView* PuzzleScrollerController::GetCellView(::UI::ListView& view, int dataIndex, int) {
    if (!puzzleCellViewPrefab) return nullptr;
    // The unchecked cast relies on the view returning a cell made from the row prefab passed in.
    auto* row = static_cast<PuzzleCellViewRow*>(view.GetCellView(*puzzleCellViewPrefab));
    const int perRow = CellsPerRow();
    // `dataIndex` counts rows, not puzzles: row 2 at 3 a row starts at entry 6 and is named
    // "PuzzleRow 6 to 8", even if fewer entries are left.
    const int first = dataIndex * perRow;
    row->GetObject().SetName("PuzzleRow " + std::to_string(first) + " to " + std::to_string(first + perRow - 1));
    row->SetData(entries_, static_cast<std::size_t>(first));
    return row;
}

void PuzzleScrollerController::OnClickPuzzleButton(std::string_view packId, std::string_view puzzleId) {
    GameState* state = State();
    if (!state) {
        Engine::Log::Error("[PuzzleScrollerController] No game state to open " + std::string(puzzleId));
        return;
    }
    // Both records are written before the game is started, so it starts with this puzzle selected.
    state->SetSelectedPuzzle(packId, puzzleId);
    state->SetContinuePuzzle(packId, puzzleId);
    // `gameManager` cannot be null here, because State() returns null without it and the function
    // has already left.
    gameManager->ActivateGameFromPacks();
}

}  // namespace Crossword::UI
