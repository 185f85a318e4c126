#pragma once

namespace Crossword {

// The completion threshold, compared as a 32-bit float. Each place that tests completion says which of
// the two comparisons it uses; both are kept here so that none drifts to the double 0.999.
class Completion {
public:
    static constexpr float Threshold = 0.999f;

    // Completed puzzles in most places: the continue button, daily counts, loading a completed puzzle,
    // saving a record, a pack's fraction.
    static constexpr bool IsCompleted(float progress) { return progress > Threshold; }
    // A pack's completed count and the next-puzzle choice.
    static constexpr bool ReachesThreshold(float progress) { return progress >= Threshold; }
};

}  // namespace Crossword
