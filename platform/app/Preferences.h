#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The player's small settings ("theme", "hideCompleted", "keyboardLayout", ...): typed values under
// keys, kept in memory and written through to one small file, atomically, on every change. Until
// `UseFile` is called (main does it with the persistent folder) they live only in memory, which is
// what tests want. A key read with another type than it holds gives the default. Main thread only.
class Preferences {
public:
    static constexpr std::string_view FileName = "preferences.json";

    // Loads the file and writes every later change to it. An entry that does not read is kept as it is
    // (a warning line); a file that does not parse is set aside under a time-stamped name with an error
    // line and the preferences start empty; a file that cannot be read is left alone and not written
    // in this run.
    static void UseFile(const std::filesystem::path& path);
    // Forgets every value and the file (tests).
    static void UseMemory();

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the file now; true when there is no file to write or it was written, false also when the
    // file could not be read.
    static bool Save();
};

}  // namespace Engine
