/*
 * Counts a frame's commands of one kind by a linear scan over the whole list.
 */
#include "platform/render/DisplayList.h"

#include <algorithm>

namespace Render {

std::size_t DisplayList::Count(CommandKind kind) const {
    return static_cast<std::size_t>(
        std::count_if(commands_.begin(), commands_.end(), [kind](const DrawCommand& c) { return c.kind == kind; }));
}

}  // namespace Render
