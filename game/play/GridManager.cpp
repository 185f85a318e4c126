/*
 * Builds the live grid from a puzzle description and runs the play on it. FromJson checks the
 * text, GenerateGrid makes cells, tiles and word lists, and LoadState then restores letters. Taps,
 * keys and word navigation end in ClickTile or SelectCellInDirection, which share the selected
 * cell, the direction and the highlighted word. A typed or revealed letter goes through
 * SetCellValue and CheckWordAndMove; a solved word stops editing until OnWordFxDone checks the
 * puzzle and may move on.
 */
#include "game/play/GridManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/content/CellFlagsCodec.h"
#include "game/play/IWordCluePanel.h"
#include "platform/engine/World.h"
#include "platform/json/Reader.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/text/TurkishCase.h"
#include "platform/text/Utf8.h"
#include "toolkit/keyboard/TavKeyboard.h"

namespace Crossword {
namespace {

// Pause after each tile of a solved word, so five letters ripple through in 0.35 seconds.
constexpr float kFxStepSeconds = 0.07f;

bool HasArrow(const GridCell* cell, std::string_view code) {
    if (!cell || !cell->arrows) return false;
    return std::find(cell->arrows->begin(), cell->arrows->end(), code) != cell->arrows->end();
}

bool IsEmptyValue(const std::optional<std::string>& value) { return !value || value->empty(); }

// A member that must be absent or an array of strings.
bool ReadStrings(const nlohmann::json& cell, const char* key, std::optional<std::vector<std::string>>& out) {
    const auto it = cell.find(key);
    if (it == cell.end()) return true;
    if (!it->is_array()) return false;
    std::vector<std::string> list;
    for (const nlohmann::json& entry : *it) {
        if (!entry.is_string()) return false;
        list.push_back(entry.get<std::string>());
    }
    // Assigned only when every entry has passed, so a failed read leaves the caller's value as it
    // was.
    out = std::move(list);
    return true;
}

}  // namespace

// --- the description ------------------------------------------------------------------------------

bool GridManager::PuzzleData::IsWellFormed(const PuzzleData& data) {
    if (data.cols <= 0 || data.rows <= 0) {
        Engine::Log::Error(Text::Format("Puzzle grid size {0} x {1} is not positive.", data.rows, data.cols));
        return false;
    }
    // Multiplied as long long: 50000 x 50000 is 2,500,000,000, more than a 32-bit int holds.
    const long long expected = static_cast<long long>(data.rows) * data.cols;
    if (static_cast<long long>(data.cells.size()) != expected) {
        Engine::Log::Error(
            Text::Format("Puzzle description has {0} cells, not {1} x {2}.", data.cells.size(), data.rows, data.cols));
        return false;
    }
    return true;
}

std::optional<GridManager::PuzzleData> GridManager::PuzzleData::FromJson(std::string_view text) {
    const std::optional<nlohmann::json> json = Json::Reader::Parse(text, "puzzle description");
    if (!json) return std::nullopt;
    const std::optional<int> cols = Json::Reader::GetInt(*json, "cols");
    const std::optional<int> rows = Json::Reader::GetInt(*json, "rows");
    // The end iterator stands both for a text that is no object and for a missing key, so one test
    // below covers the two.
    const auto cells = json->is_object() ? json->find("cells") : json->end();
    if (!cols || !rows || cells == json->end() || !cells->is_array()) {
        Engine::Log::Error("Puzzle description is not an object with cols, rows and cells.");
        return std::nullopt;
    }
    PuzzleData data;
    data.cols = *cols;
    data.rows = *rows;
    data.cells.reserve(cells->size());
    for (std::size_t i = 0; i < cells->size(); ++i) {
        const nlohmann::json& entry = (*cells)[i];
        CellData cell;
        bool ok = entry.is_object();
        if (ok) {
            // A cell may lack "v": it passes here and GenerateGrid makes it a letter cell without
            // an answer. The single character "." marks a clue cell.
            if (const auto v = entry.find("v"); v != entry.end()) {
                // One character per cell: the saved progress compares the cells position by position.
                if (v->is_string() && Text::Utf8::Length(v->get_ref<const std::string&>()) == 1) {
                    cell.v = v->get<std::string>();
                } else {
                    ok = false;
                }
            }
            ok = ok && ReadStrings(entry, "ar", cell.ar) && ReadStrings(entry, "cl", cell.cl);
        }
        if (!ok) {
            // One bad cell rejects the whole description, because dropping it would shift every
            // cell after it to a wrong place.
            Engine::Log::Error(Text::Format("Puzzle description cell {0} is malformed.", i));
            return std::nullopt;
        }
        data.cells.push_back(std::move(cell));
    }
    if (!IsWellFormed(data)) return std::nullopt;
    return data;
}

// --- lifecycle --------------------------------------------------------------------------------------

void GridManager::OnStart() {
    if (TavKeyboard* keyboard = TavKeyboard::Instance())
        keyInput_ = keyboard->OnKeyInput.Add([this](const std::string& key) { HandleKeyInput(key); });
    // A panel without this interface leaves fxDonePanel_ unset; PanelLive then stays false and a
    // solved word moves on without waiting.
    if (auto* panel = dynamic_cast<IWordCluePanel*>(wordCluePanelController.Get())) {
        // After the fallback below has run for an effect, its late end must not advance a second time.
        fxDone_ = panel->FxDoneEvent().Add([this] {
            if (awaitingPanelFx_) OnWordFxDone();
        });
        fxDonePanel_ = wordCluePanelController;
    }
    userCanEditGrid = true;
}

void GridManager::OnUpdate() {
    // A panel switched off in the middle of its effect never reports its end.
    if (awaitingPanelFx_ && !PanelLive()) OnWordFxDone();
}

void GridManager::OnDestroy() {
    keyInput_.Remove();
    fxDone_.Remove();
    ReleaseTiles();
}

void GridManager::ReleaseTiles() {
    // The tiles are destroyed once; a second call returns here.
    if (tilesReleased_) return;
    tilesReleased_ = true;
    // The handlers go first, so no tile event can reach this object while the tiles are being
    // destroyed.
    tileSubscriptions_.clear();
    for (const auto& cell : cells_) {
        if (BaseTile* tile = cell->GetTile()) tile->GetObject().GetWorld()->Destroy(tile->GetObject());
    }
}

bool GridManager::PanelLive() const {
    Engine::Component* panel = wordCluePanelController.Get();
    // The panel has to be the one subscribed to at the start: the end of an effect on a panel put
    // in later would not be heard, and waiting for it would hang the play.
    return panel && panel == fxDonePanel_.Get() && panel->IsActiveAndEnabled();
}

GridCell* GridManager::CellAt(int cellIndex) const {
    // Gives null for an index outside the grid, such as the -1 of an empty selection, where the
    // grid's own GetCell throws. Code that may hold no selection should look cells up here.
    if (!grid || !grid->Contains(cellIndex)) return nullptr;
    return grid->GetCell(cellIndex);
}

bool GridManager::IsBlankCell(int cellIndex) const { return IsLetterCell(CellAt(cellIndex)); }

// --- building -----------------------------------------------------------------------------------------

bool GridManager::GenerateGrid() {
    if (!puzzleData) {
        Engine::Log::Error("No puzzle description to build a grid from.");
        return false;
    }
    const PuzzleData& data = *puzzleData;
    // The loop below relies on this check: one cell more than rows times columns would make
    // SetCell throw.
    if (!PuzzleData::IsWellFormed(data)) return false;

    grid = std::make_unique<CellGrid>(data.rows, data.cols);
    Engine::World& world = *GetWorld();
    for (int i = 0; i < static_cast<int>(data.cells.size()); ++i) {
        const CellData& entry = data.cells[static_cast<std::size_t>(i)];
        auto owned = std::make_unique<GridCell>();
        GridCell& cell = *owned;
        // cells_ owns the cell and the grid keeps a plain pointer. As each cell is allocated on
        // its own, the reference and the pointers stay valid when the list grows.
        cells_.push_back(std::move(owned));
        cell.index = i;
        const bool isClue = entry.v && *entry.v == ".";
        cell.cellType = isClue ? CellType::Clue : CellType::Blank;
        if (entry.v && !isClue) cell.correctValue = entry.v;
        cell.clues = entry.cl;
        cell.arrows = entry.ar;

        const auto type = std::find_if(tileTypes.begin(), tileTypes.end(),
                                       [&](const TileType& t) { return t.cellType == cell.cellType; });
        // Without a template or a tile the cell still enters the grid; it keeps its answer and
        // takes part in the word lists, but its tile operations do nothing.
        if (type == tileTypes.end()) {
            Engine::Log::Error(Text::Format("No tile template for cell kind {0}.", static_cast<int>(cell.cellType)));
        } else if (Engine::Object* object = world.Instantiate(type->tilePrefab, &GetObject())) {
            object->SetName("Tile " + std::to_string(i));
            cell.tile = object->GetComponent<BaseTile>();
            if (BaseTile* tile = cell.GetTile()) {
                tile->cellIndex = i;
            } else {
                Engine::Log::Error(Text::Format("Tile template {0} carries no tile.", type->tilePrefab));
            }
        }

        for (const GridTheme& theme : gridThemes) {
            if (theme.name != activeGridTheme) continue;
            for (const TileThemeByType& byType : theme.tileThemeByType)
                if (byType.cellType == cell.cellType) cell.ApplyTheme(byType.tileTheme);
        }

        // True where row and column are both even or both odd. With 5 columns cell 12 is row 2,
        // column 2 and gives true, cell 13 gives false. BindTile below copies the result to the
        // tile.
        cell.isCheckerboardOdd = (i % data.cols) % 2 == (i / data.cols) % 2;
        const auto [row, col] = grid->GetRowCol(i);
        // Rows count from the top while y grows upward, hence the reversal: with 10 rows and a
        // border of 1, row 0 lies at y = 10 and row 9 at y = 1.
        cell.SetPosition(
            {gridBorder + static_cast<float>(col), gridBorder + static_cast<float>(data.rows - 1 - row), 0.0f});

        if (BaseTile* tile = cell.GetTile()) {
            if (cell.cellType == CellType::Clue) {
                tileSubscriptions_.emplace_back(
                    tile->OnClueTileTopClicked.Add([this](int c, bool first, bool topLast, bool redirected) {
                        // SelectOpenCellOfWord reads playerTap_ further down this call to tell a
                        // tap from the grid's own moves.
                        const PlayerTap tap(playerTap_);
                        return SelectTopClueWord(c, first, topLast, redirected);
                    }));
                tileSubscriptions_.emplace_back(
                    tile->OnClueTileBottomClicked.Add([this](int c, bool first, bool topLast, bool redirected) {
                        const PlayerTap tap(playerTap_);
                        return SelectBottomClueWord(c, first, topLast, redirected);
                    }));
            } else {
                tileSubscriptions_.emplace_back(tile->OnTileClicked.Add(
                    [this](int c, bool choose, bool fx, bool toggle) { return ClickTile(c, choose, fx, toggle); }));
            }
        }

        // After the theme and the checkerboard flag, so that the first drawing has both, and
        // before the arrows and clues, which need the references it sets.
        cell.BindTile();
        if (cell.cellType == CellType::Blank) {
            cell.ApplyArrows();
        } else {
            cell.ApplyClues();
        }
        grid->SetCell(i, &cell);
    }

    // Only now, with every cell in place: the condition looks cells up in the grid, and one not
    // yet stored could not be recognised as a letter cell.
    grid->BuildWords([this](int c) { return IsBlankCell(c); });
    isGridGenerated = true;
    // Set before the event, because its listeners read the size to fit the camera and the
    // backdrop.
    gridRows = grid->Rows();
    gridCols = grid->Cols();
    OnGridGenerated.Raise();
    return true;
}

void GridManager::LoadState() {
    if (!grid) return;
    // A lone "!" stands for a solved puzzle and fills every letter cell without decoding any
    // flags.
    const bool solved = userValues == "!";
    std::vector<bool> flags;
    if (!solved) {
        std::optional<std::vector<bool>> decoded = CellFlagsCodec::Decode(userValues);
        if (!decoded) {
            Engine::Log::Warning("Saved cell flags cannot be read; no letters restored.");
            return;
        }
        flags = std::move(*decoded);
    }
    // k counts letter cells only, in the order GetCorrectFlags writes them. For a clue followed by
    // A and B, the flags 1, 0 restore A and leave B empty.
    std::size_t k = 0;
    for (GridCell* cell : grid->GetCells()) {
        if (!IsLetterCell(cell)) continue;
        // With fewer flags than letter cells, the rest keep what they hold.
        if (!solved && k >= flags.size()) break;
        // A flag says only that the letter was right, so the text comes from the answer; any other
        // cell is shown empty.
        cell->SetUserValue(solved || flags[k] ? cell->correctValue : std::optional<std::string>(""));
        ++k;
    }
}

std::string GridManager::GetUserValues() const {
    std::string out;
    if (!grid) return out;
    // One character per cell, "." for clue and empty cells: a clue, an A and an empty cell give
    // ".A.". Compare by character and not by byte, since a letter such as İ takes two bytes in
    // UTF-8.
    for (const GridCell* cell : grid->GetCells())
        out += (!cell || IsEmptyValue(cell->userValue)) ? "." : *cell->userValue;
    return out;
}

std::string GridManager::GetCorrectValues() const {
    std::string out;
    if (!grid) return out;
    for (const GridCell* cell : grid->GetCells())
        out += (!cell || IsEmptyValue(cell->correctValue)) ? "." : *cell->correctValue;
    return out;
}

std::vector<bool> GridManager::GetCorrectFlags() const {
    std::vector<bool> flags;
    if (!grid) return flags;
    // Clue cells get no flag, as LoadState expects. The test for an empty value comes first
    // because a cell with neither value nor answer compares equal, and would count as right.
    for (const GridCell* cell : grid->GetCells())
        if (IsLetterCell(cell)) flags.push_back(!IsEmptyValue(cell->userValue) && cell->IsCorrect());
    return flags;
}

// --- selection ----------------------------------------------------------------------------------------

bool GridManager::ClickTile(int cellIndex, bool chooseDirection, bool runTileClickFx, bool toggleIfSelected) {
    // Any click ends the pause in editing that follows a solved word, even one refused below.
    userCanEditGrid = true;
    if (!grid) return false;
    // Throws for an index outside the grid, so callers must pass a real cell.
    GridCell* cell = grid->GetCell(cellIndex);
    if (!IsLetterCell(cell) || (correctLettersStatic && cell->IsCorrect())) return false;
    // A click during a solved word's effect cancels the automatic move: OnWordFxDone finds the
    // mark cleared and leaves the new selection alone.
    wordJustCompleted = false;
    // Clicking the selected cell again turns the direction. Keyboard moves pass false for
    // toggleIfSelected, so coming back to the same cell leaves it alone.
    if (cellIndex == selectedCellIndex && toggleIfSelected) {
        grid->TryToggleDirection(cellIndex, selectedDirection);
    } else {
        if (GridCell* previous = CellAt(selectedCellIndex)) previous->SetSelected(false);
        selectedCellIndex = cellIndex;
        if (chooseDirection) selectedDirection = grid->ChooseDirection(cellIndex, selectedDirection);
    }
    cell->BindTile();
    HighlightSelectedWord();
    if (runTileClickFx) OnRunTileClickFx.Raise();
    // Raised after the selection, the direction and the highlight have changed, so listeners see
    // the new state.
    OnSelectedCellChanged.Raise(cellIndex);
    if (BaseTile* tile = cell->GetTile()) OnClickedTilePosition.Raise(tile->GetObject().Transform().WorldPosition());
    return true;
}

void GridManager::SelectCellInDirection(int cellIndex, WordDirection direction) {
    if (!grid) return;
    GridCell* cell = grid->GetCell(cellIndex);
    if (!IsLetterCell(cell) || (correctLettersStatic && cell->IsCorrect())) return;
    if (GridCell* previous = CellAt(selectedCellIndex)) previous->SetSelected(false);
    selectedCellIndex = cellIndex;
    // The direction is taken as given, unlike in ClickTile, because a clue names the direction of
    // its word.
    selectedDirection = direction;
    cell->BindTile();
    HighlightSelectedWord();
    OnSelectedCellChanged.Raise(cellIndex);
    if (BaseTile* tile = cell->GetTile()) OnClickedTilePosition.Raise(tile->GetObject().Transform().WorldPosition());
}

void GridManager::HighlightSelectedWord() {
    if (!grid) return;
    std::optional<std::vector<int>> word = grid->GetWordCells(selectedCellIndex, selectedDirection);
    // Without a word of at least two cells in this direction the earlier highlight stays.
    if (!word || word->size() < 2) return;
    if (GridCell* selected = CellAt(selectedCellIndex)) selected->SetSelected(true);
    // The old word is cleared before the new one is lit. A step within one word has the same cells
    // in both lists, and the other order would leave them dark.
    UnhighlightCells(selectedWordCells);
    selectedWordCells.clear();
    HighlightCells(*word);
    selectedWordCells = std::move(*word);
}

void GridManager::HighlightCells(const std::vector<int>& cells) {
    for (int c : cells)
        if (c != selectedCellIndex)
            if (GridCell* cell = CellAt(c)) cell->SetHighlighted(true);
}

void GridManager::UnhighlightCells(const std::vector<int>& cells) {
    for (int c : cells)
        if (c != selectedCellIndex)
            if (GridCell* cell = CellAt(c)) cell->SetHighlighted(false);
}

void GridManager::UnhighlightCell(int cellIndex) {
    if (GridCell* cell = CellAt(cellIndex)) cell->SetHighlighted(false);
}

void GridManager::ToggleSelectedDirection() {
    if (selectedCellIndex < 0 || !grid) return;
    // Works on a copy, so a cell with no second direction leaves selectedDirection as it was.
    WordDirection direction = selectedDirection;
    if (!grid->TryToggleDirection(selectedCellIndex, direction)) return;
    selectedDirection = direction;
    HighlightSelectedWord();
    OnSelectedCellChanged.Raise(selectedCellIndex);
}

void GridManager::DeselectGrid(bool clearSelection) {
    // Goes cell by cell because UnhighlightCells would skip the selected one.
    for (int c : selectedWordCells) UnhighlightCell(c);
    selectedWordCells.clear();
    if (selectedCellIndex < 0) return;
    // Raised while the index is still set. Without clearSelection the index also survives, so
    // navigation can go on from it.
    OnSelectedCellChanged.Raise(selectedCellIndex);
    if (GridCell* selected = CellAt(selectedCellIndex)) selected->SetSelected(false);
    if (clearSelection) selectedCellIndex = -1;
}

// --- clue taps ----------------------------------------------------------------------------------------

bool GridManager::ClueHasArrow(int clueIndex, std::string_view arrow) const {
    // The arrow is stored on the word's first cell, not on the clue. "r" and "rd" start to the
    // right of the clue and run right or down; "d" and "dr" start below it and run down or right.
    // With 5 columns clue 9 has no right neighbour: 9 % 5 + 1 = 5.
    if (arrow == "r" || arrow == "rd")
        return (clueIndex % gridCols) + 1 != gridCols && HasArrow(CellAt(clueIndex + 1), arrow);
    if (arrow == "d" || arrow == "dr")
        return clueIndex + gridCols < gridRows * gridCols && HasArrow(CellAt(clueIndex + gridCols), arrow);
    return false;
}

bool GridManager::WordHasUnfinishedCell(int startIndex, WordDirection direction) const {
    if (!grid) return false;
    const auto word = grid->GetWordCells(startIndex, direction);
    // No word in this direction counts as nothing left to do. An empty cell with an answer and a
    // wrong letter both count as unfinished.
    return word && std::any_of(word->begin(), word->end(), [&](int c) { return !IsLetterCorrect(c); });
}

GridManager::ClueClickState GridManager::GetClueClickState(int clueIndex) const {
    const GridCell* cell = CellAt(clueIndex);
    if (!cell || cell->cellType != CellType::Clue) return ClueClickState::NotAClueTile;
    bool top = false;
    bool topOpen = false;
    if (ClueHasArrow(clueIndex, "r")) {
        top = true;
        topOpen = WordHasUnfinishedCell(clueIndex + 1, WordDirection::Right);
    } else if (ClueHasArrow(clueIndex, "rd")) {
        top = true;
        topOpen = WordHasUnfinishedCell(clueIndex + 1, WordDirection::Down);
    }
    bool bottom = false;
    bool bottomOpen = false;
    if (ClueHasArrow(clueIndex, "d")) {
        bottom = true;
        bottomOpen = WordHasUnfinishedCell(clueIndex + gridCols, WordDirection::Down);
    } else if (ClueHasArrow(clueIndex, "dr")) {
        bottom = true;
        bottomOpen = WordHasUnfinishedCell(clueIndex + gridCols, WordDirection::Right);
    }
    // A word that exists is told apart from one still open: with the top word solved and the
    // bottom one open the result is TwoWordsBottom, and with both solved NoWordToClick.
    if (top && bottom) {
        if (topOpen && bottomOpen) return ClueClickState::TwoWordsBoth;
        if (topOpen) return ClueClickState::TwoWordsTop;
        if (bottomOpen) return ClueClickState::TwoWordsBottom;
        return ClueClickState::NoWordToClick;
    }
    if (top) return topOpen ? ClueClickState::OneWordTop : ClueClickState::NoWordToClick;
    if (bottom) return bottomOpen ? ClueClickState::OneWordBottom : ClueClickState::NoWordToClick;
    return ClueClickState::NoWordToClick;
}

bool GridManager::SelectOpenCellOfWord(int start, WordDirection direction) {
    // Needs a grid; the callers have looked up the clue cell in it before they come here.
    const auto word = grid->GetWordCells(start, direction);
    if (!word) return false;
    for (int c : *word) {
        if (IsLetterCorrect(c)) continue;
        // The grid's own moves (the next word after a solved one, the first word) select through clue
        // cells too; only the player's tap sounds.
        if (playerTap_) OnRunTileClickFx.Raise();
        SelectCellInDirection(c, direction);
        return true;
    }
    return false;
}

bool GridManager::IsTappableClue(int cellIndex) const {
    if (!grid) return false;
    const GridCell* cell = grid->GetCell(cellIndex);
    if (!cell || cell->cellType != CellType::Clue) {
        Engine::Log::Warning(Text::Format("Cell at index {0} is not a valid clue tile.", cellIndex));
        return false;
    }
    if (!dynamic_cast<ClueTile*>(cell->GetTile())) {
        Engine::Log::Warning(Text::Format("No tile associated with clue cell at index {0}.", cellIndex));
        return false;
    }
    return true;
}

bool GridManager::SelectTopClueWord(int cellIndex, bool isFirstTap, bool topWordShownLast, bool redirected) {
    if (!IsTappableClue(cellIndex)) return false;
    // A repeated tap after the top word goes to the bottom one, so taps alternate between the two.
    // The false returned here means only that the top word was not taken.
    if (topWordShownLast && !isFirstTap && !redirected) {
        SelectBottomClueWord(cellIndex, false, true, false);
        return false;
    }
    const int start = cellIndex + 1;
    if (start % gridCols == 0) return false;
    const GridCell* first = CellAt(start);
    if (HasArrow(first, "r") && SelectOpenCellOfWord(start, WordDirection::Right)) return true;
    if (HasArrow(first, "rd") && SelectOpenCellOfWord(start, WordDirection::Down)) return true;
    // redirected lets the search change sides once. Without it, two words with no open cell would
    // send the call back and forth for ever.
    if (!redirected) SelectBottomClueWord(cellIndex, false, true, true);
    return false;
}

bool GridManager::SelectBottomClueWord(int cellIndex, bool isFirstTap, bool topWordShownLast, bool redirected) {
    if (!IsTappableClue(cellIndex)) return false;
    // The mirror of the rule above: after the bottom word a repeated tap goes to the top one.
    if (!isFirstTap && !topWordShownLast && !redirected) return SelectTopClueWord(cellIndex, false, false, false);
    const int start = cellIndex + gridCols;
    if (start >= gridRows * gridCols) return false;
    const GridCell* first = CellAt(start);
    if (HasArrow(first, "d") && SelectOpenCellOfWord(start, WordDirection::Down)) return true;
    if (HasArrow(first, "dr") && SelectOpenCellOfWord(start, WordDirection::Right)) return true;
    if (redirected) return false;
    return SelectTopClueWord(cellIndex, false, true, true);
}

GridManager::ClueRef GridManager::FindClueOfWord(int cellIndex, WordDirection direction) const {
    if (!grid) return {};
    const GridCell* cell = CellAt(cellIndex);
    // A clue cell is its own answer, reported as a top clue.
    if (cell && cell->cellType == CellType::Clue) return {cellIndex, true};
    const int start = grid->FindWordStart(cellIndex, direction);
    const auto starts = [&](const std::vector<int>& list) {
        return std::find(list.begin(), list.end(), start) != list.end();
    };
    ClueRef ref;
    if (direction == WordDirection::Down) {
        if (!starts(grid->downWordStarts)) return {};
        // A word running down has its clue above it, or to its left in the first row. With 5
        // columns a start at 12 gives cell 7 as a bottom clue, and a start at 3 gives cell 2 as a
        // top clue.
        ref = start >= gridCols ? ClueRef{start - gridCols, false} : ClueRef{start - 1, true};
    } else if (direction == WordDirection::Right) {
        if (!starts(grid->rightWordStarts)) return {};
        // A word running right has its clue to its left, or above it in the first column: a start
        // at 11 gives cell 10 as a top clue, a start at 10 gives cell 5 as a bottom clue.
        ref = start % gridCols != 0 ? ClueRef{start - 1, true} : ClueRef{start - gridCols, false};
    } else {
        return {};
    }
    // A word in the top-left corner has no cell before it.
    if (!grid->Contains(ref.clueIndex)) return {};
    return ref;
}

// --- navigation ---------------------------------------------------------------------------------------

void GridManager::SelectFirstUnfinishedCell() {
    if (!grid) return;
    for (const GridCell* cell : grid->GetCells()) {
        if (IsLetterCell(cell) && !cell->IsCorrect()) {
            // Silent, and the direction is chosen anew because no word led here.
            ClickTile(cell->index, true, false, true);
            return;
        }
    }
}

void GridManager::BetterSelectNextWord() {
    if (!isGridGenerated) return;
    // Needed here because a selection through a clue cell does not switch editing back on.
    userCanEditGrid = true;
    if (selectedCellIndex == -1 || !IsLetterCell(CellAt(selectedCellIndex))) {
        SelectFirstUnfinishedCell();
        return;
    }
    const ClueRef clue = FindClueOfWord(selectedCellIndex, selectedDirection);
    if (clue.clueIndex == -1) return;
    // While both words of a clue are open, its bottom word follows its top one before the search
    // goes to another clue. Passing isFirstTap as true keeps the tap rule from swapping the sides.
    if (clue.isTopClue && GetClueClickState(clue.clueIndex) == ClueClickState::TwoWordsBoth) {
        SelectBottomClueWord(clue.clueIndex, true, true, false);
    } else if (!SelectNextClueCell(clue.clueIndex)) {
        Engine::Log::Info("Couldn't select next clue cell");
    }
}

void GridManager::BetterSelectPreviousWord() {
    if (!isGridGenerated) return;
    if (selectedCellIndex == -1 || !CellAt(selectedCellIndex)) {
        SelectFirstUnfinishedCell();
        return;
    }
    const ClueRef clue = FindClueOfWord(selectedCellIndex, selectedDirection);
    if (clue.clueIndex == -1) return;
    if (!clue.isTopClue && GetClueClickState(clue.clueIndex) == ClueClickState::TwoWordsBoth) {
        SelectTopClueWord(clue.clueIndex, true, true, false);
    } else {
        SelectPreviousClueCell(clue.clueIndex);
    }
}

bool GridManager::SelectNextClueCell(int startIndex) { return SelectAdjacentClueCell(startIndex, true); }

bool GridManager::SelectPreviousClueCell(int startIndex) { return SelectAdjacentClueCell(startIndex, false); }

bool GridManager::SelectAdjacentClueCell(int startIndex, bool forward) {
    if (!grid) return false;
    const int n = grid->CellCount();
    for (int k = 1; k <= n; ++k) {
        // Wraps at both ends; n is added because % keeps the minus sign: from cell 2, five steps
        // back in 20 cells give -3 and then 17. The last step, k = n, tries the starting cell
        // itself.
        const int i = ((startIndex + (forward ? k : -k)) % n + n) % n;
        const ClueClickState state = GetClueClickState(i);
        const bool top = state == ClueClickState::OneWordTop || state == ClueClickState::TwoWordsTop;
        const bool bottom = state == ClueClickState::OneWordBottom || state == ClueClickState::TwoWordsBottom;
        // A two-word cell is entered from its top going forward and from its bottom going back.
        const bool both = state == ClueClickState::TwoWordsBoth;
        if (top || (both && forward)) {
            SelectTopClueWord(i, true, true, false);
            return true;
        }
        if (bottom || both) {
            SelectBottomClueWord(i, true, true, false);
            return true;
        }
    }
    return false;
}

bool GridManager::SelectWordByClueIndexAndDirection(int clueIndex, WordDirection direction) {
    const GridCell* cell = CellAt(clueIndex);
    if (!cell || cell->cellType != CellType::Clue) return false;
    const bool right = direction == WordDirection::Right;
    // For a word running right the cell beside the clue is tried first, then the one below; a word
    // running down goes the same way with "rd" and "d".
    if (ClueHasArrow(clueIndex, right ? "r" : "rd") && SelectOpenCellOfWord(clueIndex + 1, direction)) return true;
    if (ClueHasArrow(clueIndex, right ? "dr" : "d")) SelectOpenCellOfWord(clueIndex + gridCols, direction);
    // True says that the clue cell exists, even when its word has no open cell and the selection
    // did not change.
    return true;
}

void GridManager::SelectNextWord() { SelectAdjacentWord(true); }

void GridManager::SelectPreviousWord() { SelectAdjacentWord(false); }

void GridManager::SelectAdjacentWord(bool forward) {
    if (!isGridGenerated) return;
    if (selectedCellIndex == -1 || !CellAt(selectedCellIndex)) {
        SelectFirstUnfinishedCell();
        return;
    }
    const WordDirection remembered = selectedDirection;
    // A clue cell has neither value nor answer, compares equal and so never counts as open.
    const auto open = [](GridCell* const& c) { return c && !c->IsCorrect(); };
    const auto word = forward ? grid->GetNextWord(selectedCellIndex, selectedDirection, open, true)
                              : grid->GetPreviousWord(selectedCellIndex, selectedDirection, open, true);
    // The empty iterator stands in when no word was found; the test below checks the word first
    // and so never compares it.
    const auto first = word ? std::find_if(word->begin(), word->end(), [&](int c) { return IsCellUnfinished(c); })
                            : std::vector<int>::const_iterator{};
    if (word && first != word->end()) {
        ClickTile(*first, false, false, true);
    } else {
        Engine::Log::Info("No suitable word found.");
    }
    // The search can change selectedDirection; the highlight has to follow even when no cell was
    // clicked.
    if (selectedDirection != remembered) HighlightSelectedWord();
}

bool GridManager::IsCellUnfinished(int cellIndex) const {
    const GridCell* cell = CellAt(cellIndex);
    return cell && !cell->IsCorrect();
}

// --- queries ------------------------------------------------------------------------------------------

std::vector<GridCell*> GridManager::GetSelectedWord() const {
    std::vector<GridCell*> word;
    if (selectedCellIndex == -1) return word;
    for (int c : selectedWordCells)
        if (GridCell* cell = CellAt(c)) word.push_back(cell);
    return word;
}

std::vector<int> GridManager::GetSelectedWordIndexes() const {
    std::vector<int> indexes;
    for (const GridCell* cell : GetSelectedWord()) indexes.push_back(cell->index);
    return indexes;
}

std::vector<GridCell*> GridManager::GetEmptyCells() const {
    std::vector<GridCell*> out;
    if (!grid) return out;
    for (GridCell* cell : grid->GetCells())
        if (IsLetterCell(cell) && IsEmptyValue(cell->userValue)) out.push_back(cell);
    return out;
}

std::vector<GridCell*> GridManager::GetWrongCells() const {
    std::vector<GridCell*> out;
    if (!grid) return out;
    for (GridCell* cell : grid->GetCells())
        if (IsLetterCell(cell) && !IsEmptyValue(cell->userValue) && cell->userValue != cell->correctValue)
            out.push_back(cell);
    return out;
}

std::string GridManager::GetClue() const { return GetClueText(selectedCellIndex, selectedDirection); }

std::string GridManager::GetClueText(int cellIndex, WordDirection direction) const {
    if (cellIndex == -1) return {};
    const ClueRef clue = FindClueOfWord(cellIndex, direction);
    if (clue.clueIndex == -1) return {};
    const GridCell* cell = CellAt(clue.clueIndex);
    if (!cell || !cell->clues || cell->clues->empty()) return {};
    const std::vector<std::string>& clues = *cell->clues;
    // A clue cell with a single text uses it for whichever word it has; with two, the first
    // belongs to the top word.
    return clue.isTopClue || clues.size() == 1 ? clues[0] : clues[1];
}

// --- entry, checking, reveals ---------------------------------------------------------------------------

void GridManager::HandleKeyInput(std::string_view key) {
    // Between a solved word and the next selection keys are dropped, so typing on cannot overwrite
    // the finished word.
    if (!isGridGenerated || selectedCellIndex < 0 || !userCanEditGrid) return;
    GridCell* cell = CellAt(selectedCellIndex);
    if (!IsLetterCell(cell)) return;
    const int c = selectedCellIndex;
    const bool down = selectedDirection == WordDirection::Down;
    const bool right = selectedDirection == WordDirection::Right;
    if (key == "[tab]") {
        ToggleSelectedDirection();
    } else if (key == "[backspace]") {
        // Both facts are read before the cell is cleared. At the first cell, backspace on a letter
        // clears it and stays; on an empty cell it steps back, which wraps to the word's last
        // cell. Elsewhere it clears and steps back at once.
        const bool atStart = grid->IsWordStart(c, selectedDirection, [this](int i) { return IsBlankCell(i); });
        const bool holdsLetter = !IsEmptyValue(cell->userValue);
        SetCellValue(c, "");
        if (!(atStart && holdsLetter)) CheckWordAndMove(false, true);
    } else if (key == "[delete]") {
        SetCellValue(c, "");
    } else if (key == "[space]") {
        SetCellValue(c, "");
        CheckWordAndMove(false, false);
    } else if (key == "[left]" || key == "[right]") {
        // An arrow key across the current direction only turns it; the next press then moves.
        if (down) {
            ToggleSelectedDirection();
        } else {
            CheckWordAndMove(false, key == "[left]");
        }
    } else if (key == "[up]" || key == "[down]") {
        if (right) {
            ToggleSelectedDirection();
        } else {
            CheckWordAndMove(false, key == "[up]");
        }
    } else {
        // One letter per cell, upper-cased the Turkish way whatever the process locale; a cased code
        // point is a letter.
        std::string letter = Text::ToUpperTr(key);
        // A key name not handled above fails the length test, and a digit the second one, as "7"
        // has no lower case. An "i" becomes "İ" and passes.
        if (Text::Utf8::Length(letter) != 1 || Text::ToLowerTr(letter) == letter) return;
        SetCellValue(c, std::move(letter));
        CheckWordAndMove(true, false);
    }
}

void GridManager::SetCellValue(int cellIndex, std::optional<std::string> value) {
    GridCell* cell = CellAt(cellIndex);
    if (!cell) return;
    cell->SetUserValue(std::move(value));
    // Names the changed cell, which during the reveal of a word need not be the selected one.
    OnSelectedCellChanged.Raise(cellIndex);
    if (IsLetterCorrect(cellIndex)) {
        OnCorrectLetter.Raise();
    } else {
        OnWrongLetter.Raise();
    }
}

void GridManager::CheckWordAndMove(bool letterTyped, bool backwards) {
    if (!grid) return;
    const std::optional<std::vector<int>> word = grid->GetWordCells(selectedCellIndex, selectedDirection);
    if (!word) return;
    // Only a letter just entered can finish a word. Plain moves skip this, so stepping through a
    // solved word does not celebrate it again.
    if (letterTyped) {
        const auto crossing = grid->GetWordCells(selectedCellIndex, CellGrid::GetOtherDirection(selectedDirection));
        // A crossing word finished by the same letter gets the tile effect only; the pause and
        // OnCorrectWord belong to the word in the selected direction.
        if (crossing && IsWordCorrect(*crossing)) PlayCorrectWordFx(crossing);
        if (IsWordCorrect(*word)) {
            if (GridCell* selected = CellAt(selectedCellIndex)) selected->SetHighlightedAndSelected(true, false);
            userCanEditGrid = false;
            OnCorrectWord.Raise();
            // Set before OnWordFxDone can run, since it reads the mark to decide on the move to
            // the next word.
            wordJustCompleted = true;
            PlayCorrectWordFx(word);
            // Without a live panel no effect will end: go on at once.
            if (PanelLive()) {
                // From here either the panel's end event or OnUpdate, once the panel is no longer
                // live, calls OnWordFxDone.
                awaitingPanelFx_ = true;
            } else {
                OnWordFxDone();
            }
            return;
        }
    }
    const int n = static_cast<int>(word->size());
    const int p = static_cast<int>(std::find(word->begin(), word->end(), selectedCellIndex) - word->begin());
    for (int i = 1; i <= n; ++i) {
        // Wraps within the word: in five cells a step on from position 4 gives 5 % 5 = 0, and a
        // step back from 0 gives -1 + 5 = 4. The last step, i = n, comes back to the selected
        // cell.
        const int q = (((backwards ? p - i : p + i) % n) + n) % n;
        const int target = (*word)[static_cast<std::size_t>(q)];
        if (!skipCorrectLetters || !IsLetterCorrect(target)) {
            ClickTile(target, false, false, false);
            return;
        }
    }
}

bool GridManager::IsLetterCorrect(int cellIndex) const {
    const GridCell* cell = CellAt(cellIndex);
    return cell && cell->IsCorrect();
}

bool GridManager::IsWordCorrect(const std::vector<int>& cells) const {
    // An empty list counts as correct, so callers that need a real word must check for a selection
    // themselves.
    return std::all_of(cells.begin(), cells.end(), [&](int c) { return IsLetterCorrect(c); });
}

bool GridManager::IsSelectedWordCorrect() const { return IsWordCorrect(GetSelectedWordIndexes()); }

bool GridManager::CheckIfPuzzleCompleted() {
    if (!grid) return false;
    for (const GridCell* cell : grid->GetCells())
        if (IsLetterCell(cell) && !cell->IsCorrect()) return false;
    // Raised on every call that finds the grid solved, so listeners must cope with repeats.
    OnPuzzleSolved.Raise();
    return true;
}

void GridManager::PlayCorrectWordFx(const std::optional<std::vector<int>>& cells, bool) {
    if (cells) StartRoutine(CorrectWordFxRoutine(*cells));
}

// The list is taken by value because the routine goes on after its caller has returned and the
// caller's list is gone.
Engine::Routine GridManager::CorrectWordFxRoutine(std::vector<int> cells) {
    for (int c : cells) {
        // Looked up afresh after each pause, as the tile may have been destroyed meanwhile.
        if (GridCell* cell = CellAt(c))
            if (BlankTile* tile = cell->blankTile.Get()) tile->PlayFeedback_Selected();
        co_await Engine::Wait::Seconds(kFxStepSeconds);
    }
}

void GridManager::OnWordFxDone() {
    // Cleared first, so that neither OnUpdate nor a late end event handles this word a second
    // time.
    awaitingPanelFx_ = false;
    // A finished puzzle stops here, as there is no open word left to move to.
    if (CheckIfPuzzleCompleted()) return;
    if (wordJustCompleted && autoNextWord && autoNextWord->Value()) BetterSelectNextWord();
}

void GridManager::RevealLetter(int cellIndex) {
    const GridCell* cell = CellAt(cellIndex);
    if (!IsLetterCell(cell)) return;
    // Goes the same way as a typed letter, so the tile and the letter events behave alike.
    SetCellValue(cellIndex, cell->correctValue);
}

void GridManager::RevealSelectedLetter() {
    RevealLetter(selectedCellIndex);
    // Counts as typed, so a revealed last letter completes its word.
    CheckWordAndMove(true, false);
}

void GridManager::RevealSelectedWord() {
    // A copy, because the events raised for each letter may lead a listener to change the
    // selection and with it the list being walked.
    const std::vector<int> word = selectedWordCells;
    for (int c : word) RevealLetter(c);
    // Checked once after the last letter, so the word is celebrated a single time.
    CheckWordAndMove(true, false);
}

}  // namespace Crossword
