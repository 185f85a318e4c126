/*
 * Checks how a card shows the pack that is to be continued, and how two recorder components copy a
 * pack's look to images and back. Pack builds the data, CardFixture wires an inactive card to an
 * inactive manager whose state the tests fill, and Show enables the card and runs one frame. The
 * card skips a redraw for the pack name it drew last, so a test that wants a second drawing
 * changes the name before calling DecorateButton. The recorder test borrows the card's images but
 * leaves the card disabled.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/content/GameState.h"
#include "menus/ActiveBookButton.h"
#include "menus/ActiveBookButtonPosRecorder.h"
#include "menus/ActiveBookPatternRecorder.h"
#include "menus/GameManager.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "tests/support/Harness.h"

namespace {

using Crossword::PuzzlePackData;

// patternScale stays at its default here, and the tests that draw such a pack expect a pattern
// multiplier of 1. The three colours differ from one another, so a colour sent to the wrong image
// fails the comparison.
std::shared_ptr<PuzzlePackData> Pack(std::string name, float progress) {
    auto pack = std::make_shared<PuzzlePackData>();
    // The id is built first because the next line moves name away and leaves its content
    // unspecified.
    pack->id = "tr_pp_" + name;
    pack->packName = std::move(name);
    pack->packProgress = progress;
    pack->packIcon = "Sprites/Packs/book_1";
    pack->pattern = "Sprites/Packs/pattern_1";
    pack->titleColor = Engine::Color(0.1f, 0.2f, 0.3f, 1.0f);
    pack->darkColor = Engine::Color(0.4f, 0.5f, 0.6f, 1.0f);
    pack->patternColor = Engine::Color(1.0f, 1.0f, 1.0f, 0.14f);
    pack->activePosX = 10.0f;
    pack->activePosY = 40.0f;
    pack->activeWidth = 420.0f;
    pack->activeHeight = 560.0f;
    return pack;
}

// Fill state.continuePackData before calling Show, since enabling the card is what makes it draw.
// The manager points at the state member, so the fixture must not be copied or moved.
struct CardFixture {
    CardFixture() {
        // Never started: it only hands the state over.
        Engine::Object& managerObject = h.World().CreateObject("GameManager");
        managerObject.SetActive(false);
        manager = &managerObject.AddComponent<Crossword::GameManager>();
        manager->gameState = &state;
        Engine::Object& o = h.World().CreateObject("ActiveBook");
        // Switched off before the component is added, so that the card's fields are all set by the
        // time Show enables it.
        o.SetActive(false);
        card = &o.AddComponent<ActiveBookButton>();
        card->gameManager = manager;
        card->progressSlider = h.World().CreateObject("Slider", &o).AddComponent<UI::Slider>();
        card->bookTitle = h.World().CreateObject("Title", &o).AddComponent<UI::Label>();
        card->bookProgress = h.World().CreateObject("Progress", &o).AddComponent<UI::Label>();
        card->bookImage = h.World().CreateObject("Book", &o).AddComponent<UI::Image>();
        card->sliderBackImage = h.World().CreateObject("SliderBack", &o).AddComponent<UI::Image>();
        card->buttonBack = h.World().CreateObject("Back", &o).AddComponent<UI::Image>();
        card->pattern = h.World().CreateObject("Pattern", &o).AddComponent<UI::Image>();
    }
    void Show() {
        card->GetObject().SetActive(true);
        // The drawing is due at the end of the frame, so labels and images are worth reading after
        // this call has returned.
        h.Frame();
    }

    TestSupport::Harness h{0.01};
    Crossword::GameState state;
    Crossword::GameManager* manager = nullptr;
    ActiveBookButton* card = nullptr;
};

TEST(ActiveBookButton, ProgressTextRoundsUpWholePerCents) {
    struct Case {
        float progress;
        const char* text;
    };
    // The sign comes first, then a space. 0.421 gives 42.1 and so 43, and 7/12 gives 58.33 and so
    // 59. 0.3f is stored slightly above 0.3, so rounding up its exact product with 100 would give
    // 31; the expected 30 requires that such float noise adds no per cent.
    const Case cases[] = {{0.421f, "% 43"}, {0.0f, "% 0"},   {1.0f, "% 100"},
                          {0.3f, "% 30"},   {0.57f, "% 57"}, {7.0f / 12.0f, "% 59"}};
    for (const Case& c : cases) EXPECT_EQ(ActiveBookButton::ProgressText(c.progress), c.text) << c.progress;
}

TEST(ActiveBookButton, EnablingDrawsTheContinuePackAtTheEndOfTheFrame) {
    CardFixture f;
    f.state.continuePackData = Pack("1", 0.421f);
    f.Show();
    const ActiveBookButton& c = *f.card;
    EXPECT_EQ(c.bookTitle->Text(), "Paket 1");
    EXPECT_EQ(c.bookProgress->Text(), "% 43");
    EXPECT_FLOAT_EQ(c.progressSlider->Value(), 0.421f);
    // titleColor goes to the back of the slider and darkColor to the back of the button.
    EXPECT_EQ(c.sliderBackImage->Color(), Engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(c.buttonBack->Color(), Engine::Color(0.4f, 0.5f, 0.6f, 1.0f));
    EXPECT_TRUE(c.bookImage->Sprite());
    EXPECT_EQ(c.bookImage->Transform().AnchoredPosition(), Engine::Vec2(10.0f, 40.0f));
    EXPECT_EQ(c.bookImage->Transform().Size(), Engine::Vec2(420.0f, 560.0f));
    EXPECT_TRUE(c.pattern->Sprite());
    EXPECT_EQ(c.pattern->Color(), Engine::Color(1.0f, 1.0f, 1.0f, 0.14f));
    EXPECT_FLOAT_EQ(c.pattern->PixelsPerUnitMultiplier(), 1.0f);
}

TEST(ActiveBookButton, PatternScaleZeroDrawsAtOne) {
    CardFixture f;
    auto pack = Pack("2", 0.0f);
    pack->patternScale = 0.0f;
    f.state.continuePackData = pack;
    // A multiplier of 3 beforehand proves that the drawing writes 1 itself instead of leaving an
    // earlier value alone.
    f.card->pattern->SetPixelsPerUnitMultiplier(3.0f);
    f.Show();
    EXPECT_FLOAT_EQ(f.card->pattern->PixelsPerUnitMultiplier(), 1.0f);
    // The name has to change along with the scale: under the name "2" DecorateButton would skip
    // the drawing and the multiplier would stay at 1.
    pack->packName = "3";
    pack->patternScale = 2.5f;
    f.card->DecorateButton();
    EXPECT_FLOAT_EQ(f.card->pattern->PixelsPerUnitMultiplier(), 2.5f);
}

TEST(ActiveBookButton, RedrawsOnlyForAnotherPackName) {
    CardFixture f;
    auto pack = Pack("1", 0.25f);
    f.state.continuePackData = pack;
    f.Show();
    // New progress under the same pack name is not drawn, so the text keeps "% 25" although 0.5
    // would read "% 50".
    pack->packProgress = 0.5f;
    f.card->DecorateButton();
    EXPECT_EQ(f.card->bookProgress->Text(), "% 25");
    f.state.continuePackData = Pack("2", 0.5f);
    f.card->DecorateButton();
    EXPECT_EQ(f.card->bookTitle->Text(), "Paket 2");
    EXPECT_EQ(f.card->bookProgress->Text(), "% 50");
}

TEST(ActiveBookButton, NoContinuePackLogsAndKeepsTheLook) {
    CardFixture f;
    f.state.continuePackData = Pack("1", 0.25f);
    f.Show();
    // With nothing to continue, DecorateButton logs the error and leaves the labels alone, so the
    // title of the earlier pack remains.
    f.state.continuePackData = nullptr;
    f.card->DecorateButton();
    EXPECT_TRUE(f.h.Log().Contains("[ERROR] pack not found!"));
    EXPECT_EQ(f.card->bookTitle->Text(), "Paket 1");
}

TEST(ActiveBookRecorders, PositionAndPatternGoBothWays) {
    CardFixture f;
    auto pack = Pack("1", 0.0f);
    Engine::Object& o = f.h.World().CreateObject("Recorders");
    auto& position = o.AddComponent<ActiveBookButtonPosRecorder>();
    position.iconImage = f.card->bookImage;
    auto& patternRecorder = o.AddComponent<ActiveBookPatternRecorder>();
    patternRecorder.puzzlePackData = pack;
    patternRecorder.sliderBack = f.card->sliderBackImage;
    patternRecorder.buttonBack = f.card->buttonBack;
    patternRecorder.pattern = f.card->pattern;
    patternRecorder.activeBookButtonPosRecorder = position;

    // LoadPattern hands its pack to the position recorder, which was given none above, and the
    // book image gets its sprite and place in the same call. SavePosition below depends on that
    // pack, so loading comes first.
    patternRecorder.LoadPattern();
    EXPECT_EQ(position.puzzlePackData, pack);
    EXPECT_TRUE(f.card->bookImage->Sprite());
    EXPECT_EQ(f.card->bookImage->Transform().AnchoredPosition(), Engine::Vec2(10.0f, 40.0f));
    EXPECT_FLOAT_EQ(f.card->pattern->PixelsPerUnitMultiplier(), 1.0f);
    EXPECT_EQ(f.card->buttonBack->Color(), pack->darkColor);

    // These values differ from the loaded ones, so the checks on the pack can pass only if saving
    // copied them back.
    f.card->bookImage->Transform().SetAnchoredPosition({5.0f, 6.0f});
    f.card->bookImage->Transform().SetSize({300.0f, 400.0f});
    f.card->pattern->SetPixelsPerUnitMultiplier(2.0f);
    f.card->buttonBack->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    position.SavePosition();
    patternRecorder.SavePattern();
    EXPECT_FLOAT_EQ(pack->activePosX, 5.0f);
    EXPECT_FLOAT_EQ(pack->activePosY, 6.0f);
    EXPECT_FLOAT_EQ(pack->activeWidth, 300.0f);
    EXPECT_FLOAT_EQ(pack->activeHeight, 400.0f);
    EXPECT_FLOAT_EQ(pack->patternScale, 2.0f);
    // The sprite was not replaced, so saving has to arrive at the same resource path it was loaded
    // from.
    EXPECT_EQ(pack->pattern, "Sprites/Packs/pattern_1");
    EXPECT_EQ(pack->darkColor, Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

}  // namespace
