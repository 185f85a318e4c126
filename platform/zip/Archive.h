#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zip {

// A read-only zip archive (libzip). Entry names that are absolute, hold a ".." part, a backslash or
// a NUL, or are empty are refused everywhere, so nothing read from an archive leaves its target folder.
class Archive {
public:
    struct Entry {
        std::string name;
        bool isFile = false;
    };

    // None (and an error line) when the bytes or the file are not a readable archive.
    static std::optional<Archive> OpenMemory(std::vector<std::uint8_t> bytes);
    static std::optional<Archive> OpenFile(const std::filesystem::path& path);

    Archive(Archive&&) noexcept;
    Archive& operator=(Archive&&) noexcept;
    ~Archive();

    static bool IsSafeEntryName(std::string_view name);

    // The entries with safe names, in archive order; unsafe ones are left out with a warning.
    const std::vector<Entry>& Entries() const { return entries_; }
    // The content of the file entry of that name; none when absent, unsafe or unreadable.
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name) const;

    // Writes every file entry under `folder` (creating folders). Gives false when the folder cannot be
    // made or an entry cannot be read or written; entries written before stay.
    bool ExtractAll(const std::filesystem::path& folder) const;

private:
    struct Handle;
    explicit Archive(std::unique_ptr<Handle> handle);
    std::unique_ptr<Handle> handle_;
    std::vector<Entry> entries_;
};

}  // namespace Zip
