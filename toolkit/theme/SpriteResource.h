#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Sprite.h"

namespace TavTools::TavTheme {

// Sprites named by a path under the resources without an extension ("Sprites/Keyboard/backspace"):
// the ".svg" file, else the ".png" one, loaded once and shared. A path that is unsafe or names no file
// gives none and a warning.
class SpriteResource {
public:
    static std::shared_ptr<const Render::Sprite> Load(std::string_view path);
};

}  // namespace TavTools::TavTheme
