/*
 * Turns saved progress and play times into the texts and counts of the statistics screen. Read
 * does all the access to the save and returns raw Figures; Compute works on those alone, so it can
 * run on figures from elsewhere. FormatDuration turns a missing time into "-".
 */
#include "menus/StatsCalculator.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "game/content/Completion.h"
#include "game/content/PlayTimeKeys.h"
#include "game/content/PuzzlePackData.h"

namespace Crossword::UI {

namespace {

constexpr int FirstDailyYear = 2023;
constexpr int FirstDailyMonth = 8;

// Lets only finite times above zero through, so an unset total of 0 is shown as "-" and not as "0
// sn".
std::optional<double> Positive(double seconds) {
    return std::isfinite(seconds) && seconds > 0.0 ? std::optional<double>(seconds) : std::nullopt;
}

}  // namespace

StatsCalculator::Figures StatsCalculator::Read(SaveLoadManager& save, const GameState& state,
                                               const Engine::DateTime& today) {
    Figures f;
    auto addPack = [&](std::string_view packId) {
        // Only the progress values are kept; a puzzle without a saved entry adds nothing and so
        // does not count as started.
        for (const auto& [shortId, progress] : save.LoadPackProgressData(packId)) f.progress.push_back(progress);
    };
    for (const auto& pack : state.puzzlePackDataArray) {
        // Null slots and packs of other types are skipped; the daily packs are added by the month
        // loop below.
        if (pack && pack->packType == PuzzlePackData::PackType::Normal) addPack(pack->id);
    }
    // Steps through first days of months and compares year and month only, so the current month is
    // included whatever the day. A `today` in October 2023 gives August, September and October;
    // one before August 2023 gives none.
    for (Engine::DateTime month(FirstDailyYear, FirstDailyMonth, 1);
         month.Year() < today.Year() || (month.Year() == today.Year() && month.Month() <= today.Month());
         month = month.AddMonths(1)) {
        addPack(GameState::DailyPackId(month));
    }

    Store::FileStore& store = SaveLoadManager::FileStore();
    const Store::Settings& settings = save.storeSettings;
    f.totalSeconds = store.GetFloat(PlayTimeKeys::Total, 0.0f, settings);
    f.completedSeconds = store.GetFloat(PlayTimeKeys::CompletedSum, 0.0f, settings);
    f.completedTimedCount = store.GetInt(PlayTimeKeys::CompletedCount, 0, settings);
    // The key is tested first so that a missing record stays empty instead of being read as 0
    // seconds.
    if (store.KeyExists(PlayTimeKeys::Shortest, settings))
        f.shortestSeconds = store.GetFloat(PlayTimeKeys::Shortest, 0.0f, settings);
    return f;
}

Stats StatsCalculator::Compute(const Figures& figures) {
    Stats s;
    for (const float progress : figures.progress) {
        ++s.totalPlayed;
        if (Completion::IsCompleted(progress)) ++s.totalCompleted;
    }
    // Guards the division when nothing was started. Rounds to the nearest whole per cent: 2 of 3
    // gives 66.67, shown as 67.
    if (s.totalPlayed > 0)
        s.completeRatio = static_cast<std::int32_t>(std::lround(100.0 * s.totalCompleted / s.totalPlayed));
    s.totalPlayTime = FormatDuration(Positive(figures.totalSeconds));
    s.shortestCompleteTime =
        FormatDuration(figures.shortestSeconds ? Positive(*figures.shortestSeconds) : std::nullopt);
    // The average covers only the completed puzzles that were timed, a count kept apart from
    // `totalCompleted`; a count of 0 gives "-" instead of a division by zero.
    s.averagePlayTime = FormatDuration(figures.completedTimedCount > 0
                                           ? Positive(figures.completedSeconds / figures.completedTimedCount)
                                           : std::nullopt);
    return s;
}

std::string StatsCalculator::FormatDuration(std::optional<double> seconds) {
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0.0) return "-";
    // A damaged save's huge figure stays a number (about 31 000 years).
    const auto whole = static_cast<long long>(std::floor(std::min(*seconds, 1e12)));
    const long long hours = whole / 3600;
    const long long minutes = whole % 3600 / 60;
    const long long secs = whole % 60;
    auto part = [](long long n, const char* unit) { return std::to_string(n) + " " + unit; };
    // At most two units are shown and a zero second unit is dropped: 3785 seconds give "1 sa 3 dk"
    // without the 5 seconds, and 3605 give "1 sa".
    if (hours > 0) return minutes > 0 ? part(hours, "sa") + " " + part(minutes, "dk") : part(hours, "sa");
    if (minutes > 0) return secs > 0 ? part(minutes, "dk") + " " + part(secs, "sn") : part(minutes, "dk");
    // Reached below one minute; a fraction such as 0.4 is floored to "0 sn".
    return part(secs, "sn");
}

}  // namespace Crossword::UI
