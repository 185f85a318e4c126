#pragma once

#include <array>
#include <string>
#include <vector>

#include "menus/screens/HomeScreen.h"
#include "menus/screens/PacksScreen.h"
#include "menus/screens/PuzzlesScreen.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"
#include "toolkit/screens/GUIScreen.h"
#include "toolkit/widgets/DockItemController.h"
#include "toolkit/widgets/DockManager.h"
#include "toolkit/widgets/PageItem.h"
#include "toolkit/widgets/PageManager.h"

namespace MenuScreens {

// The lobby: its pages (Home, Packs, Archive, Statistics, Settings) side by side in one page manager,
// the pack pages [pack list, puzzle list] inside Packs, and the dock with one item per page, in the
// same order, as the dock's direct children.
class LobbyScreen {
public:
    static constexpr std::size_t PageCount = 5;
    static constexpr std::array<std::string_view, PageCount> PageNames{"Home", "Packs", "Archive", "Statistics",
                                                                       "Settings"};

    struct Parts {
        Engine::Ref<Tarvel::OrinUI::GUIScreen> lobby;
        Engine::Ref<Tarvel::TavUI::PageManager> pages;
        std::vector<Engine::Ref<Tarvel::TavUI::PageItem>> pageItems;
        Engine::Ref<Tarvel::TavUI::PageManager> packPages;
        std::vector<Engine::Ref<Tarvel::TavUI::PageItem>> packPageItems;
        HomeScreen::Parts home;
        PacksScreen::Parts packs;
        PuzzlesScreen::Parts puzzles;
        // Empty pages with a background and a title; their screens are built into them.
        Engine::Ref<Engine::Object> archive;
        Engine::Ref<Engine::Object> statistics;
        Engine::Ref<Engine::Object> settings;

        Engine::Ref<Tarvel::OrinUI::GUIScreen> dockScreen;
        Engine::Ref<Tarvel::TavUI::DockManager> dock;
        std::vector<Engine::Ref<Tarvel::TavUI::DockItemController>> dockItems;
    };
    static Parts Build(Engine::World& world, Engine::Object& canvas, const std::vector<std::string>& packIds);

private:
    static Engine::Object& BuildPage(Engine::Object& pages, std::string_view name, Parts& parts);
    static void BuildPackPages(Engine::World& world, Engine::Object& packsPage, Parts& parts);
    static void BuildDock(Engine::Object& canvas, Parts& parts);
};

}  // namespace MenuScreens
