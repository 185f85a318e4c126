#include "platform/render/DisplayDiff.h"

#include <algorithm>

namespace Render {

DisplayDiff::DisplayDiff(const DisplayList& before, const DisplayScopes& beforeScopes, const DisplayList& after,
                         const DisplayScopes& afterScopes)
    : afterOf_(before.Size(), -1), beforeOf_(after.Size(), -1) {
    const std::vector<DrawCommand>& a = before.Commands();
    const std::vector<DrawCommand>& b = after.Commands();
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    int head = 0;
    while (head < n && head < m && a[head] == b[head]) ++head;
    int tail = 0;
    while (tail < n - head && tail < m - head && a[n - 1 - tail] == b[m - 1 - tail]) ++tail;
    for (int i = 0; i < head; ++i) afterOf_[i] = beforeOf_[i] = i;
    for (int t = 1; t <= tail; ++t) {
        afterOf_[n - t] = m - t;
        beforeOf_[m - t] = n - t;
    }
    Match(a.data() + head, n - head - tail, b.data() + head, m - head - tail, head);
    DropMovedScopes(beforeScopes, afterScopes);
}

// The greedy forward search keeps, for each number of edits d, the furthest reach on every diagonal k;
// walking those back from the end gives the shared runs.
void DisplayDiff::Match(const DrawCommand* a, int n, const DrawCommand* b, int m, int offset) {
    if (n == 0 || m == 0) return;
    const int limit = std::min(n + m, MaxEdits);
    std::vector<int> v(2 * static_cast<std::size_t>(limit) + 3, 0);
    const int mid = limit + 1;
    // trace holds the reach after d edits for k in [-d, d], starting at d * d.
    std::vector<int> trace;
    int edits = -1;
    for (int d = 0; d <= limit && edits < 0; ++d) {
        for (int k = -d; k <= d; k += 2) {
            int x = (k == -d || (k != d && v[mid + k - 1] < v[mid + k + 1])) ? v[mid + k + 1] : v[mid + k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && a[x] == b[y]) {
                ++x;
                ++y;
            }
            v[mid + k] = x;
            if (x >= n && y >= m) edits = d;
        }
        trace.insert(trace.end(), v.begin() + mid - d, v.begin() + mid + d + 1);
    }
    if (edits < 0) return;

    int x = n, y = m;
    const auto keep = [&](int i, int j) {
        afterOf_[offset + i] = offset + j;
        beforeOf_[offset + j] = offset + i;
    };
    for (int d = edits; d > 0; --d) {
        const int k = x - y;
        const int* prev = trace.data() + static_cast<std::ptrdiff_t>(d - 1) * (d - 1) + (d - 1);  // at k = 0
        const bool down = k == -d || (k != d && prev[k - 1] < prev[k + 1]);
        const int prevK = down ? k + 1 : k - 1;
        const int prevX = prev[prevK];
        const int startX = down ? prevX : prevX + 1;  // where the run after the edit begins
        while (x > startX) {
            --x;
            --y;
            keep(x, y);
        }
        x = prevX;
        y = prevX - prevK;
    }
    while (x > 0 && y > 0) {
        --x;
        --y;
        keep(x, y);
    }
}

// A shared command draws the same only inside the same clips and masks: its innermost Push (for a Pop,
// the Push it ends) must be shared too, and be the same one in both lists. Parents come first, so one
// pass in order settles whole chains.
void DisplayDiff::DropMovedScopes(const DisplayScopes& beforeScopes, const DisplayScopes& afterScopes) {
    for (std::size_t i = 0; i < afterOf_.size(); ++i) {
        const int j = afterOf_[i];
        if (j < 0) continue;
        const int p = beforeScopes.Parent(i);
        const int q = afterScopes.Parent(static_cast<std::size_t>(j));
        const bool same = beforeScopes.Closes(i) == afterScopes.Closes(static_cast<std::size_t>(j)) &&
                          ((p < 0 && q < 0) || (p >= 0 && q >= 0 && afterOf_[p] == q));
        if (same) continue;
        afterOf_[i] = -1;
        beforeOf_[static_cast<std::size_t>(j)] = -1;
    }
}

}  // namespace Render
