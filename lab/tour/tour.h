#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "lab/tour/shown_elements.h"
#include "support/game_driver.h"

namespace skyrend::lab {

/// The size that the screens are drawn for; a taller one must show all that this one does.
inline constexpr platform::PixelSize kReferenceSize{540, 960};

struct TourOptions {
    std::filesystem::path folder;  ///< no pictures are kept without one
    platform::Language language = platform::Language::english;
    bool dark = false;
    platform::PixelSize size = kReferenceSize;
    std::string only;  ///< the one leg to walk; all when empty
    decltype(GameSetup::runFrame) runFrame;
};

/// Walks through the game by taps and keeps a picture of each screen.
class Tour {
public:
    using Leg = void (*)(Tour&);

    explicit Tour(TourOptions options) : options_(std::move(options)) {}

    /// Walks the leg. On a tall screen the leg is walked first at the size that the screens are drawn for, to
    /// learn what each of its shots shows there.
    void walk(Leg leg);

    /// Ends the game in hand and starts another, in the tour's language, look and size.
    GameDriver& start(GameSetup setup = {});
    /// Lets entrances finish, writes NAME.png, and reports each label that does not fit, lies outside its
    /// button or panel, or covers a button, and each picture or label that the same shot shows inside the
    /// screen at the reference size but not on this tall screen.
    void shoot(const std::string& name);
    /// The same, with the play field held as it is now.
    void freezeAndShoot(const std::string& name);

    int faults() const { return faults_; }
    int misplaced() const { return misplaced_; }
    int lost() const { return lost_; }

private:
    /// Whether the shots are held against those of the reference size.
    bool isTall() const;

    TourOptions options_;
    std::unique_ptr<GameDriver> game_;
    bool onlyRecords_ = false;  ///< walks the reference for a tall screen: keeps no picture, reports nothing
    std::map<std::string, ShownElements> reference_;  ///< by shot
    int faults_ = 0;
    int misplaced_ = 0;
    int lost_ = 0;
};

/// Walks the legs that the options ask for and returns the program's exit status.
int runTour(const TourOptions& options);

}  // namespace skyrend::lab
