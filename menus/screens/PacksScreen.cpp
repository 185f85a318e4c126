/*
 * Builds the pack list page: a heading, the switch that hides completed packs, a scrolling list
 * with a gradient at either end, and the inactive templates for its cells. Build creates the
 * switch and the list first, because the PackScrollerController is linked to both. BuildTemplates
 * then hands the controller a header, a row of three cards and a footer. Card positions assume a
 * layout 1080 units wide.
 */
#include "menus/screens/PacksScreen.h"

#include <string>

#include "menus/PackCellViewFooter.h"
#include "menus/PackCellViewHeader.h"
#include "menus/PackCellViewItem.h"
#include "menus/PackCellViewRow.h"
#include "menus/screens/MenuWidgets.h"
#include "platform/app/Preferences.h"

namespace MenuScreens {
namespace {

using Render::TextAlign;
constexpr float M = MenuWidgets::Margin;
constexpr float CardGap = 24.0f;
// The switch row spans 150 to 230, so the list starts 20 units below it.
constexpr float ListTop = 250.0f;

}  // namespace

// Builds the switch in its saved state. The preference counts as on only when it is 1; without a
// saved value the default of 0 leaves it off.
HideCompletedToggle& PacksScreen::BuildHideCompleted(Engine::Object& parent, float top) {
    Engine::Object& row = Build::Child(parent, "Hide Completed");
    Build::TopStrip(row, top, 80.0f, M);
    const bool on = Engine::Preferences::GetInt(HideCompletedToggle::PreferenceKey, 0) == 1;
    const Build::ToggleParts parts = MenuWidgets::LabelledToggle(row, "Tamamlananları gizle", on);
    Engine::Object& toggleObject = parts.toggle->GetObject();
    auto& hide = toggleObject.AddComponent<HideCompletedToggle>();
    hide.mainToggle = parts.toggle;
    // Added after the switch has its initial state, so building it cannot trigger OnToggle. The
    // handler refers to the component itself, which sits on the same object as the toggle.
    parts.toggle->OnValueChanged.Add([&hide](bool value) { hide.OnToggle(value); });
    return hide;
}

// Lays a gradient over each end of the list. They are children of `parent` and not of the list, so
// they stay in place while the rows scroll.
Crossword::UI::ScrollGradient& PacksScreen::BuildGradients(Engine::Object& parent, Engine::Object& list,
                                                           ::UI::ListView& scroller) {
    auto& gradient = list.AddComponent<Crossword::UI::ScrollGradient>();
    gradient.scroller = &scroller;
    const auto& t = list.Transform();
    // Read from the list's offsets, so the list has to be laid out before this call. An inset of
    // 250 at the top is stored as an offset of -250, hence the sign change; the lower offset is
    // already positive upwards.
    const float top = -t.OffsetMax().y;
    const float bottom = t.OffsetMin().y;
    Engine::Object& first = Build::Child(parent, "Top Gradient");
    Build::TopStrip(first, top, 80.0f);
    // Tinted like the page background, so rows seem to fade into it. Without the fixed aspect the
    // sprite can stretch across the full width.
    Build::Icon(first, "Sprites/Menu/gradient", "menu_back").SetPreserveAspect(false);
    Engine::Object& last = Build::Child(parent, "Bottom Gradient");
    Build::BottomStrip(last, bottom, 80.0f);
    Build::Icon(last, "Sprites/Menu/gradient", "menu_back").SetPreserveAspect(false);
    // Half a turn lets the same sprite fade the other way at the lower end.
    last.Transform().SetLocalRotationZ(180.0f);
    first.SetActive(false);
    last.SetActive(false);
    gradient.firstGradient = &first;
    gradient.lastGradient = &last;
    return gradient;
}

// The controller goes on the page object itself, while the ListView has an object of its own below
// the heading and the switch.
PacksScreen::Parts PacksScreen::Build(Engine::World&, Engine::Object& parent) {
    Parts parts;
    parts.root = &parent;
    MenuWidgets::Heading(parent, "Title", "Paketler", 40.0f, 76.0f);
    parts.hideCompleted = &BuildHideCompleted(parent, 150.0f);

    Engine::Object& list = Build::Child(parent, "Scroller");
    Build::Stretch(list, 0.0f, ListTop, 0.0f, 0.0f);
    auto& scroller = list.AddComponent<::UI::ListView>();
    scroller.SetPadding(16.0f, 40.0f);
    parts.scroller = &scroller;

    auto& controller = parent.AddComponent<Crossword::UI::PackScrollerController>();
    controller.scroller = &scroller;
    controller.hideCompletedPacksToggle = parts.hideCompleted;
    parts.controller = &controller;
    parts.gradients = &BuildGradients(parent, list, scroller);

    Engine::Object& holder = Build::Child(parent, "Templates");
    // Keeps the templates out of sight; the controller reaches them through its prefab links.
    holder.SetActive(false);
    BuildTemplates(holder, controller);
    return parts;
}

void PacksScreen::BuildTemplates(Engine::Object& holder, Crossword::UI::PackScrollerController& controller) {
    Engine::Object& header = Build::Child(holder, "Header");
    controller.cellViewHeaderPrefab = &header.AddComponent<Crossword::UI::PackCellViewHeader>();

    Engine::Object& row = Build::Child(holder, "PuzzleRow");
    auto& rowView = row.AddComponent<Crossword::UI::PackCellViewRow>();
    // Left to right, so an item's index is its column. The count of three is also built into the
    // card width in BuildCard; change both together.
    for (int i = 0; i < 3; ++i) rowView.rowCellViewItems.emplace_back(&BuildCard(row, i));
    controller.cellViewPacksPrefab = &rowView;

    Engine::Object& footer = Build::Child(holder, "Footer");
    Engine::Object& note = Build::Child(footer, "Note");
    Build::Stretch(note, M, 40.0f, M, 40.0f);
    Build::Label(note, "Yeni paketler yakında", {.size = 36.0f, .colourKey = "menu_text_soft"});
    controller.cellViewFooterPrefab = &footer.AddComponent<Crossword::UI::PackCellViewFooter>();
}

// Builds the card for column `index`, counted from 0, and links its images, texts and lock into
// the returned item.
Crossword::UI::PackCellViewItem& PacksScreen::BuildCard(Engine::Object& row, int index) {
    // Page margins and two gaps leave (1080 - 96 - 48) / 3 = 312 per card. The cards start at 48,
    // 384 and 720, and the last ends at 1032, one margin short of the right edge.
    const float width = (1080.0f - 2.0f * M - 2.0f * CardGap) / 3.0f;
    Engine::Object& card = Build::Child(row, "Pack " + std::to_string(index + 1));
    card.Transform().SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    card.Transform().SetPivot({0.0f, 0.5f});
    // As high as the row less 30, which the centred pivot splits into 15 above and 15 below.
    card.Transform().SetSizeDelta({width, -30.0f});
    card.Transform().SetAnchoredPosition({M + static_cast<float>(index) * (width + CardGap), 0.0f});
    auto& item = card.AddComponent<Crossword::UI::PackCellViewItem>();
    item.buttonBg = &MenuWidgets::Card(card, {}, 32.0f);

    // One square of pattern, drawn whole: a translucent tiled image would be blended through a
    // full-frame layer for every card of every scrolled frame.
    Engine::Object& pattern = Build::Child(card, "Pattern");
    Build::Place(pattern, {0.5f, 1.0f}, {width - 32.0f, width - 32.0f}, {0.0f, -16.0f});
    auto& patternImage = pattern.AddComponent<::UI::Image>();
    patternImage.SetRaycastTarget(false);
    item.patternImage = &patternImage;

    Engine::Object& icon = Build::Child(card, "Icon");
    Build::Place(icon, {0.5f, 1.0f}, {130.0f, 170.0f}, {0.0f, -18.0f});
    item.packImage = &Build::Icon(icon, "Sprites/Packs/book_1");

    Engine::Object& title = Build::Child(card, "Title");
    Build::BottomStrip(title, 0.0f, 100.0f);
    item.titleBg = &Build::Panel(title, {}, 32.0f);
    // Lets a tap on the title band through to the card, which handles taps as a whole.
    item.titleBg->SetRaycastTarget(false);
    Engine::Object& name = Build::Child(title, "Name");
    // The bottom inset of 36 is the top of the progress bar, 20 + 16, so the name ends where the
    // bar begins.
    Build::Stretch(name, 12.0f, 8.0f, 12.0f, 36.0f);
    item.packTitleText =
        &Build::Label(name, "", {.size = 40.0f, .bold = true, .colourKey = "menu_accent_text", .minSize = 28.0f});
    Engine::Object& bar = Build::Child(title, "Progress");
    Build::BottomStrip(bar, 20.0f, 16.0f, 28.0f);
    const MenuWidgets::Bar progress = MenuWidgets::ProgressBar(bar, {}, {});
    item.progress = progress.slider;
    item.progressBg = progress.back;
    item.progressFill = progress.fill;

    Engine::Object& lock = Build::Child(card, "Lock");
    // Centred 56 + 96 / 2 = 104 below the card's top, almost level with the book picture's centre
    // at 18 + 170 / 2 = 103.
    Build::Place(lock, {0.5f, 1.0f}, {96.0f, 96.0f}, {0.0f, -56.0f});
    // A radius of half the size makes the backing a circle; with its raycast target off, it does
    // not take the card's taps.
    Build::Panel(lock, "menu_overlay", 48.0f).SetRaycastTarget(false);
    Engine::Object& lockIcon = Build::Child(lock, "Icon");
    Build::Place(lockIcon, {0.5f, 0.5f}, {56.0f, 56.0f});
    Build::Icon(lockIcon, "Sprites/Menu/lock", "menu_accent_text");
    lock.SetActive(false);
    item.lockedIcon = &lock;

    // The cast relies on `item` being the component registered with this handler.
    Build::Tap(card, item, [](Engine::Component& c) { static_cast<Crossword::UI::PackCellViewItem&>(c).OnClick(); });
    return item;
}

}  // namespace MenuScreens
