#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/render/Sprite.h"

namespace Render {

// Sprites loaded once per file path and shared. A path that could not be loaded is remembered as missing,
// so a broken file is reported once, not every frame.
class SpriteCache {
public:
    std::shared_ptr<Sprite> Load(const std::filesystem::path& path);
    void Clear() { sprites_.clear(); }
    std::size_t Count() const { return sprites_.size(); }

    static SpriteCache& Shared();

private:
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace Render
