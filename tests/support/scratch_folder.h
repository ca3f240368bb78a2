/*
 * Gives tests a real folder on disk for files that they write and read back, and a helper that
 * turns a thrown error into text to compare.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace skyrend {

/// An empty temporary folder, removed with all that it holds when this object goes.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "skyrend-test-XXXXXX";
        // mkdtemp replaces the six X characters in place, so pattern holds the real folder name
        // only after this call.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    // A copy would remove the same folder a second time, perhaps while the other object still uses
    // it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // Takes a file system failure instead of an exception, which would end the program if it
        // left a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    std::filesystem::path write(const std::filesystem::path& name, std::string_view content) const {
        auto file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << content;
        return file;
    }

    std::string read(std::string_view name) const {
        std::ostringstream bytes;
        bytes << std::ifstream(path_ / name).rdbuf();
        return bytes.str();
    }

private:
    std::filesystem::path path_;
};

/// The message of the std::runtime_error that the action throws, or the empty text.
template <class Action>
std::string errorOf(const Action& action) {
    try {
        action();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

}  // namespace skyrend
