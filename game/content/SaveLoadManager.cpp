/*
 * Keeps the player's saved state as named values in one save file: the puzzle to continue,
 * counters and settings, the records of unfinished puzzles, and progress per puzzle and per pack.
 * OnEnable caches the file and points `storeSettings` at that cache, so it has to run before the
 * other methods, which all pass those settings on. Changes then stay in the cache until SaveCache
 * stores it. A puzzle's record and its progress value lie under separate keys, and saving one does
 * not update the other.
 */
#include "game/content/SaveLoadManager.h"

#include "game/content/Completion.h"
#include "game/content/PuzzleRecord.h"
#include "platform/app/Application.h"
#include "platform/log/Log.h"

namespace Crossword {
namespace {

constexpr std::string_view PackProgressKey = "pp";

// Prefixes keep the two kinds of entry apart: "uv;tr_pp_1-7" holds the record of one puzzle,
// "pr;tr_pp_1" the progress map of a whole pack.
std::string PuzzleKey(std::string_view puzzleId) { return "uv;" + std::string(puzzleId); }
std::string ProgressKey(std::string_view packId) { return "pr;" + std::string(packId); }

}  // namespace

void SaveLoadManager::OnEnable() {
    // Idempotent: a duplicate that is enabled before its destruction takes effect leaves the cache,
    // and whatever unsaved values it holds, as it is.
    FileStore().CacheFile(saveFileName);
    storeSettings = Store::Settings(saveFileName, Store::Location::Cache);
}

std::string SaveLoadManager::GetContinuePuzzlePackId() {
    return FileStore().GetString("continuePackId", "tr_pp_1", storeSettings);
}

std::string SaveLoadManager::GetContinuePuzzleId() {
    return FileStore().GetString("continuePuzzleId", "tr_pp_1-1", storeSettings);
}

void SaveLoadManager::SaveContinueButtonData(std::string_view packId, std::string_view puzzleId) {
    FileStore().SetString("continuePackId", packId, storeSettings);
    FileStore().SetString("continuePuzzleId", puzzleId, storeSettings);
}

// Falls back to empty texts, unlike the two getters above, which name the first puzzle of
// "tr_pp_1". A caller can thus tell that nothing was stored yet.
void SaveLoadManager::GetContinueButtonData(std::string& packId, std::string& puzzleId) {
    packId = FileStore().GetString("continuePackId", "", storeSettings);
    puzzleId = FileStore().GetString("continuePuzzleId", "", storeSettings);
}

std::int32_t SaveLoadManager::GetTotalPuzzleSolved() { return FileStore().GetInt("totalPuzzleSolved", 0, storeSettings); }
void SaveLoadManager::SaveTotalPuzzleSolved(std::int32_t value) {
    FileStore().SetInt("totalPuzzleSolved", value, storeSettings);
}

std::int32_t SaveLoadManager::GetRateResetIndex() { return FileStore().GetInt("rateResetIndex", 0, storeSettings); }
void SaveLoadManager::SaveRateResetIndex(std::int32_t value) {
    FileStore().SetInt("rateResetIndex", value, storeSettings);
}

std::int32_t SaveLoadManager::GetTotalSolvedWhenLastRateDisplayed() {
    return FileStore().GetInt("totalSolvedWhenLastRateDisplayed", 0, storeSettings);
}
void SaveLoadManager::SaveTotalSolvedWhenLastRateDisplayed(std::int32_t value) {
    FileStore().SetInt("totalSolvedWhenLastRateDisplayed", value, storeSettings);
}

bool SaveLoadManager::GetHasSaidYesToRateQuestion() {
    return FileStore().GetBool("hasSaidYesToRateQuestion", false, storeSettings);
}
void SaveLoadManager::SaveHasSaidYesToRateQuestion(bool value) {
    FileStore().SetBool("hasSaidYesToRateQuestion", value, storeSettings);
}

std::vector<Engine::DateTime> SaveLoadManager::GetPlayedDates() {
    return FileStore().GetDateTimes("playedDates", {}, storeSettings);
}
void SaveLoadManager::SavePlayedDates(const std::vector<Engine::DateTime>& dates) {
    FileStore().SetDateTimes("playedDates", dates, storeSettings);
}

std::int32_t SaveLoadManager::GetZoomTutorialDisplayedCount() {
    return FileStore().GetInt("zoomTutorialDisplayedCount", 0, storeSettings);
}
void SaveLoadManager::SaveZoomTutorialDisplayedCount(std::int32_t value) {
    FileStore().SetInt("zoomTutorialDisplayedCount", value, storeSettings);
}

// Without a stored version the running application's own version is returned, so a file that has
// none looks current.
std::string SaveLoadManager::LoadFileVersion() {
    return FileStore().GetString("fileVersion", Engine::Application::Version(), storeSettings);
}
void SaveLoadManager::SaveFileVersion(std::string_view version) {
    FileStore().SetString("fileVersion", version, storeSettings);
}

std::string SaveLoadManager::GetKeyboardLayout() {
    return FileStore().GetString("keyboardLayout", "tr_q_compact", storeSettings);
}
void SaveLoadManager::SaveKeyboardLayout(std::string_view layout) {
    FileStore().SetString("keyboardLayout", layout, storeSettings);
}

// Stores the record of an unfinished puzzle or removes that of a completed one. The puzzle
// identifier alone forms the key, so the pack identifier is ignored.
void SaveLoadManager::SavePuzzle(std::string_view /*packId*/, std::string_view puzzleId, std::string_view record) {
    const std::optional<PuzzleRecord> parsed = PuzzleRecord::Decode(record);
    // The progress field is required here although Decode accepts a text without it: an unplayed
    // record such as "0;3;3" is refused and an earlier saved record stays as it was.
    if (!parsed || !parsed->progress) {
        Engine::Log::Error("Wrong data format: " + std::string(record));
        return;
    }
    bool completed = false;
    // Locale-free: "0.5" and "0,5" both read, whatever the process's number format.
    if (const std::optional<float> progress = parsed->Progress()) {
        completed = Completion::IsCompleted(*progress);
    } else {
        // Unreadable progress is logged but does not stop the save: `completed` stays false, so
        // the record is stored as that of an unfinished puzzle.
        Engine::Log::Error("Wrong puzzle progress: " + *parsed->progress);
    }
    const std::string key = PuzzleKey(puzzleId);
    if (completed) {
        // With the record gone, LoadPuzzleData returns the unplayed default for this puzzle, so a
        // completed puzzle opens afresh.
        FileStore().DeleteKey(key, storeSettings);
    } else {
        FileStore().SetString(key, record, storeSettings);
    }
}

std::string SaveLoadManager::LoadPuzzleData(std::string_view puzzleId, std::int32_t wordHints,
                                            std::int32_t fiveLetterHints) {
    // The default is built from the caller's hint counts: 3 and 3 give "0;3;3", which Decode reads
    // as a record without progress.
    return FileStore().GetString(PuzzleKey(puzzleId), PuzzleRecord::Unplayed(wordHints, fiveLetterHints).Encode(),
                                 storeSettings);
}

void SaveLoadManager::SavePuzzleProgress(std::string_view packId, std::string_view shortPuzzleId, float progress,
                                         bool keepLarger) {
    // The map is stored as a single value, so changing one puzzle means reading the whole map,
    // altering the copy and writing it back.
    Store::FloatMap map = LoadPackProgressData(packId);
    const auto it = map.find(std::string(shortPuzzleId));
    if (it != map.end()) {
        // With 0.8 stored and 0.5 passed in, keepLarger leaves 0.8; without it the value drops to
        // 0.5. A puzzle that has no entry yet takes the new value either way.
        if (keepLarger && it->second >= progress) progress = it->second;
        it->second = progress;
    } else {
        map.emplace(std::string(shortPuzzleId), progress);
    }
    FileStore().SetFloatMap(ProgressKey(packId), map, storeSettings);
}

Store::FloatMap SaveLoadManager::LoadPackProgressData(std::string_view packId) {
    return FileStore().GetFloatMap(ProgressKey(packId), {}, storeSettings);
}

float SaveLoadManager::LoadPuzzleProgress(std::string_view packId, std::string_view shortPuzzleId) {
    const Store::FloatMap map = LoadPackProgressData(packId);
    const auto it = map.find(std::string(shortPuzzleId));
    // A puzzle without an entry counts as not begun, so callers cannot tell it from one stored
    // with progress 0.
    return it == map.end() ? 0.0f : it->second;
}

float SaveLoadManager::LoadPuzzleProgressData(std::string_view packId, std::string_view shortPuzzleId) {
    return LoadPuzzleProgress(packId, shortPuzzleId);
}

void SaveLoadManager::SavePackProgress(std::string_view packId, float progress) {
    // One map under a single key holds the progress of all packs by pack identifier. The new value
    // replaces the old one even when it is smaller.
    Store::FloatMap map = FileStore().GetFloatMap(PackProgressKey, {}, storeSettings);
    map[std::string(packId)] = progress;
    FileStore().SetFloatMap(PackProgressKey, map, storeSettings);
}

// Deletes the saved records of those puzzles in a pack whose progress reaches the threshold. The
// progress map itself is left alone, so the puzzles still count as solved there.
void SaveLoadManager::CleanUpPackPuzzleProgress(std::string_view packId) {
    for (const auto& [shortId, progress] : LoadPackProgressData(packId)) {
        if (Completion::ReachesThreshold(progress)) {
            // The key must match the one SavePuzzle writes: pack "tr_pp_1" and short identifier
            // "7" give "uv;tr_pp_1-7". The loop runs over a returned copy of the map, so deleting
            // keys does not disturb it.
            FileStore().DeleteKey(PuzzleKey(std::string(packId) + "-" + shortId), storeSettings);
        }
    }
}

void SaveLoadManager::SaveCache() {
    Engine::Log::Info("storing cache save");
    // The file name comes from `storeSettings`, which OnEnable sets, so the file stored is the one
    // that was cached there.
    FileStore().StoreCachedFile(storeSettings.fileName);
}

void SaveLoadManager::Sync(bool /*unused*/) {}

}  // namespace Crossword
