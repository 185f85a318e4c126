/*
 * Reads the dark interface theme and the grid theme of the same name from their JSON files and
 * measures the contrast between their colours. Cell kinds must differ by at least 1.5 and text
 * must reach 7 against its own background. The two files repeat the same cell colours, so the test
 * ends by comparing them, which makes the contrast results hold for both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/game/play/PlayFixture.h"

namespace {

// Relative luminance of "#RRGGBB" (sRGB), and the contrast ratio of two colours, as the accessibility
// guidelines define them.
double Luminance(const std::string& hex) {
    double c[3];
    for (int i = 0; i < 3; ++i) {
        // Skips the "#" and reads two hex digits per channel: characters 1 and 2, 3 and 4, then 5
        // and 6. For "#808080" each channel is 128 / 255 = 0.502, which becomes about 0.216 once
        // linear.
        const double v = std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16) / 255.0;
        c[i] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
    return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
}

double Contrast(const std::string& a, const std::string& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
    // give 1, and black with white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colours of an interface theme by style key.
std::map<std::string, std::string> Colours(const std::string& theme) {
    const auto json = nlohmann::json::parse(ReadFile(SourceDir() / "assets/Resources/Themes" / (theme + ".json")));
    std::map<std::string, std::string> out;
    // A missing key throws and fails the test; a name listed twice keeps its last value.
    for (const auto& c : json.at("colors")) out[c.at("name").get<std::string>()] = c.at("value").get<std::string>();
    return out;
}

// The grid theme of the same name, by "kind/state": background and label.
std::map<std::string, std::pair<std::string, std::string>> TileColours(const std::string& theme) {
    const auto json = nlohmann::json::parse(ReadFile(SourceDir() / "assets/Resources/TileThemes" / (theme + ".json")));
    std::map<std::string, std::pair<std::string, std::string>> out;
    for (const auto& byType : json.at("tileThemeByType"))
        for (const auto& c : byType.at("tileTheme").at("colors"))
            out[byType.at("cellType").get<std::string>() + "/" + c.at("name").get<std::string>()] = {
                c.at("background").get<std::string>(), c.at("label").get<std::string>()};
    return out;
}

TEST(TileThemeContrast, TheDarkThemeSeparatesTheCellKindsAndKeepsTextReadable) {
    const auto c = Colours("dark");
    const std::string letterCell = c.at("grid_cell_blank_back_idle");
    EXPECT_GE(Contrast(c.at("grid_cell_clue_back"), letterCell), 1.5) << "clue cell against letter cell";
    EXPECT_GE(Contrast(c.at("grid_cell_blank_back_correct"), letterCell), 1.5) << "solved word against empty cell";
    // Each state pairs its own text and background, for example `grid_cell_blank_text_wrong` on
    // `grid_cell_blank_back_wrong`.
    for (const char* state : {"idle", "correct", "wrong"}) {
        EXPECT_GE(Contrast(c.at(std::string("grid_cell_blank_text_") + state),
                           c.at(std::string("grid_cell_blank_back_") + state)),
                  7.0)
            << state;
    }
    EXPECT_GE(Contrast(c.at("grid_cell_clue_text"), c.at("grid_cell_clue_back")), 7.0);

    // The grid theme of the same name gives the same cell colours.
    const auto tiles = TileColours("dark");
    // The colours are compared as strings, so both files must also write them alike: "#ABCDEF" and
    // "#abcdef" would count as different.
    EXPECT_EQ(tiles.at("Blank/idle"), std::make_pair(letterCell, c.at("grid_cell_blank_text_idle")));
    EXPECT_EQ(tiles.at("Blank/correct"),
              std::make_pair(c.at("grid_cell_blank_back_correct"), c.at("grid_cell_blank_text_correct")));
    EXPECT_EQ(tiles.at("Blank/wrong"),
              std::make_pair(c.at("grid_cell_blank_back_wrong"), c.at("grid_cell_blank_text_wrong")));
    EXPECT_EQ(tiles.at("Clue/clue"), std::make_pair(c.at("grid_cell_clue_back"), c.at("grid_cell_clue_text")));
}

}  // namespace
