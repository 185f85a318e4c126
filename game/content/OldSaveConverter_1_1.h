#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/OldSaveConverterBase.h"
#include "platform/store/Settings.h"

namespace Crossword {

class SaveLoadManager;

// Turns the save of the first version into the keys of the save file. That version kept one store
// file per normal pack (named by the pack identifier) and one per month of daily puzzles ("tr_dp2308",
// "tr_dp2309", "tr_dp2310"), each with "puzzleProgressList" (old puzzle identifier -> progress) and
// "uv;" + old puzzle identifier (the player's letter at each letter cell's position of the
// description), plus a game-state file "state" that nothing reads.
//
// Each puzzle becomes a record with three hints of each kind and its progress in "pr;" + the file's
// name; completed puzzles get progress 1 and no record. An old file is removed once the save holding
// its puzzles is on disk; a file with a puzzle that could not be carried over is kept aside instead
// ("<file>.sav.unconverted-<time>"), so nothing of an old save is lost.
class OldSaveConverter_1_1 : public OldSaveConverterBase {
    ENGINE_COMPONENT(OldSaveConverter_1_1)

public:
    // The solution values of a puzzle description's cells in the order of its "cells" ("." for a clue
    // cell, empty for a cell without a value); none when the text is not a description. The reader is
    // the play layer's, so the scene builder sets it:
    //   [](std::string_view text) -> std::optional<std::vector<std::string>> {
    //       auto data = GridManager::PuzzleData::FromJson(text);
    //       if (!data) return std::nullopt;
    //       std::vector<std::string> values;
    //       for (const auto& cell : data->cells) values.push_back(cell.v.value_or(""));
    //       return values;
    //   }
    using CellValuesReader = std::function<std::optional<std::vector<std::string>>(std::string_view descriptionText)>;

    static constexpr std::array<std::string_view, 3> DailyFileNames{"tr_dp2308", "tr_dp2309", "tr_dp2310"};
    static constexpr std::string_view OldStateFileName = "state";
    static constexpr std::string_view ProgressListKey = "puzzleProgressList";

    std::string version = "1.1";
    CellValuesReader readCellValues;

    std::string GetVersion() const override { return version; }
    // Needs the save manager; fills the game state's pack descriptions from "Packs" when it has none.
    void UpdateSave(GameState& gameState) override;

private:
    void ConvertPackFile(GameState& gameState, SaveLoadManager& save, std::string_view fileName, bool daily) const;
    // False when the entry could not be carried over.
    bool ConvertEntry(GameState& gameState, SaveLoadManager& save, const Store::Settings& oldFile,
                      const std::string& oldPuzzleId, float progress, bool daily) const;
};

}  // namespace Crossword
