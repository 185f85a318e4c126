/*
 * Looks up single puzzles by pack and id and checks the deciphered JSON or the logged error. A
 * pack resource is a JSON map from puzzle id to stored text; the lookup loads the resource, finds
 * the id and passes its text through the decryptor. The fixture of the error tests writes small
 * packs of its own with the encipher tool, so reader and writer are tested against each other.
 */
#include "game/content/PuzzleTextLookup.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/content/PuzzleDataDecryptor.h"
#include "tests/game/content/ContentFixture.h"
#include "tools/encipher/PackEncipherer.h"

namespace {

using Crossword::PuzzleTextLookup;

TEST(PuzzleTextLookup, ShippedPackLoadsAndDeciphers) {
    ContentFixture f;
    const auto text = PuzzleTextLookup::LoadPuzzleText("tr_pp_1", "tr_pp_1-1");
    ASSERT_TRUE(text);
    const nlohmann::json description = nlohmann::json::parse(*text);
    ASSERT_TRUE(description.is_object());
    EXPECT_GT(description.at("cols").get<int>(), 0);
    // Cells are a flat list covering the whole grid, so a 4 by 4 puzzle must have 16 of them.
    EXPECT_EQ(description.at("cells").size(),
              description.at("cols").get<std::size_t>() * description.at("rows").get<std::size_t>());
    EXPECT_TRUE(PuzzleTextLookup::LoadPuzzleText("tr_daily_ds", "tr_daily_ds-1"));
    EXPECT_TRUE(f.harness.Log().Texts(Engine::LogLevel::Error).empty());
}

class LookupErrors : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string good = Encipher::PackEncipherer::EncipherDescription(
            "fx-1", R"({"cols":1,"rows":1,"cells":[{"v":"A"}]})", Crossword::PuzzleDataDecryptor::PuzzleKeyText());
        // One good entry sits beside two bad ones: fx-2 is well-formed Base64 that does not
        // decipher, fx-3 is not Base64 at all. Both end in the same log line.
        f.WriteResource("PuzzleData/Packs/tr/fx.txt",
                        "{\"fx-1\":\"" + good + "\",\"fx-2\":\"bm90IGNpcGhlcg==\",\"fx-3\":\"%%\"}");
        // The trailing comma and missing brace make the whole pack unreadable, so even an id that
        // appears in it cannot be found.
        f.WriteResource("PuzzleData/Packs/tr/broken.txt", "{\"fx-1\":\"x\",");
    }
    ContentFixture f{true};
};

// Ids are case-sensitive, and a pack name containing a path gets the same answer as an absent
// pack.
TEST_F(LookupErrors, EachFailureHasItsLineAndNoText) {
    const struct {
        const char* pack;
        const char* puzzle;
        const char* line;
    } cases[] = {
        {"absent", "absent-1", "[GameManager] text asset is null for pack: absent"},
        {"fx", "fx-9", "[GameManager] puzzle id not found in json: fx-9"},
        {"fx", "FX-1", "[GameManager] puzzle id not found in json: FX-1"},
        {"fx", "fx-2", "[GameManager] puzzle data could not be deciphered: fx-2"},
        {"fx", "fx-3", "[GameManager] puzzle data could not be deciphered: fx-3"},
        {"broken", "fx-1", "[GameManager] text asset is not a map of puzzle texts for pack: broken"},
        {"../PuzzleData/Packs/tr/fx", "fx-1", "[GameManager] text asset is null for pack: ../PuzzleData/Packs/tr/fx"},
    };
    for (const auto& c : cases) {
        f.harness.Log().Clear();
        EXPECT_EQ(PuzzleTextLookup::LoadPuzzleText(c.pack, c.puzzle), std::nullopt) << c.line;
        // Comparing the whole error list requires exactly one line per failure, not merely that
        // the line is present.
        EXPECT_EQ(f.harness.Log().Texts(Engine::LogLevel::Error), std::vector<std::string>{c.line});
    }
    // Shows that the bad neighbours in the pack do not stop the good entry from loading.
    EXPECT_EQ(PuzzleTextLookup::LoadPuzzleText("fx", "fx-1"), R"({"cols":1,"rows":1,"cells":[{"v":"A"}]})");
}

}  // namespace
