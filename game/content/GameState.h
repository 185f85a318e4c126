#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/PuzzlePackData.h"
#include "platform/time/DateTime.h"

namespace Crossword {

// The one shared state of the game, alive for the whole run and referenced by the managers of every
// scene. It reaches the save store through `SaveLoadManager::Instance()`; without a live manager the
// store's reads give their defaults and writes are dropped, each with an error line. The pack
// descriptions are shared with the content; the maps and lists are the state's own and are replaced
// whole, never merged.
class GameState {
public:
    static constexpr std::string_view ResourcePath = "GameState";

    bool hasConverted = false;
    std::shared_ptr<PuzzlePackData> starterPuzzlePackData;
    std::string activePackId;
    std::string activePackResourceId;
    std::string activePuzzleId;
    std::string activePuzzleShortId;
    std::string activePuzzleResourceId;
    std::string activePuzzleRawData;
    std::string activePuzzleUserValues;
    std::int32_t activePuzzleSeconds = 0;
    std::int32_t activePuzzleRevealWordLeft = 0;
    std::int32_t activePuzzleReveal5LettersLeft = 0;
    bool hasCompletedAllPacks = false;
    std::shared_ptr<PuzzlePackData> selectedPackData;
    std::string selectedPack;
    std::string selectedPuzzleId;
    std::shared_ptr<PuzzlePackData> continuePackData;
    std::string continuePack;
    std::string continuePuzzleId;
    std::int32_t zoomTutorialShouldDisplayFor = 2;
    std::int32_t zoomTutorialDisplayedCount = 0;
    std::int32_t defaultRevealWordCount = 3;
    std::int32_t defaultReveal5LettersCount = 3;
    std::int32_t activeFastExit = 1;
    std::int32_t totalSolved = 0;
    std::int32_t totalSolvedWhenLastRateDisplayed = 0;
    std::int32_t rateResetIndex = 0;
    bool hasSaidYesToRateQuestion = false;
    std::vector<std::shared_ptr<PuzzlePackData>> puzzlePackDataArray;
    std::map<std::string, float> puzzleDailyProgressListSelectedMonth;
    std::map<std::string, float> puzzleDailyProgressListThisWeek;
    std::map<std::string, std::int32_t> puzzlePackSeconds;
    std::vector<Engine::DateTime> playedDates;
    std::optional<Engine::DateTime> selectedCalendarDate;
    Engine::DateTime dailiesStartDate{2023, 8, 1};
    // The resource puzzle that serves a day no daily source covers; it must exist in the content.
    std::string dailyFallbackResourceId = "tr_daily_ds-1";
    // The identifier behind `starterPuzzlePackData`, resolved against the descriptions.
    std::string starterPuzzlePackId = "tr_pp_1";

    // The content asset "GameState" over the descriptions of "Packs" (manifest order).
    static std::shared_ptr<GameState> LoadFromResources();
    // Reads the content's defaults (an object with any of "starterPuzzlePackData" (a pack id),
    // "defaultRevealWordCount", "defaultReveal5LettersCount", "activeFastExit",
    // "zoomTutorialShouldDisplayFor", "dailiesStartDate" ("yyyy-MM-dd") and "dailyFallbackResourceId").
    // A broken text or field keeps the built-in value with an error line.
    void LoadContentDefaults(std::string_view jsonText);
    // Replaces the descriptions and finds the starter pack among them again.
    void SetPuzzlePackDataArray(std::vector<std::shared_ptr<PuzzlePackData>> descriptions);

    std::shared_ptr<PuzzlePackData> FindPack(std::string_view packId) const;
    static std::string GetShortPuzzleId(std::string_view puzzleId);
    static std::string GetDailyKindCode(int kind);
    static std::string DailyPackId(const Engine::DateTime& date);
    static std::string DailyPuzzleId(const Engine::DateTime& date, int kind);
    std::string DailyResourceId(const Engine::DateTime& date, int kind) const;
    int CountCompletedDailies(const Engine::DateTime& date, bool thisWeek) const;
    float PackProgress(std::string_view packId, std::int32_t& started, std::int32_t& completed) const;

    void SetSelectedPuzzle(std::string_view packId, std::string_view puzzleId);
    void SetContinuePuzzle(std::string_view packId, std::string_view puzzleId);
    void SetActivePackPuzzle(std::string_view packId, std::string_view puzzleId);
    void SetActiveDailyPuzzle(const Engine::DateTime& date, int kind);

    void LoadPackProgress(std::string_view packId);
    void BuildWeekDailyProgress();
    void LoadMonthDailyProgress(const Engine::DateTime& date);
    void LoadActivePuzzle();
    bool SelectNextPuzzle();

private:
    std::optional<std::size_t> PackPosition(const std::shared_ptr<PuzzlePackData>& pack) const;
    void ResetActivePuzzleState();
};

}  // namespace Crossword
