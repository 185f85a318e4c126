#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/Settings.h"
#include "platform/time/DateTime.h"

namespace Store {

using FloatMap = std::map<std::string, float>;

// Typed values under string keys in named files of one folder (the persistent data folder unless
// another is given), with a memory cache per file. A file is one JSON object whose members are tagged
// with their type; floats are locale-free text and date-times local ISO text exact to the tick.
//
// Writing a file is atomic (temporary file, flush, rename, flush of the folder) and keeps the file it
// replaces as "<name>.bak". A file that does not parse (nesting deeper than a few levels included) is
// set aside under a time-stamped name with an error line; when the file is missing then, the store goes
// on from the backup, written back at once, or empty. A file or backup that cannot be read (an I/O
// error, a folder in its place) is left as it is with an error line, and the store does not write that
// file in this run, so nothing is ever overwritten silently.
// Reading a key that holds another type gives the default with a warning. Nothing here throws.
// Main thread only.
class FileStore {
public:
    static constexpr std::string_view Extension = ".sav";

    explicit FileStore(std::filesystem::path folder = {});

    // The process-wide store over Application::PersistentDataPath().
    static FileStore& Shared();

    // Letters, digits, "_", "-" and "." (not first), at most 100 characters: anything else, which may
    // come from save data, is refused with an error line and reads as a missing file.
    static bool IsValidFileName(std::string_view fileName);

    std::filesystem::path Folder() const;
    std::filesystem::path PathOf(std::string_view fileName) const;

    // Loads the file into the cache; a file already cached is left as it is, unsaved values included.
    bool CacheFile(std::string_view fileName);
    bool IsCached(std::string_view fileName) const;
    // Writes the cached copy to disk; false (and an error line) when it cannot.
    bool StoreCachedFile(std::string_view fileName);
    // Forgets every cached file without writing it (tests, or a changed folder).
    void ClearCache();

    bool FileExists(std::string_view fileName) const;
    // Removes the file, its backup and its cached copy.
    void DeleteFile(std::string_view fileName);

    bool KeyExists(std::string_view key, const Settings& settings);
    void DeleteKey(std::string_view key, const Settings& settings);

    std::string GetString(std::string_view key, std::string_view defaultValue, const Settings& settings);
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue, const Settings& settings);
    bool GetBool(std::string_view key, bool defaultValue, const Settings& settings);
    float GetFloat(std::string_view key, float defaultValue, const Settings& settings);
    FloatMap GetFloatMap(std::string_view key, const FloatMap& defaultValue, const Settings& settings);
    std::vector<Engine::DateTime> GetDateTimes(std::string_view key, const std::vector<Engine::DateTime>& defaultValue,
                                               const Settings& settings);

    void SetString(std::string_view key, std::string_view value, const Settings& settings);
    void SetInt(std::string_view key, std::int32_t value, const Settings& settings);
    void SetBool(std::string_view key, bool value, const Settings& settings);
    void SetFloat(std::string_view key, float value, const Settings& settings);
    void SetFloatMap(std::string_view key, const FloatMap& value, const Settings& settings);
    void SetDateTimes(std::string_view key, const std::vector<Engine::DateTime>& value, const Settings& settings);

    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;
    ~FileStore();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Store
