/*
 * Sets up the shared font configuration before the tests run and shuts the font system down after
 * them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/render/FontSystem.h"

namespace {

// Every rendering test lays text out with the one font listed in tests/support/fonts.conf.
class TestFonts : public ::testing::Environment {
public:
    void SetUp() override {
        const char* root = std::getenv("BULMACA_SOURCE_DIR");
        const std::filesystem::path conf =
            root ? std::filesystem::path(root) / "tests/support/fonts.conf"
                 : std::filesystem::path(__FILE__).parent_path() / "../../support/fonts.conf";
        ASSERT_TRUE(Render::FontSystem::UseConfigFile(conf));
    }
    void TearDown() override { Render::FontSystem::Shutdown(); }
};

// Registration happens during static initialisation, ahead of the test run; GoogleTest owns the
// object and deletes it, so nothing here may.
const auto* const kFonts = ::testing::AddGlobalTestEnvironment(new TestFonts);

}  // namespace
