#include "game/play/PlayScreenBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/play/GridThemeAsset.h"
#include "game/play/TileTemplates.h"
#include "game/play/WordCluePanel.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SortingLayers.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/variables/Registry.h"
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
    link.useDefaultStyleKey = false;
    link.SetActiveStyleKey(styleKey);
    return sprite;
}

// A strip along the bottom of the canvas, `bottom` units above its lower edge.
void PlaceAtBottom(Engine::Object& o, float bottom, float height) {
    o.Transform().SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    o.Transform().SetPivot({0.5f, 0.0f});
    o.Transform().SetSizeDelta({0.0f, height});
    o.Transform().SetAnchoredPosition({0.0f, bottom});
}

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
    if (std::find(layers.begin(), layers.end(), "Cells") == layers.end()) {
        layers.emplace_back("Cells");
        UI::SortingLayers::SetLayers(std::move(layers));
    }
    if (!world.HasTemplate(TileTemplates::Blank)) TileTemplates::Register(world);
    if (!world.HasTemplate(KeyboardTemplates::Keyboard)) KeyboardTemplates::Register(world);
    if (!world.HasTemplate(WordCluePanel::Template)) WordCluePanel::Register(world);

    world.BeginBuild();
    Engine::Object& cameraObject = world.CreateObject("Main Camera");
    screen.camera = &cameraObject.AddComponent<UI::Camera>();
    screen.camera->SetPosition({0.0f, 0.0f, -10.0f});
    screen.backdrop = &StyledRect(world.CreateObject("Backdrop"), -10, "game_back");
    screen.gridBack = &StyledRect(world.CreateObject("Grid Back"), 0, "grid_back");

    Engine::Object& gridObject = world.CreateObject("Grid");
    GridManager& grid = gridObject.AddComponent<GridManager>();
    grid.tileTypes = {{CellType::Blank, std::string(TileTemplates::Blank)},
                      {CellType::Clue, std::string(TileTemplates::Clue)},
                      {CellType::Block, std::string(TileTemplates::Block)}};
    grid.gridThemes = GridThemeAsset::LoadFolder();
    const auto& active = screen.themeLibrary ? screen.themeLibrary->activeTheme : nullptr;
    grid.activeGridTheme = active ? active->themeId : std::string(ThemeLibrary::DefaultThemeId);
    if (std::none_of(grid.gridThemes.begin(), grid.gridThemes.end(),
                     [&](const GridManager::GridTheme& t) { return t.name == grid.activeGridTheme; }))
        Engine::Log::Warning("No grid theme " + grid.activeGridTheme + "; the tiles keep their template colours.");
    grid.autoNextWord = &Variables::Registry::Bool(AutoNextWordVariable, true);
    screen.gridManager = &grid;

    Engine::Object& canvasObject = world.CreateObject("Canvas");
    screen.canvas = &canvasObject.AddComponent<UI::Canvas>();
    canvasObject.AddComponent<UI::CanvasScaler>();
    screen.canvas->UpdateSize();
    const float scale = screen.canvas->ScaleFactor();
    const float safeBottom = scale > 0.0f ? UI::Screen::SafeArea().y / scale : 0.0f;

    if (Engine::Object* panel = world.Instantiate(WordCluePanel::Template, &canvasObject)) {
        PlaceAtBottom(*panel, safeBottom + KeyboardHeight, PanelHeight);
        screen.cluePanel = panel->GetComponent<WordCluePanelController>();
    }
    if (Engine::Object* keyboard = world.Instantiate(KeyboardTemplates::Keyboard, &canvasObject)) {
        // Its background runs down to the screen's edge; its keys stay inside the safe area.
        PlaceAtBottom(*keyboard, 0.0f, KeyboardHeight + safeBottom);
        if (auto* rows = keyboard->GetComponent<UI::VerticalLayoutGroup>()) {
            UI::Padding padding = rows->GetPadding();
            padding.bottom += safeBottom;
            rows->SetPadding(padding);
        }
        screen.keyboard = keyboard->GetComponent<TavKeyboard>();
    }
    // Both ends of the panel's link, in the same build, before either starts.
    if (screen.cluePanel) {
        screen.cluePanel->gridManager = &grid;
        grid.wordCluePanelController = screen.cluePanel.Get();
    }
    world.EndBuild();

    if (screen.keyboard) {
        screen.keyboard->keyboardLayout = ChooseLayout();
        screen.keyboard->GenerateKeyboard();
    }
    return screen;
}

bool PlayScreenBuilder::LoadPuzzle(const PlayScreen& screen, std::string_view description, std::string userValues) {
    GridManager* grid = screen.gridManager.Get();
    if (!grid) return false;
    grid->puzzleData = GridManager::PuzzleData::FromJson(description);
    if (!grid->puzzleData) return false;
    grid->userValues = std::move(userValues);
    if (!grid->GenerateGrid()) return false;
    grid->LoadState();
    grid->BetterSelectNextWord();
    FitCamera(screen);
    return true;
}

PlayScreenBuilder::PlayScreen PlayScreenBuilder::Build(Engine::World& world, std::string_view description,
                                                       std::string userValues) {
    PlayScreen screen = BuildScreen(world);
    LoadPuzzle(screen, description, std::move(userValues));
    return screen;
}

void PlayScreenBuilder::FitCamera(const PlayScreen& screen) {
    const GridManager* grid = screen.gridManager.Get();
    UI::Camera* camera = screen.camera.Get();
    if (!grid || !camera || !grid->isGridGenerated) return;
    const float scale = screen.canvas ? screen.canvas->ScaleFactor() : 1.0f;
    const Engine::Rect safe = UI::Screen::SafeArea();
    const float margin = GridMargin * scale;
    const float left = safe.x + margin;
    const float right = safe.x + safe.width - margin;
    const float bottom = safe.y + (KeyboardHeight + PanelHeight + GridMargin) * scale;
    const float top = safe.y + safe.height - margin;
    const float width = static_cast<float>(grid->gridCols) + 2.0f * GridFrame;
    const float height = static_cast<float>(grid->gridRows) + 2.0f * GridFrame;
    if (right <= left || top <= bottom) {
        Engine::Log::Warning("No room for the grid above the keyboard.");
        return;
    }
    // Whole pixels per cell keep every tile edge on the same sub-pixel phase, so equal tiles look equal.
    const float fit = std::min((right - left) / width, (top - bottom) / height);
    const float pixelsPerUnit = fit >= 1.0f ? std::floor(fit) : fit;
    const float screenWidth = static_cast<float>(UI::Screen::Width());
    const float screenHeight = static_cast<float>(UI::Screen::Height());
    camera->SetViewport({0.0f, 0.0f, 1.0f, 1.0f});
    camera->SetOrthographicSize(screenHeight * 0.5f / pixelsPerUnit);

    // The frame's lower-left corner in the world and where it lands on the screen (y up).
    const float worldLeft = grid->gridBorder - 0.5f - GridFrame;
    const float worldBottom = grid->gridBorder - 0.5f - GridFrame;
    const float screenLeft = std::round((left + right - width * pixelsPerUnit) * 0.5f);
    const float screenBottom = std::round((bottom + top - height * pixelsPerUnit) * 0.5f);
    const Engine::Vec3 position{worldLeft + (screenWidth * 0.5f - screenLeft) / pixelsPerUnit,
                                worldBottom + (screenHeight * 0.5f - screenBottom) / pixelsPerUnit, -10.0f};
    camera->SetPosition(position);

    // Square: a plain fill, where a rounded frame this large would be blended pixel by pixel every frame.
    if (UI::SpriteRenderer* back = screen.gridBack.Get()) {
        back->GetObject().Transform().SetLocalPosition({worldLeft + width * 0.5f, worldBottom + height * 0.5f, 0.0f});
        back->SetSize({width, height});
    }
    if (UI::SpriteRenderer* backdrop = screen.backdrop.Get()) {
        // Only above the panel: below it the interface covers the screen.
        const float panelTop = bottom - GridMargin * scale;
        const Engine::Vec3 low = camera->ScreenToWorldPoint({0.0f, panelTop});
        const Engine::Vec3 high = camera->ScreenToWorldPoint({screenWidth, screenHeight});
        backdrop->GetObject().Transform().SetLocalPosition({(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f, 0.0f});
        backdrop->SetSize({high.x - low.x, high.y - low.y});
    }
}

}  // namespace Crossword
