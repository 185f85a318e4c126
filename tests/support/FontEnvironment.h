#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/render/FontSystem.h"

namespace TestSupport {

// Lays text out with the one font listed in tests/support/fonts.conf for every test of a program, and
// frees the text context at the end. A test folder that draws text registers it once.
class FontEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        const char* root = std::getenv("BULMACA_SOURCE_DIR");
        const std::filesystem::path conf = root ? std::filesystem::path(root) / "tests/support/fonts.conf"
                                                : std::filesystem::path(__FILE__).parent_path() / "fonts.conf";
        ASSERT_TRUE(Render::FontSystem::UseConfigFile(conf));
    }
    void TearDown() override { Render::FontSystem::Shutdown(); }
};

}  // namespace TestSupport
