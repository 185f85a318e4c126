/*
 * Assembles the menu's shared pieces from the Build helpers. Most of them work on an object the
 * caller supplies or create a child under it, and return links to the parts a screen needs later.
 * Colours are normally given as theme keys; ThemeColour covers the places that need a plain value.
 */
#include "menus/screens/MenuWidgets.h"

#include "toolkit/theme/ThemeLibrary.h"

namespace MenuScreens {

// Falls back to white when there is no theme library or no active theme. The result is a copy, so
// a caller that stores it keeps the old colour after a theme change.
Engine::Color MenuWidgets::ThemeColour(std::string_view key) {
    const auto* library = TavTools::TavTheme::ThemeLibrary::Instance();
    if (!library || !library->activeTheme) return Engine::Color::White();
    return library->activeTheme->GetColor(key);
}

Build::ToggleParts MenuWidgets::LabelledToggle(Engine::Object& o, std::string_view text, bool on) {
    Engine::Object& label = Build::Child(o, "Label");
    // The right inset of 160 leaves room for the 132 wide switch and a gap of 28.
    Build::Stretch(label, 0.0f, 0.0f, 160.0f, 0.0f);
    Build::Label(label, text, {.size = 38.0f, .align = Render::TextAlign::Right, .colourKey = "menu_text_soft"});
    Engine::Object& toggle = Build::Child(o, "Toggle");
    Build::Place(toggle, {1.0f, 0.5f}, {132.0f, 72.0f});
    return Build::Toggle(toggle, on, ThemeColour("menu_progress_back"), ThemeColour("menu_accent"));
}

::UI::Image& MenuWidgets::Card(Engine::Object& o, std::string_view key, float radius) {
    return Build::Panel(o, key, radius);
}

// The slider sits on `o` itself and drives the stretched Fill child through its fill rect, so
// callers change the value on the slider and not the size of the fill.
MenuWidgets::Bar MenuWidgets::ProgressBar(Engine::Object& o, std::string_view backKey, std::string_view fillKey) {
    Bar bar;
    const float radius = 12.0f;
    bar.back = &Build::Panel(o, backKey, radius);
    bar.back->SetRaycastTarget(false);
    Engine::Object& fill = Build::Child(o, "Fill");
    Build::Stretch(fill);
    bar.fill = &Build::Panel(fill, fillKey, radius);
    bar.fill->SetRaycastTarget(false);
    bar.slider = &o.AddComponent<::UI::Slider>();
    bar.slider->SetInteractable(false);
    bar.slider->SetFillRect(&fill);
    return bar;
}

::UI::Label& MenuWidgets::Heading(Engine::Object& parent, std::string_view name, std::string_view text, float top,
                                  float size, std::string_view colourKey) {
    Engine::Object& o = Build::Child(parent, name);
    // The strip is half as high again as the text: size 76 gives 114, so a heading at 40 ends at
    // 154.
    Build::TopStrip(o, top, size * 1.5f, Margin);
    return Build::Label(o, text,
                        {.size = size, .bold = true, .align = Render::TextAlign::Left, .colourKey = colourKey});
}

// The popup is returned active; a caller that wants it hidden at first has to deactivate the root.
// The text has the space between the title and a single button, so a caller that adds a second
// button must also move the text's lower edge.
MenuWidgets::Popup MenuWidgets::MakePopup(Engine::Object& parent, std::string_view name, std::string_view title,
                                          std::string_view text, std::string_view buttonText, float cardHeight) {
    Popup popup;
    popup.root = &Build::Child(parent, name);
    Build::Stretch(*popup.root);
    Build::Panel(*popup.root, "menu_overlay");

    popup.card = &Build::Child(*popup.root, "Card");
    Build::Place(*popup.card, {0.5f, 0.5f}, {900.0f, cardHeight});
    Card(*popup.card, "menu_card", 48.0f);

    Engine::Object& titleObject = Build::Child(*popup.card, "Title");
    Build::TopStrip(titleObject, 64.0f, 80.0f, 60.0f);
    Build::Label(titleObject, title, {.size = 56.0f, .bold = true, .colourKey = "menu_text"});

    // MenuPopups finds this child by the name "Text" to make room for its second button; under
    // another name that step would be skipped silently.
    Engine::Object& textObject = Build::Child(*popup.card, "Text");
    Build::Stretch(textObject, 70.0f, 170.0f, 70.0f, 200.0f);
    Build::Label(textObject, text,
                 {.size = 42.0f,
                  .verticalAlign = Render::TextVerticalAlign::Top,
                  .colourKey = "menu_text_soft",
                  .wrap = true,
                  .minSize = 30.0f});

    popup.button = &PillButton(*popup.card, "Button", buttonText);
    Build::BottomStrip(*popup.button, 56.0f, 120.0f, 120.0f);
    return popup;
}

// Sets neither position nor size, so the caller places the button. The radius of 60 is half the
// 120 unit height the popups use, which makes the ends half circles.
Engine::Object& MenuWidgets::PillButton(Engine::Object& parent, std::string_view name, std::string_view text,
                                        std::string_view backKey, std::string_view textKey) {
    Engine::Object& o = Build::Child(parent, name);
    Build::Panel(o, backKey, 60.0f);
    Build::TextChild(o, "Label", text, {.size = 46.0f, .bold = true, .colourKey = textKey});
    return o;
}

}  // namespace MenuScreens
