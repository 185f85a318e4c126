// Start order of the "Game" scene (lower first; all of it in one build, so every OnCreate has run and
// every reference is set before anything starts):
//   -30 KeyboardManager builds the first keyboard and raises its change (the in-game manager applies the
//       game mode to the new keys); the keyboard's instance exists from its creation on.
//   -20 GridManager subscribes to the keyboard's keys.
//     0 InGameManager loads the puzzle into the grid (the camera controller and the backdrop listen
//       to OnGridGenerated since they were enabled; the safe-area fitter, enabled at the end of the build,
//       has set the viewport) and may raise the completion at once.
//    10 OrthoSizeFitter fits the camera size to the drag plane inside the viewport, PlayTimeTracker
//       starts timing an unfinished puzzle, ModeButtonController shows the mode's icon, the settings
//       drawer subscribes to the keys and the states, ZoomTutorialOffer may show the zoom tutorial.
// PlayTimeTracker is created before InGameManager, so its solve and pause handlers run first.
#include "app/scenes/GameScene.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/content/GameState.h"
#include "game/play/GamePopups.h"
#include "game/play/GridFXController.h"
#include "game/play/HintButtonController.h"
#include "game/play/HintController.h"
#include "game/play/InGameManager.h"
#include "game/play/InGameSettingsDrawer.h"
#include "game/play/KeyboardManager.h"
#include "game/play/KeyboardSelectManager.h"
#include "game/play/ModeButtonController.h"
#include "game/play/PlayHud.h"
#include "game/play/PlayScreenBuilder.h"
#include "game/play/PlayTimeTracker.h"
#include "game/play/SettingsKBSelect.h"
#include "game/play/SimpleZoomTutorial.h"
#include "game/play/ZoomTutorialOffer.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Clip.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"
#include "platform/variables/Registry.h"
#include "services/InGameAds.h"
#include "toolkit/build/Build.h"
#include "toolkit/keyboard/KeyboardLayout.h"
#include "toolkit/screens/BackButtonHandler.h"
#include "toolkit/screens/GUIStateManager.h"
#include "toolkit/screens/StateVariableLink.h"
#include "toolkit/widgets/FeedbackPlayer.h"

namespace App {
namespace {

using Crossword::InGameManager;
using Tarvel::OrinUI::GUIScreen;
using ScreenRef = Engine::Ref<GUIScreen>;

// The offered keyboards, in the order of their buttons.
std::vector<KeyboardManager::Keyboard> Keyboards() {
    struct Name {
        const char* id;
        const char* name;
        const char* type;
    };
    // Only supplies labels. Which keyboards are offered, and in which order, comes from
    // `LoadFolder`.
    static constexpr Name names[] = {
        {"tr_q_compact", "Q Klavye", "Kompakt"}, {"tr_f", "F Klavye", "Türkçe F"}, {"tr_abc", "ABC", "Alfabetik"}};
    std::vector<KeyboardManager::Keyboard> out;
    for (const auto& layout : KeyboardLayout::LoadFolder()) {
        // A layout missing from the table is still offered, with its identifier standing in for a
        // label.
        KeyboardManager::Keyboard k{"tr", layout->layoutId, layout->layoutId, "", layout};
        for (const Name& n : names)
            if (layout->layoutId == n.id) {
                k.name = n.name;
                k.type = n.type;
            }
        out.push_back(std::move(k));
    }
    return out;
}

std::shared_ptr<const Audio::Clip> Sound(const char* name) {
    return Audio::Clip::Load(Engine::Application::AssetsPath() / "Resources/Sounds" / name);
}

// A feedback of one short sound and, optionally, a haptic pattern.
Engine::Ref<Feedback::FeedbackPlayer> Fx(Engine::Object& parent, const char* name, const char* sound,
                                         std::optional<Feedback::HapticType> haptic = std::nullopt) {
    // Each effect gets a child with its own audio source, so setting one clip does not replace
    // another's.
    Engine::Object& o = Build::Child(parent, name);
    auto& source = o.AddComponent<Audio::AudioSource>();
    source.SetClip(Sound(sound));
    auto& player = o.AddComponent<Feedback::FeedbackPlayer>();
    player.feedbacks.push_back(Feedback::FeedbackItem::Sound(source));
    // Without a haptic type the list holds the sound alone.
    if (haptic) player.feedbacks.push_back(Feedback::FeedbackItem::Haptic(*haptic));
    return &player;
}

// A button's action: the method on the component while it lives.
template <typename T>
std::function<void()> Call(Engine::Ref<T> target, void (T::*method)()) {
    return [target, method] {
        // The target is looked up at each call, so a button pressed after the component is gone
        // does nothing.
        if (T* t = target.Get()) (t->*method)();
    };
}

// Puts a state manager on a world object of its own, apart from the screens it switches. `start`
// should name one of `states`; other code refers to the states by the same text, so a renamed
// state has to be renamed wherever it is set or compared.
GUIStateManager& StateManager(Engine::World& world, const char* name, std::vector<GUIStateManager::GUIState> states,
                              const char* start) {
    auto& m = world.CreateObject(name).AddComponent<GUIStateManager>();
    m.states = std::move(states);
    m.startState = start;
    return m;
}

}  // namespace

void BuildGameScene(Engine::World& world, Crossword::GameState& gameState) {
    // Opens the one build that lasts until `EndBuild`. Inside it, components may be created first
    // and given their references later, which this function relies on throughout. Creation order
    // still matters where handlers must run in turn, while `SetStartOrder` settles who starts
    // first.
    world.BeginBuild();
    Crossword::PlayScreenBuilder::PlayScreen screen = Crossword::PlayScreenBuilder::BuildScreen(world);
    Crossword::GridManager& grid = *screen.gridManager;
    Engine::Object& canvas = screen.canvas->GetObject();
    // The scale divides the margins below, so a scale that is not positive is replaced by 1.
    const float scale = screen.canvas->ScaleFactor() > 0.0f ? screen.canvas->ScaleFactor() : 1.0f;
    const Engine::Rect safe = UI::Screen::SafeArea();
    // The safe area is in pixels from the lower left, and the HUD takes canvas units. On a screen
    // 1920 high with y 60, height 1760 and scale 2, the top margin is (1920 - 60 - 1760) / 2 = 50
    // and the bottom one 60 / 2 = 30.
    const float safeTop = (static_cast<float>(UI::Screen::Height()) - safe.y - safe.height) / scale;
    const float safeBottom = safe.y / scale;

    // Created first: its handlers run before the in-game manager writes the save file.
    auto& managerObject = world.CreateObject("InGameManager");
    auto& timer = managerObject.AddComponent<Crossword::PlayTimeTracker>();
    auto& manager = managerObject.AddComponent<InGameManager>();
    // The button callbacks below hold this reference, although most of the manager's fields are
    // filled much further down. They run on a tap, after the build.
    Engine::Ref<InGameManager> game(&manager);

    auto& keyboards = world.CreateObject("KeyboardManager").AddComponent<KeyboardManager>();
    // The same registry variable that `BindSettings` ties to a stored preference, so a layout
    // chosen here is kept for the next run.
    keyboards.selectedKeyboardLayout = &Variables::Registry::String("selectedKeyboardLayout", "tr_q_compact");
    keyboards.keyboards = Keyboards();
    keyboards.keyboard = screen.keyboard;
    keyboards.SetStartOrder(-30);
    grid.SetStartOrder(-20);

    auto& hints = world.CreateObject("HintController").AddComponent<Crossword::HintController>();
    hints.gridManager = &grid;
    // Two text variables name the wanted screen state: `activeUIState` for the game's main screens
    // and `selectedUIState` for the zoom tutorial. The `StateVariableLink` components further down
    // tie each one to its state manager, so code such as the hint popup's close action can write a
    // state name without holding the manager.
    Variables::StringVariable& activeUIState = Variables::Registry::String("activeUIState", "game");
    Variables::StringVariable& selectedUIState = Variables::Registry::String("selectedUIState", "game");
    auto& hintButton = world.CreateObject("HintButtonController").AddComponent<Crossword::HintButtonController>();
    hintButton.activeUIState = &activeUIState;

    auto& drawer = world.CreateObject("InGameSettingsDrawer").AddComponent<InGameSettingsDrawer>();
    auto& modeButton = world.CreateObject("ModeButtonController").AddComponent<Crossword::ModeButtonController>();
    // The HUD and the popups take their actions when they are built, so the references exist
    // before either, while the components still lack their screens.
    Engine::Ref<InGameSettingsDrawer> drawerRef(&drawer);
    Engine::Ref<Crossword::ModeButtonController> modeRef(&modeButton);
    Engine::Ref<Crossword::HintButtonController> hintRef(&hintButton);
    Engine::Ref<Crossword::HintController> hintsRef(&hints);

    // Built before the drawer, the managers and the tutorial are wired, because they are handed
    // its parts. Each action goes through `Call`, so the HUD keeps no raw pointer to a component.
    Crossword::PlayHud::Parts hud =
        Crossword::PlayHud::Build(canvas, safeTop, safeBottom,
                                  {.back = Call(game, &InGameManager::BackToMenu),
                                   .mode = Call(modeRef, &Crossword::ModeButtonController::SwitchGameMode),
                                   .hint = Call(hintRef, &Crossword::HintButtonController::ToggleHintButton),
                                   .settings = Call(drawerRef, &InGameSettingsDrawer::ToggleSettings),
                                   .closeSettings = Call(drawerRef, &InGameSettingsDrawer::HideSettings),
                                   .continueToNext = Call(game, &InGameManager::OnClickContinue)});

    Engine::Object& popupCanvasObject = world.CreateObject("Popup Canvas");
    auto& popupCanvas = popupCanvasObject.AddComponent<UI::Canvas>();
    // Popups sit on a canvas of their own, whose sorting order places them above canvases with a
    // lower one.
    popupCanvas.SetSortingOrder(10);
    popupCanvasObject.AddComponent<UI::CanvasScaler>();
    // The main manager is made below, with the screens: the rating answers reach it through this.
    auto mainStates = std::make_shared<Engine::Ref<GUIStateManager>>();
    // The lambda copies the shared pointer, not the reference inside it. It can therefore be made
    // while that reference is still empty and sees the manager once `*mainStates` is assigned
    // below. A call before then changes nothing.
    const auto afterRate = [mainStates] {
        // Must match the state of that name in the table below.
        if (*mainStates) (*mainStates)->SetState("puzzle_completed");
    };
    using Hints = Crossword::HintController;
    // Built before the state table, which lists these screens. The close action refers to the
    // registry's variable and not to storage of this function, so it stays usable after the
    // builder returns.
    Crossword::GamePopups::Screens popups = Crossword::GamePopups::Build(
        popupCanvasObject, {.revealLetter = Call(hintsRef, &Hints::OnRevealLetterRequested),
                            .revealWord = Call(hintsRef, &Hints::OnRevealWordRequested),
                            .revealFiveLetters = Call(hintsRef, &Hints::OnReveal5LettersRequested),
                            .closeHint = [&activeUIState] { activeUIState.SetValue("game"); },
                            .continueToNext = Call(game, &InGameManager::OnClickContinue),
                            .reviewPuzzle = Call(game, &InGameManager::OnClickReviewPuzzle),
                            .reviewFullScreen = Call(game, &InGameManager::ReviewPuzzleFullScreen),
                            .backToMenu = Call(game, &InGameManager::BackToMenu),
                            .backToMenuOnError = Call(game, &InGameManager::BackToMenuOnError),
                            // A yes opens the review; either way the completed screen follows.
                            .rateYes =
                                [game, afterRate] {
                                    if (game) game->RateApp();
                                    afterRate();
                                },
                            .rateNo = afterRate});

    // The screen states as data; each manager sits on an object that is never deactivated.
    const ScreenRef bar = hud.topBar;
    // Each entry pairs a state name with its screens. "loading" and "ad_loading" share one screen
    // but stay separate names, so code can tell the two waits apart. The hint popup and the end of
    // the game list the top bar beside their own screen; the completed puzzle does not.
    GUIStateManager& states = StateManager(world, "Game States",
                                           {{"game", {bar}},
                                            {"loading", {popups.loading}},
                                            {"popup_error_no_puzzle_data", {popups.error}},
                                            {"popup_rate", {popups.rate}},
                                            {"ad_loading", {popups.loading}},
                                            {"puzzle_completed", {popups.completed}},
                                            {"game_completed", {bar, popups.gameCompleted}},
                                            {"popup_hint", {bar, popups.hint}}},
                                           "game");
    *mainStates = &states;
    // "no_display" lists no screen, so the mode notice stays away until something asks for
    // "display".
    GUIStateManager& modeStates =
        StateManager(world, "Mode States", {{"no_display", {}}, {"display", {hud.modeNotice}}}, "no_display");
    // The two names come from `ZoomTutorialOffer`, so the table and the offer cannot drift apart.
    // The start state is the same text as the default given to `selectedUIState` above, so the
    // variable and the manager begin in agreement.
    GUIStateManager& tutorialStates =
        StateManager(world, "Tutorial States",
                     {{std::string(Crossword::ZoomTutorialOffer::HiddenState), {}},
                      {std::string(Crossword::ZoomTutorialOffer::ShownState), {hud.zoomTutorial}}},
                     "game");
    Engine::Ref<GUIStateManager> statesRef(&states);
    // The link sits on the manager's own object, so it stays active whichever screen is shown. The
    // tutorial's link is set up the same way.
    auto& activeLink = states.GetObject().AddComponent<StateVariableLink>();
    activeLink.variable = &activeUIState;
    activeLink.manager = &states;
    auto& selectedLink = tutorialStates.GetObject().AddComponent<StateVariableLink>();
    selectedLink.variable = &selectedUIState;
    selectedLink.manager = &tutorialStates;

    // These components were created before the state managers, because the HUD needed references
    // to them. Nothing has started yet, so filling the field now is early enough.
    hints.guiStateManager = &states;
    hintButton.guiStateManager = &states;
    drawer.guiStateManager = &states;
    drawer.settingsBackground = hud.settingsBackground;
    drawer.settingsBackgroundCanvasGroup = hud.settingsBackgroundGroup;
    drawer.settingsPanel = hud.settingsPanel;
    drawer.settingsPanelCanvasGroup = hud.settingsPanelGroup;
    drawer.SetStartOrder(10);

    auto& select = hud.keyboardList->AddComponent<Crossword::KeyboardSelectManager>();
    select.keyboardSelectButtonPrefab = hud.keyboardButton;
    select.language = "tr";
    select.keyboardManager = &keyboards;
    // The references are set on the button that serves as the template, before the select manager
    // starts and uses it. A template without the component is left as it is.
    if (auto* button = hud.keyboardButton->GetComponent<Crossword::SettingsKBSelect>()) {
        button->keyboardManager = &keyboards;
        button->keyboardSelectManager = &select;
    }
    // Puts it after `KeyboardManager` at -30, so the first keyboard already exists when the list
    // starts.
    select.SetStartOrder(10);

    manager.guiStateManager = &states;
    manager.modeUIStateManager = &modeStates;
    // The state belongs to the shared content, not to this scene. The scene's components keep its
    // address, so it has to outlive them.
    manager.gameState = &gameState;
    manager.gridManager = &grid;
    manager.keyboardManager = &keyboards;
    manager.sizeAreaFitter = screen.sizeAreaFitter;
    manager.keyboardCanvas = screen.keyboardCanvas;
    manager.continueCanvas = hud.continueCanvas;
    manager.puzzleText = hud.title;
    manager.modeText = hud.modeTitle;
    manager.modeDescText = hud.modeText;
    // The mode icon and the wise and quick images go to `ModeButtonController` as well, so both
    // components work on the same HUD parts. A replaced part has to be passed to both.
    manager.modeButtonImage = hud.modeIcon;
    manager.modeButtonText = hud.modeLabel;
    manager.wiseModeIcon = hud.wiseIcon;
    manager.quickModeIcon = hud.quickIcon;
    // The bottom margins for play, full screen and review come from the builder that lays out the
    // screen, so a layout change there reaches the manager without a second set of numbers.
    manager.bottomMarginPlayMode = Crossword::PlayScreenBuilder::PlayMargin;
    manager.bottomMarginFullScreen = Crossword::PlayScreenBuilder::FullScreenMargin;
    manager.bottomMarginReviewMode = Crossword::PlayScreenBuilder::ReviewMargin;

    // The tracker was created before the manager to place its handlers first, but can only be
    // wired now that both exist. Its start order of 10 is a separate matter: it starts after the
    // manager has loaded the puzzle at 0, and so can tell whether the puzzle is still unfinished.
    timer.gameState = &gameState;
    timer.gridManager = &grid;
    timer.inGameManager = game;
    timer.SetStartOrder(10);
    // The fit depends on the puzzle's size and on the viewport, so it has to wait until the
    // manager has loaded the grid at 0.
    screen.orthoSizeFitter->SetStartOrder(10);

    modeButton.buttonIcon = hud.modeIcon;
    modeButton.wiseIcon = hud.wiseIcon;
    modeButton.quickIcon = hud.quickIcon;
    modeButton.inGameManager = game;
    // Starting after the manager at 0 means the icon is chosen once the game is set up.
    modeButton.SetStartOrder(10);

    // The tutorial component sits on the overlay it controls. The offer that decides whether to
    // show it has an object of its own below, so it can start while the overlay is hidden.
    auto& tutorial = hud.zoomTutorial->GetObject().AddComponent<Crossword::SimpleZoomTutorial>();
    tutorial.selectedUIState = &selectedUIState;
    tutorial.pinchCamera = screen.pinchCamera;
    tutorial.guiStateManager = &tutorialStates;
    tutorial.gestureIcon = hud.gestureIcon;
    tutorial.gestureIconAnimation = hud.gestureAnimation;
    tutorial.neededConditionTime = 2.0f;
    auto& offer = world.CreateObject("ZoomTutorialOffer").AddComponent<Crossword::ZoomTutorialOffer>();
    offer.gameState = &gameState;
    offer.gridManager = &grid;
    offer.inGameManager = game;
    // The offer works on the tutorial's own manager, so showing the tutorial leaves the main
    // screen state alone.
    offer.tutorialStates = &tutorialStates;
    offer.SetStartOrder(10);

    Engine::Object& fxObject = world.CreateObject("Grid FX");
    auto& fx = fxObject.AddComponent<Crossword::GridFXController>();
    fx.gridManager = &grid;
    fx.gameState = &gameState;
    // Each event of the grid has its own sound. A correct letter plays without a haptic; the other
    // four effects add one, from a light touch for a tap to the success pattern for a word or a
    // solved puzzle.
    fx.clickedGridFx = Fx(fxObject, "Tap", "tap.wav", Feedback::HapticType::Selection);
    fx.correctLetterFx = Fx(fxObject, "Correct Letter", "letter.wav");
    fx.wrongLetterFx = Fx(fxObject, "Wrong Letter", "wrong.wav", Feedback::HapticType::LightImpact);
    fx.correctWordFx = Fx(fxObject, "Correct Word", "word.wav", Feedback::HapticType::Success);
    fx.puzzleSolvedFx = Fx(fxObject, "Puzzle Solved", "solved.wav", Feedback::HapticType::Success);
    Engine::Ref<Crossword::GridFXController> fxRef(&fx);
    // An empty entry is pushed first so that `back()` has something to add the action to. The
    // solved effect is tied to the completed screen being shown, so when the rating popup comes
    // first, the effect waits until it has been answered.
    popups.completed->showEvents.push_back({{}, {}});
    popups.completed->showEvents.back().events.AddConfigured([fxRef] {
        if (fxRef) fxRef->PlayPuzzleSolvedFx();
    });

    auto& ads = world.CreateObject("InGameAds").AddComponent<InGameAds>();
    ads.gameState = &gameState;
    // Passed as a plain `Component`, the type this field is declared with, so the adverts code
    // need not name the hint controller's class.
    ads.hintController = Engine::Ref<Engine::Component>(&hints);

    // Back returns to the play screen; on it, or from the error popup, it leaves for the menu.
    auto& back = world.CreateObject("BackButtonHandler").AddComponent<BackButtonHandler>();
    back.guiStateManager = &states;
    // Names the state in which back runs `runOnBase` instead of returning to the play screen.
    back.baseState = "game";
    Engine::Ref<BackButtonHandler> backRef(&back);
    // One action serves both exits, so it asks the state manager which screen is up: the error
    // popup leaves through `BackToMenuOnError`, the play screen through `BackToMenu`. Both
    // references are tested, because the handler may be called after its targets are gone.
    back.runOnBase.AddConfigured([game, statesRef] {
        if (!game) return;
        if (statesRef && statesRef->activeState == "popup_error_no_puzzle_data")
            game->BackToMenuOnError();
        else
            game->BackToMenu();
    });
    // Showing the error popup makes its own state the base. Back then leaves for the menu; with
    // "game" still as the base it would return to a play screen that has no puzzle.
    popups.error->showEvents.push_back({{}, {}});
    popups.error->showEvents.back().events.AddConfigured([backRef] {
        if (backRef) backRef->baseState = "popup_error_no_puzzle_data";
    });
    // Nothing has started before this point. From here the components start by their order
    // numbers, so a reference assigned after this line could be missing when its owner starts.
    world.EndBuild();
}

}  // namespace App
