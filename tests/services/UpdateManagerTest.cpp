#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/services/FakeBackend.h"
#include "platform/services/FakeLinks.h"
#include "platform/time/FakeClock.h"
#include "platform/ui/Label.h"
#include "services/RemoteConfigManager.h"
#include "services/UpdateController.h"
#include "services/UpdateManager.h"
#include "services/VersionTextManager.h"
#include "tests/support/Harness.h"
#include "toolkit/screens/GUIStateManager.h"

namespace {

TEST(UpdateManagerVersions, ParseAndCompare) {
    using V = std::vector<std::int32_t>;
    EXPECT_EQ(UpdateManager::ParseVersion("1.3.0"), (V{1, 3, 0}));
    EXPECT_EQ(UpdateManager::ParseVersion("1.2.3.4"), (V{1, 2, 3, 4}));
    // A version has two to four parts made of digits only. One part, five parts, an empty part, a
    // letter, a sign or a trailing space makes the whole string invalid, not just that part.
    for (const char* bad : {"", "1", "1.2.3.4.5", "1..2", "1.a", "v1.2", "1.2 ", "-1.2"}) {
        EXPECT_FALSE(UpdateManager::ParseVersion(bad).has_value()) << bad;
    }
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // Parts are compared as numbers from the left, so 1.10 is newer than 1.9, which a text
    // comparison would reverse. If all shared parts are equal, the shorter version is the older
    // one: 1.0 comes before 1.0.0.
    for (const Case c : {Case{"1.0", "1.0.0", -1}, Case{"1.3.0", "1.3.0", 0}, Case{"1.10", "1.9", 1},
                         Case{"1.3.0", "1.3.1", -1}, Case{"2.0", "1.99.99", 1}}) {
        const int r =
            UpdateManager::CompareVersions(*UpdateManager::ParseVersion(c.a), *UpdateManager::ParseVersion(c.b));
        // Only the sign of the result is promised, so it is reduced to -1, 0 or 1: 5 gives 1 - 0 =
        // 1, and -3 gives 0 - 1 = -1.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
}

// A plain struct instead of a gtest fixture, because the remote values must be known at
// construction and one test builds a new scene for each row of its table.
struct UpdateScene {
    UpdateScene(const std::string& latest, int notify) {
        Services::Backend::SetCurrent(backend);
        Services::Links::SetCurrent(links);
        Engine::Application::SetVersion("1.3.0");
        backend->remoteConfig->remoteValues["android_latest_version"] = latest;
        backend->remoteConfig->remoteValues["android_latest_version_notify"] = std::to_string(notify);
        backend->remoteConfig->remoteValues["android_update_url"] = "https://store.example/bulmaca";
        auto& root = h.World().CreateObject("Menu");
        states = &root.AddComponent<GUIStateManager>();
        banner = &h.World().CreateObject("Banner");
        // Hidden at first, so a visible banner later can only be the update manager's doing.
        banner->SetActive(false);
        manager = &root.AddComponent<UpdateManager>();
        manager->guiStateManager = states;
        manager->notifyBanner = banner;
        auto& popup = h.World().CreateObject("Popup").AddComponent<UpdateController>();
        popup.guiStateManager = states;
        controller = &popup;
        h.World().CreateObject("Services").AddComponent<RemoteConfigManager>();
        // Enough frames for the remote config chain to finish and for the update manager to react
        // to it.
        h.Frames(8);
    }
    ~UpdateScene() {
        Services::Backend::SetCurrent(nullptr);
        Services::Links::SetCurrent(nullptr);
    }

    TestSupport::Harness h;
    std::shared_ptr<Services::FakeBackend> backend = std::make_shared<Services::FakeBackend>();
    std::shared_ptr<Services::FakeLinks> links = std::make_shared<Services::FakeLinks>();
    GUIStateManager* states = nullptr;
    Engine::Object* banner = nullptr;
    UpdateManager* manager = nullptr;
    UpdateController* controller = nullptr;
};

TEST(UpdateManagerTest, TypesActOnlyWhenInstalledIsOlder) {
    struct Case {
        std::string latest;
        int notify;
        bool banner;
        UpdateManager::UpdateType kept;
        std::string state;
    };
    using T = UpdateManager::UpdateType;
    // Installed is 1.3.0. For the newer 1.3.1, types 1 to 3 show the banner, and 2 and 3 also open
    // the popup. An equal, older or unreadable latest version keeps None and changes nothing, even
    // if the notify type asks for more.
    const std::vector<Case> cases{
        {"1.3.1", 0, false, T::None, ""},
        {"1.3.1", 1, true, T::OnlyNotify, ""},
        {"1.3.1", 2, true, T::OptionalPopup, "popup_update"},
        {"1.3.1", 3, true, T::MandatoryPopup, "popup_update"},
        {"1.3.0", 2, false, T::None, ""},
        {"1.2.9", 1, false, T::None, ""},
        {"garbage", 1, false, T::None, ""},
    };
    for (const Case& c : cases) {
        UpdateScene s(c.latest, c.notify);
        EXPECT_EQ(s.banner->ActiveSelf(), c.banner) << c.latest << " " << c.notify;
        EXPECT_EQ(s.manager->currentUpdateBehaviour, c.kept) << c.latest << " " << c.notify;
        EXPECT_EQ(s.states->activeState, c.state) << c.latest << " " << c.notify;
    }
}

TEST(UpdateManagerTest, UnknownTypeHidesTheBannerAndLogs) {
    // 9.0 is newer than 1.3.0, so the type really gets evaluated; 7 lies beyond the highest known
    // type, 3.
    UpdateScene s("9.0", 7);
    EXPECT_FALSE(s.banner->ActiveSelf());
    EXPECT_TRUE(s.h.Log().ContainsPart("out of the range"));
}

TEST(UpdateManagerTest, UpdateOpensTheRemoteLinkAndLaterReturnsToLobby) {
    // The different number of parts does not matter here: the second part already decides, since 4
    // is greater than 3.
    UpdateScene s("1.4", 2);
    EXPECT_EQ(s.states->activeState, "popup_update");
    s.manager->OnClickUpdate();
    ASSERT_EQ(s.links->opened.size(), 1u);
    EXPECT_EQ(s.links->opened[0], "https://store.example/bulmaca");
    // Type 2 is the optional update, so a tap on the background may dismiss the popup, which leads
    // back to the lobby.
    s.controller->TryToCloseFromBg();
    EXPECT_EQ(s.states->activeState, "lobby");
}

TEST(VersionTextManagerTest, WritesTheVersionLine) {
    TestSupport::Harness h;
    Engine::Application::SetVersion("1.3.0");
    Engine::Clock::SetCurrent(std::make_shared<Engine::FakeClock>(Engine::DateTime(2026, 12, 30)));
    auto& o = h.World().CreateObject("Version");
    auto& label = o.AddComponent<UI::Label>();
    o.AddComponent<VersionTextManager>().versionText = &label;
    h.Frame();
    EXPECT_EQ(label.Text(), "v 1.3.0 - Tüm hakları saklıdır.\n© 2023-2026 Dorlan Games");
    Engine::Clock::SetCurrent(nullptr);
}

}  // namespace
