/*
 * Paints one pack card and routes its tap by the pack's lock. SetData copies the lock and id into
 * the card, and OnClick goes by those copies, so a later change to the pack takes effect here only
 * with the next SetData. The manager must be set through Initialize before a tap can do more than
 * log.
 */
#include "menus/PackCellViewItem.h"

#include "platform/log/Log.h"
#include "toolkit/theme/SpriteResource.h"

namespace Crossword::UI {

namespace {

std::shared_ptr<const Render::Sprite> LoadSprite(const std::string& path) {
    // No path means a null sprite; SetData sets it all the same, so a reused card doesn't keep the
    // previous pack's picture.
    if (path.empty()) return nullptr;
    return TavTools::TavTheme::SpriteResource::Load(path);
}

// A quarter of the way to opaque black, alpha included.
Engine::Color Darker(Engine::Color c) {
    // With t at 0.25 a red of 0.8 becomes 0.6, and an alpha of 0.5 becomes 0.625.
    constexpr float t = 0.25f;
    return {c.r + (0.0f - c.r) * t, c.g + (0.0f - c.g) * t, c.b + (0.0f - c.b) * t, c.a + (1.0f - c.a) * t};
}

}  // namespace

void PackCellViewItem::SetData(const PackRowEntry& entry) {
    packItemData = entry.packData;
    clickFeedback = entry.clickFeedback;
    if (!packItemData) return;
    const PuzzlePackData& pack = *packItemData;
    isLocked_ = pack.isLocked;
    if (auto* t = packTitleText.Get()) t->SetText("Paket " + pack.packName);
    if (auto* i = titleBg.Get()) i->SetColor(pack.titleColor);
    const Engine::Color dark = Darker(pack.titleColor);
    if (auto* i = buttonBg.Get()) i->SetColor(dark);
    if (auto* i = progressFill.Get()) i->SetColor(pack.titleColor);
    if (auto* i = progressBg.Get()) i->SetColor(isLocked_ ? Engine::Color(0.345f, 0.345f, 0.345f, 1.0f) : dark);
    if (auto* i = patternImage.Get()) {
        i->SetSprite(LoadSprite(pack.pattern));
        i->SetColor(pack.patternColor);
    }
    packId = pack.id;
    if (auto* i = packImage.Get()) i->SetSprite(LoadSprite(pack.packIcon));
    // An open pack shows at least a tenth of the bar: 0.04 gives 0.1, 0.35 stays 0.35. A locked
    // pack shows 0 whatever its progress.
    if (auto* s = progress.Get()) s->SetValue(isLocked_ ? 0.0f : (pack.packProgress < 0.1f ? 0.1f : pack.packProgress));
    if (auto* o = lockedIcon.Get()) o->SetActive(isLocked_);
    if (auto* fx = uiFxPlayer.Get()) fx->hapticPlayer = clickFeedback;
}

void PackCellViewItem::OnClick() {
    if (!gameManager_) {
        Engine::Log::Warning("[PackCellViewItem] No game manager for pack " + packId);
        return;
    }
    if (isLocked_)
        gameManager_->DisplayLockedPackPopup();
    else
        gameManager_->SetMenuSelectedPackId(packId);
}

}  // namespace Crossword::UI
