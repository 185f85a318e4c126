#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/engine/World.h"
#include "platform/log/Log.h"

namespace TestSupport {

// A headless world for one test: fixed step, log capture, a temporary data folder.
class Harness {
public:
    explicit Harness(double stepSeconds = 1.0 / 60.0);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Engine::World& World() { return world_; }
    Engine::Log::Capture& Log() { return log_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }

    void Frames(int n) { world_.RunFrames(n); }
    void Frame() { world_.RunFrames(1); }
    void Seconds(double s) { world_.Advance(s); }

private:
    Engine::Log::Capture log_;
    Engine::World world_;
    std::filesystem::path dataDir_;
};

// A fresh empty folder under the system's temporary folder, removed by the harness.
std::filesystem::path MakeTempDir(const std::string& prefix);

}  // namespace TestSupport
