#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/World.h"
#include "platform/tween/TweenBase.h"

namespace Tween {

// A timeline of tweens and callbacks; the sequence's own ease remaps the whole timeline and its loops
// repeat everything, intervals included. Placed tweens are stepped only by their sequence.
class SequenceTween : public TweenBase {
public:
    SequenceTween() { ease = Ease::Linear; }

    void Append(std::shared_ptr<TweenBase> t);
    void Join(std::shared_ptr<TweenBase> t);
    void Insert(float at, std::shared_ptr<TweenBase> t);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void AppendCallback(std::function<void()> cb);
    void InsertCallback(float at, std::function<void()> cb);
    float Length() const { return static_cast<float>(static_cast<double>(length_) / static_cast<double>(Engine::TicksPerSecond)); }

protected:
    void Apply(float eased, float raw) override;
    void LoopStarted() override;

private:
    struct Item {
        std::shared_ptr<TweenBase> tween;
        std::function<void()> callback;
        std::int64_t start = 0;
        bool done = false;
    };
    void Place(Item item);

    std::vector<Item> items_;
    std::int64_t length_ = 0;
    std::int64_t lastStart_ = 0;
};

}  // namespace Tween
