#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "support/game_driver.h"

namespace skyrend::lab {

struct TourOptions {
    std::filesystem::path folder;  ///< no pictures are kept without one
    platform::Language language = platform::Language::english;
    bool dark = false;
    platform::PixelSize size{540, 960};
    std::string only;  ///< the one leg to walk; all when empty
    decltype(GameSetup::runFrame) runFrame;
};

/// Walks through the game by taps and keeps a picture of each screen.
class Tour {
public:
    explicit Tour(TourOptions options) : options_(std::move(options)) {}

    /// Ends the game in hand and starts another, in the tour's language, look and size.
    GameDriver& start(GameSetup setup = {});
    /// Lets entrances finish, writes NAME.png, and reports each label that does not fit, lies outside its
    /// button or panel, or covers a button.
    void shoot(const std::string& name);
    /// The same, with the play field held as it is now.
    void freezeAndShoot(const std::string& name);

    int faults() const { return faults_; }
    int misplaced() const { return misplaced_; }

private:
    TourOptions options_;
    std::unique_ptr<GameDriver> game_;
    int faults_ = 0;
    int misplaced_ = 0;
};

/// Walks the legs that the options ask for and returns the program's exit status.
int runTour(const TourOptions& options);

}  // namespace skyrend::lab
