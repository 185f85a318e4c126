#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/store/FileStore.h"
#include "platform/store/Settings.h"
#include "platform/time/DateTime.h"
#include "toolkit/tavtools/SingletonPersistent.h"

namespace Crossword {

// The one way to the player's saved progress: the save file "userdata" of the shared store, cached in
// memory when the manager is enabled. Everything reads and writes the cached copy; the disk changes only
// on `SaveCache`. A persistent singleton: other components reach it through `Instance()`, and only
// after it has been enabled.
class SaveLoadManager : public Tarvel::TavTools::SingletonPersistent<SaveLoadManager> {
    ENGINE_COMPONENT(SaveLoadManager)

public:
    using SyncCompleteHandler = Engine::Event<>;

    std::string saveFileName = "userdata";
    // Nothing raises it.
    SyncCompleteHandler OnSyncComplete;
    Store::Settings storeSettings;

    std::string GetContinuePuzzlePackId();
    std::string GetContinuePuzzleId();
    void SaveContinueButtonData(std::string_view packId, std::string_view puzzleId);
    void GetContinueButtonData(std::string& packId, std::string& puzzleId);

    std::int32_t GetTotalPuzzleSolved();
    void SaveTotalPuzzleSolved(std::int32_t value);
    std::int32_t GetRateResetIndex();
    void SaveRateResetIndex(std::int32_t value);
    std::int32_t GetTotalSolvedWhenLastRateDisplayed();
    void SaveTotalSolvedWhenLastRateDisplayed(std::int32_t value);
    bool GetHasSaidYesToRateQuestion();
    void SaveHasSaidYesToRateQuestion(bool value);
    std::vector<Engine::DateTime> GetPlayedDates();
    void SavePlayedDates(const std::vector<Engine::DateTime>& dates);
    std::int32_t GetZoomTutorialDisplayedCount();
    void SaveZoomTutorialDisplayedCount(std::int32_t value);
    // Defaults to the application's version text.
    std::string LoadFileVersion();
    void SaveFileVersion(std::string_view version);
    std::string GetKeyboardLayout();
    void SaveKeyboardLayout(std::string_view layout);

    // Record = flags ";" word hints ";" five-letter hints ";" progress. A completed puzzle's record is
    // deleted; a record of fewer than four fields is refused.
    void SavePuzzle(std::string_view packId, std::string_view puzzleId, std::string_view record);
    // The saved record, or "0;" + word hints + ";" + five-letter hints.
    std::string LoadPuzzleData(std::string_view puzzleId, std::int32_t wordHints, std::int32_t fiveLetterHints);
    void SavePuzzleProgress(std::string_view packId, std::string_view shortPuzzleId, float progress, bool keepLarger);
    Store::FloatMap LoadPackProgressData(std::string_view packId);
    float LoadPuzzleProgress(std::string_view packId, std::string_view shortPuzzleId);
    float LoadPuzzleProgressData(std::string_view packId, std::string_view shortPuzzleId);
    void SavePackProgress(std::string_view packId, float progress);
    void CleanUpPackPuzzleProgress(std::string_view packId);

    // Writes the cached save file to disk.
    void SaveCache();
    void Sync(bool unused);

    // The store all managers share (its cache outlives any one manager).
    static Store::FileStore& FileStore() { return Store::FileStore::Shared(); }

protected:
    void OnEnable() override;
};

}  // namespace Crossword
