#pragma once

#include <ostream>

#include "platform/time/DateTime.h"

namespace Engine {

// Readable failure messages in tests.
inline void PrintTo(const DateTime& t, std::ostream* os) { *os << t.ToIsoString(); }
inline void PrintTo(const TimeSpan& s, std::ostream* os) { *os << s.TotalSeconds() << " s"; }

}  // namespace Engine
