#pragma once

#include <cstddef>
#include <vector>

#include "platform/render/DisplayList.h"
#include "platform/render/PixelRect.h"

namespace Render {

// How the clips and masks of a display list nest, read the way the canvas runs them: a Pop ends the
// innermost open Push when that is of its kind and does nothing otherwise; a Push still open at the end
// of the list closes there. Holds indices only: the list must not change while it is in use.
class DisplayScopes {
public:
    explicit DisplayScopes(const DisplayList& list);

    // The innermost Push open around command `i`; for a Pop that ends a Push, that Push. -1 at the top.
    int Parent(std::size_t i) const { return entries_[i].parent; }
    // Whether command `i` is a Pop that ends a Push.
    bool Closes(std::size_t i) const { return entries_[i].closes; }
    // Just past the Pop that ends the Push at `push` (the list's size when it stays open).
    std::size_t End(std::size_t push) const { return entries_[push].end; }
    // The device pixels that the clips and masks around command `i` let through.
    PixelRect Limit(std::size_t i) const;
    // What the Push at `push` lets through to the commands it encloses (with the scopes around it).
    PixelRect Inside(std::size_t push) const { return entries_[push].limit; }

private:
    struct Entry {
        int parent = -1;
        bool closes = false;
        std::size_t end = 0;
        PixelRect limit{};  // a Push: what it and the scopes around it let through
    };
    std::vector<Entry> entries_;
};

}  // namespace Render
