/*
 * Puts the play screen together in two stages. BuildScreen first makes sure of what the parts
 * depend on (theme library, input, the tiles' sorting layer, templates), then creates camera, grid
 * and canvas inside one world build, handing the components their references before they start.
 * The camera's margins and the canvas strips are sums of the same constants, so the viewport ends
 * where the panels begin. Build goes on from there with a keyboard layout, a still camera and a
 * loaded puzzle.
 */
#include "game/play/PlayScreenBuilder.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/play/GridThemeAsset.h"
#include "game/play/InGameManager.h"
#include "game/play/TileTemplates.h"
#include "game/play/ViewportFitFollower.h"
#include "game/play/WordCluePanel.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SortingLayers.h"
#include "platform/variables/Registry.h"
#include "toolkit/build/Build.h"
#include "toolkit/keyboard/KeyboardLayout.h"
#include "toolkit/keyboard/KeyboardTemplates.h"
#include "toolkit/theme/ColorLink.h"

namespace Crossword {
namespace {

using TavTools::TavTheme::ColorLink;
using TavTools::TavTheme::Theme;
using TavTools::TavTheme::ThemeLibrary;

// A plain world rectangle coloured by the theme, under the tiles.
UI::SpriteRenderer& StyledRect(Engine::Object& o, int order, std::string_view styleKey) {
    auto& sprite = o.AddComponent<UI::SpriteRenderer>();
    sprite.SetSortingLayerName("Default");
    sprite.SetSortingOrder(order);
    auto& link = o.AddComponent<ColorLink>();
    // With the default key on, the link's start would replace the key set here.
    link.useDefaultStyleKey = false;
    link.SetActiveStyleKey(styleKey);
    return sprite;
}

// A strip along the bottom of the canvas, `bottom` units above its lower edge.
void PlaceAtBottom(Engine::Object& o, float bottom, float height) {
    // The anchors span the parent's width, so a size delta of 0 means full width, and the pivot on
    // the lower edge makes `bottom` the distance to that edge.
    o.Transform().SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    o.Transform().SetPivot({0.5f, 0.0f});
    o.Transform().SetSizeDelta({0.0f, height});
    o.Transform().SetAnchoredPosition({0.0f, bottom});
}

// An empty folder gives null, after the same warning; otherwise the returned pointer shares
// ownership and keeps the layout alive once the list is gone.
std::shared_ptr<const KeyboardLayout> ChooseLayout() {
    const auto layouts = KeyboardLayout::LoadFolder();
    const auto it = std::find_if(layouts.begin(), layouts.end(), [](const auto& layout) {
        return layout->layoutId == PlayScreenBuilder::KeyboardLayoutId;
    });
    if (it != layouts.end()) return *it;
    Engine::Log::Warning("Keyboard layout tr_q_compact not found; the first layout is used.");
    return layouts.empty() ? nullptr : layouts.front();
}

}  // namespace

PlayScreenBuilder::PlayScreen PlayScreenBuilder::BuildScreen(Engine::World& world) {
    PlayScreen screen;
    // Style links read the library when they start, and the library reads its themes when it is made.
    if (!ThemeLibrary::Instance()) world.CreateObject("Themes").AddComponent<ThemeLibrary>(Theme::LoadFolder());
    screen.themeLibrary = ThemeLibrary::Instance();
    // The keyboard hooks the computer's keys when it is enabled.
    Input::InputSystem::Install(world);
    // The tiles' layer above the default one, keeping any layer the scene already has.
    std::vector<std::string> layers = UI::SortingLayers::Names();
    // Appended last, which sorts it above the layers already there; when the name exists the list
    // is left as it is, so a second screen does not add it twice.
    if (std::find(layers.begin(), layers.end(), "Cells") == layers.end()) {
        layers.emplace_back("Cells");
        UI::SortingLayers::SetLayers(std::move(layers));
    }
    // Checking one name stands for the whole set, so the blank, clue and block tiles must be
    // registered together.
    if (!world.HasTemplate(TileTemplates::Blank)) TileTemplates::Register(world);
    if (!world.HasTemplate(KeyboardTemplates::Keyboard)) KeyboardTemplates::Register(world);
    if (!world.HasTemplate(WordCluePanel::Template)) WordCluePanel::Register(world);

    world.BeginBuild();
    Engine::Object& canvasObject = world.CreateObject("Canvas");
    screen.canvas = &canvasObject.AddComponent<UI::Canvas>();
    canvasObject.AddComponent<UI::CanvasScaler>();
    // The scale is needed now to turn screen pixels into canvas units, before any frame has run.
    // On a 1440 pixel wide screen the 1080 unit canvas has a scale of 4/3, so a bottom inset of 48
    // pixels becomes 36 units; a scale of 0 counts as no inset.
    screen.canvas->UpdateSize();
    const float scale = screen.canvas->ScaleFactor();
    const float safeBottom = scale > 0.0f ? UI::Screen::SafeArea().y / scale : 0.0f;

    Engine::Object& cameraObject = world.CreateObject("Main Camera");
    screen.camera = &cameraObject.AddComponent<UI::Camera>();
    screen.camera->SetPosition({0.0f, 0.0f, -10.0f});
    Engine::Object& planeObject = world.CreateObject("Drag Plane");
    screen.dragPlane = &planeObject.AddComponent<Gestures::DragLimitPlane>();
    screen.pinchCamera = &cameraObject.AddComponent<Gestures::PinchZoomCamera>();
    screen.pinchCamera->SetPlane(screen.dragPlane.Get());
    SizeAreaFitter& fitter = cameraObject.AddComponent<SizeAreaFitter>();
    fitter.topMarginCanvas = screen.canvas;
    fitter.bottomMarginCanvas = screen.canvas;
    // 170 above and 160 + 460 + 220 = 840 below, both without the safe insets, unlike the canvas
    // strips, because the fitter itself works inside the safe area.
    fitter.SetTopMargin(TopBarHeight);
    fitter.SetBottomMargin(PlayMargin);
    screen.sizeAreaFitter = &fitter;
    OrthoSizeFitter& sizeFitter = cameraObject.AddComponent<OrthoSizeFitter>();
    sizeFitter.mainCamera = screen.camera;
    sizeFitter.pinchCamera = screen.pinchCamera;
    sizeFitter.pinchPlane = screen.dragPlane;
    screen.orthoSizeFitter = &sizeFitter;
    auto& follower = cameraObject.AddComponent<ViewportFitFollower>();
    follower.camera = screen.camera;
    follower.sizeFitter = &sizeFitter;

    screen.backdrop = &StyledRect(world.CreateObject("Backdrop"), -10, "game_back");
    screen.gridBack = &StyledRect(world.CreateObject("Grid Back"), 0, "grid_back");

    Engine::Object& gridObject = world.CreateObject("Grid");
    GridManager& grid = gridObject.AddComponent<GridManager>();
    grid.tileTypes = {{CellType::Blank, std::string(TileTemplates::Blank)},
                      {CellType::Clue, std::string(TileTemplates::Clue)},
                      {CellType::Block, std::string(TileTemplates::Block)}};
    grid.gridThemes = GridThemeAsset::LoadFolder();
    // Without a library or an active theme the default id is used, so the grid still has a name to
    // look up.
    const auto& active = screen.themeLibrary ? screen.themeLibrary->activeTheme : nullptr;
    grid.activeGridTheme = active ? active->themeId : std::string(ThemeLibrary::DefaultThemeId);
    if (std::none_of(grid.gridThemes.begin(), grid.gridThemes.end(),
                     [&](const GridManager::GridTheme& t) { return t.name == grid.activeGridTheme; }))
        Engine::Log::Warning("No grid theme " + grid.activeGridTheme + "; the tiles keep their template colours.");
    // The grid gets the variable's address rather than its value, so a later change of the shared
    // variable reaches it without another assignment.
    grid.autoNextWord = &Variables::Registry::Bool(AutoNextWordVariable, true);
    screen.gridManager = &grid;
    // Before the grid is built, so its limits and the camera's centre follow the first grid.
    GridCameraController& controller = gridObject.AddComponent<GridCameraController>();
    controller.dragPlane = screen.dragPlane;
    screen.cameraController = &controller;
    GridBackdrop& frame = gridObject.AddComponent<GridBackdrop>();
    frame.gridManager = &grid;
    frame.camera = screen.camera;
    frame.gridBack = screen.gridBack;
    frame.backdrop = screen.backdrop;
    screen.gridBackdrop = &frame;

    // Above the camera's viewport: the top bar's place, under its controls.
    Engine::Object& top = Build::Child(canvasObject, "Top Back");
    // SafeArea's y is measured from the bottom, so the top inset is what remains: 2400 - 48 - 2256
    // = 96 pixels, or 72 units at a scale of 4/3. The strip is then 72 + 170 = 242 high.
    const float safeTop =
        scale > 0.0f
            ? (static_cast<float>(UI::Screen::Height()) - UI::Screen::SafeArea().y - UI::Screen::SafeArea().height) /
                  scale
            : 0.0f;
    Build::TopStrip(top, 0.0f, safeTop + TopBarHeight);
    Build::Panel(top, "game_back");

    // The banner's room, so that an advert never covers the keyboard.
    Engine::Object& banner = Build::Child(canvasObject, "Banner Room");
    Build::BottomStrip(banner, 0.0f, safeBottom + BannerRoom);
    Build::Panel(banner, "game_back");
    screen.bannerRoom = &banner;

    Engine::Object& keyboardCanvas = Build::Child(canvasObject, "Keyboard Canvas");
    // Its 680 units end 840 above the safe area's bottom, at the camera's lower margin: keyboard
    // from 0 to 460, clue panel from 460 to 680 inside it.
    Build::BottomStrip(keyboardCanvas, safeBottom + BannerRoom, KeyboardHeight + PanelHeight);
    screen.keyboardCanvas = &keyboardCanvas;
    if (Engine::Object* panel = world.Instantiate(WordCluePanel::Template, &keyboardCanvas)) {
        PlaceAtBottom(*panel, KeyboardHeight, PanelHeight);
        screen.cluePanel = panel->GetComponent<WordCluePanelController>();
    }
    if (Engine::Object* keyboard = world.Instantiate(KeyboardTemplates::Keyboard, &keyboardCanvas)) {
        PlaceAtBottom(*keyboard, 0.0f, KeyboardHeight);
        screen.keyboard = keyboard->GetComponent<TavKeyboard>();
    }
    // Both ends of the panel's link, in the same build, before either starts.
    if (screen.cluePanel) {
        screen.cluePanel->gridManager = &grid;
        grid.wordCluePanelController = screen.cluePanel.Get();
    }
    world.EndBuild();
    return screen;
}

PlayScreenBuilder::PlayScreen PlayScreenBuilder::Build(Engine::World& world, std::string_view description,
                                                       std::string userValues) {
    PlayScreen screen = BuildScreen(world);
    if (screen.keyboard) {
        screen.keyboard->keyboardLayout = ChooseLayout();
        screen.keyboard->GenerateKeyboard();
    }
    // The camera stays where the fitters put it, so that taps land on fixed screen points.
    if (screen.cameraController) screen.cameraController->isActive = false;
    // Last, because the first word is selected while the puzzle loads, and that must find the clue
    // panel linked and the camera controller already off.
    if (GridManager* grid = screen.gridManager.Get())
        InGameManager::StartPuzzle(*grid, description, std::move(userValues));
    return screen;
}

}  // namespace Crossword
