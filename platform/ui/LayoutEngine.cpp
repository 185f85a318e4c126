/*
 * Computes sizes and runs the layout in two walks over the tree, x then y. At each object the walk
 * fits its own size, lets its group arrange the children and then descends, so a nested group
 * finds its rect already set by its parent. The size queries recurse too: a group answers by
 * asking this engine about its children.
 */
#include "platform/ui/LayoutEngine.h"

#include <algorithm>

#include "platform/engine/Object.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"

namespace UI {

namespace {

// A disabled element counts as absent; GroupOf does the same for groups.
const LayoutElement* ElementOf(const Engine::Object& o) {
    const LayoutElement* e = o.GetComponent<LayoutElement>();
    return e && e->Enabled() ? e : nullptr;
}

LayoutGroup* GroupOf(const Engine::Object& o) {
    LayoutGroup* g = o.GetComponent<LayoutGroup>();
    return g && g->Enabled() ? g : nullptr;
}

// Takes the largest of what the enabled group, label and image report. Sliced and tiled images add
// nothing.
float ContentPreferred(Engine::Object& o, int axis) {
    float v = 0.0f;
    if (LayoutGroup* g = GroupOf(o)) v = std::max(v, g->PreferredSize(axis));
    if (Label* l = o.GetComponent<Label>(); l && l->Enabled()) {
        // This lays the text out at its current width, so the height is right only after the x
        // walk.
        const Engine::Vec2 p = l->PreferredSize();
        v = std::max(v, axis == 0 ? p.x : p.y);
    }
    if (Image* i = o.GetComponent<Image>(); i && i->Enabled() && i->Sprite() &&
                                            (i->ImageType() == Image::Type::Simple || i->ImageType() == Image::Type::Filled)) {
        const Engine::Vec2 n = i->NativeSize();
        v = std::max(v, axis == 0 ? n.x : n.y);
    }
    return v;
}

}  // namespace

float LayoutEngine::MinSize(Engine::Object& o, int axis) {
    // An override of 0 wins over the group's minimum; a negative one falls through to it.
    if (const LayoutElement* e = ElementOf(o); e && e->Min(axis) >= 0) return e->Min(axis);
    if (LayoutGroup* g = GroupOf(o)) return g->MinSize(axis);
    return 0.0f;
}

float LayoutEngine::PreferredSize(Engine::Object& o, int axis) {
    const LayoutElement* e = ElementOf(o);
    // Min wins over a smaller preferred size: preferred 50 with min 80 gives 80.
    if (e && e->Preferred(axis) >= 0) return std::max(e->Preferred(axis), MinSize(o, axis));
    return std::max(ContentPreferred(o, axis), MinSize(o, axis));
}

float LayoutEngine::FlexibleSize(Engine::Object& o, int axis) {
    if (const LayoutElement* e = ElementOf(o); e && e->Flexible(axis) >= 0) return e->Flexible(axis);
    if (LayoutGroup* g = GroupOf(o)) return g->FlexibleSize(axis);
    return 0.0f;
}

void LayoutEngine::RunAxis(Engine::Object& o, int axis) {
    // An inactive object takes its whole subtree out of the layout.
    if (!o.ActiveSelf()) return;
    if (ContentSizeFitter* f = o.GetComponent<ContentSizeFitter>(); f && f->Enabled()) {
        const ContentSizeFitter::FitMode mode = axis == 0 ? f->HorizontalFit() : f->VerticalFit();
        if (mode != ContentSizeFitter::FitMode::Unconstrained) {
            const float size = mode == ContentSizeFitter::FitMode::MinSize ? MinSize(o, axis) : PreferredSize(o, axis);
            Engine::RectTransform& t = o.Transform();
            const Engine::Vec2 cur = t.Size();
            // The transform is written only when the size differs, and the other axis keeps its
            // value.
            if ((axis == 0 ? cur.x : cur.y) != size) t.SetSize(axis == 0 ? Engine::Vec2{size, cur.y} : Engine::Vec2{cur.x, size});
        }
    }
    // Must follow the fitter, since the group divides the size just set, and precede the children,
    // which need the rects it assigns.
    if (LayoutGroup* g = GroupOf(o)) g->Arrange(axis);
    for (const auto& child : o.Children()) RunAxis(*child, axis);
}

void LayoutEngine::Run(Engine::Object& root) {
    RunAxis(root, 0);
    RunAxis(root, 1);
}

}  // namespace UI
