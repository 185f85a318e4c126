#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Engine {

// Whole-file operations that report failure by value, never by exception.
class Files {
public:
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
    // The same, with `error` telling why there is no text (no_such_file_or_directory when the file is
    // absent, is_a_directory for a folder in its place, an I/O error, ...).
    static std::optional<std::string> ReadText(const std::filesystem::path& path, std::error_code& error);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path);
    static bool Exists(const std::filesystem::path& path);
    static bool FolderExists(const std::filesystem::path& path);
    // Creates the folder and its parents; true when it exists afterwards.
    static bool CreateFolder(const std::filesystem::path& path);
    static bool Remove(const std::filesystem::path& path);

    // Replaces the file so that a crash at any moment leaves either the old or the new content: the
    // text goes to a temporary file in the same folder (a name of its own per write, so writers never
    // share one), is flushed to disk, renamed over the file, and the folder is flushed. With `backup` set, the file
    // being replaced stays there (also atomically).
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view content,
                            const std::optional<std::filesystem::path>& backup = std::nullopt);
    // Renames a file that cannot be used to "<name>.<tag>-<yyyyMMdd-HHmmss>" (with "-2", "-3", ... when
    // taken) so that nothing overwrites it; gives the new path.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path, std::string_view tag);
    // Plain truncate-and-write, no flush: only for comparison in benchmarks.
    static bool WriteInPlace(const std::filesystem::path& path, std::string_view content);
};

}  // namespace Engine
