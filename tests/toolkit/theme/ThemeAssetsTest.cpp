/*
 * Checks the theme files as shipped: both load without complaint, have the same colour keys and
 * cover the style keys that the code uses. The used keys are found by reading the source text, not
 * by running it: StyleKeysInCode walks the source folders, Literals cuts out quoted texts and
 * IsStyleKey filters them. Keys put together at run time are added by hand or checked as prefixes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string_view>
#include <vector>

#include "platform/app/Application.h"
#include "platform/log/Log.h"
#include "toolkit/theme/Theme.h"

namespace {

using TavTools::TavTheme::Theme;

// Without the variable, the path is relative to the working directory, which must then be the
// source root.
std::filesystem::path SourceDir() {
    const char* root = std::getenv("BULMACA_SOURCE_DIR");
    return root ? root : ".";
}

// A set drops repeated names, so comparing its size with the list's shows whether a key occurs
// twice.
std::set<std::string> ColorKeys(const Theme& theme) {
    std::set<std::string> keys;
    for (const auto& entry : theme.colors) keys.insert(entry.name);
    return keys;
}

// Style-key literals of the code: lower-case snake-case strings on code lines that name a style (a
// SetActiveStyleKey call, a ...StyleKey or ...StyleActionKey... field, a LinkStyle helper).
bool IsStyleKey(std::string_view text) {
    // The underscore is required: "grid_cell_clue_back" counts, a single word such as "back" does
    // not. One at the end is allowed, which lets prefixes through.
    if (text.empty() || text.front() < 'a' || text.front() > 'z' || text.find('_') == std::string_view::npos)
        return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

// The texts between double quotes on a line.
std::vector<std::string> Literals(const std::string& line) {
    std::vector<std::string> out;
    // Quotes are paired from left to right, and an unclosed one ends the scan: f("a", "b_c") gives
    // a and b_c.
    for (std::size_t open = line.find('"'); open != std::string::npos;) {
        const std::size_t close = line.find('"', open + 1);
        if (close == std::string::npos) break;
        out.push_back(line.substr(open + 1, close - open - 1));
        open = line.find('"', close + 1);
    }
    return out;
}

std::set<std::string> StyleKeysInCode() {
    std::set<std::string> keys;
    for (const char* top : {"game", "toolkit", "menus"}) {
        const std::filesystem::path dir = SourceDir() / top;
        // A missing folder is skipped without an error; the test that uses the keys guards against
        // an empty scan.
        if (!std::filesystem::exists(dir)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line)) {
                const auto first = line.find_first_not_of(" \t");
                if (first == std::string::npos || line.compare(first, 2, "//") == 0) continue;
                // The word, with its capital S, has to be on the same line as the literal; a key
                // on a line of its own is not found.
                if (line.find("Style") == std::string::npos) continue;
                for (const std::string& text : Literals(line))
                    if (IsStyleKey(text)) keys.insert(text);
            }
        }
    }
    return keys;
}

TEST(ThemeAssetsTest, LightAndDarkShipWithTheSameKeys) {
    // Has to exist before the themes load, or their warnings would not be captured.
    Engine::Log::Capture log;
    const auto themes = Theme::LoadFolder();
    ASSERT_EQ(themes.size(), 2u);
    EXPECT_EQ(themes[0]->themeId, "light");
    EXPECT_EQ(themes[1]->themeId, "dark");
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Warning).empty());
    EXPECT_TRUE(log.Texts(Engine::LogLevel::Error).empty());
    EXPECT_EQ(ColorKeys(*themes[0]), ColorKeys(*themes[1]));
    EXPECT_EQ(ColorKeys(*themes[0]).size(), themes[0]->colors.size()) << "no key twice";
}

TEST(ThemeAssetsTest, EveryStyleKeyTheCodeSetsIsInBothThemes) {
    const auto themes = Theme::LoadFolder();
    ASSERT_EQ(themes.size(), 2u);
    std::set<std::string> used = StyleKeysInCode();
    // Keys that the tiles compose from a prefix and their colour state.
    for (const char* part : {"back", "text"})
        for (const char* state : {"idle", "correct", "wrong"})
            used.insert(std::string("grid_cell_blank_") + part + "_" + state);
    // The loops above add only 6 keys, so a scan that found no source files fails here instead of
    // passing with little to check.
    ASSERT_GT(used.size(), 20u) << "the scan found the code";
    for (const auto& theme : themes) {
        const std::set<std::string> have = ColorKeys(*theme);
        for (const std::string& key : used) {
            // A key that ends in an underscore is the fixed part of a composed one: "grid_cell_"
            // is met by any theme key that starts with it.
            if (key.back() == '_') {
                const bool any =
                    std::any_of(have.begin(), have.end(), [&](const std::string& k) { return k.rfind(key, 0) == 0; });
                EXPECT_TRUE(any) << theme->themeId << " has no key starting with " << key;
            } else {
                EXPECT_TRUE(have.count(key)) << theme->themeId << " lacks " << key;
            }
        }
    }
}

}  // namespace
