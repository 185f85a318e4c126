/*
 * Builds the pack area of the home page: the active book's card, the pack card below it, and a
 * completion notice on the same spot. Build lays out the shared area and passes it to
 * BuildActiveBook and BuildPackCard, which create the objects and components and store links to
 * them in the caller's HomeCards::Parts. The pack ids decide how many selection buttons there are,
 * their order and their objects' names. Sizes assume a layout 1080 units wide.
 */
#include "menus/screens/HomePackCards.h"

#include <algorithm>

#include "menus/screens/MenuWidgets.h"

namespace MenuScreens {
namespace {

using Build::TextStyle;
using Render::TextAlign;
constexpr float M = MenuWidgets::Margin;

// Returns the object and not its label, so the caller can lay it out first and then fetch the
// label with GetComponent where a component needs a link to it.
Engine::Object& Text(Engine::Object& parent, std::string_view name, std::string_view text, const TextStyle& style) {
    Engine::Object& o = Build::Child(parent, name);
    Build::Label(o, text, style);
    return o;
}

}  // namespace

// `top` is the distance from the parent's upper edge. An empty `packIds` still gives both cards,
// only without selection buttons.
void HomePackCards::Build(Engine::Object& parent, float top, const std::vector<std::string>& packIds,
                          HomeCards::Parts& parts) {
    Engine::Object& area = Build::Child(parent, "Packs");
    // The height is the sum of both cards and the 30 unit gap between them, so the pack card,
    // which starts at BookHeight + 30, ends exactly at the area's lower edge.
    Build::TopStrip(area, top, HomeCards::BookHeight + HomeCards::PacksHeight + 30.0f, M);
    parts.packContainer = &area;
    BuildActiveBook(area, parts);
    BuildPackCard(area, packIds, parts);

    // A sibling of the area and not its child, so either can be shown while the other is hidden.
    // It covers only the height of the book card.
    Engine::Object& done = Build::Child(parent, "All Completed");
    Build::TopStrip(done, top, HomeCards::BookHeight, M);
    MenuWidgets::Card(done, "menu_accent_soft");
    Build::TextChild(done, "Text", "Tebrikler! Bütün paketleri tamamladın.",
                     {.size = 46.0f, .bold = true, .colourKey = "menu_accent", .wrap = true, .minSize = 32.0f});
    done.SetActive(false);
    parts.packContainerCompleted = &done;
}

// The ActiveBookButton is added before the contents, so each picture, label and bar can be linked
// into it as soon as it is built.
void HomePackCards::BuildActiveBook(Engine::Object& area, HomeCards::Parts& parts) {
    Engine::Object& card = Build::Child(area, "Active Book");
    Build::TopStrip(card, 0.0f, HomeCards::BookHeight);
    auto& back = MenuWidgets::Card(card, {});
    auto& book = card.AddComponent<ActiveBookButton>();
    book.buttonBack = &back;
    parts.activeBook = &book;

    // Drawn whole, not tiled: a translucent tiled image is blended through a full-frame layer.
    Engine::Object& pattern = Build::Child(card, "Pattern");
    Build::Place(pattern, {1.0f, 0.5f}, {HomeCards::BookHeight - 40.0f, HomeCards::BookHeight - 40.0f}, {-20.0f, 0.0f});
    auto& patternImage = pattern.AddComponent<::UI::Image>();
    patternImage.SetRaycastTarget(false);
    book.pattern = &patternImage;

    // The description lays the picture out for a larger card; the frame scales it down.
    Engine::Object& frame = Build::Child(card, "Book Frame");
    // At half scale the 420 unit frame is 210 wide, so the picture spans 30 to 240 from the left
    // and stays clear of the texts and the bar, which start at 300.
    Build::Place(frame, {0.0f, 0.5f}, {420.0f, 600.0f}, {30.0f, -10.0f});
    frame.Transform().SetLocalScale(0.5f);
    Engine::Object& image = Build::Child(frame, "Book");
    Build::Place(image, {0.5f, 0.5f}, {420.0f, 560.0f});
    book.bookImage = &Build::Icon(image, "Sprites/Packs/book_1");

    Engine::Object& caption = Text(card, "Caption", "Aktif Kitap",
                                   {.size = 34.0f, .align = TextAlign::Left, .colourKey = "menu_accent_text"});
    Build::Stretch(caption, 300.0f, 60.0f, 40.0f, 210.0f);
    Engine::Object& title = Text(
        card, "Title", "",
        {.size = 64.0f, .bold = true, .align = TextAlign::Left, .colourKey = "menu_accent_text", .minSize = 40.0f});
    Build::Stretch(title, 300.0f, 110.0f, 40.0f, 120.0f);
    book.bookTitle = title.GetComponent<::UI::Label>();
    Engine::Object& bar = Build::Child(card, "Progress");
    Build::Place(bar, {0.0f, 0.0f}, {440.0f, 24.0f}, {300.0f, 70.0f});
    const MenuWidgets::Bar progress = MenuWidgets::ProgressBar(bar, {}, {});
    // The bar is built without a theme key, so the fill keeps the white set here.
    progress.fill->SetColor(Engine::Color::White());
    book.progressSlider = progress.slider;
    book.sliderBackImage = progress.back;
    Engine::Object& percent = Text(
        card, "Percent", "", {.size = 38.0f, .bold = true, .align = TextAlign::Right, .colourKey = "menu_accent_text"});
    // Shares a centre line with the bar: 70 + 24 / 2 and 52 + 60 / 2 both give 82 above the card's
    // lower edge. Move the two together.
    Build::Place(percent, {1.0f, 0.0f}, {200.0f, 60.0f}, {-40.0f, 52.0f});
    book.bookProgress = percent.GetComponent<::UI::Label>();
}

// Fills the section with a row of selection buttons, one per pack, and below it a single large
// PuzzlePackButton that is tapped as a whole.
void HomePackCards::BuildPackCard(Engine::Object& area, const std::vector<std::string>& packIds,
                                  HomeCards::Parts& parts) {
    Engine::Object& section = Build::Child(area, "Pack Card");
    Build::TopStrip(section, HomeCards::BookHeight + 30.0f, HomeCards::PacksHeight);
    MenuWidgets::Card(section);

    Engine::Object& chips = Build::Child(section, "Choices");
    Build::TopStrip(chips, 28.0f, 84.0f, 28.0f);
    // At least one, so an empty list does not divide by zero below; the loop then adds nothing.
    const float count = static_cast<float>(std::max<std::size_t>(packIds.size(), 1));
    const float gap = 16.0f;
    // The row loses the page margins (2 * 48) and the strip's own insets (2 * 28), which leaves
    // 928. Three packs give (928 - 2 * 16) / 3, about 298.7 each; four give 220.
    const float width = (1080.0f - 2.0f * M - 56.0f - gap * (count - 1.0f)) / count;
    for (std::size_t i = 0; i < packIds.size(); ++i) {
        Engine::Object& chip = Build::Child(chips, "Choice " + packIds[i]);
        Build::Place(chip, {0.0f, 0.5f}, {width, 84.0f}, {static_cast<float>(i) * (width + gap), 0.0f});
        // The radius is half the height of 84, which rounds the ends into half circles.
        auto& back = Build::Panel(chip, {}, 42.0f);
        auto& select = chip.AddComponent<Crossword::PuzzlePackSelectionButton>();
        select.titleBackground = &back;
        Engine::Object& label = Build::Child(chip, "Label");
        // The left inset clears the icon, which spans 12 to 56.
        Build::Stretch(label, 58.0f, 0.0f, 10.0f, 0.0f);
        select.titleText = &Build::Label(
            label, "",
            {.size = 34.0f, .bold = true, .align = TextAlign::Left, .colourKey = "menu_accent_text", .minSize = 24.0f});
        Engine::Object& icon = Build::Child(chip, "Icon");
        Build::Place(icon, {0.0f, 0.5f}, {44.0f, 58.0f}, {12.0f, 0.0f});
        select.iconImage = &Build::Icon(icon, "Sprites/Packs/book_1");
        // The cast holds because `select` is the component handed over with the handler; the two
        // types must be changed together.
        Build::Tap(chip, select,
                   [](Engine::Component& c) { static_cast<Crossword::PuzzlePackSelectionButton&>(c).OnClick(); });
        // Added in the order of `packIds`.
        parts.packSelections.emplace_back(&select);
    }

    Engine::Object& card = Build::Child(section, "Pack");
    // The selection row ends at 28 + 84 = 112, so the top inset of 136 leaves 24 units between it
    // and the card.
    Build::Stretch(card, 28.0f, 136.0f, 28.0f, 28.0f);
    auto& button = card.AddComponent<Crossword::PuzzlePackButton>();
    parts.packButton = &button;
    Build::Tap(card, button, [](Engine::Component& c) { static_cast<Crossword::PuzzlePackButton&>(c).OnClick(); });
    Engine::Object& titleBack = Build::Child(card, "Title Back");
    Build::Stretch(titleBack);
    button.titleBackground = &Build::Panel(titleBack, {}, 28.0f);
    button.titleBackground->SetRaycastTarget(false);
    // The card moves the icon by the pack's own offset, within this frame.
    Engine::Object& iconFrame = Build::Child(card, "Icon Frame");
    Build::Place(iconFrame, {0.0f, 0.5f}, {100.0f, 130.0f}, {24.0f, 0.0f});
    Engine::Object& icon = Build::Child(iconFrame, "Icon");
    Build::Place(icon, {0.5f, 0.5f}, {100.0f, 130.0f});
    button.iconImage = &Build::Icon(icon, "Sprites/Packs/book_1");
    Engine::Object& title = Text(
        card, "Title", "", {.size = 48.0f, .bold = true, .align = TextAlign::Left, .colourKey = "menu_accent_text"});
    Build::Stretch(title, 150.0f, 20.0f, 300.0f, 70.0f);
    button.titleText = title.GetComponent<::UI::Label>();
    Engine::Object& status =
        Text(card, "Status", "", {.size = 34.0f, .align = TextAlign::Left, .colourKey = "menu_accent_text"});
    Build::Stretch(status, 150.0f, 90.0f, 300.0f, 16.0f);
    button.puzzleStatusText = status.GetComponent<::UI::Label>();
    Engine::Object& ratio = Text(
        card, "Ratio", "", {.size = 56.0f, .bold = true, .align = TextAlign::Right, .colourKey = "menu_accent_text"});
    // The right inset keeps the text off the chevron, which takes 32 + 56 = 88 units from the
    // right edge.
    Build::Stretch(ratio, 600.0f, 0.0f, 110.0f, 0.0f);
    button.puzzleCompleteRatioText = ratio.GetComponent<::UI::Label>();
    Engine::Object& chevron = Build::Child(card, "Open");
    Build::Place(chevron, {1.0f, 0.5f}, {56.0f, 56.0f}, {-32.0f, 0.0f});
    Build::Icon(chevron, "Sprites/Menu/chevron", "menu_accent_text");
}

}  // namespace MenuScreens
