/*
 * Builds the objects that draw test adverts and switches them on and off for LocalAdNetwork.
 * Create makes both panels hidden, and the show methods then activate them. Control runs both
 * ways: the network calls show and hide, while OnUpdate and OnPointerClick pass frame time and
 * taps back through the weak network_, doing nothing once the network is gone.
 */
#include "platform/services/AdOverlay.h"

#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Services {

namespace {

constexpr float StandardBannerWidth = 840.0f;

// Makes a coloured child of parent with a stretched, centred text inside it, and returns it
// inactive, so it stays hidden until a show method activates it.
Engine::Object& MakePanel(Engine::Object& parent, std::string name, Engine::Color color, std::string_view text,
                          float fontSize) {
    Engine::Object& o = Engine::Object::Create(std::move(name), &parent);
    o.AddComponent<UI::Image>().SetColor(color);
    Engine::Object& t = Engine::Object::Create("Text", &o);
    t.Transform().SetStretch();
    auto& label = t.AddComponent<UI::Label>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(Render::TextAlign::Center, Render::TextVerticalAlign::Middle);
    label.SetWrapping(true);
    label.SetColor(Engine::Color::White());
    label.SetRaycastTarget(false);
    o.SetActive(false);
    return o;
}

}  // namespace

AdOverlay& AdOverlay::Create(std::weak_ptr<LocalAdNetwork> network) {
    Engine::World& world = Engine::World::Require();
    world.BeginBuild();
    Engine::Object& root = world.CreateObject("AdOverlay");
    root.SetFlags(Engine::HideAndDontSave);
    root.AddComponent<UI::Canvas>().SetSortingOrder(SortingOrder);
    root.AddComponent<UI::CanvasScaler>();
    auto& overlay = root.AddComponent<AdOverlay>();
    overlay.network_ = std::move(network);
    overlay.banner_ = &MakePanel(root, "Banner", {0.35f, 0.35f, 0.38f, 1.0f}, "Test reklamı", 48.0f);
    Engine::Object& panel =
        MakePanel(root, "Interstitial", {0.08f, 0.08f, 0.1f, 0.96f}, "Test reklamı\n\nKapatmak için dokunun", 64.0f);
    // Only this panel is stretched here; ShowBanner sets the strip's size and place on each call.
    panel.Transform().SetStretch();
    overlay.interstitial_ = &panel;
    root.MarkPersistent();
    world.EndBuild();
    return overlay;
}

void AdOverlay::ShowBanner(AdPosition position, AdSize size) {
    if (!banner_) return;
    Engine::RectTransform& t = banner_->Transform();
    const bool top = position == AdPosition::Top || position == AdPosition::TopLeft || position == AdPosition::TopRight;
    const bool bottom =
        position == AdPosition::Bottom || position == AdPosition::BottomLeft || position == AdPosition::BottomRight;
    // x and y serve as both pivot and anchor: 1 is right or top, 0 is left or bottom, and Center
    // matches no test, so it keeps 0.5 in both.
    const float y = top ? 1.0f : bottom ? 0.0f : 0.5f;
    float x = 0.5f;
    if (position == AdPosition::TopLeft || position == AdPosition::BottomLeft) x = 0.0f;
    if (position == AdPosition::TopRight || position == AdPosition::BottomRight) x = 1.0f;
    // Adaptive stretches only for Top, Bottom and Center; TopLeft with Adaptive still gets the
    // fixed 840 by 160 strip. The == is exact because x is only assigned 0, 0.5 or 1.
    const bool fullWidth = size == AdSize::Adaptive && x == 0.5f;
    t.SetPivot({x, y});
    if (fullWidth) {
        t.SetAnchors({0.0f, y}, {1.0f, y});
        t.SetSizeDelta({0.0f, BannerHeight});
    } else {
        t.SetAnchors({x, y}, {x, y});
        t.SetSizeDelta({StandardBannerWidth, BannerHeight});
    }
    // With pivot and anchor equal, a zero offset sets the strip flush with its edge or corner.
    t.SetAnchoredPosition({});
    banner_->SetActive(true);
}

void AdOverlay::HideBanner() {
    if (banner_) banner_->SetActive(false);
}

void AdOverlay::ShowInterstitial() {
    if (interstitial_) {
        interstitial_->SetAsLastSibling();
        interstitial_->SetActive(true);
    }
}

void AdOverlay::HideInterstitial() {
    if (interstitial_) interstitial_->SetActive(false);
}

bool AdOverlay::BannerVisible() const { return banner_ && banner_->ActiveSelf(); }

bool AdOverlay::InterstitialVisible() const { return interstitial_ && interstitial_->ActiveSelf(); }

// Does not hide the panel itself: the network must clear its showing state and post the caller's
// callback, and it calls HideInterstitial on the way.
void AdOverlay::OnPointerClick(const UI::PointerEventData&) {
    if (!InterstitialVisible()) return;
    if (auto net = network_.lock()) net->CloseInterstitial();
}

void AdOverlay::OnUpdate() {
    if (auto net = network_.lock()) net->Tick(GetWorld()->DeltaTime());
}

}  // namespace Services
