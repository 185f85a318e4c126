// Start order: the game manager first (it fills the game state: packs, counters, days played, the
// puzzle to continue), then the links (the pack card's packs, the pack page after a pack puzzle, the
// state and save listeners), then every other component in creation order: the state manager takes
// "lobby", the pages show Home and the pack list, the strip, the lists and the cards draw from the
// filled state, the dock selects Home. At the end of that first frame the save goes to disk and the
// dock taps Home once more.
#include "app/scenes/MenuScene.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/SharedContent.h"
#include "app/scenes/DockPageLink.h"
#include "app/scenes/MenuLinks.h"
#include "menus/GameManager.h"
#include "menus/screens/DailyScreen.h"
#include "menus/screens/LobbyScreen.h"
#include "menus/screens/MenuPopups.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/variables/Registry.h"
#include "services/MenuAds.h"
#include "services/UpdateManager.h"
#include "toolkit/build/Build.h"
#include "toolkit/screens/BackButtonHandler.h"
#include "toolkit/screens/GUIStateManager.h"

namespace App {
namespace {

using Tarvel::OrinUI::GUIScreen;
using ScreenRef = Engine::Ref<GUIScreen>;

constexpr std::string_view Lobby = "lobby";
constexpr std::string_view DailySelect = "daily_puzzle_select";

// The packs that get a button on the home pack card: the normal ones, in list order.
std::vector<std::string> NormalPackIds() {
    // List order matters: Build pairs these ids with the card's buttons by position. Empty entries
    // from the folder load are skipped.
    std::vector<std::string> ids;
    for (const auto& pack : Crossword::PuzzlePackData::LoadFolder(Crossword::PuzzlePackData::Folder))
        if (pack && pack->packType == Crossword::PuzzlePackData::PackType::Normal) ids.push_back(pack->id);
    return ids;
}

GUIScreen& Screen(Engine::Object& o) { return o.AddComponent<GUIScreen>(); }

// Build fills these by position, so a reordered field needs the same change there; all are
// ScreenRef, and the compiler would not notice a swap.
struct Screens {
    ScreenRef lobby, dock, daily, lockedDaily, lockedPack, update, loading;
};

// The screen-state table: every popup keeps the lobby under it.
void AddStates(::GUIStateManager& states, const Screens& s) {
    // Each state lists the full set of screens it shows, so a popup's row has to name the lobby
    // and the dock as well. "loading" stands alone. "puzzle_select" has the same screens as the
    // lobby: MenuLinks reacts to its name and then returns to the lobby.
    const std::vector<std::pair<std::string_view, std::vector<ScreenRef>>> table{
        {Lobby, {s.lobby, s.dock}},
        {"loading", {s.loading}},
        {DailySelect, {s.lobby, s.dock, s.daily}},
        {"popup_locked_daily_puzzle", {s.lobby, s.dock, s.lockedDaily}},
        {"popup_locked_puzzle_pack", {s.lobby, s.dock, s.lockedPack}},
        {"popup_update", {s.lobby, s.dock, s.update}},
        {"puzzle_select", {s.lobby, s.dock}},
    };
    for (const auto& [name, screens] : table) states.states.push_back({std::string(name), screens});
    states.startState = std::string(Lobby);
}

// Needs the home cards already built, and links in both directions: the cards get the game state
// and the managers they act on, and the game manager gets the continue button and the two pack
// containers.
void WireHome(const MenuScreens::HomeScreen::Parts& home, Crossword::GameManager& gm, ::GUIStateManager& states,
              Tarvel::TavUI::DockManager& dock, UpdateManager& update) {
    Crossword::GameState* state = gm.gameState;
    auto& strip = *home.daily.controller;
    strip.guiStateManager = &states;
    strip.dockManager = &dock;
    strip.gameState = state;
    const auto& cards = home.cards;
    cards.streak->gameState = state;
    cards.continueButton->guiStateManager = &states;
    cards.continueButton->gameState = state;
    cards.activeBook->gameManager = &gm;
    // The handler receives the component passed to Tap as its base type; the cast holds because
    // that component is `gm` itself.
    Build::Tap(cards.activeBook->GetObject(), gm,
               [](Engine::Component& c) { static_cast<Crossword::GameManager&>(c).OnClickActiveBookButton(); });
    cards.packButton->gameState = state;
    // MenuLinks is given the variable of the same name in Build, so a value set through this
    // button reaches its listener and becomes a state.
    cards.packButton->selectedUIState = &Variables::Registry::String("selectedUIState");
    for (const auto& select : cards.packSelections) select->puzzlePackButton = cards.packButton;
    Build::Tap(*home.updateBanner, update,
               [](Engine::Component& c) { static_cast<UpdateManager&>(c).OnClickUpdate(); });

    gm.continueButton = cards.continueButton;
    gm.packContainer = cards.packContainer;
    gm.packContainerCompleted = cards.packContainerCompleted;
}

// The indexes here must agree with those in MenuLinks: pack page 0 is the pack list, page 1 a
// pack's puzzles, and dock item 1 is Packs. The handlers hold Refs and look them up when called,
// so one that outlives its target does nothing.
void WireLobby(const MenuScreens::LobbyScreen::Parts& lobby, Crossword::GameManager& gm, MenuLinks& links,
               DockPageLink& dockLink) {
    lobby.packs.controller->gameManager = &gm;
    lobby.packs.controller->gameState = gm.gameState;
    lobby.puzzles.controller->gameManager = &gm;
    Engine::Ref<Tarvel::TavUI::PageManager> packPages = lobby.packPages;
    Build::Tap(*lobby.puzzles.backButtonObject, [packPages] {
        if (auto* pages = packPages.Get()) pages->GoToPage(0);
    });
    Engine::Ref<MenuLinks> linksRef(&links);
    lobby.packPageItems[0]->onPageSelected.AddConfigured([linksRef] {
        if (auto* l = linksRef.Get()) l->ShowBackButton(false);
    });
    lobby.packPageItems[1]->onPageSelected.AddConfigured([linksRef] {
        if (auto* l = linksRef.Get()) l->ShowBackButton(true);
    });
    Engine::Ref<DockPageLink> dockRef(&dockLink);
    // The item's position is copied into its handler as the index to request: the third item, i =
    // 2, asks for 2. Capturing `i` by reference would leave the handler with a loop variable that
    // no longer exists.
    for (std::size_t i = 0; i < lobby.dockItems.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        lobby.dockItems[i]->onDockItemClickedEvent.AddConfigured([dockRef, index] {
            if (auto* d = dockRef.Get()) d->Request(index);
        });
    }
    // A second tap on Packs goes back to the pack list.
    lobby.dockItems[1]->onDockItemReClickedEvent.AddConfigured([packPages] {
        if (auto* pages = packPages.Get()) pages->GoToPage(0);
    });

    gm.lobbyPageManager = lobby.pages;
    gm.packPageManager = lobby.packPages;
    gm.dockManager = lobby.dock;
    // A changed pack redraws the puzzle list at once only if its page is shown; otherwise
    // RefreshPuzzleList returns early.
    gm.OnMenuSelectedPackChange = [linksRef] {
        if (auto* l = linksRef.Get()) l->RefreshPuzzleList();
    };
    links.lobbyPages = lobby.pages;
    links.packPages = lobby.packPages;
    links.dock = lobby.dock;
    links.puzzleList = lobby.puzzles.root;
    links.backButton = lobby.puzzles.backButton;
    dockLink.dock = lobby.dock;
    dockLink.pages = lobby.pages;
}

void WirePopups(const MenuScreens::DailyScreen::Parts& daily, const MenuScreens::MenuPopups::Parts& popups,
                Crossword::GameManager& gm, ::GUIStateManager& states, UpdateManager& update) {
    Engine::Ref<::GUIStateManager> statesRef(&states);
    // Copied into four taps below. It holds a Ref rather than the `states` reference, since the
    // taps run long after this call has returned.
    auto toLobby = [statesRef] {
        if (auto* s = statesRef.Get()) s->SetState(std::string(Lobby));
    };
    daily.controller->gameManager = &gm;
    Build::Tap(*daily.close, toLobby);
    Build::Tap(*daily.background, toLobby);
    // Back to the day's selection when the lock was met there (the archive shows it too).
    auto closeLockedDaily = [statesRef] {
        // With "daily_puzzle_select" as the previous state, closing returns there; any other
        // previous state leads to the lobby, for example "lobby" itself when the lock was met in
        // the archive.
        if (auto* s = statesRef.Get()) s->SetState(std::string(s->previousState == DailySelect ? DailySelect : Lobby));
    };
    Build::Tap(*popups.lockedDailyButton, closeLockedDaily);
    Build::Tap(*popups.lockedDaily, closeLockedDaily);
    Build::Tap(*popups.lockedPackButton, toLobby);
    Build::Tap(*popups.lockedPack, toLobby);
    popups.updateController->guiStateManager = &states;
    Build::Tap(*popups.updateButton, update,
               [](Engine::Component& c) { static_cast<UpdateManager&>(c).OnClickUpdate(); });
    // Unlike the other popups, this one closes through its controller, both from the later button
    // and from a tap on its background.
    Build::Tap(*popups.updateLaterButton, *popups.updateController,
               [](Engine::Component& c) { static_cast<UpdateController&>(c).OnClickLater(); });
    Build::Tap(*popups.update, *popups.updateController,
               [](Engine::Component& c) { static_cast<UpdateController&>(c).TryToCloseFromBg(); });
}

}  // namespace

// Components without a start order of their own start in creation order, so moving a CreateObject
// or AddComponent call can change which of them starts first.
void MenuScene::Build(Engine::World& world) {
    SharedContent& content = SharedContent::Get();
    Input::InputSystem::Install(world);
    const std::vector<std::string> packIds = NormalPackIds();

    auto& gm = world.CreateObject("GameManager").AddComponent<Crossword::GameManager>();
    // The lower number starts first: -20 here, then -10 for the links, so the packs are in the
    // game state when MenuLinks looks them up in OnStart.
    gm.SetStartOrder(-20);
    gm.gameState = content.gameState.get();
    Engine::Object& linksObject = world.CreateObject("Menu Links");
    auto& links = linksObject.AddComponent<MenuLinks>();
    links.SetStartOrder(-10);
    links.gameManager = &gm;
    links.gameState = gm.gameState;
    links.selectedUIState = &Variables::Registry::String("selectedUIState");
    auto& dockLink = linksObject.AddComponent<DockPageLink>();

    Engine::Object& statesObject = world.CreateObject("States");
    auto& states = statesObject.AddComponent<::GUIStateManager>();
    auto& back = statesObject.AddComponent<BackButtonHandler>();
    back.guiStateManager = &states;
    back.baseState = std::string(Lobby);
    Engine::Ref<Crossword::GameManager> gmRef(&gm);
    // The lobby is the base state, so going back from there quits the game instead of changing the
    // state.
    back.runOnBase.AddConfigured([gmRef] {
        if (auto* m = gmRef.Get()) m->QuitGame();
    });
    gm.guiStateManager = &states;
    links.states = &states;
    world.CreateObject("MenuAds").AddComponent<MenuAds>();
    auto& update = world.CreateObject("UpdateManager").AddComponent<UpdateManager>();
    update.guiStateManager = &states;

    Engine::Object& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<UI::Canvas>();
    canvas.AddComponent<UI::CanvasScaler>();
    const auto lobby = MenuScreens::LobbyScreen::Build(world, canvas, packIds);
    const auto daily = MenuScreens::DailyScreen::Build(world, canvas);
    const auto popups = MenuScreens::MenuPopups::Build(world, canvas);
    daily.root->SetActive(false);

    // The order must be that of the fields in Screens. The daily selection and the popups get
    // their GUIScreen here, while the lobby and the dock bring their own.
    Screens screens{lobby.lobby,
                    lobby.dockScreen,
                    &Screen(*daily.root),
                    &Screen(*popups.lockedDaily),
                    &Screen(*popups.lockedPack),
                    &Screen(*popups.update),
                    &Screen(*popups.loading)};
    AddStates(states, screens);

    update.notifyBanner = lobby.home.updateBanner;
    WireHome(lobby.home, gm, states, *lobby.dock, update);
    WireLobby(lobby, gm, links, dockLink);
    WirePopups(daily, popups, gm, states, update);
    // Ids and buttons are paired until the shorter list ends: 3 ids and 2 buttons give 2 links,
    // and the third pack gets none. MenuLinks turns the ids into packs at its start.
    for (std::size_t i = 0; i < packIds.size() && i < lobby.home.cards.packSelections.size(); ++i)
        links.packSelections.emplace_back(packIds[i], lobby.home.cards.packSelections[i]);
}

}  // namespace App
