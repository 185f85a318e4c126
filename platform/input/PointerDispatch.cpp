#include "platform/input/PointerDispatch.h"

#include <vector>

#include "platform/engine/Barrier.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace Input {

namespace {

bool Handles(const Engine::Component& c, std::uint32_t mask) {
    if (!c.IsActiveAndEnabled()) return false;
    const auto* h = dynamic_cast<const UI::PointerHandler*>(&c);
    return h && (h->HandledPointerEvents() & mask) != 0;
}

const char* StepName(UI::PointerEvents e) {
    switch (e) {
        case UI::PointerEnter: return "OnPointerEnter";
        case UI::PointerExit: return "OnPointerExit";
        case UI::PointerDown: return "OnPointerDown";
        case UI::PointerUp: return "OnPointerUp";
        case UI::PointerClick: return "OnPointerClick";
        case UI::BeginDrag: return "OnBeginDrag";
        case UI::Drag: return "OnDrag";
        case UI::EndDrag: return "OnEndDrag";
        case UI::Scroll: return "OnScroll";
        default: return "pointer event";
    }
}

}  // namespace

Engine::Object* PointerDispatch::FindHandler(Engine::Object* start, std::uint32_t mask) {
    for (Engine::Object* o = start; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (Handles(*c, mask)) return o;
    return nullptr;
}

void PointerDispatch::Send(Engine::Object* object, UI::PointerEvents event, const UI::PointerEventData& data) {
    if (!object) return;
    std::vector<Engine::Ref<Engine::Component>> targets;
    for (const auto& c : object->Components())
        if (Handles(*c, event)) targets.emplace_back(c.get());
    for (auto& r : targets) {
        Engine::Component* c = r.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        auto* h = dynamic_cast<UI::PointerHandler*>(c);
        Engine::Barrier::Run(c, StepName(event), [&] {
            switch (event) {
                case UI::PointerEnter: h->OnPointerEnter(data); break;
                case UI::PointerExit: h->OnPointerExit(data); break;
                case UI::PointerDown: h->OnPointerDown(data); break;
                case UI::PointerUp: h->OnPointerUp(data); break;
                case UI::PointerClick: h->OnPointerClick(data); break;
                case UI::BeginDrag: h->OnBeginDrag(data); break;
                case UI::Drag: h->OnDrag(data); break;
                case UI::EndDrag: h->OnEndDrag(data); break;
                case UI::Scroll: h->OnScroll(data); break;
                default: break;
            }
        });
    }
}

}  // namespace Input
