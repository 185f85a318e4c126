#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

// A hold image that a key template offers: shown above a character key while it is held.
struct HoverImage {
    std::string imageId;
    Engine::Ref<Engine::Object> image;
    float labelOffsetX = 0.0f;
    float labelOffsetY = 0.0f;
};
