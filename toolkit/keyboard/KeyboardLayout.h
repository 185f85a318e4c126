#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/keyboard/KeyStyle.h"
#include "toolkit/keyboard/KeyboardRow.h"

// The rows and keys of one on-screen keyboard: a content asset of the folder "Keyboards".
//
// {"layoutId": "tr_q_compact", "layoutTitle": "...", "keyStyles": [{"styleId", "keyPrefab"}],
//  "rows": [{"keys": [{"type": "character" | "action" | "spacer", "label", "keyValue", "displayIcon",
//  "icon": "Sprites/...", "width", "leftClickableOffset", "rightClickableOffset", "hoverObjectId",
//  "overrideSpacing", "leftSpace", "rightSpace"}]}]}
//
// Absent key fields keep their defaults (a character key of width 1).
struct KeyboardLayout {
    static constexpr std::string_view Folder = "Keyboards";

    std::string layoutId;
    std::string layoutTitle;
    std::vector<KeyStyle> keyStyles;
    std::vector<KeyboardRow> rows;

    // None, with an error line, when the text is not a layout object with rows; a key with a field of
    // the wrong type is left out with a warning.
    static std::optional<KeyboardLayout> FromJson(std::string_view text, std::string_view what);
    // Every layout of a folder in its manifest's order; broken ones are left out.
    static std::vector<std::shared_ptr<const KeyboardLayout>> LoadFolder(std::string_view folder = Folder);
};
