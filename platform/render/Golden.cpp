/*
 * Checks a rendered bitmap against a stored PNG, or replaces the PNG when the environment asks for
 * it. A comparison ends early as failed when the golden cannot be loaded or the sizes differ, and
 * counts pixels only after that. Each failed comparison also tries to save the actual image, while
 * a pass removes the one an earlier run may have left.
 */
#include "platform/render/Golden.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace Render {

bool Golden::UpdateRequested() {
    const char* v = std::getenv("BULMACA_UPDATE_GOLDENS");
    return v && std::strcmp(v, "1") == 0;
}

Golden::Result Golden::Compare(const Bitmap& actual, const std::filesystem::path& golden, int channelTolerance,
                               double maxDifferingFraction) {
    Result r;
    if (UpdateRequested()) {
        std::error_code ec;
        // The error code keeps this from throwing; its value is not read, as the save below
        // decides the outcome.
        std::filesystem::create_directories(golden.parent_path(), ec);
        r.updated = actual.SavePng(golden);
        r.passed = r.updated;
        r.message = r.updated ? "golden updated: " + golden.string() : "cannot write golden " + golden.string();
        return r;
    }
    std::error_code dirError;
    const std::filesystem::path outDir = std::filesystem::temp_directory_path() / "bulmaca-golden";
    std::filesystem::create_directories(outDir, dirError);
    // Built from the stem alone, so goldens need names that are unique across folders or their
    // actual images overwrite one another.
    const std::filesystem::path actualPath = outDir / (golden.stem().string() + ".actual.png");
    auto expected = Bitmap::LoadPng(golden);
    if (!expected) {
        actual.SavePng(actualPath);
        r.message = "no golden " + golden.string() + " (run with BULMACA_UPDATE_GOLDENS=1 to create it)";
        return r;
    }
    if (expected->Width() != actual.Width() || expected->Height() != actual.Height()) {
        actual.SavePng(actualPath);
        r.message = "size differs from golden " + golden.string();
        return r;
    }
    for (int y = 0; y < actual.Height(); ++y) {
        for (int x = 0; x < actual.Width(); ++x) {
            const std::uint32_t a = actual.PixelAt(x, y), e = expected->PixelAt(x, y);
            int worst = 0;
            // Each byte of the packed pixel is compared on its own and the largest gap decides:
            // gaps of 3, 9, 0 and 0 give 9, which counts the pixel once at a tolerance of 8.
            for (int shift = 0; shift < 32; shift += 8) {
                const int d = std::abs(int((a >> shift) & 0xff) - int((e >> shift) & 0xff));
                worst = std::max(worst, d);
            }
            r.maxChannelDifference = std::max(r.maxChannelDifference, worst);
            if (worst > channelTolerance) ++r.differingPixels;
        }
    }
    const double fraction = double(r.differingPixels) / (double(actual.Width()) * actual.Height());
    // At the default 0.002 a 100 x 100 image passes with 20 differing pixels and fails with 21.
    r.passed = fraction <= maxDifferingFraction;
    if (!r.passed) {
        actual.SavePng(actualPath);
        r.message = std::to_string(r.differingPixels) + " pixels differ from " + golden.string() +
                    " (largest channel difference " + std::to_string(r.maxChannelDifference) + "), actual image " +
                    actualPath.string();
    } else {
        std::error_code ec;
        std::filesystem::remove(actualPath, ec);
    }
    return r;
}

}  // namespace Render
