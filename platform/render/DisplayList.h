#pragma once

#include <cstddef>
#include <vector>

#include "platform/render/DrawCommand.h"

namespace Render {

// The commands of one frame in drawing order. Comparing the list with the previous frame's tells whether
// anything visible changed.
class DisplayList {
public:
    void Clear() { commands_.clear(); }
    void Add(DrawCommand command) { commands_.push_back(std::move(command)); }
    DrawCommand& Back() { return commands_.back(); }
    const std::vector<DrawCommand>& Commands() const { return commands_; }
    std::size_t Size() const { return commands_.size(); }
    bool Empty() const { return commands_.empty(); }
    void Swap(DisplayList& other) noexcept { commands_.swap(other.commands_); }
    std::size_t Count(CommandKind kind) const;

    bool operator==(const DisplayList& other) const = default;

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace Render
