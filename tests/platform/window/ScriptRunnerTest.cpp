#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/input/InputSystem.h"
#include "platform/render/Bitmap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerHandler.h"
#include "platform/window/GameLoop.h"
#include "platform/window/ScriptCommandRegistry.h"
#include "platform/window/ScriptRunner.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

// A button that shows a panel when clicked and logs its name.
class OpenPanel : public Engine::Component, public UI::PointerHandler {
    ENGINE_COMPONENT(OpenPanel)
public:
    Engine::Object* panel = nullptr;
    std::uint32_t HandledPointerEvents() const override { return UI::PointerClick; }
    void OnPointerClick(const UI::PointerEventData&) override {
        Engine::Log::Info("clicked " + GetObject().Name());
        // With no panel set, a click leaves just the log line, which is what the failing
        // expectation test relies on.
        if (panel) panel->SetActive(true);
    }
};

void BuildMenu(Engine::World& w) {
    Engine::Object& root = w.CreateObject("Menu");
    root.AddComponent<UI::Canvas>();
    root.AddComponent<UI::CanvasScaler>();
    Engine::Object& home = w.CreateObject("Home Screen", &root);
    home.Transform().SetStretch();
    Engine::Object& panel = w.CreateObject("Loading", &root);
    // Starts hidden, so expect-active fails until the right button is tapped, and tapping the
    // panel itself is refused.
    panel.SetActive(false);
    for (int i = 0; i < 3; ++i) {
        // All three share one name on purpose, so a path needs a sibling number to pick one. They
        // sit at x = -300, 0 and 300.
        Engine::Object& day = w.CreateObject("[Day]", &home);
        day.Transform().SetFixed({0.5f, 0.5f}, {200, 200}, {-300.0f + 300.0f * i, 0});
        day.AddComponent<UI::Image>();
        // Index 1 in this loop is #2 in a script path, as the paths count from 1.
        day.AddComponent<OpenPanel>().panel = i == 1 ? &panel : nullptr;
    }
}

struct ScriptFixture {
    ScriptFixture() {
        UI::Screen::SetSize(1080, 1920);
        input = Input::InputSystem::Install(h.World());
        BuildMenu(h.World());
    }
    Window::ScriptRunner::Result Run(std::string_view text) {
        Window::ScriptRunner runner(
            h.World(), *input, [&] { h.Frame(); }, [](const std::filesystem::path&) { return true; });
        // The name only labels error messages here; the text comes from the argument and no file
        // is read.
        return runner.Run(text, "flow.txt");
    }
    TestSupport::Harness h;
    std::shared_ptr<Input::InputSystem> input;
};

TEST(ScriptRunner, TapsByPathWithSiblingIndexAndChecksTheResult) {
    ScriptFixture f;
    const auto r = f.Run(
        "# open the second day\n"
        "frames 2\n"
        "tap \"Menu/Home Screen/[Day]#2\"\n"
        "expect-active Menu/Loading\n"
        "log-contains clicked [Day]\n");
    EXPECT_TRUE(r.ok) << r.message;
    // Five lines went in, but the comment line is not counted as run.
    EXPECT_EQ(r.linesRun, 4);
}

TEST(ScriptRunner, AFailingExpectationNamesTheLine) {
    ScriptFixture f;
    const auto r = f.Run("frames 1\ntap \"Menu/Home Screen/[Day]#1\"\nexpect-active Menu/Loading\nframes 5\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "flow.txt:3: expect-active Menu/Loading: expected the object to be active, it is not");
}

struct BadLine {
    const char* line;
    const char* error;
};

class BadLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadLines, AreReportedNotRun) {
    ScriptFixture f;
    const auto r = f.Run(GetParam().line);
    EXPECT_FALSE(r.ok);
    // Looks for a part of the message, since the full text also carries the file, the line and the
    // command.
    EXPECT_NE(r.message.find(GetParam().error), std::string::npos) << r.message;
}

// Each row is a whole script of one line. The cases cover bad paths, an inactive target, counts
// that are not numbers or are negative, an open quote, an unknown command, a missing log line and
// surplus arguments.
INSTANTIATE_TEST_SUITE_P(Table, BadLines,
                         ::testing::Values(BadLine{"tap \"Menu/Nowhere\"", "no object at that path"},
                                           BadLine{"tap Menu/Loading", "the object is not active"},
                                           BadLine{"frames x", "not a frame count"},
                                           BadLine{"frames -3", "not a frame count"},
                                           BadLine{"tap \"Menu/Home", "a quote is not closed"},
                                           BadLine{"jump 3", "unknown command"},
                                           BadLine{"log-contains nothing like this", "no log line contains"},
                                           BadLine{"back 2", "expects 0 arguments"}));

TEST(ScriptRunner, KeysAndBackReachTheirHooks) {
    ScriptFixture f;
    std::vector<std::string> keys;
    Engine::ScopedSubscription sub = f.input->OnKey.Add([&](const std::string& k) { keys.push_back(k); });
    int backs = 0;
    Engine::ScopedSubscription backSub = f.input->BackAction().OnPerformed.Add([&] { ++backs; });
    f.input->BackAction().Enable();
    // The check sees the key after it was put in Turkish capitals, so a typed i arrives as İ and
    // xyz as XYZ. It would refuse [backspace], so the passing run below also shows that control
    // keys skip it.
    Window::ScriptCommandRegistry::SetKeyCheck([](Engine::World&, std::string_view key) -> std::optional<std::string> {
        if (key == "İ") return std::nullopt;
        return std::string(key) + " is not a key of the keyboard on screen";
    });
    const auto r = f.Run("key i\nkey [backspace]\nback\n");
    EXPECT_EQ(f.Run("key xyz").message, "flow.txt:1: key xyz: XYZ is not a key of the keyboard on screen");
    // With the check gone, a letter key is refused outright, while the same line passed a moment
    // ago.
    Window::ScriptCommandRegistry::Clear();
    EXPECT_EQ(f.Run("key i").message, "flow.txt:1: key i: not a control key, and no on-screen keyboard is known");
    EXPECT_TRUE(r.ok) << r.message;
    // Neither refused key reached the hook, so the list holds just the two from the first run.
    EXPECT_EQ(keys, (std::vector<std::string>{"İ", "[backspace]"}));
    EXPECT_EQ(backs, 1);
}

TEST(GameLoop, HeadlessScriptAndScreenshotEndToEnd) {
    TestSupport::Harness h;
    BuildMenu(h.World());
    const std::filesystem::path dir = h.DataDir();
    {
        // The inner block closes the file before the loop reads it.
        std::ofstream script(dir / "flow.txt");
        script << "frames 3\ntap \"Menu/Home Screen/[Day]#2\"\nexpect-active Menu/Loading\nscreenshot "
               << (dir / "mid.png").string() << "\n";
    }
    Window::RunOptions options;
    options.headless = true;
    options.size = std::pair<int, int>{270, 480};
    options.script = dir / "flow.txt";
    // The script and the frame count are used together here: mid.png comes from the script's last
    // line, last.png from the option.
    options.frames = 2;
    options.screenshot = dir / "last.png";
    EXPECT_EQ(Window::GameLoop::Run(h.World(), options), 0);
    auto shot = Render::Bitmap::LoadPng(dir / "last.png");
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->Width(), 270);
    EXPECT_EQ(shot->Height(), 480);
    // The 200 x 200 button shrinks by four to 50 x 50 pixels around the middle of the 270 x 480
    // screen. The open panel lies over it but has nothing to draw.
    EXPECT_EQ(shot->ColorAt(135, 240), (Engine::Color{1, 1, 1, 1}));  // the middle day is a white square
    EXPECT_TRUE(std::filesystem::exists(dir / "mid.png"));

    std::ofstream(dir / "bad.txt") << "expect-active Menu/Nothing\n";
    options.script = dir / "bad.txt";
    // A failing script turns into exit code 1, and its message goes to the log. The other options
    // stay as they were.
    EXPECT_EQ(Window::GameLoop::Run(h.World(), options), 1);
    EXPECT_TRUE(h.Log().ContainsPart("bad.txt:1: expect-active Menu/Nothing"));
}

}  // namespace
