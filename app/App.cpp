/*
 * Carries the program from its arguments to its exit code. The cases that need no world are
 * settled first: help, a bad command line, the notification list and a missing display. Then come
 * the asset and data folders, the process-wide services, and last the world and its loop. The
 * order carries meaning: the data folder is created and locked before the log and the preferences
 * use it, and both are ready before the scenes bind settings to them. A bad command line returns
 * 2, a failed setup 1, and a full run returns the loop's own code.
 */
#include "app/App.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "app/CommandLine.h"
#include "app/PuzzleOpener.h"
#include "app/Scenes.h"
#include "app/ScriptCommands.h"
#include "platform/app/Application.h"
#include "platform/app/InstanceLock.h"
#include "platform/app/Preferences.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/log/Log.h"
#include "platform/services/Links.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/SystemLinks.h"
#include "platform/time/GameTimeClock.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GameLoop.h"

namespace App {
namespace {

// `volatile sig_atomic_t` is the kind of object a signal handler may portably write. The loop's
// `quitRequested` reads it.
volatile std::sig_atomic_t stopSignal = 0;

// Sets the flag and nothing more, because logging, allocating or saving is not allowed inside a
// signal handler. The loop then ends normally and Main still saves the preferences.
void OnSignal(int) { stopSignal = 1; }

// Follows Linux's link to the running binary, so the result does not depend on the working
// directory. On failure the path is empty, and the candidates in `ResolveAssets` become relative
// to the current directory.
std::filesystem::path ProgramFolder() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : self.parent_path();
}

// --assets, else BULMACA_ASSETS, else "assets" beside the program or one level up, else the source tree.
std::filesystem::path ResolveAssets(const std::optional<std::string>& option) {
    // Returned without a check: Main looks for Resources in it and stops with a message, so a
    // mistyped option does not quietly fall back to another folder.
    if (option) return *option;
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("BULMACA_ASSETS"); env && *env) return env;
    const auto here = ProgramFolder();
    // For a program in /opt/b/bin this tries /opt/b/bin/assets, /opt/b/assets and
    // /opt/b/share/bulmaca/assets; the first that holds Resources wins.
    for (const auto& candidate : {here / "assets", here.parent_path() / "assets", here.parent_path() / "share/bulmaca/assets"})
        if (std::filesystem::is_directory(candidate / "Resources")) return candidate;
    return BULMACA_SOURCE_ASSETS;
}

// True when X11 or Wayland names a display; an empty variable counts as none.
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wl && *wl);
}

}  // namespace

int Main(int argc, char** argv) {
    CommandLine cl = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    // Tested before the error, so `--help --bogus` prints the usage and returns 0. With `--bogus
    // --help` parsing stops at the first word and the result is 2.
    if (cl.help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    if (!cl.error.empty()) {
        std::fprintf(stderr, "bulmaca: %s\n%s", cl.error.c_str(), CommandLine::Usage());
        return 2;
    }
    // Needs only the data path, so it comes before the display and asset checks and takes no lock.
    if (cl.listNotifications) {
        Engine::Application::SetPersistentDataPath(Engine::Application::ResolvePersistentDataPath(cl.dataDir));
        return Services::LocalNotifications::PrintSchedule(std::cout) ? 0 : 1;
    }
    if (!cl.run.headless && !HasDisplay()) {
        std::fprintf(stderr, "bulmaca: no display found; run with --headless to play without a window\n");
        return 1;
    }

    Engine::Application::SetVersion(BULMACA_VERSION);
    const std::filesystem::path assets = ResolveAssets(cl.assetsDir);
    // With an error code a missing or unreadable path reads as "no folder" instead of throwing.
    std::error_code assetsError;
    if (!std::filesystem::is_directory(assets / "Resources", assetsError)) {
        std::fprintf(stderr,
                     "bulmaca: no game assets in %s (the folder must hold Resources); name them with --assets\n",
                     assets.c_str());
        return 1;
    }
    Engine::Application::SetAssetsPath(assets);
    const auto data = Engine::Application::ResolvePersistentDataPath(cl.dataDir);
    std::error_code ec;
    // An existing folder is no error here, so only a real failure ends the run.
    std::filesystem::create_directories(data, ec);
    if (ec) {
        std::fprintf(stderr, "bulmaca: cannot create the data folder %s: %s\n", data.c_str(), ec.message().c_str());
        return 1;
    }
    // Two programs writing one save tear it.
    Engine::InstanceLock::Outcome locked{};
    std::string lockError;
    // Kept in a local until Main returns, so that it outlasts the final preferences save.
    const auto lock = Engine::InstanceLock::Acquire(data, locked, lockError);
    // Only a lock held by another program stops the start. Any other failure leaves `lock` empty
    // and `lockError` filled, and becomes a warning once the log has its file.
    if (locked == Engine::InstanceLock::Outcome::HeldElsewhere) {
        std::fprintf(stderr, "bulmaca: another bulmaca is already running with the data folder %s\n", data.c_str());
        return 1;
    }
    Engine::Application::SetPersistentDataPath(data);
    // Comes after the lock test, so a second program that is turned away does not touch the
    // running one's log.
    Engine::Log::SetFile(data / "bulmaca.log");
    Engine::Preferences::UseFile(data / Engine::Preferences::FileName);
    Engine::Log::Info("bulmaca " + Engine::Application::Version() + " starting");
    if (!lock) Engine::Log::Warning("Cannot lock the data folder (" + lockError + "); running without the lock");

    auto links = std::make_shared<Services::SystemLinks>(cl.run.headless);
    links->SetClipboard(Window::Clipboard::SetText);
    Services::Links::SetCurrent(links);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // Installed before the world is built, so the scenes see the chosen time from their first use
    // of the clock.
    if (cl.now) {
        Engine::Clock::SetCurrent(
            std::make_shared<Engine::GameTimeClock>(*cl.now, [] { return Engine::Time::TimeSinceStart(); }));
    }
    ScriptCommands::Register();

    int code = 0;
    {
        // The inner block destroys the world before the clock is reset and the preferences are
        // saved, so a preference changed during that teardown is still written.
        Engine::World world;
        RegisterScenes(world, cl.run.headless, cl.testAds);
        // Installed before the first scene loads, so its scene-change handler misses nothing.
        PuzzleOpener::Install(world, cl.open);
        StartFirstScene(world);
        Window::RunOptions run = cl.run;
        // `run` lives in the same block as `world`, so the reference captured here stays valid for
        // the whole loop.
        if (cl.open && !run.script.empty()) {
            run.scriptReady = [&world] { return PuzzleOpener::GameStarted(world); };
            run.scriptReadyName = "the game scene's start";
        }
        // With neither a frame count nor a script, a headless run would have nothing to end it, so
        // it gets one frame. `--headless --frames 0` without a script also runs one.
        if (run.headless && run.frames == 0 && run.script.empty()) run.frames = 1;
        // Given as a function, not a number, so the loop can pick up a rate that changes during
        // the run.
        run.targetFrameRate = [] { return Engine::Application::TargetFrameRate(); };
        run.quitRequested = [] { return stopSignal != 0 || Engine::Application::QuitRequested(); };
        code = Window::GameLoop::Run(world, run);
        // Raised while the world still exists, so quit handlers can reach its objects.
        Engine::Application::RaiseQuit();
    }
    Engine::Clock::SetCurrent(nullptr);
    Engine::Preferences::Save();
    return code;
}

}  // namespace App
