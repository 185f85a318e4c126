/*
 * Keeps the application's settings, paths, lifecycle callbacks and quit request in one
 * process-wide object behind static accessors. Paths are worked out on demand from an explicit
 * setting, then the environment, then in some cases a default. Nothing here locks, so calls from
 * several threads need their own ordering.
 */
#include "platform/app/Application.h"

#include <cstdlib>

namespace Engine {
namespace {

struct AppState {
    std::string version = "0.1.0";
    std::string identifier = "bulmaca";
    // Empty means not resolved yet. For assetsPath an empty path plays that part instead.
    std::optional<std::filesystem::path> persistentPath;
    std::filesystem::path assetsPath;
    std::optional<std::filesystem::path> readOnlyPath;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    bool keepScreenAwake = false;
    bool quitRequested = false;
    CallbackList pause;
    CallbackList quit;
    CallbackList resume;
};

AppState& State() {
    // Created on the first call, so it is ready even for code that runs during static
    // initialisation.
    static AppState state;
    return state;
}

// A variable that is set but empty counts as unset, so the lookup moves on to the next choice.
std::optional<std::string> Env(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

}  // namespace

const std::string& Application::Version() { return State().version; }
void Application::SetVersion(std::string version) { State().version = std::move(version); }
const std::string& Application::Identifier() { return State().identifier; }
void Application::SetIdentifier(std::string identifier) { State().identifier = std::move(identifier); }

// The first match wins: the option, BULMACA_DATA_DIR, XDG_DATA_HOME, HOME, then the working
// directory. The first two are used exactly as given, while the others get a folder of their own:
// a HOME of /home/player gives /home/player/.local/share/bulmaca. Nothing is created or stored
// here.
std::filesystem::path Application::ResolvePersistentDataPath(const std::optional<std::string>& dataDirOption) {
    if (dataDirOption && !dataDirOption->empty()) return *dataDirOption;
    if (auto dir = Env("BULMACA_DATA_DIR")) return *dir;
    if (auto xdg = Env("XDG_DATA_HOME")) return std::filesystem::path(*xdg) / "bulmaca";
    if (auto home = Env("HOME")) return std::filesystem::path(*home) / ".local" / "share" / "bulmaca";
    return std::filesystem::path(".") / "bulmaca-data";
}

const std::filesystem::path& Application::PersistentDataPath() {
    AppState& s = State();
    // Resolved once and kept, so later changes to the environment have no effect. A path set
    // beforehand skips the lookup.
    if (!s.persistentPath) s.persistentPath = ResolvePersistentDataPath(std::nullopt);
    return *s.persistentPath;
}

void Application::SetPersistentDataPath(std::filesystem::path path) { State().persistentPath = std::move(path); }

const std::filesystem::path& Application::AssetsPath() {
    AppState& s = State();
    // While no path is known, each call looks at the environment again, and the result may be
    // empty.
    if (s.assetsPath.empty()) {
        if (auto env = Env("BULMACA_ASSETS")) s.assetsPath = *env;
    }
    return s.assetsPath;
}

void Application::SetAssetsPath(std::filesystem::path path) { State().assetsPath = std::move(path); }

// Returned by value because the fallback is a temporary. It is derived on each call, so it follows
// a later change of the assets path.
std::filesystem::path Application::ReadOnlyDataPath() {
    const AppState& s = State();
    return s.readOnlyPath ? *s.readOnlyPath : AssetsPath() / "Data";
}

void Application::SetReadOnlyDataPath(std::filesystem::path path) { State().readOnlyPath = std::move(path); }

int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
int Application::VSyncCount() { return State().vSyncCount; }
void Application::SetVSyncCount(int count) { State().vSyncCount = count; }
bool Application::KeepScreenAwake() { return State().keepScreenAwake; }
void Application::SetKeepScreenAwake(bool keepAwake) { State().keepScreenAwake = keepAwake; }

CallbackList& Application::PauseCallbacks() { return State().pause; }
CallbackList& Application::QuitCallbacks() { return State().quit; }
CallbackList& Application::ResumeCallbacks() { return State().resume; }

// Only raises a flag for QuitRequested to report; the quit callbacks are not run from here.
void Application::Quit() { State().quitRequested = true; }
bool Application::QuitRequested() { return State().quitRequested; }

// Drops the registered callbacks and the cached paths as well. The state object itself stays in
// place, so references handed out earlier remain valid but now show the defaults.
void Application::Reset() { State() = AppState{}; }

}  // namespace Engine
