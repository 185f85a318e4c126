#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes/GameScene.h"
#include "game/content/GameState.h"
#include "game/content/SaveLoadManager.h"
#include "game/play/GridManager.h"
#include "game/play/InGameManager.h"
#include "platform/app/Application.h"
#include "platform/app/Preferences.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Bitmap.h"
#include "platform/render/CairoRenderer.h"
#include "platform/render/CountingRenderer.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/FakeBackend.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/LocalReviewFlow.h"
#include "platform/services/ReviewFlow.h"
#include "platform/store/FileStore.h"
#include "platform/text/Utf8.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenGeometry.h"
#include "platform/variables/Registry.h"
#include "services/AdsManager.h"
#include "services/RateAppManager.h"
#include "services/RemoteConfigManager.h"
#include "tests/support/Harness.h"
#include "toolkit/keyboard/TavKeyboard.h"
#include "toolkit/screens/GUIStateManager.h"
#include "toolkit/theme/Theme.h"
#include "toolkit/theme/ThemeLibrary.h"

namespace GameSceneTests {

inline std::filesystem::path SourceDir() {
    const char* dir = std::getenv("BULMACA_SOURCE_DIR");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::current_path();
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The run's services as the program creates them (adverts, remote settings and analytics behind
// stand-ins), the shared game state of the shipped content, and the real "Game" scene built by the
// program's builder; "Menu" is an empty scene that counts its loads.
struct WorldOptions {
    int width = 1080;
    int height = 1920;
    std::string theme = "light";
    Services::LocalAdNetwork::Options ads = NoAdverts();
    // Remote settings by key; none: every key has its default.
    std::map<std::string, std::string, std::less<>> remote;
    // Where the save file lives; empty: the harness's own folder.
    std::filesystem::path dataDir;

    static Services::LocalAdNetwork::Options NoAdverts() {
        Services::LocalAdNetwork::Options o = Services::LocalAdNetwork::Options::Headless();
        o.readyPolicy = Services::LocalAdNetwork::ReadyPolicy::Never;
        return o;
    }
};

class GameWorld {
    static WorldOptions Sized(int width, int height, std::string_view theme) {
        WorldOptions o;
        o.width = width;
        o.height = height;
        o.theme = theme;
        return o;
    }

public:
    explicit GameWorld(int width = 1080, int height = 1920, std::string_view theme = "light")
        : GameWorld(Sized(width, height, theme)) {}
    explicit GameWorld(WorldOptions o) : harness(0.01) {
        const int width = o.width;
        const int height = o.height;
        const std::string_view theme = o.theme;
        const Services::LocalAdNetwork::Options ads = o.ads;
        const std::filesystem::path dataDir = o.dataDir;
        backend->remoteConfig->remoteValues = std::move(o.remote);
        Engine::Application::Reset();
        // The store's cache outlives worlds: each world reads its save file afresh.
        Store::FileStore::Shared().ClearCache();
        Engine::Application::SetAssetsPath(SourceDir() / "assets");
        Engine::Application::SetPersistentDataPath(dataDir.empty() ? harness.DataDir() / "data" : dataDir);
        Engine::Preferences::UseMemory();
        Variables::Registry::Reset();
        Engine::Preferences::SetString("theme", theme);
        UI::Screen::SetSize(width, height);
        UI::Screen::ClearSafeArea();
        network = std::make_shared<Services::LocalAdNetwork>(ads);
        Services::AdNetwork::SetCurrent(network);
        Services::Backend::SetCurrent(backend);
        Services::ReviewFlow::SetFactory([this] { return review; });
        renderer = UI::SceneRenderer::Install(harness.World(), &counting);

        Engine::World& world = harness.World();
        world.RegisterScene("Menu", [this](Engine::World&) { ++menuLoads; });
        world.RegisterScene("Game", [this](Engine::World& w) { App::BuildGameScene(w, *state); });
        world.BeginBuild();
        world.CreateObject("ThemeLibrary")
            .AddComponent<TavTools::TavTheme::ThemeLibrary>(TavTools::TavTheme::Theme::LoadFolder());
        Engine::Object& services = world.CreateObject("Services");
        services.AddComponent<Crossword::SaveLoadManager>();
        services.AddComponent<AdsManager>();
        services.AddComponent<RemoteConfigManager>();
        world.CreateObject("RateAppManager").AddComponent<RateAppManager>();
        world.EndBuild();
        Crossword::InGameManager::SetRateAndReview([] {
            if (RateAppManager* rate = RateAppManager::Instance()) rate->RateAndReview();
        });
        harness.Frames(6);
        state = Crossword::GameState::LoadFromResources();
    }
    ~GameWorld() {
        renderer->SetRenderer(nullptr);
        Crossword::InGameManager::SetRateAndReview(nullptr);
        Services::ReviewFlow::SetFactory(nullptr);
        Services::AdNetwork::SetCurrent(nullptr);
        Services::Backend::SetCurrent(nullptr);
    }

    // The game state's pack puzzle, opened as a tap in the puzzle list opens it.
    void Open(std::string_view packId, std::string_view puzzleId) {
        state->SetActivePackPuzzle(packId, puzzleId);
        state->SetContinuePuzzle(packId, puzzleId);
        harness.World().LoadSceneNow("Game");
        harness.Frame();
    }

    Crossword::InGameManager& Manager() const { return *Crossword::InGameManager::Instance(); }
    Crossword::GridManager& Grid() const { return *Manager().gridManager; }
    GUIStateManager& States() const { return *Manager().guiStateManager; }
    Crossword::SaveLoadManager& Store() const { return *Crossword::SaveLoadManager::Instance(); }

    Engine::Object* Find(std::string_view path) { return harness.World().FindByPath(path); }
    void TapAt(Engine::Vec2 at) {
        Input::InputSystem* input = Input::InputSystem::Of(harness.World());
        input->FingerDown(0, at);
        harness.Frame();
        input->FingerUp(0, at);
        harness.Frame();
    }
    // A tap on the centre of the object at `path`; fails when it is not on screen.
    void Tap(std::string_view path) {
        Engine::Object* o = Find(path);
        ASSERT_TRUE(o) << "no object " << path;
        const auto centre = UI::ScreenGeometry::ScreenCenter(*o);
        ASSERT_TRUE(centre) << path << " is not on screen";
        TapAt(*centre);
    }
    // While a solved word's effect plays the grid takes no letters, and it moves on when the effect ends.
    void WaitForEditing() {
        for (int i = 0; i < 300 && !Grid().userCanEditGrid; ++i) harness.Frame();
    }
    // Each letter pressed on the on-screen keyboard, as a player does: after the grid takes letters
    // again (it does not while a solved word's effect plays).
    void Type(std::string_view word) {
        for (const std::string& letter : Text::Utf8::Characters(word)) {
            WaitForEditing();
            const Engine::Object* key = nullptr;
            for (const auto& k : TavKeyboard::Instance()->actualKeys)
                if (k && k->keyValue == letter) key = &k->GetObject();
            ASSERT_TRUE(key) << "no key " << letter;
            TapAt(*UI::ScreenGeometry::ScreenCenter(*key));
        }
    }
    // Runs frames until the main manager is in `name` with its screens shown (at most `frames`).
    bool WaitState(std::string_view name, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (Crossword::InGameManager* m = Crossword::InGameManager::Instance())
                if (m->guiStateManager && m->guiStateManager->activeState == name) {
                    harness.Frames(30);
                    return true;
                }
            harness.Frame();
        }
        return false;
    }

    // Selects each letter cell that is not right yet, in index order, and types its letter on the
    // on-screen keyboard; `leave` cells at the end stay as they are.
    void TypeAnswers(std::size_t leave = 0) {
        std::vector<int> cells;
        for (const Crossword::GridCell* cell : Grid().grid->GetCells())
            if (cell->correctValue) cells.push_back(cell->index);
        cells.resize(cells.size() - std::min(leave, cells.size()));
        for (int index : cells) {
            Crossword::GridCell& cell = *Grid().grid->GetCell(index);
            if (cell.IsCorrect()) continue;
            WaitForEditing();
            Grid().SelectCellInDirection(index, Crossword::WordDirection::Right);
            ASSERT_EQ(Grid().selectedCellIndex, index);
            Type(*cell.correctValue);
        }
    }
    void Back() {
        Input::InputSystem::Of(harness.World())->Back();
        harness.Frame();
    }
    std::string SavedPuzzle(std::string_view id) {
        return Store::FileStore::Shared().GetString("uv;" + std::string(id), "", Store().storeSettings);
    }
    bool HasSavedPuzzle(std::string_view id) {
        return Store::FileStore::Shared().KeyExists("uv;" + std::string(id), Store().storeSettings);
    }
    float SavedFloat(std::string_view key) {
        return Store::FileStore::Shared().GetFloat(key, -1.0f, Store().storeSettings);
    }

    Render::Bitmap Screenshot() {
        Render::Bitmap frame(UI::Screen::Width(), UI::Screen::Height());
        Render::CairoRenderer cairo(&frame);
        renderer->SetRenderer(&cairo);
        renderer->RequestRedraw();
        harness.Frame();
        renderer->SetRenderer(&counting);
        return frame;
    }

    Render::CountingRenderer counting;  // outlives the world that draws into it
    TestSupport::Harness harness;
    std::shared_ptr<UI::SceneRenderer> renderer;
    std::shared_ptr<Services::LocalAdNetwork> network;
    std::shared_ptr<Services::FakeBackend> backend = std::make_shared<Services::FakeBackend>();
    std::shared_ptr<Services::LocalReviewFlow> review = std::make_shared<Services::LocalReviewFlow>();
    std::shared_ptr<Crossword::GameState> state;
    int menuLoads = 0;
};

}  // namespace GameSceneTests
