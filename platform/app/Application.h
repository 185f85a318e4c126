#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/app/CallbackList.h"

namespace Engine {

// Facts about the running program. Process-wide; main sets the folders once at start-up, tests set
// them to their own temporary folders and call `Reset` between cases. Main thread only.
class Application {
public:
    // From the build (the project's version).
    static const std::string& Version();
    static void SetVersion(std::string version);
    static const std::string& Identifier();
    static void SetIdentifier(std::string identifier);

    // Where saves and preferences go. Resolved on first use unless set: see `ResolvePersistentDataPath`.
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);
    // `--data-dir` wins, then BULMACA_DATA_DIR, then $XDG_DATA_HOME/bulmaca, then
    // $HOME/.local/share/bulmaca.
    static std::filesystem::path ResolvePersistentDataPath(const std::optional<std::string>& dataDirOption);

    // The folder that holds "Resources"; BULMACA_ASSETS when set, else what main set.
    static const std::filesystem::path& AssetsPath();
    static void SetAssetsPath(std::filesystem::path path);
    static std::filesystem::path ResourcesPath() { return AssetsPath() / "Resources"; }
    // Read-only data shipped beside the resources; defaults to AssetsPath()/"Data".
    static std::filesystem::path ReadOnlyDataPath();
    static void SetReadOnlyDataPath(std::filesystem::path path);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static int VSyncCount();
    static void SetVSyncCount(int count);
    static bool KeepScreenAwake();
    static void SetKeepScreenAwake(bool keepAwake);

    // Raised by the window loop when focus is lost or the window is minimised, and when the program is
    // about to end (window closed, SIGINT/SIGTERM); tests raise them directly.
    static CallbackList& PauseCallbacks();
    static CallbackList& QuitCallbacks();
    static void RaisePause() { PauseCallbacks().Raise(); }
    // Raised when focus comes back or the window is restored after a pause.
    static CallbackList& ResumeCallbacks();
    static void RaiseResume() { ResumeCallbacks().Raise(); }
    static void RaiseQuit() { QuitCallbacks().Raise(); }

    // Asks the frame loop to end.
    static void Quit();
    static bool QuitRequested();

    // Back to the start-up values (tests).
    static void Reset();
};

}  // namespace Engine
