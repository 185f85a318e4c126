/*
 * Turns relative asset names into files below the resources folder and reads them. Single assets
 * and folder manifests take the same route: the path is checked, ".json" and then ".txt" is tried,
 * and the text is read. Loading a folder reads its manifest first and then each listed name
 * through that route, so one bad entry costs only itself.
 */
#include "platform/app/Resources.h"

#include "platform/app/Application.h"
#include "platform/app/Files.h"
#include "platform/json/Reader.h"
#include "platform/log/Log.h"

namespace Engine {
namespace {

// Keeps a refused path readable in a log line.
std::string Printable(std::string_view path) {
    std::string out;
    for (char c : path) out += (c == '\0') ? '?' : c;
    return out;
}

}  // namespace

bool Resources::IsSafePath(std::string_view path) {
    // A leading slash matters because joining an absolute path with operator/ drops the resources
    // folder in front of it.
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // Parts are compared whole: "a/../b" is refused, while "a..b" passes. The `<=` lets a trailing
    // slash yield one last empty part, and `end + 1` then ends the loop.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path) {
    if (!IsSafePath(path)) {
        Log::Warning("[Resources] path refused: " + Printable(path));
        return std::nullopt;
    }
    const std::filesystem::path base = Application::ResourcesPath() / std::string(path);
    for (const char* extension : {".json", ".txt"}) {
        std::filesystem::path candidate = base;
        // Appends rather than replaces, so a name with a dot survives: "v1.2" becomes "v1.2.json".
        candidate += extension;
        if (Files::Exists(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::optional<std::filesystem::path> file = Locate(path);
    if (!file) return std::nullopt;
    return Files::ReadText(*file);
}

std::vector<Resources::Asset> Resources::LoadFolder(std::string_view folder) {
    std::vector<Asset> assets;
    const std::string manifestPath = std::string(folder) + "/manifest";
    const std::optional<std::string> manifestText = LoadText(manifestPath);
    if (!manifestText) {
        Log::Error("[Resources] no manifest in folder: " + Printable(folder));
        return assets;
    }
    const std::optional<nlohmann::json> manifest = Json::Reader::Parse(*manifestText, manifestPath);
    if (!manifest || !manifest->is_array()) {
        Log::Error("[Resources] manifest is not a list of names: " + Printable(folder));
        return assets;
    }
    for (const nlohmann::json& entry : *manifest) {
        if (!entry.is_string()) {
            Log::Warning("[Resources] manifest entry is not a name in folder: " + Printable(folder));
            continue;
        }
        const std::string name = entry.get<std::string>();
        // A manifest may name only assets directly in its own folder; a slash would reach into
        // another one.
        if (name.find('/') != std::string::npos) {
            Log::Warning("[Resources] manifest entry refused: " + Printable(name));
            continue;
        }
        std::optional<std::string> text = LoadText(std::string(folder) + "/" + name);
        if (!text) {
            Log::Warning("[Resources] listed asset missing: " + Printable(folder) + "/" + Printable(name));
            continue;
        }
        assets.push_back({name, std::move(*text)});
    }
    return assets;
}

}  // namespace Engine
