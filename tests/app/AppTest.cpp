/*
 * Runs the program's own `App::Main` inside the test process and checks that a start that cannot
 * go on returns 1 and gives the reason on standard error. `RunMain` builds the arguments and
 * captures that text; each test prepares folders that stop the start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "platform/app/InstanceLock.h"
#include "tests/platform/app/TempFolder.h"

namespace {

int RunMain(std::vector<std::string> args, std::string& errors) {
    args.insert(args.begin(), "bulmaca");
    std::vector<char*> argv;
    // Pointers are taken after the insert, which may move the strings, and stay valid while `args`
    // is unchanged.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    testing::internal::CaptureStderr();
    const int code = App::Main(static_cast<int>(args.size()), argv.data());
    errors = testing::internal::GetCapturedStderr();
    return code;
}

TEST(AppTest, AssetsWithoutResourcesStopTheStart) {
    TempFolder tmp;
    // Gives the second case a folder that exists but holds no game resources; "missing" is never
    // created.
    tmp.Write("empty/readme.txt", "");
    for (const auto& assets : {tmp.path / "missing", tmp.path / "empty"}) {
        std::string errors;
        EXPECT_EQ(
            RunMain({"--headless", "--assets", assets.string(), "--data-dir", (tmp.path / "data").string()}, errors),
            1);
        EXPECT_NE(errors.find("bulmaca: no game assets in " + assets.string()), std::string::npos) << errors;
    }
}

TEST(AppTest, ASecondInstanceOnTheSameDataFolderStops) {
    TempFolder tmp;
    Engine::InstanceLock::Outcome outcome{};
    std::string error;
    // Must stay alive until the end of the test, so that `Main` finds the folder taken.
    const auto running = Engine::InstanceLock::Acquire(tmp.path, outcome, error);
    ASSERT_TRUE(running) << error;
    std::string errors;
    EXPECT_EQ(RunMain({"--headless", "--frames", "1", "--data-dir", tmp.path.string()}, errors), 1);
    EXPECT_NE(errors.find("bulmaca: another bulmaca is already running with the data folder " + tmp.path.string()),
              std::string::npos)
        << errors;
}

}  // namespace
