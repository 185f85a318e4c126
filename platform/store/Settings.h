#pragma once

#include <string>
#include <utility>

namespace Store {

enum class Location {
    File,   // every read and write goes to the file on disk
    Cache,  // reads and writes go to the memory copy; the disk changes only on `FileStore::StoreCachedFile`
};

// Which file an operation addresses and where. `fileName` is the name without the store's extension.
struct Settings {
    std::string fileName;
    Location location = Location::File;

    Settings() = default;
    Settings(std::string name, Location where) : fileName(std::move(name)), location(where) {}
};

}  // namespace Store
