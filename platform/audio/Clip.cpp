/*
 * Reads a whole sound file into memory, still encoded, and wraps the bytes in a clip named after
 * the file without folder or extension: "sounds/click.ogg" becomes "click".
 */
#include "platform/audio/Clip.h"

#include <fstream>
#include <sstream>

#include "platform/log/Log.h"

namespace Audio {

std::shared_ptr<Clip> Clip::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Engine::Log::Warning("Sound file not found: " + path.string());
        return nullptr;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return FromMemory(buffer.str(), path.stem().string());
}

std::shared_ptr<Clip> Clip::FromMemory(std::string bytes, std::string name) {
    // The constructor is private, which std::make_shared could not reach, hence the plain new.
    return std::shared_ptr<Clip>(new Clip(std::move(bytes), std::move(name)));
}

}  // namespace Audio
