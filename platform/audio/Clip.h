#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Audio {

// A sound (WAV or OGG) kept as its file bytes; the back-end decodes it on first play.
class Clip {
public:
    // None, and a log line, when the file cannot be read.
    static std::shared_ptr<Clip> Load(const std::filesystem::path& path);
    static std::shared_ptr<Clip> FromMemory(std::string bytes, std::string name);

    const std::string& Name() const { return name_; }
    const std::string& Bytes() const { return bytes_; }

private:
    Clip(std::string bytes, std::string name) : name_(std::move(name)), bytes_(std::move(bytes)) {}
    std::string name_;
    std::string bytes_;
};

}  // namespace Audio
