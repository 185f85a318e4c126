#pragma once

namespace Audio {

// The two mixer channels: every source plays on one of them.
enum class Channel { Music, Effects };

}  // namespace Audio
