/*
 * Serves sprites from a map keyed by path text, reading the file only on a miss.
 */
#include "platform/render/SpriteCache.h"

namespace Render {

std::shared_ptr<Sprite> SpriteCache::Load(const std::filesystem::path& path) {
    // Normalising is purely textual: "a/./b.png" and "a/b.png" share one entry, but symbolic links
    // are not resolved.
    const std::string key = path.lexically_normal().string();
    auto it = sprites_.find(key);
    if (it != sprites_.end()) return it->second;
    auto sprite = Sprite::LoadFile(path);
    sprites_.emplace(key, sprite);
    return sprite;
}

SpriteCache& SpriteCache::Shared() {
    static SpriteCache cache;
    return cache;
}

}  // namespace Render
