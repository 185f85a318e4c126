/*
 * Turns pointer positions into hover, press, click, drag and scroll events for the objects under
 * them. Each pointer id has its own record in pointers_: PointerDown stores the handlers for
 * release, click and drag, PointerMove updates the hover and may begin the drag, and PointerUp
 * settles the click and clears them. Scroll uses no record.
 */
#include "platform/input/EventSystem.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/input/PointerDispatch.h"
#include "platform/ui/Raycaster.h"

namespace Input {

namespace {

bool IsAncestorOrSelf(const Engine::Object* ancestor, const Engine::Object* o) {
    for (; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

Engine::Object* EventSystem::Target(Engine::Vec2 position, bool* world) const {
    const UI::Raycaster::Hit hit = UI::Raycaster::Raycast(*world_, position);
    // The world flag is reported even when the hit is not interactable and null is returned.
    if (world) *world = hit.world;
    return hit.interactable ? hit.object : nullptr;
}

void EventSystem::Fill(Pointer& p) {
    p.data.hovered = p.hovered.Get();
    p.data.pressed = p.press.Get();
}

void EventSystem::UpdateHover(Pointer& p, Engine::Object* target) {
    Engine::Object* old = p.hovered.Get();
    if (old == target) return;
    // The first object that both chains share gets neither event.
    Engine::Object* common = nullptr;
    for (Engine::Object* o = old; o && !common; o = o->Parent())
        if (target && IsAncestorOrSelf(o, target)) common = o;
    // Stored before any event goes out, so handlers already see the new object. Moving from A/B/C
    // to A/D sends exit to C, then B, and enter to D; A gets neither.
    p.hovered = target;
    Fill(p);
    for (Engine::Object* o = old; o && o != common; o = o->Parent()) PointerDispatch::Send(o, UI::PointerExit, p.data);
    for (Engine::Object* o = target; o && o != common; o = o->Parent()) PointerDispatch::Send(o, UI::PointerEnter, p.data);
}

void EventSystem::PointerDown(int id, Engine::Vec2 position) {
    Pointer& p = pointers_[id];
    // A press on a pointer that is still down first ends the old one, so its handlers get their
    // release; the hover is kept.
    if (p.down) PointerUp(id, position, false);
    p.data.pointerId = id;
    p.data.delta = position - p.data.position;
    p.data.position = position;
    bool world = false;
    Engine::Object* target = Target(position, &world);
    UpdateHover(p, target);

    // A second finger turns a first finger's world press into a pinch: no tap.
    for (auto& [other, q] : pointers_)
        if (other != id && q.down && q.worldPress) q.data.eligibleForClick = false;

    p.down = true;
    p.worldPress = world;
    p.data.pressPosition = position;
    p.data.eligibleForClick = true;
    p.data.dragging = false;
    Engine::Object* press = PointerDispatch::FindHandler(target, UI::PointerDown);
    p.click = PointerDispatch::FindHandler(target, UI::PointerClick);
    p.drag = PointerDispatch::FindHandler(target, UI::BeginDrag | UI::Drag | UI::EndDrag);
    // With no PointerDown handler the click handler counts as pressed: it is sent no PointerDown,
    // but PointerUp still goes to it.
    p.press = press ? press : p.click.Get();
    Fill(p);
    if (press) PointerDispatch::Send(press, UI::PointerDown, p.data);
}

void EventSystem::PointerMove(int id, Engine::Vec2 position) {
    Pointer& p = pointers_[id];
    p.data.pointerId = id;
    p.data.delta = position - p.data.position;
    // A still pointer is skipped only while it hovers something; with nothing hovered the target
    // is looked up again.
    if (p.data.delta == Engine::Vec2{} && p.hovered) return;
    p.data.position = position;
    UpdateHover(p, Target(position));
    if (!p.down) return;
    const float moved = Engine::Vec2::Distance(position, p.data.pressPosition);
    // A world press loses its click by distance alone, even with no drag handler.
    if (p.worldPress && moved >= DragThreshold) p.data.eligibleForClick = false;
    Engine::Object* drag = p.drag.Get();
    if (drag && !p.data.dragging && moved >= DragThreshold) {
        p.data.dragging = true;
        Fill(p);
        PointerDispatch::Send(drag, UI::BeginDrag, p.data);
        // When another object takes the drag, the pressed one is released early and its click
        // dropped; clearing press prevents a second PointerUp at the real release.
        if (p.press.Get() != drag) {
            PointerDispatch::Send(p.press.Get(), UI::PointerUp, p.data);
            p.data.eligibleForClick = false;
            p.press = nullptr;
        }
    }
    if (p.data.dragging && drag) {
        Fill(p);
        PointerDispatch::Send(drag, UI::Drag, p.data);
    }
}

void EventSystem::PointerUp(int id, Engine::Vec2 position, bool leave) {
    auto it = pointers_.find(id);
    if (it == pointers_.end() || !it->second.down) return;
    Pointer& p = it->second;
    // The last stretch runs as a normal move first, so it can still begin a drag or cancel a click
    // before the release is judged.
    if (position != p.data.position) PointerMove(id, position);
    // Cleared before the events, so a handler that releases the same pointer again returns at the
    // top.
    p.down = false;
    Engine::Object* target = Target(position);
    Fill(p);
    if (Engine::Object* press = p.press.Get()) PointerDispatch::Send(press, UI::PointerUp, p.data);
    Engine::Object* releaseClick = PointerDispatch::FindHandler(target, UI::PointerClick);
    // A click needs the release to find the same handler as the press did. It follows PointerUp
    // and comes before EndDrag.
    if (p.data.eligibleForClick && releaseClick && releaseClick == p.click.Get())
        PointerDispatch::Send(releaseClick, UI::PointerClick, p.data);
    if (p.data.dragging) {
        if (Engine::Object* drag = p.drag.Get()) PointerDispatch::Send(drag, UI::EndDrag, p.data);
    }
    p.data.dragging = false;
    p.data.eligibleForClick = false;
    p.press = nullptr;
    p.click = nullptr;
    p.drag = nullptr;
    if (leave) UpdateHover(p, nullptr);
}

void EventSystem::Scroll(Engine::Vec2 position, Engine::Vec2 steps) {
    Engine::Object* target = Target(position);
    Engine::Object* handler = PointerDispatch::FindHandler(target, UI::Scroll);
    if (!handler) return;
    UI::PointerEventData data;
    data.position = position;
    data.scrollDelta = steps;
    data.hovered = target;
    PointerDispatch::Send(handler, UI::Scroll, data);
}

void EventSystem::CancelAll() {
    for (auto& [id, p] : pointers_) {
        if (p.down) {
            // Cleared first so that the forced release sends PointerUp and EndDrag but no click.
            p.data.eligibleForClick = false;
            PointerUp(id, p.data.position, true);
        } else {
            UpdateHover(p, nullptr);
        }
    }
}

Engine::Object* EventSystem::Hovered(int id) const {
    // Uses find, as indexing would add a record for an unknown id.
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : it->second.hovered.Get();
}

Engine::Object* EventSystem::Pressed(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : it->second.press.Get();
}

bool EventSystem::IsPressed(int id) const {
    auto it = pointers_.find(id);
    return it != pointers_.end() && it->second.down;
}

}  // namespace Input
