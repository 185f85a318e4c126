/*
 * Works out how clips and masks nest in one forward pass that keeps a stack of the open Pushes.
 * Each Push stores its limit already intersected with that of the Push around it, so a later query
 * reads one entry instead of walking outwards.
 */
#include "platform/render/DisplayScopes.h"

#include "platform/render/CommandBounds.h"

namespace Render {

namespace {

bool IsPush(CommandKind k) { return k == CommandKind::PushClip || k == CommandKind::PushMask; }

}  // namespace

DisplayScopes::DisplayScopes(const DisplayList& list) {
    const std::vector<DrawCommand>& commands = list.Commands();
    entries_.resize(commands.size());
    std::vector<int> open;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        Entry& e = entries_[i];
        // Read before the stack changes, so a Pop that ends a Push gets that Push as its parent
        // and not the scope outside it.
        e.parent = open.empty() ? -1 : open.back();
        if (IsPush(c.kind)) {
            const PixelRect outer = e.parent < 0 ? CommandBounds::Unbounded() : entries_[e.parent].limit;
            e.limit = outer.Intersection(CommandBounds::Limit(c));
            // Stands unless a matching Pop overwrites it: a Push at 2 ended by a Pop at 5 gets 6.
            e.end = commands.size();
            open.push_back(static_cast<int>(i));
        } else if (!open.empty() &&
                   ((c.kind == CommandKind::PopClip && commands[open.back()].kind == CommandKind::PushClip) ||
                    (c.kind == CommandKind::PopMask && commands[open.back()].kind == CommandKind::PushMask))) {
            e.closes = true;
            entries_[open.back()].end = i + 1;
            open.pop_back();
        }
    }
}

PixelRect DisplayScopes::Limit(std::size_t i) const {
    const int p = entries_[i].parent;
    return p < 0 ? CommandBounds::Unbounded() : entries_[p].limit;
}

}  // namespace Render
