/*
 * Checks which source decides the data folder, how pause and quit callbacks are raised, and that
 * plain settings keep their values. `Application` holds static state and also reads environment
 * variables, so the fixture's teardown clears the data folder variable and resets the class for
 * the next test.
 */
#include "platform/app/Application.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

using Engine::Application;

class ApplicationTest : public ::testing::Test {
protected:
    void TearDown() override {
        ::unsetenv("BULMACA_DATA_DIR");
        Application::Reset();
    }
};

TEST_F(ApplicationTest, PersistentFolderOrder) {
    const char* home = std::getenv("HOME");
    // Copied, because the `setenv` below may invalidate the pointer that `getenv` returned.
    const std::string savedHome = home ? home : "";
    ::setenv("HOME", "/home/oyuncu", 1);
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("BULMACA_DATA_DIR");
    // From here each step adds a stronger source and leaves the weaker ones set: HOME,
    // XDG_DATA_HOME, BULMACA_DATA_DIR, then the argument.
    EXPECT_EQ(Application::ResolvePersistentDataPath(std::nullopt), "/home/oyuncu/.local/share/bulmaca");
    ::setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_EQ(Application::ResolvePersistentDataPath(std::nullopt), "/xdg/bulmaca");
    ::setenv("BULMACA_DATA_DIR", "/env-dir", 1);
    EXPECT_EQ(Application::ResolvePersistentDataPath(std::nullopt), "/env-dir");
    EXPECT_EQ(Application::ResolvePersistentDataPath("/option-dir"), "/option-dir");
    EXPECT_EQ(Application::PersistentDataPath(), "/env-dir");
    Application::SetPersistentDataPath("/set");
    EXPECT_EQ(Application::PersistentDataPath(), "/set");
    ::setenv("HOME", savedHome.c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
}

TEST_F(ApplicationTest, CallbacksRaiseInOrderAndMayRemoveEachOther) {
    std::vector<int> calls;
    // Captured by reference, so the first callback sees the id that is assigned only after it was
    // added.
    Engine::CallbackList::Id second = 0;
    Application::PauseCallbacks().Add([&] {
        calls.push_back(1);
        Application::PauseCallbacks().Remove(second);
    });
    second = Application::PauseCallbacks().Add([&] { calls.push_back(2); });
    Application::QuitCallbacks().Add([&] { calls.push_back(9); });
    // In the first round callback 1 removes callback 2 before its turn, so 2 is never recorded.
    // The second round removes an id that is already gone, which must do no harm.
    Application::RaisePause();
    Application::RaisePause();
    Application::RaiseQuit();
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 9}));
}

TEST_F(ApplicationTest, SettingsKeepWhatIsSet) {
    Application::SetTargetFrameRate(60);
    Application::SetVSyncCount(0);
    Application::SetKeepScreenAwake(true);
    // The test carries on after this call: it records a request, which `Reset` clears.
    Application::Quit();
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(Application::VSyncCount(), 0);
    EXPECT_TRUE(Application::KeepScreenAwake());
    EXPECT_TRUE(Application::QuitRequested());
    Application::Reset();
    EXPECT_FALSE(Application::QuitRequested());
}

}  // namespace
