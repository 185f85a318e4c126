/*
 * Turns the game state's packs into rows of cards plus a footer and serves them to the list view
 * as its delegate. Each build first updates the packs' lock flags in the shared game state, then
 * groups the packs to be shown. The list view asks back for count, size and view, and the entry's
 * dynamic type picks the answer. Cell views hold raw pointers into the entries, so a build has to
 * end in a reload.
 */
#include "menus/PackScrollerController.h"

#include <string>

#include "game/content/Completion.h"
#include "menus/PackFooterData.h"
#include "menus/PackHeaderData.h"
#include "menus/PackRowData.h"
#include "platform/log/Log.h"

namespace Crossword::UI {

namespace {

constexpr std::size_t CardsPerRow = 3;

}  // namespace

// The entries are owned through unique_ptr and can't be copied. The copy also starts without a
// toggle subscription; its own OnEnable adds one.
PackScrollerController::PackScrollerController(const PackScrollerController& o)
    : Engine::Component(o),
      ::UI::ListViewDelegate(o),
      gameManager(o.gameManager),
      scroller(o.scroller),
      gameState(o.gameState),
      cellViewHeaderPrefab(o.cellViewHeaderPrefab),
      cellViewPacksPrefab(o.cellViewPacksPrefab),
      cellViewFooterPrefab(o.cellViewFooterPrefab),
      numberOfCellsPerRow(o.numberOfCellsPerRow),
      progressNeededToUnlockNextPack(o.progressNeededToUnlockNextPack),
      clickFeedback(o.clickFeedback),
      hideCompletedPacksToggle(o.hideCompletedPacksToggle) {}

void PackScrollerController::OnEnable() {
    BuildPackList();
    // The handler captures this controller, so OnDisable removes it; otherwise the toggle would go
    // on rebuilding a disabled page.
    if (HideCompletedToggle* toggle = hideCompletedPacksToggle.Get())
        hideCompletedChanged_ = toggle->OnValueChanged.Add([this](bool value) { OnHideCompletedChanged(value); });
}

void PackScrollerController::OnStart() {
    if (::UI::ListView* list = scroller.Get()) list->SetDelegate(this);
}

void PackScrollerController::OnDisable() { hideCompletedChanged_.Remove(); }

// The new value is ignored because the build reads the toggle itself.
void PackScrollerController::OnHideCompletedChanged(bool) { BuildPackList(); }

void PackScrollerController::BuildPackList() {
    // Destroys the entries that cell views still point to; their pointers must not be read again
    // until SetData renews them.
    entries_.clear();
    if (!gameState) {
        Engine::Log::Error("[PackScrollerController] gameState is not set");
    } else {
        const bool hideCompleted = hideCompletedPacksToggle && hideCompletedPacksToggle->IsOn();
        // Locks follow the pack before in the whole list, so hiding completed packs never locks an open one.
        float previous = 1.0f;
        for (const auto& pack : gameState->puzzlePackDataArray) {
            // Skipped packs leave `previous` alone, so a normal pack is measured against the last
            // normal pack before it.
            if (!pack || pack->packType != PuzzlePackData::PackType::Normal) continue;
            // With a threshold of 0.7 and progress 0.8, 0.5 and 0, the first two packs are open
            // and the third is locked, since 0.5 < 0.7. A pack that ignores progress keeps its
            // flag, yet its own progress still decides the next pack.
            if (!pack->ignorePackProgressOnLock) pack->isLocked = previous < progressNeededToUnlockNextPack;
            previous = pack->packProgress;
        }
        auto row = std::make_unique<PackRowData>();
        for (const auto& pack : gameState->puzzlePackDataArray) {
            if (!pack || pack->packType != PuzzlePackData::PackType::Normal) continue;
            if (hideCompleted && Completion::ReachesThreshold(pack->packProgress)) continue;
            row->entries.push_back({clickFeedback, pack});
            if (row->entries.size() == CardsPerRow) {
                // Moving leaves `row` null, so a new one is made at once; the next push and the
                // test after the loop both read through it.
                entries_.push_back(std::move(row));
                row = std::make_unique<PackRowData>();
            }
        }
        // Adds the last, partly filled row: seven packs give rows of 3, 3 and 1. When the packs
        // fill their rows exactly, no empty row follows.
        if (!row->entries.empty()) entries_.push_back(std::move(row));
    }
    // Added even without a game state, so a finished build has at least one entry.
    entries_.push_back(std::make_unique<PackFooterData>());
    if (::UI::ListView* list = scroller.Get()) list->ReloadData(0.0f);
}

int PackScrollerController::GetNumberOfCells(::UI::ListView&) { return static_cast<int>(entries_.size()); }

float PackScrollerController::GetCellViewSize(::UI::ListView&, int dataIndex) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(entries_.size())) return 250.0f;
    const PackCellData* entry = entries_[static_cast<std::size_t>(dataIndex)].get();
    if (dynamic_cast<const PackHeaderData*>(entry)) return 200.0f;
    if (dynamic_cast<const PackRowData*>(entry)) return 330.0f;
    return 250.0f;
}

::UI::ListCellView* PackScrollerController::GetCellView(::UI::ListView& view, int dataIndex, int) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(entries_.size())) return nullptr;
    const PackCellData* entry = entries_[static_cast<std::size_t>(dataIndex)].get();
    PackCellView* cell = nullptr;
    if (dynamic_cast<const PackRowData*>(entry)) {
        if (!cellViewPacksPrefab) return nullptr;
        cell = static_cast<PackCellView*>(view.GetCellView(*cellViewPacksPrefab));
        // The third row, index 2, is named "PuzzleRow 6 to 8" with three cells per row.
        const int first = dataIndex * numberOfCellsPerRow;
        cell->GetObject().SetName("PuzzleRow " + std::to_string(first) + " to " +
                                  std::to_string(first + numberOfCellsPerRow - 1));
        // Has to come before SetData below, where the row passes the manager on to its cards.
        cell->Initialize(gameManager);
    } else if (dynamic_cast<const PackFooterData*>(entry)) {
        if (!cellViewFooterPrefab) return nullptr;
        cell = static_cast<PackCellView*>(view.GetCellView(*cellViewFooterPrefab));
        cell->GetObject().SetName("Footer");
    } else if (dynamic_cast<const PackHeaderData*>(entry)) {
        if (!cellViewHeaderPrefab) return nullptr;
        cell = static_cast<PackCellView*>(view.GetCellView(*cellViewHeaderPrefab));
        cell->GetObject().SetName("Header");
    } else {
        return nullptr;
    }
    cell->SetData(entry);
    return cell;
}

}  // namespace Crossword::UI
