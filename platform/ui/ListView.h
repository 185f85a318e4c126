#pragma once

#include <map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ListCellView.h"
#include "platform/ui/ListViewDelegate.h"
#include "platform/ui/PointerHandler.h"

namespace UI {

// A list that keeps views only for the cells in sight. Its own rect is the viewport (clipped by a
// RectMask added on creation); the cells live in a "Container" child, between a leading and a trailing
// spacer object that are active only while cells are hidden beyond their edge. Views are recycled per
// template: a view that scrolls out is deactivated and kept, and `GetCellView` hands it out again, active
// (so its OnEnable runs before the delegate fills it). Dragging and the wheel scroll it, clamped at the
// ends. `OnScrolled` is raised with (list, normalised position, scroll position) whenever it scrolled.
class ListView : public Engine::Component, public PointerHandler {
    ENGINE_COMPONENT(ListView)
public:
    enum class Direction { Vertical, Horizontal };


    Direction ScrollDirection() const { return direction_; }
    void SetScrollDirection(Direction d);
    float Spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    // Space before the first and after the last cell, along the list.
    void SetPadding(float before, float after) {
        paddingBefore_ = before;
        paddingAfter_ = after;
    }

    ListViewDelegate* Delegate() const;
    // Setting a delegate loads the cells (ReloadData at the start).
    void SetDelegate(ListViewDelegate* delegate);
    // Asks the delegate anew and scrolls to factor x the scroll size (0 = start); nothing without one.
    void ReloadData(float scrollPositionFactor = 0.0f);
    // A view of the template's kind: a recycled one when there is one, else a copy of the template.
    ListCellView* GetCellView(ListCellView& cellTemplate);
    // Scrolls so the cell's start sits at `viewportOffset` (0..1 of the viewport) minus `cellOffset`
    // (0..1 of the cell).
    void JumpToDataIndex(int dataIndex, float viewportOffset = 0.0f, float cellOffset = 0.0f);
    // Re-shows the active views without asking for new data.
    void RefreshActiveCellViews();

    int NumberOfCells() const { return static_cast<int>(sizes_.size()); }
    float ScrollPosition() const { return position_; }
    void SetScrollPosition(float position);
    // How far the list can scroll: content size minus viewport size, at least 0.
    float ScrollSize() const;
    float NormalizedScrollPosition() const;
    float ViewportSize() const;
    float ContentSize() const { return contentSize_; }
    // Start of a cell along the list, from the content's start.
    float CellStart(int dataIndex) const;

    Engine::Object* Container() const { return container_.Get(); }
    Engine::Object* LeadingSpacer() const { return leading_.Get(); }
    Engine::Object* TrailingSpacer() const { return trailing_.Get(); }
    std::vector<ListCellView*> ActiveCellViews() const;
    std::size_t RecycledCount() const;
    // What the list was asked to do, for tests of its delegates: reloads and the last reload's factor.
    std::size_t ReloadCount() const { return reloads_; }
    float LastReloadFactor() const { return lastFactor_; }

    Engine::Event<ListView&, Engine::Vec2, float> OnScrolled;

    std::uint32_t HandledPointerEvents() const override { return BeginDrag | Drag | EndDrag | Scroll; }
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    bool Vertical() const { return direction_ == Direction::Vertical; }
    void EnsureObjects();
    void Recycle(ListCellView& view);
    void RecycleAll();
    void UpdateVisible(bool force);
    void PlaceView(ListCellView& view, int dataIndex);
    void PlaceSpacers(int first, int last);
    float PointerAlong(const PointerEventData& e) const;

    Direction direction_ = Direction::Vertical;
    float spacing_ = 0.0f;
    float paddingBefore_ = 0.0f;
    float paddingAfter_ = 0.0f;
    ListViewDelegate* delegate_ = nullptr;
    Engine::Ref<Engine::Component> delegateComponent_;
    bool delegateIsComponent_ = false;

    Engine::Ref<Engine::Object> container_;
    Engine::Ref<Engine::Object> leading_;
    Engine::Ref<Engine::Object> trailing_;
    std::vector<float> sizes_;
    std::vector<float> starts_;
    float contentSize_ = 0.0f;
    float position_ = 0.0f;
    std::vector<Engine::Ref<ListCellView>> active_;
    std::map<const void*, std::vector<Engine::Ref<ListCellView>>> recycled_;
    int firstVisible_ = -1;
    int lastVisible_ = -1;

    std::size_t reloads_ = 0;
    float lastFactor_ = 0.0f;
    bool dragging_ = false;
    float lastPointer_ = 0.0f;
    float velocity_ = 0.0f;
};

}  // namespace UI
