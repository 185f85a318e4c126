/*
 * Builds the puzzle page object by object, then adds the controller and hands it pointers to the
 * widgets it works on. The hide-completed switch and the edge gradients come from PacksScreen, so
 * a change there shows on both list pages. Last comes a single row of three cells in an inactive
 * holder, given to the controller as its row prefab. The caller gets the main objects back in
 * Parts, with the back button still outside the left edge.
 */
#include "menus/screens/PuzzlesScreen.h"

#include <string>

#include "menus/PuzzleCellViewItem.h"
#include "menus/PuzzleCellViewRow.h"
#include "menus/screens/MenuWidgets.h"
#include "menus/screens/PacksScreen.h"

namespace MenuScreens {
namespace {

using Render::TextAlign;
constexpr float M = MenuWidgets::Margin;
constexpr float CellGap = 24.0f;
// Both the list and the completed notice are measured from here, so they move together: the notice
// starts at 290, which is 40 below the top of the list.
constexpr float ListTop = 250.0f;

Engine::Object& BuildBackButton(Engine::Object& parent, PuzzlesScreen::Parts& parts) {
    Engine::Object& back = Build::Child(parent, "Back");
    back.Transform().SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    back.Transform().SetPivot({0.0f, 1.0f});
    back.Transform().SetSizeDelta({300.0f, 96.0f});
    // With the pivot at its left edge and a width of 300, an x of -300 puts the button's right
    // edge exactly on the parent's left edge. It therefore starts just out of view; a change of
    // width needs the same change here.
    back.Transform().SetAnchoredPosition({-300.0f, -44.0f});
    Build::Panel(back, "menu_card", 48.0f);
    Engine::Object& icon = Build::Child(back, "Icon");
    Build::Place(icon, {0.0f, 0.5f}, {48.0f, 48.0f}, {60.0f, 0.0f});
    Build::Icon(icon, "Sprites/Menu/back", "menu_accent");
    Engine::Object& label = Build::Child(back, "Label");
    Build::Stretch(label, 118.0f, 0.0f, 16.0f, 0.0f);
    Build::Label(label, "Paketler",
                 {.size = 38.0f, .bold = true, .align = TextAlign::Left, .colourKey = "menu_accent"});
    auto& button = back.AddComponent<PacksBackButton>();
    button.buttonTransform = &back;
    parts.backButton = &button;
    parts.backButtonObject = &back;
    return back;
}

}  // namespace

PuzzlesScreen::Parts PuzzlesScreen::Build(Engine::World&, Engine::Object& parent) {
    Parts parts;
    parts.root = &parent;
    BuildBackButton(parent, parts);

    Engine::Object& header = Build::Child(parent, "Header");
    Build::TopStrip(header, 40.0f, 104.0f);
    // Only the x offsets are replaced; the y values set by TopStrip are read back and kept, so
    // these two lines must come after it. The left edge at 320 clears the 300 wide back button
    // once that has slid in.
    header.Transform().SetOffsetMin({320.0f, header.Transform().OffsetMin().y});
    header.Transform().SetOffsetMax({-M, header.Transform().OffsetMax().y});
    Engine::Object& icon = Build::Child(header, "Icon");
    Build::Place(icon, {1.0f, 0.5f}, {80.0f, 104.0f});
    auto& packIcon = Build::Icon(icon, "Sprites/Packs/book_1");
    Engine::Object& name = Build::Child(header, "Pack Name");
    // The name stops 100 short of the header's right edge to leave room for the 80 wide pack icon.
    Build::Stretch(name, 0.0f, 0.0f, 100.0f, 0.0f);
    auto& packName =
        Build::Label(name, "", {.size = 64.0f, .bold = true, .align = TextAlign::Right, .colourKey = "menu_text"});
    parts.hideCompleted = &PacksScreen::BuildHideCompleted(parent, 150.0f);

    Engine::Object& list = Build::Child(parent, "Scroller");
    Build::Stretch(list, 0.0f, ListTop, 0.0f, 0.0f);
    auto& scroller = list.AddComponent<::UI::ListView>();
    scroller.SetPadding(16.0f, 40.0f);
    parts.scroller = &scroller;
    PacksScreen::BuildGradients(parent, list, scroller);

    Engine::Object& notice = Build::Child(parent, "Completed Notice");
    Build::TopStrip(notice, ListTop + 40.0f, 240.0f, M);
    MenuWidgets::Card(notice, "menu_accent_soft");
    Engine::Object& noticeText = Build::Child(notice, "Text");
    Build::Stretch(noticeText, 40.0f);
    Build::Label(noticeText, "Bu paketin bütün bulmacalarını bitirdin. Tebrikler!",
                 {.size = 42.0f, .bold = true, .colourKey = "menu_accent", .wrap = true, .minSize = 30.0f});
    // The notice lies over the list's area, so it starts hidden and is handed to the controller
    // below as completedInfo.
    notice.SetActive(false);

    auto& controller = parent.AddComponent<Crossword::UI::PuzzleScrollerController>();
    controller.scroller = &scroller;
    controller.packNameText = &packName;
    controller.packIcon = &packIcon;
    controller.hideCompletedPuzzlesToggle = parts.hideCompleted;
    controller.completedInfo = &notice;
    parts.controller = &controller;

    Engine::Object& holder = Build::Child(parent, "Templates");
    // The holder is switched off before the row is built in it, so the template is never an active
    // part of the page.
    holder.SetActive(false);
    BuildRowTemplate(holder, controller);
    return parts;
}

// Every pointer set on an item here leads to an object inside the same row, which keeps the
// template complete in itself. The row view lists its items from left to right, so position i in
// the list is column i on the page.
void PuzzlesScreen::BuildRowTemplate(Engine::Object& holder, Crossword::UI::PuzzleScrollerController& controller) {
    Engine::Object& row = Build::Child(holder, "PuzzleRow");
    auto& rowView = row.AddComponent<Crossword::UI::PuzzleCellViewRow>();
    // Three cells, two gaps and both margins add up to 1080, a fixed width that is not read from
    // the parent. With a margin of 48, for example, a cell is (1080 - 96 - 48) / 3 = 312 wide, the
    // cells start at 48, 384 and 720, and the last ends at 1032.
    const float width = (1080.0f - 2.0f * M - 2.0f * CellGap) / 3.0f;
    for (int i = 0; i < 3; ++i) {
        Engine::Object& cell = Build::Child(row, "Puzzle " + std::to_string(i + 1));
        cell.Transform().SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        cell.Transform().SetPivot({0.0f, 0.5f});
        // The cell is anchored to the full height of the row, so -28 is a difference: it leaves 14
        // free above and 14 below.
        cell.Transform().SetSizeDelta({width, -28.0f});
        cell.Transform().SetAnchoredPosition({M + static_cast<float>(i) * (width + CellGap), 0.0f});
        auto& item = cell.AddComponent<Crossword::UI::PuzzleCellViewItem>();

        Engine::Object& container = Build::Child(cell, "Container");
        Build::Stretch(container);
        MenuWidgets::Card(container, "menu_card", 32.0f);
        // The item sits on the cell while all that is drawn hangs from the container, so the
        // container can be switched off without switching off the item.
        item.container = &container;
        Engine::Object& number = Build::Child(container, "Number");
        Build::Stretch(number, 16.0f, 20.0f, 16.0f, 90.0f);
        item.text = &Build::Label(number, "", {.size = 80.0f, .bold = true, .colourKey = "menu_text"});
        Engine::Object& percent = Build::Child(container, "Percent");
        Build::BottomStrip(percent, 44.0f, 44.0f, 24.0f);
        item.progressText = &Build::Label(percent, "", {.size = 32.0f, .colourKey = "menu_text_soft"});
        Engine::Object& bar = Build::Child(container, "Progress");
        Build::BottomStrip(bar, 24.0f, 14.0f, 32.0f);
        item.progressSlider = MenuWidgets::ProgressBar(bar, "menu_progress_back", "menu_progress_fill").slider;
        Engine::Object& done = Build::Child(container, "Completed");
        Build::Place(done, {1.0f, 1.0f}, {60.0f, 60.0f}, {-14.0f, -14.0f});
        Build::Icon(done, "Sprites/Menu/check");
        done.SetActive(false);
        item.completedObj = &done;
        // The handler captures nothing and works on the component it is passed. Capturing `item`
        // instead would tie it to the template's own cell.
        Build::Tap(container, item, [](Engine::Component& c) {
            static_cast<Crossword::UI::PuzzleCellViewItem&>(c).OnClickPuzzleButton();
        });
        rowView.puzzleCellViewItems.emplace_back(&item);
    }
    controller.puzzleCellViewPrefab = &rowView;
}

}  // namespace MenuScreens
