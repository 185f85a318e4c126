#pragma once

#include <array>
#include <string>

namespace Generator {

using Rgba = std::array<double, 4>;  // red, green, blue, alpha, 0 to 1

// The authored fields of a pack description asset; the run-time fields are written at their
// neutral values (no progress, an empty progress map).
struct PackDescription {
    std::string assetName;
    int packType = 0;  // 0 normal pack, 1 daily source
    std::string id;
    int puzzleCount = 0;
    std::string packName;
    std::string packIcon;
    double iconOffsetX = 0;
    Rgba titleColor{1, 1, 1, 1};
    Rgba darkColor{0, 0, 0, 1};
    bool ignorePackProgressOnLock = false;
    bool isLocked = false;
    bool isReady = true;
    double activePosX = 0;
    double activePosY = 0;
    double activeWidth = 0;
    double activeHeight = 0;
    std::string pattern;
    Rgba patternColor{1, 1, 1, 1};
    double patternScale = 1;
    int addedYear = 2023;
    int addedMonth = 8;
    int addedDay = 1;

    // The asset text: one JSON object whose keys are the description's field names.
    std::string ToJson() const;
};

}  // namespace Generator
