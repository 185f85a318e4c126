/*
 * Ties each edge gradient to the active state of the list's spacer on that side, checked again on
 * every scroll event. The spacers are fetched once, at start.
 */
#include "menus/ScrollGradient.h"

namespace Crossword::UI {

void ScrollGradient::OnStart() {
    if (::UI::ListView* list = scroller.Get()) {
        scrolled_ = list->OnScrolled.Add([this](::UI::ListView&, Engine::Vec2, float) { OnScrollerScrolled(); });
        leadingSpacer_ = list->LeadingSpacer();
        trailingSpacer_ = list->TrailingSpacer();
    }
    // Sets the gradients once shortly after start, as they would otherwise wait for the first
    // scroll.
    Invoke("UpdateGradients", 0.1f, [this] { UpdateGradients(); });
}

void ScrollGradient::OnDestroy() { scrolled_.Remove(); }

void ScrollGradient::OnScrollerScrolled() { UpdateGradients(); }

void ScrollGradient::UpdateGradients() {
    const Engine::Object* leading = leadingSpacer_.Get();
    const Engine::Object* trailing = trailingSpacer_.Get();
    // A missing spacer counts as inactive and hides its gradient.
    if (Engine::Object* g = firstGradient.Get()) g->SetActive(leading && leading->ActiveSelf());
    if (Engine::Object* g = lastGradient.Get()) g->SetActive(trailing && trailing->ActiveSelf());
}

}  // namespace Crossword::UI
