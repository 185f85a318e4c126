#include "tests/support/FontEnvironment.h"

namespace {

// Every test of this program lays text out with the test font.
const auto* const kFonts = ::testing::AddGlobalTestEnvironment(new TestSupport::FontEnvironment);

}  // namespace
