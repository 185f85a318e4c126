#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "toolkit/theme/Theme.h"

namespace {

using TavTools::TavTheme::Theme;

// Relative luminance of an sRGB colour, as the WCAG contrast ratio defines it.
double Luminance(Engine::Color c) {
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Contrast(Engine::Color a, Engine::Color b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct ContrastCase {
    const char* front;
    const char* back;
    double least;
};

TEST(ThemeContrastTest, DarkGridSeparatesTheCellKindsAndKeepsItsTextsLegible) {
    const auto themes = Theme::LoadFolder();
    const auto dark = std::find_if(themes.begin(), themes.end(), [](const auto& t) { return t->themeId == "dark"; });
    ASSERT_NE(dark, themes.end());
    const ContrastCase cases[] = {
        {"grid_cell_clue_back", "grid_cell_blank_back_idle", 1.5},           // clue cell and letter cell
        {"grid_cell_blank_back_correct", "grid_cell_blank_back_idle", 1.5},  // solved word and empty cell
        {"grid_cell_blank_text_idle", "grid_cell_blank_back_idle", 7.0},
        {"grid_cell_blank_text_correct", "grid_cell_blank_back_correct", 7.0},
        {"grid_cell_blank_text_wrong", "grid_cell_blank_back_wrong", 7.0},
        {"grid_cell_clue_text", "grid_cell_clue_back", 7.0},
    };
    for (const ContrastCase& c : cases) {
        const Engine::Color front = (*dark)->GetColor(c.front);
        const Engine::Color back = (*dark)->GetColor(c.back);
        // Opaque colours: the ratio of translucent ones would depend on what lies below.
        EXPECT_EQ(front.a, 1.0f) << c.front;
        EXPECT_EQ(back.a, 1.0f) << c.back;
        EXPECT_GE(Contrast(front, back), c.least) << c.front << " on " << c.back;
    }
}

}  // namespace
