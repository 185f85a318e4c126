/*
 * Runs the start-up scene frame by frame and records which scenes become active. "Intro" holds the
 * save manager, the converters for old saves, the pack list and the scene loader; a fresh
 * installation goes on to "Menu", while an old save is converted and "Intro" is loaded again
 * first. The order of entries in scenes is therefore the main evidence. The application version,
 * and an old save if there is one, must be set before Start, because the components look at them
 * during the first frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/GameInitiator.h"
#include "game/content/GameState.h"
#include "game/content/OldSaveConverter.h"
#include "game/content/OldSaveConverter_1_1.h"
#include "game/content/OldSaveConverter_1_2_1.h"
#include "game/content/PackManager.h"
#include "game/content/SaveLoadManager.h"
#include "game/content/SceneLoader.h"
#include "game/content/ScriptableListPuzzlePackData.h"
#include "tests/game/content/OldSaveConverterFixture.h"

namespace {

using namespace Crossword;
using Strings = std::vector<std::string>;

// The start-up scene as the scene builder wires it, over the fixture's content, and an empty "Menu".
class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World& world = f.harness.World();
        // The builder runs on each load of "Intro", so the second pass after a conversion gets new
        // components. The game state and pack list are members of the fixture and carry over
        // between passes.
        world.RegisterScene("Intro", [this](Engine::World& w) {
            w.CreateObject("SaveLoadManager").AddComponent<SaveLoadManager>();
            Engine::Object& conversion = w.CreateObject("OldSaveConverter");
            auto& to11 = conversion.AddComponent<OldSaveConverter_1_1>();
            to11.readCellValues = OldSaveFixture::PlayReader();
            auto& to121 = conversion.AddComponent<OldSaveConverter_1_2_1>();
            auto& converter = conversion.AddComponent<OldSaveConverter>();
            converter.gameState = &state;
            // Listed from older to newer target version, so a 1.0 save can pass through 1.1 on its
            // way to 1.2.1.
            converter.converters = {&to11, &to121};
            w.CreateObject("SceneLoader").AddComponent<SceneLoader>();
            auto& packs = w.CreateObject("PackManager").AddComponent<PackManager>();
            packs.puzzlePackDataList = &packList;
            w.CreateObject("GameInitiator").AddComponent<GameInitiator>().packManager = &packs;
        });
        world.RegisterScene("Menu", [](Engine::World&) {});
        // Subscribed before the first load, so that "Intro" itself is recorded too.
        sceneChanged = world.OnActiveSceneChanged.Add(
            [this](const std::string&, const std::string& now) { scenes.push_back(now); });
    }

    void Start(int frames) {
        f.harness.World().LoadSceneNow("Intro");
        f.harness.Frames(frames);
    }

    // Reads the store directly, because LoadFileVersion would answer with the application version
    // when nothing is stored. "(none)" makes that case visible.
    std::string StoredVersion() {
        return SaveLoadManager::FileStore().GetString("fileVersion", "(none)", {"userdata", Store::Location::Cache});
    }

    OldSaveFixture f;
    GameState state;
    ScriptableListPuzzlePackData packList;
    Strings scenes;
    // Declared last so that it is destroyed first: the listener is gone before the scenes list it
    // writes to and the world that calls it.
    Engine::ScopedSubscription sceneChanged;
};

TEST_F(StartUp, AFreshInstallationGoesStraightToTheMenu) {
    Engine::Application::SetVersion("1.2.1");
    Start(5);
    EXPECT_EQ(scenes, (Strings{"Intro", "Menu"}));
    // Nothing was converted, so no version has been written.
    EXPECT_EQ(StoredVersion(), "(none)");
    EXPECT_EQ(packList.Count(), 4u);
}

class StartUpWithOldSave : public StartUp, public ::testing::WithParamInterface<const char*> {};

// Also with an application newer than the newest converter, where the stored version stays behind.
TEST_P(StartUpWithOldSave, ItIsConvertedOnceThenTheMenuLoads) {
    Engine::Application::SetVersion(GetParam());
    f.InstallSave("v1_0");
    Start(8);
    EXPECT_EQ(scenes, (Strings{"Intro", "Intro", "Menu"}));
    EXPECT_EQ(StoredVersion(), "1.2.1");
    EXPECT_EQ(SaveLoadManager::Instance()->LoadPuzzleData("tr_pp_1-1", 3, 3), "7;3;3;0.4");
}

INSTANTIATE_TEST_SUITE_P(AppVersions, StartUpWithOldSave, ::testing::Values("1.2.1", "1.3"));

TEST_F(StartUp, TheLoadersSyncListenerLeavesWithItsScene) {
    Engine::Application::SetVersion("1.2.1");
    // One frame is enough for the loader to subscribe and request "Menu", but not for "Menu" to
    // become active.
    Start(1);
    SaveLoadManager* save = SaveLoadManager::Instance();
    ASSERT_TRUE(save);
    EXPECT_EQ(save->OnSyncComplete.ListenerCount(), 1u);
    // A second request while "Menu" is on its way is the same request.
    save->OnSyncComplete.Raise();
    f.harness.Frames(3);
    EXPECT_EQ(scenes, (Strings{"Intro", "Menu"}));
    // The save manager outlives the scene, the loader does not. A listener left behind would be
    // called on a destroyed loader by the next Raise, or would load "Menu" a second time.
    EXPECT_EQ(save->OnSyncComplete.ListenerCount(), 0u);
    save->OnSyncComplete.Raise();
    f.harness.Frames(2);
    EXPECT_EQ(scenes, (Strings{"Intro", "Menu"}));
}

}  // namespace
