#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace Crossword {

// The description of one pack: a content asset of the folder "Packs", one JSON object whose keys are
// the field names below. The run-time fields (started and completed counts, progress, the progress
// list and the recomputed lock) may be absent from the content and are overwritten when progress is
// loaded. Descriptions are shared: the game state and the screens hold the same objects.
class PuzzlePackData {
public:
    enum class PackType : std::int32_t { Normal = 0, Daily = 1 };

    static constexpr std::string_view Folder = "Packs";

    PackType packType = PackType::Normal;
    std::string id;
    std::int32_t puzzleCount = 0;
    std::int32_t puzzleStartedCount = 0;
    std::int32_t puzzleCompletedCount = 0;
    float packProgress = 0.0f;
    std::string packName;
    std::string packIcon;  // sprite path under Resources, "Sprites/Packs/book_1"
    float iconOffsetX = 0.0f;
    Engine::Color titleColor;
    Engine::Color darkColor;
    bool ignorePackProgressOnLock = false;
    bool isLocked = false;
    bool isReady = false;
    float activePosX = 0.0f;
    float activePosY = 0.0f;
    float activeWidth = 0.0f;
    float activeHeight = 0.0f;
    std::string pattern;  // sprite path under Resources
    Engine::Color patternColor;
    float patternScale = 0.0f;
    std::int32_t addedYear = 0;
    std::int32_t addedMonth = 0;
    std::int32_t addedDay = 0;
    // Normal packs: progress by short puzzle identifier ("1", "2", ...), 0 to 1.
    std::map<std::string, float> puzzleProgressList;

    // The asset's name, the file stem in "Packs" ("tr_pp_1", "daily_ds"); daily kinds are matched by it.
    std::string assetName;

    // None, with an error line, when the text is not an object, the id is missing or the pack type is
    // unknown. A field of the wrong type is left at its neutral value with a warning.
    static std::optional<PuzzlePackData> FromJson(std::string_view assetName, std::string_view text);

    // Every description of the folder in its manifest's order; broken ones are left out.
    static std::vector<std::shared_ptr<PuzzlePackData>> LoadFolder(std::string_view folder = Folder);
};

}  // namespace Crossword
