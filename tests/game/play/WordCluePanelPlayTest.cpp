/*
 * Plays the puzzle the way a user does: taps on keyboard keys go through the input system to the
 * grid, and the clue panel follows. PlayWorld adds the keyboard and the input system to the panel
 * fixture, and Tap turns a letter into a press and a release. The tests then let time pass,
 * because the grid moves on to the next word only when the panel's effect has ended.
 */
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/text/Utf8.h"
#include "platform/ui/ScreenGeometry.h"
#include "tests/game/play/WordCluePanelFixture.h"
#include "toolkit/keyboard/KeyboardLayout.h"
#include "toolkit/keyboard/KeyboardTemplates.h"
#include "toolkit/keyboard/TavKeyboard.h"

namespace {

using Crossword::WordDirection;

// The panel, the grid manager and the shipped Turkish Q keyboard along the bottom of the screen, typed
// on with taps through the input system.
class PlayWorld : public CluePanelTests::PanelWorld {
public:
    // The lambda runs inside the base constructor, before the members of this class exist, so it
    // captures nothing. The body fetches the input system and the keyboard afterwards.
    PlayWorld()
        : PanelWorld(0.01, [](Engine::World& world, Engine::Object& canvas) {
              Input::InputSystem::Install(world);
              KeyboardTemplates::Register(world);
              Engine::Object* o = world.Instantiate(KeyboardTemplates::Keyboard, &canvas);
              o->Transform().SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
              o->Transform().SetPivot({0.5f, 0.0f});
              o->Transform().SetSizeDelta({0.0f, 480.0f});
          }) {
        input = Input::InputSystem::Of(harness.World());
        keyboard = TavKeyboard::Instance();
        keyboard->keyboardLayout = KeyboardLayout::LoadFolder().front();
        keyboard->GenerateKeyboard();
        harness.Frame();
        keys = keyboard->OnKeyInput.Add([this](const std::string& k) { typed.push_back(k); });
    }

    // Press and release fall into separate frames, so a tap takes two frames, 20 ms here. An
    // unknown value records a failure and returns, but does not stop the calling test.
    void Tap(const std::string& value) {
        for (const auto& key : keyboard->actualKeys) {
            if (!key || key->keyValue != value) continue;
            const Engine::Vec2 at = *UI::ScreenGeometry::ScreenCenter(key->GetObject());
            input->FingerDown(0, at);
            harness.Frame();
            input->FingerUp(0, at);
            harness.Frame();
            return;
        }
        FAIL() << "no key " << value;
    }

    Input::InputSystem* input = nullptr;
    TavKeyboard* keyboard = nullptr;
    std::vector<std::string> typed;
    Engine::ScopedSubscription keys;
};

TEST(WordCluePanelPlayTest, TypingAWordOnTheKeyboardSolvesItAndMovesOnAfterThePanelEffect) {
    PlayWorld w;
    ASSERT_TRUE(w.grid->isGridGenerated);
    w.grid->SelectCellInDirection(1, WordDirection::Right);
    w.harness.Frame();
    int correctWords = 0;
    auto sub = w.grid->OnCorrectWord.Add([&] { ++correctWords; });
    w.Tap("İ");
    EXPECT_EQ(w.ShownLetters(), (std::vector<std::string>{"İ", ""}));
    w.Tap("Ş");
    EXPECT_EQ(w.typed, (std::vector<std::string>{"İ", "Ş"}));
    EXPECT_EQ(correctWords, 1);
    // Cell 0 is the clue cell and reads as ".". The cut is made by characters, since İ and Ş take
    // two bytes each in UTF-8.
    EXPECT_EQ(Text::Utf8::Substring(w.grid->GetUserValues(), 0, 3), ".İŞ");
    // Two boxes at 0.05 s each end the effect after about 0.1 s.
    w.harness.Seconds(0.2);
    EXPECT_EQ(w.fxDoneCount, 1);
    EXPECT_TRUE(w.grid->userCanEditGrid) << "the next word is selected and takes keys";
    EXPECT_EQ(w.grid->GetSelectedWordIndexes(), (std::vector<int>{3, 6})) << "the clue's other word";
    w.harness.Frame();
    EXPECT_EQ(w.ShownLetters(), (std::vector<std::string>{"", ""})) << "the panel shows it";
    EXPECT_EQ(w.panel->clueText->Text(), "Derin su");
}

TEST(WordCluePanelPlayTest, FillingTheWholePuzzleOnTheKeyboardSolvesIt) {
    PlayWorld w;
    int solved = 0;
    auto sub = w.grid->OnPuzzleSolved.Add([&] { ++solved; });
    const std::vector<std::pair<int, const char*>> letters = {{1, "İ"}, {2, "Ş"}, {3, "Ğ"}, {4, "A"},
                                                              {5, "L"}, {6, "U"}, {7, "R"}, {8, "T"}};
    for (const auto& [cell, letter] : letters) {
        if (w.grid->IsLetterCorrect(cell)) continue;
        // Picks the cell anew for each letter, so the test does not depend on where the grid moves
        // the selection by itself.
        w.grid->ClickTile(cell, false, false, false);
        w.Tap(letter);
        // Longer than the effect of a three-letter word (3 * 0.05 = 0.15 s), so the grid takes
        // keys again before the next tap.
        w.harness.Seconds(0.3);
    }
    EXPECT_EQ(w.grid->GetUserValues(), ".İŞĞALURT");
    EXPECT_EQ(solved, 1);
}

}  // namespace
