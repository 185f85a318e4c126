#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/services/AdPosition.h"
#include "platform/ui/PointerHandler.h"

namespace Services {

class LocalAdNetwork;

// The local advert network's drawing: a persistent canvas above every other one, with the banner
// strip and the interstitial panel; taps anywhere on the panel close the interstitial. It steps the
// network's timers every frame and holds the network weakly.
class AdOverlay : public Engine::Component, public UI::PointerHandler {
    ENGINE_COMPONENT(AdOverlay)
public:
    static constexpr int SortingOrder = 32000;
    static constexpr float BannerHeight = 160.0f;

    // Builds the overlay objects in the current world.
    static AdOverlay& Create(std::weak_ptr<LocalAdNetwork> network);

    void ShowBanner(AdPosition position, AdSize size);
    void HideBanner();
    void ShowInterstitial();
    void HideInterstitial();
    bool BannerVisible() const;
    bool InterstitialVisible() const;

    std::uint32_t HandledPointerEvents() const override { return UI::PointerClick; }
    void OnPointerClick(const UI::PointerEventData&) override;

protected:
    void OnUpdate() override;

private:
    std::weak_ptr<LocalAdNetwork> network_;
    Engine::Ref<Engine::Object> banner_;
    Engine::Ref<Engine::Object> interstitial_;
};

}  // namespace Services
