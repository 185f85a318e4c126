#pragma once

#include <string_view>

#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "toolkit/build/Build.h"

namespace MenuScreens {

// The menu's recurring pieces on top of the builder kit: cards, progress bars, section titles and
// popups, so every screen has the same radii, sizes and colours.
class MenuWidgets {
public:
    static constexpr float CardRadius = 36.0f;
    static constexpr float Margin = 48.0f;
    // The dock's height; pages end above it.
    static constexpr float DockHeight = 200.0f;

    // The active theme's colour `key`, for components that take a colour value rather than a link.
    static Engine::Color ThemeColour(std::string_view key);

    // A rounded card in the theme colour `key`.
    static ::UI::Image& Card(Engine::Object& o, std::string_view key = "menu_card", float radius = CardRadius);

    struct Bar {
        ::UI::Slider* slider = nullptr;
        ::UI::Image* back = nullptr;
        ::UI::Image* fill = nullptr;
    };
    // A rounded progress bar filling `o`; only code sets it (taps go through to what lies under it).
    // Without `fillKey` the fill keeps the colour a caller gives it.
    static Bar ProgressBar(Engine::Object& o, std::string_view backKey, std::string_view fillKey);

    // A left-aligned text child across the parent's top, `top` below its edge.
    static ::UI::Label& Heading(Engine::Object& parent, std::string_view name, std::string_view text, float top,
                                float size = 46.0f, std::string_view colourKey = "menu_text");

    struct Popup {
        Engine::Object* root = nullptr;  // fills the screen, dims what lies under it
        Engine::Object* card = nullptr;  // the centred card
        Engine::Object* button = nullptr;
    };
    // A full-screen popup named `name`: a dim background, a card of `cardHeight` with a title, a text and
    // one button labelled `buttonText`. The caller wires the button and the background.
    static Popup MakePopup(Engine::Object& parent, std::string_view name, std::string_view title, std::string_view text,
                           std::string_view buttonText, float cardHeight = 620.0f);

    // A labelled on/off switch at the right of a row filling `o`; `text` stands left of it.
    static Build::ToggleParts LabelledToggle(Engine::Object& o, std::string_view text, bool on);

    // A pill-shaped button with a centred bold label; the caller wires the tap.
    static Engine::Object& PillButton(Engine::Object& parent, std::string_view name, std::string_view text,
                                      std::string_view backKey = "menu_accent",
                                      std::string_view textKey = "menu_accent_text");
};

}  // namespace MenuScreens
