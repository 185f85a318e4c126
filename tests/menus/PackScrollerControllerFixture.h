/*
 * Shared setup for tests of the menu's pack list and hide-completed switch. ListFixture builds the
 * page in a harness world, while FakeGameManager takes the place of the real manager and records
 * the calls it receives. Both use the same GameState, so a test fills that state first and then
 * creates the controller under test.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/content/GameState.h"
#include "game/content/SaveLoadManager.h"
#include "menus/HideCompletedToggle.h"
#include "menus/MenuGameManagerHooks.h"
#include "platform/app/Application.h"
#include "platform/app/Preferences.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Toggle.h"
#include "tests/support/Harness.h"

namespace MenusTest {

// Records what the lists ask of the menu's game manager.
struct FakeGameManager : Crossword::UI::MenuGameManagerHooks {
    Crossword::GameState* state = nullptr;
    std::vector<std::string> selectedPacks;
    int lockedPopups = 0;
    int gamesStarted = 0;

    Crossword::GameState* GetGameState() override { return state; }
    // Copies the id into a string, since the view may point to text that is gone once the call
    // returns.
    void SetMenuSelectedPackId(std::string_view packId) override { selectedPacks.emplace_back(packId); }
    void DisplayLockedPackPopup() override { ++lockedPopups; }
    void ActivateGameFromPacks() override { ++gamesStarted; }
};

// A headless menu page: a canvas, a tall list, an inactive templates holder, a hide-completed switch,
// fresh preferences and a save manager over a temporary folder.
struct ListFixture {
    ListFixture() {
        // Preferences and application settings are global; they are put back here and again in the
        // destructor, so a stored choice cannot pass from one test to another.
        Engine::Preferences::UseMemory();
        Engine::Application::Reset();
        Engine::Application::SetPersistentDataPath(h.DataDir() / "data");
        save = &h.World().CreateObject("SaveLoadManager").AddComponent<Crossword::SaveLoadManager>();
        // The size is fixed before the canvas and its scaler exist, so the layout does not depend
        // on the machine.
        UI::Screen::SetSize(1080, 1920);
        UI::Screen::ClearSafeArea();
        canvasObject = &h.World().CreateObject("Canvas");
        canvasObject->AddComponent<UI::Canvas>();
        canvasObject->AddComponent<UI::CanvasScaler>();
        templates = &Make("Templates");
        templates->SetActive(false);
        Engine::Object& listObject = Make("Scroller");
        // Tall enough for the largest page tested, three rows and a footer: 3 * 330 + 250 = 1240.
        listObject.Transform().SetFixed({0.5f, 0.5f}, {1000, 1800});
        list = &listObject.AddComponent<UI::ListView>();
        game.state = &state;
    }
    ~ListFixture() {
        Engine::Application::Reset();
        Engine::Preferences::UseMemory();
    }

    Engine::Object& Make(const std::string& name, Engine::Object* parent = nullptr) {
        return h.World().CreateObject(name, parent ? parent : canvasObject);
    }
    // A switch reading the stored preference when it is created.
    HideCompletedToggle& MakeSwitch() {
        Engine::Object& o = Make("HideCompleted");
        // Kept inactive until mainToggle is set, because the switch applies the stored preference
        // to that toggle when it starts.
        o.SetActive(false);
        auto& toggle = o.AddComponent<UI::Toggle>();
        auto& hide = o.AddComponent<HideCompletedToggle>();
        hide.mainToggle = toggle;
        // Passes changes of the widget on to the switch, so a test can call SetIsOn() as a tap
        // would.
        toggle.OnValueChanged.Add([&hide](bool v) { hide.OnToggle(v); });
        o.SetActive(true);
        return hide;
    }
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        // Covers active cells only, in list order; rows scrolled out of view would be missing.
        for (auto* v : list->ActiveCellViews()) names.push_back(v->GetObject().Name());
        return names;
    }

    TestSupport::Harness h{0.01};
    Crossword::SaveLoadManager* save = nullptr;
    Engine::Object* canvasObject = nullptr;
    Engine::Object* templates = nullptr;
    UI::ListView* list = nullptr;
    Crossword::GameState state;
    FakeGameManager game;
};

}  // namespace MenusTest
