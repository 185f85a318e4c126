#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Read-only content under Application::ResourcesPath(), addressed by a relative path without an
// extension ("PuzzleData/Packs/tr/tr_pp_1"). A path that is empty, absolute, holds a ".." part, a
// backslash or a NUL is refused and counts as missing: parts of such paths come from save files.
class Resources {
public:
    struct Asset {
        std::string name;  // the file stem, as listed in the folder's manifest
        std::string text;
    };

    static bool IsSafePath(std::string_view path);

    // The text of "<path>.json", else "<path>.txt"; none when neither exists or the path is refused.
    static std::optional<std::string> LoadText(std::string_view path);

    // Every asset of a folder in the order of its "manifest.json" (a JSON array of asset names), never
    // in directory order. A missing or malformed manifest gives an empty list and an error line; a
    // listed asset that is missing or unsafe is left out with a warning.
    static std::vector<Asset> LoadFolder(std::string_view folder);

private:
    static std::optional<std::filesystem::path> Locate(std::string_view path);
};

}  // namespace Engine
