/*
 * Resolves an extensionless resource path to a sprite file and loads it through the shared sprite
 * cache.
 */
#include "toolkit/theme/SpriteResource.h"

#include <filesystem>
#include <string>

#include "platform/app/Application.h"
#include "platform/app/Resources.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteCache.h"

namespace TavTools::TavTheme {

std::shared_ptr<const Render::Sprite> SpriteResource::Load(std::string_view path) {
    // Checked before the path is joined to the resources folder, so a refused path is not looked
    // up on disk.
    if (!Engine::Resources::IsSafePath(path)) {
        Engine::Log::Warning("[Sprites] path refused: " + std::string(path));
        return nullptr;
    }
    const std::filesystem::path base = Engine::Application::ResourcesPath() / std::string(path);
    for (const char* extension : {".svg", ".png"}) {
        std::filesystem::path file = base;
        // Appends instead of replacing, so "a.b" is tried as "a.b.svg", then "a.b.png".
        file += extension;
        // With an error code, a failed lookup counts as false instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return Render::SpriteCache::Shared().Load(file);
    }
    Engine::Log::Warning("[Sprites] sprite not found: " + std::string(path));
    return nullptr;
}

}  // namespace TavTools::TavTheme
