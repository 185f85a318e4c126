/*
 * Tracks the selected, continued and active puzzle and combines the pack descriptions with saved
 * progress. Loading reads the content defaults first and then the descriptions, which the
 * identifiers are resolved against. To open a puzzle, one of the two active setters fills in the
 * identifiers, and `LoadActivePuzzle` then fetches the text, progress and record for them. Saved
 * data comes through the shared save manager; without one, progress reads as empty. Pack
 * descriptions are shared pointers, so progress stored in one is seen by every holder.
 */
#include "game/content/GameState.h"

#include <stdexcept>

#include "game/content/Completion.h"
#include "game/content/PuzzleIdentifiers.h"
#include "game/content/PuzzleRecord.h"
#include "game/content/PuzzleTextLookup.h"
#include "game/content/SaveLoadManager.h"
#include "platform/app/Resources.h"
#include "platform/json/Reader.h"
#include "platform/log/Log.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace Crossword {
namespace {

// Asks for the instance on each call, so a manager that appears later is picked up. The result can
// be null and callers must test it.
SaveLoadManager* Save() {
    SaveLoadManager* manager = SaveLoadManager::Instance();
    if (!manager) Engine::Log::Error("[GameState] the save manager is not available");
    return manager;
}

Store::FloatMap SavedProgress(std::string_view packId) {
    SaveLoadManager* save = Save();
    return save ? save->LoadPackProgressData(packId) : Store::FloatMap{};
}

}  // namespace

std::shared_ptr<GameState> GameState::LoadFromResources() {
    auto state = std::make_shared<GameState>();
    if (const std::optional<std::string> text = Engine::Resources::LoadText(ResourcePath)) {
        state->LoadContentDefaults(*text);
    } else {
        Engine::Log::Error("[GameState] content asset GameState is missing; using the built-in defaults");
    }
    // Has to follow the defaults: it looks up the starter pack by an identifier that they may have
    // replaced.
    state->SetPuzzlePackDataArray(PuzzlePackData::LoadFolder());
    return state;
}

void GameState::LoadContentDefaults(std::string_view jsonText) {
    const std::optional<nlohmann::json> json = Json::Reader::Parse(jsonText, ResourcePath);
    if (!json || !json->is_object()) {
        Engine::Log::Error("[GameState] content asset GameState is not an object; using the built-in defaults");
        return;
    }
    auto broken = [](std::string_view key) {
        Engine::Log::Error("[GameState] content field " + std::string(key) + " is broken; using the built-in value");
    };
    // An absent key keeps the built-in value silently; a key that is present but unreadable keeps
    // it too, with a message. One broken field therefore does not affect the others.
    auto readInt = [&](std::string_view key, std::int32_t& target) {
        if (!json->contains(key)) return;
        if (auto v = Json::Reader::GetInt(*json, key)) target = *v; else broken(key);
    };
    auto readString = [&](std::string_view key, std::string& target) {
        if (!json->contains(key)) return;
        if (auto v = Json::Reader::GetString(*json, key)) target = *v; else broken(key);
    };
    readInt("defaultRevealWordCount", defaultRevealWordCount);
    readInt("defaultReveal5LettersCount", defaultReveal5LettersCount);
    readInt("activeFastExit", activeFastExit);
    readInt("zoomTutorialShouldDisplayFor", zoomTutorialShouldDisplayFor);
    readString("starterPuzzlePackData", starterPuzzlePackId);
    readString("dailyFallbackResourceId", dailyFallbackResourceId);
    if (json->contains("dailiesStartDate")) {
        const std::optional<std::string> text = Json::Reader::GetString(*json, "dailiesStartDate");
        const std::optional<Engine::DateTime> date =
            text ? Engine::DateTime::ParseExact(*text, "yyyy-MM-dd") : std::nullopt;
        if (date) dailiesStartDate = *date; else broken("dailiesStartDate");
    }
}

// Only the starter pack is looked up again. The selected and continue packs keep pointing at the
// earlier descriptions, which `PackPosition` tolerates by comparing identifiers.
void GameState::SetPuzzlePackDataArray(std::vector<std::shared_ptr<PuzzlePackData>> descriptions) {
    puzzlePackDataArray = std::move(descriptions);
    starterPuzzlePackData = FindPack(starterPuzzlePackId);
    if (!starterPuzzlePackData) {
        Engine::Log::Error("[GameState] starter pack is not among the descriptions: " + starterPuzzlePackId);
    }
}

// Skips empty entries, and with duplicate identifiers the first one wins.
std::shared_ptr<PuzzlePackData> GameState::FindPack(std::string_view packId) const {
    for (const auto& pack : puzzlePackDataArray)
        if (pack && pack->id == packId) return pack;
    return nullptr;
}

std::optional<std::size_t> GameState::PackPosition(const std::shared_ptr<PuzzlePackData>& pack) const {
    if (!pack) return std::nullopt;
    // By identifier: a description loaded again is the same pack.
    for (std::size_t i = 0; i < puzzlePackDataArray.size(); ++i)
        if (puzzlePackDataArray[i] && puzzlePackDataArray[i]->id == pack->id) return i;
    return std::nullopt;
}

std::string GameState::GetShortPuzzleId(std::string_view puzzleId) { return PuzzleIdentifiers::ShortPuzzleId(puzzleId); }
std::string GameState::GetDailyKindCode(int kind) { return PuzzleIdentifiers::DailyKindCode(kind); }

std::string GameState::DailyPackId(const Engine::DateTime& date) {
    return PuzzleIdentifiers::DailyPackId(date.Year(), date.Month());
}

std::string GameState::DailyPuzzleId(const Engine::DateTime& date, int kind) {
    return PuzzleIdentifiers::DailyPuzzleId(date.Year(), date.Month(), date.Day(), kind);
}

// Lays the daily sources of one kind end to end from the start date, each serving as many days as
// it has puzzles, and goes round the list up to ten times. With sources of 30 and 31 puzzles, both
// added by the start, day 35 uses up the first (35 - 30 = 5) and gets puzzle 6 of the second.
std::string GameState::DailyResourceId(const Engine::DateTime& date, int kind) const {
    // Whole days of the wall-clock difference, truncated toward zero: 14 hours before the start is day 0.
    int days = Engine::DateTime::DaysBetween(dailiesStartDate, date);
    Engine::DateTime cursor = dailiesStartDate;
    const std::string code = GetDailyKindCode(kind);
    try {
        for (int pass = 0; pass < 10; ++pass) {
            for (const auto& pack : puzzlePackDataArray) {
                if (!pack || pack->packType != PuzzlePackData::PackType::Daily) continue;
                // The kind code is the second part of the asset name between underscores; a name
                // without one is passed over.
                const std::vector<std::string> parts = Text::Split(pack->assetName, '_');
                if (parts.size() < 2 || parts[1] != code) continue;
                const std::optional<Engine::DateTime> added =
                    Engine::DateTime::FromParts(pack->addedYear, pack->addedMonth, pack->addedDay);
                if (!added) {
                    // Reported on the first pass only, or one bad source could log ten times for a
                    // single day.
                    if (pass == 0) Engine::Log::Warning("[GameState] daily source has no valid added date: " + pack->id);
                    continue;
                }
                // A source not yet added on the running date is passed over for now; a later pass
                // can use it once the date has moved on.
                if (cursor < *added) continue;
                if (days < pack->puzzleCount) {
                    const std::string result = pack->id + "-" + Text::FormatInt(days + 1);
                    Engine::Log::Info("found daily puzzle: " + result);
                    return result;
                }
                // Both move together, so the running date plus the remaining days keeps pointing
                // at the requested day.
                cursor = cursor.AddDays(pack->puzzleCount);
                days -= pack->puzzleCount;
            }
        }
    } catch (const std::out_of_range&) {
        // The running date left the calendar: no source serves the day.
    }
    Engine::Log::Info("found daily puzzle: " + dailyFallbackResourceId);
    return dailyFallbackResourceId;
}

// Reads maps that `BuildWeekDailyProgress` or `LoadMonthDailyProgress` must have filled before; a
// puzzle without an entry counts as not completed. The result is 0 to 3.
int GameState::CountCompletedDailies(const Engine::DateTime& date, bool thisWeek) const {
    const auto& map = thisWeek ? puzzleDailyProgressListThisWeek : puzzleDailyProgressListSelectedMonth;
    int count = 0;
    for (int kind = 0; kind < 3; ++kind) {
        const auto it = map.find(GetShortPuzzleId(DailyPuzzleId(date, kind)));
        if (it != map.end() && Completion::IsCompleted(it->second)) ++count;
    }
    return count;
}

float GameState::PackProgress(std::string_view packId, std::int32_t& started, std::int32_t& completed) const {
    const std::shared_ptr<PuzzlePackData> pack = FindPack(packId);
    const Store::FloatMap map = SavedProgress(packId);
    started = 0;
    completed = 0;
    int sum = 0;
    // The three tests overlap. In a pack of 50 with the values 1, 0.5 and exactly the threshold,
    // two are started (0.5 and the threshold), two are completed, and only the 1 enters the
    // fraction, which is 1 / 50 = 0.02.
    for (const auto& [key, v] : map) {
        if (v > 0.0f && v < 1.0f) ++started;
        if (Completion::IsCompleted(v)) ++sum;
        if (Completion::ReachesThreshold(v)) ++completed;
    }
    // Checked after the counting, so the two counts are set even when the pack is unknown and the
    // fraction is 0.
    if (!pack) {
        Engine::Log::Error("PackProgress: puzzlePack is null: " + std::string(packId));
        return 0.0f;
    }
    if (pack->puzzleCount <= 0) {
        Engine::Log::Error("PackProgress: pack has no puzzles: " + std::string(packId));
        return 0.0f;
    }
    return static_cast<float>(sum) / static_cast<float>(pack->puzzleCount);
}

void GameState::SetSelectedPuzzle(std::string_view packId, std::string_view puzzleId) {
    selectedPack = std::string(packId);
    selectedPackData = FindPack(packId);
    selectedPuzzleId = std::string(puzzleId);
}

// An unknown pack leaves `continuePackData` null while its identifier is still kept and saved;
// `SelectNextPuzzle` then starts from the starter pack.
void GameState::SetContinuePuzzle(std::string_view packId, std::string_view puzzleId) {
    continuePack = std::string(packId);
    continuePackData = FindPack(packId);
    continuePuzzleId = std::string(puzzleId);
    if (SaveLoadManager* save = Save()) save->SaveContinueButtonData(continuePack, puzzleId);
}

// A pack puzzle is its own source, so the resource identifiers equal the identifiers under which
// progress is kept.
void GameState::SetActivePackPuzzle(std::string_view packId, std::string_view puzzleId) {
    activePackId = std::string(packId);
    activePackResourceId = std::string(packId);
    activePuzzleId = std::string(puzzleId);
    activePuzzleShortId = GetShortPuzzleId(puzzleId);
    activePuzzleResourceId = activePuzzleId;
}

// Progress and record belong to the identifiers made from the date, while the text comes from a
// daily source. The resource pack is derived from the resource puzzle, so it must be set last.
void GameState::SetActiveDailyPuzzle(const Engine::DateTime& date, int kind) {
    activePackId = DailyPackId(date);
    activePuzzleId = DailyPuzzleId(date, kind);
    activePuzzleShortId = GetShortPuzzleId(activePuzzleId);
    activePuzzleResourceId = DailyResourceId(date, kind);
    activePackResourceId = PuzzleIdentifiers::ResourcePackId(activePuzzleResourceId);
}

void GameState::LoadPackProgress(std::string_view packId) {
    if (packId.empty()) return;
    const std::shared_ptr<PuzzlePackData> pack = FindPack(packId);
    if (!pack) {
        Engine::Log::Error("LoadPuzzlePackProgressData: puzzlePack is null: " + std::string(packId));
        return;
    }
    // Daily progress is held in the week and month maps, not in the description.
    if (pack->packType == PuzzlePackData::PackType::Daily) return;
    pack->puzzleProgressList = SavedProgress(packId);
    pack->packProgress = PackProgress(packId, pack->puzzleStartedCount, pack->puzzleCompletedCount);
}

// Covers today and the six days before it, three kinds each; puzzles without saved progress are
// entered as 0.
void GameState::BuildWeekDailyProgress() {
    puzzleDailyProgressListThisWeek = {};
    const Engine::DateTime now = Engine::DateTime::Now();
    Store::FloatMap map = SavedProgress(DailyPackId(now));
    bool switched = false;
    for (int i = 0; i < 7; ++i) {
        const Engine::DateTime day = now.AddDays(-i);
        // Seven days touch at most two months, so one change of map is enough. On 3 March the
        // first three days use March and the fourth loads February; without `switched` each
        // further February day would load it again.
        if (!switched && day.Month() != now.Month()) {
            map = SavedProgress(DailyPackId(day));
            switched = true;
        }
        for (int kind = 0; kind < 3; ++kind) {
            const std::string key = GetShortPuzzleId(DailyPuzzleId(day, kind));
            const auto it = map.find(key);
            puzzleDailyProgressListThisWeek[key] = it == map.end() ? 0.0f : it->second;
        }
    }
}

void GameState::LoadMonthDailyProgress(const Engine::DateTime& date) {
    puzzleDailyProgressListSelectedMonth = SavedProgress(DailyPackId(date));
}

void GameState::ResetActivePuzzleState() {
    activePuzzleUserValues = "0";
    activePuzzleRevealWordLeft = defaultRevealWordCount;
    activePuzzleReveal5LettersLeft = defaultReveal5LettersCount;
}

// The active identifiers must be set beforehand. A saved progress above the threshold takes
// precedence over the record, whose flags and hint counts are then ignored.
void GameState::LoadActivePuzzle() {
    if (const auto pack = FindPack(activePackId); pack && pack->packType == PuzzlePackData::PackType::Normal) {
        LoadPackProgress(activePackId);
    }
    // Whatever happens below, nothing of the previously loaded puzzle stays.
    ResetActivePuzzleState();
    std::optional<std::string> text = PuzzleTextLookup::LoadPuzzleText(activePackResourceId, activePuzzleResourceId);
    if (!text) {
        // Empty raw text is what tells a caller that the puzzle could not be loaded, as nothing is
        // returned.
        activePuzzleRawData.clear();
        return;
    }
    activePuzzleRawData = std::move(*text);

    SaveLoadManager* save = Save();
    // Progress is looked up by pack and short identifier, the record by the full puzzle
    // identifier.
    const float progress = save ? save->LoadPuzzleProgress(activePackId, activePuzzleShortId) : 0.0f;
    const std::string record =
        save ? save->LoadPuzzleData(activePuzzleId, defaultRevealWordCount, defaultReveal5LettersCount) : std::string();
    if (Completion::IsCompleted(progress)) {
        activePuzzleUserValues = "!";
        activePuzzleRevealWordLeft = 3;
        activePuzzleReveal5LettersLeft = 3;
        return;
    }
    const std::optional<PuzzleRecord> saved = PuzzleRecord::Decode(record);
    // The text is already in place and the values are reset, so the puzzle opens as a fresh one.
    if (!saved) {
        Engine::Log::Error("[GameManager] rawPuzzleData is null or empty: " + activePuzzleId);
        return;
    }
    // An empty flags field (written by older builds when no grid was built) means no progress; kept
    // empty it would stop every later save of the puzzle.
    if (saved->flags.empty()) {
        Engine::Log::Warning("[GameManager] empty cell flags in the record of: " + activePuzzleId);
    } else {
        activePuzzleUserValues = saved->flags;
    }
    if (!saved->wordHints || !saved->fiveLetterHints) {
        Engine::Log::Error("[GameManager] hint counts are not numbers in the record of: " + activePuzzleId);
    }
    // Each count is taken on its own: if one is unreadable it keeps the default and the other is
    // still used.
    if (saved->wordHints) activePuzzleRevealWordLeft = *saved->wordHints;
    if (saved->fiveLetterHints) activePuzzleReveal5LettersLeft = *saved->fiveLetterHints;
}

// Searches from the continue puzzle to the end of its pack, then from 1 up to it, then through the
// following packs, wrapping round the list. In a pack of 5 with puzzle 4 as the continue puzzle
// and 4, 5 and 1 done, it tries 4, 5, 1 and takes 2. False means that nothing was chosen and the
// continue puzzle is unchanged.
bool GameState::SelectNextPuzzle() {
    if (puzzlePackDataArray.empty()) {
        Engine::Log::Error("SelectNextPuzzle: there are no pack descriptions");
        return false;
    }
    std::optional<std::size_t> startPosition = PackPosition(continuePackData);
    int first = 1;
    if (!startPosition) {
        Engine::Log::Error("SelectNextPuzzle: continue pack not found: " + continuePack);
        // Position 0 is valid as a last resort because an empty list was turned away above.
        startPosition = PackPosition(starterPuzzlePackData).value_or(0);
    } else if (!continuePuzzleId.empty()) {
        const std::optional<int> number = PuzzleIdentifiers::PuzzleNumber(continuePuzzleId);
        if (!number) {
            Engine::Log::Error("SelectNextPuzzle: no puzzle number in: " + continuePuzzleId);
        } else if (*number < 1 || *number > continuePackData->puzzleCount) {
            Engine::Log::Error("SelectNextPuzzle: puzzle number out of range: " + continuePuzzleId);
        } else {
            first = *number;
        }
    }
    const std::size_t start = *startPosition;
    std::size_t index = start;
    for (int visit = 0; visit < 100; ++visit) {
        if (visit > 0 && index == start) return false;
        const std::shared_ptr<PuzzlePackData> pack = puzzlePackDataArray[index];
        // Reads the saved progress again, so a puzzle finished since the last load is not offered.
        if (pack) LoadPackProgress(pack->id);
        if (pack && pack->packType == PuzzlePackData::PackType::Normal && pack->puzzleCount > 0) {
            int n = first;
            int step = 0;
            for (; step < 10000; ++step) {
                if (step > 0 && n == first) break;
                const auto it = pack->puzzleProgressList.find(Text::FormatInt(n));
                // A puzzle without an entry has not been played and qualifies; one exactly at the
                // threshold counts as done.
                if (it == pack->puzzleProgressList.end() || !Completion::ReachesThreshold(it->second)) {
                    SetContinuePuzzle(pack->id, PuzzleIdentifiers::PackPuzzleId(pack->id, n));
                    return true;
                }
                n = n + 1 > pack->puzzleCount ? 1 : n + 1;
            }
            if (step == 10000) Engine::Log::Error("SelectNextPuzzle: puzzleLoopSafe reached zero");
        }
        index = index + 1 >= puzzlePackDataArray.size() ? 0 : index + 1;
        // The continue number applies to the first pack only; later packs are searched from puzzle
        // 1.
        first = 1;
    }
    Engine::Log::Error("SelectNextPuzzle: packLoopSafe reached zero");
    return false;
}

}  // namespace Crossword
