#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "game/content/SaveLoadManager.h"
#include "platform/app/Application.h"
#include "platform/engine/World.h"
#include "tests/support/Harness.h"

// The repository: BULMACA_SOURCE_DIR (ctest sets it), else the nearest folder up from here that holds
// the content.
inline std::filesystem::path SourceDir() {
    const char* dir = std::getenv("BULMACA_SOURCE_DIR");
    if (dir && *dir) return dir;
    for (auto p = std::filesystem::current_path(); !p.empty(); p = p.parent_path()) {
        if (std::filesystem::exists(p / "content" / "puzzle-key.txt")) return p;
        if (p == p.parent_path()) break;
    }
    return std::filesystem::current_path();
}

// A headless world with a save manager over a fresh data folder, and a resources folder of its own
// (the shipped assets unless a test writes its own).
class ContentFixture {
public:
    explicit ContentFixture(bool ownResources = false) {
        Engine::Application::Reset();
        Engine::Application::SetPersistentDataPath(harness.DataDir() / "data");
        if (ownResources) {
            Engine::Application::SetAssetsPath(harness.DataDir() / "assets");
        } else {
            Engine::Application::SetAssetsPath(SourceDir() / "assets");
        }
    }
    ~ContentFixture() { Engine::Application::Reset(); }

    Crossword::SaveLoadManager& AddManager(std::string name = "SaveLoadManager") {
        Engine::Object& o = harness.World().CreateObject(std::move(name));
        return o.AddComponent<Crossword::SaveLoadManager>();
    }

    void WriteResource(const std::filesystem::path& relative, std::string_view text) const {
        const auto file = harness.DataDir() / "assets" / "Resources" / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    std::filesystem::path SaveFile() const { return harness.DataDir() / "data" / "userdata.sav"; }

    TestSupport::Harness harness;
};
