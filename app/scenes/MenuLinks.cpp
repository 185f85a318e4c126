/*
 * Connects the menu's state manager, pages, dock and game state through listeners that are added
 * at start and removed on destroy. A change of `selectedUIState` becomes a state. The state
 * "puzzle_select" in turn loads the selected pack's progress, turns the dock and the pages to its
 * puzzle list, and gives way to the lobby one frame later.
 */
#include "app/scenes/MenuLinks.h"

#include "game/content/SaveLoadManager.h"
#include "platform/app/Application.h"

namespace App {

namespace {
constexpr std::string_view PuzzleSelect = "puzzle_select";
constexpr std::int32_t PacksPage = 1;
constexpr std::int32_t PuzzleListPage = 1;
}  // namespace

void MenuLinks::OnStart() {
    if (gameState) {
        for (auto& [id, button] : packSelections)
            if (auto* b = button.Get()) b->puzzlePackData = gameState->FindPack(id);
        // Back from a pack's puzzle, the Packs tab opens on that pack.
        const auto pack = gameState->FindPack(gameState->activePackId);
        // No active pack, or one that is not Normal, opens the pack pages at page 0 instead.
        if (pack && pack->packType == Crossword::PuzzlePackData::PackType::Normal) {
            if (auto* manager = gameManager.Get()) manager->SetMenuSelectedPackIdInstant(pack->id);
        } else if (auto* pages = packPages.Get()) {
            pages->InitiatePage(0);
        }
    }
    if (selectedUIState) {
        selectedState_ = selectedUIState->OnValueChanged.Add([this](const std::string& name) {
            if (auto* s = states.Get()) s->SetState(name);
        });
    }
    if (auto* s = states.Get()) {
        stateChange_ = s->onStateChange.Add([this](std::string name, std::string) { OnStateChange(name); });
    }
    pauseId_ = Engine::Application::PauseCallbacks().Add(&MenuLinks::Save);
    quitId_ = Engine::Application::QuitCallbacks().Add(&MenuLinks::Save);
    StartRoutine(SaveAtEndOfStart());
}

void MenuLinks::OnDestroy() {
    Engine::Application::PauseCallbacks().Remove(pauseId_);
    Engine::Application::QuitCallbacks().Remove(quitId_);
    selectedState_.Remove();
    stateChange_.Remove();
}

void MenuLinks::Save() {
    if (auto* save = Crossword::SaveLoadManager::Instance()) save->SaveCache();
}

Engine::Routine MenuLinks::SaveAtEndOfStart() {
    co_await Engine::Wait::EndOfFrame();
    Save();
}

void MenuLinks::RefreshPuzzleList() {
    Engine::Object* page = puzzleList.Get();
    if (!page || !page->ActiveInHierarchy()) return;
    // Off then on takes the page through being shown again, which is when it reads the selected
    // pack.
    page->SetActive(false);
    page->SetActive(true);
}

void MenuLinks::ShowBackButton(bool shown) {
    PacksBackButton* button = backButton.Get();
    if (!button) return;
    // Only showing touches the active flag, and does so first; hiding goes through SetIsDisplayed
    // alone and leaves the object active.
    if (shown) button->GetObject().SetActive(true);
    button->SetIsDisplayed(shown);
}

void MenuLinks::OpenSelectedPack() {
    if (gameState && !gameState->selectedPack.empty()) gameState->LoadPackProgress(gameState->selectedPack);
    if (auto* d = dock.Get()) d->DockItemClickWithoutEventByIndex(PacksPage);
    if (auto* pages = lobbyPages.Get()) pages->GoToPageInstant(PacksPage);
    if (auto* pages = packPages.Get()) pages->InitiatePage(PuzzleListPage);
    RefreshPuzzleList();
}

void MenuLinks::OnStateChange(const std::string& newState) {
    if (newState != PuzzleSelect) return;
    OpenSelectedPack();
    // The state only carries the request; the lobby shows the same screens, and back must not stop there.
    StartRoutine(BackToLobby());
}

Engine::Routine MenuLinks::BackToLobby() {
    co_await Engine::Wait::NextFrame();
    // The state is checked again because another one may have been set during the frame waited,
    // and that one must not be replaced by the lobby.
    if (auto* s = states.Get(); s && s->activeState == PuzzleSelect) s->SetState("lobby");
}

}  // namespace App
