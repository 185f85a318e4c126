/*
 * Checks the build helpers by the objects they leave behind: rectangles placed in a parent, a
 * button assembled around a label, and an icon with no sprite. Each case gets a fresh WidgetWorld,
 * and the button's pointer handlers are called directly, so hit testing plays no part here.
 */
#include <gtest/gtest.h>

#include "tests/toolkit/widgets/WidgetFixture.h"
#include "toolkit/build/Build.h"

namespace {

using namespace WidgetTests;

struct Box {
    const char* name;
    void (*place)(Engine::Object&);
    Engine::Rect expected;  // in the 1000 x 2000 parent, pivot-relative as LocalRect gives it
};

TEST(BuildTest, PlacementsLandWhereTheirNamesSay) {
    const Box cases[] = {
        {"stretch inset", [](Engine::Object& o) { Build::Stretch(o, 10.0f); }, {-490.0f, -990.0f, 980.0f, 1980.0f}},
        {"place top right",
         [](Engine::Object& o) {
             Build::Place(o, {1.0f, 1.0f}, {100.0f, 50.0f}, {-20.0f, -30.0f});
         },
         {-100.0f, -50.0f, 100.0f, 50.0f}},
        {"top strip",
         [](Engine::Object& o) { Build::TopStrip(o, 100.0f, 200.0f, 40.0f); },
         {-460.0f, -200.0f, 920.0f, 200.0f}},
        {"bottom strip",
         [](Engine::Object& o) { Build::BottomStrip(o, 0.0f, 300.0f); },
         {-500.0f, 0.0f, 1000.0f, 300.0f}},
    };
    // The x and y are measured from the box's own pivot, so they reveal the pivot but not the
    // offset from the parent. Stretch by 10 leaves 1000 - 2 * 10 = 980 of width, and a centred
    // pivot puts x at -490. The top strip loses 40 on both sides, giving 920, while its 100 does
    // not show in the rectangle at all.
    for (const Box& c : cases) {
        WidgetWorld w;
        Engine::Object& parent = w.Make("Parent");
        parent.Transform().SetSizeDelta({1000.0f, 2000.0f});
        Engine::Object& o = Build::Child(parent, "Box");
        c.place(o);
        const Engine::Rect r = o.Transform().LocalRect();
        EXPECT_FLOAT_EQ(r.width, c.expected.width) << c.name;
        EXPECT_FLOAT_EQ(r.height, c.expected.height) << c.name;
        EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.name;
        EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.name;
    }
}

TEST(BuildTest, AButtonClicksAndKeepsItsThemedFaceUnderItsContent) {
    WidgetWorld w;
    int clicks = 0;
    w.Begin();
    Engine::Object& o = w.Make("Button");
    // The label is made before the button, so finding Face at index 0 below proves that it goes in
    // front of content already there.
    Build::TextChild(o, "Label", "Devam", {});
    auto& button = Build::Button(
        o, [&] { ++clicks; }, "popup_panel_toggle_selected", 20.0f);
    w.End();
    w.h.Frame();

    ASSERT_EQ(o.ChildCount(), 2u);
    EXPECT_EQ(o.Child(0)->Name(), "Face");
    EXPECT_EQ(o.Child(1)->Name(), "Label");
    // A label that caught raycasts would take the pointer in place of the button around it.
    EXPECT_FALSE(o.Child(1)->GetComponent<UI::Label>()->RaycastTarget());
    button.OnPointerDown(Pointer());
    button.OnPointerUp(Pointer());
    button.OnPointerClick(Pointer());
    EXPECT_EQ(clicks, 1);
    // The hit area stays clear whatever look the button shows.
    EXPECT_EQ(o.GetComponent<UI::Image>()->Color().a, 0.0f);
}

TEST(BuildTest, AnIconWithoutASpriteWaitsForOne) {
    WidgetWorld w;
    Engine::Object& o = w.Make("Icon");
    const UI::Image& image = Build::Icon(o, {});
    EXPECT_FALSE(image.Sprite());
    EXPECT_FALSE(image.RaycastTarget());
    EXPECT_TRUE(w.h.Log().Texts(Engine::LogLevel::Error).empty());
    EXPECT_TRUE(w.h.Log().Texts(Engine::LogLevel::Warning).empty());
}

}  // namespace
