#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/play/GridManager.h"
#include "game/play/TileTemplates.h"
#include "platform/app/Application.h"
#include "platform/engine/World.h"
#include "platform/variables/Registry.h"
#include "tests/support/Harness.h"

inline std::filesystem::path SourceDir() {
    const char* dir = std::getenv("BULMACA_SOURCE_DIR");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The fixture puzzle of tests/fixtures/play/small.json, 4 x 4 (indexes row by row):
//
//   [0 clue]  1 A rd  [2 clue]  3 B rd        Right words: 4-7, 9-11, 12-15
//    4 Ç dr   5 Ğ      6 İ d    7 Ş           Down words: 1-5-9-13, 3-7-11-15, 6-10-14
//   [8 clue]  9 Ö r   10 Ü     11 I
//   12 K dr  13 L     14 M     15 N
//
// Clue 0: top = Down 1, bottom = Right 4. Clue 2: top = Down 3, bottom = Down 6.
// Clue 8: top = Right 9, bottom = Right 12 (it has a third clue text, never shown).
inline std::string SmallPuzzle() { return ReadFile(SourceDir() / "tests/fixtures/play/small.json"); }

// A headless world with the tile templates and one grid manager, not yet generated.
class PlayFixture {
public:
    explicit PlayFixture(double step = 0.01) : harness(step) {
        Engine::Application::Reset();
        Engine::Application::SetAssetsPath(SourceDir() / "assets");
        Crossword::TileTemplates::Register(harness.World());
        Engine::Object& object = harness.World().CreateObject("Grid");
        grid = &object.AddComponent<Crossword::GridManager>();
        grid->tileTypes = {{Crossword::CellType::Blank, std::string(Crossword::TileTemplates::Blank)},
                           {Crossword::CellType::Clue, std::string(Crossword::TileTemplates::Clue)}};
        grid->autoNextWord = &autoNext;
    }
    ~PlayFixture() { Engine::Application::Reset(); }

    // Reads the description, builds the grid, restores `flags` and selects the first word as the
    // in-game manager does.
    bool Load(std::string_view description, std::string flags = "0", bool select = true) {
        grid->puzzleData = Crossword::GridManager::PuzzleData::FromJson(description);
        if (!grid->puzzleData) return false;
        grid->userValues = std::move(flags);
        if (!grid->GenerateGrid()) return false;
        grid->LoadState();
        if (select) grid->BetterSelectNextWord();
        harness.Frame();
        return true;
    }

    Crossword::GridCell& Cell(int index) const { return *grid->grid->GetCell(index); }
    std::string Letter(int index) const { return Cell(index).userValue.value_or(""); }
    // Types each code point of `word` as one key.
    void Type(std::string_view word) const;

    TestSupport::Harness harness;
    Variables::BoolVariable autoNext{"autoNextWord", true};
    Crossword::GridManager* grid = nullptr;
};

// Records the grid manager's events in the order they come.
struct EventLog {
    explicit EventLog(Crossword::GridManager& g);
    std::vector<std::string> events;
    std::vector<Engine::ScopedSubscription> subscriptions;
    std::size_t Count(std::string_view name) const;
};
