/*
 * Reads, writes and moves whole files through POSIX calls and std::filesystem, reporting failure
 * as false or an empty optional. An atomic write keeps a fixed order: a uniquely named temporary
 * file is written and flushed, the old file is kept as the backup if one is wanted, the temporary
 * file is renamed over the target, and the folder is flushed. Text and byte reads share one loop
 * that copes with a file changing size meanwhile. The only state kept between calls is the counter
 * behind the temporary names.
 */
#include "platform/app/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Engine {
namespace {

// One write may take only part of the bytes: with 10 to write and 4 taken, `p` moves on by 4 and 6
// are left for the next round.
bool WriteAll(int fd, std::string_view content) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A rename is recorded in the folder, so flushing the file alone would not make it last. A bare
// file name has an empty parent path, which means the current folder.
bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// A name beside `path` that no other writer uses, in this process or another: two writers of one file
// that shared a temporary name renamed each other's half-written files.
std::filesystem::path UniqueTemp(const std::filesystem::path& path) {
    static std::atomic<unsigned long> counter{0};
    std::filesystem::path temp = path;
    // The process id separates processes and the counter separates calls within one: "save.json"
    // in process 4321 first gives "save.json.tmp-4321-1".
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    return temp;
}

// Makes `backup` hold what `path` holds now without a moment in which `path` is missing.
bool KeepBackup(const std::filesystem::path& path, const std::filesystem::path& backup) {
    const std::filesystem::path staging = UniqueTemp(backup);
    // A hard link keeps the old content without copying it. This holds because `WriteAtomic` then
    // renames a new file over `path`; writing into the old one would change the backup too. Where
    // linking fails, a copy is made.
    if (::link(path.c_str(), staging.c_str()) != 0) {
        std::error_code ec;
        if (!std::filesystem::copy_file(path, staging, std::filesystem::copy_options::none, ec)) {
            ::unlink(staging.c_str());
            return false;
        }
    }
    const bool renamed = ::rename(staging.c_str(), backup.c_str()) == 0;
    // When the backup already is the same file (another writer just kept it), rename leaves the staging
    // name in place.
    ::unlink(staging.c_str());
    return renamed;
}

}  // namespace

std::optional<std::string> Files::ReadText(const std::filesystem::path& path) {
    std::error_code error;
    return ReadText(path, error);
}

std::optional<std::string> Files::ReadText(const std::filesystem::path& path, std::error_code& error) {
    error.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error.assign(errno, std::generic_category());
        return std::nullopt;
    }
    struct stat info {};
    // Opening a folder for reading succeeds, so the kind of file is checked here.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int why = ::fstat(fd, &info) != 0 ? errno : (S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
        error.assign(why, std::generic_category());
        ::close(fd);
        return std::nullopt;
    }
    // Reads the known size; a file that grew meanwhile is read on to its end.
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    for (;;) {
        // A full buffer does not prove the end was reached. For a 10-byte file the first read gets
        // 10 and the probe then gets 0, which ends the loop; an empty file goes straight to the
        // probe.
        if (got == text.size()) {
            char probe[4096];
            const ssize_t more = ::read(fd, probe, sizeof probe);
            if (more < 0 && errno == EINTR) continue;
            if (more <= 0) {
                if (more < 0) {
                    error.assign(errno, std::generic_category());
                    // Marks a failed read for the check after the loop; 0 would mean an empty
                    // file.
                    got = std::string::npos;
                }
                break;
            }
            text.append(probe, static_cast<std::size_t>(more));
            got = text.size();
            continue;
        }
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            error.assign(errno, std::generic_category());
            got = std::string::npos;
            break;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got == std::string::npos) {
        ::close(fd);
        return std::nullopt;
    }
    ::close(fd);
    // Cuts the zero filler left when the file shrank after its size was taken.
    text.resize(got);
    return text;
}

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(const std::filesystem::path& path) {
    std::optional<std::string> text = ReadText(path);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool Files::FolderExists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

bool Files::CreateFolder(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // create_directories also gives false for a folder that already existed, so the result comes
    // from looking again.
    return FolderExists(path);
}

bool Files::Remove(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::remove(path, ec);
}

bool Files::WriteAtomic(const std::filesystem::path& path, std::string_view content,
                        const std::optional<std::filesystem::path>& backup) {
    const std::filesystem::path temp = UniqueTemp(path);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // The content must reach the disk before the rename, or a crash could leave the final name on
    // incomplete data.
    const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written) {
        ::unlink(temp.c_str());
        return false;
    }
    // The backup waits until the new content is complete, so a failed write leaves the previous
    // backup alone.
    if (backup && Exists(path) && !KeepBackup(path, *backup)) {
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // False from this step comes after the rename: `path` already has the new content, but the
    // flush of the folder failed.
    return SyncFolder(path.parent_path());
}

std::optional<std::filesystem::path> Files::SetAside(const std::filesystem::path& path, std::string_view tag) {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    const std::string base = path.filename().string() + "." + std::string(tag) + "-" + stamp;
    for (int n = 1; n < 1000; ++n) {
        const std::filesystem::path aside = path.parent_path() / (n == 1 ? base : base + "-" + std::to_string(n));
        std::error_code ec;
        // A rename would replace an existing file, so a taken name is passed over, as is one that
        // cannot be checked.
        if (std::filesystem::exists(aside, ec) || ec) continue;
        std::filesystem::rename(path, aside, ec);
        if (ec) return std::nullopt;
        return aside;
    }
    return std::nullopt;
}

bool Files::WriteInPlace(const std::filesystem::path& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return static_cast<bool>(out);
}

}  // namespace Engine
