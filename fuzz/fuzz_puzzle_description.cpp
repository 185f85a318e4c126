// Any text either fails to read as a puzzle description or builds a grid on which restoring, selecting,
// typing and navigating never throw and keep one code point per cell in the value strings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/play/BlankTile.h"
#include "game/play/ClueTile.h"
#include "game/play/GridManager.h"
#include "platform/engine/World.h"
#include "platform/log/Log.h"
#include "platform/text/Utf8.h"

namespace {

// Built on the first input and kept until the process ends, so the templates are registered once.
// Inputs share this world, and each has to remove the objects it adds.
Engine::World& FuzzWorld() {
    static Engine::World* world = [] {
        Engine::Log::SetStderr(false);
        auto* w = new Engine::World();
        w->RegisterTemplate("Blank", [](Engine::Object& o) { o.AddComponent<Crossword::BlankTile>(); });
        w->RegisterTemplate("Clue", [](Engine::Object& o) { o.AddComponent<Crossword::ClueTile>(); });
        return w;
    }();
    return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Crossword::GridManager;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto description = GridManager::PuzzleData::FromJson(text);
    if (!description) return 0;

    Engine::World& world = FuzzWorld();
    Engine::Object& object = world.CreateObject("Grid");
    auto& grid = object.AddComponent<GridManager>();
    // The names must match the templates registered in `FuzzWorld`.
    grid.tileTypes = {{Crossword::CellType::Blank, "Blank"}, {Crossword::CellType::Clue, "Clue"}};
    grid.puzzleData = std::move(description);
    // The input's size picks the saved state: a multiple of 3 gives a solved puzzle, a remainder
    // of 1 no progress, and a remainder of 2 the first 8 bytes as arbitrary flags; 11 bytes, for
    // instance, take the last case.
    grid.userValues = size % 3 == 0 ? "!" : size % 3 == 1 ? "0" : std::string(text.substr(0, 8));
    try {
        if (!grid.GenerateGrid()) std::abort();
        grid.LoadState();
        const std::size_t cells = static_cast<std::size_t>(grid.grid->CellCount());
        // The correct values may have more code points than there are cells but not fewer, while
        // the user values at the end must match the count exactly.
        if (Text::Utf8::Length(grid.GetCorrectValues()) < cells) std::abort();
        grid.BetterSelectNextWord();
        for (const char* key : {"a", "[tab]", "i", "[backspace]", "[right]", "[down]", "ş", "[left]", "[up]"}) {
            grid.HandleKeyInput(key);
            // No frames are run here, so this is called by hand after each key.
            grid.OnWordFxDone();
        }
        for (int i = 0; i < 4; ++i) {
            grid.SelectNextWord();
            grid.BetterSelectPreviousWord();
            grid.SelectPreviousWord();
            grid.RevealSelectedWord();
            grid.BetterSelectNextWord();
        }
        static_cast<void>(grid.GetClue());
        if (Text::Utf8::Length(grid.GetUserValues()) != cells) std::abort();
    } catch (...) {
        std::abort();
    }
    // Removed at once, or grids of earlier inputs would pile up in the shared world.
    world.DestroyImmediate(object);
    return 0;
}
