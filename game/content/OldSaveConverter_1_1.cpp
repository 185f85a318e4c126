/*
 * Carries first-version store files over into the cached save file, one old file at a time. Each
 * entry of a file's progress list is turned into new keys; an unfinished puzzle also needs its
 * deciphered description, against which the stored letters are compared. The cached save is
 * written to disk after each file, and the result decides whether that file is deleted, moved
 * aside or left in place. Failures travel upward as false or an empty optional, so one bad puzzle
 * costs its file the deletion but doesn't stop the other puzzles.
 */
#include "game/content/OldSaveConverter_1_1.h"

#include <memory>

#include "game/content/CellFlagsCodec.h"
#include "game/content/Completion.h"
#include "game/content/GameState.h"
#include "game/content/PuzzleDataDecryptor.h"
#include "game/content/PuzzleIdentifiers.h"
#include "game/content/PuzzlePackData.h"
#include "game/content/PuzzleRecord.h"
#include "game/content/PuzzleTextLookup.h"
#include "game/content/SaveLoadManager.h"
#include "platform/app/Files.h"
#include "platform/app/Resources.h"
#include "platform/log/Log.h"
#include "platform/store/FileStore.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/text/Utf8.h"
#include "platform/time/DateTime.h"

namespace Crossword {
namespace {

constexpr std::string_view LogPrefix = "[OldSaveConverter_1_1] ";

// The deciphered description of one puzzle. A missing pack text has its line; a puzzle that the pack
// lacks passes quietly.
std::optional<std::string> FindDescription(const std::string& packId, const std::string& puzzleId) {
    // Stays empty for an invalid pack id as well, so no resource path is built from such an id and
    // both cases end in the same error line.
    std::optional<std::string> packText;
    if (PuzzleIdentifiers::IsValidPackId(packId)) {
        packText = Engine::Resources::LoadText(std::string(PuzzleTextLookup::ResourceFolder) + packId);
    }
    if (!packText) {
        Engine::Log::Error("[GameManager] text asset is null for pack: " + packId);
        return std::nullopt;
    }
    const Json::StringMapLookup::Result found = PuzzleTextLookup::FindStoredText(*packText, puzzleId);
    switch (found.status) {
        case Json::StringMapLookup::Status::Missing:
            return std::nullopt;
        case Json::StringMapLookup::Status::Malformed:
            Engine::Log::Error("[GameManager] text asset is not a map of puzzle texts for pack: " + packId);
            return std::nullopt;
        case Json::StringMapLookup::Status::Found:
            break;
    }
    std::optional<std::string> text = PuzzleDataDecryptor().DecryptBase64(found.value);
    if (!text) Engine::Log::Error("[GameManager] puzzle data could not be deciphered: " + puzzleId);
    return text;
}

// What SaveCache does, with its outcome: an old file may go only once its puzzles are on disk.
bool WriteSave(const SaveLoadManager& save) {
    Engine::Log::Info("storing cache save");
    return SaveLoadManager::FileStore().StoreCachedFile(save.storeSettings.fileName);
}

// Any other code, "ds" included, gives 0.
int DailyKind(std::string_view code) {
    if (code == "dm") return 1;
    if (code == "db") return 2;
    return 0;
}

}  // namespace

void OldSaveConverter_1_1::UpdateSave(GameState& gameState) {
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (!save) {
        Engine::Log::Error(std::string(LogPrefix) + "the save manager is not available");
        return;
    }
    // The menu fills the descriptions later; the pack files and the daily resources are found through them.
    if (gameState.puzzlePackDataArray.empty()) gameState.SetPuzzlePackDataArray(PuzzlePackData::LoadFolder());
    // Not a reason to stop: completed puzzles convert without the reader, and files with
    // unfinished ones are kept by ConvertPackFile.
    if (!readCellValues) {
        Engine::Log::Error(std::string(LogPrefix) +
                           "no puzzle description reader; unfinished puzzles stay unconverted");
    }

    // A copy of the list, so the loop keeps its own references to the descriptions while the game
    // state is passed on.
    const std::vector<std::shared_ptr<PuzzlePackData>> packs = gameState.puzzlePackDataArray;
    for (const auto& pack : packs) {
        // Daily puzzles were stored by month, not by pack, so their files come from the fixed list
        // below.
        if (pack && pack->packType != PuzzlePackData::PackType::Daily)
            ConvertPackFile(gameState, *save, pack->id, false);
    }
    for (std::string_view file : DailyFileNames) ConvertPackFile(gameState, *save, file, true);
    SaveLoadManager::FileStore().DeleteFile(OldStateFileName);
}

void OldSaveConverter_1_1::ConvertPackFile(GameState& gameState, SaveLoadManager& save, std::string_view fileName,
                                           bool daily) const {
    Store::FileStore& store = SaveLoadManager::FileStore();
    const std::string file(fileName);
    // A file that an earlier run deleted or moved aside is skipped here, which lets the conversion
    // run again; the pack's progress is then left as it is.
    if (!store.FileExists(file)) return;
    const Store::Settings oldFile(file, Store::Location::File);

    // Cleared by the first failed entry and never set again. An empty progress list leaves it
    // true, so that file is deleted after the write.
    bool everyEntry = true;
    for (const auto& [oldPuzzleId, progress] : store.GetFloatMap(ProgressListKey, {}, oldFile)) {
        if (!ConvertEntry(gameState, save, oldFile, oldPuzzleId, progress, daily)) everyEntry = false;
    }

    if (!WriteSave(save)) {
        Engine::Log::Error(std::string(LogPrefix) + "the save was not written; the old file stays: " + file);
    } else if (everyEntry) {
        store.DeleteFile(file);
    } else {
        const std::optional<std::filesystem::path> aside = Engine::Files::SetAside(store.PathOf(file), "unconverted");
        Engine::Log::Warning(std::string(LogPrefix) + "not every puzzle of " + file +
                             " could be converted; old file kept as " +
                             (aside ? aside->filename().string() : std::string("(could not move it)")));
    }

    // Computed once the entries are in the save. This comes after WriteSave, so it relies on the
    // SaveCache call that OldSaveConverter::OnStart makes after all converters. The two counts are
    // required by the call and not used.
    if (!daily) {
        std::int32_t started = 0;
        std::int32_t completed = 0;
        save.SavePackProgress(file, gameState.PackProgress(file, started, completed));
    }
}

bool OldSaveConverter_1_1::ConvertEntry(GameState& gameState, SaveLoadManager& save, const Store::Settings& oldFile,
                                        const std::string& oldPuzzleId, float progress, bool daily) const {
    const std::string& file = oldFile.fileName;
    std::string shortId = GameState::GetShortPuzzleId(oldPuzzleId);
    std::string newPuzzleId = oldPuzzleId;
    std::string resourcePack = file;
    std::string resourcePuzzle = oldPuzzleId;

    if (daily) {
        // "tr_dp" + yyMMdd + "_" + kind: tr_dp230815_ds is tr_dp2308-15_ds now.
        const std::vector<std::string> parts = Text::Split(oldPuzzleId, '_');
        if (parts.size() < 3) return false;
        const std::optional<Engine::DateTime> date =
            Engine::DateTime::ParseExact(Text::Utf8::Substring(parts[1], 2), "yyMMdd");
        // Fourteen characters are what the two cuts below need: nine for the head and five for the
        // tail.
        if (!date || Text::Utf8::Length(oldPuzzleId) < 14) {
            Engine::Log::Warning(std::string(LogPrefix) + "old daily puzzle id not read: " + oldPuzzleId);
            return false;
        }
        // The description is looked up under the resource's own id, while the save keys keep the
        // daily id.
        const std::string resource = gameState.DailyResourceId(*date, DailyKind(parts[2]));
        // For tr_dp230815_ds the first nine characters are "tr_dp2308" and the next five "15_ds",
        // joined as "tr_dp2308-15_ds".
        newPuzzleId = Text::Utf8::Substring(oldPuzzleId, 0, 9) + "-" + Text::Utf8::Substring(oldPuzzleId, 9, 5);
        shortId = GameState::GetShortPuzzleId(newPuzzleId);
        resourcePack = PuzzleIdentifiers::ResourcePackId(resource);
        resourcePuzzle = resource;
    }

    // Tested before the reader and the description are needed, so a completed puzzle converts
    // without either. Progress that passes the threshold is stored as exactly 1.
    if (Completion::ReachesThreshold(progress)) {
        save.SavePuzzleProgress(file, shortId, 1.0f, true);
        return true;
    }

    if (!readCellValues) return false;
    const std::string oldRecord = SaveLoadManager::FileStore().GetString("uv;" + oldPuzzleId, "", oldFile);
    const std::optional<std::string> description = FindDescription(resourcePack, resourcePuzzle);
    if (!description) return false;
    const std::optional<std::vector<std::string>> values = readCellValues(*description);
    if (!values) return false;
    // One character per cell, counted in code points: the letters are Turkish.
    const std::vector<std::string> letters = Text::Utf8::Characters(oldRecord);
    // The comparison below pairs both lists by index, so the counts must agree. A missing old
    // record reads as empty text and fails here for any description that has cells.
    if (values->size() != letters.size()) {
        Engine::Log::Info("puzzle.cells.Count != puzzleData.Length");
        return false;
    }

    // One flag per letter cell, true where the player's letter is right. Clue cells add no flag
    // but still use up an index: values "A", ".", "B" with letters "A", ".", "X" give true, false.
    // A wrong letter and a blank both become false, so the wrong letter itself is not carried
    // over.
    std::vector<bool> flags;
    for (std::size_t i = 0; i < values->size(); ++i) {
        if ((*values)[i] != ".") flags.push_back((*values)[i] == letters[i]);
    }
    const std::string record = PuzzleRecord::Make(CellFlagsCodec::Encode(flags), 3, 3, progress).Encode();
    // The record goes under the full puzzle id, the progress under the short one.
    save.SavePuzzle(file, newPuzzleId, record);
    save.SavePuzzleProgress(file, shortId, progress, true);
    return true;
}

}  // namespace Crossword
