/*
 * Checks on real screenshots that the player's own picture appears in a duel's search when its
 * download was whole, and that a bad or endless download neither shows nor delays the match. The
 * account supplies a picture address, the scripted HTTP answers it with one of five downloads, and
 * a search for pure magenta in the drawn frame tells whether the picture arrived.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "lab/pilot/matches.h"
#include "platform/images.h"
#include "platform/sdl/sdl_backends.h"
#include "support/scratch_folder.h"

namespace skyrend::lab {
namespace {

/// An account that has a picture, as the local service's never does.
class PicturedAccount : public platform::GamesServices {
public:
    void activate() override {}
    void authenticate(std::function<void(bool)> answer) override { answer(true); }
    std::string playerName() const override { return "Ada"; }
    std::string playerId() const override { return "ada-1815"; }
    std::string playerPictureUrl() const override { return "https://pictures.example/ada.png"; }
    void reportScore(std::int64_t /*score*/, const std::string& /*board*/) override {}
    void showBoards(const std::optional<std::string>& /*board*/) override {}
};

constexpr platform::Rgba kMagenta{255, 0, 255, 255};

// Compares colours exactly and ignores alpha. A screenshot that cannot be decoded counts as
// showing no magenta.
bool showsMagenta(GameDriver& game, const ScratchFolder& folder) {
    game.screenshot(folder / "screen.png");
    const auto screen = platform::makeImages()->decode(folder.read("screen.png"));
    return screen && std::ranges::any_of(screen->pixels, [](platform::Rgba pixel) {
               return pixel.r == kMagenta.r && pixel.g == kMagenta.g && pixel.b == kMagenta.b;
           });
}

TEST(ProfilePicture, ShowsInAMatchOnlyIfAWholePictureArrivedAndNeverHoldsTheMatchUp) {
    const ScratchFolder folder;
    ASSERT_TRUE(platform::makeImages()->writePng({{8, 8}, std::vector(64, kMagenta)}, folder / "ada.png"));
    const std::string png = folder.read("ada.png");

    struct Download {
        const char* name;
        ScriptedHttp::Answer answer;
        bool shown;
    };
    // The last download holds a valid picture but needs 1,000,000 frames, far longer than the test
    // runs, so the match has to start without it.
    const Download downloads[] = {{"whole", {png}, true},
                                  {"failed", {.failed = true}, false},
                                  {"not a picture", {"<html>"}, false},
                                  {"cut short", {png.substr(0, 45)}, false},
                                  {"never ending", {.text = png, .frames = 1'000'000}, false}};
    for (const Download& download : downloads) {
        SCOPED_TRACE(download.name);
        GameSetup setup = gambler();
        setup.draws = true;
        setup.gamesServices = std::make_shared<PicturedAccount>();
        GameDriver game{setup};
        // The game built above has already started once without this answer, so it is restarted to
        // ask again with the answer in place. The answers are then cleared, or a failed or endless
        // one would also meet the requests of the duel.
        game.http().answers[ScriptedHttp::kProbe] = download.answer;
        game.restart();
        game.http().answers.clear();

        openLobby(game, kDuel);
        game.tap("DuelLobby/play");
        game.wait(1);
        EXPECT_EQ(showsMagenta(game, folder), download.shown);
        game.waitFor("ModeDisplay");
    }
}

}  // namespace
}  // namespace skyrend::lab
