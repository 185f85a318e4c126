#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace BenchSupport {

// The description with the most cells among the shipped plaintext packs in content/packs.
inline std::string LargestPuzzle() {
    std::string best;
    std::size_t bestCells = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(BULMACA_SOURCE_DIR) / "content/packs")) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const nlohmann::json pack = nlohmann::json::parse(text.str(), nullptr, false);
        if (!pack.is_object()) continue;
        for (const auto& [id, description] : pack.items()) {
            const std::size_t cells = description.value("cells", nlohmann::json::array()).size();
            if (cells > bestCells) {
                bestCells = cells;
                best = description.dump();
            }
        }
    }
    return best;
}

}  // namespace BenchSupport
