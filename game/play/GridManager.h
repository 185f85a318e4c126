#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/play/CellType.h"
#include "game/play/GridCell.h"
#include "game/play/TileTheme.h"
#include "game/play/TileType.h"
#include "game/play/WordDirection.h"
#include "game/play/WordGrid.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/math/Vec3.h"
#include "platform/variables/Variable.h"

namespace Crossword {

// The live crossword of the play scene: builds cells and tiles from a puzzle description, restores the
// saved letters, keeps the selected cell and word, turns key strings into letters, checks letters,
// words and the puzzle and reports through its events. Owns the cells and the tile objects (children
// of its own object); listeners of its events must remove themselves before they die (use a
// ScopedSubscription). Selection, navigation and keys do nothing until `GenerateGrid` has succeeded.
class GridManager : public Engine::Component {
    ENGINE_COMPONENT(GridManager)
public:
    struct CellData {
        // "." for a clue cell, else the solution letter.
        std::optional<std::string> v;
        std::optional<std::vector<std::string>> ar;
        std::optional<std::vector<std::string>> cl;
    };

    struct PuzzleData {
        int cols = 0;
        int rows = 0;
        // Row-major, rows * cols entries.
        std::vector<CellData> cells;

        // The description read from its JSON text. None, with an error line, when the text is not JSON,
        // not an object with integer "cols" and "rows" and a list "cells" of cell objects (a "v" of one
        // character, "ar" and "cl" lists of texts), when a size is not positive or when the cell count
        // is not rows x cols.
        static std::optional<PuzzleData> FromJson(std::string_view text);
        // The size checks of FromJson, with the same error lines.
        static bool IsWellFormed(const PuzzleData& data);
    };

    using TileType = Crossword::TileType;

    struct TileThemeByType {
        CellType cellType = CellType::None;
        std::shared_ptr<const TileTheme> tileTheme;
    };

    struct GridTheme {
        std::string name;
        std::vector<TileThemeByType> tileThemeByType;
    };

    // The clue of a word: the clue cell's index (-1 when none) and whether it is the cell's first clue.
    struct ClueRef {
        int clueIndex = -1;
        bool isTopClue = false;
    };

    // Which of a clue cell's words exist and still have a cell that is not correct.
    enum class ClueClickState : int {
        NotAClueTile = -1,
        NoWordToClick = 0,
        OneWordTop = 1,
        OneWordBottom = 2,
        TwoWordsTop = 3,
        TwoWordsBottom = 4,
        TwoWordsBoth = 5,
    };

    using CellGrid = WordGrid<GridCell*>;

    int gridRows = 10;
    int gridCols = 15;
    float gridBorder = 0.25f;
    // The input lock: key strings are ignored while it is false.
    bool userCanEditGrid = true;
    int selectedCellIndex = 0;
    bool skipCorrectLetters = true;
    bool correctLettersStatic = true;
    // The shared setting of the automatic move to the next word after a solved one; none counts as off.
    Variables::BoolVariable* autoNextWord = nullptr;
    std::optional<PuzzleData> puzzleData;
    // The saved cell flags, or "!" for a solved puzzle.
    std::string userValues;
    std::vector<TileType> tileTypes;
    // A component that implements IWordCluePanel.
    Engine::Ref<Engine::Component> wordCluePanelController;
    std::vector<GridTheme> gridThemes;
    std::string activeGridTheme;
    std::unique_ptr<CellGrid> grid;
    bool wordJustCompleted = false;
    bool isGridGenerated = false;
    std::vector<int> selectedWordCells;
    WordDirection selectedDirection = WordDirection::Right;

    Engine::Event<Engine::Vec3> OnClickedTilePosition;
    Engine::Event<int> OnSelectedCellChanged;
    Engine::Event<> OnGridGenerated;
    Engine::Event<> OnRunTileClickFx;
    Engine::Event<> OnCorrectWord;
    Engine::Event<> OnCorrectLetter;
    Engine::Event<> OnWrongLetter;
    Engine::Event<> OnPuzzleSolved;

    GridManager() = default;
    GridManager(const GridManager&) = delete;

    // --- building and restoring ----------------------------------------------------------------
    // Builds cells, tiles and words from `puzzleData`. A missing or malformed description is logged and
    // builds nothing (false). The range error of an entry outside the grid passes through.
    bool GenerateGrid();
    // Restores the letters of `userValues`; flags that do not read restore nothing, with a warning.
    void LoadState();
    // One entry per cell, "." for a clue cell or an empty one. A letter may take several bytes: compare
    // cells, not the bytes of these texts (GetCorrectFlags).
    std::string GetUserValues() const;
    std::string GetCorrectValues() const;
    // One flag per letter cell in index order, true where the entered letter is the solution: the flags
    // that LoadState restores. Empty without a grid.
    std::vector<bool> GetCorrectFlags() const;
    void SaveUserValuesAndProgress() {}
    void ClickFirstBlankCell() { BetterSelectNextWord(); }
    bool IsBlankCell(int cellIndex) const;

    // --- selection ---------------------------------------------------------------------------------
    bool ClickTile(int cellIndex, bool chooseDirection, bool runTileClickFx, bool toggleIfSelected);
    void SelectCellInDirection(int cellIndex, WordDirection direction);
    void HighlightSelectedWord();
    void HighlightCells(const std::vector<int>& cells);
    void UnhighlightCells(const std::vector<int>& cells);
    void UnhighlightCell(int cellIndex);
    void ToggleSelectedDirection();
    void DeselectGrid(bool clearSelection);

    // --- clue taps ---------------------------------------------------------------------------------
    bool ClueHasArrow(int clueIndex, std::string_view arrow) const;
    bool WordHasUnfinishedCell(int startIndex, WordDirection direction) const;
    ClueClickState GetClueClickState(int clueIndex) const;
    bool SelectTopClueWord(int cellIndex, bool isFirstTap, bool topWordShownLast, bool redirected);
    bool SelectBottomClueWord(int cellIndex, bool isFirstTap, bool topWordShownLast, bool redirected);
    // By position only: a Down word belongs to the cell above it unless it starts in the top row, a
    // Right word to the cell on its left unless it starts in the left column. An index that would lie
    // outside the grid counts as none.
    ClueRef FindClueOfWord(int cellIndex, WordDirection direction) const;

    // --- navigation --------------------------------------------------------------------------------
    void SelectFirstUnfinishedCell();
    void BetterSelectNextWord();
    void BetterSelectPreviousWord();
    bool SelectNextClueCell(int startIndex);
    bool SelectPreviousClueCell(int startIndex);
    // For a clue cell: its word in that direction, when open (true); false for any other cell.
    bool SelectWordByClueIndexAndDirection(int clueIndex, WordDirection direction);
    void SelectNextWord();
    void SelectPreviousWord();
    bool IsCellUnfinished(int cellIndex) const;

    // --- queries (the cells live as long as this component) ----------------------------------------
    std::vector<GridCell*> GetSelectedWord() const;
    std::vector<int> GetSelectedWordIndexes() const;
    std::vector<GridCell*> GetEmptyCells() const;
    std::vector<GridCell*> GetWrongCells() const;
    std::string GetClue() const;
    std::string GetClueText(int cellIndex, WordDirection direction) const;

    // --- entry, checking, reveals ------------------------------------------------------------------
    // A control string, or a single letter upper-cased with Turkish rules; anything else is ignored.
    void HandleKeyInput(std::string_view key);
    void SetCellValue(int cellIndex, std::optional<std::string> value);
    void CheckWordAndMove(bool letterTyped, bool backwards);
    bool IsLetterCorrect(int cellIndex) const;
    bool IsWordCorrect(const std::vector<int>& cells) const;
    bool IsSelectedWordCorrect() const;
    // Raises OnPuzzleSolved each time it finds every letter cell correct.
    bool CheckIfPuzzleCompleted();
    void PlayCorrectWordFx(const std::optional<std::vector<int>>& cells, bool unused = false);
    void OnWordFxDone();
    void RevealLetter(int cellIndex);
    void RevealSelectedLetter();
    void RevealSelectedWord();

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    // The next (forward) or previous word with an open cell, from the selected cell.
    void SelectAdjacentWord(bool forward);
    // The next (forward) or previous clue cell with an open word, wrapping around the grid.
    bool SelectAdjacentClueCell(int startIndex, bool forward);
    Engine::Routine CorrectWordFxRoutine(std::vector<int> cells);
    // The cell record at an index, or nullptr without a grid, outside it or in an empty slot.
    GridCell* CellAt(int cellIndex) const;
    bool IsLetterCell(const GridCell* cell) const { return cell && cell->cellType == CellType::Blank; }
    // The panel will report the end of an effect: the one listened to since the start, active and enabled.
    bool PanelLive() const;
    void ReleaseTiles();
    // The first open cell of the word through `start`, selected in `direction`.
    bool SelectOpenCellOfWord(int start, WordDirection direction);
    // A tapped clue cell that has its clue tile; anything else is logged and refused.
    bool IsTappableClue(int cellIndex) const;

    std::vector<std::unique_ptr<GridCell>> cells_;
    std::vector<Engine::ScopedSubscription> tileSubscriptions_;
    Engine::ScopedSubscription keyInput_;
    Engine::ScopedSubscription fxDone_;
    Engine::Ref<Engine::Component> fxDonePanel_;
    // A solved word's panel effect is due; its end, or the panel going away, runs OnWordFxDone.
    bool awaitingPanelFx_ = false;
    bool tilesReleased_ = false;
    // Set while a clue tile's tap is handled, so that only the player's taps play the tap effect.
    bool playerTap_ = false;
    struct PlayerTap {
        explicit PlayerTap(bool& flag) : flag_(flag), was_(std::exchange(flag, true)) {}
        ~PlayerTap() { flag_ = was_; }
        PlayerTap(const PlayerTap&) = delete;
        PlayerTap& operator=(const PlayerTap&) = delete;
        bool& flag_;
        bool was_;
    };
};

}  // namespace Crossword
