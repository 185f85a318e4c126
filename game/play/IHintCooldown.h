#pragma once

namespace Crossword {

// What the hints need of the play scene's in-game manager: the pause after each hint. The hint
// controller reaches the live manager of its world through this interface; the manager implements it
// with its `canUseHint` flag and its `UsedHint` operation.
class IHintCooldown {
public:
    virtual ~IHintCooldown() = default;
    // False during the pause that follows a hint.
    virtual bool CanUseHint() const = 0;
    // Starts the pause; called after every hint that was let through.
    virtual void UsedHint() = 0;
};

}  // namespace Crossword
