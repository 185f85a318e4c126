#pragma once

#include <memory>
#include <string>

#include "platform/render/Sprite.h"
#include "toolkit/keyboard/KeyType.h"

// One key of a layout row. Widths and offsets are in layout units; the keyboard scales them so that its
// widest row fills its width.
struct KeyboardKey {
    KeyType type = KeyType::character;
    bool displayIcon = false;
    std::shared_ptr<const Render::Sprite> icon;
    std::string label;
    // What OnKeyInput sends, and the generated key's keyId.
    std::string keyValue;
    float width = 1.0f;
    float leftClickableOffset = 0.0f;
    float rightClickableOffset = 0.0f;
    // Which hold image of the key template the key uses; none when no entry matches.
    std::string hoverObjectId;
    bool overrideSpacing = false;
    float leftSpace = 0.0f;
    float rightSpace = 0.0f;
};
