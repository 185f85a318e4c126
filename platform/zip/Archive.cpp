/*
 * Opens zip archives through libzip and gives their entries as bytes or as files on disk. OpenFile
 * loads the whole file and goes through OpenMemory, so each archive works from a buffer held in
 * its Handle. The constructor lists the accepted names once; ExtractAll walks that list and
 * fetches each content through Read. Failures come back as none or false, not as exceptions of
 * this class.
 */
#include "platform/zip/Archive.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include <zip.h>

#include "platform/log/Log.h"

namespace Zip {

// The zip reads straight from bytes, so the two live and die together. The destructor's body runs
// before the members are destroyed, which closes the zip while its buffer still exists.
struct Archive::Handle {
    std::vector<std::uint8_t> bytes;  // backs the archive when it was opened from memory
    zip_t* zip = nullptr;
    ~Handle() {
        if (zip) zip_discard(zip);
    }
};

Archive::Archive(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {
    const zip_int64_t count = zip_get_num_entries(handle_->zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(handle_->zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!raw) continue;
        std::string name(raw);
        if (!IsSafeEntryName(name)) {
            Engine::Log::Warning("[Zip] entry refused: " + name);
            continue;
        }
        // Zip marks a folder by a trailing slash. back() needs a name that is not empty, which the
        // check above ensures.
        const bool isFile = name.back() != '/';
        entries_.push_back({std::move(name), isFile});
    }
}

// Defaulted here because Handle must be a complete type where unique_ptr may delete it.
Archive::Archive(Archive&&) noexcept = default;
Archive& Archive::operator=(Archive&&) noexcept = default;
Archive::~Archive() = default;

std::optional<Archive> Archive::OpenMemory(std::vector<std::uint8_t> bytes) {
    // libzip takes no bytes for an empty archive; nothing written by a zip tool is empty.
    if (bytes.empty()) {
        Engine::Log::Error("[Zip] not a readable archive");
        return std::nullopt;
    }
    auto handle = std::make_unique<Handle>();
    // Moved in before the source is created, as the source keeps a pointer to this buffer; the 0
    // passed below tells libzip not to free it.
    handle->bytes = std::move(bytes);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(handle->bytes.data(), handle->bytes.size(), 0, &error);
    if (source) {
        handle->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        // A successful open takes over the source; after a failed one it still belongs to the
        // caller and must be freed.
        if (!handle->zip) zip_source_free(source);
    }
    zip_error_fini(&error);
    if (!handle->zip) {
        Engine::Log::Error("[Zip] not a readable archive");
        return std::nullopt;
    }
    return Archive(std::move(handle));
}

std::optional<Archive> Archive::OpenFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Engine::Log::Error("[Zip] cannot open " + path.string());
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return OpenMemory(std::move(bytes));
}

bool Archive::IsSafeEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // a drive letter
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        // Only a whole part counts: "a/../b" is refused, "a..b/c" is accepted.
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> Archive::Read(std::string_view name) const {
    if (!IsSafeEntryName(name)) return std::nullopt;
    const std::string key(name);
    zip_stat_t stat;
    zip_stat_init(&stat);
    // An entry whose size libzip cannot tell is treated as unreadable.
    if (zip_stat(handle_->zip, key.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) return std::nullopt;
    zip_file_t* file = zip_fopen(handle_->zip, key.c_str(), 0);
    if (!file) return std::nullopt;
    std::vector<std::uint8_t> out;
    std::uint8_t buffer[16384];
    for (;;) {
        const zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
        if (n < 0) {
            zip_fclose(file);
            return std::nullopt;
        }
        if (n == 0) break;
        // Grows by what was really unpacked, not by the size the archive states.
        out.insert(out.end(), buffer, buffer + n);
    }
    // A damaged entry fails its checksum only when it is closed.
    if (zip_fclose(file) != 0) return std::nullopt;
    return out;
}

bool Archive::ExtractAll(const std::filesystem::path& folder) const {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Engine::Log::Error("[Zip] cannot create " + folder.string());
        return false;
    }
    for (const Entry& entry : entries_) {
        // Folder entries are skipped, so an empty folder in the archive is not created.
        if (!entry.isFile) continue;
        // Read in full before the target is opened, so an unreadable entry does not truncate a
        // file already there.
        const std::optional<std::vector<std::uint8_t>> content = Read(entry.name);
        if (!content) {
            Engine::Log::Error("[Zip] cannot read entry " + entry.name);
            return false;
        }
        const std::filesystem::path target = folder / entry.name;
        // The error code is not checked here: if the folder is missing, the stream fails to open
        // and the check after the write reports it.
        std::filesystem::create_directories(target.parent_path(), ec);
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(content->data()), static_cast<std::streamsize>(content->size()));
        if (!out) {
            Engine::Log::Error("[Zip] cannot write " + target.string());
            return false;
        }
    }
    return true;
}

}  // namespace Zip
