/*
 * Turns the program's arguments into a CommandLine with the CLI11 library. Each option writes
 * straight into the result while the arguments are parsed, and the screen size is checked on the
 * way. Requests such as --help end the parse with a Success exception, which is answered here and
 * gives an empty result; other errors pass on to the caller.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/sdl/window.h"

namespace skyrend {
namespace {

constexpr platform::PixelSize kSmallest = platform::Window::kSmallest;
// Only the height is held against this, since the width may not exceed the height.
constexpr int kLargestSide = 8192;

platform::PixelSize parseSize(const std::string& text) {
    std::istringstream stream(text);
    platform::PixelSize size;
    char cross = 0;
    // The stream reaches its end only if the second number is the last thing in the text, so
    // 540x960 passes and 540x960px does not. A number too large for its type fails the read.
    const bool wellFormed = stream >> size.width >> cross >> size.height && cross == 'x' && stream.eof();
    if (!wellFormed || size.width < kSmallest.width || size.height < kSmallest.height ||
        size.height > kLargestSide || size.width > size.height) {
        throw std::runtime_error(
            fmt::format("--size takes a portrait size such as 540x960, from {}x{} up to {} high",
                        kSmallest.width, kSmallest.height, kLargestSide));
    }
    return size;
}

}  // namespace

std::optional<CommandLine> CommandLine::parse(int count, const char* const* arguments) {
    CommandLine flags;
    CLI::App app("Skyrend: outfly the homing missiles.", "skyrend");
    app.add_option("--data-dir", flags.dataFolder,
                   "Where the saves are kept (default: ~/.local/share/skyrend)")
        ->type_name("DIR");
    app.add_option("--settings", flags.settingsFile,
                   "The settings (default: settings.json in the data folder)")
        ->type_name("FILE");
    // An error thrown by parseSize comes out of app.parse; it is no CLI::Success, so it leaves
    // this function too.
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { flags.size = parseSize(text); },
           "The screen in pixels (default: to fit the display)")
        ->type_name("WxH");
    app.add_flag("--verbose", flags.verbose, "Print diagnostic lines");
    // The two texts are joined by the compiler, so SKYREND_VERSION must be a string literal.
    app.set_version_flag("--version", "Skyrend " SKYREND_VERSION);
    try {
        app.parse(count, arguments);
    } catch (const CLI::Success& request) {
        // Prints the help or the version that was asked for.
        app.exit(request);
        return std::nullopt;
    }
    return flags;
}

}  // namespace skyrend
