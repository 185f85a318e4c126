#include "platform/render/Damage.h"

#include <limits>

#include "platform/render/CommandBounds.h"
#include "platform/render/DisplayDiff.h"
#include "platform/render/DisplayScopes.h"

namespace Render {

namespace {

// Merging two rectangles is free while their union wastes no more than this many pixels over the two.
constexpr long long kFreeMerge = 64 * 64;
// Past this share of the frame one full redraw is cheaper than clipping to many rectangles.
constexpr double kWholeShare = 0.6;

long long MergeCost(const PixelRect& a, const PixelRect& b) {
    return a.Union(b).Area() - a.Area() - b.Area() + a.Intersection(b).Area();
}

// Adds the pixels of every command of `list` that the other frame does not share.
void AddUnshared(Damage& damage, const DisplayList& list, const DisplayScopes& scopes,
                 bool (DisplayDiff::*kept)(std::size_t) const, const DisplayDiff& diff) {
    const std::vector<DrawCommand>& commands = list.Commands();
    for (std::size_t i = 0; i < commands.size() && !damage.IsWhole(); ++i) {
        if ((diff.*kept)(i)) continue;
        // A Push or Pop changes no pixels itself; what it encloses counts on its own, and is not shared
        // either when the Push is not.
        damage.Add(CommandBounds::Of(commands[i]).Intersection(scopes.Limit(i)));
    }
}

}  // namespace

Damage Damage::Whole(int width, int height) {
    Damage d(width, height);
    d.MakeWhole();
    return d;
}

Damage Damage::Between(const DisplayList& before, const DisplayList& after, int width, int height) {
    Damage damage(width, height);
    const DisplayScopes beforeScopes(before);
    const DisplayScopes afterScopes(after);
    const DisplayDiff diff(before, beforeScopes, after, afterScopes);
    AddUnshared(damage, before, beforeScopes, &DisplayDiff::KeptBefore, diff);
    AddUnshared(damage, after, afterScopes, &DisplayDiff::KeptAfter, diff);
    return damage;
}

long long Damage::Area() const {
    long long area = 0;
    for (const PixelRect& r : rects_) area += r.Area();
    return area;
}

void Damage::MakeWhole() {
    whole_ = true;
    rects_.assign(1, PixelRect{0, 0, width_, height_});
}

void Damage::Add(PixelRect r) {
    if (whole_) return;
    r = r.Intersection({0, 0, width_, height_});
    if (r.Empty()) return;
    for (const PixelRect& q : rects_)
        if (q.Contains(r)) return;
    // Joins every rectangle that it meets cheaply, again for each union made.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects_.size(); ++i) {
            if (MergeCost(rects_[i], r) > kFreeMerge) continue;
            r = r.Union(rects_[i]);
            rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
            merged = true;
            break;
        }
    }
    rects_.push_back(r);
    while (rects_.size() > MaxRects) MergeCheapestPair();
    if (static_cast<double>(Area()) > kWholeShare * static_cast<double>(width_) * static_cast<double>(height_))
        MakeWhole();
}

void Damage::MergeCheapestPair() {
    std::size_t bestI = 0, bestJ = 1;
    long long best = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        for (std::size_t j = i + 1; j < rects_.size(); ++j) {
            const long long cost = MergeCost(rects_[i], rects_[j]);
            if (cost < best) {
                best = cost;
                bestI = i;
                bestJ = j;
            }
        }
    }
    rects_[bestI] = rects_[bestI].Union(rects_[bestJ]);
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestJ));
}

}  // namespace Render
