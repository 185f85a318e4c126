/*
 * Gives a test its surroundings: a data folder of its own, a log kept off stderr, preferences held
 * in memory and a fixed world step.
 */
#include "tests/support/Harness.h"

#include "platform/app/Application.h"
#include "platform/app/Preferences.h"

#include <atomic>
#include <random>
#include <unistd.h>

namespace TestSupport {

std::filesystem::path MakeTempDir(const std::string& prefix) {
    static std::atomic<int> counter{0};
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto p = base / (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                         std::to_string(rd() % 100000));
        std::error_code ec;
        // create_directory yields false for a folder that already exists, so a taken name is never
        // shared and the next one is tried.
        if (std::filesystem::create_directory(p, ec)) return p;
    }
}

Harness::Harness(double stepSeconds) : dataDir_(MakeTempDir("bulmaca-test")) {
    Engine::Log::SetStderr(false);
    Engine::Application::SetPersistentDataPath(dataDir_);
    Engine::Preferences::UseMemory();
    world_.SetFixedStep(stepSeconds);
}

Harness::~Harness() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

}  // namespace TestSupport
