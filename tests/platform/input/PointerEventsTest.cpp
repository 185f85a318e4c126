/*
 * Checks the path from queued finger, key and back input to the handlers that receive it. A test
 * places boxes on a canvas or a tile in the world, feeds one input step per frame, and compares
 * the recorded events, in order, with the expected list. Canvas hits are settled by stacking,
 * masks and groups, while world taps also go through the camera and its viewport. The last tests
 * skip the hit testing and read touch phases, input actions and the key hook straight from the
 * input system.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/TapArea.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using Engine::Vec2;

// Writes every pointer event it gets as "name:event".
class Recorder : public Engine::Component, public UI::PointerHandler {
    ENGINE_COMPONENT(Recorder)
public:
    Recorder() = default;
    Recorder(std::vector<std::string>* log, std::uint32_t mask) : log_(log), mask_(mask) {}
    std::uint32_t HandledPointerEvents() const override { return mask_; }
    void OnPointerEnter(const UI::PointerEventData&) override { Add("enter"); }
    void OnPointerExit(const UI::PointerEventData&) override { Add("exit"); }
    void OnPointerDown(const UI::PointerEventData&) override { Add("down"); }
    void OnPointerUp(const UI::PointerEventData&) override { Add("up"); }
    void OnPointerClick(const UI::PointerEventData&) override { Add("click"); }
    void OnBeginDrag(const UI::PointerEventData&) override { Add("begindrag"); }
    void OnDrag(const UI::PointerEventData&) override { Add("drag"); }
    void OnEndDrag(const UI::PointerEventData&) override { Add("enddrag"); }

private:
    // Needs a log: a default-built recorder has none, but its mask of 0 also claims no events.
    void Add(const char* e) { log_->push_back(GetObject().Name() + ":" + e); }
    std::vector<std::string>* log_ = nullptr;
    std::uint32_t mask_ = 0;
};

// Screen points of canvas positions (1080 x 1920 canvas on a 1080 x 1920 screen: centre origin).
Vec2 At(float x, float y) { return {540 + x, 960 + y}; }

struct PointerFixture : UiTest::UiFixture {
    PointerFixture() { input = Input::InputSystem::Install(h.World()); }
    Engine::Object& Button(const std::string& name, Vec2 center, std::uint32_t mask = UI::AllPointerEvents,
                           Engine::Object* parent = nullptr) {
        Engine::Object& o = Box(name, center, {100, 100}, parent);
        o.AddComponent<Recorder>(&log, mask);
        return o;
    }
    // Queues the input and runs one frame, so a Down followed by an Up spans two frames.
    void Down(Vec2 p) { input->FingerDown(0, p), h.Frame(); }
    void Move(Vec2 p) { input->FingerMove(0, p), h.Frame(); }
    void Up(Vec2 p) { input->FingerUp(0, p), h.Frame(); }
    std::shared_ptr<Input::InputSystem> input;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST(PointerEvents, TapGivesEnterDownUpClickExitInOrder) {
    PointerFixture f;
    f.Button("A", {0, 0});
    f.Down(At(0, 0));
    // Released 5 px from the press, yet still a click: small movement does not spoil a tap.
    f.Up(At(5, 0));
    EXPECT_EQ(f.log, (Log{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
}

TEST(PointerEvents, ReleasedElsewhereGivesUpToThePressedObjectButNoClick) {
    PointerFixture f;
    f.Button("A", {0, 0}, UI::PointerDown | UI::PointerUp | UI::PointerClick);
    f.Button("B", {300, 0}, UI::PointerDown | UI::PointerUp | UI::PointerClick);
    f.Down(At(0, 0));
    f.Move(At(300, 0));
    f.Up(At(300, 0));
    // The release goes to A, where the press began, although the pointer is over B by then. B gets
    // neither up nor click, because it never had the down.
    EXPECT_EQ(f.log, (Log{"A:down", "A:up"}));
}

TEST(PointerEvents, EnterAndExitFollowAHeldPointerAcrossKeys) {
    PointerFixture f;
    f.Button("K1", {0, 0}, UI::PointerEnter | UI::PointerExit | UI::PointerDown | UI::PointerUp);
    f.Button("K2", {100, 0}, UI::PointerEnter | UI::PointerExit | UI::PointerDown | UI::PointerUp);
    f.Down(At(0, 0));
    f.Move(At(100, 0));
    f.Move(At(300, 0));
    f.Up(At(300, 0));
    // K1 covers x from -50 to 50 and K2 from 50 to 150, so x = 300 hits neither. Enter and exit
    // follow the pointer, but up still goes to K1, after both exits, because the press began
    // there.
    EXPECT_EQ(f.log, (Log{"K1:enter", "K1:down", "K1:exit", "K2:enter", "K2:exit", "K1:up"}));
}

TEST(PointerEvents, HandlerIsFoundOnTheNearestAncestorAndMovingInsideItSendsNothing) {
    PointerFixture f;
    Engine::Object& button =
        f.Button("Button", {0, 0}, UI::PointerEnter | UI::PointerExit | UI::PointerDown | UI::PointerUp | UI::PointerClick);
    // Neither child has a handler, so hits on both resolve to Button. Crossing from one to the
    // other therefore raises no exit or enter, and press and release still share one target, which
    // makes it a click.
    f.Box("Label", {-20, 0}, {40, 40}, &button);
    f.Box("Icon", {20, 0}, {40, 40}, &button);
    f.Down(At(-20, 0));
    f.Move(At(20, 0));
    f.Up(At(20, 0));
    EXPECT_EQ(f.log, (Log{"Button:enter", "Button:down", "Button:up", "Button:click", "Button:exit"}));
}

TEST(PointerEvents, TopmostTargetWinsAndRaycastTargetOffLetsTapsThrough) {
    PointerFixture f;
    f.Button("Below", {0, 0}, UI::PointerClick);
    // Same place and size as Below but created later, so it lies in front and takes the first tap
    // alone.
    Engine::Object& cover = f.Button("Cover", {0, 0}, UI::PointerClick);
    f.Down(At(0, 0));
    f.Up(At(0, 0));
    cover.GetComponent<UI::Image>()->SetRaycastTarget(false);
    f.Down(At(0, 0));
    f.Up(At(0, 0));
    EXPECT_EQ(f.log, (Log{"Cover:click", "Below:click"}));
}

TEST(PointerEvents, CanvasGroupsBlockOrPassAsFlagged) {
    PointerFixture f;
    f.Button("Below", {0, 0}, UI::PointerClick);
    Engine::Object& overlay = f.Make("Overlay");
    overlay.Transform().SetStretch();
    auto& group = overlay.AddComponent<UI::CanvasGroup>();
    f.Button("Dialog", {0, 0}, UI::PointerClick, &overlay);

    // The group stays non-interactable for the rest of the test, so the second half shows that
    // blocking is a separate flag: the dialog remains deaf, and only the tap's way to Below opens.
    group.SetInteractable(false);  // still in front, but deaf
    f.Down(At(0, 0));
    f.Up(At(0, 0));
    EXPECT_TRUE(f.log.empty());

    group.SetBlocksRaycasts(false);  // lets taps through to what lies below
    f.Down(At(0, 0));
    f.Up(At(0, 0));
    EXPECT_EQ(f.log, (Log{"Below:click"}));
}

TEST(PointerEvents, RectMaskClipsHitsOnItsChildren) {
    PointerFixture f;
    Engine::Object& viewport = f.Box("Viewport", {0, 0}, {200, 200});
    viewport.AddComponent<UI::RectMask>();
    viewport.GetComponent<UI::Image>()->SetRaycastTarget(false);
    // The button spans x from 50 to 150 and the viewport ends at 100. The tap at 120 is on the
    // button but clipped, while the one at 80 is inside both, hence a single click.
    f.Button("Inside", {100, 0}, UI::PointerClick, &viewport);  // half outside the viewport
    f.Down(At(120, 0));
    f.Up(At(120, 0));
    f.Down(At(80, 0));
    f.Up(At(80, 0));
    EXPECT_EQ(f.log, (Log{"Inside:click"}));
}

TEST(PointerEvents, DragPastTheThresholdGoesToTheDragHandlerAndCancelsTheClick) {
    PointerFixture f;
    Engine::Object& list = f.Box("List", {0, 0}, {600, 600});
    list.AddComponent<Recorder>(&f.log, UI::BeginDrag | UI::Drag | UI::EndDrag);
    f.Button("Cell", {0, 0}, UI::PointerDown | UI::PointerUp | UI::PointerClick, &list);
    f.Down(At(0, 0));
    f.Move(At(0, 5));  // under the threshold: nothing yet
    // Cell does not handle drags, so its ancestor List gets them. Cell is sent its up between the
    // begin and the first drag, before the finger lifts, so it is not left pressed, and no click
    // follows the release.
    f.Move(At(0, 40));
    f.Up(At(0, 40));
    EXPECT_EQ(f.log, (Log{"Cell:down", "List:begindrag", "Cell:up", "List:drag", "List:enddrag"}));
}

TEST(PointerEvents, DisabledComponentGetsNoEvents) {
    PointerFixture f;
    Engine::Object& a = f.Button("A", {0, 0}, UI::PointerClick);
    a.GetComponent<Recorder>()->SetEnabled(false);
    f.Down(At(0, 0));
    f.Up(At(0, 0));
    EXPECT_TRUE(f.log.empty());
}

// The tap callback captures this, so the fixture must stay at the address where it was built.
struct WorldFixture : PointerFixture {
    WorldFixture() {
        Engine::Object& camObj = h.World().CreateObject("Main Camera");
        camera = &camObj.AddComponent<UI::Camera>();
        camera->SetPosition({0, 0, -10});
        camera->SetOrthographicSize(5);  // 1920 px = 10 units: 192 px per unit
        Engine::Object& tile = h.World().CreateObject("Tile");
        auto& area = tile.AddComponent<UI::TapArea>();
        area.SetArea({0, 0}, {1, 1});
        area.OnTap.Add([this] { ++taps; });
    }
    UI::Camera* camera = nullptr;
    int taps = 0;
};

TEST(TapArea, TapThroughTheCameraAndPanOrPinchIsNoTap) {
    WorldFixture f;
    f.Down(At(50, 50));
    f.Up(At(50, 50));
    EXPECT_EQ(f.taps, 1);

    f.Down(At(0, 0));  // a pan
    f.Move(At(0, 60));
    // The finger is back where it started and never left the area (60 px against a half width of
    // 96), so the movement in between is what rules out the tap.
    f.Up(At(0, 0));
    EXPECT_EQ(f.taps, 1);

    f.Down(At(0, 0));  // a pinch: a second finger lands
    // The first finger does not move at all here; the second one landing is enough to cancel its
    // tap.
    f.input->FingerDown(1, At(300, 300));
    f.h.Frame();
    f.input->FingerUp(1, At(300, 300));
    f.Up(At(0, 0));
    EXPECT_EQ(f.taps, 1);

    f.Down(At(150, 0));  // outside the 1 x 1 area (96 px half width)
    f.Up(At(150, 0));
    EXPECT_EQ(f.taps, 1);
}

TEST(TapArea, InterfaceInFrontTakesTheTapAndViewportLimitsHits) {
    WorldFixture f;
    f.Button("Panel", {0, 0}, UI::PointerClick);
    f.Down(At(0, 0));
    f.Up(At(0, 0));
    EXPECT_EQ(f.taps, 0);
    EXPECT_EQ(f.log, (Log{"Panel:click"}));

    // Hides Panel, which would otherwise go on covering the middle of the canvas.
    f.canvasObject->SetActive(false);
    f.camera->SetViewport({0, 0.6f, 1, 0.4f});  // the tile is now at the viewport's centre, high on screen
    const Vec2 tileOnScreen = f.camera->WorldToScreenPoint({0, 0, 0});
    // The viewport starts at 0.6 of the height and is 0.4 high, so its centre is at 0.6 + 0.4 / 2
    // = 0.8, or 1536 px. Its lower edge is at 1152 px, above the screen's middle at 960, so the
    // first tap misses.
    EXPECT_FLOAT_EQ(tileOnScreen.y, 1920 * 0.8f);
    f.Down(At(0, 0));  // the middle of the screen is below the viewport now
    f.Up(At(0, 0));
    f.Down(tileOnScreen);
    f.Up(tileOnScreen);
    EXPECT_EQ(f.taps, 1);
}

TEST(Touches, PhasesPerFrameForFingerZeroAndOne) {
    PointerFixture f;
    // Reads the phase afresh on each call, so the same expression gives the state after the latest
    // frame.
    auto phase = [&](int i) { return f.input->Touch(i).phase; };
    f.input->FingerDown(0, {100, 100});
    f.h.Frame();
    EXPECT_EQ(phase(0), Input::TouchPhase::Began);
    EXPECT_EQ(phase(1), Input::TouchPhase::None);
    f.h.Frame();
    EXPECT_EQ(phase(0), Input::TouchPhase::Stationary);
    f.input->FingerMove(0, {120, 100});
    f.input->FingerDown(1, {300, 100});
    f.h.Frame();
    EXPECT_EQ(phase(0), Input::TouchPhase::Moved);
    EXPECT_EQ(phase(1), Input::TouchPhase::Began);
    EXPECT_EQ(f.input->ActiveFingerCount(), 2);
    EXPECT_EQ(f.input->Touch(0).position, (Vec2{120, 100}));
    f.input->FingerUp(0, {120, 100});
    f.h.Frame();
    EXPECT_EQ(phase(0), Input::TouchPhase::Ended);
    f.h.Frame();
    // Ended lasts for one frame and then the slot is empty. Finger 1 is still held, so one active
    // finger remains.
    EXPECT_EQ(phase(0), Input::TouchPhase::None);
    EXPECT_EQ(f.input->ActiveFingerCount(), 1);

    // Down and up queued within one frame still show Began, then Ended.
    f.input->FingerDown(0, {1, 1});
    // Began and Ended are each given a frame of their own, so code that polls once per frame
    // cannot miss a quick tap.
    f.input->FingerUp(0, {1, 1});
    f.h.Frame();
    EXPECT_EQ(phase(0), Input::TouchPhase::Began);
    f.h.Frame();
    EXPECT_EQ(phase(0), Input::TouchPhase::Ended);
}

TEST(InputAction, TouchBindingsAndBackAction) {
    PointerFixture f;
    Input::InputAction position("<Touchscreen>/touch0/position");
    Input::InputAction phase("<Touchscreen>/touch0/phase");
    // Both actions are enabled before the touch is queued.
    position.Enable();
    phase.Enable();
    f.input->FingerDown(0, {10, 20});
    f.h.Frame();
    EXPECT_EQ(position.ReadVector2(), (Vec2{10, 20}));
    EXPECT_EQ(phase.ReadTouchPhase(), Input::TouchPhase::Began);

    int backs = 0;
    auto sub = f.input->BackAction().OnPerformed.Add([&] { ++backs; });
    f.input->Back();
    f.h.Frame();
    EXPECT_EQ(backs, 0);  // not enabled
    f.input->BackAction().Enable();
    f.input->Back();
    f.h.Frame();
    // The press made while the action was off is not kept for later: the count is 1, not 2.
    EXPECT_EQ(backs, 1);
}

TEST(KeyHook, KeysReachTheHookAndDebugQueryIsOffByDefault) {
    PointerFixture f;
    std::vector<std::string> keys;
    Engine::ScopedSubscription sub = f.input->OnKey.Add([&](const std::string& k) { keys.push_back(k); });
    f.input->Key("İ");
    f.input->Key("[backspace]");
    f.h.Frame();
    EXPECT_EQ(keys, (std::vector<std::string>{"İ", "[backspace]"}));
    f.input->Key("S");
    f.h.Frame();
    // The key was sent, but the query answers false until debug keys are switched on.
    EXPECT_FALSE(f.input->KeyDownThisFrame("S"));
    f.input->SetDebugKeysEnabled(true);
    f.input->Key("S");
    f.h.Frame();
    EXPECT_TRUE(f.input->KeyDownThisFrame("S"));
}

}  // namespace
