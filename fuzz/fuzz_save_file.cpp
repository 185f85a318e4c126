// A save file of any content: the store loads it (or sets it aside), reads every type without
// throwing, writes it back, and reads its own output to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "platform/log/Log.h"
#include "platform/store/FileStore.h"

namespace {

namespace fs = std::filesystem;

// One folder per fuzzing process, removed when the process ends.
struct Workspace {
    fs::path folder;
    Workspace() {
        // On Linux /dev/shm is kept in memory, which spares the disk a write per input. The
        // process id in the name keeps parallel fuzzing processes out of each other's files.
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        folder = base / ("bulmaca-fuzz-save-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        Engine::Log::SetStderr(false);
    }
    ~Workspace() {
        // The overload with an error code does not throw on a failed removal; an exception leaving
        // a destructor would end the process.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

const fs::path& Folder() {
    static const Workspace workspace;
    return workspace.folder;
}

// One key read as each of the six types, so that the two stores can be compared with a single ==.
struct Snapshot {
    std::string text;
    std::int32_t number;
    bool flag;
    float real;
    Store::FloatMap map;
    std::vector<Engine::DateTime> dates;
    bool operator==(const Snapshot&) const = default;
};

// The defaults are the same on both reads, so a key that falls back to one before the save has to
// do so after it as well.
Snapshot Read(Store::FileStore& store, const std::string& key) {
    const Store::Settings s("userdata", Store::Location::Cache);
    return {store.GetString(key, "d", s), store.GetInt(key, 7, s), store.GetBool(key, true, s), store.GetFloat(key, 0.5f, s),
            store.GetFloatMap(key, {}, s), store.GetDateTimes(key, {}, s)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = Folder();
    // Files left by the previous input would otherwise take part in this one and make a failure
    // impossible to repeat from its input alone.
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a store opens it.
    std::ofstream(folder / "userdata.sav", std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    const char* keys[] = {"a", "continuePuzzleId", "totalPuzzleSolved", "pr;tr_pp_1", "playedDates", "pp", ""};
    std::vector<Snapshot> before;
    {
        // The scope ends the first store before the second is made, which then has only the files
        // to read from.
        Store::FileStore store(folder);
        for (const char* key : keys) before.push_back(Read(store, key));
        if (!store.StoreCachedFile("userdata")) std::abort();
    }
    Store::FileStore again(folder);
    for (std::size_t i = 0; i < std::size(keys); ++i)
        if (!(Read(again, keys[i]) == before[i])) std::abort();
    return 0;
}
