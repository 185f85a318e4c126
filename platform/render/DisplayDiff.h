#pragma once

#include <vector>

#include "platform/render/DisplayList.h"
#include "platform/render/DisplayScopes.h"

namespace Render {

// The commands two display lists share: a longest common subsequence of equal commands (Myers' diff),
// less the pairs whose clips and masks are not the same shared Pushes in both lists. A shared command
// draws the same pixels in both frames; only the others can change any.
class DisplayDiff {
public:
    // Past this many inserted and removed commands the diff stops looking and keeps only the equal start
    // and end of the lists.
    static constexpr int MaxEdits = 256;

    DisplayDiff(const DisplayList& before, const DisplayScopes& beforeScopes, const DisplayList& after,
                const DisplayScopes& afterScopes);

    // The index of the shared command in the other list, or -1 when it is not shared.
    int AfterOf(std::size_t before) const { return afterOf_[before]; }
    int BeforeOf(std::size_t after) const { return beforeOf_[after]; }
    bool KeptBefore(std::size_t i) const { return afterOf_[i] >= 0; }
    bool KeptAfter(std::size_t j) const { return beforeOf_[j] >= 0; }

private:
    void Match(const DrawCommand* a, int n, const DrawCommand* b, int m, int offset);
    void DropMovedScopes(const DisplayScopes& beforeScopes, const DisplayScopes& afterScopes);

    std::vector<int> afterOf_;
    std::vector<int> beforeOf_;
};

}  // namespace Render
