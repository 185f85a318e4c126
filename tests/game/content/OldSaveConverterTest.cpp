/*
 * Checks how OldSaveConverter chooses and runs its converters, using stand-alone converter
 * components that record their calls or write to the save. Each test stores a file version, sets
 * the application version, lists the converters and runs the world for a frame or two. What counts
 * afterwards is which converters ran, which version is stored and whether the Intro scene was
 * loaded again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/content/GameState.h"
#include "game/content/OldSaveConverter.h"
#include "game/content/OldSaveConverterBase.h"
#include "platform/store/FileStore.h"
#include "tests/game/content/ContentFixture.h"

namespace {

using namespace Crossword;

// Records the order in which the converters ran.
class RecordingConverter : public OldSaveConverterBase {
    ENGINE_COMPONENT(RecordingConverter)
public:
    std::string version;
    // Not owned; it must be set before the converter runs, since UpdateSave uses it unchecked.
    std::vector<std::string>* calls = nullptr;
    std::string GetVersion() const override { return version; }
    void UpdateSave(GameState&) override { calls->push_back(version); }
};

// saved is the version in the save beforehand and stored the one expected afterwards; in both,
// nullopt means that the save has no version key. ran lists the expected calls in order.
struct Case {
    std::optional<std::string> saved;
    std::string app;
    std::vector<std::string> converters;
    std::vector<std::string> ran;
    std::optional<std::string> stored;
    int introLoads;
};

TEST(OldSaveConverter, RunsTheConvertersNewerThanTheSaveInListOrder) {
    const Case cases[] = {
        // A fresh installation reads as the application's own version.
        {std::nullopt, "1.2.1", {"1.1", "1.2.1"}, {}, std::nullopt, 0},
        {"1.0", "1.2.1", {"1.1", "1.2.1"}, {"1.1", "1.2.1"}, "1.2.1", 1},
        {"1.1", "1.2.1", {"1.1", "1.2.1"}, {"1.2.1"}, "1.2.1", 1},
        {"1.0", "1.2.1", {"1.2.1", "1.1"}, {"1.2.1"}, "1.2.1", 1},
        {"1.2.1", "1.2.1", {"1.1", "1.2.1"}, {}, "1.2.1", 0},
        // Newer than every converter: the version is stored again, and no reload repeats it forever.
        {"1.2.1", "1.3", {"1.1", "1.2.1"}, {}, "1.2.1", 0},
        {"1.1", "1.1.0", {"1.1"}, {}, "1.1", 0},
        {"eski", "1.2.1", {"1.1", "1.2.1"}, {}, "eski", 0},
        {"1.0", "geliştirme", {"1.1", "1.2.1"}, {}, "1.0", 0},
        {"1.0", "1.2.1", {"1.x", "1.2.1"}, {"1.2.1"}, "1.2.1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved.value_or("(none)") + " -> " + c.app);
        ContentFixture f;
        Engine::Application::SetVersion(c.app);
        Engine::World& world = f.harness.World();
        int introLoads = 0;
        // Intro is loaded again once after a conversion, however many converters ran, and not at
        // all when none did.
        world.RegisterScene("Intro", [&](Engine::World&) { ++introLoads; });
        SaveLoadManager& save = f.AddManager();
        // Without a saved version the key is not created, which is what makes the case a fresh
        // installation.
        if (c.saved) save.SaveFileVersion(*c.saved);

        GameState state;
        std::vector<std::string> ran;
        Engine::Object& o = world.CreateObject("OldSaveConverter");
        std::vector<Engine::Ref<OldSaveConverterBase>> converters;
        for (const std::string& v : c.converters) {
            auto& converter = o.AddComponent<RecordingConverter>();
            converter.version = v;
            converter.calls = &ran;
            converters.emplace_back(&converter);
        }
        auto& converter = o.AddComponent<OldSaveConverter>();
        converter.gameState = &state;
        converter.converters = converters;
        // The conversion and the Intro load that follows it must both have happened within these
        // two frames.
        f.harness.Frames(2);

        EXPECT_EQ(ran, c.ran);
        const Store::Settings settings("userdata", Store::Location::Cache);
        // The two branches keep a missing key apart from an empty version text, which GetString
        // with its default could not do.
        if (c.stored) {
            EXPECT_EQ(SaveLoadManager::FileStore().GetString("fileVersion", "", settings), *c.stored);
        } else {
            EXPECT_FALSE(SaveLoadManager::FileStore().KeyExists("fileVersion", settings));
        }
        EXPECT_EQ(introLoads, c.introLoads);
        // The complaint must appear in the one case whose first converter is "1.x" and be absent
        // in all the others.
        EXPECT_EQ(f.harness.Log().Contains("[OldSaveConverter] converter version is not a version: 1.x"),
                  c.converters.front() == "1.x");
    }
}

// Gives the last pack its progress, as the first version's converter does after its last save.
class LastWriteConverter : public OldSaveConverterBase {
    ENGINE_COMPONENT(LastWriteConverter)
public:
    std::string GetVersion() const override { return "1.1"; }
    void UpdateSave(GameState&) override { SaveLoadManager::Instance()->SavePackProgress("tr_pp_2", 0.5f); }
};

TEST(OldSaveConverter, TheConvertedSaveIsOnDisk) {
    ContentFixture f;
    Engine::Application::SetVersion("1.2.1");
    // The conversion ends by loading Intro, so the scene has to exist, even if it builds nothing.
    f.harness.World().RegisterScene("Intro", [](Engine::World&) {});
    SaveLoadManager& save = f.AddManager();
    save.SaveFileVersion("1.0");
    GameState state;
    Engine::Object& o = f.harness.World().CreateObject("OldSaveConverter");
    auto& last = o.AddComponent<LastWriteConverter>();
    auto& converter = o.AddComponent<OldSaveConverter>();
    converter.gameState = &state;
    converter.converters = {&last};
    f.harness.Frames(2);

    // A second store over the same folder, read with the File location, sees what was written to
    // disk and not what the game's store holds in memory. Without a final write, the progress set
    // in UpdateSave would be missing here.
    Store::FileStore disk(SaveLoadManager::FileStore().Folder());
    const Store::Settings settings("userdata", Store::Location::File);
    // The stored version is that of the last converter that ran, 1.1, and not the application's
    // 1.2.1.
    EXPECT_EQ(disk.GetString("fileVersion", "", settings), "1.1");
    EXPECT_EQ(disk.GetFloatMap("pp", {}, settings), (Store::FloatMap{{"tr_pp_2", 0.5f}}));
}

TEST(OldSaveConverter, WithoutAGameStateNothingIsConvertedOrStored) {
    ContentFixture f;
    Engine::Application::SetVersion("1.2.1");
    SaveLoadManager& save = f.AddManager();
    save.SaveFileVersion("1.0");
    std::vector<std::string> ran;
    Engine::Object& o = f.harness.World().CreateObject("OldSaveConverter");
    auto& recording = o.AddComponent<RecordingConverter>();
    recording.version = "1.1";
    recording.calls = &ran;
    // gameState is left unset on purpose. Keeping the version at 1.0 matters as much as not
    // calling the converter: a raised version would make later starts skip the conversion.
    o.AddComponent<OldSaveConverter>().converters = {&recording};
    f.harness.Frame();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(save.LoadFileVersion(), "1.0");
    EXPECT_TRUE(f.harness.Log().Contains("[OldSaveConverter] no save manager or game state to convert with"));
}

}  // namespace
