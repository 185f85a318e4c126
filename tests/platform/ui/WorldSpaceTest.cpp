/*
 * Checks the world-space side of drawing: how a camera maps between pixels and world units, and in
 * which order sprites reach the renderer.
 */
#include <gtest/gtest.h>

#include "platform/ui/Camera.h"
#include "platform/ui/SpriteRenderer.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

TEST(Camera, ConvertsBetweenScreenAndWorldInsideItsViewport) {
    UiTest::UiFixture f(1080, 2400);
    auto& cam = f.h.World().CreateObject("Main Camera").AddComponent<UI::Camera>();
    cam.SetPosition({7, 5, -10});
    cam.SetOrthographicSize(5);
    EXPECT_FLOAT_EQ(cam.Aspect(), 0.45f);
    cam.SetViewport({0, 380.0f / 2400, 1, 1940.0f / 2400});
    EXPECT_FLOAT_EQ(cam.PixelRect().y, 380);
    EXPECT_FLOAT_EQ(cam.PixelHeight(), 1940);
    const Engine::Vec2 centre = cam.WorldToScreenPoint({7, 5, 0});
    EXPECT_FLOAT_EQ(centre.x, 540);
    // Screen y grows upwards from the bottom. The viewport starts at 380 and is 1940 tall, so the
    // camera's own position lands at 380 + 970 = 1350.
    EXPECT_FLOAT_EQ(centre.y, 380 + 970);
    const Engine::Vec3 top = cam.ScreenToWorldPoint({540, 380 + 1940});
    // The orthographic size is half the visible height, so the top edge lies at 5 + 5 = 10.
    EXPECT_FLOAT_EQ(top.y, 10);
    EXPECT_FLOAT_EQ(cam.Position().z, -10);
    cam.SetViewport({0, 0.5f, 1, -0.2f});
    EXPECT_FLOAT_EQ(cam.Viewport().height, 0.0f);  // clamped: draws nothing
}

TEST(SpriteRenderer, WorldDrawsByLayerThenOrderThenHierarchy) {
    UiTest::UiFixture f;
    // Keeps the canvas out of the frame, so the image commands read below come from the sprites.
    f.canvasObject->SetActive(false);
    f.h.World().CreateObject("Main Camera").AddComponent<UI::Camera>();
    // The red value serves as a tag that tells the sprites apart in the recorded commands.
    auto add = [&](const char* layer, int order, float r) {
        auto& s = f.h.World().CreateObject("S").AddComponent<UI::SpriteRenderer>();
        s.SetSortingLayerName(layer);
        s.SetSortingOrder(order);
        s.SetColor({r, 0, 0, 1});
    };
    add("Cells", 1, 0.1f);  // a selected tile above its neighbours
    add("Cells", 0, 0.2f);
    add("Default", 5, 0.3f);
    add("Cells", 0, 0.4f);
    f.h.Frame();
    std::vector<float> reds;
    for (const auto& c : f.counting.LastFrame().Commands())
        if (c.kind == Render::CommandKind::Image) reds.push_back(c.color.r);
    // The layer outweighs the order: Default with order 5 still comes before Cells. The two Cells
    // sprites with order 0 keep their creation order, 0.2 then 0.4, and order 1 comes last.
    EXPECT_EQ(reds, (std::vector<float>{0.3f, 0.2f, 0.4f, 0.1f}));
}

}  // namespace
