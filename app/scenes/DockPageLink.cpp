/*
 * Holds at most one page index between a dock tap and the end of the running slide. `Request`
 * turns the page at once or stores the index, and `OnUpdate` serves it when the pages are free.
 */
#include "app/scenes/DockPageLink.h"

namespace App {

void DockPageLink::OnStart() {
    if (auto* p = pages.Get()) pageChanged_ = p->OnPageChanged.Add([this](std::int32_t i) { OnPageChanged(i); });
}

void DockPageLink::OnDestroy() { pageChanged_.Remove(); }

void DockPageLink::Request(std::int32_t index) {
    auto* p = pages.Get();
    if (!p) return;
    if (p->IsChanging()) {
        // A later tap replaces the waiting one, so the last tap wins.
        pending_ = index;
        return;
    }
    pending_.reset();
    p->GoToPage(index);
}

void DockPageLink::OnUpdate() {
    auto* p = pages.Get();
    if (!pending_ || !p || p->IsChanging()) return;
    const std::int32_t index = *pending_;
    pending_.reset();
    // If the pages already rest on the wanted page there is nothing to slide, so the dock is set
    // directly.
    if (index != p->CurrentIndex()) {
        p->GoToPage(index);
    } else if (auto* d = dock.Get()) {
        d->DockItemClickWithoutEventByIndex(index);
    }
}

void DockPageLink::OnPageChanged(std::int32_t index) {
    // Following the page now would pull the dock away from the item tapped last.
    if (pending_) return;
    auto* d = dock.Get();
    if (!d || index < 0 || static_cast<std::size_t>(index) >= d->dockItems.size()) return;
    const auto& item = d->dockItems[static_cast<std::size_t>(index)];
    if (item && !item->isSelected) d->DockItemClickWithoutEventByIndex(index);
}

}  // namespace App
