/*
 * Gives a test a uniquely named folder of its own, writes files into it and deletes it when the
 * object ends.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// A fresh folder under the system's temporary folder, removed with everything in it.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bulmaca-test-XXXXXX").string();
        // `mkdtemp` overwrites the six X characters in place, so it needs a writable string.
        path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // The overload with an error code reports failure without throwing, as a destructor should
        // not throw.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // A copy would delete the folder while the original still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path Write(const std::filesystem::path& relative, std::string_view text) const {
        const std::filesystem::path file = path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
};
