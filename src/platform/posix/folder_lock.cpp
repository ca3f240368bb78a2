#include "platform/posix/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace skyrend::platform {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The lock is on the folder itself, so it can be had on a full or read-only disk too.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        if (!error) error.assign(errno, std::generic_category());
        throw std::runtime_error(
            fmt::format("cannot use the data folder {}: {}", folder.string(), error.message()));
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw std::runtime_error("another copy of the game is running on " + folder.string());
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

}  // namespace skyrend::platform
