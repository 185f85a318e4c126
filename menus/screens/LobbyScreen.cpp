/*
 * Builds the lobby under the canvas: a page manager with one page per entry of PageNames, a second
 * manager for the two lists inside Packs, and the dock. Build creates the pages in order and fills
 * them or gives them a title, then hides all but the first and hands them to the manager. The dock
 * comes last, as a sibling of the lobby with a GUIScreen of its own. Page names, page items, dock
 * titles and dock icons are matched by index alone, so a new or moved page has to change in all of
 * them.
 */
#include "menus/screens/LobbyScreen.h"

#include "menus/screens/MenuWidgets.h"

namespace MenuScreens {
namespace {

// Shown under the dock icons, in the order of PageNames. A missing entry would still compile and
// leave an empty title, since the array's size is fixed by PageCount.
constexpr std::array<std::string_view, LobbyScreen::PageCount> DockTitles{"Ana Sayfa", "Paketler", "Arşiv",
                                                                          "İstatistik", "Ayarlar"};
constexpr std::array<std::string_view, LobbyScreen::PageCount> DockIcons{
    "Sprites/Menu/dock_home", "Sprites/Menu/dock_packs", "Sprites/Menu/dock_archive", "Sprites/Menu/dock_stats",
    "Sprites/Menu/dock_settings"};

// A page that only titles its screen, which is built into it later.
Engine::Object& TitledPage(Engine::Object& page, std::string_view title) {
    Build::Panel(page, "menu_back");
    MenuWidgets::Heading(page, "Title", title, 40.0f, 76.0f);
    return page;
}

}  // namespace

// The order of the BuildPage calls is the page order, because each call appends to
// `parts.pageItems`.
LobbyScreen::Parts LobbyScreen::Build(Engine::World& world, Engine::Object& canvas,
                                      const std::vector<std::string>& packIds) {
    Parts parts;
    Engine::Object& lobby = Build::Child(canvas, "Lobby");
    Build::Stretch(lobby);
    Build::Panel(lobby, "menu_back");
    parts.lobby = &lobby.AddComponent<Tarvel::OrinUI::GUIScreen>();

    Engine::Object& pages = Build::Child(lobby, "Pages");
    // The bottom inset equals the dock's height, so no page reaches under the dock.
    Build::Stretch(pages, 0.0f, 0.0f, 0.0f, MenuWidgets::DockHeight);
    auto& manager = pages.AddComponent<Tarvel::TavUI::PageManager>();
    manager.initiatePageAtStart = true;
    parts.pages = &manager;

    Engine::Object& home = BuildPage(pages, PageNames[0], parts);
    parts.home = HomeScreen::Build(world, home, packIds);
    BuildPackPages(world, BuildPage(pages, PageNames[1], parts), parts);
    parts.archive = &TitledPage(BuildPage(pages, PageNames[2], parts), "Arşiv");
    parts.statistics = &TitledPage(BuildPage(pages, PageNames[3], parts), "İstatistikler");
    parts.settings = &TitledPage(BuildPage(pages, PageNames[4], parts), "Ayarlar");
    // Starts at 1: Home stays active, so the hierarchy already shows the first page before the
    // manager runs.
    for (std::size_t i = 1; i < parts.pageItems.size(); ++i) parts.pageItems[i]->GetObject().SetActive(false);
    // Copied only now, when the list is complete and in its final order.
    for (const auto& item : parts.pageItems) manager.pageItems.push_back(item);

    BuildDock(canvas, parts);
    return parts;
}

// Adds a page that fills the manager's area and records its item in `parts`; it is not yet in the
// manager's own list.
Engine::Object& LobbyScreen::BuildPage(Engine::Object& pages, std::string_view name, Parts& parts) {
    Engine::Object& page = Build::Child(pages, name);
    Build::Stretch(page);
    parts.pageItems.emplace_back(&page.AddComponent<Tarvel::TavUI::PageItem>());
    return page;
}

// Gives Packs a page manager of its own, so turning between the pack list and the puzzle list
// leaves the lobby's page unchanged.
void LobbyScreen::BuildPackPages(Engine::World& world, Engine::Object& packsPage, Parts& parts) {
    // Not at its own start, which comes only when Packs is first shown and would undo a turn asked for
    // before: the scene shows its first page when the menu starts.
    auto& manager = packsPage.AddComponent<Tarvel::TavUI::PageManager>();
    manager.initiatePageAtStart = false;
    parts.packPages = &manager;
    Engine::Object& list = Build::Child(packsPage, "Pack List");
    Build::Stretch(list);
    Engine::Object& puzzles = Build::Child(packsPage, "Puzzle List");
    Build::Stretch(puzzles);
    // No page backgrounds: the lobby's shows through, and a full-screen fill less makes every frame cheaper.
    for (Engine::Object* page : {&list, &puzzles}) {
        // Both lists get the same order: index 0 is the pack list, index 1 the puzzle list.
        auto& item = page->AddComponent<Tarvel::TavUI::PageItem>();
        parts.packPageItems.emplace_back(&item);
        manager.pageItems.emplace_back(&item);
    }
    parts.packs = PacksScreen::Build(world, list);
    parts.puzzles = PuzzlesScreen::Build(world, puzzles);
    // Only the pack list starts active, in line with its place as the first page.
    puzzles.SetActive(false);
}

// Fills the strip that the pages leave free, with a thin line on its upper edge and one equally
// wide cell per page.
void LobbyScreen::BuildDock(Engine::Object& canvas, Parts& parts) {
    Engine::Object& dockObject = Build::Child(canvas, "Dock");
    Build::BottomStrip(dockObject, 0.0f, MenuWidgets::DockHeight);
    Build::Panel(dockObject, "menu_dock_back");
    Engine::Object& line = Build::Child(dockObject, "Line");
    Build::TopStrip(line, 0.0f, 3.0f);
    Build::Panel(line, "menu_divider").SetRaycastTarget(false);
    parts.dockScreen = &dockObject.AddComponent<Tarvel::OrinUI::GUIScreen>();

    // Both colours are values read once while building, so a later theme change does not reach
    // them through these copies.
    Engine::Color up = MenuWidgets::ThemeColour("menu_accent");
    up.a = 0.18f;
    // The same colour with zero alpha, so a blend between the two changes only the opacity and
    // never passes through another hue.
    const Engine::Color down{up.r, up.g, up.b, 0.0f};
    // Five pages give cells of 216 units; the fourth, at index 3, starts at x = 648.
    const float width = 1080.0f / static_cast<float>(PageCount);
    for (std::size_t i = 0; i < PageCount; ++i) {
        Engine::Object& item = Build::Child(dockObject, PageNames[i]);
        // Anchored to the dock's left edge over its full height: the size delta sets the width,
        // while its zero height means as tall as the dock.
        item.Transform().SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        item.Transform().SetPivot({0.0f, 0.5f});
        item.Transform().SetSizeDelta({width, 0.0f});
        item.Transform().SetAnchoredPosition({static_cast<float>(i) * width, 0.0f});
        // Fully transparent, but it covers the whole cell and, unlike the background below, its
        // raycast target is not turned off.
        item.AddComponent<::UI::Image>().SetColor({1.0f, 1.0f, 1.0f, 0.0f});

        Engine::Object& back = Build::Child(item, "Background");
        // Centred on its pivot, so the half turn of a selection leaves it in place.
        Build::Place(back, {0.5f, 1.0f}, {150.0f, 88.0f}, {0.0f, -70.0f});
        // Set after Place, with the offset of -70 now measured to the centre. The icon's centre
        // lies at 40 + 60 / 2 = 70 as well, so the two coincide.
        back.Transform().SetPivot({0.5f, 0.5f});
        // The radius of 44 is half the height of 88, which gives a pill.
        auto& backImage = Build::Panel(back, {}, 44.0f);
        backImage.SetColor(down);
        backImage.SetRaycastTarget(false);
        // Beside the background, not in it: the background turns half a circle when selected.
        Engine::Object& icon = Build::Child(item, "Icon");
        Build::Place(icon, {0.5f, 1.0f}, {60.0f, 60.0f}, {0.0f, -40.0f});
        auto& iconImage = Build::Icon(icon, DockIcons[i], "menu_dock_icon");
        Engine::Object& title = Build::Child(item, "Title");
        Build::BottomStrip(title, 30.0f, 50.0f, 4.0f);
        auto& titleText =
            Build::Label(title, DockTitles[i], {.size = 30.0f, .colourKey = "menu_text_soft", .minSize = 22.0f});

        auto& controller = item.AddComponent<Tarvel::TavUI::DockItemController>();
        controller.title = std::string(DockTitles[i]);
        controller.backgroundTransform = &back;
        controller.backgroundOuterSafe = &backImage;
        controller.iconImage = &iconImage;
        controller.titleText = &titleText;
        controller.upColor = up;
        controller.downColor = down;
        parts.dockItems.emplace_back(&controller);
    }
    // Last, so it finds its items among the children when the scene starts.
    parts.dock = &dockObject.AddComponent<Tarvel::TavUI::DockManager>();
}

}  // namespace MenuScreens
