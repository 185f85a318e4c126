/*
 * Compares the committed pack texts with freshly generated ones and checks the limits of the
 * encipher tool, so that content, tool and game stay in step.
 */
#include <gtest/gtest.h>

#include "platform/app/Files.h"
#include "tests/game/content/ContentFixture.h"
#include "tools/encipher/PackEncipherer.h"

namespace {

// The committed pack texts are what the encipher step makes of content/packs, byte for byte.
TEST(ShippedContent, PackTextsEqualAFreshGeneration) {
    const auto root = SourceDir();
    std::string error;
    const auto outputs = Encipher::PackEncipherer::EncipherFolder(
        root / "content" / "packs", root / "assets" / "Resources" / "PuzzleData" / "Packs" / "tr",
        Encipher::PackEncipherer::BuildKeyText(), error);
    ASSERT_TRUE(outputs) << error;
    ASSERT_FALSE(outputs->empty());
    for (const auto& o : *outputs) {
        const auto committed = Engine::Files::ReadText(o.file);
        // A missing file ends the test at once, while an outdated one is only noted and the loop
        // goes on to report the others. Comparing inside EXPECT_TRUE keeps the long texts out of
        // the failure message.
        ASSERT_TRUE(committed) << o.file << " is missing: run the content target";
        EXPECT_TRUE(*committed == o.text) << o.file << " is out of date: run the content target";
    }
}

TEST(ShippedContent, InnerPaddingStaysWithinOneToSixteen) {
    for (const char* id : {"tr_pp_1-1", "tr_pp_1-2", "tr_daily_ds-1", "", "x"}) {
        const std::size_t n = Encipher::PackEncipherer::InnerPaddingLength(id);
        // A length of 0 would not work, because the decryptor strips nothing for a count of 0 and
        // the count byte would stay in the text.
        EXPECT_GE(n, 1u);
        EXPECT_LE(n, 16u);
    }
    std::string error;
    EXPECT_FALSE(Encipher::PackEncipherer::EncipherPack("[1]", "4732471967741501", error));
    EXPECT_FALSE(Encipher::PackEncipherer::EncipherPack(R"({"a":"b"})", "4732471967741501", error));
    EXPECT_EQ(error, "the description of a is not an object");
}

}  // namespace
