/*
 * Compares frames redrawn in part with frames drawn whole, pixel by pixel, through a twin renderer
 * that keeps a bitmap of each kind. Scene sets up one of each drawable thing on a 540 x 960 screen
 * and draws a first frame. Each Step then makes one change, a frame follows, and the test asks the
 * twin whether the frame was partial and whether the bitmaps differ. The first test runs its steps
 * on one shared Scene, so their order matters; the second lists the changes that must give a whole
 * frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ImageMask.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/WorldLabel.h"
#include "tests/platform/ui/UiFixture.h"
#include "tests/support/TwinRenderer.h"

namespace {

constexpr const char* kStarSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
<path d="M32 4 L40 24 L62 24 L44 38 L51 60 L32 46 L13 60 L20 38 L2 24 L24 24 Z" fill="#ffffff"/></svg>)";
constexpr const char* kCircleSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
<circle cx="50" cy="50" r="50" fill="#000"/></svg>)";

// A small screen with one of everything a frame holds: world tiles through a camera, rounded panels,
// texts, a sprite, a clipped list, a circle mask with a cut-out, a faded group and a hidden popup.
struct Scene {
    // The twin's bitmaps must have the size of the fixture's screen below. Positions and sizes in
    // the scene are in 1080 x 1920 canvas units, so a 500 x 300 box covers 250 x 150 pixels.
    Scene() : twin(540, 960) {
        f.renderer->SetRenderer(&twin);
        Engine::World& w = f.h.World();
        back = &f.Box("Back", {0, 0}, {1080, 1920});
        ImageOf(back).SetColor({0.95f, 0.94f, 0.9f, 1});

        Engine::Object& cam = w.CreateObject("Camera");
        camera = &cam.AddComponent<UI::Camera>();
        camera->SetPosition({1, 1, -10});
        camera->SetOrthographicSize(2.0f);
        // The camera gets the top 30% of the screen, 540 x 288 pixels. The orthographic size is
        // half the height, so 4 world units fill 288 pixels: 72 pixels to a unit.
        camera->SetViewport({0, 0.7f, 1, 0.3f});
        camera->SetBackgroundColor({0.9f, 0.92f, 0.96f, 1});
        for (int i = 0; i < 9; ++i) {
            Engine::Object& tile = w.CreateObject("Tile", nullptr);
            // A 3 x 3 grid at 0 to 2 on both axes, centred on the camera at (1, 1). Index 4 is the
            // middle tile with the letter E.
            tile.Transform().SetLocalPosition({float(i % 3), float(i / 3), 0});
            tile.Transform().SetSizeDelta({1, 1});
            auto& sr = tile.AddComponent<UI::SpriteRenderer>();
            // Smaller than the spacing of 1, which leaves a gap of 0.1 between tiles where the
            // camera's background shows.
            sr.SetSize({0.9f, 0.9f});
            sr.SetCornerRadius(0.15f);
            sr.SetSortingLayerName("Cells");
            auto& label = tile.AddComponent<UI::WorldLabel>();
            label.SetText(std::string(1, char('A' + i)));
            label.SetFontSize(0.5f);
            label.SetColor({0.1f, 0.1f, 0.2f, 1});
            label.SetSortingLayerName("Cells");
            label.SetAlignment(Render::TextAlign::Center, Render::TextVerticalAlign::Middle);
            tiles.push_back(&sr);
            tileLabels.push_back(&label);
        }

        card = &f.Box("Card", {-200, 200}, {500, 300});
        card->GetComponent<UI::Image>()->SetColor({0.2f, 0.3f, 0.6f, 1});
        card->GetComponent<UI::Image>()->SetCornerRadius(40);
        title = &Text(*card, "Günün Bulmacası", 48);

        star = &f.Box("Star", {250, 250}, {200, 200});
        star->GetComponent<UI::Image>()->SetSprite(Render::Sprite::FromSvg(kStarSvg, "star"));
        star->GetComponent<UI::Image>()->SetColor({1, 0.8f, 0.2f, 1});

        viewport = &f.Box("Viewport", {0, -250}, {800, 300});
        viewport->AddComponent<UI::RectMask>();
        content = &f.Make("Content", viewport);
        content->Transform().SetFixed({0.5f, 0.5f}, {800, 600});
        for (int i = 0; i < 5; ++i) {
            // Rows sit at 240, 120, 0, -120 and -240, each 100 tall. The viewport shows -150 to
            // 150 of the content at first, so rows 1 and 3 are cut by its edges and rows 0 and 4
            // lie outside.
            Engine::Object& row = f.Box("Row", {0, 240.0f - 120.0f * float(i)}, {760, 100}, content);
            row.GetComponent<UI::Image>()->SetColor({0.8f, 0.85f, 0.9f - 0.1f * float(i), 1});
            row.GetComponent<UI::Image>()->SetCornerRadius(20);
            Text(row, "Satır " + std::to_string(i + 1), 40);
            rows.push_back(&row);
        }

        avatar = &f.Box("Avatar", {-250, -650}, {300, 300});
        avatar->GetComponent<UI::Image>()->SetSprite(Render::Sprite::FromSvg(kCircleSvg, "circle"));
        avatar->AddComponent<UI::ImageMask>();
        picture = &f.Box("Picture", {0, 0}, {300, 300}, avatar);
        picture->GetComponent<UI::Image>()->SetColor({0.9f, 0.4f, 0.3f, 1});
        picture->Transform().SetLocalRotationZ(15);
        cutout = &f.Box("Cutout", {60, 60}, {90, 90}, avatar);
        cutout->GetComponent<UI::Image>()->SetInvertedMask(true);

        fade = &f.Box("Fade", {250, -650}, {300, 300});
        fade->GetComponent<UI::Image>()->SetColor({0.3f, 0.6f, 0.3f, 1});
        group = &fade->AddComponent<UI::CanvasGroup>();
        Text(*fade, "Yarı saydam", 40);

        // Right after a clip of its own shape and place: moved inside it, it draws with the same transform.
        Engine::Object& window = f.Box("Window", {0, 0}, {400, 160});
        window.AddComponent<UI::RectMask>();
        ImageOf(&window).SetColor({0.7f, 0.7f, 0.75f, 1});
        f.Box("Pane", {0, 0}, {200, 100}, &window);
        // Covers x from -50 to 250 and y from -60 to 140, while the window covers -200 to 200 and
        // -80 to 80. Inside the window's clip it loses a strip on the right and one at the top.
        // The window is centred on the canvas, so (100, 40) means the same place under either
        // parent.
        stray = &f.Box("Stray", {100, 40}, {300, 200});
        ImageOf(stray).SetColor({0.2f, 0.2f, 0.2f, 0.8f});

        popup = &f.Box("Popup", {0, 0}, {700, 400});
        popup->GetComponent<UI::Image>()->SetColor({1, 1, 1, 0.9f});
        popup->GetComponent<UI::Image>()->SetCornerRadius(36);
        Text(*popup, "Tebrikler!", 64);
        // Built in full but hidden before the first frame, so a later step shows it with nothing
        // but SetActive.
        popup->SetActive(false);
        f.h.Frame();
    }
    // Detaches the twin before the members go. The twin is declared after the fixture and so is
    // destroyed first, while the fixture's renderer would still point to it.
    ~Scene() { f.renderer->SetRenderer(nullptr); }

    // The label stretches over its parent, so it moves and resizes with it. Long text can still
    // draw outside that box, which the overflow steps depend on.
    UI::Label& Text(Engine::Object& parent, const std::string& text, float size) {
        Engine::Object& o = f.Make("Label", &parent);
        o.Transform().SetStretch();
        auto& l = o.AddComponent<UI::Label>();
        l.SetText(text);
        l.SetFontSize(size);
        l.SetColor({0.05f, 0.05f, 0.1f, 1});
        l.SetAlignment(Render::TextAlign::Center, Render::TextVerticalAlign::Middle);
        l.SetRaycastTarget(false);
        return l;
    }
    // The object must carry an Image, as those made with Box do; the content object, made with
    // Make, has none.
    UI::Image& ImageOf(Engine::Object* o) { return *o->GetComponent<UI::Image>(); }

    UiTest::UiFixture f{540, 960};
    TestSupport::TwinRenderer twin;
    Engine::Object* back = nullptr;
    UI::Camera* camera = nullptr;
    std::vector<UI::SpriteRenderer*> tiles;
    std::vector<UI::WorldLabel*> tileLabels;
    Engine::Object* card = nullptr;
    UI::Label* title = nullptr;
    Engine::Object* star = nullptr;
    Engine::Object* viewport = nullptr;
    Engine::Object* content = nullptr;
    std::vector<Engine::Object*> rows;
    Engine::Object* avatar = nullptr;
    Engine::Object* picture = nullptr;
    Engine::Object* cutout = nullptr;
    Engine::Object* fade = nullptr;
    UI::CanvasGroup* group = nullptr;
    Engine::Object* stray = nullptr;
    Engine::Object* popup = nullptr;
};

// One named change to the scene. The text goes into the failure message, and the test itself runs
// the frame after the change.
struct Step {
    const char* what;
    std::function<void(Scene&)> change;
};

// Each change is drawn in part into one bitmap and whole into another, one after the other on the same
// screen, so every step also starts from what the steps before it left.
TEST(PartialRedraw, DrawsTheSamePixelsAsAWholeFrameAfterEveryChange) {
    const std::vector<Step> steps = {
        {"a panel moves",
         [](Scene& s) {
             s.card->Transform().SetAnchoredPosition({-150, 260});
         }},
        {"a row is recoloured",
         [](Scene& s) {
             s.ImageOf(s.rows[1]).SetColor({0.9f, 0.3f, 0.3f, 1});
         }},
        {"a popup appears over everything", [](Scene& s) { s.popup->SetActive(true); }},
        {"the popup goes", [](Scene& s) { s.popup->SetActive(false); }},
        {"the panel is drawn last, over the star",
         [](Scene& s) {
             // The card was created before the star and so was drawn beneath it. Now it comes last
             // and spans x -150 to 350 and y 100 to 400, over the star's 150 to 350 on both axes.
             s.card->SetAsLastSibling();
             s.card->Transform().SetAnchoredPosition({100, 250});
         }},
        {"the list scrolls inside its clip",
         [](Scene& s) {
             // Moves the rows up by 70 under a clip that stays put: row 4 comes partly into view,
             // and what leaves the clip must not be drawn outside it.
             s.content->Transform().SetAnchoredPosition({0, 70});
         }},
        {"a text grows past its box",
         [](Scene& s) {
             // At this length and size the text spills out of its 500 x 300 card, so the redrawn
             // area has to follow the drawn text, not the label's box.
             s.title->SetText("Günün bulmacası hazır: çözmeye başlamak için bir kareye dokun, sonra harfleri yaz");
             s.title->SetFontSize(60);
             s.title->SetWrapping(true);
         }},
        {"a text that overflows its box moves",
         [](Scene& s) {
             // Both the old and the new overflow must be redrawn; going by the card's box alone
             // would leave bits of old text behind.
             s.card->Transform().SetAnchoredPosition({60, 300});
         }},
        {"an item moves into a clip that cuts it",
         [](Scene& s) { s.stray->SetParent(s.f.h.World().FindByPath("Canvas/Window")); }},
        {"a group fades", [](Scene& s) { s.group->SetAlpha(0.45f); }},
        {"the masked picture turns", [](Scene& s) { s.picture->Transform().SetLocalRotationZ(40); }},
        {"the mask moves",
         [](Scene& s) {
             s.avatar->Transform().SetAnchoredPosition({-220, -600});
         }},
        {"the cut-out moves",
         [](Scene& s) {
             // The old hole has to fill with the picture again and the new one has to open, though
             // the picture itself has not changed.
             s.cutout->Transform().SetAnchoredPosition({-50, 20});
         }},
        {"the list's clip grows",
         [](Scene& s) {
             // The content stays centred and does not change, yet 30 more units of it appear above
             // and below, so a new clip alone must cause a redraw.
             s.viewport->Transform().SetSizeDelta({840, 360});
         }},
        {"a tile is recoloured and its letter changes",
         [](Scene& s) {
             s.tiles[4]->SetColor({0.3f, 0.4f, 0.8f, 1});
             s.tileLabels[4]->SetText("Ş");
         }},
        {"a row is destroyed", [](Scene& s) { s.f.h.World().Destroy(*s.rows[3]); }},
        {"a row is hidden and another one shown in its place",
         [](Scene& s) {
             // Row 2 sat at y = 0 and row 4 takes that place, so one area both loses and gains an
             // item. Row 3 was destroyed in the step before and its pointer stays in the list, so
             // no later step may use it.
             s.rows[2]->SetActive(false);
             s.rows[4]->Transform().SetAnchoredPosition({0, 0});
         }},
        {"the sprite changes colour and size",
         [](Scene& s) {
             s.ImageOf(s.star).SetColor({0.2f, 0.7f, 0.9f, 1});
             s.star->Transform().SetSizeDelta({160, 160});
         }},
        {"the camera looks elsewhere",
         [](Scene& s) {
             // Shifts the whole grid left by 0.3 units, about 22 pixels, although no tile has
             // moved. It still touches only the camera's part of the screen.
             s.camera->SetPosition({1.3f, 1, -10});
         }},
    };
    Scene s;
    // Stops here if the first frame already differs, since no step could then be blamed for a
    // mismatch.
    ASSERT_EQ(s.twin.Difference(), "");
    for (const Step& step : steps) {
        step.change(s);
        s.f.h.Frame();
        // Without this check, a renderer that drew each frame whole would pass the pixel
        // comparison with no partial drawing tested.
        EXPECT_TRUE(s.twin.LastWasDamage()) << step.what << ": drawn whole";
        EXPECT_EQ(s.twin.Difference(), "") << step.what;
    }
}

// A redraw request, a new clear colour or a new size gives a whole frame; so does a change that covers
// most of the screen.
TEST(PartialRedraw, DrawsWholeFramesWhenThePixelsBeforeCannotServe) {
    Scene s;
    const std::vector<Step> steps = {
        {"a redraw is requested",
         [](Scene& sc) {
             sc.f.renderer->RequestRedraw();
             // A small change goes along with the request. It covers too little of the screen to
             // call for a whole frame, so the request has to be the cause.
             sc.ImageOf(sc.rows[0]).SetColor({0.5f, 0.5f, 0.5f, 1});
         }},
        {"the clear colour changes",
         [](Scene& sc) {
             // The row's red goes from 0.5 to 0.6 here, so this step too brings a change of its
             // own beside the new clear colour.
             sc.f.renderer->SetClearColor({0.2f, 0, 0, 1});
             sc.ImageOf(sc.rows[0]).SetColor({0.6f, 0.5f, 0.5f, 1});
         }},
        {"the background changes colour",
         [](Scene& sc) {
             // Needs no request: the background box is as large as the canvas, so the changed area
             // is the whole screen.
             sc.ImageOf(sc.back).SetColor({0.9f, 0.9f, 1, 1});
         }},
    };
    for (const Step& step : steps) {
        step.change(s);
        s.f.h.Frame();
        EXPECT_FALSE(s.twin.LastWasDamage()) << step.what;
        EXPECT_EQ(s.twin.Difference(), "") << step.what;
    }
}

}  // namespace
