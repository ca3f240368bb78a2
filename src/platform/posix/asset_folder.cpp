/*
 * Tries a fixed list of folders relative to the running binary and takes the first that has a
 * "pictures" folder in it.
 */
#include "platform/posix/asset_folder.h"

#include <stdexcept>

namespace skyrend::platform {

std::filesystem::path findAssetFolder() {
    const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    for (const char* place : {"assets", "../share/skyrend/assets", "../assets", "../../assets"}) {
        std::filesystem::path folder = (programFolder / place).lexically_normal();
        // Taking the error here makes an unreadable place count as missing instead of throwing.
        std::error_code unreadable;
        if (std::filesystem::is_directory(folder / "pictures", unreadable)) return folder;
    }
    throw std::runtime_error("cannot find the assets folder near " + programFolder.string());
}

}  // namespace skyrend::platform
