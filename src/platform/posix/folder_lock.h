#pragma once

#include <filesystem>

namespace skyrend::platform {

/// Keeps other copies of the game out of a data folder, until it is destroyed or the process dies.
class FolderLock {
public:
    /// Creates the folder if need be. Throws std::runtime_error if it cannot be opened or is in use.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace skyrend::platform
