/*
 * Checks the keyboard as a whole: how a layout becomes rows and keys with sizes, and how presses
 * become sent strings. Input arrives by three routes, namely Finger events on a key, PressKey or
 * computer keys, and touches at screen positions, and the results are read from w.values. The
 * shared state is activeKey and isKeyDown, which a finished press must leave cleared so that no
 * later lift sends a key again. Input given through w.input is followed by a frame before its
 * effect is checked.
 */
#include <gtest/gtest.h>

#include "tests/toolkit/keyboard/KeyboardFixture.h"

namespace {

using namespace KeyboardTests;

TEST(TavKeyboardTest, WidestRowFillsTheWidthAndOffsetsWidenTheTouchArea) {
    KeyboardWorld w;
    std::vector<KeyboardKey> first(10, Letter("A"));
    first[0] = Letter("Q");
    // The extra half unit widens only this key's touch area: the row still counts 10 units, while
    // the key itself becomes 1.5 x 106 = 159 wide.
    first[0].leftClickableOffset = 0.5f;
    w.Generate(Layout({first, std::vector<KeyboardKey>(9, Letter("B")), std::vector<KeyboardKey>(7, Letter("C"))}));
    EXPECT_FLOAT_EQ(w.keyboard->maxRowWidth, 10.0f);
    TavKeyboardKey& q = w.Key("Q");
    EXPECT_FLOAT_EQ(q.keyWidth, 1.5f);
    EXPECT_FLOAT_EQ(q.Transform().Width(), 159.0f);  // unit (1080 - 20) / 10 = 106
    // The left inset is the offset plus a margin of 4: 0.5 x 106 + 4 = 57. That leaves 159 - 57 -
    // 4 = 98 for the visible button.
    EXPECT_FLOAT_EQ(q.buttonImageObj->Transform().OffsetMin().x, 57.0f);
    EXPECT_FLOAT_EQ(q.buttonImageObj->Transform().OffsetMax().x, -4.0f);
    EXPECT_FLOAT_EQ(q.buttonImageObj->Transform().Width(), 98.0f) << "width x unit - 8";
    EXPECT_FLOAT_EQ(q.labelTransform->Transform().Width(), 159.0f);
    // The label keeps the key's width but is centred on the visible button, not on the touch area.
    const auto centreX = [](const Engine::Object& o) {
        return o.Transform().LocalPosition().x + o.Transform().LocalRect().Center().x;
    };
    // The button's centre lies 57 + 49 = 106 from the key's left edge and the key's own centre at
    // 79.5, so the label has to shift right by 26.5.
    EXPECT_FLOAT_EQ(centreX(*q.labelTransform), centreX(*q.buttonImageObj));
    EXPECT_FLOAT_EQ(centreX(*w.Key("A").labelTransform), centreX(*w.Key("A").buttonImageObj));
    EXPECT_EQ(w.keyboard->actualKeys.size(), 26u);
    EXPECT_EQ(w.keyboard->actualRows.size(), 3u);
}

TEST(TavKeyboardTest, RowWidthsCountSpacersButNotOffsets) {
    struct Case {
        std::vector<KeyboardKey> row;
        float expected;
    };
    KeyboardKey offset = Letter("X");
    offset.rightClickableOffset = 3.0f;
    std::vector<KeyboardKey> spaced(9, Letter("A"));
    spaced.insert(spaced.begin(), Spacer(0.5f));
    // Nine letters and a half spacer give 9.5; a letter and a 1.5 wide action key give 2.5, the
    // letter's offset of 3 being left out; a row without keys counts 0.
    const std::vector<Case> cases = {{spaced, 9.5f}, {{offset, Action("[backspace]", 1.5f)}, 2.5f}, {{}, 0.0f}};
    for (const Case& c : cases) {
        KeyboardWorld w;
        w.Generate(Layout({c.row}));
        EXPECT_FLOAT_EQ(w.keyboard->maxRowWidth, c.expected);
    }
}

TEST(TavKeyboardTest, GeneratingTwiceLeavesOneSetOfRowsAndKeys) {
    KeyboardWorld w;
    const auto layout = Layout({{Letter("A"), Letter("B")}, {Letter("C")}});
    w.Generate(layout);
    w.Generate(layout);
    EXPECT_EQ(w.keyboard->actualRows.size(), 2u);
    EXPECT_EQ(w.keyboard->actualKeys.size(), 3u);
    // The children are counted after a frame, by which time only the second set's two rows may
    // remain. The loop below would catch an entry still pointing at a key of the first set.
    w.harness.Frame();
    EXPECT_EQ(w.keyboard->GetObject().ChildCount(), 2u);
    for (const auto& key : w.keyboard->actualKeys) EXPECT_TRUE(key.IsAlive());
}

TEST(TavKeyboardTest, MissingTemplatesGiveNoRowsOrRowsWithoutKeys) {
    KeyboardWorld w;
    w.keyboard->keyPrefab.clear();
    w.Generate(Layout({{Letter("A")}, {Letter("B")}}));
    EXPECT_EQ(w.keyboard->actualRows.size(), 2u);
    EXPECT_TRUE(w.keyboard->actualKeys.empty());
    w.keyboard->rowPrefab.clear();
    // Runs again on the layout already set. The width is taken from that layout and not from
    // created rows, hence 1 even though no row exists.
    w.keyboard->GenerateKeyboard();
    EXPECT_TRUE(w.keyboard->actualRows.empty());
    EXPECT_FLOAT_EQ(w.keyboard->maxRowWidth, 1.0f) << "rows without a template still count";
}

TEST(TavKeyboardTest, TheKeyUnderTheFingerWhenLiftedIsSentOnce) {
    KeyboardWorld w;
    w.Generate(Layout({{Letter("A"), Letter("B"), Letter("C")}}));
    Finger f;
    f.Down(w.Key("A"));
    f.Move(&w.Key("B"));
    f.Up();
    EXPECT_EQ(w.values, std::vector<std::string>{"B"});
    f.Down(w.Key("C"));
    // A null target means the finger has left B's and every other key's area while still down.
    f.Move(nullptr);
    f.Up();
    EXPECT_EQ(w.values, std::vector<std::string>{"B"}) << "lifted off every key: nothing";
}

TEST(TavKeyboardTest, DownOnADisabledKeyThenSlidingOntoAnEnabledOneSendsIt) {
    KeyboardWorld w;
    w.Generate(Layout({{Letter("A"), Letter("B")}}));
    w.Key("A").SetDisabled(true);
    Finger f;
    f.Down(w.Key("A"));
    // The touch counts as down even though A is disabled; this is what lets B become the active
    // key when the finger slides onto it.
    EXPECT_TRUE(w.keyboard->isKeyDown);
    f.Move(&w.Key("B"));
    f.Up();
    EXPECT_EQ(w.values, std::vector<std::string>{"B"});
}

TEST(TavKeyboardTest, AKeyIsNeverSentAgainWithoutANewPress) {
    KeyboardWorld w;
    w.Generate(Layout({{Letter("A"), Letter("B")}}));
    w.Key("B").SetDisabled(true);
    Finger f;
    // Pressed on the computer's keyboard: no pointer leaves the key afterwards.
    EXPECT_TRUE(w.keyboard->PressKey("A"));
    // An active key left behind here would be sent a second time by the tap on the disabled key
    // below.
    EXPECT_EQ(w.keyboard->activeKey, nullptr);
    // A tap on a disabled key (quick mode) lifts the pointer with no key under it.
    f.Tap(w.Key("B"));
    EXPECT_FALSE(w.keyboard->PressKey("B"));
    f.Tap(w.Key("A"));
    // A stray lift after the tap has finished. The two expected entries are one from PressKey and
    // one from the tap, so this adds nothing.
    w.Key("A").OnPointerUp({});
    EXPECT_EQ(w.values, (std::vector<std::string>{"A", "A"}));
}

TEST(TavKeyboardTest, ComputerKeysPressTheKeyOfTheirValueWhileTheKeyboardIsEnabled) {
    KeyboardWorld w;
    w.Generate(Layout({{Letter("İ"), Letter("I"), Letter("Ş"), Spacer(1), Action("[backspace]")}}));
    w.Key("Ş").SetDisabled(true);
    for (const char* key : {"İ", "I", "Ş", "Q", "", "[backspace]", "[left]"}) w.input->Key(key);
    w.harness.Frame();
    EXPECT_EQ(w.values, (std::vector<std::string>{"İ", "I", "[backspace]", "[left]"}))
        << "a control key without an on-screen key goes through; a missing or disabled letter does not";
    w.Key("[backspace]").SetDisabled(true);
    w.input->Key("[backspace]");
    w.harness.Frame();
    EXPECT_EQ(w.values.size(), 4u) << "a disabled on-screen control key stays disabled";
    EXPECT_EQ(w.keyboard->activeKey, nullptr);
    EXPECT_FALSE(w.keyboard->isKeyDown);
    w.keyboard->SetEnabled(false);
    w.input->Key("I");
    w.harness.Frame();
    EXPECT_EQ(w.values.size(), 4u);
}

TEST(TavKeyboardTest, TapsOnTheScreenReachTheKeys) {
    KeyboardWorld w;
    // Uses the first layout loaded from the folder, which must contain all the keys named below,
    // with hold images for A and S.
    w.Generate(KeyboardLayout::LoadFolder().front());
    w.harness.Frame();
    for (const char* key : {"K", "E", "L", "İ", "M", "E", "[backspace]"}) w.TapOnScreen(w.Key(key));
    EXPECT_EQ(w.values, (std::vector<std::string>{"K", "E", "L", "İ", "M", "E", "[backspace]"}));
    const Engine::Vec2 a = *UI::ScreenGeometry::ScreenCenter(w.Key("A").GetObject());
    const Engine::Vec2 s = *UI::ScreenGeometry::ScreenCenter(w.Key("S").GetObject());
    // Finger 0 goes down, moves and lifts as one touch, with a frame after each step so that the
    // slide onto S is seen before the lift.
    w.input->FingerDown(0, a);
    w.harness.Frame();
    w.input->FingerMove(0, s);
    w.harness.Frame();
    EXPECT_TRUE(w.Key("S").ButtonHoldImageObj()->ActiveSelf());
    w.input->FingerUp(0, s);
    w.harness.Frame();
    EXPECT_EQ(w.values.back(), "S") << "slid from A to S";
    EXPECT_FALSE(w.Key("A").ButtonHoldImageObj()->ActiveSelf());
    EXPECT_FALSE(w.Key("S").ButtonHoldImageObj()->ActiveSelf());
}

TEST(TavKeyboardTest, ListenersRunInSubscriptionOrder) {
    KeyboardWorld w;
    w.Generate(Layout({{Letter("A")}}));
    std::vector<int> order;
    auto one = w.keyboard->OnKeyInput.Add([&](const std::string&) { order.push_back(1); });
    auto two = w.keyboard->OnKeyInput.Add([&](const std::string&) { order.push_back(2); });
    // One tap must add exactly one 1 and one 2, so this checks the number of calls as well as
    // their order.
    Finger().Tap(w.Key("A"));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(TavKeyboardTest, TheFirstKeyboardIsTheInstanceAndALaterOneDestroysItself) {
    KeyboardWorld w;
    EXPECT_EQ(TavKeyboard::Instance(), w.keyboard);
    // Held through a Ref so that its liveness can still be asked after the object has destroyed
    // itself.
    Engine::Ref<Engine::Object> second = w.harness.World().Instantiate(KeyboardTemplates::Keyboard, nullptr);
    w.harness.Frame();
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(TavKeyboard::Instance(), w.keyboard);
}

}  // namespace
