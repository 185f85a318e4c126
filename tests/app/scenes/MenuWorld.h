#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/Scenes.h"
#include "app/SharedContent.h"
#include "game/content/GameState.h"
#include "platform/app/Application.h"
#include "platform/app/Preferences.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/render/CountingRenderer.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/FakeAdNetwork.h"
#include "platform/store/FileStore.h"
#include "platform/time/FakeClock.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenGeometry.h"
#include "platform/variables/Registry.h"
#include "tests/support/Harness.h"
#include "toolkit/screens/GUIStateManager.h"

namespace MenuTests {

// The real game started headless from "Intro" to "Menu" (or left at "Intro" before its first frame), on a fake clock
// standing at `now`, with an advert network that never fills, in the stored theme, drawn into a counting renderer.
inline const Engine::DateTime DefaultNow = Engine::DateTime(2024, 3, 14, 10, 0, 0);

// An empty `theme` keeps the stored one; with a `preferences` file the preferences are read from it and
// written to it, as the program does, so a second world on the same file starts as after a restart.
class MenuWorld {
public:
    explicit MenuWorld(std::string_view theme = "light", int width = 1080, int height = 1920,
                       Engine::DateTime now = DefaultNow, bool toMenu = true,
                       const std::filesystem::path& preferences = {})
        : clock(std::make_shared<Engine::FakeClock>(now)) {
        Engine::Clock::SetCurrent(clock);
        Variables::Registry::Reset();
        App::SharedContent::Reset();
        Store::FileStore::Shared().ClearCache();
        if (!preferences.empty()) Engine::Preferences::UseFile(preferences);
        if (!theme.empty()) Engine::Preferences::SetString("theme", theme);
        UI::Screen::SetSize(width, height);
        UI::Screen::ClearSafeArea();
        ads = std::make_shared<Services::FakeAdNetwork>();
        Services::AdNetwork::SetCurrent(ads);
        renderer = UI::SceneRenderer::Install(harness.World(), &counting);
        inputSystem = Input::InputSystem::Install(harness.World());
        input = inputSystem.get();
        App::RegisterScenes(harness.World(), false);
        App::StartFirstScene(harness.World());
        if (!toMenu) return;
        RunUntilScene("Menu");
        harness.Frames(5);
    }
    ~MenuWorld() {
        renderer->SetRenderer(nullptr);
        Engine::Clock::SetCurrent(nullptr);
        Engine::Application::Reset();
        Engine::Preferences::UseMemory();
        Engine::Application::SetPersistentDataPath(harness.DataDir());
        Store::FileStore::Shared().ClearCache();
        App::SharedContent::Reset();
    }

    Engine::World& World() { return harness.World(); }
    Crossword::GameState& State() { return *App::SharedContent::Get().gameState; }

    // Runs frames until the scene is active (at most five seconds of game time).
    void RunUntilScene(std::string_view scene) {
        for (int i = 0; i < 300 && World().ActiveSceneName() != scene; ++i) harness.Frame();
        ASSERT_EQ(World().ActiveSceneName(), scene);
    }
    Engine::Object* Find(std::string_view path) const { return harness.World().FindByPath(path); }
    bool Active(std::string_view path) const {
        const Engine::Object* o = Find(path);
        return o && o->ActiveInHierarchy();
    }
    std::string Text(std::string_view path) const {
        const Engine::Object* o = Find(path);
        const UI::Label* label = o ? o->GetComponent<UI::Label>() : nullptr;
        return label ? std::string(label->Text()) : "<no label at " + std::string(path) + ">";
    }
    std::string ActiveState() const {
        const Engine::Object* o = Find("States");
        const auto* states = o ? o->GetComponent<::GUIStateManager>() : nullptr;
        return states ? states->activeState : "<no states>";
    }
    // A finger down and up on the object's centre, one frame each, then `settle` frames.
    void Tap(std::string_view path, int settle = 30) {
        const Engine::Object* o = Find(path);
        ASSERT_TRUE(o) << "no object at " << path;
        ASSERT_TRUE(o->ActiveInHierarchy()) << path << " is not active";
        const auto at = UI::ScreenGeometry::ScreenCenter(*o);
        ASSERT_TRUE(at) << path << " is not on screen";
        input->FingerDown(0, *at);
        harness.Frame();
        input->FingerUp(0, *at);
        harness.Frame();
        harness.Frames(settle);
    }
    void Back(int settle = 10) {
        input->Back();
        harness.Frames(settle + 1);
    }

    std::shared_ptr<Engine::FakeClock> clock;
    Render::CountingRenderer counting;  // outlives the world that draws into it
    mutable TestSupport::Harness harness;
    std::shared_ptr<Services::FakeAdNetwork> ads;
    std::shared_ptr<UI::SceneRenderer> renderer;
    std::shared_ptr<Input::InputSystem> inputSystem;
    Input::InputSystem* input = nullptr;
};

// Paths of the menu's objects.
inline constexpr std::string_view HomePage = "Canvas/Lobby/Pages/Home";
inline constexpr std::string_view PackListPage = "Canvas/Lobby/Pages/Packs/Pack List";
inline constexpr std::string_view PuzzleListPage = "Canvas/Lobby/Pages/Packs/Puzzle List";
inline std::string DockItem(std::string_view name) { return "Canvas/Dock/" + std::string(name); }
inline std::string PackCard(int number) {
    return std::string(PackListPage) + "/Scroller/Container/PuzzleRow 0 to 2/Pack " + std::to_string(number);
}
inline std::string PuzzleCell(int number) {
    const int row = (number - 1) / 3;
    return std::string(PuzzleListPage) + "/Scroller/Container/PuzzleRow " + std::to_string(row * 3) + " to " +
           std::to_string(row * 3 + 2) + "/Puzzle " + std::to_string((number - 1) % 3 + 1) + "/Container";
}
inline constexpr std::string_view TodayCell = "Canvas/Lobby/Pages/Home/Daily Strip/Scroller/Container/[NewDay]";

}  // namespace MenuTests
