/*
 * Runs short text scripts against a menu built in memory and checks what tapping or looking for
 * on-screen text does, down to the exact error message. TextWorld builds the scene, and its Run
 * feeds a script to a runner that steps the same harness. Taps are judged by what the buttons
 * write to the log. Script commands sit in a registry shared between tests, so a test that adds
 * one has to clear it before it ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/input/InputSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectMask.h"
#include "platform/window/GameLoop.h"
#include "platform/window/ScriptCommandRegistry.h"
#include "platform/window/ScriptRunner.h"
#include "platform/window/TextTargets.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

// Logs the name of the object it sits on. Since that is the button and not its label, a tap on
// Oyna gives "clicked Play", not "clicked Text".
class Clicks : public Engine::Component, public UI::PointerHandler {
    ENGINE_COMPONENT(Clicks)
public:
    std::uint32_t HandledPointerEvents() const override { return UI::PointerClick; }
    void OnPointerClick(const UI::PointerEventData&) override { Engine::Log::Info("clicked " + GetObject().Name()); }
};

UI::Label& AddLabel(Engine::World& w, Engine::Object& parent, const std::string& name, std::string_view text) {
    Engine::Object& o = w.CreateObject(name, &parent);
    o.Transform().SetStretch();
    auto& label = o.AddComponent<UI::Label>();
    label.SetText(text);
    // The label must not catch raycasts itself; the tap has to land on the button's image, next to
    // the Clicks component.
    label.SetRaycastTarget(false);
    return label;
}

Engine::Object& AddButton(Engine::World& w, Engine::Object& parent, const std::string& name, Engine::Vec2 at,
                          std::string_view text) {
    Engine::Object& o = w.CreateObject(name, &parent);
    // The offset runs from the parent's middle to the button's middle: in the full-screen Home,
    // {0, 300} puts Play at y 960 + 300 = 1260, spanning 1200 to 1320.
    o.Transform().SetFixed({0.5f, 0.5f}, {300, 120}, at);
    o.AddComponent<UI::Image>();
    o.AddComponent<Clicks>();
    AddLabel(w, o, "Text", text);
    return o;
}

// A 1080 x 1920 canvas with two buttons, a title, a rich-text label, a hidden label and a list whose
// mask cuts a button in half.
struct TextWorld {
    TextWorld() {
        UI::Screen::SetSize(1080, 1920);
        input = Input::InputSystem::Install(h.World());
        Engine::World& w = h.World();
        root = &w.CreateObject("Menu");
        root->AddComponent<UI::Canvas>();
        root->AddComponent<UI::CanvasScaler>();
        home = &w.CreateObject("Home", root);
        home->Transform().SetStretch();
        group = &home->AddComponent<UI::CanvasGroup>();
        AddButton(w, *home, "Play", {0, 300}, "Oyna");
        AddButton(w, *home, "Stats", {0, 0}, "İstatistik");
        Engine::Object& title = w.CreateObject("Title", home);
        title.Transform().SetFixed({0.5f, 1.0f}, {600, 100}, {0, -100});
        AddLabel(w, title, "Text", "Bulmaca");
        Engine::Object& pack = w.CreateObject("Pack", home);
        pack.Transform().SetFixed({0.5f, 0.0f}, {600, 100}, {0, 100});
        AddLabel(w, pack, "Text", "<b>Paket</b> 1 &amp; 2").SetRichText(true);
        Engine::Object& hidden = w.CreateObject("Hidden", home);
        // Hidden spans x 690 to 990 and Faded x 90 to 390, so neither overlaps Stats, which lies
        // between them at 390 to 690.
        hidden.Transform().SetFixed({0.5f, 0.5f}, {300, 100}, {300, 0});
        hidden.SetActive(false);
        AddLabel(w, hidden, "Text", "Gizli");
        Engine::Object& faded = w.CreateObject("Faded", home);
        faded.Transform().SetFixed({0.5f, 0.5f}, {300, 100}, {-300, 0});
        AddLabel(w, faded, "Text", "Soluk").SetColor({0, 0, 0, 0});
        // The list shows screen y 360 to 560; its button spans 520 to 640, so only its lowest 40 show.
        list = &w.CreateObject("List", home);
        list->Transform().SetFixed({0.5f, 0.5f}, {600, 200}, {0, -500});
        list->AddComponent<UI::RectMask>();
        AddButton(w, *list, "Row", {0, 120}, "Arşiv");
        h.Frame();
    }
    // Commands registered by a test refer to its local variables, so they may not outlive it.
    ~TextWorld() { Window::ScriptCommandRegistry::Clear(); }

    // Each call makes a new runner, so scripts within a test share the world and the log but no
    // runner state. The path callback accepts any path and writes nothing; "flow.txt" is the name
    // that starts each error.
    Window::ScriptRunner::Result Run(std::string_view text) {
        Window::ScriptRunner runner(
            h.World(), *input, [&] { h.Frame(); }, [](const std::filesystem::path&) { return true; });
        return runner.Run(text, "flow.txt");
    }

    TestSupport::Harness h;
    std::shared_ptr<Input::InputSystem> input;
    Engine::Object* root = nullptr;
    Engine::Object* home = nullptr;
    Engine::Object* list = nullptr;
    UI::CanvasGroup* group = nullptr;
};

TEST(ScriptTextCommands, TapTextPressesTheLabelsClickableAncestorThroughThePointer) {
    TextWorld w;
    const auto r = w.Run("tap-text Oyna\ntap-text \"İstatistik\"\n");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(w.h.Log().Contains("clicked Play"));
    EXPECT_TRUE(w.h.Log().Contains("clicked Stats"));
}

TEST(ScriptTextCommands, TapTextAimsAtTheVisiblePartOfAMaskedLabel) {
    TextWorld w;
    const auto target = Window::TextTargets::TapTarget(w.h.World(), "Arşiv");
    // The result holds either a Tap or the reason for a miss. The streamed std::get runs only when
    // the assertion fails, so it can't throw on a hit.
    ASSERT_TRUE(std::holds_alternative<Window::TextTargets::Tap>(target)) << std::get<std::string>(target);
    const Engine::Vec2 p = std::get<Window::TextTargets::Tap>(target).point;
    // (520 + 560) / 2 = 540. A tap at 580 would lie above the list's upper edge at 560, where the
    // mask cuts the button off.
    EXPECT_FLOAT_EQ(p.y, 540.0f) << "the middle of the part left inside the list, not the button's centre (580)";
    EXPECT_TRUE(w.Run("tap-text Arşiv").ok);
    EXPECT_TRUE(w.h.Log().Contains("clicked Row"));
}

struct TapMiss {
    const char* line;
    const char* error;
};

class TapTextMisses : public ::testing::TestWithParam<TapMiss> {};

TEST_P(TapTextMisses, FailWithTheReason) {
    TextWorld w;
    const auto r = w.Run(GetParam().line);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, std::string("flow.txt:1: ") + GetParam().line + ": " + GetParam().error);
    EXPECT_FALSE(w.h.Log().ContainsPart("clicked"));
}

// The misses differ in cause: Yok is on no label, Gizli is inactive, Soluk has zero alpha and oyna
// differs from Oyna in case. Bulmaca is visible, but neither the title nor its parents handle
// clicks.
INSTANTIATE_TEST_SUITE_P(Table, TapTextMisses,
                         ::testing::Values(TapMiss{"tap-text Yok", "no visible label shows that text"},
                                           TapMiss{"tap-text Gizli", "no visible label shows that text"},
                                           TapMiss{"tap-text Soluk", "no visible label shows that text"},
                                           TapMiss{"tap-text oyna", "no visible label shows that text"},
                                           TapMiss{"tap-text Bulmaca",
                                                   "the label shows but neither it nor an ancestor takes taps"},
                                           TapMiss{"tap-text", "expects 1 argument"}));

TEST(ScriptTextCommands, TapTextFailsWhenSomethingElseWouldTakeTheTap) {
    TextWorld w;
    // Created after Home under the same root, the cover lies on top, and its image takes the tap
    // although it is half transparent. The error names both the object that would be hit and the
    // one that was meant.
    Engine::Object& cover = w.h.World().CreateObject("Cover", w.root);
    cover.Transform().SetStretch();
    cover.AddComponent<UI::Image>().SetColor({0, 0, 0, 0.5f});
    w.h.Frame();
    auto r = w.Run("tap-text Oyna");
    EXPECT_EQ(r.message, "flow.txt:1: tap-text Oyna: the tap would go to Menu/Cover, not Menu/Home/Play");
    // With the cover gone, the group's state is the one thing left to stop the tap.
    cover.SetActive(false);
    w.group->SetInteractable(false);
    r = w.Run("tap-text Oyna");
    EXPECT_EQ(r.message, "flow.txt:1: tap-text Oyna: Menu/Home/Play is not interactable");
    EXPECT_FALSE(w.h.Log().ContainsPart("clicked"));
}

TEST(ScriptTextCommands, ExpectTextMatchesAnActiveVisibleLabelWithoutMarkup) {
    TextWorld w;
    EXPECT_TRUE(w.Run("expect-text Bulmaca\nexpect-text \"Paket 1 & 2\"\nexpect-text Arşiv\n").ok);
    // The whole text must match, case included: "Paket" is just the start of the shown "Paket 1 &
    // 2".
    for (const char* line :
         {"expect-text Gizli", "expect-text Soluk", "expect-text \"Paket\"", "expect-text bulmaca"}) {
        const auto r = w.Run(line);
        EXPECT_EQ(r.message, std::string("flow.txt:1: ") + line + ": no active, visible label shows that text");
    }
    // The title stays active itself, but an inactive ancestor is enough to make its label not
    // count.
    w.home->SetActive(false);
    EXPECT_FALSE(w.Run("expect-text Bulmaca").ok);
}

TEST(ScriptTextCommands, StripMarkupDropsTagsAndDecodesEntities) {
    // Numeric entities work in both forms: decimal 304 is İ (U+0130) and hexadecimal 15f is ş
    // (U+015F).
    EXPECT_EQ(Window::TextTargets::StripMarkup("<span color=\"#fff\">Gün</span> &lt;3&gt; &#304;&#x15f;"),
              "Gün <3> İş");
    EXPECT_EQ(Window::TextTargets::StripMarkup("a &unknown; b"), "a &unknown; b");
}

TEST(ScriptTextCommands, RegisteredCommandsGetTheirWordsAndComeFirst) {
    TextWorld w;
    std::vector<std::string> seen;
    // The handler gets the words after the command name, with a quoted "b c" kept as one word.
    // Returning nullopt means success; a returned string becomes the reason at the end of the
    // error.
    Window::ScriptCommandRegistry::Register("echo",
                                            [&](Window::ScriptCommandRegistry::Context& c,
                                                const std::vector<std::string>& args) -> std::optional<std::string> {
                                                seen = args;
                                                c.stepFrame();
                                                if (args.size() == 1) return "one word is not enough";
                                                return std::nullopt;
                                            });
    const auto before = w.h.World().FrameCount();
    EXPECT_TRUE(w.Run("echo a \"b c\"").ok);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b c"}));
    // The one new frame comes from stepFrame in the handler; the runner adds none of its own.
    EXPECT_EQ(w.h.World().FrameCount(), before + 1);
    EXPECT_EQ(w.Run("echo a").message, "flow.txt:1: echo a: one word is not enough");
}

TEST(ScriptTextCommands, AScriptWaitsForItsStartCondition) {
    TestSupport::Harness h;
    // No TextWorld clears the registry here, so this local does it on leaving the test, before the
    // harness is destroyed.
    struct Forget {
        ~Forget() { Window::ScriptCommandRegistry::Clear(); }
    } forget;
    std::uint64_t startedAt = 0;
    Window::ScriptCommandRegistry::Register(
        "mark",
        [&](Window::ScriptCommandRegistry::Context& c, const std::vector<std::string>&) -> std::optional<std::string> {
            startedAt = c.world.FrameCount();
            return std::nullopt;
        });
    const std::filesystem::path dir = h.DataDir();
    // The temporary stream closes at the end of this statement, so the script is written out
    // before the loop reads it.
    std::ofstream(dir / "flow.txt") << "mark\n";
    Window::RunOptions options;
    options.headless = true;
    options.script = dir / "flow.txt";
    // Holds the script back until frame 5. The check on startedAt shows that the command then runs
    // in that very frame, not one later.
    options.scriptReady = [&] { return h.World().FrameCount() >= 5; };
    EXPECT_EQ(Window::GameLoop::Run(h.World(), options), 0);
    EXPECT_EQ(startedAt, 5u);

    // This condition can't come true, so the loop gives up after 3 frames and returns 1, with
    // scriptReadyName as the subject of the error.
    options.scriptReady = [] { return false; };
    options.scriptReadyFrames = 3;
    options.scriptReadyName = "the game scene's start";
    EXPECT_EQ(Window::GameLoop::Run(h.World(), options), 1);
    EXPECT_TRUE(h.Log().ContainsPart("flow.txt: the game scene's start did not come within 3 frames"));
}

}  // namespace
