#include "game/play/HintController.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/engine/World.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"

namespace Crossword {

namespace {

constexpr std::size_t kFiveLetters = 5;

std::vector<int> IndexesOf(const std::vector<GridCell*>& cells) {
    std::vector<int> out;
    out.reserve(cells.size());
    for (const GridCell* cell : cells)
        if (cell) out.push_back(cell->index);
    return out;
}

// Removes and gives an entry drawn uniformly from all entries of a list that is not empty.
int TakeRandom(std::vector<int>& list) {
    const int k = Engine::Random::Shared().Range(0, static_cast<int>(list.size()));
    const int value = list[static_cast<std::size_t>(k)];
    list.erase(list.begin() + k);
    return value;
}

}  // namespace

void HintController::OnRevealLetterRequested() {
    CloseHintPopup();
    TryRevealLetter();
}

void HintController::OnRevealWordRequested() {
    CloseHintPopup();
    TryRevealWord();
}

void HintController::OnReveal5LettersRequested() {
    CloseHintPopup();
    RevealFiveLetters();
}

void HintController::CloseHintPopup() {
    if (GUIStateManager* states = guiStateManager.Get()) {
        states->SetState("game");
    } else {
        Engine::Log::Error("HintController has no screen-state manager; the hint popup stays.");
    }
}

IHintCooldown* HintController::CooldownAllowingHint() const {
    // The play scene keeps one live in-game manager; it is the first one found.
    IHintCooldown* cooldown = nullptr;
    if (Engine::World* world = GetWorld()) {
        const std::vector<IHintCooldown*> found = world->FindObjectsOfType<IHintCooldown>();
        if (!found.empty()) cooldown = found.front();
    }
    if (!cooldown) {
        Engine::Log::Error("HintController found no in-game manager; the hint is dropped.");
        return nullptr;
    }
    if (!cooldown->CanUseHint()) return nullptr;
    if (!gridManager) {
        Engine::Log::Error("HintController has no grid manager; the hint is dropped.");
        return nullptr;
    }
    return cooldown;
}

bool HintController::TryRevealLetter() {
    IHintCooldown* cooldown = CooldownAllowingHint();
    if (!cooldown) return false;
    gridManager->RevealSelectedLetter();
    cooldown->UsedHint();
    return true;
}

bool HintController::TryRevealWord() {
    IHintCooldown* cooldown = CooldownAllowingHint();
    if (!cooldown) return false;
    gridManager->RevealSelectedWord();
    cooldown->UsedHint();
    return true;
}

bool HintController::RevealFiveLetters() {
    IHintCooldown* cooldown = CooldownAllowingHint();
    if (!cooldown) return false;
    GridManager& grid = *gridManager;

    // Indexes, not cell records: the reveals raise the grid's events, and their listeners run inside.
    std::vector<int> candidates = IndexesOf(grid.GetEmptyCells());
    if (candidates.size() < kFiveLetters) {
        std::vector<int> wrong = IndexesOf(grid.GetWrongCells());
        const std::size_t missing = kFiveLetters - candidates.size();
        for (std::size_t i = 0; i < missing && !wrong.empty(); ++i) candidates.push_back(TakeRandom(wrong));
    }
    const std::size_t count = std::min(candidates.size(), kFiveLetters);
    for (std::size_t i = 0; i < count; ++i) grid.RevealLetter(TakeRandom(candidates));

    // A selected cell that is right now is checked as after a typed letter: its words, then the cursor.
    if (grid.IsLetterCorrect(grid.selectedCellIndex)) grid.CheckWordAndMove(true, false);
    cooldown->UsedHint();
    return count > 0;
}

}  // namespace Crossword
