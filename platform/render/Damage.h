#pragma once

#include <vector>

#include "platform/render/DisplayList.h"
#include "platform/render/PixelRect.h"

namespace Render {

// The part of a frame that has to be drawn again: a few pixel rectangles of a frame of a known size, or
// the whole frame. Rectangles added are cut to the frame and merged so that few remain; when they cover
// most of the frame, the whole frame is damaged.
class Damage {
public:
    // At most this many rectangles remain after merging.
    static constexpr std::size_t MaxRects = 6;

    static Damage Whole(int width, int height);
    // Where the frame drawn from `after` can differ from the one drawn from `before`: the pixels of every
    // command that the two lists do not share (see DisplayDiff), in a frame of that size.
    static Damage Between(const DisplayList& before, const DisplayList& after, int width, int height);

    Damage(int width, int height) : width_(width), height_(height) {}

    void Add(PixelRect r);

    bool IsWhole() const { return whole_; }
    bool IsEmpty() const { return !whole_ && rects_.empty(); }
    // The damaged rectangles; the whole frame as one when IsWhole. They may overlap.
    const std::vector<PixelRect>& Rects() const { return rects_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    long long Area() const;

private:
    void MakeWhole();
    void MergeCheapestPair();

    int width_ = 0;
    int height_ = 0;
    bool whole_ = false;
    std::vector<PixelRect> rects_;
};

}  // namespace Render
