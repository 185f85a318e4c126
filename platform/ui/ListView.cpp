/*
 * Scrolls a long list while keeping views only for the cells in the viewport. ReloadData asks the
 * delegate for count and sizes and builds the table of cell starts; UpdateVisible finds the
 * visible range in it, recycles views that left and asks the delegate for new ones, which it can
 * take from the pool through GetCellView. Dragging, wheel, jumps and inertia all move the list
 * through SetScrollPosition, which shifts the container, updates the range and raises OnScrolled.
 * The position runs from 0 to ScrollSize in both directions.
 */
#include "platform/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/World.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScreenGeometry.h"

namespace UI {

void ListView::OnCreate() { EnsureObjects(); }

// Can be called repeatedly: it creates only what is missing, and adopts an existing child named
// Container. The direction is applied at the end because the container may be new.
void ListView::EnsureObjects() {
    GetObject().GetOrAddComponent<RectMask>();
    Engine::World* w = GetWorld();
    if (!container_) {
        Engine::Object* c = GetObject().FindChild("Container");
        container_ = c ? c : &w->CreateObject("Container", &GetObject());
    }
    if (!leading_) {
        leading_ = &w->CreateObject("First Padder", container_.Get());
        leading_->SetActive(false);
    }
    if (!trailing_) {
        trailing_ = &w->CreateObject("Last Padder", container_.Get());
        trailing_->SetActive(false);
    }
    SetScrollDirection(direction_);
}

// The container is pinned to the top or left edge and stretched across the other axis. Scrolling
// forward moves it up (positive y) or left (negative x). Views and spacers take a new direction
// only when they are next placed, as in ReloadData.
void ListView::SetScrollDirection(Direction d) {
    direction_ = d;
    if (Engine::Object* c = container_.Get()) {
        Engine::RectTransform& t = c->Transform();
        if (Vertical()) {
            t.SetAnchors({0, 1}, {1, 1});
            t.SetPivot({0.5f, 1});
            t.SetSizeDelta({0, contentSize_});
            t.SetAnchoredPosition({0, position_});
        } else {
            t.SetAnchors({0, 0}, {0, 1});
            t.SetPivot({0, 0.5f});
            t.SetSizeDelta({contentSize_, 0});
            t.SetAnchoredPosition({-position_, 0});
        }
    }
}

ListViewDelegate* ListView::Delegate() const {
    // A delegate that is a component is returned only while its tracked reference holds. Any other
    // delegate is returned unchecked, so it must stay alive until it is replaced.
    if (delegateIsComponent_ && !delegateComponent_) return nullptr;
    return delegate_;
}

// Setting null makes ReloadData return at once, so the cells on screen stay as they are.
void ListView::SetDelegate(ListViewDelegate* delegate) {
    delegate_ = delegate;
    auto* component = dynamic_cast<Engine::Component*>(delegate);
    delegateIsComponent_ = component != nullptr;
    delegateComponent_ = component;
    ReloadData(0.0f);
}

float ListView::ViewportSize() const {
    const Engine::Vec2 s = Transform().Size();
    return Vertical() ? s.y : s.x;
}

// Zero when the content fits the viewport, which then pins the position to 0.
float ListView::ScrollSize() const { return std::max(0.0f, contentSize_ - ViewportSize()); }

float ListView::NormalizedScrollPosition() const {
    const float s = ScrollSize();
    return s > 0 ? position_ / s : 0.0f;
}

float ListView::CellStart(int i) const {
    if (i < 0 || i >= NumberOfCells()) return 0.0f;
    return starts_[static_cast<std::size_t>(i)];
}

// Rebuilds everything from the delegate; factor 0 shows the start and 1 the end. Views are
// recycled before the tables change, since their indices refer to the old data.
void ListView::ReloadData(float factor) {
    ListViewDelegate* d = Delegate();
    if (!d || !GetObject().GetWorld()) return;
    ++reloads_;
    lastFactor_ = factor;
    EnsureObjects();
    RecycleAll();
    const int n = std::max(0, d->GetNumberOfCells(*this));
    sizes_.assign(static_cast<std::size_t>(n), 0.0f);
    starts_.assign(static_cast<std::size_t>(n), 0.0f);
    float pos = paddingBefore_;
    for (int i = 0; i < n; ++i) {
        sizes_[static_cast<std::size_t>(i)] = std::max(0.0f, d->GetCellViewSize(*this, i));
        starts_[static_cast<std::size_t>(i)] = pos;
        // No spacing follows the last cell. With padding 10 before, sizes 50 and 30 and spacing 5,
        // the starts are 10 and 65 and the content ends at 95 plus the padding after.
        pos += sizes_[static_cast<std::size_t>(i)] + (i + 1 < n ? spacing_ : 0.0f);
    }
    contentSize_ = pos + paddingAfter_;
    position_ = std::clamp(factor * ScrollSize(), 0.0f, ScrollSize());
    // Gives the container its new length and position, both of which were just computed.
    SetScrollDirection(direction_);
    // Forced, because the same index range may now stand for different data.
    UpdateVisible(true);
    // The vertical value is 1 at the top and 0 at the bottom. A reload raises this even if the
    // position stayed the same.
    OnScrolled.Raise(*this, Vertical() ? Engine::Vec2{0, 1 - NormalizedScrollPosition()}
                                       : Engine::Vec2{NormalizedScrollPosition(), 0},
                     position_);
}

// Pools are keyed by the template's object, so views of different templates never mix. A reused
// view still carries its former contents, so the delegate has to fill it again.
ListCellView* ListView::GetCellView(ListCellView& cellTemplate) {
    const void* key = &cellTemplate.GetObject();
    auto& pool = recycled_[key];
    while (!pool.empty()) {
        ListCellView* v = pool.back().Get();
        pool.pop_back();
        // A pooled view may have been destroyed meanwhile; it is dropped and the next one tried.
        if (!v) continue;
        v->GetObject().SetActive(true);
        return v;
    }
    Engine::World* w = GetWorld();
    if (!w) return nullptr;
    EnsureObjects();
    Engine::Object* copy = w->Instantiate(cellTemplate.GetObject(), container_.Get());
    if (!copy) return nullptr;
    copy->SetActive(true);
    ListCellView* v = copy->GetComponent<ListCellView>();
    // Recycle needs this key to return the view to the right pool.
    if (v) v->templateKey_ = key;
    return v;
}

// Does not take the view out of active_; both callers rebuild or clear that list themselves.
void ListView::Recycle(ListCellView& view) {
    view.active_ = false;
    view.GetObject().SetActive(false);
    recycled_[view.templateKey_].push_back(&view);
}

void ListView::RecycleAll() {
    for (auto& r : active_)
        if (ListCellView* v = r.Get()) Recycle(*v);
    active_.clear();
    firstVisible_ = lastVisible_ = -1;
}

void ListView::PlaceView(ListCellView& view, int i) {
    Engine::RectTransform& t = view.Transform();
    const float start = starts_[static_cast<std::size_t>(i)];
    const float size = sizes_[static_cast<std::size_t>(i)];
    if (Vertical()) {
        t.SetAnchors({0, 1}, {1, 1});
        t.SetPivot({0.5f, 1});
        t.SetSizeDelta({0, size});
        t.SetAnchoredPosition({0, -start});
    } else {
        t.SetAnchors({0, 0}, {0, 1});
        t.SetPivot({0, 0.5f});
        t.SetSizeDelta({size, 0});
        t.SetAnchoredPosition({start, 0});
    }
}

// The spacers fill the room of the cells that have no view. With ten cells of 100, no spacing or
// padding, and cells 3 to 5 shown, the leading one is 300 long and the trailing one runs from 600
// for 400. One without length is deactivated.
void ListView::PlaceSpacers(int first, int last) {
    auto place = [&](Engine::Object* spacer, float from, float size) {
        if (!spacer) return;
        const bool show = size > 0.0f;
        if (show) {
            Engine::RectTransform& t = spacer->Transform();
            if (Vertical()) {
                t.SetAnchors({0, 1}, {1, 1});
                t.SetPivot({0.5f, 1});
                t.SetSizeDelta({0, size});
                t.SetAnchoredPosition({0, -from});
            } else {
                t.SetAnchors({0, 0}, {0, 1});
                t.SetPivot({0, 0.5f});
                t.SetSizeDelta({size, 0});
                t.SetAnchoredPosition({from, 0});
            }
        }
        if (spacer->ActiveSelf() != show) spacer->SetActive(show);
    };
    if (first < 0) {
        place(leading_.Get(), 0, 0);
        place(trailing_.Get(), 0, 0);
        return;
    }
    const float leadSize = starts_[static_cast<std::size_t>(first)] - paddingBefore_;
    place(leading_.Get(), paddingBefore_, leadSize);
    const float lastEnd = starts_[static_cast<std::size_t>(last)] + sizes_[static_cast<std::size_t>(last)];
    place(trailing_.Get(), lastEnd, contentSize_ - paddingAfter_ - lastEnd);
}

// Brings the views in line with the scroll position. Without force it returns early while the
// range is unchanged, which keeps small scroll steps cheap; with force all views are recycled and
// requested again.
void ListView::UpdateVisible(bool force) {
    const int n = NumberOfCells();
    ListViewDelegate* d = Delegate();
    int first = -1, last = -1;
    if (n > 0) {
        const float from = position_, to = position_ + ViewportSize();
        // The first cell ending after `from`, then every cell starting before `to`.
        auto it = std::upper_bound(starts_.begin(), starts_.end(), from);
        // The search needs ascending starts and gives the last cell starting at or before the
        // position; max covers a position inside the leading padding. The loop then skips a cell
        // that ended in the gap: starts 0 and 105, size 100, position 102 finds cell 0 and steps
        // to cell 1.
        int i = std::max(0, static_cast<int>(it - starts_.begin()) - 1);
        while (i < n && starts_[static_cast<std::size_t>(i)] + sizes_[static_cast<std::size_t>(i)] <= from && i + 1 < n) ++i;
        first = i;
        last = first;
        while (last + 1 < n && starts_[static_cast<std::size_t>(last + 1)] < to) ++last;
    }
    if (!force && first == firstVisible_ && last == lastVisible_) return;

    std::vector<Engine::Ref<ListCellView>> keep;
    // Departing views are recycled before new ones are requested, so the delegate can reuse them
    // in this same pass.
    for (auto& r : active_) {
        ListCellView* v = r.Get();
        if (!v) continue;
        if (force || v->dataIndex_ < first || v->dataIndex_ > last) {
            Recycle(*v);
        } else {
            keep.push_back(r);
        }
    }
    active_ = std::move(keep);
    if (d && first >= 0) {
        for (int i = first; i <= last; ++i) {
            const bool shown = std::any_of(active_.begin(), active_.end(),
                                           [i](const Engine::Ref<ListCellView>& r) { return r && r->dataIndex_ == i; });
            if (shown) continue;
            ListCellView* v = d->GetCellView(*this, i, i);
            // A null view leaves its cell empty; it is asked for again on the next pass that gets
            // beyond the range check.
            if (!v) continue;
            if (v->GetObject().Parent() != container_.Get()) v->GetObject().SetParent(container_.Get());
            if (!v->GetObject().ActiveSelf()) v->GetObject().SetActive(true);
            v->dataIndex_ = i;
            v->cellIndex_ = i;
            v->active_ = true;
            PlaceView(*v, i);
            active_.push_back(v);
        }
        // New views were appended at the end, so scrolling backward would leave them out of order;
        // sorting keeps ActiveCellViews in data order.
        std::sort(active_.begin(), active_.end(), [](const Engine::Ref<ListCellView>& a, const Engine::Ref<ListCellView>& b) {
            return (a ? a->dataIndex_ : -1) < (b ? b->dataIndex_ : -1);
        });
    }
    firstVisible_ = first;
    lastVisible_ = last;
    PlaceSpacers(first, last);
}

void ListView::SetScrollPosition(float position) {
    // Clamping first means that pushing against either end changes nothing and raises no event.
    position = std::clamp(position, 0.0f, ScrollSize());
    if (position == position_) return;
    position_ = position;
    if (Engine::Object* c = container_.Get()) {
        c->Transform().SetAnchoredPosition(Vertical() ? Engine::Vec2{0, position_} : Engine::Vec2{-position_, 0});
    }
    UpdateVisible(false);
    OnScrolled.Raise(*this, Vertical() ? Engine::Vec2{0, 1 - NormalizedScrollPosition()}
                                       : Engine::Vec2{NormalizedScrollPosition(), 0},
                     position_);
}

// Offsets are fractions of the viewport and of the cell. A cell at 1000, size 100, in a viewport
// of 400 with both at 0.5 gives 1000 - 200 + 50 = 850, which centres it. An index out of range is
// ignored, and the target is clamped near the ends.
void ListView::JumpToDataIndex(int dataIndex, float viewportOffset, float cellOffset) {
    if (dataIndex < 0 || dataIndex >= NumberOfCells()) return;
    // Leftover inertia would carry the list away from the target.
    velocity_ = 0;
    const float target = starts_[static_cast<std::size_t>(dataIndex)] - viewportOffset * ViewportSize() +
                         cellOffset * sizes_[static_cast<std::size_t>(dataIndex)];
    SetScrollPosition(target);
}

void ListView::RefreshActiveCellViews() {
    for (auto& r : active_)
        if (ListCellView* v = r.Get()) v->RefreshCellView();
}

std::vector<ListCellView*> ListView::ActiveCellViews() const {
    std::vector<ListCellView*> out;
    for (const auto& r : active_)
        if (ListCellView* v = r.Get()) out.push_back(v);
    return out;
}

std::size_t ListView::RecycledCount() const {
    std::size_t n = 0;
    for (const auto& [key, pool] : recycled_)
        for (const auto& r : pool) n += r ? 1 : 0;
    return n;
}

// Measured in the list's own space, not the container's, so scrolling does not shift the readings
// between two drag events. Without an invertible matrix it returns 0.
float ListView::PointerAlong(const PointerEventData& e) const {
    const auto m = ScreenGeometry::DeviceMatrix(GetObject());
    if (!m || !m->IsInvertible()) return 0.0f;
    const Engine::Vec2 local = m->Inverse().Apply(ScreenGeometry::ScreenToDevice(e.position));
    return Vertical() ? local.y : local.x;
}

void ListView::OnBeginDrag(const PointerEventData& e) {
    dragging_ = true;
    velocity_ = 0;
    // From the press, so the cells stay under the finger once the drag starts.
    PointerEventData press = e;
    press.position = e.pressPosition;
    lastPointer_ = PointerAlong(press);
}

void ListView::OnDrag(const PointerEventData& e) {
    if (!dragging_) return;
    const float p = PointerAlong(e);
    // Local y grows upward, so dragging up scrolls forward; horizontally, dragging left does,
    // hence the swapped order.
    const float delta = Vertical() ? p - lastPointer_ : lastPointer_ - p;
    lastPointer_ = p;
    SetScrollPosition(position_ + delta);
    const float dt = GetWorld() ? GetWorld()->DeltaTime() : 0.0f;
    // Averaging with the former speed smooths jitter: from rest, moving 10 in 0.02 s is 500 per
    // second and gives 250, then 375 if repeated.
    if (dt > 0) velocity_ = (velocity_ + delta / dt) * 0.5f;
}

// The velocity is kept, so OnLateUpdate carries the movement on after release.
void ListView::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ListView::OnScroll(const PointerEventData& e) {
    velocity_ = 0;
    // Vertical wheel movement wins; the horizontal one is used only when it is zero. Positive
    // steps scroll back toward the start.
    const float steps = e.scrollDelta.y != 0 ? e.scrollDelta.y : e.scrollDelta.x;
    SetScrollPosition(position_ - steps * 60.0f);
}

void ListView::OnLateUpdate() {
    if (dragging_ || velocity_ == 0) return;
    const float dt = GetWorld()->DeltaTime();
    if (dt <= 0) return;
    const float before = position_;
    SetScrollPosition(position_ + velocity_ * dt);
    // Raising to the power of dt makes the decay independent of frame rate: 13.5% of the speed is
    // left after one second, so 1000 becomes 135.
    velocity_ *= std::pow(0.135f, dt);
    // Stops at either end, where clamping kept the position still, or once slower than 1 unit per
    // second.
    if (position_ == before || std::fabs(velocity_) < 1.0f) velocity_ = 0;
}

}  // namespace UI
