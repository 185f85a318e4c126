/*
 * Works out from the arrows in each shipped puzzle which clue belongs to which word, then compares
 * that with what `GridManager` reports. `ClueByArrow` goes from a word's first cell back to its
 * clue, while the second half of the test goes from a clue cell out to its right and lower
 * neighbours. Each puzzle gets a new grid in one shared world, and an assertion that fails ends
 * the run with the puzzle's identifier in the trace.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/game/play/PlayFixture.h"

namespace {

using Crossword::GridManager;
using Crossword::WordDirection;
using State = GridManager::ClueClickState;

// An absent list counts as one without the item, so callers need not test for it.
bool Has(const std::optional<std::vector<std::string>>& list, std::string_view item) {
    return list && std::find(list->begin(), list->end(), item) != list->end();
}

// The clue text that the arrow on a word's first cell names, or none when no arrow names one.
std::optional<std::string> ClueByArrow(const GridManager& g, int start, WordDirection d) {
    // "r" and "rd" point in from the clue on the left, "dr" and "d" from the clue above; the last
    // letter gives the word's direction. With 6 columns, a right word at 18 marked "dr" looks at
    // cell 12 and takes its second clue.
    const auto& cell = *g.grid->GetCell(start);
    const bool right = d == WordDirection::Right;
    const int cols = g.gridCols;
    const auto clueOf = [&](int index, bool first) -> std::optional<std::string> {
        if (!g.grid->Contains(index)) return std::nullopt;
        const auto& clues = g.grid->GetCell(index)->clues;
        if (!clues || clues->empty()) return std::nullopt;
        // The left-hand route asks for the first clue and the route from above for the second, but
        // a cell with a single clue gives that one to both.
        return first || clues->size() == 1 ? (*clues)[0] : (*clues)[1];
    };
    // In column 0, `start - 1` would be the last cell of the row before, so the left neighbour is
    // ruled out there. In the top row the index above is negative, which `Contains` turns into no
    // clue.
    if (Has(cell.arrows, right ? "r" : "rd") && start % cols != 0) return clueOf(start - 1, true);
    if (Has(cell.arrows, right ? "dr" : "d")) return clueOf(start - cols, false);
    return std::nullopt;
}

// Every shipped puzzle, built with bare tiles: every word finds the clue text its arrow names, from
// any of its cells, and every clue cell's state is the one its neighbours' arrows give.
TEST(ShippedPuzzlesTest, WordsFindTheirCluesAndClueStatesFollowTheArrows) {
    std::vector<std::filesystem::path> packs;
    for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "content/packs"))
        if (entry.path().extension() == ".json") packs.push_back(entry.path());
    std::sort(packs.begin(), packs.end());
    ASSERT_FALSE(packs.empty());
    PlayFixture f;
    Engine::World& world = f.harness.World();
    // These templates carry just the tile component, which is all the clue lookups need.
    world.RegisterTemplate("Bare Blank", [](Engine::Object& o) { o.AddComponent<Crossword::BlankTile>(); });
    world.RegisterTemplate("Bare Clue", [](Engine::Object& o) { o.AddComponent<Crossword::ClueTile>(); });
    int puzzles = 0;
    for (const auto& pack : packs) {
        const nlohmann::json all = nlohmann::json::parse(ReadFile(pack));
        for (const auto& [id, description] : all.items()) {
            SCOPED_TRACE(id);
            // The old grid is destroyed at once, so `f.grid` must not be used until the next line
            // points it at the new one.
            world.DestroyImmediate(f.grid->GetObject());
            f.grid = &world.CreateObject("Grid").AddComponent<GridManager>();
            f.grid->tileTypes = {{Crossword::CellType::Blank, "Bare Blank"}, {Crossword::CellType::Clue, "Bare Clue"}};
            ASSERT_TRUE(f.Load(description.dump()));
            const GridManager& g = *f.grid;
            ++puzzles;

            for (const WordDirection d : {WordDirection::Right, WordDirection::Down}) {
                for (const auto& [start, word] : g.grid->wordsByDirection.at(d)) {
                    const auto expected = ClueByArrow(g, start, d);
                    // A word that no arrow leads to stops the test here, before the empty optional
                    // is read.
                    ASSERT_TRUE(expected) << "word at " << start << " has no clue by its arrows";
                    for (int c : word) ASSERT_EQ(g.GetClueText(c, d), *expected) << "cell " << c;
                }
            }
            for (const Crossword::GridCell* cell : g.grid->GetCells()) {
                if (cell->cellType != Crossword::CellType::Clue) continue;
                const int c = cell->index;
                // Keeps `c + 1` from wrapping into the next row. With 6 columns and 42 cells, clue
                // 23 is in the last column (23 % 6 = 5), so only the cell below, 29, can give it a
                // word. For clue 36, 36 + 6 reaches 42, so it has no cell below.
                const bool lastColumn = c % g.gridCols == g.gridCols - 1;
                const bool lastRow = c + g.gridCols >= g.grid->CellCount();
                const bool top = !lastColumn && (Has(f.Cell(c + 1).arrows, "r") || Has(f.Cell(c + 1).arrows, "rd"));
                const bool bottom =
                    !lastRow && (Has(f.Cell(c + g.gridCols).arrows, "d") || Has(f.Cell(c + g.gridCols).arrows, "dr"));
                const State expected = top && bottom ? State::TwoWordsBoth
                                       : top         ? State::OneWordTop
                                       : bottom      ? State::OneWordBottom
                                                     : State::NoWordToClick;
                ASSERT_EQ(g.GetClueClickState(c), expected) << "clue " << c;
            }
        }
    }
    // Packs without puzzles would otherwise pass with nothing compared.
    EXPECT_GT(puzzles, 0);
}

}  // namespace
