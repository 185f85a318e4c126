#include "toolkit/widgets/PageManager.h"

#include "platform/engine/Object.h"
#include "platform/tween/Shortcuts.h"

namespace Tarvel::TavUI {

void PageManager::OnStart() {
    if (initiatePageAtStart) InitiatePage(startIndex);
}

float PageManager::PositionFactor(PagePosition position) {
    switch (position) {
        case PagePosition::Left:
            return -1.0f;
        case PagePosition::Center:
            return 0.0f;
        case PagePosition::Right:
            return 1.0f;
    }
    return 0.0f;
}

PageItem* PageManager::PageAt(std::int32_t index) const {
    if (index < 0 || index >= PageCount()) return nullptr;
    return pageItems[static_cast<std::size_t>(index)].Get();
}

std::int32_t PageManager::WrapIndex(std::int32_t index) const {
    const std::int32_t n = PageCount();
    return ((index % n) + n) % n;
}

void PageManager::PlacePage(std::int32_t index, PagePosition position) {
    PageItem* page = PageAt(index);
    if (!page) return;
    page->Transform().SetAnchoredX(PositionFactor(position) * Transform().Width());
    page->GetObject().SetActive(true);
}

void PageManager::HideOtherPages(std::int32_t keep) {
    for (std::int32_t i = 0; i < PageCount(); ++i) {
        PageItem* page = PageAt(i);
        if (i != keep && page && page->GetObject().ActiveSelf()) page->GetObject().SetActive(false);
    }
}

void PageManager::InitiatePage(std::int32_t index) {
    PageItem* page = PageAt(index);
    if (!page) return;
    currentIndex_ = index;
    HideOtherPages(index);
    PlacePage(index, PagePosition::Center);
    page->OnSelect();
    OnPageChanged.Raise(currentIndex_);
}

void PageManager::NextPage() {
    // Without pages there is nothing to wrap to (the index arithmetic would divide by zero).
    if (isChanging_ || PageCount() == 0) return;
    if (currentIndex_ == PageCount() - 1 && !isLooped) return;
    const std::int32_t oldIndex = currentIndex_;
    currentIndex_ = WrapIndex(currentIndex_ + 1);
    if (PageItem* old = PageAt(oldIndex)) old->OnDeselect();
    ChangePages(oldIndex, PagePosition::Left, PagePosition::Right);
}

void PageManager::PreviousPage() {
    if (isChanging_ || PageCount() == 0) return;
    if (currentIndex_ == 0 && !isLooped) return;
    const std::int32_t oldIndex = currentIndex_;
    currentIndex_ = WrapIndex(currentIndex_ - 1);
    if (PageItem* old = PageAt(oldIndex)) old->OnDeselect();
    ChangePages(oldIndex, PagePosition::Right, PagePosition::Left);
}

void PageManager::GoToPage(std::int32_t index) {
    if (index < 0 || isChanging_ || index >= PageCount() || index == currentIndex_) return;
    const std::int32_t oldIndex = currentIndex_;
    currentIndex_ = index;
    if (PageItem* old = PageAt(oldIndex)) old->OnDeselect();
    if (oldIndex < index) {
        ChangePages(oldIndex, PagePosition::Left, PagePosition::Right);
    } else {
        ChangePages(oldIndex, PagePosition::Right, PagePosition::Left);
    }
}

void PageManager::GoToPageInstant(std::int32_t index) {
    const bool wasInstant = instantChange;
    instantChange = true;
    isChanging_ = false;
    GoToPage(index);
    instantChange = wasInstant;
}

void PageManager::ChangePages(std::int32_t oldIndex, PagePosition leaveTo, PagePosition enterFrom) {
    if (instantChange) {
        HideOtherPages(currentIndex_);
        PlacePage(currentIndex_, PagePosition::Center);
        if (PageItem* page = PageAt(currentIndex_)) page->OnSelect();
        OnPageChanged.Raise(currentIndex_);
        return;
    }
    SlidePage(oldIndex, PagePosition::Center, leaveTo);
    SlidePage(currentIndex_, enterFrom, PagePosition::Center);
}

void PageManager::SlidePage(std::int32_t index, PagePosition from, PagePosition to) {
    PageItem* page = PageAt(index);
    if (!page) return;
    isChanging_ = true;
    PlacePage(index, from);
    Engine::Ref<PageManager> self(this);
    Tween::AnchorPosX(page->GetObject(), PositionFactor(to) * Transform().Width(), pageChangeDuration)
        .OnComplete([self, index, to] {
            if (self) self->OnSlideComplete(index, to);
        });
}

void PageManager::OnSlideComplete(std::int32_t index, PagePosition to) {
    isChanging_ = false;
    if (to != PagePosition::Center)
        if (PageItem* page = PageAt(index)) page->GetObject().SetActive(false);
    OnPageChanged.Raise(currentIndex_);
    if (PageItem* page = PageAt(currentIndex_)) page->OnSelect();
}

}  // namespace Tarvel::TavUI
