/*
 * Turns a world into a display list once per changed frame and passes it to the renderer. Layout
 * and Render both depend on the world's dirty mark: Layout only reads it, and Render, which runs
 * later in the frame, consumes it. The new list is built in scratch_ and compared with last_, then
 * the two are swapped after drawing. World items are collected flat, sorted and repeated for each
 * camera, while canvases are walked recursively with a matrix and an alpha handed from parent to
 * child.
 */
#include "platform/ui/SceneRenderer.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/World.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageMask.h"
#include "platform/ui/LayoutEngine.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenGeometry.h"
#include "platform/ui/SortingLayers.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/WorldLabel.h"

namespace UI {

// What a canvas object hands to its children: its full matrix to device space and the product of
// the group alphas down to it.
struct NodeState {
    Render::Transform2D m;
    float alpha = 1.0f;
};

namespace {

// An object marked for destroy is freed after the render step of its frame; it is not drawn in it.
bool Doomed(const Engine::Object& o) {
    // The ancestors are checked too, since a destroy request on a parent takes its whole subtree
    // along.
    for (const Engine::Object* p = &o; p; p = p->Parent())
        if (p->IsDestroyRequested()) return true;
    return false;
}

// Root canvases of the world in drawing order: sorting order, then hierarchy order.
std::vector<Canvas*> RootCanvases(Engine::World& world) {
    std::vector<Canvas*> out;
    for (Canvas* c : world.FindObjectsOfType<Canvas>())
        if (c->Enabled() && c->IsRootCanvas() && !Doomed(c->GetObject())) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return out;
}

// One drawable of the world with its sort keys. Exactly one of sprite and label is set, and the
// other is null.
struct WorldItem {
    int layer;
    int order;
    std::size_t sequence;
    Render::Transform2D m;
    SpriteRenderer* sprite;
    WorldLabel* label;
};

void CollectWorld(Engine::Object& o, const Render::Transform2D& parent, std::vector<WorldItem>& out) {
    // A canvas ends the walk here, because its subtree is drawn by AppendCanvasNode instead.
    if (!o.ActiveSelf() || o.IsDestroyRequested() || o.GetComponent<Canvas>()) return;
    const Render::Transform2D m = parent * ScreenGeometry::LocalMatrix(o);
    for (const auto& c : o.Components()) {
        if (!c->Enabled()) continue;
        if (auto* s = Engine::ComponentAs<SpriteRenderer>(c.get())) {
            // The list's size before the push serves as the sequence number, so items count 0, 1,
            // 2 in hierarchy order.
            out.push_back({SortingLayers::Order(s->SortingLayerName()), s->SortingOrder(), out.size(), m, s, nullptr});
        } else if (auto* l = Engine::ComponentAs<WorldLabel>(c.get())) {
            out.push_back({SortingLayers::Order(l->SortingLayerName()), l->SortingOrder(), out.size(), m, nullptr, l});
        }
    }
    for (const auto& child : o.Children()) CollectWorld(*child, m, out);
}

Render::DrawCommand ScreenRect(Engine::Rect pixels, Render::CommandKind kind) {
    Render::DrawCommand c;
    c.kind = kind;
    // Flips y from a lower-left to an upper-left origin: on a screen 600 high, y = 0 maps to 600
    // and y = 600 maps to 0.
    c.transform = {1, 0, 0, -1, 0, static_cast<float>(Screen::Height())};
    c.rect = pixels;
    return c;
}

}  // namespace

std::shared_ptr<SceneRenderer> SceneRenderer::Install(Engine::World& world, Render::Renderer* renderer) {
    auto self = std::make_shared<SceneRenderer>(renderer);
    // Both lambdas hold a copy of the shared pointer, which is what keeps the renderer object
    // alive as long as the world's systems.
    world.AddSystem(Engine::FrameStep::Layout, [self](Engine::World& w) { self->Layout(w); });
    world.AddSystem(Engine::FrameStep::Render, [self](Engine::World& w) { self->Render(w); });
    return self;
}

void SceneRenderer::Layout(Engine::World& world) {
    // The dirty mark is left in place, as Render tests it again later in the same frame.
    if (!world.IsDirty() && !forceRedraw_) return;
    for (Canvas* c : RootCanvases(world)) {
        c->UpdateSize();
        LayoutEngine::Run(c->GetObject());
    }
}

void SceneRenderer::Render(Engine::World& world) {
    if (!world.IsDirty() && !forceRedraw_) {
        ++skipped_;
        return;
    }
    // Consumed before the list is built, so a change marked during building still counts for the
    // next frame.
    world.ConsumeDirty();
    scratch_.Clear();
    BuildDisplayList(world, scratch_);
    if (!forceRedraw_ && scratch_ == last_) {
        ++skipped_;
        return;
    }
    // Draw must run before the swap, because it compares last_ with scratch_ to find the damage.
    // The exchange clears the redraw request while passing on its old value.
    Draw(std::exchange(forceRedraw_, false));
    last_.Swap(scratch_);
    ++drawn_;
}

void SceneRenderer::Draw(bool whole) {
    const int width = Screen::Width(), height = Screen::Height();
    // Decided before the last values are overwritten below. Those are recorded even without a
    // renderer, so one attached later differs from the null recorded here and gets a whole frame.
    whole = whole || !partialRedraw_ || renderer_ != lastRenderer_ || clear_ != lastClear_ || width != lastWidth_ ||
            height != lastHeight_;
    lastRenderer_ = renderer_;
    lastClear_ = clear_;
    lastWidth_ = width;
    lastHeight_ = height;
    if (!renderer_) return;
    if (whole) {
        renderer_->RenderFrame(scratch_, clear_);
        return;
    }
    const Render::Damage damage = Render::Damage::Between(last_, scratch_, width, height);
    if (damage.IsWhole()) {
        renderer_->RenderFrame(scratch_, clear_);
    } else {
        renderer_->RenderDamage(scratch_, clear_, damage);
    }
}

void SceneRenderer::BuildDisplayList(Engine::World& world, Render::DisplayList& out) {
    AppendWorld(world, out);
    for (Canvas* c : RootCanvases(world)) {
        NodeState root{c->DeviceTransform(), 1.0f};
        AppendCanvasNode(c->GetObject(), root, out, true);
    }
}

void SceneRenderer::AppendWorld(Engine::World& world, Render::DisplayList& out) {
    std::vector<Camera*> cameras;
    for (Camera* c : world.FindObjectsOfType<Camera>())
        if (c->Enabled() && !Doomed(c->GetObject())) cameras.push_back(c);
    // World items are seen only through cameras, so without one there is nothing to collect.
    if (cameras.empty()) return;
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });

    std::vector<WorldItem> items;
    for (Engine::Object* root : world.Roots()) CollectWorld(*root, Render::Transform2D::Identity(), items);
    // The sequence settles ties: two items on the same layer with the same order keep their
    // hierarchy order.
    std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
        return std::tie(a.layer, a.order, a.sequence) < std::tie(b.layer, b.order, b.sequence);
    });

    for (Camera* cam : cameras) {
        const Engine::Rect px = cam->PixelRect();
        // Skipped before the clip is pushed, so that pushes and pops stay paired.
        if (px.width <= 0.0f || px.height <= 0.0f || cam->OrthographicSize() <= 0.0f) continue;
        out.Add(ScreenRect(px, Render::CommandKind::PushClip));
        // With a fully transparent background no rectangle is added, and what cameras of lower
        // depth drew in this area stays visible.
        if (cam->BackgroundColor().a > 0.0f) {
            Render::DrawCommand bg = ScreenRect(px, Render::CommandKind::Rect);
            bg.color = cam->BackgroundColor();
            out.Add(std::move(bg));
        }
        const Render::Transform2D view = cam->WorldToDevice();
        for (const WorldItem& it : items) {
            if (it.sprite) {
                it.sprite->AppendCommands(out, view * it.m);
            } else {
                it.label->AppendCommands(out, view * it.m, 1.0f);
            }
        }
        out.Add(ScreenRect(px, Render::CommandKind::PopClip));
    }
}

// Emits the object's own graphics first and its children after them, so children cover their
// parent. The clip and mask commands go around the children only.
void SceneRenderer::AppendCanvasNode(Engine::Object& o, const NodeState& parent, Render::DisplayList& out,
                                     bool isRoot) {
    if (!o.ActiveSelf() || o.IsDestroyRequested()) return;
    // Alpha multiplies on the way down: a group at 0.5 inside another at 0.5 draws its graphics at
    // 0.25.
    NodeState s{isRoot ? parent.m : parent.m * ScreenGeometry::LocalMatrix(o), parent.alpha};
    if (CanvasGroup* g = o.GetComponent<CanvasGroup>(); g && g->Enabled()) s.alpha *= g->Alpha();

    ImageMask* imageMask = o.GetComponent<ImageMask>();
    // The mask takes its shape from an enabled Image on the same object; lacking one, the children
    // are drawn unmasked.
    Image* maskImage = imageMask && imageMask->Enabled() ? o.GetComponent<Image>() : nullptr;
    if (maskImage && !maskImage->Enabled()) maskImage = nullptr;

    for (const auto& c : o.Components()) {
        auto* g = Engine::ComponentAs<Graphic>(c.get());
        if (!g || !g->Enabled() || Engine::ComponentAs<WorldLabel>(c.get())) continue;
        // Hiding the mask graphic leaves out only its drawing; the image still shapes the mask
        // below.
        if (g == maskImage && !imageMask->ShowMaskGraphic()) continue;
        g->AppendCommands(out, s.m, s.alpha);
    }
    if (o.ChildCount() == 0) return;

    const RectMask* rectMask = o.GetComponent<RectMask>();
    const bool clip = rectMask && rectMask->Enabled();
    if (clip) {
        Render::DrawCommand c;
        c.kind = Render::CommandKind::PushClip;
        c.transform = s.m;
        c.rect = o.Transform().LocalRect();
        out.Add(std::move(c));
    }
    if (maskImage) {
        auto isCutout = [](const Engine::Object& child) {
            const Image* i = child.GetComponent<Image>();
            return i && i->InvertedMask();
        };
        // The mask is made at full alpha because the children already carry the group alpha in
        // their own commands; using it here as well would fade them twice.
        Render::DrawCommand mask = maskImage->MakeCommand(s.m, 1.0f);
        mask.kind = Render::CommandKind::PushMask;
        // Ordinary children go first under the normal mask, then the cutouts under the inverted
        // one. With children A, B, C where B is a cutout, the order becomes A, C, B, so a cutout
        // lands above later ordinary siblings.
        for (bool inverted : {false, true}) {
            bool any = false;
            for (const auto& child : o.Children())
                any = any || (child->ActiveSelf() && !child->IsDestroyRequested() && isCutout(*child) == inverted);
            // A pass without live children adds no push and pop pair to the list.
            if (!any) continue;
            mask.inverted = inverted;
            out.Add(mask);
            for (const auto& child : o.Children())
                if (isCutout(*child) == inverted) AppendCanvasNode(*child, s, out, false);
            Render::DrawCommand pop;
            pop.kind = Render::CommandKind::PopMask;
            out.Add(std::move(pop));
        }
    } else {
        for (const auto& child : o.Children()) AppendCanvasNode(*child, s, out, false);
    }
    // Popped last, after any mask, so the pairs nest: clip, mask, children, end of mask, end of
    // clip.
    if (clip) {
        Render::DrawCommand c;
        c.kind = Render::CommandKind::PopClip;
        out.Add(std::move(c));
    }
}

}  // namespace UI
