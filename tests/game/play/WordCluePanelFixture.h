#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/play/BlankTile.h"
#include "game/play/ClueTile.h"
#include "game/play/GridManager.h"
#include "game/play/WordCluePanel.h"
#include "game/play/WordCluePanelController.h"
#include "platform/engine/World.h"
#include "platform/render/CountingRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/Screen.h"
#include "platform/variables/Registry.h"
#include "tests/support/Harness.h"
#include "toolkit/theme/ThemeLibrary.h"

namespace CluePanelTests {

// 3 x 3: a clue cell in the corner with "Kısa yol" for the word to its right (İŞ) and "Derin su" for
// the word below it (ĞU), the arrows standing on the words' first cells:
//   İ Ş
// Ğ A L
// U R T
inline constexpr const char* kPuzzle = R"({"cols": 3, "rows": 3, "cells": [
    {"v": ".", "cl": ["Kısa yol", "Derin su"]}, {"v": "İ", "ar": ["r"]}, {"v": "Ş"},
    {"v": "Ğ", "ar": ["d"]}, {"v": "A"}, {"v": "L"},
    {"v": "U"}, {"v": "R"}, {"v": "T"}]})";

// A headless play screen reduced to the theme library with the shipped themes (the stored "theme"
// picks one), a grid manager on the puzzle above (bare tiles, no looks) and the clue panel of the
// shipped template, wired to each other the way the play scene wires them.
class PanelWorld {
public:
    // `more` adds objects to the scene (under the canvas) before anything starts.
    explicit PanelWorld(double step = 0.01, const std::function<void(Engine::World&, Engine::Object&)>& more = {})
        : harness(step) {
        Variables::Registry::Reset();
        UI::Screen::SetSize(1080, 1920);
        Engine::World& world = harness.World();
        renderer = UI::SceneRenderer::Install(world, &counting);
        world.CreateObject("Themes").AddComponent<TavTools::TavTheme::ThemeLibrary>(
            TavTools::TavTheme::Theme::LoadFolder());
        world.RegisterTemplate("Test Blank", [](Engine::Object& o) { o.AddComponent<Crossword::BlankTile>(); });
        world.RegisterTemplate("Test Clue", [](Engine::Object& o) { o.AddComponent<Crossword::ClueTile>(); });
        Crossword::WordCluePanel::Register(world);

        world.BeginBuild();
        canvas = &world.CreateObject("Canvas");
        auto& ui = canvas->AddComponent<UI::Canvas>();
        canvas->AddComponent<UI::CanvasScaler>();
        ui.UpdateSize();
        grid = &world.CreateObject("Grid").AddComponent<Crossword::GridManager>();
        grid->tileTypes = {{Crossword::CellType::Blank, "Test Blank"}, {Crossword::CellType::Clue, "Test Clue"}};
        grid->puzzleData = Crossword::GridManager::PuzzleData::FromJson(kPuzzle);
        autoNext = &Variables::Registry::Bool("autoNextWord", true);
        grid->autoNextWord = autoNext;
        Engine::Object* panelObject = world.Instantiate(Crossword::WordCluePanel::Template, canvas);
        panelObject->Transform().SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        panelObject->Transform().SetPivot({0.5f, 0.0f});
        panelObject->Transform().SetSizeDelta({0.0f, 260.0f});
        panelObject->Transform().SetAnchoredPosition({0.0f, 500.0f});
        panel = panelObject->GetComponent<Crossword::WordCluePanelController>();
        panel->gridManager = grid;
        grid->wordCluePanelController = panel;
        if (more) more(world, *canvas);
        world.EndBuild();
        harness.Frame();
        grid->GenerateGrid();
        fxDone = panel->OnFxDone.Add([this] { ++fxDoneCount; });
    }

    // The boxes that show, in order, and their letters.
    std::vector<Crossword::WordPanelCell*> ShownBoxes() const {
        std::vector<Crossword::WordPanelCell*> out;
        for (const auto& box : panel->wordPanelCells)
            if (box && box->GetObject().ActiveSelf()) out.push_back(box.Get());
        return out;
    }
    std::vector<std::string> ShownLetters() const {
        std::vector<std::string> out;
        for (auto* box : ShownBoxes()) out.push_back(box->letterValueText->Text());
        return out;
    }

    Render::CountingRenderer counting;  // outlives the world that draws into it
    TestSupport::Harness harness;
    std::shared_ptr<UI::SceneRenderer> renderer;
    Engine::Object* canvas = nullptr;
    Crossword::GridManager* grid = nullptr;
    Crossword::WordCluePanelController* panel = nullptr;
    Variables::BoolVariable* autoNext = nullptr;
    int fxDoneCount = 0;
    Engine::ScopedSubscription fxDone;
};

}  // namespace CluePanelTests
