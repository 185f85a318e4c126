#pragma once

#include <filesystem>
#include <string>

#include "platform/render/Bitmap.h"

namespace Render {

// Compares an image with a stored golden PNG. A pixel differs when any channel differs by more than
// `channelTolerance` (0-255); the comparison passes when at most `maxDifferingFraction` of the pixels differ.
// Goldens are written only on purpose: with BULMACA_UPDATE_GOLDENS=1 in the environment the image replaces
// the golden and the comparison passes. On a failure the actual image is written to the temporary folder as
// bulmaca-golden/NAME.actual.png.
class Golden {
public:
    struct Result {
        bool passed = false;
        bool updated = false;
        int differingPixels = 0;
        int maxChannelDifference = 0;
        std::string message;
    };

    static Result Compare(const Bitmap& actual, const std::filesystem::path& golden, int channelTolerance = 8,
                          double maxDifferingFraction = 0.002);
    static bool UpdateRequested();
};

}  // namespace Render
