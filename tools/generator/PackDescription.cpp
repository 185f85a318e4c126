/*
 * Writes a pack description as indented JSON text, with the counters of play set to zero whatever
 * the struct holds.
 */
#include "tools/generator/PackDescription.h"

#include <nlohmann/json.hpp>

namespace Generator {

// The ordered JSON type keeps keys in the order of the assignments, so moving a line moves its key
// in the asset. `assetName` is not written. A string that is not valid UTF-8 makes `dump` throw.
std::string PackDescription::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["packType"] = packType;
    j["id"] = id;
    j["puzzleCount"] = puzzleCount;
    j["puzzleStartedCount"] = 0;
    j["puzzleCompletedCount"] = 0;
    j["packProgress"] = 0.0;
    j["packName"] = packName;
    j["packIcon"] = packIcon;
    j["iconOffsetX"] = iconOffsetX;
    j["titleColor"] = titleColor;
    j["darkColor"] = darkColor;
    j["ignorePackProgressOnLock"] = ignorePackProgressOnLock;
    j["isLocked"] = isLocked;
    j["isReady"] = isReady;
    j["activePosX"] = activePosX;
    j["activePosY"] = activePosY;
    j["activeWidth"] = activeWidth;
    j["activeHeight"] = activeHeight;
    j["pattern"] = pattern;
    j["patternColor"] = patternColor;
    j["patternScale"] = patternScale;
    j["addedYear"] = addedYear;
    j["addedMonth"] = addedMonth;
    j["addedDay"] = addedDay;
    j["puzzleProgressList"] = nlohmann::ordered_json::object();
    return j.dump(2) + "\n";
}

}  // namespace Generator
