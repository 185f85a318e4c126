/*
 * Scans the pack folder under the source tree for the puzzle with the longest "cells" array and
 * returns it as JSON text, along with its id and pack name.
 */
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace BenchSupport {

// The shipped plaintext puzzle (content/packs) with the most cells.
struct ShippedPuzzle {
    std::string packFile;  // the pack's file name without ".json"
    std::string id;
    std::string description;
};

inline ShippedPuzzle LargestShippedPuzzle() {
    ShippedPuzzle best;
    std::size_t bestCells = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(BULMACA_SOURCE_DIR) / "content/packs")) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions off, text that is not valid JSON gives a discarded value, which is not
        // an object and is skipped below.
        const nlohmann::json pack = nlohmann::json::parse(text.str(), nullptr, false);
        if (!pack.is_object()) continue;
        for (const auto& [id, description] : pack.items()) {
            const std::size_t cells = description.value("cells", nlohmann::json::array()).size();
            // A tie keeps the puzzle met first, and one without cells is never chosen; with no
            // match the result's strings stay empty.
            if (cells > bestCells) {
                bestCells = cells;
                best = {entry.path().stem().string(), id, description.dump()};
            }
        }
    }
    return best;
}

// The description of that puzzle.
inline std::string LargestPuzzle() { return LargestShippedPuzzle().description; }

}  // namespace BenchSupport
